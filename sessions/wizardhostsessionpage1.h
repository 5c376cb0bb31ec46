#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWizardPage>

class ISessionsHost;
class KxListModel;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class WizardHostSession;

// The host wizard's one page: a combo box of "Select..." and the planned sessions, mirrored from the
// planned-sessions dock's model as rows come, change and go; the chosen session's access code,
// guest rules and voice details; the VoIP and sharing choices; "Create Meeting" and "Edit Meeting".
class WizardHostSessionPage1 : public QWizardPage
{
    Q_OBJECT

public:
    enum Row {
        AvailableRow,
        AccessCodeRow,
        VoipRow,
        ShareRow,
        GuestListRow,
        PublicChatRow,
        PrivateChatRow,
        MuteRow,
        UnmuteSelfRow,
        DialInRow,
        ModeratorCodeRow,
        GuestCodeRow,
        RowCount
    };
    // "Host Now" follows a choice once the combo box's popup has gone.
    static constexpr int kFixGuiDelayMs = 10;
    static constexpr int kIconSide = 12;

    WizardHostSessionPage1(ISessionsHost* mainWindow, WizardHostSession* wizard);

    void Retranslate();
    void setVisible(bool visible) override;
    bool validatePage() override;
    bool isComplete() const override;

    QComboBox* ComboBox() const { return m_combo; }
    QCheckBox* VoipBox() const { return m_voip; }
    QCheckBox* ShareBox() const { return m_share; }
    // The text shown in a row's value column.
    QString ValueText(Row row) const;

private slots:
    void SlotFixGui();
    void SlotComboBoxSelect(int index);
    void SlotSelectedSessionChanged(int index);
    void SlotCustomButton(int which);
    void SlotRowsInserted(const QModelIndex& parent, int first, int last);
    void SlotDataChanged();

private:
    void BuildRows();
    void ApplyCustomButtons(bool shown);
    // Copies the dock's rows and keeps the current entry on its session where it still is listed;
    // a session that was not listed before becomes the current entry.
    void Mirror();
    QString KeyAt(int index) const;

    ISessionsHost* m_mainWindow;
    WizardHostSession* m_wizard;
    QPointer<QAbstractItemModel> m_dockModel;
    bool m_visible = false;
    int m_lastShown = -1;
    QString m_selectText;
    bool m_chosen = false;
    KxListModel* m_model;
    QSet<QString> m_knownKeys;
    // The dock changes its rows in bursts (a whole list at once): they are mirrored once it is done.
    QTimer m_mirrorTimer;

    QLabel* m_labels[RowCount] = {};
    QComboBox* m_combo;
    QCheckBox* m_voip;
    QCheckBox* m_share;
    QLabel* m_values[RowCount] = {};
};
