#pragma once

#include "PlayedGuess.h"

#include <vector>

// Where the progress views take their guesses from: the history of play.
class PlayedGuesses
{
public:
    virtual ~PlayedGuesses() = default;
    // Every guess ever played, in the order played: by time, and where two
    // share a millisecond, in the order they were made.
    virtual std::vector<PlayedGuess> all() const = 0;
};
