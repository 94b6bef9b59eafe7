/*
 * Turns the three termination signals into a Qt signal through a socket pair. The handler writes
 * the signal number as one byte to one end. A QSocketNotifier on the other end wakes the event
 * loop, and readSignal() emits received() for each byte. The two ends are file-wide, so only one
 * object can hold them at a time.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write to a descriptor: the byte wakes the event loop,
// which does the rest.
int writeEnd = -1;
int readEnd = -1;

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    // Restoring errno keeps the interrupted code from seeing the write's own failure, such as a
    // full buffer.
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
        return; // the signals keep their default action
    writeEnd = ends[0];
    readEnd = ends[1];
    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal carry on instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Handled)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (const int signalNumber : Handled)
        std::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    ::close(writeEnd);
    ::close(readEnd);
    writeEnd = readEnd = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // The read end is non-blocking, so the loop drains every waiting byte and stops when read no
    // longer returns 1.
    while (::read(readEnd, &byte, 1) == 1)
        emit received(byte);
}
