// What the real program does while it waits for a click: started on the
// display in $DISPLAY and left alone, from one second after its first
// painted frame for five seconds; once as it starts and once after a few
// clicks on a card. Measured from outside: the CPU time and
// the context switches of all its threads (/proc), and from the probe, every
// event it got in that time, timers included. Goal: no timer fires and no
// CPU time is used. The reference window is measured the same way.

#include "ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int FromMilliseconds = 1000;
constexpr int ToMilliseconds = 6000;
std::string dataHome; // a throw-away folder for Zelvano's history of play

struct ThreadSample
{
    std::string name;
    long long cpuNanoseconds = 0;
    long voluntary = 0;
    long involuntary = 0;
};

std::string firstLine(const std::string &path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

long statusField(const std::string &path, const std::string &field)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, field.size() + 1, field + ':') == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// Every thread of the process: its CPU time so far (nanoseconds, from
// schedstat) and its context switches.
std::vector<std::pair<std::string, ThreadSample>> sample(pid_t pid)
{
    std::vector<std::pair<std::string, ThreadSample>> threads;
    const std::string taskFolder = "/proc/" + std::to_string(pid) + "/task";
    DIR *folder = opendir(taskFolder.c_str());
    if (!folder)
        throw std::runtime_error("cannot read " + taskFolder);
    while (dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = taskFolder + '/' + entry->d_name;
        ThreadSample thread;
        thread.name = firstLine(task + "/comm");
        std::istringstream(firstLine(task + "/schedstat")) >> thread.cpuNanoseconds;
        thread.voluntary = statusField(task + "/status", "voluntary_ctxt_switches");
        thread.involuntary = statusField(task + "/status", "nonvoluntary_ctxt_switches");
        threads.emplace_back(entry->d_name, thread);
    }
    closedir(folder);
    return threads;
}

// utime + stime of the whole process, in clock ticks.
long long processTicks(pid_t pid)
{
    const std::string stat = firstLine("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
}

void measure(const char *label, const char *program, int clicks)
{
    ChildProcess child(program,
        {{"LD_PRELOAD", ZELVANO_PROBE_LIBRARY}, {"ZELVANO_PROBE", "idle"},
            {"ZELVANO_PROBE_CLICKS", std::to_string(clicks)},
            {"ZELVANO_PROBE_IDLE",
                std::to_string(FromMilliseconds) + ' ' + std::to_string(ToMilliseconds)},
            {"QT_QPA_PLATFORM", "xcb"}, {"XDG_DATA_HOME", dataHome}});
    const std::optional<std::string> line = child.readLine(std::chrono::seconds(30));
    long long painted = 0;
    if (!line || std::sscanf(line->c_str(), "first-paint %lld", &painted) != 1)
        throw std::runtime_error(std::string(program) + " reported no first paint");
    const auto paintTime = ChildProcess::Clock::time_point(std::chrono::nanoseconds(painted));

    std::this_thread::sleep_until(paintTime + std::chrono::milliseconds(FromMilliseconds));
    const auto before = sample(child.pid());
    const long long ticksBefore = processTicks(child.pid());
    std::this_thread::sleep_until(paintTime + std::chrono::milliseconds(ToMilliseconds));
    const auto after = sample(child.pid());
    const long long ticksAfter = processTicks(child.pid());

    std::vector<std::string> census;
    int timerEvents = 0;
    int events = 0;
    int clicked = 0;
    while (const std::optional<std::string> event = child.readLine(std::chrono::seconds(10))) {
        if (*event == "census-end")
            break;
        if (event->compare(0, 8, "clicked ") == 0) {
            clicked = std::stoi(event->substr(8));
            continue;
        }
        census.push_back(*event);
        char type[64] = "";
        int count = 0;
        if (std::sscanf(event->c_str(), "event %63s %*s %*s %d", type, &count) == 2) {
            events += count;
            if (std::string(type) == "Timer")
                timerEvents += count;
        }
    }
    child.waitForExit();

    long long cpu = 0;
    long voluntary = 0, involuntary = 0;
    std::printf("%s, idle %.1f s:\n", label, (ToMilliseconds - FromMilliseconds) / 1000.0);
    if (clicks > 0)
        std::printf("  clicks on card 1 before: %d of %d\n", clicked, clicks);
    for (const auto &[tid, end] : after) {
        ThreadSample start;
        for (const auto &[startTid, sampled] : before) {
            if (startTid == tid)
                start = sampled;
        }
        const ThreadSample used {end.name, end.cpuNanoseconds - start.cpuNanoseconds,
            end.voluntary - start.voluntary, end.involuntary - start.involuntary};
        cpu += used.cpuNanoseconds;
        voluntary += used.voluntary;
        involuntary += used.involuntary;
        std::printf("  thread %-16s %8.3f ms CPU  %4ld voluntary, %4ld involuntary switches\n",
            used.name.c_str(), used.cpuNanoseconds / 1e6, used.voluntary, used.involuntary);
    }
    std::printf("  %-23s %8.3f ms CPU  %4ld voluntary, %4ld involuntary switches; "
                "utime+stime %lld ticks\n",
        "all threads", cpu / 1e6, voluntary, involuntary, ticksAfter - ticksBefore);
    std::printf("  events on the main thread: %d, timer events: %d%s\n", events, timerEvents,
        timerEvents ? "" : " (no timer fired)");
    for (const std::string &event : census)
        std::printf("    %s\n", event.c_str());
    const bool met = timerEvents == 0 && cpu == 0;
    std::printf("  goal (no timer, no CPU): %s\n", met ? "met" : "MISSED");
}

} // namespace

int main()
{
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "idle_bench needs a display: run it through bench/run\n");
        return 1;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "zelvano-idle-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 1;
    dataHome = folder;
    measure("Zelvano after start", ZELVANO_PROGRAM, 0);
    // Hits and misses: a bar filled part of the way, and a reveal that ended
    // before the measurement.
    measure("Zelvano after 6 clicks on card 1", ZELVANO_PROGRAM, 6);
    measure("Reference window", ZELVANO_REFERENCE_PROGRAM, 0);
    std::filesystem::remove_all(dataHome);
    return 0;
}
