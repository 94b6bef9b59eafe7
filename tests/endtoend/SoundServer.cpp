/*
 * Starts a private PulseAudio server whose output is a null sink and records that sink's monitor
 * with pacat into a raw file in a temporary folder. It then points this process's PULSE_SERVER at
 * the server, so programs started afterwards play into it. The file's length is the recording's
 * clock (recordedSamples). soundStarts scans the samples for the onsets of sounds, and
 * mismatchWith compares those onsets with click times read from the same clock. The destructor
 * stops the recorder, then the server, and restores the test's PULSE_SERVER.
 */
#include "SoundServer.h"

#include "Desktop.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <cmath>

namespace {
const char SinkName[] = "zelvano_test";

// Asks the server for its info through pactl; a zero exit within 5 s means it accepts clients on
// address.
bool answers(const QString &address)
{
    QProcess info;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address);
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit
        && info.exitCode() == 0;
}
} // namespace

SoundServer::~SoundServer()
{
    // Stops the recorder before the server it records from.
    Desktop::stop(m_recorder);
    Desktop::stop(m_server);
    qputenv("PULSE_SERVER", m_previousServer.toLocal8Bit());
    // When there was no previous value, the variable is removed rather than left set but empty.
    if (m_previousServer.isEmpty())
        qunsetenv("PULSE_SERVER");
}

QString SoundServer::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    const QString address = QStringLiteral("unix:") + socket;

    // Its own home and runtime folder: nothing of the machine's sound setup
    // (cookies, saved volumes, a user's server) takes part.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    // A PULSE_SERVER the test inherited is dropped for the server's own process.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the foreground so that QProcess owns it, never exits when idle, writes no pid file,
    // skips the default script (-n), and loads only the null sink and a unix socket that anyone
    // may use without a cookie.
    m_server.start(QStringLiteral("pulseaudio"),
        {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("-n"),
            QStringLiteral("--load=module-null-sink sink_name=%1").arg(QLatin1String(SinkName)),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                + socket});
    if (!m_server.waitForStarted(5000))
        return QStringLiteral("pulseaudio cannot be started: ") + m_server.errorString();
    // The same timer also bounds the wait for the recorder below, so both share the 15 s.
    QElapsedTimer timer;
    timer.start();
    while (!answers(address)) {
        if (m_server.state() == QProcess::NotRunning || timer.elapsed() > 15000) {
            Desktop::stop(m_server);
            // MergedChannels puts the server's error output into this message.
            return QStringLiteral("pulseaudio did not come up: ")
                + QString::fromLocal8Bit(m_server.readAll());
        }
        QThread::msleep(100);
    }

    m_recorder.setProcessEnvironment(environment);
    m_recorder.setStandardOutputFile(m_dir.filePath(QStringLiteral("heard.raw")));
    // Records what the null sink plays through its monitor source, as 16-bit little-endian mono at
    // SampleRate, into heard.raw as it arrives.
    m_recorder.start(QStringLiteral("pacat"),
        {QStringLiteral("--server=") + address, QStringLiteral("--record"),
            QStringLiteral("--device=%1.monitor").arg(QLatin1String(SinkName)),
            QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
            QStringLiteral("--rate=%1").arg(SampleRate), QStringLiteral("--channels=1"),
            QStringLiteral("--latency-msec=20")});
    if (!m_recorder.waitForStarted(5000))
        return QStringLiteral("pacat cannot be started: ") + m_recorder.errorString();
    // The recording runs once its clock moves.
    while (recordedSamples() == 0 && timer.elapsed() < 15000)
        QThread::msleep(20);

    // Set last, once both processes run; RunningProgram copies the environment when it starts, so
    // a program started after this reaches the server.
    m_previousServer = QString::fromLocal8Bit(qgetenv("PULSE_SERVER"));
    qputenv("PULSE_SERVER", address.toLocal8Bit());
    return QString();
}

qint64 SoundServer::recordedSamples() const
{
    // Two bytes per sample: a file of 16000 bytes holds 8000 samples, one second.
    return QFileInfo(m_dir.filePath(QStringLiteral("heard.raw"))).size() / 2;
}

QString SoundServer::mismatchWith(const QVector<qint64> &clicks) const
{
    const QVector<qint64> heard = soundStarts();
    // A differing count fails at once; otherwise the i-th sound is paired with the i-th click.
    bool matches = heard.size() == clicks.size();
    for (qsizetype i = 0; matches && i < heard.size(); ++i) {
        const qint64 delay = heard.at(i) - clicks.at(i);
        // Allows from 800 samples (0.1 s) before the click up to 4000 samples (0.5 s) after it,
        // both ends excluded: for a click at 8000, a sound at 8400 passes and one at 12000 does
        // not.
        matches = delay > -SampleRate / 10 && delay < SampleRate / 2;
    }
    if (matches)
        return QString();
    // Turns sample positions into seconds with two decimals: 12000 prints as "1.50".
    const auto seconds = [](const QVector<qint64> &samples) {
        QStringList texts;
        for (const qint64 sample : samples)
            texts.append(QString::number(double(sample) / SampleRate, 'f', 2));
        return texts.join(QLatin1Char(' '));
    };
    return QStringLiteral("sounds for the clicks at %1 s were heard at %2 s")
        .arg(seconds(clicks), seconds(heard));
}

QVector<qint64> SoundServer::soundStarts() const
{
    QFile file(m_dir.filePath(QStringLiteral("heard.raw")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The whole recording is read again at each call.
    const QByteArray bytes = file.readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    const qint64 count = bytes.size() / 2;

    // The null sink plays silence as exact zeros; a sound is loud 10 ms
    // frames, and ends after a tenth of a second without one.
    constexpr int Frame = SampleRate / 100;
    constexpr int QuietFramesBetween = 10;
    constexpr double Loud = 100.0;
    QVector<qint64> starts;
    // Starts as though a tenth of a second of quiet came before, so a sound in the very first
    // frame still counts.
    int quietFrames = QuietFramesBetween;
    // A last frame shorter than 80 samples is left out.
    for (qint64 frameStart = 0; frameStart + Frame <= count; frameStart += Frame) {
        double energy = 0;
        for (int i = 0; i < Frame; ++i) {
            const double sample = qFromLittleEndian(samples[frameStart + i]);
            energy += sample * sample;
        }
        // A frame is loud when the root mean square of its 80 samples exceeds 100; exact-zero
        // silence gives 0.
        const bool loud = std::sqrt(energy / Frame) > Loud;
        // Loud frames 0 to 5, then quiet frames 6 to 12, then loud frame 13: the count reaches
        // only 7 by frame 13, so 13 adds no start and belongs to the first sound.
        if (loud && quietFrames >= QuietFramesBetween)
            starts.append(frameStart);
        quietFrames = loud ? 0 : quietFrames + 1;
    }
    return starts;
}
