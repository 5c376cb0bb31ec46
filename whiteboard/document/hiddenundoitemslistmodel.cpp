/*
 * Keeps a list of command texts, its selection and an undo stack in step in both directions. Stack
 * signals lead to rebuild() and selectRowOfIndex(), while a row chosen in the view leads through
 * applySelection() to the stack's setIndex(). The m_followingStack flag keeps the first path from
 * setting off the second.
 */
#include "whiteboard/document/hiddenundoitemslistmodel.h"

#include "whiteboard/document/undostack.h"

#include <QAbstractItemView>

namespace KX {

HiddenUndoItemsListModel::HiddenUndoItemsListModel(QObject* parent)
    : QAbstractListModel(parent), m_selection(this)
{
    connect(&m_selection, &QItemSelectionModel::selectionChanged, this, &HiddenUndoItemsListModel::applySelection);
}

void HiddenUndoItemsListModel::setUndoStack(UndoStack* stack)
{
    // Otherwise the previous stack, if it still exists, would go on changing the rows and the
    // selection.
    for (const QMetaObject::Connection& connection : m_stackConnections)
        disconnect(connection);
    m_stackConnections.clear();
    m_stack = stack;
    if (stack) {
        m_stackConnections << connect(stack, &UndoStack::SignalAddedCommandToStack, this, &HiddenUndoItemsListModel::rebuild);
        m_stackConnections << connect(stack->stack(), &QUndoStack::indexChanged, this, &HiddenUndoItemsListModel::selectRowOfIndex);
    }
    rebuild();
}

void HiddenUndoItemsListModel::setView(QAbstractItemView* view)
{
    if (!view)
        return;
    view->setModel(this);
    view->setSelectionModel(&m_selection);
}

int HiddenUndoItemsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant HiddenUndoItemsListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows.at(index.row());
}

void HiddenUndoItemsListModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    // A hidden index below 1 leaves the list empty. With hidden index 3 and 5 commands the rows
    // are "Begin Edit", command 3 and command 4, and stack index 5 selects row 2.
    const int hidden = m_stack ? m_stack->hiddenIndex() : -1;
    if (hidden >= 1) {
        m_rows << tr("Begin Edit");
        for (int number = hidden; number < m_stack->count(); ++number)
            m_rows << m_stack->command(number)->text();
    }
    endResetModel();
    if (m_stack)
        selectRowOfIndex(m_stack->index());
}

void HiddenUndoItemsListModel::selectRowOfIndex(int stackIndex)
{
    if (!m_stack)
        return;
    // Commands dropped by a push change the rows before the index says so.
    if (m_stack->hiddenIndex() >= 1 && m_rows.size() != 1 + qMax(0, m_stack->count() - m_stack->hiddenIndex())) {
        // rebuild() calls this method again, now with a matching row count, so the recursion ends
        // there and sets the selection.
        rebuild();
        return;
    }
    // Both selection calls below emit selectionChanged at once, which would otherwise move the
    // stack in answer to its own change.
    m_followingStack = true;
    m_selection.clearSelection();
    const int row = stackIndex - m_stack->hiddenIndex();
    // An index below the hidden one gives a negative row, and nothing is selected.
    if (row >= 0 && row < m_rows.size())
        m_selection.select(index(row), QItemSelectionModel::ClearAndSelect);
    m_followingStack = false;
}

void HiddenUndoItemsListModel::applySelection()
{
    if (m_followingStack || !m_stack)
        return;
    const QModelIndexList chosen = m_selection.selectedIndexes();
    if (!chosen.isEmpty())
        m_stack->setIndex(m_stack->hiddenIndex() + chosen.first().row());
}

} // namespace KX
