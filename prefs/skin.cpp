/*
 * Holds a fixed table of editions keyed by normalized name and keeps a copy of the selected row as
 * the edition in force. The constructor fills the table, registers the first instance and selects
 * the key that the stored settings name. Later calls to SelectSkin swap the row and emit
 * SignalNewSkin when the key changes. The static key readers work from the settings alone and need
 * no instance.
 */
#include "prefs/skin.h"

#include "prefs/servicehosts.h"

#include "core/services/settingsstore.h"

namespace {

Skin* g_skin = nullptr;

const QString kDefaultKey = QStringLiteral("pz");

CSkinInfo row(const QString& displayName, const char* webHost, std::array<bool, CSkinInfo::FlagCount> flags)
{
    CSkinInfo info;
    info.product = QStringLiteral("PZ5");
    info.displayName = displayName;
    info.webHost = QLatin1String(webHost);
    info.flags = flags;
    return info;
}

QString storedKey(const QString& settingKey)
{
    return Skin::NormalizedKey(settingsGetString(settingKey, kDefaultKey, false));
}

} // namespace

const char* const Skin::kMakerWebHost = ServiceHosts::kWebServerHost;
const char* const Skin::kSchoolWebHost = "portal.wrf.example";
const char* const Skin::kPartnerWebHost = "www.marlowfern.example";

Skin::Skin()
{
    // The switches are matched to CSkinInfo::Flag by position, so a new flag needs its value at
    // the same place in each row. In the "wrf" row below, position 9 is 1, which makes
    // WhiteboardAlways() true; here 9 and 10 are both 0.
    const CSkinInfo pz = row(QStringLiteral("PZ5"), kMakerWebHost, {1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0});
    m_table.insert(QString(), pz);
    m_table.insert(kDefaultKey, pz);
    m_table.insert(QStringLiteral("wrf"), row(QStringLiteral("WRF"), kSchoolWebHost, {0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0}));
    m_table.insert(QStringLiteral("marlo"),
                   row(QStringLiteral("Marlowfern"), kPartnerWebHost, {1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
    if (!g_skin)
        g_skin = this;
    SelectSkin(CurrentSkinKey());
}

Skin::~Skin()
{
    if (g_skin == this)
        g_skin = nullptr;
}

Skin* Skin::Instance()
{
    return g_skin;
}

QString Skin::NormalizedKey(const QString& key)
{
    const QString k = key.trimmed().toLower();
    return k.isEmpty() ? kDefaultKey : k;
}

bool Skin::IsEdition(const QString& key, const QString& edition)
{
    return NormalizedKey(key) == NormalizedKey(edition);
}

void Skin::SelectSkin(const QString& key)
{
    QString k = NormalizedKey(key);
    // An unknown key falls back to the default: " XYZ " becomes "xyz", is not in the table and
    // selects "pz".
    if (!m_table.contains(k))
        k = kDefaultKey;
    if (m_selected && k == m_currentKey)
        return;
    m_selected = true;
    m_currentKey = k;
    m_info = m_table.value(k);
    emit SignalNewSkin();
}

QString Skin::CurrentSkinKey()
{
    // A stored user name is enough to prefer the account's key; whether it was ever validated is
    // not looked at.
    if (!settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()).isEmpty())
        return AccountSkinKey();
    return FileSkinKey();
}

QString Skin::AccountSkinKey()
{
    return storedKey(QStringLiteral("pref_acctSkin"));
}

QString Skin::FileSkinKey()
{
    return storedKey(QStringLiteral("file__skin"));
}

QString Skin::SkinDisplayName(const QString& key) const
{
    // The empty key names the default edition here; an unknown key is shown as it came.
    const QString k = key.trimmed().isEmpty() ? QString() : NormalizedKey(key);
    const auto it = m_table.constFind(k);
    return it == m_table.constEnd() ? key : it->displayName;
}

bool Skin::IsHost()
{
    return settingsGetBool(QStringLiteral("file__host"), false, false);
}

QString Skin::HostGuestLabel()
{
    return IsHost() ? tr("Host") : tr("Guest");
}

QString Skin::AccountHostGuestLabel()
{
    return settingsGetBool(QStringLiteral("pref_acctHost"), false, false) ? tr("Host") : tr("Guest");
}
