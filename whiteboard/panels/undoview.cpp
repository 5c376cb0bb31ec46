#include "whiteboard/panels/undoview.h"

namespace KX {

UndoView::UndoView(QWidget* parent)
    : QUndoView(parent)
{
}

void UndoView::selectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    const QModelIndexList rows = selected.indexes();
    if (!rows.isEmpty())
        emit selectionHasChanged(rows.first().row());
}

void UndoView::currentChanged(const QModelIndex&, const QModelIndex&)
{
    // The undo model sets its stack before this runs, and the reset that follows frees the indexes
    // handed in: the rows come from the selection model and from the last report.
    const int row = currentIndex().row();
    const int previousRow = m_currentRow;
    m_currentRow = row;
    emit currentUndoItemChanged(row, previousRow);
}

} // namespace KX
