#include "prefs/setup.h"

#include "ui_setup.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include <QUuid>

// Account profiles: each account's login details under a name of its own, switched without typing
// the password again. The list lives in the settings store and holds no password: each profile's
// password is a protected value of its own in the Secret Service, found by the profile's id.

namespace {

const QString kProfilesKey = QStringLiteral("_accountProfiles");
const QString kCurrentKey = QStringLiteral("_accountProfileCurrent");
const QString kEnabledKey = QStringLiteral("pref_multipleProfiles");
const QString kIdEntry = QStringLiteral("id");
const QString kPasswordEntry = QStringLiteral("password");
constexpr int kRevertIndex = -99;
constexpr int kProfileBoxMinWidth = 200;
constexpr int kAddWidth = 60;
constexpr int kDuplicateWidth = 90;
constexpr int kRemoveWidth = 80;

bool storeOpen()
{
    return !settingsFileName().isEmpty();
}

QString passwordKey(const QString& id)
{
    return QStringLiteral("_accountProfilePassword_%1").arg(id);
}

} // namespace

bool Setup::ProfilesOn() const
{
    return storeOpen() && settingsGetBool(kEnabledKey, false, false);
}

QVariantList Setup::StoredProfiles() const
{
    return settingsGetValue(kProfilesKey, QVariantList(), false).toList();
}

void Setup::WriteProfiles(const QVariantList& profiles)
{
    settingsSetValue(kProfilesKey, profiles);
}

void Setup::ForgetStoredProfiles()
{
    for (const QVariant& profile : settingsGetValue(kProfilesKey, QVariantList(), false).toList()) {
        const QString id = profile.toMap().value(kIdEntry).toString();
        if (!id.isEmpty())
            settingsRemoveEncoded(passwordKey(id));
    }
    settingsSetValue(kProfilesKey, QVariantList());
}

// The fields as a profile (with the password, which StoreProfile takes out of it).
QVariantMap Setup::ProfileFromFields(int index) const
{
    QVariantMap profile;
    profile.insert(QStringLiteral("alias"), ui->selectProfile->itemText(index));
    profile.insert(QStringLiteral("username"), ui->editUserName->text());
    profile.insert(kPasswordEntry, ui->editPassword->text());
    profile.insert(QStringLiteral("server"), ui->editAuthenticationServer->text());
    profile.insert(QStringLiteral("firstname"), ui->editFirstname->text());
    profile.insert(QStringLiteral("lastname"), ui->editLastname->text());
    profile.insert(QStringLiteral("displayname"), ui->editAlias->text());
    profile.insert(QStringLiteral("company"), ui->editCompany->text());
    profile.insert(QStringLiteral("title"), ui->editTitle->text());
    profile.insert(QStringLiteral("phone"), ui->editPhone->text());
    return profile;
}

QVariantMap Setup::ProfileCredentials(int index) const
{
    const QVariantList profiles = StoredProfiles();
    if (index < 0 || index >= profiles.size())
        return {};
    const QVariantMap profile = profiles.at(index).toMap();
    return {{QStringLiteral("username"), profile.value(QStringLiteral("username"))},
            {kPasswordEntry, ProfilePassword(profile)},
            {QStringLiteral("server"), profile.value(QStringLiteral("server"))}};
}

QString Setup::ProfilePassword(const QVariantMap& profile) const
{
    const QString id = profile.value(kIdEntry).toString();
    return id.isEmpty() ? QString() : settingsGetEncoded(passwordKey(id), QString());
}

void Setup::LoadProfileIntoFields(const QVariantMap& profile)
{
    auto entry = [&profile](const char* name) { return profile.value(QLatin1String(name)).toString(); };
    ui->editUserName->setText(entry("username"));
    ui->editPassword->setText(ProfilePassword(profile));
    ui->editAuthenticationServer->setText(entry("server"));
    ui->editFirstname->setText(entry("firstname"));
    ui->editLastname->setText(entry("lastname"));
    ui->editAlias->setText(entry("displayname"));
    ui->editCompany->setText(entry("company"));
    ui->editTitle->setText(entry("title"));
    ui->editPhone->setText(entry("phone"));
}

