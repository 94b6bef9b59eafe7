#include "Frame.h"
#include "ReportFailures.h"

#include "dialogs/About.h"
#include "dialogs/NumberOfCards.h"
#include "document/Document.h"
#include "history/PlayRecorder.h"
#include "platform/MessageBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSessionManager>

namespace {
const char InstructionsText[] = QT_TRANSLATE_NOOP("Frame",
    "Increase your precognitive ability with practice! Click on the card you THINK will have "
    "the green ring. If you are right the computer will beep and you will score a hit. Research "
    "shows that hours spent TRYING to guess the future actually increases a person's ability "
    "to do so...but you KNEW I was going to say that, didn't you?");
}

bool Frame::okToCloseDocument()
{
    // A save that fails is shown and counts as a save that did not happen.
    bool ok = false;
    reportFailures([&] { ok = Document()->OkToClose(); });
    if (ok && m_recorder)
        m_recorder->documentClosed();
    return ok;
}

void Frame::mnu_FileNew_Click()
{
    // The document in play is offered for saving before it is replaced.
    if (!okToCloseDocument())
        return;
    SetDocument(std::make_unique<::Document>());
    reportFailures([&] { Document()->OnNewDocument(); });
    ResetScoreDisplay();
}

void Frame::mnu_FileOpen_Click()
{
    if (!okToCloseDocument())
        return;
    SetDocument(std::make_unique<::Document>());
    openOrStartNew(QString());
}

void Frame::mnu_FileSave_Click()
{
    reportFailures([&] { Document()->OnSaveDocument(); });
}

void Frame::mnu_FileSaveAs_Click()
{
    reportFailures([&] { Document()->OnSaveAsDocument(); });
}

void Frame::mnu_AppExit_Click()
{
    close();
}

void Frame::mnu_OptionsNumber_Click()
{
    if (!m_numberOfCards)
        m_numberOfCards = new NumberOfCards(this);
    m_numberOfCards->SetValue(CardCount());
    m_numberOfCards->exec();
    if (m_numberOfCards->OK())
        SetCardCount(m_numberOfCards->Value());
}

void Frame::mnu_HelpInstructions_Click()
{
    MsgBox(tr(InstructionsText), MsgBoxButtons::Ok, MsgBoxIcon::Information);
}

void Frame::mnu_AppAbout_Click()
{
    m_about->Show(this);
}

void Frame::Form_QueryUnload(bool &Cancel)
{
    Cancel = !okToCloseDocument();
}

void Frame::closeEvent(QCloseEvent *event)
{
    if (m_endingWithoutQuestions) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    event->setAccepted(!cancel);
}

void Frame::endWithoutQuestions()
{
    m_endingWithoutQuestions = true;
    // Every event loop ends, those of open dialogs too.
    QCoreApplication::exit(0);
}

void Frame::commitData(QSessionManager &manager)
{
    // Logging off or shutting down: the same check as any other close, when
    // the session lets us ask. When it does not, nothing may wait for an
    // answer: the history holds the guesses, and the close that follows
    // asks nothing.
    if (!manager.allowsInteraction()) {
        m_endingWithoutQuestions = true;
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    manager.release();
    if (cancel)
        manager.cancel();
}
