#include "HistoryGuesses.h"

#include <QHash>
#include <sqlite3.h>

namespace {

// A statement of a read-only connection, finalized however the reading ends.
class Statement
{
public:
    Statement(sqlite3 *database, const char *sql)
    {
        sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool next() { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }
    qint64 number(int column) const { return sqlite3_column_int64(m_statement, column); }
    bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    QString text(int column) const
    {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

HistoryGuesses::HistoryGuesses(QString databaseFile)
    : m_databaseFile(std::move(databaseFile))
{
}

std::vector<PlayedGuess> HistoryGuesses::all() const
{
    // SQLite itself, not Qt's driver: a million rows read through QVariant
    // values take several times as long.
    std::vector<PlayedGuess> played;
    sqlite3 *database = nullptr;
    if (sqlite3_open_v2(
            m_databaseFile.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(database);
        return played;
    }
    // Another program may be writing a guess at the same moment.
    sqlite3_busy_timeout(database, 2000);
    {
        // The few documents are named once each, not once per row: every
        // guess of a document shares its name's text.
        QHash<qint64, QString> documentNames;
        Statement documents(database, "SELECT id, name FROM documents");
        while (documents.next())
            documentNames.insert(documents.number(0), documents.text(1));

        Statement count(database, "SELECT max(id) FROM guesses");
        if (count.next())
            played.reserve(std::size_t(count.number(0)));

        // Rows are numbered as they were written, which is the order played.
        // Guesses come in long runs of one document: its name is looked up
        // once per run.
        qint64 lastDocument = -1;
        QString lastName;
        Statement guesses(database,
            "SELECT time, cards, guess, target, run, sitting, document FROM guesses ORDER BY id");
        while (guesses.next()) {
            PlayedGuess guess;
            guess.utcMs = guesses.number(0);
            guess.cards = quint8(guesses.number(1));
            guess.guess = quint8(guesses.number(2));
            guess.target = quint8(guesses.number(3));
            guess.run = guesses.number(4);
            // A guess whose target was drawn from another count is kept
            // without a sitting.
            guess.countsInSitting = !guesses.isNull(5);
            guess.sitting = guesses.number(5);
            if (const qint64 document = guesses.number(6); document != lastDocument) {
                lastDocument = document;
                lastName = documentNames.value(document);
            }
            guess.document = lastName;
            played.push_back(std::move(guess));
        }
    }
    sqlite3_close(database);
    return played;
}
