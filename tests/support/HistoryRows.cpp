/*
 * Reads a play history two ways for comparison: from its SQLite database, formatted as the CSV
 * export writes it, and from an exported CSV file. The database opens read-only under its own
 * connection name.
 */
#include "HistoryRows.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

QStringList historyAsCsvRows(const QString &databaseFile)
{
    QStringList rows;
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("csvRows"));
        database.setDatabaseName(databaseFile);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT time, cards, guess, target, d.name FROM "
                                           "guesses JOIN documents d ON d.id = guesses.document "
                                           "ORDER BY guesses.id"),
                database);
            // Times are stored as milliseconds since the epoch and are printed in UTC ISO form
            // with milliseconds.
            while (query.next())
                rows << QStringLiteral("%1,%2,%3,%4,%5")
                            .arg(
                                QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC)
                                    .toString(Qt::ISODateWithMs))
                            .arg(query.value(1).toInt())
                            .arg(query.value(2).toInt())
                            .arg(query.value(3).toInt())
                            .arg(query.value(4).toString());
        }
    }
    // This is called after the block closes, since removeDatabase expects no QSqlDatabase or
    // QSqlQuery still using the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("csvRows"));
    return rows;
}

QStringList csvDataRows(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives no rows.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList rows = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    rows.removeFirst(); // the header
    // This drops the empty string after the final CRLF, along with any blank lines.
    rows.removeAll(QString());
    return rows;
}
