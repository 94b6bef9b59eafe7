/*
 * Opens the progress window over the history file and keeps it told which document, run and
 * sitting are in play.
 */
#include "Frame.h"

#include "document/Document.h"
#include "history/HistoryGuesses.h"
#include "history/PlayRecorder.h"
#include "platform/MessageBox.h"
#include "play/Play.h"
#include "progressview/ProgressWindow.h"

void Frame::mnu_OptionsProgress_Click()
{
    // Built once; later calls only bring the same window forward.
    if (!m_progress) {
        const QString historyFile = m_recorder ? m_recorder->historyFile() : QString();
        // Without a recorder, or with one that has no history file, there is no window to build.
        if (historyFile.isEmpty()) {
            MsgBox(tr("The history of play is not kept in this run, so there is no progress to "
                      "show."),
                MsgBoxButtons::Ok, MsgBoxIcon::Information);
            return;
        }
        m_progressSource = std::make_unique<HistoryGuesses>(historyFile);
        m_progress = new ProgressWindow(*m_progressSource, this);
        // Queued: the click that made the guess does not wait for the chart.
        connect(m_recorder, &PlayRecorder::written, m_progress, &ProgressWindow::addPlayed,
            Qt::QueuedConnection);
        connect(m_recorder, &PlayRecorder::written, this, &Frame::followPlayInProgress,
            Qt::QueuedConnection);
        followPlayInProgress();
    }
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

void Frame::followPlayInProgress()
{
    // Nothing to report until the window exists and a document is in place; m_recorder is set
    // whenever the window exists, since the window is built only with one.
    if (!m_progress || !Document())
        return;
    m_progress->setPlayInProgress({Document()->Filename(), m_recorder->run(), m_play->sitting()});
}
