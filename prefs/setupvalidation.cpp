#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/accounttypetext.h"
#include "prefs/pref.h"
#include "prefs/skin.h"

#include "server/xps.h"
#include "server/xpslinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include <QSignalBlocker>

// The account record kept by the preferences, and what a validation reply changes.

namespace {

const QString kGuest = QStringLiteral("Guest");

} // namespace

void Setup::LoadAccountInfo(CAccountInfo& account)
{
    XpsSettings::loadAccountInfo(account);
    account.skin = Skin::CurrentSkinKey();
    account.editionName = Skin::Instance() ? Skin::Instance()->SkinDisplayName(account.skin) : account.skin;
}

void Setup::SlotXpsValidateAccount(int answerCode, int serverCode, const CAccountInfo& account,
                                   const QString& context)
{
    m_validating = false;
    SetValidationControlsEnabled(true);
    ui->btnManageOnline->setVisible(account.sal);
    const int previousServer = m_heldAccount.locationId;
    m_heldAccount = account;
    UpdatePhoneWidgets();

    if (answerCode <= 0) {
        if (context == QLatin1String("gui") && !m_prompting && !account.authUrl.isEmpty() && m_links.askOfflineMode) {
            m_links.askOfflineMode(QStringLiteral("E2010504: ")
                                   + QStringLiteral("%1\n'%2'\n\n%3")
                                         .arg(tr("Could Not Connect to Server"), account.authUrl,
                                              tr("You may be offline or blocked by a firewall or content filter.")));
        } else if (context == QLatin1String("init")) {
            ApplySettings();
        }
    } else {
        if (m_links.checkForUpdate)
            m_links.checkForUpdate();
        if (account.validated) {
            // The server names the account's own authentication server only once it accepted
            // the sign-in there. The password stays as the user typed it.
            Pref::SetValue(QStringLiteral("pref_acctServer"), account.authUrl, false);
            SaveCurrentProfile(account.username);
            Pref::SetValue(QStringLiteral("pref_acctUsername"), account.username, false);
            Pref::SaveGroup(Pref::AccountGroup);

            QString alias = account.alias;
            if (!account.fixedAlias.isEmpty()) {
                m_fixedAlias = account.fixedAlias;
                alias = account.fixedAlias;
                Pref::SetValue(QStringLiteral("pref_acctAlias"), alias, true, Pref::Disable);
            } else {
                m_fixedAlias = QString();
                if (alias.isEmpty())
                    alias = account.firstName;
                alias = Client() ? Client()->AliasOrGuest(alias) : (alias.trimmed().isEmpty() ? kGuest : alias.trimmed());
                Pref::SetValue(QStringLiteral("pref_acctAlias"), alias, true, Pref::EnableWidget);
            }
            const QList<QPair<const char*, QString>> details = {{"pref_acctFirstname", account.firstName},
                                                                {"pref_acctLastname", account.lastName},
                                                                {"pref_acctCompany", account.company},
                                                                {"pref_acctTitle", account.title},
                                                                {"pref_acctPhone", account.phone}};
            for (const auto& detail : details)
                Pref::SetValue(QLatin1String(detail.first), detail.second, true);

            settingsSetValue(QStringLiteral("file__host"), account.isHost);
            settingsSetValue(QStringLiteral("pref_acctHost"), account.isHost);
            settingsSetValue(QStringLiteral("pref_acctSkin"), account.skin);
            if (Skin* skin = Skin::Instance())
                skin->SelectSkin(account.skin);

            if (account.locationId != previousServer)
                ShowAccountDataServer(account.locationId);
            ShowAccountDescription(account);
            m_heldAccount.alias = alias;

            const bool noticeShown = !account.isActive && Client() && Client()->ShowAccountNotActive(false);
            if (context == QLatin1String("gui") && !noticeShown && account.isActive && isVisible())
                openInfoDialogDefaultTitle(tr("Your login information was validated"), this);
        } else if (isVisible() && (serverCode == 403 || serverCode == Xps::kCodeNotLoggedIn)) {
            const QString text = serverCode == 403
                                     ? tr("Invalid User Name or Password")
                                     : tr("Invalid Credentials. Please enter your User Name and Password again.");
            openInfoDialog(QString(), QStringLiteral("E1010100: ") + text, this);
        }
    }

    if (m_links.setSignedIn)
        m_links.setSignedIn(account.validated);
    if (context == QLatin1String("startup"))
        ApplyAudioDevices();
}

void Setup::ShowAccountDataServer(int serverId)
{
    QString name;
    for (const CServer& server : qAsConst(m_servers)) {
        if (server.id == serverId)
            name = server.displayName;
    }
    if (name.isEmpty())
        return;
    const int index = m_dataServerBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    {
        const QSignalBlocker blocker(m_dataServerBox.data());
        m_dataServerBox->setCurrentIndex(index);
    }
    on_cmbDataServer_currentIndexChanged(index);
}

void Setup::ShowAccountDescription(const CAccountInfo& account)
{
    QString description = accountTypeText(account);
    if (Skin::AccountSkinKey() != Skin::FileSkinKey() || Skin::AccountHostGuestLabel() != Skin::HostGuestLabel()) {
        const QString installed =
            Skin::Instance() ? Skin::Instance()->SkinDisplayName(Skin::FileSkinKey()) : Skin::FileSkinKey();
        description += tr("  *[Installed: %1 %2] ").arg(installed, Skin::HostGuestLabel());
    }
    ui->txtAccountType->setText(description);
    ui->txtAccountType->setToolTip(description);
}
