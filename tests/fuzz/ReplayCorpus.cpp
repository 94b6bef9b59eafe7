// Runs the fuzz target's checks once on every file of the seed corpus, for
// builds without libFuzzer: ReplayCorpus <folder or file>...

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

// The fuzz target's entry point, found at link time; its return value is ignored, and a broken
// property aborts inside it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

bool replay(const QString &path)
{
    QFile file(path);
    // An unreadable input ends the whole run with status 1 instead of being skipped.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(
            stderr, "Cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The name is printed and flushed before the call, so if the target aborts, the last line
    // shown names the input at fault.
    std::printf("%s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        QStringList files {path};
        // A folder stands for its regular files in name order, without going into subfolders; any
        // other path is replayed as given.
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            files.clear();
            for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
                files.append(folder.filePath(name));
        }
        for (const QString &file : files) {
            if (!replay(file))
                return 1;
            ++replayed;
        }
    }
    // No arguments, or only empty folders, fail the run, so a wrong corpus path cannot pass
    // silently.
    if (replayed == 0) {
        std::fprintf(stderr, "No input was replayed.\n");
        return 1;
    }
    return 0;
}
