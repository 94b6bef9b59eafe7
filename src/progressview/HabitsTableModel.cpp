/*
 * Shows CardHabit rows as a read-only table of six columns: counts in the current locale, and
 * shares of each row's guesses as whole percentages. setHabits replaces all rows at once inside a
 * model reset, so views drop their old rows.
 */
#include "HabitsTableModel.h"

#include <QLocale>

namespace {
// Columns stays last, so its value is the column count that columnCount returns.
enum Column { Cards, Card, Chosen, ChosenShare, Targeted, TargetedShare, Columns };

// Rounds to the nearest whole percent, and a whole of 0 gives 0% instead of dividing by zero: 1 of
// 3 gives 33%, 2 of 3 gives 67%.
QString share(qint64 part, qint64 whole)
{
    //: A whole percentage, as in "41%".
    return QCoreApplication::translate("HabitsTableModel", "%1%")
        .arg(QLocale().toString(whole == 0 ? 0 : qRound(100.0 * part / whole)));
}
} // namespace

void HabitsTableModel::setHabits(std::vector<CardHabit> habits)
{
    beginResetModel();
    m_habits = std::move(habits);
    endResetModel();
}

int HabitsTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_habits.size());
}

int HabitsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant HabitsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const CardHabit &habit = m_habits[static_cast<size_t>(index.row())];
    const QLocale locale;
    switch (index.column()) {
    case Cards:
        return locale.toString(habit.cards);
    case Card:
        return locale.toString(habit.card);
    case Chosen:
        return locale.toString(habit.chosen);
    case ChosenShare:
        return share(habit.chosen, habit.guesses);
    case Targeted:
        return locale.toString(habit.targeted);
    case TargetedShare:
        return share(habit.targeted, habit.guesses);
    }
    return {};
}

QVariant HabitsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Cards:
        return tr("Cards");
    case Card:
        return tr("Card");
    case Chosen:
        return tr("Chosen");
    case ChosenShare:
        return tr("Chosen, share");
    case Targeted:
        return tr("Target");
    case TargetedShare:
        return tr("Target, share");
    }
    return {};
}
