#pragma once

#include "PlayedGuess.h"

#include <vector>

// Every guess as comma-separated values, one row each after a header row:
// the time in UTC (ISO 8601 with milliseconds), the cards in play, the guess,
// the target and the document. A field with a comma, a quote or a line break
// is quoted, its quotes doubled; rows end with CR LF.
QString guessesAsCsv(const std::vector<PlayedGuess> &played);
