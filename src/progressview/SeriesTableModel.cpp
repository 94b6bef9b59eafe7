/*
 * Presents a ProgressSeries as a table without copying it. setSeries keeps only the pointer and a
 * row count, and data() formats each cell from the series' arrays when a view asks for it. The
 * series must therefore stay alive, and its shown rows unchanged, for as long as the model points
 * at it.
 */
#include "SeriesTableModel.h"

#include <QLocale>
#include <algorithm>

namespace {

enum Column { Guess, Excess, BandFrom, BandTo, SittingBegins, Columns };

// The series counts guesses in qint64 but Qt rows are int, so a longer series shows only its first
// INT_MAX guesses; no series means no rows.
int rowsOf(const ProgressSeries *series)
{
    return series ? static_cast<int>(std::min<qint64>(series->guesses(), INT_MAX)) : 0;
}

} // namespace

void SeriesTableModel::setSeries(const ProgressSeries *series)
{
    const int rows = rowsOf(series);
    // Only the same series grown longer is appended: 100 rows becoming 103 inserts rows 100 to
    // 102, and views keep their selection and scroll. A new pointer, null, a shrink or an
    // unchanged count resets the model.
    if (series == m_series && rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
        return;
    }
    beginResetModel();
    m_series = series;
    m_rows = rows;
    endResetModel();
}

int SeriesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int SeriesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SeriesTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_series || !index.isValid() || role != Qt::DisplayRole)
        return {};
    // Row r is guess r+1, and the arrays are read at that guess count, so their entry 0 is never
    // shown here.
    const qint64 guesses = index.row() + 1;
    const auto at = static_cast<size_t>(guesses);
    const QLocale locale;
    switch (index.column()) {
    case Guess:
        return locale.toString(guesses);
    case Excess:
        return locale.toString(m_series->excess[at], 'f', 2);
    case BandFrom:
        return locale.toString(m_series->bandLow[at], 'f', 2);
    case BandTo:
        return locale.toString(m_series->bandHigh[at], 'f', 2);
    case SittingBegins: {
        // A sitting's first guess is the one after the count it is marked at.
        const auto &starts = m_series->sittingStarts;
        // Guess 1 always begins a sitting; otherwise a mark at 40 in sittingStarts flags guess 41.
        // binary_search needs sittingStarts in ascending order.
        const bool begins
            = guesses == 1 || std::binary_search(starts.begin(), starts.end(), guesses - 1);
        return begins ? tr("Yes") : QString();
    }
    }
    return {};
}

QVariant SeriesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Guess:
        return tr("Guess");
    case Excess:
        return tr("Hits above luck's average");
    case BandFrom:
        return tr("Luck's band from");
    case BandTo:
        return tr("Luck's band to");
    case SittingBegins:
        return tr("Sitting begins");
    }
    return {};
}
