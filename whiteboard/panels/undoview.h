#pragma once

#include <QUndoView>

namespace KX {

// The whiteboard window's undo view of the undo group. Reports the row the user selects and the
// current row as signals instead of the list view's own handling of them.
class UndoView : public QUndoView
{
    Q_OBJECT

public:
    explicit UndoView(QWidget* parent);

signals:
    void selectionHasChanged(int row);
    void currentUndoItemChanged(int row, int previousRow);

protected slots:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int m_currentRow = -1;
};

} // namespace KX
