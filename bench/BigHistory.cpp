/*
 * Opens a History once so its database and one document exist, then writes guess rows straight
 * into its SQLite file over a separate connection named "fill", all in one transaction.
 */
#include "BigHistory.h"

#include "history/History.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

void fillHistory(const QString &folder, int rows)
{
    qint64 document = 0;
    {
        // The braces end this History's life before the second connection starts writing to the
        // same file.
        History history(folder);
        history.open();
        document = history.addDocument(QStringLiteral("/home/player/evenings.zelv"), std::nullopt);
    }
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        database.setDatabaseName(QDir(folder).filePath(QStringLiteral("history.sqlite")));
        database.open();
        QSqlQuery(QStringLiteral("BEGIN"), database);
        QSqlQuery insert(database);
        insert.prepare(
            QStringLiteral("INSERT INTO guesses (time, cards, guess, target, sitting, run, "
                           "document, state) VALUES (?, ?, ?, ?, ?, 1, ?, 1)"));
        // Row i is played 1.5 s after row i-1. For example, i = 7000 gives cards 3, guess 1,
        // target 2 and sitting 36.
        const qint64 start = 1'700'000'000'000;
        for (int i = 0; i < rows; ++i) {
            insert.bindValue(0, start + qint64(i) * 1500);
            insert.bindValue(1, 2 + i / 5000 % 4);
            insert.bindValue(2, 1 + i % 2);
            insert.bindValue(3, 1 + i / 3 % 2);
            insert.bindValue(4, 1 + i / 200);
            insert.bindValue(5, document);
            insert.exec();
        }
        QSqlQuery(QStringLiteral("COMMIT"), database);
        // Truncating the write-ahead log leaves every row in history.sqlite itself.
        QSqlQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), database);
    }
    // This runs after the QSqlDatabase left its scope, so no handle to the "fill" connection
    // remains.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}
