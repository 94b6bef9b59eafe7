#pragma once

#include "History.h"
#include "play/Guess.h"
#include "progress/PlayedGuess.h"

#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>

class Document;
class Play;

// Keeps the history of play in step with the game: writes every guess as it
// is made, with the document it went into, and marks a document's guesses
// when it is saved or given up. A history that fails is told to the user
// once, and play goes on without it.
class PlayRecorder : public QObject
{
    Q_OBJECT

public:
    PlayRecorder(std::unique_ptr<History> history, Play &play,
        std::function<Document *()> currentDocument, QObject *parent = nullptr);
    ~PlayRecorder() override;

    // Opens the history and writes the guesses made before it was open.
    // False, after a message, when the history cannot be kept.
    bool open();
    // Runs a step on the history; a failure ends the history for this run,
    // after a message. False then, and when there is no history.
    bool withHistory(const std::function<void(History &)> &step);

    // The user let the current document go: its guesses are saved, or they
    // are given up.
    void documentClosed();
    // The current document's number in the history, which gives it one;
    // for steps run through withHistory(), as it may fail like them.
    qint64 currentDocumentId();
    // The history's database file and this run's number in it; empty and 0
    // while no history is kept.
    QString historyFile() const;
    qint64 run() const;

signals:
    // A guess is now in the history, as it will be read back from there.
    void written(const PlayedGuess &guess);

private:
    void record(const Guess &guess);
    void write(qint64 time, const Guess &guess);
    void documentSaved();
    void stopKeeping(const HistoryFailure &failure);
    void tellMovedAside();

    std::unique_ptr<History> m_history;
    std::function<Document *()> m_currentDocument;
    bool m_open = false;
    struct PendingGuess
    {
        qint64 time;
        Guess guess;
    };
    QVector<PendingGuess> m_pending; // made before the history was open
    QPointer<Document> m_document; // the document m_documentId stands for
    qint64 m_documentId = 0;
    static constexpr int GuessesPerFold = 500;
    int m_writtenSinceFold = 0;
};
