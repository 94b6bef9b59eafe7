#pragma once

#include "document/FileIdentity.h"
#include "play/Guess.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>
#include <map>
#include <memory>
#include <optional>

// Why the history could not be used. A history that cannot be read is not
// this program's history as it knows it (damaged, of another version, or
// another program's file); anything else keeps it from being written.
struct HistoryFailure
{
    enum class Kind { CannotWrite, CannotRead };
    Kind kind;
    QString reason;
};

// The guesses that one document of an ended run was given and that were
// never saved nor given up.
struct LostGuesses
{
    qint64 document = 0;
    QString documentName; // its file's full name, or its untitled name
    // The file as the document last read or wrote it; nothing for a document
    // that never had one.
    std::optional<FileIdentity> file;
    qint64 lastGuessTime = 0; // UTC, milliseconds since 1970
    QVector<quint8> guesses;
    QVector<quint8> targets;
};

// The history of play: every guess ever made, one row each, in an SQLite
// database in the user's data folder. Rows are only ever added and marked
// (saved, discarded), never deleted. Each running program is one run,
// alive while it holds its lock file beside the database. Every failure
// throws HistoryFailure.
class History
{
    Q_DECLARE_TR_FUNCTIONS(History)

public:
    // Where the history is kept when nothing else is asked for.
    static QString defaultFolder();

    explicit History(QString folder);
    ~History();
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    QString fileName() const;
    // This run's number, once open.
    qint64 thisRun() const;
    // Opens the history, or starts one, and begins this run. A history that
    // cannot be read is first moved aside under a dated name and a new one
    // is started; movedAsideTo() then names where it went and why.
    void open();
    QString movedAsideTo() const;
    QString movedAsideBecause() const;

    qint64 addDocument(const QString &name, const std::optional<FileIdentity> &file);
    void describeDocument(
        qint64 document, const QString &name, const std::optional<FileIdentity> &file);
    void addGuess(qint64 time, const Guess &guess, qint64 document);
    // The document's unsaved guesses are now in its file, or given up.
    void markSaved(qint64 document);
    void markDiscarded(qint64 document);
    // Writes the guesses kept in the journal into the database, so that the
    // journal stays small; the last program to close the history does so too.
    void foldJournal();

    // The unsaved guesses of runs that have ended, each run's documents in
    // the order they were played. Their runs stay claimed by this one, so
    // no other program offers them too, until releaseLost().
    QVector<LostGuesses> findLost();
    // The lost guesses now belong to one of this run's documents.
    void moveLost(const LostGuesses &lost, qint64 intoDocument);
    void releaseLost();

private:
    void openDatabase();
    void closeDatabase();
    void moveAside(const QString &reason);
    void createTables();
    void beginRun();
    QString lockFileName(qint64 started, qint64 pid) const;
    // The run's lock when the run has ended; null while it is alive.
    std::unique_ptr<QLockFile> claimEndedRun(qint64 started, qint64 pid) const;

    QString m_folder;
    QString m_connection;
    QSqlDatabase m_database;
    std::unique_ptr<QSqlQuery> m_insertGuess; // prepared once: it runs on every click
    qint64 m_run = 0;
    std::unique_ptr<QLockFile> m_runLock;
    std::map<QString, std::unique_ptr<QLockFile>> m_claimedRuns;
    QString m_movedAsideTo;
    QString m_movedAsideBecause;
};
