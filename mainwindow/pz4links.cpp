// What the lower layers reach of the main window and the phone controller through their link
// tables: installed once the window is initialised, cleared at its teardown.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4phonehost.h"

#include "app/pzapp.h"
#include "dialogs/dialoglinks.h"
#include "prefs/setup.h"
#include "server/xpslinks.h"
#include "session/sessionlinks.h"
#include "voip/pzphone.h"

void pz4::InstallLinks()
{
    linksInstalled = true;
    phoneHostObject = std::make_unique<pz4PhoneHost>(this);
    setPhoneHost(phoneHostObject.get());
    updateSessionLinks([this](SessionLinks& links) {
        if (pzphone* controller = phone) {
            links.dial = [controller](const QString& callerId, const QString& number, const QString& server,
                                      int speed, bool mute) {
                return controller->Dial(callerId, number, server, speed, mute);
            };
            links.isCallActive = [controller] { return controller->IsCallActive(-1); };
            links.isIncomingCall = [controller] { return controller->IsIncomingCall(); };
        }
        links.isPhoneEnabled = [] { return Setup::IsPhoneEnabled(); };
        // Without the window's action the session client stops sharing by itself.
        if (metaObject()->indexOfMethod("SlotActionStopPresentation()") >= 0)
            links.stopPresentationAction = [this] { InvokeByName("SlotActionStopPresentation()"); };
    });
    updateDialogLinks([this](DialogLinks& links) {
        links.reportEvent = [this](const QString& reason, const QString& message) {
            SendEvent({{QStringLiteral("reason"), reason}, {QStringLiteral("message"), message}});
        };
    });
    updateXpsLinks([this](XpsLinks& links) {
        links.autoRemoteMode = [this] { return autoRemoteMode; };
        links.language = [] { return pzApp::GetLanguage(); };
        links.suppressConnectionFailures = [this](bool suppress) { suppressConnectionFailures = suppress; };
        links.setSessionUrls = [this](const QString& feedback, const QString& survey) {
            feedbackUrl = feedback;
            surveyUrl = survey;
        };
    });
}

void pz4::RemoveLinks()
{
    if (!linksInstalled)
        return;
    linksInstalled = false;
    if (phoneHost() == phoneHostObject.get())
        setPhoneHost(nullptr);
    phoneHostObject.reset();
    updateSessionLinks([](SessionLinks& links) {
        links.dial = nullptr;
        links.isCallActive = nullptr;
        links.isIncomingCall = nullptr;
        links.isPhoneEnabled = nullptr;
        links.stopPresentationAction = nullptr;
    });
    updateDialogLinks([](DialogLinks& links) { links.reportEvent = nullptr; });
    updateXpsLinks([](XpsLinks& links) {
        links.autoRemoteMode = nullptr;
        links.language = nullptr;
        links.suppressConnectionFailures = nullptr;
        links.setSessionUrls = nullptr;
    });
}
