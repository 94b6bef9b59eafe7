/*
 * Builds the three kinds of scope and tests a guess against one of them. Each factory sets only
 * the fields its kind reads.
 */
#include "ProgressScope.h"

ProgressScope ProgressScope::everything()
{
    return {};
}

ProgressScope ProgressScope::document(const QString &name)
{
    ProgressScope scope;
    scope.kind = Kind::Document;
    scope.documentName = name;
    return scope;
}

ProgressScope ProgressScope::sitting(qint64 run, qint64 sitting)
{
    ProgressScope scope;
    scope.kind = Kind::Sitting;
    scope.run = run;
    scope.sittingNumber = sitting;
    return scope;
}

bool ProgressScope::includes(const PlayedGuess &played) const
{
    // Guesses whose target came from an old count fall outside every scope, whatever its kind.
    if (!played.countsInSitting)
        return false;
    switch (kind) {
    case Kind::Everything:
        return true;
    case Kind::Document:
        return played.document == documentName;
    case Kind::Sitting:
        return played.run == run && played.sitting == sittingNumber;
    }
    // Reached only by a Kind value outside the three cases.
    return false;
}
