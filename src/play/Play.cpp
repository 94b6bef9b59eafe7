/*
 * Holds the game's state and draws targets from the random source. start() seeds the source and
 * draws the first target. Each guess() scores against the target in play and then draws the next
 * one. startSitting() resets the sitting's counts to the cards in play. m_targetDrawnFrom records
 * the count each target came from, so a guess counts in its sitting only when that count matches
 * the sitting's.
 */
#include "Play.h"

#include "platform/Random.h"

#include <cmath>

Play::Play(std::unique_ptr<RandomSource> random, QObject *parent)
    : QObject(parent)
    , m_random(std::move(random))
{
}

Play::~Play() = default;

void Play::start()
{
    m_random->Randomize();
    m_target = drawTarget();
}

quint8 Play::cardCount() const
{
    return m_cardCount;
}

void Play::setCardCount(quint8 count)
{
    m_cardCount = count;
    emit cardCountChanged(count);
}

quint8 Play::target() const
{
    return m_target;
}

void Play::startSitting()
{
    ++m_sitting;
    m_sittingCards = m_cardCount;
    m_sittingGuesses = 0;
    m_sittingHits = 0;
    emit sittingStarted(m_sitting, m_sittingCards);
}

qint32 Play::sitting() const
{
    return m_sitting;
}

quint8 Play::sittingCards() const
{
    return m_sittingCards;
}

qint32 Play::sittingGuesses() const
{
    return m_sittingGuesses;
}

qint32 Play::sittingHits() const
{
    return m_sittingHits;
}

Guess Play::guess(quint8 card)
{
    Guess guess {card, m_target, m_cardCount, 0};
    // Right after a change of the number of cards, the target in play was
    // drawn from the old count: that guess had another chance of a hit.
    if (m_targetDrawnFrom == m_sittingCards) {
        guess.sitting = m_sitting;
        ++m_sittingGuesses;
        if (guess.hit())
            ++m_sittingHits;
    }
    m_target = drawTarget();
    emit guessed(guess);
    return guess;
}

quint8 Play::drawTarget()
{
    m_targetDrawnFrom = m_cardCount;
    const float r = m_random->Rnd();
    const float p = r * static_cast<float>(m_cardCount);
    // An r from 0 up to, but not including, 1 gives a card from 1 to m_cardCount. With 3 cards, r
    // = 0.5 gives floor(1.5) + 1 = 2.
    return static_cast<quint8>(std::floor(p) + 1);
}
