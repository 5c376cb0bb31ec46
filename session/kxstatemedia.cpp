// The engine's media and driver reports, kept until cleared so a window that connects late can
// have them replayed, and the pass-through notices.
#include "session/kxstateengine.h"

#include "session/kxevent.h"

void KxStateEngine::SetUnrecognizedMedia()
{
    HubCheck();
    Scope scope(this);
    bUnrecognizedMedia = true;
    Queue([](KxEvent* e) { emit e->SignalUnrecognizedMedia(); });
}

void KxStateEngine::SetCorruptMedia(const QString& text)
{
    HubCheck();
    Scope scope(this);
    bCorruptMedia = true;
    strCorruptMedia = text;
    Queue([text](KxEvent* e) { emit e->SignalCorruptMedia(text); });
}

void KxStateEngine::SetReBootRequired(const QString& text)
{
    HubCheck();
    Scope scope(this);
    bReBootRequired = true;
    strReBootRequired = text;
    Queue([text](KxEvent* e) { emit e->SignalReBootRequired(text); });
}

void KxStateEngine::SetDriverDisabled(const QString& text)
{
    HubCheck();
    Scope scope(this);
    bDriverDisabled = true;
    strDriverDisabled = text;
    Queue([text](KxEvent* e) { emit e->SignalDriverDisabled(text); });
}

void KxStateEngine::SetDriverNotFound(const QString& text)
{
    HubCheck();
    Scope scope(this);
    bDriverNotFound = true;
    strDriverNotFound = text;
    Queue([text](KxEvent* e) { emit e->SignalDriverNotFound(text); });
}

void KxStateEngine::SetUsingDriver(bool using_)
{
    HubCheck();
    Scope scope(this);
    bUsingDriverKnown = true;
    bUsingDriver = using_;
    Queue([using_](KxEvent* e) { emit e->SignalUsingDriver(using_); });
}

void KxStateEngine::ReplayPendingStates()
{
    HubCheck();
    Scope scope(this);
    if (bUnrecognizedMedia)
        SetUnrecognizedMedia();
    if (bCorruptMedia)
        SetCorruptMedia(strCorruptMedia);
    if (bReBootRequired)
        SetReBootRequired(strReBootRequired);
    if (bDriverDisabled)
        SetDriverDisabled(strDriverDisabled);
    if (bDriverNotFound)
        SetDriverNotFound(strDriverNotFound);
    if (bUsingDriverKnown)
        SetUsingDriver(bUsingDriver);
}

void KxStateEngine::ClearPendingStates()
{
    HubCheck();
    Scope scope(this);
    bUnrecognizedMedia = bCorruptMedia = bReBootRequired = bDriverDisabled = bDriverNotFound = false;
    bUsingDriverKnown = false;
    strCorruptMedia = strReBootRequired = strDriverDisabled = strDriverNotFound = QString();
    bUsingDriver = false;
}

bool KxStateEngine::GetUnrecognizedMedia()
{
    HubCheck();
    Scope scope(this);
    return bUnrecognizedMedia;
}

bool KxStateEngine::GetCorruptMedia(QString& text)
{
    HubCheck();
    Scope scope(this);
    text = strCorruptMedia;
    return bCorruptMedia;
}

bool KxStateEngine::GetReBootRequired(QString& text)
{
    HubCheck();
    Scope scope(this);
    text = strReBootRequired;
    return bReBootRequired;
}

bool KxStateEngine::GetDriverDisabled(QString& text)
{
    HubCheck();
    Scope scope(this);
    text = strDriverDisabled;
    return bDriverDisabled;
}

bool KxStateEngine::GetDriverNotFound(QString& text)
{
    HubCheck();
    Scope scope(this);
    text = strDriverNotFound;
    return bDriverNotFound;
}

bool KxStateEngine::GetUsingDriver(bool& using_)
{
    HubCheck();
    Scope scope(this);
    using_ = bUsingDriver;
    return bUsingDriverKnown;
}

bool KxStateEngine::HasDriverProblem()
{
    HubCheck();
    Scope scope(this);
    return bReBootRequired || bDriverDisabled || bDriverNotFound;
}

// The pass-through notices take the emission queue only, so they keep their place among the
// store's own signals.
void KxStateEngine::ChatReset()
{
    Queue([](KxEvent* e) { emit e->SignalChatReset(); });
    Deliver();
}

void KxStateEngine::TryCloseWindow()
{
    Queue([](KxEvent* e) { emit e->SignalTryCloseWindow(); });
    Deliver();
}

void KxStateEngine::SetLocalBitmap(const QImage& image)
{
    Queue([image](KxEvent* e) { emit e->SignalLocalBitmap(image); });
    Deliver();
}
