#pragma once

#include <QProxyStyle>

// The application's style: Fusion, the same on every desktop. Start-up installs it once with
// KxStyle::Install(), before the first window is made.
class KxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    KxStyle();

    // QApplication::setStyle(new KxStyle); the application owns it.
    static void Install();
};
