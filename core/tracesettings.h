#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>

namespace KX {

// The engine's fine-grained trace switch. Tracing is off and nothing turns it on, so the
// costly dumps it guards never run; it has no output.
class KXTraceSettings
{
public:
    KXTraceSettings() = default;
    virtual ~KXTraceSettings() = default;

    static KXTraceSettings& Instance();

    virtual int CopyFrom(const KXTraceSettings& other);
    virtual bool IsLevelEnabled(int level) const { return IsEnabled() && (static_cast<std::uint32_t>(level) & m_levelMask) != 0; }
    virtual bool IsEnabled() const { return m_enabled; }

protected:
    bool m_enabled = false;
    std::uint32_t m_levelMask = 28;
    QString m_module;
};

class KXTraceHelper : public KXTraceSettings
{
public:
    explicit KXTraceHelper(const QString& name);

private:
    QString m_name;
    [[maybe_unused]] Qt::HANDLE m_threadId;
    QElapsedTimer m_started;
};

} // namespace KX
