#pragma once

#include "progress/Sittings.h"

#include <QAbstractTableModel>

// One row per sitting: when it began, the cards, the guesses, the hits and
// its evidence of foresight. Each cell also gives its plain value under
// SortRole, so a proxy sorts dates, counts and evidence as numbers.
class SittingsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setSittings(std::vector<SittingSummary> sittings);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<SittingSummary> m_sittings;
};
