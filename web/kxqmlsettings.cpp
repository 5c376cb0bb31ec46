/*
 * Reads and writes the QML views' settings in one QSettings store and keeps the recently dialled
 * numbers there. The typed readers go through read(), which syncs and then tries up to two
 * spellings of the key; writeSetting adds the prefix and syncs at once. A value written under a
 * short key is found by the second lookup, unless the bare key exists too.
 */
#include "web/kxqmlsettings.h"

#include <QStringList>

namespace KX {

namespace {
const QString kPrefixText = QLatin1String(KxQmlSettings::kPrefix);
const QLatin1Char kListSeparator(',');
} // namespace

KxQmlSettings::KxQmlSettings(QObject* parent)
    : QObject(parent)
    , m_store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"))
{
}

QVariant KxQmlSettings::read(const QString& key)
{
    // Other processes and the server client write the same store: see their latest values.
    m_store.sync();
    const QVariant exact = m_store.value(key);
    return exact.isValid() ? exact : m_store.value(kPrefixText + key);
}

void KxQmlSettings::writeSetting(const QString& key, const QVariant& value)
{
    // A prefix already present is not doubled: "volume" and "qml_volume" both write "qml_volume".
    m_store.setValue(key.startsWith(kPrefixText) ? key : kPrefixText + key, value);
    m_store.sync();
}

int KxQmlSettings::readInt(const QString& key, int defaultValue)
{
    bool ok = false;
    // The native store on Linux keeps every value as text: "220" must still read as a number.
    const int value = read(key).toString().trimmed().toInt(&ok);
    // Text such as "2.5" fails toInt and gives the default, as a missing key does.
    return ok ? value : defaultValue;
}

int KxQmlSettings::readInt(const QString& key)
{
    return readInt(key, 0);
}

double KxQmlSettings::readDouble(const QString& key)
{
    bool ok = false;
    const double value = read(key).toString().trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString KxQmlSettings::readString(const QString& key)
{
    return read(key).toString();
}

bool KxQmlSettings::readBool(const QString& key)
{
    return read(key).toBool();
}

QString KxQmlSettings::withRecentNumber(const QString& list, const QString& number)
{
    QStringList entries = list.split(kListSeparator, Qt::SkipEmptyParts);
    // Removing first keeps the number from appearing twice: "12,34,56" with "56" becomes
    // "56,12,34".
    entries.removeAll(number);
    entries.prepend(number);
    return entries.join(kListSeparator);
}

void KxQmlSettings::rememberDialedNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    // A comma inside the number would split it into two entries at the next read.
    if (trimmed.isEmpty() || trimmed.contains(kListSeparator))
        return;
    const QString key = QLatin1String(kRecentDialedNumbersKey);
    writeSetting(key, withRecentNumber(readString(key), trimmed));
}

} // namespace KX
