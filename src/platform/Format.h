#pragma once

#include <QString>

// The two number patterns of the score display and the number-of-cards dialog.
namespace Format {
// "###,##0": digits grouped by threes with the locale's group separator;
// zero is a single 0.
QString count(qint64 value);
// "###%": value times 100 rounded to a whole number, halves up, no grouping,
// then "%". A value that rounds to zero prints no digit: the text is "%" alone.
QString percent(double value);
} // namespace Format
