/*
 * Connects Play's guesses to a History. record() queues guesses until open() succeeds, then
 * write() stores each against the current document, which currentDocumentId() enters into the
 * history the first time a guess goes into it. Every History call goes through withHistory(),
 * which turns a thrown HistoryFailure into stopKeeping(): one message, then m_history is dropped
 * and every later step does nothing. Saving and closing a document mark its unsaved guesses saved
 * or discarded.
 */
#include "PlayRecorder.h"

#include "document/Document.h"
#include "platform/MessageBox.h"
#include "play/Play.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

PlayRecorder::PlayRecorder(std::unique_ptr<History> history, Play &play,
    std::function<Document *()> currentDocument, QObject *parent)
    : QObject(parent)
    , m_history(std::move(history))
    , m_currentDocument(std::move(currentDocument))
{
    // Connected from the start, so guesses made before open() are queued rather than lost.
    connect(&play, &Play::guessed, this, &PlayRecorder::record);
}

PlayRecorder::~PlayRecorder() = default;

bool PlayRecorder::open()
{
    try {
        m_history->open();
    } catch (const HistoryFailure &failure) {
        stopKeeping(failure);
        return false;
    }
    m_open = true;
    tellMovedAside();
    // Emptied before writing, and written in the order made with their own times.
    const QVector<PendingGuess> pending = std::exchange(m_pending, {});
    for (const PendingGuess &one : pending)
        write(one.time, one.guess);
    // A write above may have failed and dropped the history, so this is checked again.
    return m_history != nullptr;
}

bool PlayRecorder::withHistory(const std::function<void(History &)> &step)
{
    // Before open() or after a failure the step is not run at all.
    if (!m_history || !m_open)
        return false;
    try {
        step(*m_history);
        return true;
    } catch (const HistoryFailure &failure) {
        stopKeeping(failure);
        return false;
    }
}

void PlayRecorder::documentClosed()
{
    // Null also once the document itself is destroyed, through QPointer.
    if (m_document)
        withHistory([&](History &history) { history.markDiscarded(m_documentId); });
    m_document = nullptr;
    m_documentId = 0;
}

qint64 PlayRecorder::currentDocumentId()
{
    Document *document = m_currentDocument();
    // A different document gets its own row. If addDocument() throws, m_document stays as it was
    // and the next guess tries again. UniqueConnection keeps a document that comes back from being
    // connected twice.
    if (m_document != document) {
        m_documentId = m_history->addDocument(document->Filename(), document->fileOnDisk());
        m_document = document;
        connect(
            document, &Document::Saved, this, &PlayRecorder::documentSaved, Qt::UniqueConnection);
    }
    return m_documentId;
}

void PlayRecorder::record(const Guess &guess)
{
    if (!m_history)
        return;
    const qint64 time = QDateTime::currentMSecsSinceEpoch();
    if (!m_open)
        m_pending.append({time, guess});
    else
        write(time, guess);
}

void PlayRecorder::write(qint64 time, const Guess &guess)
{
    // The journal is folded in after the click, never inside it.
    if (++m_writtenSinceFold == GuessesPerFold) {
        m_writtenSinceFold = 0;
        QTimer::singleShot(
            0, this, [this] { withHistory([](History &history) { history.foldJournal(); }); });
    }
    PlayedGuess played;
    // played is filled only when the insert succeeded, so written is never emitted for a failed
    // guess.
    const bool added = withHistory([&](History &history) {
        history.addGuess(time, guess, currentDocumentId());
        played = {time, guess.cards, guess.card, guess.target, history.thisRun(), guess.sitting,
            m_document->Filename(), guess.sitting != 0};
    });
    if (added)
        emit written(played);
}

QString PlayRecorder::historyFile() const
{
    return m_history && m_open ? m_history->fileName() : QString();
}

qint64 PlayRecorder::run() const
{
    return m_history && m_open ? m_history->thisRun() : 0;
}

void PlayRecorder::documentSaved()
{
    // A document replaced since it was last written to the history has
    // nothing unsaved there.
    if (sender() != m_document)
        return;
    withHistory([&](History &history) {
        history.describeDocument(m_documentId, m_document->Filename(), m_document->fileOnDisk());
        history.markSaved(m_documentId);
    });
}

void PlayRecorder::stopKeeping(const HistoryFailure &failure)
{
    const QString fileName = m_history->fileName();
    // Dropped before the message, so nothing that runs while it shows reaches the failed history.
    m_history.reset();
    m_pending.clear();
    MsgBox(tr("The history of play cannot be kept in %1:\n%2\n\n"
              "Play goes on. Your guesses are kept only when you save.")
               .arg(QDir::toNativeSeparators(fileName), failure.reason),
        MsgBoxButtons::Ok, MsgBoxIcon::Critical);
}

void PlayRecorder::tellMovedAside()
{
    if (m_history->movedAsideTo().isEmpty())
        return;
    MsgBox(tr("The history of play in %1 could not be read:\n%2\n\n"
              "It was moved to %3, where it is kept as it was, and a new history was started.")
               .arg(QDir::toNativeSeparators(m_history->fileName()), m_history->movedAsideBecause(),
                   QDir::toNativeSeparators(m_history->movedAsideTo())),
        MsgBoxButtons::Ok, MsgBoxIcon::Information);
}
