#pragma once

#include <QProxyStyle>

// The application's style: Fusion, the same on every desktop. Start-up installs it once with
// KxStyle::Install(), before the first window is made.
class KxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // How long a tool button with a delayed menu is pressed before its menu opens.
    static constexpr int kToolButtonPopupDelayMs = 200;

    KxStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // QApplication::setStyle(new KxStyle); the application owns it.
    static void Install();
    // Whether the application draws with a KxStyle, also under the style sheet's style that wraps
    // it once the application has a style sheet: installing it again would polish every widget anew.
    static bool IsInstalled();
};
