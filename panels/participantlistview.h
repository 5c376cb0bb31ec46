#pragma once

#include "core/result.h"

#include <QPoint>
#include <QTableView>
#include <QTimer>

class CParticipant;
class IPanelHost;
class IParticipantList;
class ParticipantMenu;

// The table of the participant and hand-raise docks. A press in the state icon's strip mutes or
// unmutes the participant; a right click, or a left press held past the double-click interval,
// opens the participant's menu. Rows become records through the dock's IParticipantList.
class ParticipantListView : public QTableView
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    // Cells that sort by something other than their text keep it under this role.
    static constexpr int kSortRole = Qt::UserRole + 1;
    // Icon cells keep their picture's resource path here.
    static constexpr int kIconPathRole = Qt::UserRole + 2;
    // A row's place in the last sort, kept on the cell of the sorted column.
    static constexpr int kOrderRole = Qt::UserRole + 4;
    // Presses up to this x position (viewport pixels) are on the state icon.
    static constexpr int kIconStripWidth = 15;
    static constexpr int kIconSide = 12;

    explicit ParticipantListView(QWidget* parent = nullptr);
    ~ParticipantListView() override;

    void SetParticipantSource(IParticipantList* source) { m_source = source; }
    IParticipantList* ParticipantSource() const { return m_source; }
    void SetPanelHost(IPanelHost* host) { m_host = host; }
    IPanelHost* PanelHost() const { return m_host; }

    void SetFloating(bool floating, bool force);
    bool IsFloating() const { return m_floating; }

    void SetSortingEnabled(bool on);
    bool IsSortingEnabled() const { return m_sortingEnabled; }
    void SortBy(int column);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    HRESULT SetParticipantMuted(CParticipant* p, bool mute);
    void StopClickTimer();
    void RestartClickTimer();

signals:
    void SignalShowMenu();
    // The view took a new size from whoever holds it (the sidebar, an undocked window).
    void SignalResized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void SlotTimeOut();
    void SlotShowMenu();

private:
    void SortModel();
    void Perform(const ParticipantMenu& menu, int entry, CParticipant* p);

    IParticipantList* m_source = nullptr;
    IPanelHost* m_host = nullptr;
    QTimer m_clickTimer;
    int m_doubleClickInterval;
    QPoint m_pressPos;
    Qt::MouseButton m_pressButton = Qt::LeftButton;
    // One action per press: a held press that already opened the menu, or the first half of a
    // double click, does not act again on release.
    bool m_pressActed = false;
    bool m_sortingEnabled = true;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_floating = false;
    QString m_hintText;
};
