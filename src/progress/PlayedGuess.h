#pragma once

#include <QString>

// One guess as it was played, whether or not its document was ever saved.
struct PlayedGuess
{
    qint64 utcMs = 0; // when it was made, in ms since 1970 UTC
    quint8 cards = 0; // the cards in play, 2 to 5
    quint8 guess = 0; // the card chosen, 1 to cards
    quint8 target = 0; // the target, 1 to the count it was drawn from
    // A sitting is told apart by its run and its number together: two
    // programs running at once each count their own sittings.
    qint64 run = 0; // the running program it came from
    qint64 sitting = 0; // the sitting within that run
    QString document; // the file path, or the untitled name
    // False for the first guess after the number of cards changed: its
    // target was drawn from the old count, so its chance of a hit is not
    // 1 / cards. Such a guess is exported, but set beside luck nowhere.
    bool countsInSitting = true;

    bool hit() const { return guess == target; }
};