void Setup::InitProfiles()
{
    const bool on = ProfilesOn();
    if (on) {
        const QVariantList profiles = StoredProfiles();
        const int current = settingsGetInt(kCurrentKey, 0, false);
        QComboBox* box = ui->selectProfile;
        box->clear();
        if (profiles.isEmpty()) {
            const QString user = ui->editUserName->text();
            box->addItem(user.isEmpty() ? tr("Default Account") : user);
            SlotSaveProfile(0);
        } else {
            for (const QVariant& profile : profiles) {
                const QVariantMap map = profile.toMap();
                box->addItem(map.contains(QStringLiteral("alias")) ? map.value(QStringLiteral("alias")).toString()
                                                                   : QStringLiteral("Unknown Account"));
            }
            if (current >= 0 && current < profiles.size()) {
                box->setCurrentIndex(current);
                m_profileIndex = current;
            }
        }
        connect(box, QOverload<int>::of(&QComboBox::activated), this, &Setup::SlotProfileIndexChanged,
                Qt::UniqueConnection);
        connect(ui->btnProfileAdd, &QPushButton::clicked, this, &Setup::SlotProfileAdd, Qt::UniqueConnection);
        connect(ui->btnProfileDuplicate, &QPushButton::clicked, this, &Setup::SlotProfileDuplicate,
                Qt::UniqueConnection);
        connect(ui->btnProfileRemove, &QPushButton::clicked, this, &Setup::SlotProfileRemove, Qt::UniqueConnection);
        connect(ui->btnProfileRevert, &QPushButton::clicked, this, &Setup::SlotProfileRevert, Qt::UniqueConnection);
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->setMinimumWidth(kProfileBoxMinWidth);
        box->installEventFilter(this);
        ui->btnProfileAdd->setFixedWidth(kAddWidth);
        ui->btnProfileDuplicate->setFixedWidth(kDuplicateWidth);
        ui->btnProfileRemove->setFixedWidth(kRemoveWidth);
        ui->btnProfileRemove->setEnabled(box->count() > 1);
        SetProfileEditMode(RevertMode());
        EmitAccountProfiles();
    }
    ui->widgetProfiles->setVisible(on);
    ui->widgetProfileCheckbox->setVisible(!on);
}

void Setup::SlotEnableMultipleProfiles()
{
    const bool yes = askYesNo(
        tr("This option allows you to quickly switch between accounts without a password.  \r\n\r\n- Do not use on a "
           "public computer.  \r\n- Only use on a private secure computer.  \r\n- To disable this option, you need to "
           "uninstall and reinstall this client software.\r\n\r\nDo you want to continue?"),
        this, true, true);
    if (!yes) {
        ui->cbEnableProfiles->setChecked(false);
        return;
    }
    if (!storeOpen())
        return;
    settingsSetValue(kEnabledKey, true);
    InitProfiles();
}

void Setup::EmitAccountProfiles()
{
    if (!ProfilesOn())
        return;
    if (RevertMode()) {
        emit SignalAccountProfiles(QList<QString>(), kRevertIndex, true);
        return;
    }
    QList<QString> names;
    for (const QVariant& profile : StoredProfiles())
        names.append(profile.toMap().value(QStringLiteral("alias")).toString());
    emit SignalAccountProfiles(names, m_profileIndex, false);
}

void Setup::StoreProfile(int index, const QVariantMap& profile)
{
    if (RevertMode() || !ProfilesOn())
        return;
    QVariantList profiles = StoredProfiles();
    if (index >= 0 && index <= profiles.size()) {
        QVariantMap entry = profile;
        const QString password = entry.take(kPasswordEntry).toString();
        QString id = entry.value(kIdEntry).toString();
        if (id.isEmpty() && index < profiles.size())
            id = profiles.at(index).toMap().value(kIdEntry).toString();
        if (id.isEmpty())
            id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        entry.insert(kIdEntry, id);
        StoreProfilePassword(id, password);
        if (index < profiles.size())
            profiles[index] = entry;
        else
            profiles.append(entry);
        WriteProfiles(profiles);
        settingsSetValue(kCurrentKey, index);
    }
    EmitAccountProfiles();
}

void Setup::StoreProfilePassword(const QString& id, const QString& password)
{
    const QString key = passwordKey(id);
    QString error;
    const KX::HRESULT result =
        password.isEmpty() ? settingsRemoveEncoded(key, &error) : settingsSetEncoded(key, password, &error);
    if (KX::Succeeded(result) || m_passwordNoticeShown)
        return;
    // Without the Secret Service the profile keeps no password; it is never written anywhere else.
    m_passwordNoticeShown = true;
    showErrorDialog(tr("The password of this account profile could not be kept, so you will have to type it again "
                       "when you switch to it: %1")
                        .arg(error),
                    BoxParent());
}

