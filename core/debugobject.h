#pragma once

#include <QString>

namespace KX {

// A name for diagnostics; written only while the object is being constructed.
class DebugObject
{
public:
    explicit DebugObject(const QString& name) : m_debugName(name) {}
    virtual ~DebugObject() = default;

    virtual int DebugDump(int indent) { Q_UNUSED(indent); return 0; }

    const QString& DebugName() const { return m_debugName; }
    void SetDebugName(const QString& name) { m_debugName = name; }
    void SetDebugClass(const QString& className) { m_debugName = QStringLiteral("%1.%2").arg(className, m_debugName); }
    void AddDebugSuffix(const QString& suffix) { m_debugName = QStringLiteral("%1.%2").arg(m_debugName, suffix); }

private:
    QString m_debugName;
};

} // namespace KX
