/*
 * Snapshot and check helpers for tests which require that a failed open or save changes nothing.
 * stateOf and contentsOf record the document and the folder tree before and after the operation.
 * errorMessageOf runs the operation and turns a thrown Error into its message. The verify
 * functions compare the snapshots with QTest macros, which return only from the function that
 * fails. verifyFailedLosingNothing therefore checks QTest::currentTestFailed after each step, so
 * it stops at the first failure.
 */
#include "NothingLost.h"

#include "StandInMainWindow.h"
#include "document/Document.h"
#include "platform/Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <algorithm>

DocumentState stateOf(const Document &document, const StandInMainWindow &window)
{
    // The caption is taken from the window title, so it records what the window shows rather than
    // what the document holds.
    return {document.guessRecord().Guesses, document.guessRecord().Targets, document.IsModified(),
        document.Filename(), window.windowTitle()};
}

FolderContents contentsOf(const QString &root)
{
    FolderContents contents;
    const QDir rootDir(root);
    // Hidden and System make dot files and special files such as pipes appear too; Subdirectories
    // walks the whole tree.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = rootDir.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            // A folder gets a trailing slash and no bytes, so an added or removed empty folder
            // still changes the keys.
            contents.insert(relative + QLatin1Char('/'), QByteArray());
            continue;
        }
        // A pipe or a device is listed, never read: reading it could wait.
        if (!it.fileInfo().isFile()) {
            contents.insert(relative + QLatin1Char('|'), QByteArray());
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s: %s", qPrintable(path), qPrintable(file.errorString()));
        contents.insert(relative, file.readAll());
    }
    return contents;
}

QString errorMessageOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const Error &error) {
        return error.message();
    }
    // Only Error is caught; any other exception passes on to the test.
    return QString();
}

void verifySameState(const DocumentState &before, const DocumentState &after)
{
    QCOMPARE(after.guesses, before.guesses);
    QCOMPARE(after.targets, before.targets);
    QCOMPARE(after.modified, before.modified);
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.caption, before.caption);
}

void verifySameContents(const FolderContents &before, const FolderContents &after)
{
    // Comparing the keys first reports added or removed entries; the loop then names each entry
    // whose bytes differ.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));
}

void verifyFailureMessage(
    const QString &message, const QString &fileName, const QStringList &reasons)
{
    QVERIFY2(!message.isEmpty(), "no Error was thrown");
    // The name is converted to native separators before the search, so a message that shows native
    // paths still matches.
    QVERIFY2(message.contains(QDir::toNativeSeparators(fileName)), qPrintable(message));
    const auto given = [&](const QString &reason) { return message.contains(reason); };
    QVERIFY2(std::any_of(reasons.cbegin(), reasons.cend(), given),
        qPrintable(message + "\n  gives none of the reasons: " + reasons.join(" | ")));
}

void verifyFailedLosingNothing(const QString &message, const QString &fileName,
    const QStringList &reasons, const DocumentState &stateBefore, const DocumentState &stateAfter,
    const FolderContents &filesBefore, const FolderContents &filesAfter)
{
    verifyFailureMessage(message, fileName, reasons);
    if (QTest::currentTestFailed())
        return;
    verifySameState(stateBefore, stateAfter);
    if (QTest::currentTestFailed())
        return;
    verifySameContents(filesBefore, filesAfter);
}
