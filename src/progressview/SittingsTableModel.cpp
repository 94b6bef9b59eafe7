/*
 * Holds its own copy of the sitting summaries and answers two roles per cell: localized text for
 * display, and the raw number under SortRole, so a sorting proxy compares values rather than
 * strings. setSittings replaces every row at once with a model reset.
 */
#include "SittingsTableModel.h"

#include "statistics/ChanceOfScore.h"

#include <QDateTime>
#include <QLocale>

namespace {
enum Column { Date, Cards, Guesses, Hits, Evidence, Columns };
}

void SittingsTableModel::setSittings(std::vector<SittingSummary> sittings)
{
    beginResetModel();
    m_sittings = std::move(sittings);
    endResetModel();
}

int SittingsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_sittings.size());
}

int SittingsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SittingsTableModel::data(const QModelIndex &index, int role) const
{
    // Any other role yields an empty value. The row is taken to be in range, as a view bounded by
    // rowCount supplies it.
    if (!index.isValid() || (role != Qt::DisplayRole && role != SortRole))
        return {};
    const SittingSummary &sitting = m_sittings[static_cast<size_t>(index.row())];
    const bool display = role == Qt::DisplayRole;
    const QLocale locale;
    switch (index.column()) {
    case Date:
        // Sorting uses the UTC milliseconds, so the order does not depend on the time zone the
        // display converts to.
        if (!display)
            return sitting.startUtcMs;
        return locale.toString(
            QDateTime::fromMSecsSinceEpoch(sitting.startUtcMs).toLocalTime(), QLocale::ShortFormat);
    case Cards:
        return display ? QVariant(locale.toString(sitting.cards)) : QVariant(sitting.cards);
    case Guesses:
        return display ? QVariant(locale.toString(sitting.guesses)) : QVariant(sitting.guesses);
    case Hits:
        return display ? QVariant(locale.toString(sitting.hits)) : QVariant(sitting.hits);
    case Evidence:
        // Evidence is displayed as the figure ChanceOfScore makes from the log value, but sorted
        // by the log value itself.
        return display ? QVariant(ChanceOfScore::evidenceFigure(sitting.logEvidence))
                       : QVariant(sitting.logEvidence);
    }
    return {};
}

QVariant SittingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date:
        return tr("Date");
    case Cards:
        return tr("Cards");
    case Guesses:
        return tr("Guesses");
    case Hits:
        return tr("Hits");
    case Evidence:
        return tr("Evidence of foresight");
    }
    return {};
}
