#pragma once

#include "Guess.h"

#include <QObject>
#include <memory>

class RandomSource;

// The game without its window: the cards in play, the secret target of the
// next guess and the sitting, the guesses scored against targets drawn from
// one number of cards since play last started again. Its signals tell what
// has happened; they are raised before the call that caused them returns.
class Play : public QObject
{
    Q_OBJECT

public:
    explicit Play(std::unique_ptr<RandomSource> random, QObject *parent = nullptr);
    ~Play() override;

    // Seeds the random generator from the clock and draws the first target.
    void start();

    quint8 cardCount() const;
    // Keeps the target in play, which may be one drawn from the old count.
    void setCardCount(quint8 count);
    quint8 target() const;

    // Starts a new sitting at the cards in play.
    void startSitting();
    qint32 sitting() const;
    quint8 sittingCards() const;
    qint32 sittingGuesses() const;
    qint32 sittingHits() const;

    // Scores card against the target in play, then draws the next target.
    Guess guess(quint8 card);

signals:
    void cardCountChanged(quint8 count);
    void sittingStarted(qint32 sitting, quint8 cards);
    void guessed(const Guess &guess);

private:
    quint8 drawTarget();

    std::unique_ptr<RandomSource> m_random;
    quint8 m_cardCount = 0;
    quint8 m_target = 0;
    quint8 m_targetDrawnFrom = 0;
    qint32 m_sitting = 0;
    quint8 m_sittingCards = 0;
    qint32 m_sittingGuesses = 0;
    qint32 m_sittingHits = 0;
};
