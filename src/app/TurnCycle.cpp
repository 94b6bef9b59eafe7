#include "Frame.h"
#include "ReportFailures.h"

#include "document/Document.h"
#include "platform/Beep.h"
#include "platform/PictureButton.h"
#include "play/Play.h"

#include <QKeyEvent>
#include <QTimer>

void Frame::Form_Initialize()
{
    SetDocument(std::make_unique<::Document>());
}

void Frame::Form_Load(const QString &CommandText)
{
    if (CommandText.isEmpty())
        reportFailures([&] { Document()->OnNewDocument(); });
    else
        openOrStartNew(CommandText);
    SetCardCount(2);
    m_play->start();
    Timer1_Timer();
}

void Frame::openOrStartNew(const QString &FileToOpen)
{
    bool opened = false;
    reportFailures([&] { opened = Document()->OnOpenDocument(FileToOpen); });
    if (opened)
        return;
    // A failed read leaves the document unnamed and empty, so it starts as a
    // new one, just as when no file was chosen.
    reportFailures([&] { Document()->OnNewDocument(); });
    ResetScoreDisplay();
}

void Frame::Card_Click(qint16 Index)
{
    reportFailures([&] {
        // Recorded first: a guess the document refuses (it is full) must not
        // beep or show where the target was.
        Document()->Add(static_cast<quint8>(Index), m_play->target());
        const bool hit = m_play->guess(static_cast<quint8>(Index)).hit();
        if (hit) {
            m_beeper->Beep();
            Card(Index)->ShowPictureOf(*CircleCard);
            Timer1->start();
        }
        tellResult(Index, hit);
    });
}

void Frame::Timer1_Timer()
{
    for (int i = 1; i <= CardCount(); ++i)
        Card(i)->ShowPictureOf(*CardBack);
    Timer1->stop();
}

void Frame::keyPressEvent(QKeyEvent *event)
{
    if (moveFocusAlongRow(*event))
        return;
    // The digit keys play like clicks on the cards, for play without a mouse.
    const int digit = event->key() - Qt::Key_0;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (digit >= 1 && digit <= CardCount()) {
            // A held key is one press: its repeats are no guesses.
            if (!m_keyRepeats.isRepeat(*event))
                Card_Click(static_cast<qint16>(digit));
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Frame::keyReleaseEvent(QKeyEvent *event)
{
    m_keyRepeats.released(*event);
    QMainWindow::keyReleaseEvent(event);
}
