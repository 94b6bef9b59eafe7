// How fast the statistics file is read and written, against the least work
// that reading and writing those bytes can take in the same run: a bare
// std::from_chars loop and a bare fill of a buffer. Goal: at least half
// their speed.

#include "document/Document.h"
#include "document/StatisticsFile.h"

#include <QTemporaryDir>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double Goal = 0.5;
constexpr int Rounds = 15;

// Keeps the compiler from dropping work whose result is otherwise unused.
volatile long long sink = 0;

// The record is full to GuessRecord::MaxRecords pairs of cards from 1 to 5. They come from a
// linear congruential generator with a fixed seed, so every run formats the same bytes.
GuessRecord fullRecord()
{
    GuessRecord record;
    unsigned state = 12345;
    const auto card = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<qint16>(1 + (state >> 16) % 5);
    };
    for (int i = 0; i < GuessRecord::MaxRecords; ++i) {
        record.Guesses.append(card());
        record.Targets.append(card());
    }
    return record;
}

// Seconds one call of work takes: the best of several rounds, each long
// enough for the clock.
double secondsPerCall(const std::function<void()> &work)
{
    using Clock = std::chrono::steady_clock;
    // The number of calls doubles until one batch takes over 20 ms: a call of 3 ms stops at 8
    // calls, or 24 ms. The best per-call time over Rounds batches of that size is kept, so a round
    // slowed by other work does not count.
    int calls = 1;
    for (;;) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        if (Clock::now() - start > std::chrono::milliseconds(20))
            break;
        calls *= 2;
    }
    double best = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        best = std::min(best, elapsed.count() / calls);
    }
    return best;
}

// Each record is taken to be guess, comma, target, CR LF: one byte is skipped after the guess and
// two after the target.
void bareFromChars(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    long long sum = 0;
    while (p < end) {
        int guess = 0;
        int target = 0;
        p = std::from_chars(p, end, guess).ptr + 1; // the comma
        p = std::from_chars(p, end, target).ptr + 2; // CR LF
        sum += guess + target;
    }
    sink = sum;
}

// The buffer must hold the whole text. main sizes it to the bytes that StatisticsFile::format
// produced for the same record.
void bareFill(const GuessRecord &record, std::vector<char> &buffer)
{
    char *p = buffer.data();
    char *const end = p + buffer.size();
    for (qsizetype i = 0; i < record.Guesses.size(); ++i) {
        p = std::to_chars(p, end, record.Guesses.at(i)).ptr;
        *p++ = ',';
        p = std::to_chars(p, end, record.Targets.at(i)).ptr;
        *p++ = '\r';
        *p++ = '\n';
    }
    sink = p - buffer.data();
}

void printRate(const char *group, const char *what, double seconds, int records)
{
    std::printf("%-8s %-34s %7.1f M records/s  %8.3f ms per file\n", group, what,
        records / seconds / 1e6, seconds * 1e3);
}

void printRatio(double seconds, double bareSeconds)
{
    // This is bare time over measured time, so 1 means as fast as the bare loop. A parse of 4 ms
    // against a bare 1 ms gives 0.25, below the goal of 0.5.
    const double ratio = bareSeconds / seconds;
    std::printf("%-8s %-34s %7.2f times the bare speed (goal %.2f: %s)\n", "", "ratio", ratio, Goal,
        ratio >= Goal ? "met" : "MISSED");
}

} // namespace

int main()
{
    const GuessRecord record = fullRecord();
    const int records = static_cast<int>(record.Guesses.size());
    // These bytes of a full file are the input to both parse and the bare read, and their size
    // fixes the buffer of the bare write.
    const QByteArray bytes = StatisticsFile::format(record);
    std::printf("A full statistics file: %d records, %lld bytes; best of %d rounds.\n\n", records,
        static_cast<long long>(bytes.size()), Rounds);

    const QString name = QStringLiteral("bench.zelv");
    const double parse
        = secondsPerCall([&] { sink = StatisticsFile::parse(bytes, name).Guesses.size(); });
    const double bareRead = secondsPerCall([&] { bareFromChars(bytes); });
    printRate("reading", "StatisticsFile::parse", parse, records);
    printRate("", "bare std::from_chars loop", bareRead, records);
    printRatio(parse, bareRead);

    std::vector<char> buffer(static_cast<std::size_t>(bytes.size()));
    const double format = secondsPerCall([&] { sink = StatisticsFile::format(record).size(); });
    const double bareWrite = secondsPerCall([&] { bareFill(record, buffer); });
    printRate("writing", "StatisticsFile::format", format, records);
    printRate("", "bare buffer fill", bareWrite, records);
    printRatio(format, bareWrite);

    // The figures through the file system have no bare baseline and no ratio. The write is
    // measured first, so the file exists for read and open. Each open also builds a new Document.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("full.zelv"));
    std::printf("\nThrough the file system (%s):\n", qPrintable(folder.path()));
    const double write = secondsPerCall([&] { StatisticsFile::write(path, record); });
    const double read = secondsPerCall([&] { sink = StatisticsFile::read(path).Guesses.size(); });
    const double open = secondsPerCall([&] {
        const auto document = std::make_unique<Document>();
        document->OnOpenDocument(path);
        sink = document->CorrectGuesses();
    });
    printRate("file", "StatisticsFile::write", write, records);
    printRate("file", "StatisticsFile::read", read, records);
    printRate("open", "Document::OnOpenDocument", open, records);
    return 0;
}
