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
    // Empty when one sound was heard for each of the clicks, starting within
    // half a second after it, and no other; else what was heard and when.
    // A click's place is the recording's length at the time, which runs up
    // to a few hundredths of a second behind what the sink plays.
    QString mismatchWith(const QVector<qint64> &clicks) const;

    static constexpr int SampleRate = 8000;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QString m_previousServer;
};
