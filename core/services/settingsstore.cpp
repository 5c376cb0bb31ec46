#include "core/services/settingsstore.h"

#include "core/services/secretstore.h"

#include <QHash>
#include <QMutex>

#include <memory>

using namespace KX;

namespace {

const QString kOrganisation = QStringLiteral("Kestrix");
const QString kProbeKey = QStringLiteral("test");
// Older builds scrambled credentials with this byte; kept only to read what they wrote.
constexpr char kLegacyScrambleByte = 0x5A;

// QSettings objects are reentrant, not thread-safe: one mutex guards the one store.
QMutex g_mutex;
std::unique_ptr<QSettings> g_store;
QString g_application = QStringLiteral("Panoptix");
QSettings::Format g_format = QSettings::NativeFormat;
// Guarded by g_mutex too.
QHash<QString, QVariant> g_runValues;

QString secretService()
{
    QMutexLocker locker(&g_mutex);
    return kOrganisation + QLatin1Char('/') + g_application;
}

// Both callers hold g_mutex.
HRESULT openLocked(const QString& application)
{
    g_application = application.trimmed();
    if (g_store) {
        g_store->sync();
        g_store.reset();
    }
    g_store = std::make_unique<QSettings>(g_format, QSettings::UserScope, kOrganisation, g_application);
    return g_store ? S_OK : E_FAIL;
}

HRESULT setLocked(const QString& key, const QVariant& value)
{
    if (!g_store)
        return E_FAIL;
    g_store->setValue(key, value);
    g_store->sync();
    return S_OK;
}

HRESULT removeLocked(const QString& key)
{
    if (!g_store)
        return E_FAIL;
    g_store->remove(key);
    g_store->sync();
    return S_OK;
}

// A store whose file cannot be written still answers from memory: the probe has to reach the disk.
bool probe()
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return false;
    g_store->setValue(kProbeKey, true);
    g_store->sync();
    const bool kept = g_store->status() == QSettings::NoError && g_store->value(kProbeKey).toBool();
    removeLocked(kProbeKey);
    return kept;
}

QByteArray scramble(QByteArray bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(c ^ kLegacyScrambleByte);
    return bytes;
}

} // namespace

HRESULT settingsOpen()
{
    QString application;
    {
        QMutexLocker locker(&g_mutex);
        application = g_application;
    }
    const HRESULT opened = settingsOpenApplication(application);
    if (Failed(opened))
        return opened;
    if (probe())
        return S_OK;
    // The native store did not keep the probe: the rest of the run uses an INI file.
    {
        QMutexLocker locker(&g_mutex);
        g_format = QSettings::IniFormat;
        openLocked(application);
    }
    if (probe())
        return S_OK;
    // No store at all rather than one that forgets everything at exit.
    settingsClose();
    return E_FAIL;
}

HRESULT settingsOpenApplication(const QString& applicationName)
{
    QMutexLocker locker(&g_mutex);
    return openLocked(applicationName);
}

HRESULT settingsClose()
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return S_FALSE;
    g_store.reset();
    return S_OK;
}

HRESULT settingsSync()
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return E_FAIL;
    g_store->sync();
    return S_OK;
}

HRESULT settingsSetValue(const QString& key, const QVariant& value)
{
    QMutexLocker locker(&g_mutex);
    return setLocked(key.trimmed(), value);
}

HRESULT settingsSetValues(const QVector<QPair<QString, QVariant>>& values)
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return E_FAIL;
    for (const auto& value : values)
        g_store->setValue(value.first.trimmed(), value.second);
    g_store->sync();
    return S_OK;
}

QVariant settingsGetValue(const QString& key, const QVariant& defaultValue, bool writeBack)
{
    QMutexLocker locker(&g_mutex);
    const QString k = key.trimmed();
    const auto run = g_runValues.constFind(k);
    if (run != g_runValues.constEnd())
        return run->isNull() ? defaultValue : *run;
    if (!g_store)
        return defaultValue;
    const QVariant value = g_store->value(k, defaultValue);
    if (writeBack && value == defaultValue)
        setLocked(k, value);
    return value;
}

bool settingsGetBool(const QString& key, bool defaultValue, bool writeBack)
{
    return settingsGetValue(key, defaultValue, writeBack).toBool();
}

