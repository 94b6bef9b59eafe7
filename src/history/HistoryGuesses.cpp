#include "HistoryGuesses.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

HistoryGuesses::HistoryGuesses(QString databaseFile)
    : m_databaseFile(std::move(databaseFile))
{
}

std::vector<PlayedGuess> HistoryGuesses::all() const
{
    std::vector<PlayedGuess> played;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(m_databaseFile);
        database.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (database.open()) {
            // Rows are numbered as they were written, which is the order
            // played; the few documents are named once each, not per row.
            QSqlQuery query(database);
            query.setForwardOnly(true);
            QHash<qint64, QString> documentNames;
            if (query.exec(QStringLiteral("SELECT id, name FROM documents"))) {
                while (query.next())
                    documentNames.insert(query.value(0).toLongLong(), query.value(1).toString());
            }
            if (query.prepare(QStringLiteral("SELECT time, cards, guess, target, run, sitting, "
                                             "document FROM guesses ORDER BY id"))
                && query.exec()) {
                while (query.next()) {
                    PlayedGuess guess;
                    guess.utcMs = query.value(0).toLongLong();
                    guess.cards = quint8(query.value(1).toUInt());
                    guess.guess = quint8(query.value(2).toUInt());
                    guess.target = quint8(query.value(3).toUInt());
                    guess.run = query.value(4).toLongLong();
                    const QVariant sitting = query.value(5);
                    guess.countsInSitting = !sitting.isNull() && sitting.toLongLong() != 0;
                    guess.sitting = sitting.toLongLong();
                    // Implicitly shared: one name's text serves all its rows.
                    guess.document = documentNames.value(query.value(6).toLongLong());
                    played.push_back(std::move(guess));
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return played;
}