int Setup::FindProfile(const QString& userName) const
{
    if (userName.isEmpty() || !ProfilesOn())
        return -1;
    const QVariantList profiles = StoredProfiles();
    for (int i = 0; i < profiles.size(); ++i) {
        if (profiles.at(i).toMap().value(QStringLiteral("username")).toString() == userName)
            return i;
    }
    return -1;
}

void Setup::SlotSaveProfile(int index)
{
    if (RevertMode()) {
        SetProfileEditMode(true);
        return;
    }
    StoreProfile(index, ProfileFromFields(index));
}

void Setup::SaveCurrentProfile(const QString& userName)
{
    if (!ProfilesOn())
        return;
    if (RevertMode()) {
        SetProfileEditMode(true);
        EmitAccountProfiles();
        return;
    }
    QComboBox* box = ui->selectProfile;
    int index = box->currentIndex();
    const QString name = userName.isEmpty() ? ui->editUserName->text() : userName;
    if (!userName.isEmpty() && userName != ui->editUserName->text())
        index = FindProfile(userName);
    if (index == -1) {
        m_profileIndex = -1;
        box->addItem(name);
        box->setCurrentIndex(box->count() - 1);
        SlotSaveProfile(box->count() - 1);
    } else {
        SlotSaveProfile(index);
    }
    EmitAccountProfiles();
}

void Setup::SlotProfileIndexChanged(int index)
{
    if (!storeOpen())
        return;
    const int previous = m_profileIndex;
    m_profileIndex = index;
    if (previous != -1)
        SlotSaveProfile(previous);
    settingsSetValue(kCurrentKey, index);
    const QVariantList profiles = StoredProfiles();
    if (index < 0 || index >= profiles.size())
        return;
    const QVariantMap profile = profiles.at(index).toMap();
    if (!profile.contains(QStringLiteral("username")))
        return;
    LoadProfileIntoFields(profile);
    if (profile.value(QStringLiteral("username")).toString().isEmpty())
        SlotClearAccount();
}

void Setup::SelectProfile(int index)
{
    if (index < 0) {
        if (index == -1 && RevertMode())
            SlotProfileRevert();
        return;
    }
    if (index >= ui->selectProfile->count())
        return;
    ui->selectProfile->setCurrentIndex(index);
    SlotProfileIndexChanged(index);
    SetProfileEditMode(false);
    SlotValidateAccount();
}

void Setup::SlotProfileAdd()
{
    QComboBox* box = ui->selectProfile;
    const int n = box->count();
    box->addItem(tr("Account %1").arg(n));
    box->setCurrentIndex(n);
    m_profileIndex = n;
    for (QLineEdit* field : {ui->editUserName, ui->editPassword, ui->editAuthenticationServer, ui->editFirstname,
                             ui->editLastname, ui->editAlias, ui->editCompany, ui->editTitle, ui->editPhone})
        field->clear();
    SaveCurrentProfile(QString());
    ui->btnProfileRemove->setEnabled(box->count() > 1);
    SlotClearAccount();
}

void Setup::SlotProfileDuplicate()
{
    SaveCurrentProfile(QString());
    QComboBox* box = ui->selectProfile;
    const int n = box->count();
    box->addItem(tr("Account %1").arg(n));
    box->setCurrentIndex(n);
    SlotProfileIndexChanged(n);
    SaveCurrentProfile(QString());
    ui->btnProfileRemove->setEnabled(box->count() > 1);
}

void Setup::SlotProfileRemove()
{
    QComboBox* box = ui->selectProfile;
    if (box->count() < 2 || !storeOpen())
        return;
    const int index = box->currentIndex();
    if (!askYesNo(tr("Remove '%1' Account Profile?").arg(box->currentText()), this, true, true))
        return;
    m_profileIndex = -1;
    QVariantList profiles = StoredProfiles();
    if (index >= 0 && index < profiles.size()) {
        const QString id = profiles.takeAt(index).toMap().value(kIdEntry).toString();
        WriteProfiles(profiles);
        if (!id.isEmpty())
            settingsRemoveEncoded(passwordKey(id));
    }
    ui->btnProfileRemove->setEnabled(box->count() - 1 > 1);
    EmitAccountProfiles();
    SlotProfileIndexChanged(0);
    box->setCurrentIndex(0);
    box->removeItem(index);
}

void Setup::SlotProfileRevert()
{
    m_profileIndex = -1;
    if (storeOpen()) {
        const int index = settingsGetInt(kCurrentKey, 0, false);
        if (ui->selectProfile->currentIndex() != index)
            ui->selectProfile->setCurrentIndex(index);
        SlotProfileIndexChanged(index);
    }
    SetProfileEditMode(false);
}
