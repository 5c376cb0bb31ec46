#pragma once

#include "core/debugobject.h"
#include "core/result.h"

#include <QIcon>
#include <QRect>
#include <QString>
#include <QVector>

#include <cstdint>

namespace KX {

class CaptureConfig;
class IScreenSource;

// One screen the share chooser can offer.
struct Monitor
{
    QString name;
    QRect geometry{0, 0, -1, -1};
    QRect workArea{0, 0, -1, -1};
    bool primary = false;
    bool shared = false;
    void* reserved = nullptr;
};

// The monitors to offer, in the screens' order. A screen that overlaps the primary one (a mirror)
// is left out; names keep the screen's own number.
class Monitors : public DebugObject
{
public:
    // Null screens: the ones the display context uses.
    explicit Monitors(CaptureConfig* owner, IScreenSource* screens = nullptr);
    ~Monitors() override;

    virtual HRESULT Refresh();
    virtual HRESULT Clear();

    CaptureConfig* Owner() const { return m_owner; }
    int Count() const { return m_entries.size(); }
    const Monitor& At(int index) const { return m_entries.at(index); }

private:
    IScreenSource* m_screens;
    CaptureConfig* m_owner;
    QVector<Monitor> m_entries;
};

// A shareable application; this platform lists none. The share chooser tells an entry what the
// presenter chose; what an entry makes of that is its back-end's affair.
class ApplicationEntry
{
public:
    virtual QString name() const { return QString(); }
    virtual std::uint32_t id() const = 0;
    virtual QIcon icon() const { return QIcon(); }
    virtual void setShared(bool) {}
    virtual bool isShownSelf() const { return false; }
    virtual void setDesktopShared(bool) {}
    virtual bool isSharedSelf() const { return false; }
    virtual void setChooserWindow(quintptr, bool) {}
    virtual void setItem(void* item) { m_item = item; }
    virtual void* item() const { return m_item; }
    virtual void release() = 0;

protected:
    virtual ~ApplicationEntry() = default;

private:
    void* m_item = nullptr;
};

class Applications : public DebugObject
{
public:
    explicit Applications(CaptureConfig* owner);
    ~Applications() override;

    virtual HRESULT Refresh();
    virtual HRESULT Clear();
    HRESULT Find(std::uint32_t id) const;

    CaptureConfig* Owner() const { return m_owner; }
    int Count() const { return m_entries.size(); }
    ApplicationEntry* At(int index) const { return m_entries.at(index); }
    void Append(ApplicationEntry* entry) { m_entries.append(entry); }

private:
    CaptureConfig* m_owner;
    QVector<ApplicationEntry*> m_entries;
};

} // namespace KX
