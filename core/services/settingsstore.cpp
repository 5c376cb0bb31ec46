#include "core/services/settingsstore.h"

#include "core/services/secretstore.h"

#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QMutex>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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
QString g_profile;
QSettings::Format g_format = QSettings::NativeFormat;
// Guarded by g_mutex too.
QHash<QString, QVariant> g_runValues;

QString secretService()
{
    QMutexLocker locker(&g_mutex);
    return kOrganisation + QLatin1Char('/') + g_application;
}

// Guarded by g_mutex too: why the last write did not reach the file, empty after a good one.
QString g_writeError;

void makeStoreLocked()
{
    g_store = std::make_unique<QSettings>(g_format, QSettings::UserScope, kOrganisation, g_application);
}

// What a just written file must show: a line for every key the store held, and its last line
// whole. The file is read as bytes: a second QSettings on it would share the store's cached copy.
bool readsBack(const QString& path, int keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return false;
    int entries = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray entry = line.trimmed();
        if (!entry.isEmpty() && !entry.startsWith('[') && !entry.startsWith(';') && entry.contains('='))
            ++entries;
    }
    return entries >= keys;
}

struct FileStamp
{
    struct stat info {};
    bool present = false;

    explicit FileStamp(const QByteArray& path) { present = ::stat(path.constData(), &info) == 0; }
    bool SameFile(const FileStamp& other) const
    {
        return present && other.present && info.st_dev == other.info.st_dev && info.st_ino == other.info.st_ino;
    }
    bool Same(const FileStamp& other) const
    {
        return present == other.present && (!present || (SameFile(other) && info.st_size == other.info.st_size
                                                          && info.st_mtim.tv_sec == other.info.st_mtim.tv_sec
                                                          && info.st_mtim.tv_nsec == other.info.st_mtim.tv_nsec));
    }
};

// Runs a write of the settings library so that it never leaves a good settings file replaced by a
// short one: on a full disk the library renames a file cut short over the old one and reports no
// error. The file as it was stays reachable under a second name during the write (a hard link,
// which needs no room on the disk) and comes back when what was written does not read back whole.
// `write` answers whether the library reported success, and the keys the file must now hold.
template <typename Write>
bool writeGuarded(const QString& path, Write write)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray kept = QFile::encodeName(path + QStringLiteral(".kept"));
    const FileStamp before(file);
    ::unlink(kept.constData());
    const bool keeping = before.present && ::link(file.constData(), kept.constData()) == 0;
    QStringList held;
    const bool reported = write(&held);
    const FileStamp after(file);
    // A store with nothing to write leaves the file alone; only a new file needs reading.
    const bool good = reported && (after.Same(before) || (after.present && readsBack(path, held.size())));
    // Renaming a link over the file it links to does nothing: where the file stayed, the link
    // only goes.
    if (keeping && (good || after.SameFile(before) || ::rename(kept.constData(), file.constData()) != 0))
        ::unlink(kept.constData());
    return good;
}

// Another process that writes the same file holds its lock for a moment; one that is stopped or
// hangs holds it for good, and the settings library would wait on it until the lock's age makes it
// stale (half a minute, and longer on a busy machine): a start would stand still before it could
// say anything. A write waits this long for the lock; once it was seen held that long, the next
// writes do not wait again until the lock is free. Guarded by g_mutex.
constexpr int kLockWaitMs = 1000;
bool g_lockHeldElsewhere = false;

// True when the settings library can take the file's lock at once (or cannot take it for another
// reason, which it reports itself); otherwise `holder` says who holds it. Callers hold g_mutex.
bool lockFreeLocked(const QString& path, QString* holder)
{
    QLockFile probe(path + QStringLiteral(".lock"));
    if (probe.tryLock(g_lockHeldElsewhere ? 0 : kLockWaitMs)) {
        probe.unlock();
        g_lockHeldElsewhere = false;
        return true;
    }
    if (probe.error() != QLockFile::LockFailedError)
        return true;
    g_lockHeldElsewhere = true;
    qint64 pid = 0;
    QString host;
    QString application;
    probe.getLockInfo(&pid, &host, &application);
    *holder = pid > 0 ? QStringLiteral("%1 (process %2)").arg(application.isEmpty() ? QStringLiteral("another program") : application).arg(pid)
                      : QStringLiteral("another program");
    return false;
}

// Whether a write may change the store now: not while another process holds the file's lock, so
// the store never holds a change its file could not take (and its last write, as it goes, has
// nothing to wait for). Callers hold g_mutex.
bool writableLocked()
{
    QString holder;
    if (lockFreeLocked(g_store->fileName(), &holder))
        return true;
    g_writeError = QStringLiteral("The settings file %1 is in use by %2, which does not let it go; it keeps its "
                                  "earlier values.")
                       .arg(g_store->fileName(), holder);
    return false;
}

