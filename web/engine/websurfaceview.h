/*
 * Adapts a QWebView to the WebSurface interface, so that code written against WebSurface can drive
 * a page without naming QWebView. Calls that QWebView already answers are forwarded inline, while
 * work on the page, its network or its scripts is only declared here. Callbacks given to setEvents
 * are kept in m_events.
 */
#pragma once

#include "web/websurface.h"

#include <QWebView>

namespace KX {

class KxWebPage;

// The web engine's side of WebSurface: a QWebView showing a KxWebPage.
class WebSurfaceView : public QWebView, public WebSurface
{
public:
    explicit WebSurfaceView(QWidget* parent = nullptr);
    ~WebSurfaceView() override;

    QWidget* widget() override { return this; }
    // Replaces the whole set: an empty WebSurfaceEvents drops every callback, which KxWebView
    // relies on in its destructor.
    void setEvents(const WebSurfaceEvents& events) override { m_events = events; }
    void newPage(QNetworkAccessManager* network, bool portal) override;
    QNetworkAccessManager* networkAccessManager() const override;
    void enablePersistentStorage(const QString& folder) override;

    // The QWebView:: prefix is needed: an unqualified load(url) would call this override again
    // without end.
    void load(const QUrl& url) override { QWebView::load(url); }
    void setHtml(const QString& html, const QUrl& baseUrl) override { QWebView::setHtml(html, baseUrl); }
    void reload() override { QWebView::reload(); }
    QUrl url() const override { return QWebView::url(); }
    QUrl frameUrl() const override;
    QUrl failedUrl() const override;
    QString title() const override { return QWebView::title(); }
    QString plainText() const override;

    QVariant evaluate(const QString& script) override;
    void evaluateOnDocument(const QString& script) override;
    void addWindowObject(const QString& name, QObject* object) override;
    void submitLoginForm(const QString& userName, const QString& password) override;

    void setClock(std::function<qint64()> clock) override;
    bool askInterruptScript() override;
    void failLoad(const QUrl& url, bool network, int code, const QString& errorText) override;

private:
    KxWebPage* current() const;

    WebSurfaceEvents m_events;
};

} // namespace KX
