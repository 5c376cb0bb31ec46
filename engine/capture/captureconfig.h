/*
 * Holds the settings that steer screen capture: quality and coding parameters, on/off switches,
 * and the sets of shared and hidden applications, windows, regions and masks. The inline scalar
 * getters load atomics without taking the lock, so each gives a current value of its own setting
 * but no guarantee that two successive calls match. Parameters that must agree with each other are
 * fetched through GetCoding() instead. The sets are plain std::set containers, which cannot be
 * read while another thread changes them, so callers receive copies or callbacks and not
 * references to the members. CaptureEngine hands this object on to the factory that makes its
 * capture back-end.
 */
#pragma once

#include "core/debugobject.h"
#include "core/result.h"
#include "core/simplelock.h"
#include "engine/capture/iwindowobserver.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <cstdint>
#include <set>

// Named only in references below, so a forward declaration is enough here.
class QSettings;

namespace KX {

// What the presenter shares and how its tiles are coded. Written on the GUI thread and read on
// the capture thread: scalars are atomic, the sets and the derived coding parameters change
// under the lock.
class CaptureConfig : public DebugObject
{
public:
    using IdSet = std::set<std::uint32_t>;
    using KeySet = std::set<QString>;
    using IdCallback = void (*)(std::uint32_t id, void* user);

    // Each level is a single bit, so a group of levels fits in one integer: low and good together
    // are 1 | 4 = 5. The values also rise with quality, so a plain comparison puts them in order;
    // a new level has to keep both properties.
    enum Quality : std::int32_t { kQualityLow = 1, kQualityMedium = 2, kQualityGood = 4, kQualityHigh = 8 };

    // The coding parameters of one tile, read together.
    struct Coding
    {
        // These fields depend on one another. Fetching them through the separate getters could
        // pair a palette from before a settings change with a bit depth from after it.
        bool usePev;
        std::int32_t effectiveQuality;
        std::int32_t pevPalette;
        std::int32_t pevBitsPerPixel;
        std::int32_t pevChannelBits;
        std::int32_t pevLevels;
    };

    CaptureConfig();
    // std::atomic cannot be copied, so the compiler cannot generate copying for this class. A
    // field added below must therefore be considered by hand in the copy constructor and in the
    // assignment operator.
    CaptureConfig(const CaptureConfig& other);
    CaptureConfig& operator=(const CaptureConfig& other);
    ~CaptureConfig() override = default;

