#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The small always-on-top window that offers an incoming voice call: who calls and whom, a
// caller-id lookup, and Answer, Reject, Ignore.
class InComingDialog : public QDialog
{
    Q_OBJECT

public:
    InComingDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetCallId(int call) { m_callId = call; }
    int GetCallId() const { return m_callId; }
    void ShowCall(int call, bool ringing, QString remoteName, QString remoteAddress, QString localName,
                  QString localAddress);
    void RejectCall(int call);
    void Retranslate();
    // The page the Lookup button opens for the caller: empty when it would not be https.
    QString LookupAddress() const;
    QString LabelText() const;

signals:
    void SignalAcceptCall(int call);

public slots:
    void on_btnLookupCallerid_clicked();
    void on_btnInComingReject_clicked();
    void on_btnInComingIgnore_clicked();
    void on_btnInComingAnswer_clicked();
    void SlotCallerIdLookup(bool ok, QString key, QString show);

private:
    void SetupUi();

    QVBoxLayout* vboxLayout = nullptr;
    QLabel* lblFrom = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* btnLookupCallerid = nullptr;
    QPushButton* btnInComingReject = nullptr;
    QPushButton* btnInComingIgnore = nullptr;
    QPushButton* btnInComingAnswer = nullptr;

    int m_callId = -1;
    QString m_lookupUrl;
    QString m_callerNumber;
    QString m_callerPrefix;
};
