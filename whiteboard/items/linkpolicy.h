#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace KX {

// Which links the whiteboard follows, and how the account's link-rewrite rules are applied.
class LinkPolicy
{
public:
    // Rules are bounded: few of them, short patterns, short links. Each pattern is a regular
    // expression whose matching is cut off by the engine's match limit, so a pattern that
    // backtracks without end fails that rule instead of hanging the GUI thread.
    static constexpr int kMaxRules = 32;
    static constexpr int kMaxPatternLength = 256;
    static constexpr int kMaxLinkLength = 2048;

    // Links from peers and files open only for http, https and mailto.
    static bool isOpenableLink(const QString& link);

    // Picture links are fetched only over https from the service's storage hosts: the hosts set
    // here (those the service named for its storage) and those the source gives (the service's
    // own hosts, which change as the client learns them). Read on the GUI thread.
    static void setStorageHosts(const QStringList& hosts);
    static void addStorageHosts(const QStringList& hosts);
    static void setStorageHostSource(std::function<QStringList()> source);
    static QStringList storageHosts();
    static bool isStorageLink(const QString& link);

    // Applies the rules text ("pattern<TAB>replacement" per line) to a link. Bad rules (invalid
    // or over-long patterns, rules past the limit) are skipped and reported in `rejected`.
    static QString rewriteLink(const QString& link, const QString& rules, QStringList* rejected = nullptr);
};

} // namespace KX