    virtual HRESULT SetScreenDepth(std::uint32_t depth);
    virtual std::uint32_t GetScreenDepth() const { return m_screenDepth; }
    virtual HRESULT SetMaxQuality(std::int32_t value);
    virtual std::int32_t GetMaxQuality() const { return m_maxQuality; }
    virtual HRESULT SetMinQuality(std::int32_t value);
    virtual std::int32_t GetMinQuality() const { return m_minQuality; }
    virtual HRESULT SetQualityMask(std::int32_t value);
    virtual std::int32_t GetQualityMask() const { return m_qualityMask; }
    virtual HRESULT SetQuality(std::int32_t value);
    // Forcing low quality only masks the stored choice. With m_quality at 8 this returns 1 while
    // the flag is set, and 8 again once it is cleared, so nothing has to be saved and restored.
    virtual std::int32_t GetEffectiveQuality() const { return m_forcedLow ? kQualityLow : m_quality.load(); }
    virtual HRESULT SetColorDepth(std::int32_t value);
    virtual std::int32_t GetColorDepth() const { return m_colorDepth; }
    virtual HRESULT SetPevBitsPerPixel(std::int32_t value);
    virtual std::int32_t GetPevBitsPerPixel() const { return m_pevBitsPerPixel; }
    virtual HRESULT SetPevChannelBits(std::int32_t value);
    virtual std::int32_t GetPevChannelBits() const { return m_pevChannelBits; }
    virtual HRESULT SetPevPalette(std::int32_t value);
    virtual std::int32_t GetPevPalette() const { return m_pevPalette; }
    virtual HRESULT SetPevLevels(std::int32_t value);
    virtual std::int32_t GetPevLevels() const { return m_pevLevels; }
    virtual HRESULT SetUsePev(bool value);
    virtual bool GetUsePev() const { return m_usePev; }
    virtual std::int32_t GetScreenID() const { return m_screenId; }
    virtual HRESULT SetScreenID(std::int32_t value);
    virtual HRESULT SetUseJp2k(bool value);
    virtual bool GetUseJp2k() const { return m_useJp2k; }
    virtual HRESULT SetUseDriver(bool value);
    virtual bool GetUseDriver() const { return m_useDriver; }
    virtual HRESULT SetShareDesktop(bool value);
    virtual bool GetShareDesktop() const { return m_shareDesktop; }
    virtual HRESULT HideMe();
    virtual HRESULT GetShowMe() const { return S_OK; }
    virtual HRESULT SetWindowHidden(std::uint32_t window, bool hide);
    // The answer goes into the reference parameter. The returned HRESULT is a status, and since
    // S_OK is zero it must not be tested as if it were the bool.
    virtual HRESULT IsWindowShared(std::uint32_t window, bool& shared);
    virtual HRESULT SetWindowUnhidden(std::uint32_t window, bool unhide);
    virtual HRESULT IsWindowHidden(std::uint32_t window, bool& hidden);
    virtual HRESULT SetRefreshPeriod(std::int32_t frames);
    virtual std::int32_t GetRefreshPeriod() const { return m_refreshPeriod; }
    virtual HRESULT SetOutline(bool value);
    virtual bool GetOutline() const { return m_outline; }
    virtual HRESULT SetClipboard(bool value);
    virtual bool GetClipboard() const { return m_clipboard; }
    virtual HRESULT SetAllowRecord(bool value);
    virtual bool GetAllowRecord() const { return m_allowRecord; }
    virtual HRESULT SetAutoRecord(bool value);
    virtual bool GetAutoRecord() const { return m_autoRecord; }
    virtual HRESULT SetPinned(bool value);
    virtual bool GetPinned() const { return m_pinned; }
    virtual HRESULT SetFormatChanged(bool value);
    // Reading does not reset the flag: it stays raised until something stores false.
    virtual bool GetFormatChanged() const { return m_formatChanged; }
    virtual HRESULT SetShareSetChanged(bool value);
    virtual bool GetShareSetChanged() const { return m_shareSetChanged; }
    virtual HRESULT NormalizeQuality();
    virtual HRESULT UpdateCodingParameters();
    virtual HRESULT IsAnythingShared(bool& shared);
    virtual bool IsWindowExcluded(std::uint32_t window);
    virtual HRESULT ClearSharedItems();
    virtual bool IsNothingSelected();
    virtual bool IsApplicationNotShared(std::uint32_t id);
    virtual HRESULT ClearSharedApplications();
    virtual HRESULT UnshareApplication(std::uint32_t id);
    virtual HRESULT ShareApplication(std::uint32_t id);
    virtual bool HasNoSharedApplications();
    // A plain function pointer cannot carry state, so the caller passes its context as user.
    virtual HRESULT EnumSharedApplications(IdCallback callback, void* user);
    virtual HRESULT GetSharedApplications(IdSet& out);
    virtual bool IsWindowNotShared(std::uint32_t window);
    virtual HRESULT ClearSharedWindows();
    virtual HRESULT HideWindow(std::uint32_t window);
    virtual HRESULT ShareWindow(std::uint32_t window);
    virtual HRESULT ClearRegionsAndMasks();
    virtual HRESULT AddRegion(const QRect& rect);
    virtual HRESULT RemoveRegion(const QRect& rect);
    virtual HRESULT AddMask(const QRect& rect);
    virtual HRESULT RemoveMask(const QRect& rect);
    virtual HRESULT CheckRegions();
    virtual HRESULT GetRegions(KeySet& out);
    virtual HRESULT GetMasks(KeySet& out);
    virtual bool HasNoSharedWindows();
    virtual HRESULT EnumSharedWindows(IdCallback callback, void* user);
    virtual HRESULT GetSharedWindows(IdSet& out);
    // Forwards through a virtual call, so a subclass that overrides HasNoHiddenApplications()
    // changes both names at once.
    virtual bool HasNoHiddenApplications2() { return HasNoHiddenApplications(); }
    virtual bool IsWindowIncluded(std::uint32_t window);
    virtual HRESULT ClearHiddenItems();
    virtual bool IsApplicationNotHidden(std::uint32_t id);
    virtual HRESULT ClearHiddenApplications();
    virtual HRESULT ShowApplication(std::uint32_t id);
    virtual HRESULT HideApplication(std::uint32_t id);
    virtual bool HasNoHiddenApplications();
    virtual HRESULT EnumHiddenApplications(IdCallback callback, void* user);
    virtual HRESULT GetHiddenApplications(IdSet& out);
    virtual bool IsWindowNotHidden(std::uint32_t window);
    virtual HRESULT ClearHiddenWindows();
    virtual HRESULT UnhideWindow(std::uint32_t window);
    virtual HRESULT AddHiddenWindow(std::uint32_t window);
    virtual bool HasNoHiddenWindows();
    virtual HRESULT EnumHiddenWindows(IdCallback callback, void* user);
    virtual HRESULT GetHiddenWindows(IdSet& out);
    virtual HRESULT LoadSettings(QSettings& settings);
    virtual HRESULT SaveSettings(QSettings& settings);

