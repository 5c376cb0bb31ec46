#pragma once

#include "core/result.h"

#include <QTextBrowser>

class QAction;
class QMenu;
class QPrinter;

// The chat's read-only text view. Its menu copies (HTML and plain text at once), prints, saves the
// whole text or the selection as text, HTML or PDF and selects all. It never follows a link
// itself: http, https and mailto links go to the desktop's browser or mail program, anything else
// stays closed; and it loads no resource but the application's own pictures.
class KxTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    // The save dialog's filters, in the order offered.
    static const QStringList& SaveFilters();

    explicit KxTextBrowser(QWidget* parent = nullptr);
    ~KxTextBrowser() override;

    // The selection or the whole text, as HTML (no encoding declaration) or plain text.
    QString GetText(bool html, bool selectionOnly) const;
    void SetCopyShortcut(bool on);
    void ShowContextMenu(QContextMenuEvent* event);
    // The menu the view shows at a context-menu event, entries enabled by what there is to act on.
    QMenu* BuildContextMenu();
    // Runs the save dialog; the chosen folder is offered again next time.
    void SaveToFile(bool selectionOnly);
    // Writes the text to `path` as the filter says (a name without a dot gets the filter's
    // extension); a file that cannot be written is reported to the user. `written` gets the path.
    KX::HRESULT SaveAs(const QString& filter, const QString& path, bool selectionOnly, QString* written = nullptr);

    QAction* CopyAction() const { return m_copyAction; }
    QAction* SelectAllAction() const { return m_selectAllAction; }
    QAction* PrintAction() const { return m_printAction; }
    QAction* SaveAllAction() const { return m_saveAllAction; }
    QAction* SaveSelectionAction() const { return m_saveSelectionAction; }

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void SignalDoubleClicked();
    void SignalMousePress();
    void SignalMouseRelease();

public slots:
    void SlotCopyAvailable(bool available);
    void SlotCopy();
    void SlotSelectAll();
    void SlotPrint();
    void SlotSaveAll();
    void SlotSaveSelection();
    void SlotChangeFont();
    void setSource(const QUrl& url) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* AddAction(const QString& text, const QString& icon, void (KxTextBrowser::*slot)());
    // Prints the selection or the whole text; false when the printer failed.
    bool PrintTo(QPrinter& printer, bool selectionOnly);
    void OpenLink(const QUrl& url);

    bool m_copyAvailable = false;
    QAction* m_copyAction;
    QAction* m_selectAllAction;
    QAction* m_printAction;
    QAction* m_saveAllAction;
    QAction* m_saveSelectionAction;
};
