/*
 * Keeps the history of play in an SQLite database through Qt's SQL module. open() makes the folder
 * and calls openDatabase(), which either checks the file is this program's, at this version, or
 * creates its tables; an unreadable file is moved aside once and a fresh one opened. beginRun()
 * then takes a lock file named after this start and records the run. Guesses go through one
 * prepared insert, documents get numbered rows, and rows are marked by state, never deleted.
 * findLost() claims the lock files of ended runs so their unsaved guesses can be offered and moved
 * into this run's documents.
 */
#include "History.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <QVariant>

namespace {

// Tells this program's history from any other SQLite file: "ZELV".
constexpr qint64 ApplicationId = 0x5A454C56;
// Written as user_version into a new database; an existing one with any other value is refused as
// unreadable.
constexpr int Version = 1;
const char DatabaseFile[] = "history.sqlite";

// Stored in guesses.state. The SQL below writes Unsaved as the literal 0, as do the column default
// and the partial index, so Unsaved must stay 0.
enum class RowState { Unsaved = 0, Saved = 1, Discarded = 2 };

// SQLite's result codes for a file that is damaged or not a database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// Only the corrupt and not-a-database codes count as CannotRead, which open() answers by moving
// the file aside; any other code, including a text that toInt() turns into 0, is CannotWrite. The
// database's own text is preferred as the reason, with Qt's text when it is empty.
HistoryFailure failureOf(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    const bool unreadable = code == SqliteCorrupt || code == SqliteNotADatabase;
    const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return {
        unreadable ? HistoryFailure::Kind::CannotRead : HistoryFailure::Kind::CannotWrite, reason};
}

// Runs a statement, with values bound in order, and throws on failure.
QSqlQuery run(
    const QSqlDatabase &database, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(database);
    // Rows are read once, front to back, so Qt need not keep them.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw failureOf(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw failureOf(query.lastError());
    // Returned executed, so callers can step through its rows or ask for lastInsertId().
    return query;
}

// The first column of the first row; a statement that yields no row throws too.
QVariant single(const QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query = run(database, statement);
    if (!query.next())
        throw failureOf(query.lastError());
    return query.value(0);
}

// Four values in the column order device, inode, size, modified_ns. Without a file all four are
// null, which findLost() reads back as no file. Device and inode go in as signed qint64, the
// integer type SQLite keeps.
QVariantList identityValues(const std::optional<FileIdentity> &file)
{
    if (!file)
        return {QVariant(), QVariant(), QVariant(), QVariant()};
    return {qint64(file->device), qint64(file->inode), file->size, file->modifiedNanoseconds};
}

} // namespace

QString History::defaultFolder()
{
    // Empty when Qt finds no writable location; open() refuses an empty folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The connection is named after this object's address, so two History objects in one process never
// share a Qt connection. Nothing is opened here.
History::History(QString folder)
    : m_folder(std::move(folder))
    , m_connection(QStringLiteral("history-%1").arg(quintptr(this)))
{
}

// Claimed lock files go first, then the connection; the run's own lock is released when m_runLock
// is destroyed.
History::~History()
{
    releaseLost();
    closeDatabase();
}

QString History::fileName() const
{
    return QDir(m_folder).filePath(QLatin1String(DatabaseFile));
}

void History::open()
{
    // mkpath() also succeeds when the folder already exists.
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        throw HistoryFailure {HistoryFailure::Kind::CannotWrite,
            tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(m_folder))};
    // Only one retry: a CannotWrite, or a second failure after the move, reaches the caller.
    try {
        openDatabase();
    } catch (const HistoryFailure &failure) {
        if (failure.kind != HistoryFailure::Kind::CannotRead)
            throw;
        // The connection is dropped first so the file can be renamed and the same connection name
        // added again.
        closeDatabase();
        moveAside(failure.reason);
        openDatabase();
    }
    // The run row goes into whichever database ended up open, the fresh one after a move.
    beginRun();
}

