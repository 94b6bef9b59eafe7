/*
 * Writes the guesses as CSV in a single string. Only the document path is escaped, because it is
 * the one field that can hold commas, quotes or line breaks; the time and the numbers never do.
 */
#include "CsvExport.h"

#include <QDateTime>

namespace {

QString field(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The text a"b,c becomes "a""b,c".
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString guessesAsCsv(const std::vector<PlayedGuess> &played)
{
    const QLatin1String endOfRow("\r\n");
    QString csv = QLatin1String("time_utc,cards,guess,target,document") + endOfRow;
    // Reserves about 64 characters a row as an estimate, to spare repeated growth of the string.
    csv.reserve(csv.size() + static_cast<qsizetype>(played.size()) * 64);
    for (const PlayedGuess &guess : played) {
        csv += QDateTime::fromMSecsSinceEpoch(guess.utcMs, Qt::UTC).toString(Qt::ISODateWithMs);
        csv += QLatin1Char(',') + QString::number(guess.cards);
        csv += QLatin1Char(',') + QString::number(guess.guess);
        csv += QLatin1Char(',') + QString::number(guess.target);
        csv += QLatin1Char(',') + field(guess.document);
        csv += endOfRow;
    }
    return csv;
}
