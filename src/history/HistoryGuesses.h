#pragma once

#include "progress/PlayedGuesses.h"

#include <QString>

// Every guess in the history of play, read from its database file: saved,
// unsaved and discarded alike, from every run. Each reading opens a
// connection of its own, so it never disturbs the one that writes.
class HistoryGuesses : public PlayedGuesses
{
public:
    explicit HistoryGuesses(QString databaseFile);

    // Nothing when the file cannot be read.
    std::vector<PlayedGuess> all() const override;

private:
    QString m_databaseFile;
};
