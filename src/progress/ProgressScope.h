#pragma once

#include "PlayedGuess.h"

// Which guesses a view of progress is over: all of them, those made in one
// document, or those of one sitting. Only guesses that count in their
// sitting are ever set beside luck.
struct ProgressScope
{
    enum class Kind { Everything, Document, Sitting };

    static ProgressScope everything();
    static ProgressScope document(const QString &name);
    static ProgressScope sitting(qint64 run, qint64 sitting);

    bool includes(const PlayedGuess &played) const;

    Kind kind = Kind::Everything;
    QString documentName;
    qint64 run = 0;
    qint64 sittingNumber = 0;
};
