/*
 * Decides which links may be opened or fetched, and rewrites links by a list of regular expression
 * rules. The storage hosts come from a stored list and from an optional callback, and
 * storageHosts() merges both each time isStorageLink() needs them. One mutex guards the list and
 * the callback. Rewriting uses none of this shared state and works only on its arguments.
 */
#include "whiteboard/items/linkpolicy.h"

#include <QMutex>
#include <QRegularExpression>
#include <QUrl>

namespace KX {

namespace {
QMutex g_hostsLock;
QStringList g_storageHosts;
std::function<QStringList()> g_hostSource;

// The caller must hold g_hostsLock, since this does not lock. Names are trimmed, lowercased and
// kept once, the form isStorageLink() compares against.
void addHosts(const QStringList& hosts)
{
    for (const QString& host : hosts) {
        const QString name = host.trimmed().toLower();
        if (!name.isEmpty() && !g_storageHosts.contains(name))
            g_storageHosts.append(name);
    }
}
} // namespace

bool LinkPolicy::isOpenableLink(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mail link has no host, so its address is looked for in the path.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void LinkPolicy::setStorageHosts(const QStringList& hosts)
{
    QMutexLocker lock(&g_hostsLock);
    g_storageHosts.clear();
    addHosts(hosts);
}

void LinkPolicy::addStorageHosts(const QStringList& hosts)
{
    QMutexLocker lock(&g_hostsLock);
    addHosts(hosts);
}

void LinkPolicy::setStorageHostSource(std::function<QStringList()> source)
{
    QMutexLocker lock(&g_hostsLock);
    g_hostSource = std::move(source);
}

QStringList LinkPolicy::storageHosts()
{
    std::function<QStringList()> source;
    QStringList hosts;
    {
        QMutexLocker lock(&g_hostsLock);
        source = g_hostSource;
        hosts = g_storageHosts;
    }
    // The callback runs on a copy after the lock is released. QMutex is not recursive by default,
    // so a source that called back into this class would otherwise deadlock.
    if (source) {
        for (const QString& host : source()) {
            const QString name = host.trimmed().toLower();
            if (!name.isEmpty() && !hosts.contains(name))
                hosts.append(name);
        }
    }
    return hosts;
}

bool LinkPolicy::isStorageLink(const QString& link)
{
    if (link.size() > kMaxLinkLength)
        return false;
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString& allowed : storageHosts()) {
        // The host itself or one of its subdomains, never a look-alike suffix ("evilhost.com").
        if (host == allowed || host.endsWith(QLatin1Char('.') + allowed))
            return true;
    }
    return false;
}

QString LinkPolicy::rewriteLink(const QString& link, const QString& rules, QStringList* rejected)
{
    if (link.size() > kMaxLinkLength) {
        if (rejected)
            rejected->append(QStringLiteral("link longer than %1 characters").arg(kMaxLinkLength));
        return link;
    }
    QString result = link;
    int applied = 0;
    const QStringList lines = rules.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() < 2)
            continue;
        if (applied >= kMaxRules) {
            if (rejected)
                rejected->append(QStringLiteral("more than %1 rules").arg(kMaxRules));
            break;
        }
        // Invalid and over-long patterns count towards the limit too; lines without a tab do not.
        ++applied;
        // The added parentheses make the whole match group 1, so a rule's own first group is \2 in
        // the replacement.
        const QString pattern = QStringLiteral("(%1)").arg(parts.at(0)).trimmed();
        // The 2 allows for those parentheses: a 256 character pattern becomes 258 and still
        // passes.
        if (pattern.size() > kMaxPatternLength + 2) {
            if (rejected)
                rejected->append(QStringLiteral("pattern longer than %1 characters").arg(kMaxPatternLength));
            continue;
        }
        const QRegularExpression expression(pattern);
        if (!expression.isValid()) {
            if (rejected)
                rejected->append(QStringLiteral("invalid pattern: %1").arg(expression.errorString()));
            continue;
        }
        // Works on a copy, so a result that grows too long is dropped and the next rule continues
        // from the last accepted link.
        const QString replaced = QString(result).replace(expression, parts.at(1).trimmed());
        if (replaced.size() > kMaxLinkLength) {
            if (rejected)
                rejected->append(QStringLiteral("rewritten link too long"));
            continue;
        }
        result = replaced;
    }
    return result;
}

} // namespace KX
