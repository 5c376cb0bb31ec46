#pragma once

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <QUndoStack>

#include <memory>
#include <vector>

class QAbstractItemView;
class QUndoGroup;

namespace KX {

class GraphicsScene;
class HiddenUndoItemsListModel;

// One slide's undo stack: a QUndoStack in the process-wide undo group, plus the stack positions
// that command messages carry.
class UndoStack : public QObject
{
    Q_OBJECT

public:
    UndoStack();
    ~UndoStack() override;

    static void setUndoGroup(QUndoGroup* group);

    // Also keeps the window's undo view models, to put back when the history shows every command.
    void setScene(GraphicsScene* scene);
    GraphicsScene* scene() const { return m_scene; }
    QUndoStack* stack() { return &m_stack; }
    // Makes this the active stack of the undo group (the current slide's).
    void setActive();

    // Takes the command and runs its redo(). A command of position -1 (a local edit) gets
    // index() + 1; one that carries a position lands there, the commands above it dropped.
    void push(QUndoCommand* command);
    // Takes a command that turned out to change nothing: it is neither run nor listed, and it is
    // deleted later (its constructor may still be running).
    void discard(QUndoCommand* command);

    int index() const { return m_stack.index(); }
    int count() const { return m_stack.count(); }
    bool isEmpty() const { return m_stack.count() == 0; }
    const QUndoCommand* command(int index) const { return m_stack.command(index); }
    void setIndex(int index) { m_stack.setIndex(index); }
    // The first `index` commands leave the history display: the window's history view shows the
    // rest; -1 gives the ordinary undo view back.
    void setHiddenIndex(int index);
    QAbstractItemView* historyView() const { return m_historyView; }
    int hiddenIndex() const { return m_hiddenIndex; }
    bool isPushing() const { return m_pushing; }
    void clear();

signals:
    void SignalAddedCommandToStack(int position);

private:
    QUndoStack m_stack;
    GraphicsScene* m_scene = nullptr;
    int m_hiddenIndex = -1;
    QPointer<QAbstractItemModel> m_undoViewModel;
    QPointer<QItemSelectionModel> m_undoViewSelectionModel;
    HiddenUndoItemsListModel* m_hiddenItemsModel = nullptr;
    // The window's own views: they outlive every slide.
    QAbstractItemView* m_historyView = nullptr;
    bool m_pushing = false;
    std::vector<std::unique_ptr<QUndoCommand>> m_discarded;
};

} // namespace KX
