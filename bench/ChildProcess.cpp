/*
 * Starts a program with posix_spawn. Its environment is the parent's, minus any variable the extra
 * list names, plus the extra ones. Its standard output goes through a pipe that readLine splits
 * into lines. waitForExit reaps the child and reports its peak memory; the destructor kills and
 * reaps any child not yet waited for.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

ChildProcess::ChildProcess(const std::string &program, const Environment &extra)
{
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        bool replaced = false;
        for (const auto &[name, value] : extra)
            replaced = replaced || variable.compare(0, name.size() + 1, name + '=') == 0;
        if (!replaced)
            variables.push_back(variable);
    }
    for (const auto &[name, value] : extra)
        variables.push_back(name + '=' + value);
    // These pointers point into variables, which must stay unchanged until posix_spawn has run.
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    int pipeEnds[2];
    // O_CLOEXEC keeps the read end out of the child. The dup2 onto stdout makes a copy without
    // that flag, so the child still writes.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    char *arguments[] = {path.data(), nullptr};

    m_started = Clock::now();
    const int error
        = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read returns 0 once the child and its descendants close
    // stdout.
    close(pipeEnds[1]);
    m_output = pipeEnds[0];
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_output >= 0)
        close(m_output);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd output {m_output, POLLIN, 0};
        // On a timeout or an interrupted poll the loop goes round again, and the deadline check
        // then returns nothing.
        if (poll(&output, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t got = read(m_output, chunk, sizeof chunk);
        // 0 means the output was closed; a partial line left in m_buffer is never returned.
        if (got <= 0)
            return std::nullopt;
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

long ChildProcess::waitForExit()
{
    int status = 0;
    rusage usage {};
    if (wait4(m_pid, &status, 0, &usage) != m_pid)
        throw std::runtime_error("wait4: " + std::string(std::strerror(errno)));
    // Clearing the pid keeps the destructor from killing and waiting on a process already reaped.
    m_pid = -1;
    return usage.ru_maxrss;
}

long long steadyNanoseconds(ChildProcess::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}
