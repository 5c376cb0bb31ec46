/*
 * Holds what is shared and how it is coded, readable while other threads change it: single values
 * are atomics, the id and rectangle sets sit behind m_lock. Setters that bear on quality store
 * their field and run UpdateCodingParameters under one lock hold, which derives quality limits,
 * colour depth and the PEV row; GetCoding reads the result as one piece. Windows and applications
 * move between shared and hidden sets through small locked helpers, and window changes are also
 * told to an observer once the lock is free. LoadSettings and SaveSettings exchange the choices
 * with QSettings.
 */
#include "engine/capture/captureconfig.h"

#include <QSettings>
#include <QStringList>
#include <QThread>

namespace KX {

namespace {
constexpr std::int32_t kDefaultQuality = 4;
constexpr std::int32_t kDefaultQualityMask = 14;
constexpr std::int32_t kAdaptivePalette = -1;
constexpr std::int32_t kTrueColourDepth = 24;
constexpr std::int32_t kHighColourDepth = 16;
constexpr std::int32_t kLowColourDepth = 4;
constexpr std::int32_t kMediumColourDepth = 8;
constexpr std::int32_t kFullChannelBits = 8;
constexpr std::int32_t kReducedChannelBits = 5;
constexpr std::int32_t kDefaultPevLevels = 2;
constexpr std::int32_t kGoodPevLevels = 7;
constexpr std::int32_t kGreysPalette = 3;
constexpr std::int32_t kCubePalette = 0;
constexpr std::int32_t kQualityBits = 15;
constexpr std::int32_t kNoScreen = -1;

// One row of the PEV table: palette, bits per pixel, channel bits, levels.
struct PevRow
{
    std::int32_t palette, bitsPerPixel, channelBits, levels;
};
// Palette ids 3 and 0 match the greys and the 216-colour cube of BuiltinPalettes; -1 lies outside
// its range 0..3, so no built-in table belongs to it.
constexpr PevRow kPevLow{kGreysPalette, kTrueColourDepth, kFullChannelBits, 0};
constexpr PevRow kPevGood{kAdaptivePalette, kHighColourDepth, kReducedChannelBits, kGoodPevLevels};
constexpr PevRow kPevHigh{kAdaptivePalette, kTrueColourDepth, kFullChannelBits, 0};
constexpr PevRow kPevMedium{kCubePalette, kTrueColourDepth, kFullChannelBits, 0};

const char* const kKeyOutline = "Outline";
const char* const kKeyClipboard = "Clipboard";
const char* const kKeyAutoRecord = "AutoRecord";
const char* const kKeyAllowRecord = "AllowRecord";
const char* const kKeyPinned = "Pinned";
const char* const kKeyUsePev = "UsePev";
const char* const kKeyUseJp2k = "UseJp2k";
const char* const kKeyUseDriver = "UseDriver";
const char* const kKeyQuality = "Quality";
const char* const kKeyQualityMask = "QualityMask";
const char* const kKeyShareDesktop = "ShareDesktop";
const char* const kKeyHideMe = "HideMe";
const char* const kKeyScreenId = "ScreenID";

// Qt hands out the thread id as a pointer-sized handle; the low 32 bits are kept so that it fits
// the id sets.
std::uint32_t CurrentThreadId()
{
    return static_cast<std::uint32_t>(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}
} // namespace

CaptureConfig::CaptureConfig() : DebugObject(QStringLiteral("CaptureConfig"))
{
    ResetToDefaults();
}

CaptureConfig::CaptureConfig(const CaptureConfig& other) : DebugObject(QStringLiteral("CaptureConfig"))
{
    // Assignment does not touch m_forcedLow, so the defaults have to be in place first to give it
    // a value.
    ResetToDefaults();
    *this = other;
}

// Also drops the observer, which has to be set again afterwards. The own id is recorded but not
// put into the hidden set; HideMe does that.
void CaptureConfig::ResetToDefaults()
{
    {
        CAutoLock lock(&m_lock);
        m_sharedApplications.clear();
        m_hiddenApplications.clear();
        m_sharedWindows.clear();
        m_hiddenWindows.clear();
        m_regions.clear();
        m_masks.clear();
    }
    m_observer = nullptr;
    // The id of whichever thread runs the reset, not of the one that later reads the
    // configuration.
    m_ownApplicationId = CurrentThreadId();
    // The coding fields are set directly here, without a recompute. The first setter that calls
    // UpdateCodingParameters derives them afresh from quality, mask and screen depth.
    m_quality = kDefaultQuality;
    m_maxQuality = kQualityGood;
    m_minQuality = kQualityMedium;
    m_qualityMask = kDefaultQualityMask;
    m_pevPalette = kAdaptivePalette;
    m_colorDepth = kTrueColourDepth;
    m_screenDepth = kTrueColourDepth;
    m_pevBitsPerPixel = kTrueColourDepth;
    m_pevChannelBits = kFullChannelBits;
    m_pevLevels = kDefaultPevLevels;
    m_usePev = false;
    m_useJp2k = false;
    m_useDriver = true;
    m_shareDesktop = true;
    m_showMe = false;
    m_outline = true;
    m_clipboard = true;
    m_autoRecord = false;
    m_allowRecord = false;
    m_pinned = true;
    m_formatChanged = false;
    m_shareSetChanged = false;
    m_forcedLow = false;
    m_refreshPeriod = 0;
    m_screenId = kNoScreen;
}

// Copies in two stages so that the two objects' locks are never held together: the sets are first
// copied out under the other's lock, then swapped in under this one's. Two threads assigning a to
// b and b to a therefore cannot block each other.
CaptureConfig& CaptureConfig::operator=(const CaptureConfig& other)
{
    if (this == &other)
        return *this;
    m_observer = other.m_observer.load();
    m_ownApplicationId = other.m_ownApplicationId.load();
    {
        // Recomputes on the other object hold this lock, so the quality, its limits, the depths
        // and the PEV values read here belong to one state.
        CAutoLock lock(&other.m_lock);
        m_quality = other.m_quality.load();
        m_minQuality = other.m_minQuality.load();
        m_maxQuality = other.m_maxQuality.load();
        m_qualityMask = other.m_qualityMask.load();
        m_pevPalette = other.m_pevPalette.load();
        m_pevBitsPerPixel = other.m_pevBitsPerPixel.load();
        m_pevChannelBits = other.m_pevChannelBits.load();
        m_pevLevels = other.m_pevLevels.load();
        m_colorDepth = other.m_colorDepth.load();
        m_screenDepth = other.m_screenDepth.load();
    }
    m_usePev = other.m_usePev.load();
    m_useJp2k = other.m_useJp2k.load();
    m_useDriver = other.m_useDriver.load();
    m_shareDesktop = other.m_shareDesktop.load();
    m_outline = other.m_outline.load();
    m_clipboard = other.m_clipboard.load();
    m_autoRecord = other.m_autoRecord.load();
    m_allowRecord = other.m_allowRecord.load();
    m_pinned = other.m_pinned.load();
    m_formatChanged = other.m_formatChanged.load();
    m_shareSetChanged = other.m_shareSetChanged.load();
    m_refreshPeriod = other.m_refreshPeriod.load();
    m_screenId = other.m_screenId.load();
    m_showMe = false;

    KeySet regions, masks;
    const_cast<CaptureConfig&>(other).GetRegions(regions);
    const_cast<CaptureConfig&>(other).GetMasks(masks);
    IdSet sharedApps, hiddenApps, sharedWindows, hiddenWindows;
    auto& source = const_cast<CaptureConfig&>(other);
    source.GetSharedApplications(sharedApps);
    source.GetHiddenApplications(hiddenApps);
    source.GetSharedWindows(sharedWindows);
    source.GetHiddenWindows(hiddenWindows);
    {
        // Swapping keeps the hold short: the old contents end up in the locals and are freed after
        // the lock is released.
        CAutoLock lock(&m_lock);
        m_regions.swap(regions);
        m_masks.swap(masks);
        m_sharedApplications.swap(sharedApps);
        m_hiddenApplications.swap(hiddenApps);
        m_sharedWindows.swap(sharedWindows);
        m_hiddenWindows.swap(hiddenWindows);
    }
    // Must follow the swap, which would otherwise throw away the own id just added to the hidden
    // set.
    HideMe();
    return *this;
}

// Store and recompute under one lock hold, so a reader of GetCoding never sees half of a change.
HRESULT CaptureConfig::StoreAndRecompute(std::atomic<std::int32_t>& field, std::int32_t value)
{
    CAutoLock lock(&m_lock);
    field = value;
    // Takes m_lock a second time on the same thread, so the lock has to be re-entrant.
    return UpdateCodingParameters();
}

HRESULT CaptureConfig::StoreAndRecompute(std::atomic<bool>& field, bool value)
{
    CAutoLock lock(&m_lock);
    field = value;
    return UpdateCodingParameters();
}

HRESULT CaptureConfig::SetScreenDepth(std::uint32_t depth)
{
    CAutoLock lock(&m_lock);
    m_screenDepth = depth;
    return UpdateCodingParameters();
}

// Both limits are derived values: the recompute sets them again from the PEV switch, the screen
// depth and the driver switch.
HRESULT CaptureConfig::SetMaxQuality(std::int32_t value) { return StoreAndRecompute(m_maxQuality, value); }
HRESULT CaptureConfig::SetMinQuality(std::int32_t value) { return StoreAndRecompute(m_minQuality, value); }
HRESULT CaptureConfig::SetQualityMask(std::int32_t value) { return StoreAndRecompute(m_qualityMask, value); }
HRESULT CaptureConfig::SetQuality(std::int32_t value) { return StoreAndRecompute(m_quality, value); }
// With PEV on, the recompute replaces these four PEV values with the row chosen for the quality.
// With PEV off it sets only the palette, to -1, and leaves bits per pixel, channel bits and levels
// as stored.
HRESULT CaptureConfig::SetPevBitsPerPixel(std::int32_t value) { return StoreAndRecompute(m_pevBitsPerPixel, value); }
HRESULT CaptureConfig::SetPevChannelBits(std::int32_t value) { return StoreAndRecompute(m_pevChannelBits, value); }
HRESULT CaptureConfig::SetPevPalette(std::int32_t value) { return StoreAndRecompute(m_pevPalette, value); }
HRESULT CaptureConfig::SetPevLevels(std::int32_t value) { return StoreAndRecompute(m_pevLevels, value); }
HRESULT CaptureConfig::SetUsePev(bool value) { return StoreAndRecompute(m_usePev, value); }
HRESULT CaptureConfig::SetUseJp2k(bool value) { return StoreAndRecompute(m_useJp2k, value); }
HRESULT CaptureConfig::SetUseDriver(bool value) { return StoreAndRecompute(m_useDriver, value); }

HRESULT CaptureConfig::SetColorDepth(std::int32_t value)
{
    CAutoLock lock(&m_lock);
    // An equal depth returns early, so it neither marks the format as changed nor triggers a
    // recompute.
    if (m_colorDepth == value)
        return S_FALSE;
    m_formatChanged = true;
    // The recompute has the last word on the depth: with PEV on, a request for 16 ends at 24
    // again, and the format stays marked as changed.
    m_colorDepth = value;
    return UpdateCodingParameters();
}

HRESULT CaptureConfig::SetScreenID(std::int32_t value)
{
    m_screenId = value;
    return S_OK;
}

HRESULT CaptureConfig::SetShareDesktop(bool value)
{
    // exchange returns the old value, so the flag is raised only by a real change. It is not
    // lowered here; SetShareSetChanged(false) does that.
    if (m_shareDesktop.exchange(value) != value)
        m_shareSetChanged = true;
    // The own application is shown only while the desktop is shared and m_showMe is set; in the
    // other cases its id goes into the hidden set.
    if (m_shareDesktop && m_showMe)
        ShowApplication(m_ownApplicationId);
    else
        HideApplication(m_ownApplicationId);
    return S_OK;
}

HRESULT CaptureConfig::HideMe()
{
    // Cleared as well as hiding, so that a later SetShareDesktop(true) does not bring the own
    // application back.
    m_showMe = false;
    return HideApplication(m_ownApplicationId);
}

HRESULT CaptureConfig::SetWindowHidden(std::uint32_t window, bool hide)
{
    // The two directions are not mirror images: HideWindow takes the id out of the shared set,
    // while ShareWindow only adds it there and leaves the hidden set alone.
    return hide ? HideWindow(window) : ShareWindow(window);
}

HRESULT CaptureConfig::IsWindowShared(std::uint32_t window, bool& shared)
{
    shared = Contains(m_sharedWindows, window);
    return S_OK;
}

HRESULT CaptureConfig::SetWindowUnhidden(std::uint32_t window, bool unhide)
{
    // Here unhiding is the move, from hidden to shared, and the opposite call only adds to the
    // hidden set.
    return unhide ? UnhideWindow(window) : AddHiddenWindow(window);
}

HRESULT CaptureConfig::IsWindowHidden(std::uint32_t window, bool& hidden)
{
    hidden = Contains(m_hiddenWindows, window);
    return S_OK;
}

HRESULT CaptureConfig::SetRefreshPeriod(std::int32_t frames)
{
    m_refreshPeriod = frames;
    return S_OK;
}

HRESULT CaptureConfig::SetOutline(bool value) { m_outline = value; return S_OK; }
HRESULT CaptureConfig::SetClipboard(bool value) { m_clipboard = value; return S_OK; }
HRESULT CaptureConfig::SetAllowRecord(bool value) { m_allowRecord = value; return S_OK; }
HRESULT CaptureConfig::SetAutoRecord(bool value) { m_autoRecord = value; return S_OK; }
HRESULT CaptureConfig::SetPinned(bool value) { m_pinned = value; return S_OK; }
HRESULT CaptureConfig::SetFormatChanged(bool value) { m_formatChanged = value; return S_OK; }
HRESULT CaptureConfig::SetShareSetChanged(bool value) { m_shareSetChanged = value; return S_OK; }

// Picks the low PEV row without touching m_quality, so lifting the force brings back the row of
// the chosen quality. With PEV off the flag has no effect on the coding values.
void CaptureConfig::SetForcedLow(bool value)
{
    CAutoLock lock(&m_lock);
    m_forcedLow = value;
    UpdateCodingParameters();
}

// Reduces m_quality to the bits the mask allows and makes sure that something remains. Several
// bits may survive together; the callers' switch and row choice treat such a value like medium
// unless the clamp changes it.
HRESULT CaptureConfig::NormalizeQuality()
{
    CAutoLock lock(&m_lock);
    const std::int32_t mask = m_qualityMask;
    std::int32_t quality = m_quality & kQualityBits;
    for (std::int32_t bit : {kQualityHigh, kQualityGood, kQualityMedium, kQualityLow}) {
        if (!(mask & bit))
            quality &= ~bit;
    }
    if (quality == 0) {
        // Nothing allowed is left, so a replacement is taken from the mask in the order good,
        // medium, high. Good is also the last resort, which keeps the result from ever being 0.
        if (mask & kQualityGood)
            quality = kQualityGood;
        else if (mask & kQualityMedium)
            quality = kQualityMedium;
        else if (mask & kQualityHigh)
            quality = kQualityHigh;
        else
            quality = kQualityGood;
    }
    m_quality = quality;
    return S_OK;
}

// Derives limits, quality, palette and depth from the stored switches. The clamped quality
// overwrites the requested one, which is kept nowhere else, so the next recompute starts from the
// clamped value.
HRESULT CaptureConfig::UpdateCodingParameters()
{
    CAutoLock lock(&m_lock);
    NormalizeQuality();
    // Remembered before either branch writes the depth, for the comparison at the end.
    const std::int32_t previousDepth = m_colorDepth;
    std::int32_t quality = m_quality;
    if (m_usePev) {
        // The depth is 24 for every PEV row, even for good, whose own bits per pixel are 16.
        // Moving between PEV qualities therefore does not mark the format as changed.
        m_colorDepth = kTrueColourDepth;
        m_maxQuality = kQualityHigh;
        m_minQuality = kQualityLow;
        quality = quality > kQualityHigh ? kQualityHigh : quality < kQualityLow ? kQualityLow : quality;
        m_quality = quality;
        // The forced flag is tested first and so overrides any quality. A value equal to none of
        // low, good and high takes the medium row.
        const PevRow& row = m_forcedLow || quality == kQualityLow ? kPevLow
            : quality == kQualityGood                              ? kPevGood
            : quality == kQualityHigh                              ? kPevHigh
                                                                   : kPevMedium;
        m_pevPalette = row.palette;
        m_pevBitsPerPixel = row.bitsPerPixel;
        m_pevChannelBits = row.channelBits;
        m_pevLevels = row.levels;
    } else {
        const std::uint32_t screenDepth = m_screenDepth;
        // The screen caps the quality: 24 bits or more allow high, 16 to 23 allow good, and below
        // 16 only low is left. High on a 16-bit screen thus becomes good, coded at 16 bits.
        const std::int32_t maxQuality = screenDepth > 23 ? kQualityHigh : screenDepth < 16 ? kQualityLow : kQualityGood;
        // Without the driver the lower limit is good. Low on a 24-bit screen is then raised to
        // good, but on an 8-bit screen the cap of low wins and the depth becomes 4.
        const std::int32_t minQuality = m_useDriver ? kQualityLow : kQualityGood;
        m_maxQuality = maxQuality;
        m_minQuality = minQuality;
        // The maximum wins a conflict, and a second run leaves the result as it is.
        quality = std::min(std::max(quality, minQuality), maxQuality);
        m_quality = quality;
        m_pevPalette = kAdaptivePalette;
        switch (quality) {
        case kQualityGood:
            m_colorDepth = std::min<std::int32_t>(std::int32_t(screenDepth), kHighColourDepth);
            break;
        case kQualityHigh:
            m_colorDepth = kTrueColourDepth;
            break;
        case kQualityLow:
            m_colorDepth = kLowColourDepth;
            break;
        // Medium, and any value with several quality bits still set, is coded at 8 bits.
        default:
            m_colorDepth = kMediumColourDepth;
            break;
        }
    }
    // Only ever raises the flag, so a change seen by an earlier recompute stays pending until
    // SetFormatChanged(false).
    if (m_colorDepth != previousDepth)
        m_formatChanged = true;
    return S_OK;
}

CaptureConfig::Coding CaptureConfig::GetCoding() const
{
    CAutoLock lock(&m_lock);
    // The lock covers the whole list. Reading the same values through separate getters could pair
    // the old quality with the new palette.
    return Coding{m_usePev, GetEffectiveQuality(), m_pevPalette, m_pevBitsPerPixel, m_pevChannelBits, m_pevLevels};
}

// The answer is in `shared`, not in the return code: a shared desktop gives true with S_FALSE, and
// S_OK comes back only when applications are shared without the desktop. Shared windows are not
// looked at.
HRESULT CaptureConfig::IsAnythingShared(bool& shared)
{
    const bool none = HasNoSharedApplications();
    shared = m_shareDesktop || !none;
    if (m_shareDesktop)
        return S_FALSE;
    return none ? S_FALSE : S_OK;
}

// A window in the shared set is not excluded. For the others, id 0 among the shared applications
// prevents exclusion unless the window is hidden.
bool CaptureConfig::IsWindowExcluded(std::uint32_t window)
{
    CAutoLock lock(&m_lock);
    return !m_sharedWindows.count(window) && (!m_sharedApplications.count(0) || m_hiddenWindows.count(window));
}

// Not the opposite of IsWindowExcluded: for a window in both the shared and the hidden set, both
// tests answer false.
bool CaptureConfig::IsWindowIncluded(std::uint32_t window)
{
    CAutoLock lock(&m_lock);
    return !m_hiddenWindows.count(window) && (!m_hiddenApplications.count(0) || m_sharedWindows.count(window));
}

HRESULT CaptureConfig::ClearSharedItems()
{
    CAutoLock lock(&m_lock);
    m_sharedApplications.clear();
    m_sharedWindows.clear();
    return S_OK;
}

HRESULT CaptureConfig::ClearHiddenItems()
{
    CAutoLock lock(&m_lock);
    m_hiddenApplications.clear();
    m_hiddenWindows.clear();
    return S_OK;
}

bool CaptureConfig::IsNothingSelected()
{
    // A negative screen id means that no screen is chosen, as with the default -1. Windows shared
    // one by one do not count here.
    return m_screenId < 0 && !m_shareDesktop && HasNoSharedApplications();
}

// The set must be one of this object's members, since m_lock guards nothing else. The answer may
// be outdated as soon as the lock is released.
bool CaptureConfig::Contains(const IdSet& set, std::uint32_t id)
{
    CAutoLock lock(&m_lock);
    return set.count(id) != 0;
}

HRESULT CaptureConfig::Insert(IdSet& set, std::uint32_t id)
{
    CAutoLock lock(&m_lock);
    set.insert(id);
    return S_OK;
}

HRESULT CaptureConfig::Erase(IdSet& set, std::uint32_t id)
{
    CAutoLock lock(&m_lock);
    set.erase(id);
    return S_OK;
}

HRESULT CaptureConfig::ClearSet(IdSet& set)
{
    CAutoLock lock(&m_lock);
    set.clear();
    return S_OK;
}

bool CaptureConfig::IsEmpty(const IdSet& set)
{
    CAutoLock lock(&m_lock);
    return set.empty();
}

// Both steps happen under one hold, so no locked reader sees the id in neither set. The id is
// inserted even if it was not in the first set.
HRESULT CaptureConfig::Move(IdSet& from, IdSet& to, std::uint32_t id)
{
    CAutoLock lock(&m_lock);
    from.erase(id);
    to.insert(id);
    return S_OK;
}

HRESULT CaptureConfig::CopySet(const IdSet& set, IdSet& out)
{
    CAutoLock lock(&m_lock);
    out = set;
    return S_OK;
}

HRESULT CaptureConfig::Enumerate(const IdSet& set, IdCallback callback, void* user)
{
    if (!callback)
        return E_FAIL;
    // The callback sees the set as it was at this point: an id it removes on the way is still
    // visited, and one it adds is not.
    IdSet copy;
    CopySet(set, copy);
    // Called without the lock, so a callback may change this configuration.
    for (std::uint32_t id : copy)
        callback(id, user);
    return S_OK;
}

bool CaptureConfig::IsApplicationNotShared(std::uint32_t id) { return !Contains(m_sharedApplications, id); }
HRESULT CaptureConfig::ClearSharedApplications() { return ClearSet(m_sharedApplications); }
// Unsharing moves the id to the hidden set instead of just dropping it.
HRESULT CaptureConfig::UnshareApplication(std::uint32_t id) { return Move(m_sharedApplications, m_hiddenApplications, id); }
HRESULT CaptureConfig::ShareApplication(std::uint32_t id) { return Insert(m_sharedApplications, id); }
bool CaptureConfig::HasNoSharedApplications() { return IsEmpty(m_sharedApplications); }
HRESULT CaptureConfig::EnumSharedApplications(IdCallback callback, void* user) { return Enumerate(m_sharedApplications, callback, user); }
HRESULT CaptureConfig::GetSharedApplications(IdSet& out) { return CopySet(m_sharedApplications, out); }
bool CaptureConfig::IsWindowNotShared(std::uint32_t window) { return !Contains(m_sharedWindows, window); }
HRESULT CaptureConfig::ClearSharedWindows() { return ClearSet(m_sharedWindows); }
bool CaptureConfig::HasNoSharedWindows() { return IsEmpty(m_sharedWindows); }
HRESULT CaptureConfig::EnumSharedWindows(IdCallback callback, void* user) { return Enumerate(m_sharedWindows, callback, user); }
HRESULT CaptureConfig::GetSharedWindows(IdSet& out) { return CopySet(m_sharedWindows, out); }
bool CaptureConfig::IsApplicationNotHidden(std::uint32_t id) { return !Contains(m_hiddenApplications, id); }
HRESULT CaptureConfig::ClearHiddenApplications() { return ClearSet(m_hiddenApplications); }
HRESULT CaptureConfig::ShowApplication(std::uint32_t id) { return Move(m_hiddenApplications, m_sharedApplications, id); }
// Only adds, unlike ShowApplication: an id that is also shared stays in the shared set.
// UnshareApplication is the call that moves it over.
HRESULT CaptureConfig::HideApplication(std::uint32_t id) { return Insert(m_hiddenApplications, id); }
bool CaptureConfig::HasNoHiddenApplications() { return IsEmpty(m_hiddenApplications); }
HRESULT CaptureConfig::EnumHiddenApplications(IdCallback callback, void* user) { return Enumerate(m_hiddenApplications, callback, user); }
HRESULT CaptureConfig::GetHiddenApplications(IdSet& out) { return CopySet(m_hiddenApplications, out); }
bool CaptureConfig::IsWindowNotHidden(std::uint32_t window) { return !Contains(m_hiddenWindows, window); }
HRESULT CaptureConfig::ClearHiddenWindows() { return ClearSet(m_hiddenWindows); }
bool CaptureConfig::HasNoHiddenWindows() { return IsEmpty(m_hiddenWindows); }
HRESULT CaptureConfig::EnumHiddenWindows(IdCallback callback, void* user) { return Enumerate(m_hiddenWindows, callback, user); }
HRESULT CaptureConfig::GetHiddenWindows(IdSet& out) { return CopySet(m_hiddenWindows, out); }

// Observers are told after the lock is released: they may call back into the configuration.
HRESULT CaptureConfig::HideWindow(std::uint32_t window)
{
    Move(m_sharedWindows, m_hiddenWindows, window);
    // The atomic is read once into a local, so the null test and the call use the same pointer
    // even if SetObserver runs in between.
    if (IWindowObserver* observer = m_observer)
        observer->OnWindowHidden(window);
    return S_OK;
}

HRESULT CaptureConfig::ShareWindow(std::uint32_t window)
{
    Insert(m_sharedWindows, window);
    if (IWindowObserver* observer = m_observer)
        observer->OnWindowShared(window);
    return S_OK;
}

HRESULT CaptureConfig::UnhideWindow(std::uint32_t window)
{
    Move(m_hiddenWindows, m_sharedWindows, window);
    if (IWindowObserver* observer = m_observer)
        observer->OnWindowUnhidden(window);
    return S_OK;
}

HRESULT CaptureConfig::AddHiddenWindow(std::uint32_t window)
{
    Insert(m_hiddenWindows, window);
    if (IWindowObserver* observer = m_observer)
        observer->OnWindowHiddenAdded(window);
    return S_OK;
}

HRESULT CaptureConfig::SetObserver(IWindowObserver* observer)
{
    // The pointer is not owned. S_FALSE means this observer was already set; passing null ends the
    // notifications.
    return m_observer.exchange(observer) == observer ? S_FALSE : S_OK;
}

// Left, top, width and height joined by commas: a rectangle at 10,20 sized 300 by 200 gives
// "10,20,300,200". RectFromKey relies on this order.
QString CaptureConfig::RectKey(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

QRect CaptureConfig::RectFromKey(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char(','));
    // Missing or unreadable parts count as 0 and blanks around a number are ignored, so "5, 6"
    // gives an empty rectangle at 5,6.
    auto number = [&parts](int i) { return i < parts.size() ? parts[i].trimmed().toInt() : 0; };
    return QRect(number(0), number(1), number(2), number(3));
}

HRESULT CaptureConfig::InsertKey(KeySet& set, const QRect& rect)
{
    CAutoLock lock(&m_lock);
    set.insert(RectKey(rect));
    return S_OK;
}

HRESULT CaptureConfig::EraseKey(KeySet& set, const QRect& rect)
{
    CAutoLock lock(&m_lock);
    // The key is rebuilt from the values, so an equal rectangle removes the entry; one that merely
    // overlaps it does not.
    set.erase(RectKey(rect));
    return S_OK;
}

HRESULT CaptureConfig::ClearRegionsAndMasks()
{
    CAutoLock lock(&m_lock);
    m_regions.clear();
    m_masks.clear();
    return S_OK;
}

HRESULT CaptureConfig::AddRegion(const QRect& rect) { return InsertKey(m_regions, rect); }
HRESULT CaptureConfig::RemoveRegion(const QRect& rect) { return EraseKey(m_regions, rect); }
HRESULT CaptureConfig::AddMask(const QRect& rect) { return InsertKey(m_masks, rect); }
HRESULT CaptureConfig::RemoveMask(const QRect& rect) { return EraseKey(m_masks, rect); }

HRESULT CaptureConfig::CheckRegions()
{
    CAutoLock lock(&m_lock);
    // Fails when there is nothing to apply, and also while low quality is forced, even if regions
    // or masks are set.
    if (m_forcedLow || (m_regions.empty() && m_masks.empty()))
        return E_FAIL;
    return S_OK;
}

HRESULT CaptureConfig::GetRegions(KeySet& out)
{
    CAutoLock lock(&m_lock);
    out = m_regions;
    return S_OK;
}

HRESULT CaptureConfig::GetMasks(KeySet& out)
{
    CAutoLock lock(&m_lock);
    out = m_masks;
    return S_OK;
}

// Each current value serves as the default for its key, so a missing entry leaves that setting
// unchanged. Most values go through their setters, whose recomputes run along the way.
HRESULT CaptureConfig::LoadSettings(QSettings& settings)
{
    SetOutline(settings.value(kKeyOutline, GetOutline()).toBool());
    SetClipboard(settings.value(kKeyClipboard, GetClipboard()).toBool());
    SetAutoRecord(settings.value(kKeyAutoRecord, GetAutoRecord()).toBool());
    SetAllowRecord(settings.value(kKeyAllowRecord, GetAllowRecord()).toBool());
    // Everything SaveSettings writes comes back, so a saved choice survives a restart. The mask
    // and the coder switches come before the quality, which is normalised against them.
    SetQualityMask(settings.value(kKeyQualityMask, GetQualityMask()).toInt());
    SetUsePev(settings.value(kKeyUsePev, GetUsePev()).toBool());
    SetUseDriver(settings.value(kKeyUseDriver, GetUseDriver()).toBool());
    // Order matters here: with the driver still off, a saved low quality would be raised to good
    // on a 24-bit screen, and switching the driver on afterwards would not lower it again.
    SetQuality(settings.value(kKeyQuality, m_quality.load()).toInt());
    SetPinned(settings.value(kKeyPinned, GetPinned()).toBool());
    SetUseJp2k(settings.value(kKeyUseJp2k, GetUseJp2k()).toBool());
    SetShareDesktop(settings.value(kKeyShareDesktop, GetShareDesktop()).toBool());
    SetScreenID(settings.value(kKeyScreenId, GetScreenID()).toInt());
    // The own application starts hidden after every load; the stored HideMe entry is not read.
    HideMe();
    return UpdateCodingParameters();
}

HRESULT CaptureConfig::SaveSettings(QSettings& settings)
{
    settings.setValue(kKeyOutline, GetOutline());
    settings.setValue(kKeyClipboard, GetClipboard());
    settings.setValue(kKeyAutoRecord, GetAutoRecord());
    settings.setValue(kKeyAllowRecord, GetAllowRecord());
    settings.setValue(kKeyPinned, GetPinned());
    settings.setValue(kKeyUsePev, GetUsePev());
    settings.setValue(kKeyUseJp2k, GetUseJp2k());
    settings.setValue(kKeyUseDriver, GetUseDriver());
    // SetForcedLow leaves m_quality alone, so a temporarily forced low is not saved as the chosen
    // quality.
    settings.setValue(kKeyQuality, m_quality.load());
    settings.setValue(kKeyQualityMask, GetQualityMask());
    settings.setValue(kKeyShareDesktop, GetShareDesktop());
    settings.setValue(kKeyHideMe, false);
    settings.setValue(kKeyScreenId, GetScreenID());
    return S_OK;
}

} // namespace KX
