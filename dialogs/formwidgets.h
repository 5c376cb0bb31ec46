#pragma once

#include <QLatin1String>

// Forms built in code: each widget gets the object name that style sheets and tests find it by.
template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
