// Saves two records, 1 on 1 and 2 on 2, to the file named by the argument,
// as the program saves a document, so that a test can save as another user.
// Prints the failure's message and exits with 1 when the save fails.

#include "document/StatisticsFile.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_statistics FILE\n");
        return 2;
    }
    GuessRecord record;
    record.Guesses = {1, 2};
    record.Targets = {1, 2};
    try {
        StatisticsFile::write(QFile::decodeName(argv[1]), record);
    } catch (const Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
