/*
 * Answers list requests through an in-out pointer: the list it held is deleted first, and it stays
 * null unless a new monitor list was filled without failure. The caller owns the list it gets.
 */
#include "engine/share/sharelister.h"

#include "engine/capture/monitors.h"

namespace KX {

HRESULT ShareLister::QueryInterface(const IID&, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT ShareLister::GetApplications(Applications** inOut)
{
    if (!inOut)
        return E_POINTER;
    // Must be null or a list allocated with new.
    delete *inOut;
    *inOut = nullptr;
    return E_NOTIMPL;
}

HRESULT ShareLister::GetMonitors(Monitors** inOut)
{
    if (!inOut)
        return E_POINTER;
    delete *inOut;
    *inOut = nullptr;
    auto* list = new Monitors(m_config);
    const HRESULT hr = list->Refresh();
    if (Failed(hr)) {
        delete list;
        return hr;
    }
    *inOut = list;
    return S_OK;
}

} // namespace KX
