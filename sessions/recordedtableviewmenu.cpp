// The recordings table's gestures and its context menu.
#include "sessions/recordedtableview.h"

#include "sessions/recordingicons.h"
#include "sessions/sessionshost.h"

#include "panels/kxlistmodel.h"
#include "prefs/setup.h"
#include "server/xps.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>

using namespace KX;

namespace {

// FillMenu stores the pressed column on the sort entry under this key and SlotShowMenu reads it
// back, so both must use the same name.
const char* const kSortColumnProperty = "kxSortColumn";

// The entry's code goes into the action's data as an int, which EntryOf turns back into a
// MenuEntry. The action is returned so that the caller can disable it or attach a property.
QAction* AddEntry(QMenu* menu, const QString& text, const QString& icon, RecordedTableView::MenuEntry entry)
{
    QAction* action = icon.isEmpty() ? menu->addAction(text) : menu->addAction(RecordingIcon(icon), text);
    action->setData(int(entry));
    return action;
}

} // namespace

void RecordedTableView::FillMenu(QMenu* menu, const CRecordedSession& record, bool member, bool phoneEnabled,
                                 bool sortingEnabled, int column)
{
    const QString label = RecordingLabel(record);
    const QString film = QStringLiteral(":/Images/Resources/film.png");
    menu->setTitle(label);
    if (member) {
        // Two play entries appear only when there is a choice to make: the telephone is enabled
        // and the recording has voice. Otherwise a single entry plays without voice.
        if (phoneEnabled && record.hasVoice) {
            AddEntry(menu, tr("Play %1 (use VoIP for me)").arg(label), film, MenuPlayWithVoice);
            AddEntry(menu, tr("Play %1 (disable VoIP for me)").arg(label), film, MenuPlayWithoutVoice);
        } else {
            AddEntry(menu, tr("Play %1").arg(label), film, MenuPlayWithoutVoice);
        }
        // Rename and delete stay in the menu but are greyed out when the record is not marked
        // isMine.
        AddEntry(menu, tr("Rename Recording"), QStringLiteral(":/Images/Resources/freehand.png"), MenuRename)
            ->setEnabled(record.isMine);
        menu->addSeparator();
        AddEntry(menu, tr("Delete Recording"), QStringLiteral(":/Images/Resources/delete2.png"), MenuDelete)
            ->setEnabled(record.isMine);
    } else {
        // Guests have no account telephone: they are asked onto the recording's voice.
        AddEntry(menu, tr("Play %1").arg(label), film, MenuPlayWithVoice);
    }
    // Indexed by column, so the order must follow the Column enum. The texts are only marked for
    // translation here; tr() looks them up each time a menu is filled. The null for ColumnKey is
    // never read because of the test below.
    static const char* const kSortTexts[ColumnCount] = {nullptr,
                                                        QT_TR_NOOP("Sort by Name"),
                                                        QT_TR_NOOP("Sort by Description"),
                                                        QT_TR_NOOP("Sort by Number"),
                                                        QT_TR_NOOP("Sort by Duration"),
                                                        QT_TR_NOOP("Sort by Date Created")};
    // A press to the right of the last column gives column -1 and so no sort entry; column 3 gives
    // "Sort by Number".
    if (sortingEnabled && column > ColumnKey && column < ColumnCount) {
        menu->addSeparator();
        AddEntry(menu, tr(kSortTexts[column]), QString(), MenuSort)->setProperty(kSortColumnProperty, column);
    }
}

RecordedTableView::MenuEntry RecordedTableView::EntryOf(const QAction* action)
{
    // An action without data, such as a separator, converts to 0 and so reads as MenuNone.
    return action ? MenuEntry(action->data().toInt()) : MenuNone;
}

void RecordedTableView::SlotShowMenu(int row)
{
    // exec() below runs its own event loop, in which a press timer still running could fire and
    // ask for a second menu.
    m_pressTimer.stop();
    const CAccountInfo account = Xps::Instance() ? Xps::Instance()->GetAccount() : CAccountInfo();
    // SlotTimeOut passes on -1 when the press was below the last row; no menu opens then.
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    selectRow(row);
    CRecordedSession record;
    if (Failed(GetRecordingAtRow(row, &record)))
        return;
    // The x position comes from the mouse press or, for Alt+Enter, from the centre of the
    // activated cell, so both ways offer the sort entry of their own column.
    const int column = columnAt(m_pressPos.x());

    QWidget* mainWidget = m_mainWindow ? m_mainWindow->MainWidget() : nullptr;
    QMenu menu(RecordingLabel(record), mainWidget ? mainWidget : this);
    emit SignalSelectSession(record);
    FillMenu(&menu, record, account.isHost, Setup::IsPhoneEnabled(), m_sortingEnabled, column);
    // The table can be deleted while the menu's event loop runs. The pointer then turns null, and
    // the check after exec() returns before any member is used.
    QPointer<RecordedTableView> self(this);
    // The entry triggered, however it was (pointer, keyboard or accessibility): exec() returns only
    // what the pointer chose.
    QPointer<QAction> chosen;
    connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
    menu.exec(m_pressGlobal);
    // A menu closed without a choice leaves `chosen` null.
    if (!self || !chosen)
        return;
    switch (EntryOf(chosen)) {
    case MenuPlayWithVoice:
        // The choice travels in hasVoice of the local record. A guest's only entry is this one, so
        // a guest's join signal carries true even if the recording had no voice.
        record.hasVoice = true;
        emit SignalJoinSession(record);
        break;
    case MenuPlayWithoutVoice:
        record.hasVoice = false;
        emit SignalJoinSession(record);
        break;
    case MenuRename:
        emit SignalEditSession(record);
        break;
    case MenuDelete:
        emit SignalRemoveSession(record);
        break;
    case MenuSort:
        ApplyMenuSort(chosen->property(kSortColumnProperty).toInt());
        break;
    case MenuNone:
        break;
    }
}

