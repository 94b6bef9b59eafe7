#pragma once

#include <QStringList>

// The guesses of a history of play as the CSV export writes them, read
// straight from its database: "time,cards,guess,target,document", in the
// order played.
QStringList historyAsCsvRows(const QString &databaseFile);
// The rows of an exported CSV file, without its header.
QStringList csvDataRows(const QString &fileName);
