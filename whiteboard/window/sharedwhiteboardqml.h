#pragma once

#include "qml/kxwbqmlhost.h"

namespace KX {

class SharedWhiteBoard;

// The whiteboard window as the QML whiteboard view reaches it: its tool bars, menu bar, workbook
// bar and histories, handed over by the window, which keeps owning them.
class SharedWhiteBoardQml : public KxWbQmlHost
{
    Q_OBJECT

public:
    explicit SharedWhiteBoardQml(SharedWhiteBoard* window);

    void ensureUiBuilt() override;
    QWidget* takeToolBarForQml(WbToolBar which) override;
    QMenuBar* takeMenuBarForQml() override;
    QWidget* createWorkbookBarForQml() override;
    QWidget* takeHistoryViewForQml(QQuickItem* proxy) override;
    QWidget* customHistoryView() override;
    void rebuildCustomHistory() override;
    void setHistoryVisibility(bool visible) override;

    bool isPresentationPaused() const override;
    void pausePresentation() override;
    QString presenterCallGuid() const override;
    void setReceivedSlideCopy(bool received) override;
    void sendControlMap(const QVariantMap& map) override;
    QString currentWorkbookName() const override;
    bool isSharedWorkbookCurrent() const override;
    void updateColorPicker() override;

private:
    SharedWhiteBoard* m_window;
};

} // namespace KX
