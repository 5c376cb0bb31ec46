#pragma once

#include "whiteboard/items/item.h"

#include <QList>
#include <QToolBar>

class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QMenu;

namespace KX {

class ToolBarAction;
class ToolBarButton;

// The whiteboard's drawing-tool palette: one button per tool, most with a menu of styles (fill
// styles, polygon kinds, line, highlighter and text kinds). Announces the current tool with its
// style, and the regular polygon's kind.
class DocumentToolBar : public QToolBar
{
    Q_OBJECT

public:
    static constexpr int kInitialPolygonSides = 3;

    explicit DocumentToolBar(QWidget* parent);
    ~DocumentToolBar() override;

    void setCurrentTool(int tool);
    void setStyleFromKey(int style);
    bool isUrlTextChecked() const;
    void setPolygonIcons(int sides);
    void buildExtensionMenu(QMenu* menu);
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void changeEvent(QEvent* event) override;

public:

    // The polygon kind (an Item::EItemStyle) of a side count; -1 for a count without one.
    static int polygonKind(int sides);
    // The resource name of a side count's icon for a fill style.
    static QString polygonIconName(int sides, int fill);

    QButtonGroup* buttonGroup() const { return m_buttonGroup; }
    // The tool button of a tool code; null when no button carries it.
    ToolBarButton* button(int tool) const;
    // The style entries of a tool's menu, polygon kinds after the fill styles.
    QList<QAction*> menuEntries(int tool) const;
    QList<QMenu*> styleMenus() const { return m_styleMenus; }
    // The "more tools" button the toolbar shows when not every tool fits, and the menu it opens
    // with the tools that did not fit.
    QAbstractButton* overflowButton() const { return m_overflowButton; }
    QMenu* overflowMenu() const { return m_overflowMenu; }

signals:
    void signalCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style);
    void signalPolygonToolChanged(KX::Item::EItemStyle kind);

private slots:
    void slotCurrentToolChanged(QAbstractButton* button);
    void slotMenuActionsPressed(QAction* action);
    void slotPolygonActionsPressed(QAction* action);
    void slotExtensionMenuActionTriggered();
    void slotBackgroundImagesMenuAboutToShow() {}

private:
    struct Entry {
        const char* text;
        int style;
        QString icon;
    };

    void createButtons();
    void retranslate();
    ToolBarButton* addButton(const char* text, int tool, const QString& icon, bool checkable);
    QActionGroup* addStyleMenu(ToolBarButton* button, const QList<Entry>& entries);
    void addPolygonKinds(QMenu* menu);
    QIcon polygonIcon(int sides, int fill);
    ToolBarAction* checkedPolygonFill() const;

    void openOverflowMenu();

    QButtonGroup* m_buttonGroup = nullptr;
    QAbstractButton* m_overflowButton = nullptr;
    QMenu* m_overflowMenu = nullptr;
    QList<ToolBarButton*> m_buttons;
    QList<QMenu*> m_styleMenus;
    QActionGroup* m_polygonFillGroup = nullptr;
    QActionGroup* m_polygonKindGroup = nullptr;
    QActionGroup* m_textGroup = nullptr;
    ToolBarButton* m_polygonButton = nullptr;
    int m_polygonSides = kInitialPolygonSides;
};

} // namespace KX
