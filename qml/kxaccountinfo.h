#pragma once

#include "server/caccountinfo.h"

#include <QObject>
#include <QString>

namespace KX {

class KxQmlHost;

// "KxAccountInfo" (object name "accountInfo"): the signed-in account as the QML views and the login
// window see it. It keeps the account record of the last validation, takes typed credentials and
// has the preferences validate them, reports the outcome, answers the edition and account-kind
// questions and decides whether the whiteboard is open to the user. The password can be written
// for a validation, never read back.
class KxAccountInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
    Q_PROPERTY(QString password READ password WRITE setPassword)
    Q_PROPERTY(QString authServer READ authServer WRITE setAuthServer)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName)
    Q_PROPERTY(bool isValidated READ isValidated)
    Q_PROPERTY(bool canWb READ canWb WRITE setCanWb NOTIFY canWbChanged)

public:
    explicit KxAccountInfo(QObject* parent = nullptr);
    ~KxAccountInfo() override;

    QString userName() const { return m_account.username; }
    // Always empty: the password is not for views to show.
    QString password() const { return QString(); }
    void setPassword(const QString& password) { m_pendingPassword = password; }
    QString authServer() const { return m_account.authUrl; }
    void setAuthServer(const QString& server) { m_pendingServer = server; }
    QString displayName() const { return m_account.alias; }
    void setDisplayName(const QString& name);
    void setCanWb(bool can);
    const CAccountInfo& account() const { return m_account; }

signals:
    void infoUpdatedBeforeValidate();
    void clearInfo();
    void validateFail();
    void validateSuccess();
    void canWbChanged();

public slots:
    void setUserName(const QString& name) { m_pendingUserName = name; }
    void SlotInfoLoadedBeforeValidation();
    void validateAccount();
    void clearAccount();
    void SlotValidateFailed();
    void SlotValidateSuccess();
    void SlotProfileSwitchValidateFail();
    bool isPZAccount() const;
    bool isWRFAccount() const;
    QString installedUserType() const;
    void logout();
    void showJoinMeeting();
    bool isHostAccount() const { return m_account.isHost; }
    bool isKxEmployee() const { return m_account.st; }
    bool isValidated() const { return m_validated; }

private slots:
    bool canWb() const;
    void setCanWhiteboard(bool b);

private:
    KxQmlHost* m_host = nullptr;
    CAccountInfo m_account;
    bool m_canWhiteboard = false;
    bool m_validated = false;
    QString m_pendingUserName;
    QString m_pendingPassword;
    QString m_pendingServer;
};

} // namespace KX
