#include "core/tracesettings.h"

#include <QThread>

namespace KX {

int KXTraceSettings::CopyFrom(const KXTraceSettings& other)
{
    if (&other == this)
        return 1;
    m_enabled = other.m_enabled;
    m_levelMask = other.m_levelMask;
    m_module = other.m_module;
    return 0;
}

KXTraceSettings& KXTraceSettings::Instance()
{
    static KXTraceHelper instance(QStringLiteral("Default"));
    return instance;
}

KXTraceHelper::KXTraceHelper(const QString& name) : m_name(name), m_threadId(QThread::currentThreadId())
{
    m_started.start();
}

} // namespace KX
