#pragma once

#include "qml/kxqmlhost.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// The main window as the start windows reach it: it notes the dials and the logouts, and has a
// window of its own for titles and placement.
class StartWindowHost : public KX::KxQmlHost
{
public:
    QStringList dials;
    int logouts = 0;
    bool connected = false;
    bool webViewOffline = false;
    bool annotating = false;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    int Dial(const QString& number, bool voice, bool data, bool remember) override
    {
        dials << QStringLiteral("%1 %2%3%4").arg(number).arg(int(voice)).arg(int(data)).arg(int(remember));
        return 0;
    }
    void DialNow(const QString& number) override { dials << number; }
    void LogoutAction() override { ++logouts; }
    bool IsConnectedCall() override { return connected; }
    bool IsWebViewOffline() override { return webViewOffline; }
    bool IsAnnotationToolBarVisible() override { return annotating; }
    QWidget* MainWidget() override { return window.get(); }
};

inline void SaveScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