bool lockHeldElsewhere()
{
    QMutexLocker locker(&g_mutex);
    return g_lockHeldElsewhere;
}

// Writes the store's changes to its file. Callers hold g_mutex.
bool syncLocked()
{
    if (!g_store)
        return false;
    const QString path = g_store->fileName();
    if (writeGuarded(path, [](QStringList* held) {
            g_store->sync();
            // After a sync the store holds what it merged from the file and wrote back.
            *held = g_store->allKeys();
            return g_store->status() == QSettings::NoError;
        })) {
        g_writeError.clear();
        return true;
    }
    g_writeError = QStringLiteral("The settings file %1 could not be written (is the disk full?); it keeps its "
                                  "earlier values.")
                       .arg(path);
    return false;
}

// A store goes with a last write of what it still holds: guarded like every other.
void dropLocked()
{
    if (!g_store)
        return;
    writeGuarded(g_store->fileName(), [](QStringList* held) {
        *held = g_store->allKeys();
        g_store.reset();
        return true;
    });
}

// The keys a write changes, as they were: a write the file did not take is taken back, so the
// store answers what the disk holds. (The settings library shares one copy of a file among its
// objects and keeps a failed change in it, so a store made anew would still hold it.)
class Undo
{
public:
    void remember(const QString& key)
    {
        m_keys.append({key, g_store->contains(key), g_store->value(key)});
    }
    HRESULT settle(bool synced)
    {
        if (synced)
            return S_OK;
        for (auto it = m_keys.crbegin(); it != m_keys.crend(); ++it) {
            if (it->present)
                g_store->setValue(it->key, it->value);
            else
                g_store->remove(it->key);
        }
        return E_FAIL;
    }

private:
    struct Entry
    {
        QString key;
        bool present;
        QVariant value;
    };
    QVector<Entry> m_keys;
};

// Both callers hold g_mutex.
HRESULT openLocked(const QString& application)
{
    g_application = application.trimmed();
    if (g_store) {
        syncLocked();
        dropLocked();
    }
    makeStoreLocked();
    return g_store ? S_OK : E_FAIL;
}

HRESULT setLocked(const QString& key, const QVariant& value)
{
    if (!g_store || !writableLocked())
        return E_FAIL;
    Undo undo;
    undo.remember(key);
    g_store->setValue(key, value);
    return undo.settle(syncLocked());
}

HRESULT removeLocked(const QString& key)
{
    if (!g_store || !writableLocked())
        return E_FAIL;
    Undo undo;
    undo.remember(key);
    g_store->remove(key);
    return undo.settle(syncLocked());
}

// A store whose file cannot be written still answers from memory: the probe has to reach the disk.
bool probe()
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return false;
    const bool kept = Succeeded(setLocked(kProbeKey, true)) && g_store->value(kProbeKey).toBool();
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
    // Another process holds the file: the store answers what the file holds, and writes are
    // refused (and reported) until it lets go. A second start goes on to find out who that is.
    if (lockHeldElsewhere())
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

QString settingsApplicationName()
{
    QMutexLocker locker(&g_mutex);
    return g_application;
}

HRESULT settingsOpenProfile(const QString& applicationName)
{
    QMutexLocker locker(&g_mutex);
    const QString name = applicationName.trimmed();
    g_profile = name == QLatin1String("Panoptix") ? QString() : name;
    return openLocked(applicationName);
}

QString settingsProfileName()
{
    QMutexLocker locker(&g_mutex);
    return g_profile;
}

HRESULT settingsClose()
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return S_FALSE;
    syncLocked();
    dropLocked();
    return S_OK;
}

HRESULT settingsSync()
{
    QMutexLocker locker(&g_mutex);
    if (!g_store)
        return E_FAIL;
    return syncLocked() ? S_OK : E_FAIL;
}

HRESULT settingsSetValue(const QString& key, const QVariant& value)
{
    QMutexLocker locker(&g_mutex);
    return setLocked(key.trimmed(), value);
}

HRESULT settingsSetValues(const QVector<QPair<QString, QVariant>>& values)
{
    QMutexLocker locker(&g_mutex);
    if (!g_store || !writableLocked())
        return E_FAIL;
    Undo undo;
    for (const auto& value : values) {
        undo.remember(value.first.trimmed());
        g_store->setValue(value.first.trimmed(), value.second);
    }
    return undo.settle(syncLocked());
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

QString settingsWriteError()
{
    QMutexLocker locker(&g_mutex);
    return g_writeError;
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