QString History::movedAsideTo() const
{
    return m_movedAsideTo;
}

QString History::movedAsideBecause() const
{
    return m_movedAsideBecause;
}

void History::openDatabase()
{
    // isValid() is false when Qt has no SQLite driver.
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_database.isValid())
        throw HistoryFailure {
            HistoryFailure::Kind::CannotWrite, tr("The SQLite driver of Qt is not installed.")};
    m_database.setDatabaseName(fileName());
    // Another running program may be writing a guess at the same moment;
    // it takes well under this to finish.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    // A missing file is created empty here, and the checks below then take it for a new history.
    if (!m_database.open())
        throw failureOf(m_database.lastError());

    // Three reads decide: no id and no tables is a new file; an id of 0 with, say, 3 tables is
    // another program's SQLite file and is refused.
    const qint64 applicationId
        = single(m_database, QStringLiteral("PRAGMA application_id")).toLongLong();
    const int version = single(m_database, QStringLiteral("PRAGMA user_version")).toInt();
    const int tables
        = single(m_database, QStringLiteral("SELECT count(*) FROM sqlite_schema")).toInt();
    if (applicationId == 0 && tables == 0) {
        createTables();
    } else if (applicationId != ApplicationId) {
        throw HistoryFailure {
            HistoryFailure::Kind::CannotRead, tr("It is not a history of play of this program.")};
    } else if (version != Version) {
        throw HistoryFailure {HistoryFailure::Kind::CannotRead,
            tr("It was written by another version of this program.")};
    }
    // Each guess is written at once; a crash or a kill loses none of them.
    // Only a power cut can lose the last few.
    if (single(m_database, QStringLiteral("PRAGMA journal_mode = WAL")).toString()
        != QLatin1String("wal"))
        throw HistoryFailure {
            HistoryFailure::Kind::CannotWrite, tr("Its journal cannot be kept beside it.")};
    run(m_database, QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Folding the journal into the database waits for the disk; it is left
    // to foldJournal(), between clicks, instead of one click in a thousand.
    run(m_database, QStringLiteral("PRAGMA wal_autocheckpoint = 0"));

    // Tied to m_database; closeDatabase() frees it before the connection goes.
    m_insertGuess = std::make_unique<QSqlQuery>(m_database);
    if (!m_insertGuess->prepare(QStringLiteral(
            "INSERT INTO guesses (time, cards, guess, target, sitting, run, document) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)")))
        throw failureOf(m_insertGuess->lastError());
}

