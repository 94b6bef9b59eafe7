#pragma once

#include <QString>

// Fills the history of play in folder with `rows` saved guesses, as years of
// play leave it, in one transaction; much quicker than playing them.
void fillHistory(const QString &folder, int rows);
