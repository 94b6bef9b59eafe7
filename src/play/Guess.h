#pragma once

#include <QtGlobal>

// One guess as it was played.
struct Guess
{
    quint8 card = 0; // the card clicked
    quint8 target = 0; // the card it was scored against
    quint8 cards = 0; // the number of cards in play
    // The sitting it counts in, or 0 when it counts in none: its target was
    // drawn from another number of cards than the sitting's.
    qint32 sitting = 0;

    bool hit() const { return card == target; }
};
