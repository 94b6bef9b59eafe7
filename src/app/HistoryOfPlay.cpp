/*
 * Joins the window to the history of play: keepHistoryIn builds the recorder, and once it opens,
 * each batch of lost guesses from earlier runs is offered in turn. A batch can be restored, left
 * for later, or discarded after a second question. Restoring first asks to close the document in
 * play, then either reopens the batch's file or starts an untitled document, and adds the guesses
 * back.
 */
#include "Frame.h"
#include "ReportFailures.h"

#include "document/Document.h"
#include "history/PlayRecorder.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

void Frame::keepHistoryIn(const QString &folder)
{
    // The recorder reads the document through a callback, so it reaches whichever document is in
    // place when it asks, not just the one in place now.
    m_recorder = new PlayRecorder(
        std::make_unique<History>(folder), *m_play, [this] { return Document(); }, this);
    if (m_recorder->open())
        offerLostGuesses();
}

void Frame::offerLostGuesses()
{
    QVector<LostGuesses> lost;
    m_recorder->withHistory([&](History &history) { lost = history.findLost(); });
    for (const LostGuesses &one : lost) {
        // Once the program is ending without questions, no further batch is asked about and the
        // rest stay unanswered.
        if (m_endingWithoutQuestions)
            break;
        const QDateTime closed = QDateTime::fromMSecsSinceEpoch(one.lastGuessTime).toLocalTime();
        const QLocale locale;
        const qsizetype count = one.guesses.size();
        // One guess takes the singular sentence; 3 guesses give "... before 3 guesses were saved
        // (name)", with the date and time in the user's locale.
        const QString question
            = (count == 1 ? tr("Zelvano closed on %1 at %2 before %3 guess was saved (%4).")
                          : tr("Zelvano closed on %1 at %2 before %3 guesses were saved (%4)."))
                  .arg(locale.toString(closed.date(), tr("d MMMM yyyy")),
                      locale.toString(closed.time(), tr("HH:mm")), locale.toString(count),
                      QDir::toNativeSeparators(one.documentName));
        switch (MsgBox(question, MsgBoxButtons::RestoreLaterDiscard, MsgBoxIcon::Question)) {
        case MsgBoxResult::Restore:
            restoreLost(one);
            break;
        case MsgBoxResult::Discard:
            if (confirmDiscard(one))
                m_recorder->withHistory(
                    [&](History &history) { history.markDiscarded(one.document); });
            break;
        default:
            break; // offered again at the next start
        }
    }
    // Reached after the last answer and after an early stop alike.
    m_recorder->withHistory([](History &history) { history.releaseLost(); });
}

bool Frame::confirmDiscard(const LostGuesses &lost)
{
    const qsizetype count = lost.guesses.size();
    const QString question = (count == 1
            ? tr("Discard the %1 unsaved guess? It will not be offered again; the history "
                 "of play keeps it, marked as discarded.")
            : tr("Discard the %1 unsaved guesses? They will not be offered again; the "
                 "history of play keeps them, marked as discarded."))
                                 .arg(QLocale().toString(count));
    return MsgBox(question, MsgBoxButtons::YesNo, MsgBoxIcon::Question) == MsgBoxResult::Yes;
}

void Frame::restoreLost(const LostGuesses &lost)
{
    if (!okToCloseDocument())
        return; // offered again at the next start
    const QString name = QDir::toNativeSeparators(lost.documentName);
    // The file's identity now is compared with the recorded one, so the file is reopened only when
    // it is still the file the guesses came from.
    const std::optional<FileIdentity> fileNow = FileIdentity::ofFile(lost.documentName);
    QString why;
    if (!lost.file)
        why = tr("%1 was never saved, so its guesses come back in a new untitled document.")
                  .arg(name);
    else if (!fileNow)
        why = tr("%1 no longer exists, so the guesses come back in a new untitled document.")
                  .arg(name);
    else if (*fileNow != *lost.file)
        why = tr("%1 was changed since, so the guesses come back in a new untitled document and "
                 "the file stays as it is.")
                  .arg(name);

    SetDocument(std::make_unique<::Document>());
    bool opened = false;
    if (why.isEmpty())
        reportFailures([&] { opened = Document()->OnOpenDocument(lost.documentName); });
    // Reached both when a reason was found beforehand and when the matching file failed to open.
    if (!opened) {
        if (why.isEmpty())
            why = tr("%1 could not be read, so the guesses come back in a new untitled document.")
                      .arg(name);
        reportFailures([&] { Document()->OnNewDocument(); });
        ResetScoreDisplay();
    }
    // Guesses and targets pair by index; a failing Add ends the loop, and the guesses before it
    // stay added.
    reportFailures([&] {
        for (qsizetype i = 0; i < lost.guesses.size(); ++i)
            Document()->Add(lost.guesses.at(i), lost.targets.at(i));
    });
    m_recorder->withHistory(
        [&](History &history) { history.moveLost(lost, m_recorder->currentDocumentId()); });
    if (!opened)
        MsgBox(why, MsgBoxButtons::Ok, MsgBoxIcon::Information);
}