// Qt's removeDatabase() expects nothing still using the connection, hence the query and handle are
// let go first. It also does no harm when the database was never opened.
void History::closeDatabase()
{
    m_insertGuess.reset();
    if (m_database.isOpen())
        m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// The stamp is local time to the second; a name already taken gets a number from 2, so a second
// move within one second becomes history-<stamp>-2.sqlite.
void History::moveAside(const QString &reason)
{
    const QString stamp
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    for (int n = 1;; ++n) {
        aside = QDir(m_folder).filePath(n == 1
                ? QStringLiteral("history-%1.sqlite").arg(stamp)
                : QStringLiteral("history-%1-%2.sqlite").arg(stamp).arg(n));
        if (!QFileInfo::exists(aside))
            break;
    }
    QFile database(fileName());
    // A failed rename leaves the file where it was and ends open() with CannotWrite.
    if (!database.rename(aside))
        throw HistoryFailure {HistoryFailure::Kind::CannotWrite,
            tr("It cannot be read (%1), and it cannot be moved aside: %2")
                .arg(reason, database.errorString())};
    // Its journal belongs to it and goes along.
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(fileName() + QLatin1String(suffix)))
            QFile::rename(fileName() + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    // Kept for movedAsideTo() and movedAsideBecause(), which the caller reports.
    m_movedAsideTo = aside;
    m_movedAsideBecause = reason;
}

void History::createTables()
{
    // Small rows: a guess keeps its run and document as numbers into the
    // side tables. Only unsaved guesses are indexed, for the search at
    // start-up and for marking them. Another program starting at the same
    // moment may be making them too: whichever comes second finds them made.
    const char *const statements[] = {
        "BEGIN IMMEDIATE",
        "CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY, started INTEGER NOT NULL, "
        "pid INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS documents (id INTEGER PRIMARY KEY, run INTEGER NOT NULL, "
        "name TEXT NOT NULL, device INTEGER, inode INTEGER, size INTEGER, modified_ns INTEGER)",
        "CREATE TABLE IF NOT EXISTS guesses (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, "
        "cards INTEGER NOT NULL, guess INTEGER NOT NULL, target INTEGER NOT NULL, "
        "sitting INTEGER, run INTEGER NOT NULL, document INTEGER NOT NULL, "
        "state INTEGER NOT NULL DEFAULT 0)",
        "CREATE INDEX IF NOT EXISTS unsaved_guesses ON guesses (document) WHERE state = 0",
    };
    for (const char *statement : statements)
        run(m_database, QLatin1String(statement));
    // Set inside the same transaction as the tables, so another program sees either none of them
    // or all with id and version.
    run(m_database, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
    run(m_database, QStringLiteral("PRAGMA user_version = %1").arg(Version));
    run(m_database, QStringLiteral("COMMIT"));
}

void History::beginRun()
{
    // Start time and pid name both the lock file and the runs row, so findLost() can rebuild a
    // run's lock name from its row.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    const qint64 pid = QCoreApplication::applicationPid();
    m_runLock = std::make_unique<QLockFile>(lockFileName(started, pid));
    // tryLock(0) does not wait. The name belongs to this start alone, so a failure means the lock
    // file cannot be made at all.
    m_runLock->setStaleLockTime(0);
    if (!m_runLock->tryLock(0))
        throw HistoryFailure {HistoryFailure::Kind::CannotWrite,
            tr("Its lock file %1 cannot be made.")
                .arg(QDir::toNativeSeparators(m_runLock->fileName()))};
    // The new row's id becomes the run number written with every later document and guess.
    m_run = run(
        m_database, QStringLiteral("INSERT INTO runs (started, pid) VALUES (?, ?)"), {started, pid})
                .lastInsertId()
                .toLongLong();
}

QString History::lockFileName(qint64 started, qint64 pid) const
{
    return QDir(m_folder).filePath(QStringLiteral("run-%1-%2.lock").arg(started).arg(pid));
}

// A new row for this run each time; the returned id is what guesses are written against.
qint64 History::addDocument(const QString &name, const std::optional<FileIdentity> &file)
{
    return run(m_database,
        QStringLiteral("INSERT INTO documents (run, name, device, inode, size, modified_ns) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        QVariantList {m_run, name} + identityValues(file))
        .lastInsertId()
        .toLongLong();
}

// Overwrites name and file identity, e.g. after a save under a new name. An unknown id changes no
// row and does not throw.
void History::describeDocument(
    qint64 document, const QString &name, const std::optional<FileIdentity> &file)
{
    run(m_database,
        QStringLiteral("UPDATE documents SET name = ?, device = ?, inode = ?, size = ?, "
                       "modified_ns = ? WHERE id = ?"),
        QVariantList {name} + identityValues(file) + QVariantList {document});
}

qint64 History::thisRun() const
{
    return m_run;
}

// Needs a successful open(), since m_insertGuess is made there. All seven values are rebound on
// every call, so nothing carries over from the previous guess. A sitting of 0 is stored as null,
// which HistoryGuesses reads as not counting in a sitting.
void History::addGuess(qint64 time, const Guess &guess, qint64 document)
{
    QSqlQuery &insert = *m_insertGuess;
    insert.bindValue(0, time);
    insert.bindValue(1, guess.cards);
    insert.bindValue(2, guess.card);
    insert.bindValue(3, guess.target);
    insert.bindValue(4, guess.sitting ? QVariant(guess.sitting) : QVariant());
    insert.bindValue(5, m_run);
    insert.bindValue(6, document);
    if (!insert.exec())
        throw failureOf(insert.lastError());
}

// PASSIVE copies what it can without waiting for other readers or writers.
void History::foldJournal()
{
    run(m_database, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

// Only state-0 rows change, so a guess already saved or discarded keeps its mark.
void History::markSaved(qint64 document)
{
    run(m_database, QStringLiteral("UPDATE guesses SET state = ? WHERE document = ? AND state = 0"),
        {int(RowState::Saved), document});
}

void History::markDiscarded(qint64 document)
{
    run(m_database, QStringLiteral("UPDATE guesses SET state = ? WHERE document = ? AND state = 0"),
        {int(RowState::Discarded), document});
}

// One row per document of any other run with unsaved guesses, in the order of its first guess,
// with its run's start time and pid and its latest guess time.
QVector<LostGuesses> History::findLost()
{
    QSqlQuery found = run(m_database,
        QStringLiteral("SELECT d.id, d.name, d.device, d.inode, d.size, d.modified_ns, "
                       "r.started, r.pid, max(g.time) "
                       "FROM guesses g JOIN documents d ON d.id = g.document "
                       "JOIN runs r ON r.id = d.run "
                       "WHERE g.state = 0 AND d.run != ? GROUP BY d.id ORDER BY min(g.id)"),
        {m_run});
    QVector<LostGuesses> lost;
    while (found.next()) {
        const QString lock = lockFileName(found.value(6).toLongLong(), found.value(7).toLongLong());
        // A run with several documents yields several rows; the map, keyed by lock file name,
        // keeps one claim per run.
        if (!m_claimedRuns.count(lock)) {
            std::unique_ptr<QLockFile> claim
                = claimEndedRun(found.value(6).toLongLong(), found.value(7).toLongLong());
            if (!claim)
                continue; // that program is still running
            m_claimedRuns.emplace(lock, std::move(claim));
        }
        LostGuesses one;
        one.document = found.value(0).toLongLong();
        one.documentName = found.value(1).toString();
        // All four identity columns are written together, so a null device means no file.
        if (!found.value(2).isNull())
            one.file = FileIdentity {found.value(2).toULongLong(), found.value(3).toULongLong(),
                found.value(4).toLongLong(), found.value(5).toLongLong()};
        one.lastGuessTime = found.value(8).toLongLong();
        lost.append(one);
    }
    // Read after the first query is done: each document's unsaved guesses in id order, the order
    // they were played.
    for (LostGuesses &one : lost) {
        QSqlQuery rows = run(m_database,
            QStringLiteral("SELECT guess, target FROM guesses "
                           "WHERE document = ? AND state = 0 ORDER BY id"),
            {one.document});
        while (rows.next()) {
            // Cards are stored as small numbers and narrowed back to quint8.
            one.guesses.append(static_cast<quint8>(rows.value(0).toUInt()));
            one.targets.append(static_cast<quint8>(rows.value(1).toUInt()));
        }
    }
    return lost;
}

std::unique_ptr<QLockFile> History::claimEndedRun(qint64 started, qint64 pid) const
{
    // A lock whose program is gone is taken over; one whose program runs is
    // not, however old it is.
    auto lock = std::make_unique<QLockFile>(lockFileName(started, pid));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Only unsaved rows move; their run column still names the ended run, and the claim on it stays
// until releaseLost().
void History::moveLost(const LostGuesses &lost, qint64 intoDocument)
{
    run(m_database,
        QStringLiteral("UPDATE guesses SET document = ? WHERE document = ? AND state = 0"),
        {intoDocument, lost.document});
}

// Destroying each QLockFile unlocks it.
void History::releaseLost()
{
    // Unlocking removes the lock files: with none, a run counts as ended.
    m_claimedRuns.clear();
}