void RecordedTableView::mousePressEvent(QMouseEvent* event)
{
    // Set until the release, because the base class changes the current row during the press;
    // currentChanged would otherwise send the select signal a second time and show the keyboard
    // tip.
    m_inMousePress = true;
    m_pressGlobal = event->globalPos();
    m_pressPos = event->pos();
    m_pressButton = event->button();
    CRecordedSession record;
    const int row = rowAt(m_pressPos.y());
    if (row >= 0 && Succeeded(GetRecordingAtRow(row, &record)))
        emit SignalSelectSession(record);
    // Started for any button; SlotTimeOut decides by button and position whether a menu is due.
    m_pressTimer.start();
    QTableView::mousePressEvent(event);
}

void RecordedTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // Stopped first, so a click released before the interval ends opens no menu.
    m_pressTimer.stop();
    QTableView::mouseReleaseEvent(event);
    // Both the press and the release must be the right button; releasing it while another button
    // was the last pressed opens nothing.
    if (m_pressButton == Qt::RightButton && event->button() == Qt::RightButton)
        SlotTimeOut();
    // Cleared last, so row changes made by slots that run directly from SlotTimeOut's signals
    // still count as part of the press.
    m_inMousePress = false;
}

// A left press held for the double-click interval, or a right click: the menu of the row pressed.
void RecordedTableView::SlotTimeOut()
{
    m_pressTimer.stop();
    // Uses the stored press position, not the pointer's present one, so moving during the hold
    // does not change the row.
    const int row = rowAt(m_pressPos.y());
    CRecordedSession record;
    if (row >= 0 && Succeeded(GetRecordingAtRow(row, &record)))
        emit SignalSelectSession(record);
    // Left and right work anywhere in the table. Another button, such as the middle one, needs x
    // of at most kMenuEdgePx: 15 opens the menu, 16 does not.
    const bool leftOrRight = m_pressButton == Qt::LeftButton || m_pressButton == Qt::RightButton;
    if (leftOrRight || m_pressPos.x() <= kMenuEdgePx)
        emit SignalShowMenu(row);
}

void RecordedTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressTimer.stop();
    const int row = rowAt(event->pos().y());
    CRecordedSession record;
    if (row >= 0 && Succeeded(GetRecordingAtRow(row, &record))) {
        // Voice is kept only if the recording has it and the telephone is enabled; with the
        // telephone off, the join signal carries false.
        record.hasVoice = record.hasVoice && Setup::IsPhoneEnabled();
        emit SignalJoinSession(record);
    }
    QTableView::mouseDoubleClickEvent(event);
}

void RecordedTableView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    // Must be set before the base class call, which emits activated() for Enter from inside its
    // handler; SlotActivated reads the flag. Each key press sets it anew, so a plain Enter after
    // Alt+Enter joins again.
    m_altWithEnter = enter && (event->modifiers() & Qt::AltModifier);
    QTableView::keyPressEvent(event);
}

void RecordedTableView::SlotActivated(const QModelIndex& index)
{
    if (!m_altWithEnter) {
        // An int picks the row overload of the signal, unlike the double click and the menu, which
        // send the whole record.
        emit SignalJoinSession(index.row());
        return;
    }
    // The keyboard's menu opens at the row it is for.
    const QRect cell = visualRect(index);
    // Overwrites the last mouse press, since SlotShowMenu takes the menu's place and its sort
    // column from these two members.
    m_pressPos = cell.center();
    m_pressGlobal = viewport()->mapToGlobal(m_pressPos);
    emit SignalShowMenu(index.row());
}

void RecordedTableView::focusInEvent(QFocusEvent* event)
{
    // On gaining focus the base class may make a first cell current; the flag keeps currentChanged
    // from reporting that as the user's selection.
    m_inFocusIn = true;
    QTableView::focusInEvent(event);
    m_inFocusIn = false;
}

void RecordedTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Moving sideways within a row does not count. An invalid previous index has row -1, so the
    // first row to become current does.
    const bool rowChanged = current.isValid() && current.row() != previous.row();
    CRecordedSession record;
    if (rowChanged && !m_inMousePress && !m_inFocusIn && Succeeded(GetRecordingAtRow(current.row(), &record))) {
        emit SignalSelectSession(record);
        // pos() is relative to the parent, hence the parent's mapping. A table at (300, 400) on
        // screen shows its tip at (380, 330).
        const QPoint at = (parentWidget() ? parentWidget()->mapToGlobal(pos()) : pos()) + QPoint(kTipOffsetX, kTipOffsetY);
        QToolTip::showText(at, m_keyboardTip + RecordingLabel(record), this);
    }
    QTableView::currentChanged(current, previous);
}