    HRESULT SetObserver(IWindowObserver* observer);
    // Goes through the assignment operator, so the two ways of copying cannot drift apart.
    CaptureConfig& Assign(const CaptureConfig& other) { return *this = other; }
    // Set by the engine facade while automatic remote support runs.
    void SetForcedLow(bool value);
    bool GetForcedLow() const { return m_forcedLow; }
    std::uint32_t OwnApplicationId() const { return m_ownApplicationId; }
    // Returned by value: the caller can code a whole tile with one set of parameters even if the
    // settings change meanwhile.
    Coding GetCoding() const;
    // Desktop position of the captured area's top-left corner, kept by the capture back-end.
    void SetCapturedOrigin(const QPoint& origin) { m_capturedX = origin.x(); m_capturedY = origin.y(); }
    // CaptureEngine reports its shared rectangle as starting at (0, 0), so this offset is what
    // leads back to desktop coordinates. With an origin of (1920, 0), the point (10, 5) of the
    // captured area lies at (1930, 5) on the desktop.
    QPoint GetCapturedOrigin() const { return QPoint(m_capturedX, m_capturedY); }

    // "left,top,width,height" of an inclusive rectangle; the form the region and mask sets hold.
    static QString RectKey(const QRect& rect);
    // The rectangle of a key; numbers that do not parse read as 0.
    static QRect RectFromKey(const QString& key);

private:
    void ResetToDefaults();
    // Takes the atomic itself by reference, so one body can serve many integer setters. The bool
    // overload is needed because an atomic<bool> cannot bind to this parameter type.
    HRESULT StoreAndRecompute(std::atomic<std::int32_t>& field, std::int32_t value);
    HRESULT StoreAndRecompute(std::atomic<bool>& field, bool value);
    // This helper and the ones after it are told which set to work on, so applications and
    // windows, shared or hidden, can go through the same code.
    HRESULT Enumerate(const IdSet& set, IdCallback callback, void* user);
    HRESULT CopySet(const IdSet& set, IdSet& out);
    bool Contains(const IdSet& set, std::uint32_t id);
    HRESULT Insert(IdSet& set, std::uint32_t id);
    HRESULT Erase(IdSet& set, std::uint32_t id);
    HRESULT ClearSet(IdSet& set);
    bool IsEmpty(const IdSet& set);
    HRESULT Move(IdSet& from, IdSet& to, std::uint32_t id);
    HRESULT InsertKey(KeySet& set, const QRect& rect);
    HRESULT EraseKey(KeySet& set, const QRect& rect);

    // Mutable so that const readers such as GetCoding() are able to take it.
    mutable SimpleLock m_lock;
    // A std::set keeps ids unique and in ascending order: inserting an id twice leaves one entry,
    // and a single erase removes it.
    IdSet m_sharedApplications;
    IdSet m_hiddenApplications;
    IdSet m_sharedWindows;
    IdSet m_hiddenWindows;
    // A raw pointer that the defaulted destructor leaves untouched, so destroying the
    // configuration does not release the observer.
    std::atomic<IWindowObserver*> m_observer{nullptr};
    std::atomic<std::uint32_t> m_ownApplicationId{0};
    // Zero is none of the Quality values; it only gives the field a defined content until a real
    // level is stored. The initializers matter because a std::atomic without one may start out
    // indeterminate.
    std::atomic<std::int32_t> m_quality{0};
    std::atomic<std::int32_t> m_maxQuality{0};
    std::atomic<std::int32_t> m_minQuality{0};
    std::atomic<std::int32_t> m_qualityMask{0};
    std::atomic<std::int32_t> m_pevPalette{0};
    std::atomic<std::int32_t> m_colorDepth{0};
    std::atomic<std::uint32_t> m_screenDepth{0};
    std::atomic<std::int32_t> m_pevBitsPerPixel{0};
    std::atomic<std::int32_t> m_pevChannelBits{0};
    std::atomic<std::int32_t> m_pevLevels{0};
    std::atomic<bool> m_usePev{false};
    std::atomic<bool> m_useJp2k{false};
    std::atomic<bool> m_useDriver{false};
    std::atomic<bool> m_shareDesktop{false};
    std::atomic<bool> m_showMe{false};
    std::atomic<bool> m_outline{false};
    std::atomic<bool> m_clipboard{false};
    std::atomic<bool> m_autoRecord{false};
    std::atomic<bool> m_allowRecord{false};
    std::atomic<bool> m_pinned{false};
    std::atomic<bool> m_formatChanged{false};
    std::atomic<bool> m_shareSetChanged{false};
    std::atomic<bool> m_forcedLow{false};
    std::atomic<std::int32_t> m_refreshPeriod{0};
    std::atomic<std::int32_t> m_screenId{0};
    std::atomic<int> m_capturedX{0};
    std::atomic<int> m_capturedY{0};
    // The strings sort as text and not by position: a key starting with "100," comes before one
    // starting with "20,". Code that walks the set must not expect left-to-right order.
    KeySet m_regions;
    KeySet m_masks;
};

} // namespace KX