int settingsGetInt(const QString& key, int defaultValue, bool writeBack)
{
    return settingsGetValue(key, defaultValue, writeBack).toInt();
}

QString settingsGetString(const QString& key, const QString& defaultValue, bool writeBack)
{
    return settingsGetValue(key, defaultValue.trimmed(), writeBack).toString().trimmed();
}

HRESULT settingsRemove(const QString& key)
{
    QMutexLocker locker(&g_mutex);
    return removeLocked(key.trimmed());
}

HRESULT settingsSetOrRemoveString(const QString& key, const QString& value)
{
    const QString v = value.trimmed();
    return v.isEmpty() ? settingsRemove(key) : settingsSetValue(key, v);
}

HRESULT settingsSetEncoded(const QString& key, const QString& value, QString* error)
{
    const QString k = key.trimmed();
    {
        QMutexLocker locker(&g_mutex);
        if (!g_store) {
            if (error)
                *error = QStringLiteral("The settings store is not open.");
            return E_FAIL;
        }
    }
    const SecretStore::Answer answer = SecretStore::Write(secretService(), k, value.trimmed());
    if (answer.status != SecretStore::Status::Ok) {
        // No plain-text fallback: the old value, wherever it is, stays as it was.
        if (error)
            *error = answer.error;
        return E_FAIL;
    }
    QMutexLocker locker(&g_mutex);
    if (g_store && g_store->contains(k))
        removeLocked(k);
    return S_OK;
}

QString settingsGetEncoded(const QString& key, const QVariant& defaultValue)
{
    const QString k = key.trimmed();
    QVariant run;
    if (settingsRunValue(k, &run))
        return (run.isNull() ? defaultValue : run).toString().trimmed();
    const QString service = secretService();
    const SecretStore::Answer answer = SecretStore::Read(service, k);
    if (answer.status == SecretStore::Status::Ok)
        return answer.value.trimmed();

    QVariant legacy;
    {
        QMutexLocker locker(&g_mutex);
        if (g_store)
            legacy = g_store->value(k);
    }
    if (!legacy.isValid())
        return defaultValue.toString().trimmed();

    const QString value = settingsDecodeText(legacy.toString());
    // Move the value into the Secret Service; keep the old entry when it cannot take it.
    if (answer.status == SecretStore::Status::NotFound
        && SecretStore::Write(service, k, value).status == SecretStore::Status::Ok) {
        QMutexLocker locker(&g_mutex);
        removeLocked(k);
    }
    return value;
}

HRESULT settingsRemoveEncoded(const QString& key, QString* error)
{
    const QString k = key.trimmed();
    {
        QMutexLocker locker(&g_mutex);
        if (!g_store) {
            if (error)
                *error = QStringLiteral("The settings store is not open.");
            return E_FAIL;
        }
        if (g_store->contains(k))
            removeLocked(k);
    }
    const SecretStore::Answer answer = SecretStore::Remove(secretService(), k);
    if (answer.status == SecretStore::Status::Failed) {
        if (error)
            *error = answer.error;
        return E_FAIL;
    }
    return S_OK;
}

QString settingsEncodeText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    return QString::fromLatin1(scramble(t.toUtf8()).toBase64()).trimmed();
}

QString settingsDecodeText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    return QString::fromUtf8(scramble(QByteArray::fromBase64(t.toUtf8()))).trimmed();
}

QString settingsFileName()
{
    QMutexLocker locker(&g_mutex);
    return g_store ? g_store->fileName() : QString();
}

QSettings::Format settingsFormat()
{
    QMutexLocker locker(&g_mutex);
    return g_format;
}

void settingsSetRunValue(const QString& key, const QVariant& value)
{
    QMutexLocker locker(&g_mutex);
    g_runValues.insert(key.trimmed(), value);
}

bool settingsRunValue(const QString& key, QVariant* value)
{
    QMutexLocker locker(&g_mutex);
    const auto run = g_runValues.constFind(key.trimmed());
    if (run == g_runValues.constEnd())
        return false;
    if (value)
        *value = *run;
    return true;
}

void settingsClearRunValues()
{
    QMutexLocker locker(&g_mutex);
    g_runValues.clear();
}
