#pragma once

#include <QObject>

class QMenuBar;
class QQuickItem;
class QWidget;

namespace KX {

// The whiteboard window's tool bars as the QML whiteboard view places them.
enum class WbToolBar { Main, Edit, View, Shape, Color, Properties, Session, Paint };

// What the whiteboard proxies need of the shared whiteboard window, which implements it. Every take
// builds the window's interface once, takes the widget out of the window's tool bar areas and
// detaches it; the window keeps operating what it handed over, and keeps owning it: a proxy that
// goes leaves it parentless (the workbook bar under the window), for the window to delete.
class KxWbQmlHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void ensureUiBuilt() = 0;
    virtual QWidget* takeToolBarForQml(WbToolBar which) = 0;
    virtual QMenuBar* takeMenuBarForQml() = 0;
    // A new workbook tab bar, made the window's own (its parent and its workbook bar).
    virtual QWidget* createWorkbookBarForQml() = 0;
    // The undo history view detached for QML, told the proxy item it lives in.
    virtual QWidget* takeHistoryViewForQml(QQuickItem* proxy) = 0;
    virtual QWidget* customHistoryView() = 0;
    // The custom history view's model, rebuilt from the current undo stack.
    virtual void rebuildCustomHistory() = 0;
    // Reports the change back through SignalHistoryIsVisibleChanged.
    virtual void setHistoryVisibility(bool visible) = 0;

signals:
    void SignalHistoryIsVisibleChanged(bool visible);
    void SignalUseCustomHistoryView(bool useCustom);
};

} // namespace KX
