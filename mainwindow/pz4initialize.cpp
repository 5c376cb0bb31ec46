// Initialisation of the main window.
#include "mainwindow/pz4.h"

#include "prefs/pref.h"

KX::HRESULT pz4::Initialize(const QString& dial, const QStringList& args, bool restarted)
{
    Q_UNUSED(args)
    Q_UNUSED(restarted)
    startupString = dial;
    debugToLog.store(Pref::GetBool(QStringLiteral("custom_debug_to_log"), true));
    show();
    return KX::S_OK;
}
