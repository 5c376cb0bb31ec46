#pragma once

#include "engine/capture/iscreensource.h"

namespace KX {

// The screens Qt knows (QScreen); needs a QGuiApplication.
class QtScreenSource : public IScreenSource
{
public:
    int ScreenCount() const override;
    int PrimaryScreen() const override;
    QRect ScreenGeometry(int index) const override;
    bool IsScreenEnabled(int index) const override;
    QRect AvailableGeometry(int index) const override;
};

} // namespace KX
