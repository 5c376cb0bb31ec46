#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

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

    // Presenting the board, for the session options and the window manager. Neutral answers
    // (nothing, false, empty) for a window that lacks the member.
    virtual bool isPresentationPaused() const { return false; }
    // The present, pause and resume action.
    virtual void pausePresentation() {}
    virtual QString presenterCallGuid() const { return QString(); }
    virtual void setReceivedSlideCopy(bool) {}
    virtual void sendControlMap(const QVariantMap&) {}
    // The tab text of the current slide and the current workbook's name; empty without a slide.
    virtual bool hasCurrentSlide() const { return false; }
    virtual QString currentSlideName() const { return QString(); }
    virtual QString currentWorkbookName() const { return QString(); }
    virtual bool isSharedWorkbookCurrent() const { return false; }
    virtual void updateColorPicker() {}

signals:
    void SignalPresenterChanged(bool hasPresenter);
    void SignalWhiteboardPresentationStarted(bool hasPresenter);
    void SignalPresentationPausedChanged();
    void SignalStartPresentationMenuAboutToShow();
    void SignalCurrentHostSlideChanged();
    void SignalCurrentWorkbookChanged();
    void SignalHistoryIsVisibleChanged(bool visible);
    void SignalUseCustomHistoryView(bool useCustom);
};

} // namespace KX
