#pragma once

#include <QUrl>
#include <QWebPage>

#include <functional>

namespace KX {

// The page object of the portal views. Its main frame shows only the service's own pages over
// https: links and new windows that lead elsewhere open in the desktop's browser, and other
// navigation away is refused. Load errors and the page's console output go to the log; a network
// "content not found" (203) error is announced, as it means the page is not reachable online.
class KxWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit KxWebPage(QObject* parent = nullptr);

    bool extension(Extension extension, const ExtensionOption* option = nullptr,
                   ExtensionReturn* output = nullptr) override;
    bool supportsExtension(Extension extension) const override;

    // A monotonic clock in milliseconds for the long-script bound; tests inject theirs.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // The address whose page did not come and whose notice the main frame shows in its place.
    QUrl failedUrl() const { return m_failedUrl; }

signals:
    void SignalNetworkError203();

public slots:
    bool shouldInterruptJavaScript() override;

protected:
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID) override;
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;

private:
    std::function<qint64()> m_clock;
    qint64 m_scriptStartMs = -1;
    qint64 m_lastAskMs = -1;
    QUrl m_failedUrl;
};

} // namespace KX
