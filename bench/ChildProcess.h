#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// A program started by a benchmark: its environment is the benchmark's plus
// the given variables, its standard output is read line by line and its
// standard error is dropped.
class ChildProcess
{
public:
    using Clock = std::chrono::steady_clock;
    using Environment = std::vector<std::pair<std::string, std::string>>;

    ChildProcess(const std::string &program, const Environment &extra);
    ~ChildProcess(); // ends a child that is still running
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    // Taken right before the child was created.
    Clock::time_point started() const { return m_started; }

    // The next line of output without its line end; nothing when the child
    // ended or wrote no whole line within the timeout.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    // Waits for the child to end; its peak resident memory in KiB.
    long waitForExit();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffer;
    Clock::time_point m_started;
};

// Nanoseconds of the steady clock, the clock the probe writes.
long long steadyNanoseconds(ChildProcess::Clock::time_point time);
