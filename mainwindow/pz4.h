#pragma once

#include "core/result.h"
#include "server/caccountinfo.h"

#include <QMainWindow>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <atomic>

class KxStateEngine;
class LogWindow;
class PanoptixClient;
class PantraPresenter;
class QMessageBox;
class Skin;
class Xps;
class pzApp;
class pzphone;

// The client's main window and session controller, one per process. Start-up builds it after the
// phone controller, initialises it, and deletes it when the event loop has ended. The
// implementation is split by concern over the pz4*.cpp files, all defining members of this class.
class pz4 : public QMainWindow
{
    Q_OBJECT

public:
    // The log level of detail lines: construction and teardown steps, Qt's warnings.
    static constexpr int kDetailLevel = 99;

    explicit pz4(pzApp* application);
    ~pz4() override;

    // The process's main window; null before start-up makes it and after it is gone.
    static pz4* Instance();

    KX::HRESULT Initialize(const QString& dial, const QStringList& args, bool restarted);

    // Qt's message handler while the window exists; any thread may call it.
    static void QtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

private:
    void DeleteSharedObjects();

    // Whether Qt's warnings reach the log; read by the initialisation, used on any thread.
    static inline std::atomic<bool> debugToLog{false};

    // --- construction and teardown (pz4.cpp) ---
    QString startupString;

    pzApp* application = nullptr;
    // Start-up owns these; the window only refers to them.
    Skin* skin = nullptr;
    KxStateEngine* stateEngine = nullptr;
    Xps* xps = nullptr;
    // Shared through their process-wide pointers: created here when absent, deleted by the teardown.
    pzphone* phone = nullptr;
    LogWindow* logWindow = nullptr;
    PantraPresenter* presenterInstaller = nullptr;
    PanoptixClient* client = nullptr;

    // The last microphone and speaker gains, saved at teardown; −1 while unknown.
    int micGain = -1;
    int speakerGain = -1;
    QTimer statusBarTimer;
    QTimer uploadTimer;
    CAccountInfo accountInfo;
    QTimer idleTimer;
    QTimer clockTimer;
    QTimer* offlineTimer = nullptr;
    QMessageBox* offlinePrompt = nullptr;
    QProgressDialog imageUploadProgress;

    ::QtMessageHandler previousMessageHandler = nullptr;
};
