/*
 * Parses the tab-separated reference table into a ProgressReference. Lines are handled in file
 * order: a history line opens a new ReferenceHistory, and each guess, series, shape, sitting,
 * combined, habit or striking line after it goes to the last history opened. Band lines go to the
 * reference's own list wherever they appear. Blank lines, lines starting with # and end lines are
 * skipped. An unknown kind or scope throws std::runtime_error.
 */
#include "ProgressReference.h"

#include <QFile>
#include <QTextStream>
#include <stdexcept>

namespace {

ProgressScope scopeFrom(const QString &text)
{
    // Accepts all, document:<name> or sitting:<a>:<b>; for example sitting:3:7 gives
    // ProgressScope::sitting(3, 7).
    if (text == QLatin1String("all"))
        return ProgressScope::everything();
    // The prefix is tested before any split, and mid(9) drops exactly the nine characters of
    // document:, so colons inside the name are kept.
    if (text.startsWith(QLatin1String("document:")))
        return ProgressScope::document(text.mid(9));
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[0] != QLatin1String("sitting"))
        throw std::runtime_error("unknown scope " + text.toStdString());
    return ProgressScope::sitting(parts[1].toLongLong(), parts[2].toLongLong());
}

std::vector<qint64> countsFrom(const QString &text)
{
    std::vector<qint64> counts;
    // Empty pieces are skipped, so an empty field gives an empty vector and 2,,3 gives {2, 3}. A
    // piece that is not a number becomes 0 through toLongLong.
    for (const QString &count : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        counts.push_back(count.toLongLong());
    return counts;
}

} // namespace

ProgressReference ProgressReference::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    ProgressReference reference;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        const QString &kind = f[0];
        if (kind == QLatin1String("history")) {
            reference.histories.push_back({});
            reference.histories.back().name = f[1];
            continue;
        }
        if (kind == QLatin1String("band")) {
            ReferenceBand band;
            for (qint64 cards : countsFrom(f[1]))
                band.cardsInTurn.push_back(static_cast<int>(cards));
            band.guesses = f[2].toLongLong();
            band.low = f[3].toDouble();
            band.high = f[4].toDouble();
            reference.bands.push_back(band);
            continue;
        }
        if (kind == QLatin1String("end"))
            continue;
        // Every kind handled from here on belongs to the most recent history, so the table must
        // have a history line before any of them.
        ReferenceHistory &history = reference.histories.back();
        if (kind == QLatin1String("guess")) {
            PlayedGuess guess;
            guess.utcMs = f[1].toLongLong();
            guess.cards = static_cast<quint8>(f[2].toInt());
            guess.guess = static_cast<quint8>(f[3].toInt());
            guess.target = static_cast<quint8>(f[4].toInt());
            guess.run = f[5].toLongLong();
            guess.sitting = f[6].toLongLong();
            guess.document = f[7];
            // Only the exact text 1 means true; any other text is false.
            guess.countsInSitting = f[8] == QLatin1String("1");
            history.played.push_back(guess);
        } else if (kind == QLatin1String("series")) {
            // operator[] creates the view on its first mention, so series and shape lines with the
            // same scope text fill one view. Each series line appends one point in file order.
            ReferenceView &view = history.views[f[1]];
            view.scope = scopeFrom(f[1]);
            view.points.push_back(
                {f[2].toLongLong(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble()});
        } else if (kind == QLatin1String("shape")) {
            ReferenceView &view = history.views[f[1]];
            view.scope = scopeFrom(f[1]);
            view.guesses = f[2].toLongLong();
            view.approximated = f[3] == QLatin1String("1");
            view.sittingStarts = countsFrom(f[4]);
        } else if (kind == QLatin1String("sitting")) {
            SittingSummary row;
            row.run = f[1].toLongLong();
            row.sitting = f[2].toLongLong();
            row.startUtcMs = f[3].toLongLong();
            row.cards = f[4].toInt();
            row.guesses = f[5].toInt();
            row.hits = f[6].toInt();
            row.logEvidence = f[7].toDouble();
            history.sittings.push_back(row);
        } else if (kind == QLatin1String("combined")) {
            history.combinedLogEvidence = f[1].toDouble();
        } else if (kind == QLatin1String("habit")) {
            history.habits.push_back({f[1].toInt(), f[2].toInt(), f[3].toLongLong(),
                f[4].toLongLong(), f[5].toLongLong()});
        } else if (kind == QLatin1String("striking")) {
            history.striking = f[1];
        } else {
            throw std::runtime_error("unknown line " + line.toStdString());
        }
    }
    return reference;
}
