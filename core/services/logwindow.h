#pragma once

#include "core/result.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QTextStream>
#include <QWidget>

#include <functional>
#include <memory>

class IProgressWindow;
namespace Ui {
class LogWindowClass;
}

// The one log of the process. Any thread calls LogWindow::Log; lines travel by a queued signal to
// the window, which keeps them, shows them on request, writes them to a log file while the
// preference "pref_saveLogs" is on, and uploads them to the service's support area.
class LogWindow : public QWidget
{
    Q_OBJECT

public:
    // The first window built becomes the process log; until then every line is dropped.
    explicit LogWindow(QWidget* parent = nullptr);
    ~LogWindow() override;

    static void Log(const QString& text, int level);
    // The process log window; null before the first one is built and after it is gone.
    static LogWindow* Instance();
    static void SetLogLevel(int level);
    static int LogLevel();

    // Tests set the clock the time stamps, date lines and log file names are read from.
    static void SetClock(std::function<QDateTime()> clock);
    // Tests watch every line handed to Log, with its level and before any filter, also while no
    // window exists (start-up and teardown run partly without one). Called under the log's lock.
    static void SetTap(std::function<void(const QString& text, int level)> tap);

    KX::HRESULT UploadLogs(const QString& name, const QString& fileName, const QString& description,
                           IProgressWindow* progress);
    KX::HRESULT UploadOwnLogs(const QString& fileName, const QString& description);
    KX::HRESULT UploadLogsForCrash(const QStringList& crashFiles);

    QString LogFolder() const { return m_logFolder; }
    // Where the memory copy of the log is cut (the log file keeps every line).
    void SetLogTextLimit(int chars);

signals:
    void SignalAddMessage(const QString& line);

public slots:
    void SlotAddMessage(const QString& line);
    void SlotRefreshInfo();
    void SlotPressedClear();
    void SlotPressedUpload();
    void SlotLogDebug(const QString& text);
    void SlotLogMin(const QString& text);
    void SlotPressedDebug();
    void SlotPressedScreenshot();
    void SlotFileComplete(bool ok, const QString& remoteFile, const QString& localFile, bool upload);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ensureProgressWindow();
    // Runs without m_mutex: the status report may run a nested event loop.
    QString buildHeader() const;
    // All of these run with m_mutex held.
    QString fullTextLocked() const;
    QString uploadTextLocked(const QString& header);
    void appendLogTextLocked(const QString& line);
    void openLogFileLocked();
    void closeLogFileLocked();

    std::unique_ptr<Ui::LogWindowClass> m_ui;
    QString m_header;
    QString m_logText;
    int m_droppedLines = 0;
    int m_logTextLimit;
    QString m_lastDate; // guarded by the lock that serialises Log
    bool m_debug = false;
    int m_logLevel = 0; // guarded by the lock that serialises Log
    std::unique_ptr<IProgressWindow> m_progress;
    mutable QMutex m_mutex;
    QString m_logFolder;
    QFile m_logFile;
    QTextStream m_logStream;
};

// Asks the log window to rebuild its status report and open or close its log file.
void logRefreshInfo();
