#pragma once

#include "progress/ProgressSeries.h"

#include <QAbstractTableModel>

// What the chart shows, as a table a keyboard and a screen reader can go
// through: one row per guess, with the hits above luck's average, luck's
// band and where a sitting begins. Rows are made as they are looked at, so
// a million guesses cost nothing until shown.
class SeriesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // A series given again that has grown gets its new rows added, and a
    // reader keeps their place; any other is shown afresh.
    void setSeries(const ProgressSeries *series);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ProgressSeries *m_series = nullptr;
    int m_rows = 0;
};
