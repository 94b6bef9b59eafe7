#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The desktop's bell sound, played through the sound server with the user's
// sound theme and system-sounds volume. A thread of its own owns the sound
// context: it is opened on the first ring, so neither start-up nor a click
// waits for the sound server.
class DesktopBell
{
public:
    // `failed` runs on the bell's thread for every ring that could not be
    // played.
    explicit DesktopBell(std::function<void()> failed);
    ~DesktopBell();
    DesktopBell(const DesktopBell &) = delete;
    DesktopBell &operator=(const DesktopBell &) = delete;

    // Asks for one bell and returns at once.
    void ring();

private:
    void playRequestedRings();

    std::function<void()> m_failed;
    std::mutex m_mutex;
    std::condition_variable m_requested;
    int m_pendingRings = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
