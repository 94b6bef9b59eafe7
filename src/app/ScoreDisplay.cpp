#include "Frame.h"
#include "statistics/ChanceOfScore.h"

#include "platform/Format.h"
#include "platform/StatusBar.h"
#include "play/Play.h"

#include <QProgressBar>

void Frame::Document_Change(qint16 GuessCount, qint16 TargetCount)
{
    if (TargetCount == 0) {
        // No tries: nothing to divide by, and the bar's maximum stays above 0.
        ResetScoreDisplay();
        return;
    }
    // A new maximum below the old value makes the bar drop its value; the
    // value is set right after, so it ends at hits out of tries.
    ProgressBar1->setMaximum(TargetCount);
    ProgressBar1->setValue(GuessCount);
    StatusBar1->setPanelText(StatusBarPanel::Tries, Format::count(TargetCount));
    StatusBar1->setPanelText(StatusBarPanel::Hits, Format::count(GuessCount));
    StatusBar1->setPanelText(
        StatusBarPanel::Percentage, Format::percent(static_cast<double>(GuessCount) / TargetCount));
}

void Frame::ResetScoreDisplay()
{
    // The value goes down before the maximum, so it never exceeds it.
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(1);
    StatusBar1->setPanelText(StatusBarPanel::Tries, QStringLiteral("0"));
    StatusBar1->setPanelText(StatusBarPanel::Hits, QStringLiteral("0"));
    StatusBar1->setPanelText(StatusBarPanel::Percentage, QStringLiteral("0%"));
    m_play->startSitting();
    withdrawResults();
}

void Frame::showExpected()
{
    const double chance = 100.0 / CardCount() / 100.0;
    StatusBar1->setPanelText(StatusBarPanel::Expected, Format::percent(chance));
}

void Frame::explainPercentage()
{
    if (m_play->sittingCards() == 0)
        return; // no cards dealt yet
    StatusBar1->setPanelDescription(StatusBarPanel::Percentage,
        ChanceOfScore::explanation(
            m_play->sittingCards(), m_play->sittingGuesses(), m_play->sittingHits()));
}
