#pragma once

#include "engine/capture/iremotedrawevent.h"

#include <QString>

class IPanoptixEvents;
class QWidget;

namespace KX {

// What the presentation object asks of the widget that shows the received screen: it draws the
// decoded frames and follows the call and playback state.
class IEngineViewer : public IRemoteDrawEvent
{
public:
    virtual ~IEngineViewer() = default;

    virtual QWidget* Widget() = 0;
    virtual void SetEventSink(IPanoptixEvents* sink) = 0;
    virtual void SetConnected(bool connected) = 0;
    virtual void SetRemoteName(const QString& name) = 0;
    virtual void ShowRemoteCursor(bool show) = 0;
    virtual void SetRemoteControlEnabled(bool on) = 0;
    virtual HRESULT SetWasRecorded(bool recorded) = 0;
    virtual HRESULT SetPlayDuration(qint64 duration) = 0;
    virtual HRESULT SetTitle(const QString& title) = 0;
    virtual HRESULT SetScaled(bool on) = 0;
    virtual bool IsScaled() const = 0;
};

} // namespace KX
