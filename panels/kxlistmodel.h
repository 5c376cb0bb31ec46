#pragma once

#include <QStandardItemModel>

// The item model of the application's simple tables: one row of empty cells to start with, the
// given columns, and the same item flags for every index.
class KxListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    KxListModel(int columns, Qt::ItemFlags flags);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const Qt::ItemFlags m_itemFlags;
};
