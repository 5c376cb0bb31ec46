/*
 * Answers every flags query from one constant, so flags set on single items have no effect.
 */
#include "panels/kxlistmodel.h"

KxListModel::KxListModel(int columns, Qt::ItemFlags flags)
    : QStandardItemModel(1, columns)
    , m_itemFlags(flags)
{
}

Qt::ItemFlags KxListModel::flags(const QModelIndex&) const
{
    return m_itemFlags;
}
