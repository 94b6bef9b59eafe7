#include "Frame.h"
#include "ReportFailures.h"

#include "document/Document.h"
#include "platform/Beep.h"
#include "platform/PictureButton.h"
#include "platform/Random.h"

#include <QKeyEvent>
#include <QTimer>
#include <cmath>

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
    m_random->Randomize();
    TargetCard = DrawTarget();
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
        Document()->Add(static_cast<quint8>(Index), TargetCard);
        const bool hit = Index == TargetCard;
        countSittingGuess(hit);
        if (hit) {
            m_beeper->Beep();
            Card(Index)->ShowPictureOf(*CircleCard);
            Timer1->start();
        }
        tellResult(Index, hit);
        TargetCard = DrawTarget();
    });
}

void Frame::Timer1_Timer()
{
    for (int i = 1; i <= CardCount(); ++i)
        Card(i)->ShowPictureOf(*CardBack);
    Timer1->stop();
}

quint8 Frame::DrawTarget()
{
    m_targetDrawnFrom = CardCount();
    const float r = m_random->Rnd();
    const float p = r * static_cast<float>(CardCount());
    return static_cast<quint8>(std::floor(p) + 1);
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
