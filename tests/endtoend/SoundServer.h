#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

// A PulseAudio server of the test's own whose only output is a null sink,
// and a recording of what that sink plays. Programs reach it through
// PULSE_SERVER, which start() sets for the processes the test starts.
class SoundServer
{
public:
    ~SoundServer();

    // Empty when the server runs, else why it could not start.
    QString start();
    // Samples recorded so far: the recording's clock, 8000 per second.
    qint64 recordedSamples() const;
    // Starts of the sounds heard so far, in samples of the recording: runs of
    // sound, apart from one another by at least a tenth of a second of silence.
    QVector<qint64> soundStarts() const;

    static constexpr int SampleRate = 8000;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QString m_previousServer;
};
