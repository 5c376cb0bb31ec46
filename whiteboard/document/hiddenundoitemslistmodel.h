#pragma once

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QPointer>
#include <QStringList>

class QAbstractItemView;

namespace KX {

class UndoStack;

// A slide's history without its oldest commands: row 0 "Begin Edit" stands for the state with the
// first h commands done (h the stack's hidden index), row r for the command h - 1 + r. Choosing a
// row sets the stack there; the stack's index selects its row. A copied slide thus cannot be undone
// past the state it was handed over in.
class HiddenUndoItemsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit HiddenUndoItemsListModel(QObject* parent);

    void setUndoStack(UndoStack* stack);
    void setView(QAbstractItemView* view);
    QItemSelectionModel* selectionModel() { return &m_selection; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The rows again from the stack as it stands.
    void rebuild();

private:
    void selectRowOfIndex(int stackIndex);
    void applySelection();

    QPointer<UndoStack> m_stack;
    QItemSelectionModel m_selection;
    QStringList m_rows;
    QList<QMetaObject::Connection> m_stackConnections;
    bool m_followingStack = false;
};

} // namespace KX
