#pragma once

#include "progress/Habits.h"

#include <QAbstractTableModel>

// For each number of cards and each card: how often it was chosen, and how
// often it was the target.
class HabitsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHabits(std::vector<CardHabit> habits);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<CardHabit> m_habits;
};
