#include "core/services/logwindow.h"

#include "core/services/iprogressupdate.h"
#include "core/services/iprogresswindow.h"
#include "core/services/logredaction.h"
#include "core/services/servicelinks.h"
#include "core/services/settingsstore.h"
#include "ui_logwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QRecursiveMutex>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

using namespace KX;

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kLogSubFolder = QStringLiteral("/pz5/logs/");
const QString kFontFamily = QStringLiteral("Courier");
constexpr int kFontPointSize = 12;
constexpr int kDefaultLogLevel = 99;
// The memory copy holds about 8 MB of text; older lines are cut from its front.
constexpr int kDefaultLogTextLimitChars = 4 * 1024 * 1024;
// The view is rebuilt from the memory copy at each refresh; while it is open it keeps this many lines.
constexpr int kMaxViewLines = 100000;
// A positive result tells a progress window that the transfer failed.
constexpr int kUploadFailed = 1;

// Serialises Log callers with the window's registration, so no caller can hold a window that is
// being destroyed. Recursive: a warning raised while a line is emitted may log again.
QRecursiveMutex g_logLock;
LogWindow* g_window = nullptr;
std::function<QDateTime()> g_clock;
std::function<void(const QString&, int)> g_tap;

QDateTime now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

// The view holds paragraphs: no trailing line end, or the next appended line leaves a gap.
QString forView(QString text)
{
    text.replace(kLineEnd, QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A log is read from its end: the latest lines are in sight below the report, and the view
// follows the lines that come in (an append keeps a view that shows its end there). A reset then
// visibly leaves the report alone. The view that is not laid out yet is placed once it is.
void showFromEnd(QTextEdit* view, const QString& text)
{
    view->setPlainText(text);
    const auto toEnd = [view] {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    };
    toEnd();
    QTimer::singleShot(0, view, toEnd);
}

QString crlf(QString text)
{
    text.replace(kLineEnd, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), kLineEnd);
    return text;
}

} // namespace

LogWindow::LogWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::LogWindowClass>())
    , m_logTextLimit(kDefaultLogTextLimitChars)
    , m_debug(settingsGetBool(QStringLiteral("custom_debug"), false, false))
    , m_logLevel(settingsGetInt(QStringLiteral("pref_miscLogLevel"), kDefaultLogLevel, false))
{
    ensureProgressWindow();
    m_ui->setupUi(this);
    hide();
    QFont font(kFontFamily, kFontPointSize, QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    m_ui->editText->setFont(font);
    m_ui->editText->setLineWrapMode(QTextEdit::NoWrap);
    m_ui->editText->document()->setMaximumBlockCount(kMaxViewLines);

    connect(this, &LogWindow::SignalAddMessage, this, &LogWindow::SlotAddMessage, Qt::QueuedConnection);
    connect(m_ui->btnClear, &QPushButton::clicked, this, &LogWindow::SlotPressedClear, Qt::QueuedConnection);

    m_logFolder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                  + kLogSubFolder);
    QDir().mkpath(m_logFolder);

    QMutexLocker lock(&g_logLock);
    if (!g_window)
        g_window = this;
}

LogWindow::~LogWindow()
{
    {
        // Waits for a Log call that is using this window, and keeps every later one out.
        QMutexLocker lock(&g_logLock);
        if (g_window == this)
            g_window = nullptr;
    }
    QMutexLocker locker(&m_mutex);
    closeLogFileLocked();
}

void LogWindow::Log(const QString& text, int level)
{
    QMutexLocker lock(&g_logLock);
    if (g_tap)
        g_tap(redactSecrets(text), level);
    LogWindow* window = g_window;
    if (!window)
        return;
    if (!window->m_debug && level > window->m_logLevel)
        return;
    // One reading of the clock, so a line just after midnight cannot carry the old date.
    const QDateTime stamp = now();
    const QString date = stamp.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = stamp.toString(QStringLiteral("hh:mm:ss"));
    if (date != window->m_lastDate) {
        window->m_lastDate = date;
        emit window->SignalAddMessage(QStringLiteral("%1 Date: %2").arg(time, date));
    }
    emit window->SignalAddMessage(QStringLiteral("%1 %2").arg(time, redactSecrets(text)));
}

LogWindow* LogWindow::Instance()
{
    QMutexLocker lock(&g_logLock);
    return g_window;
}

void LogWindow::SetLogLevel(int level)
{
    QMutexLocker lock(&g_logLock);
    if (g_window)
        g_window->m_logLevel = level;
}

int LogWindow::LogLevel()
{
    QMutexLocker lock(&g_logLock);
    return g_window ? g_window->m_logLevel : kDefaultLogLevel;
}

void LogWindow::SetClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&g_logLock);
    g_clock = std::move(clock);
}

void LogWindow::SetTap(std::function<void(const QString&, int)> tap)
{
    QMutexLocker lock(&g_logLock);
    g_tap = std::move(tap);
}

void LogWindow::SetLogTextLimit(int chars)
{
    QMutexLocker locker(&m_mutex);
    m_logTextLimit = chars;
}

void LogWindow::SlotAddMessage(const QString& line)
{
    QMutexLocker locker(&m_mutex);
    if (isVisible())
        m_ui->editText->append(line);
    appendLogTextLocked(line);
    if (m_logFile.isOpen()) {
        m_logStream << line << kLineEnd;
        m_logStream.flush();
    }
}

void LogWindow::appendLogTextLocked(const QString& line)
{
    m_logText += line;
    m_logText += kLineEnd;
    if (m_logText.size() <= m_logTextLimit)
        return;
    // Cut whole lines from the front down to three quarters of the limit, so the cut is rare.
    const int target = m_logText.size() - m_logTextLimit * 3 / 4;
    int cut = m_logText.indexOf(kLineEnd, target);
    cut = cut < 0 ? m_logText.size() : cut + kLineEnd.size();
    m_droppedLines += m_logText.leftRef(cut).count(kLineEnd);
    m_logText.remove(0, cut);
}

QString LogWindow::buildHeader() const
{
    const auto report = serviceLinks().statusReport;
    QString header = report ? report(kLineEnd) : QString();
    if (!header.isEmpty() && !header.endsWith(kLineEnd))
        header += kLineEnd;
    return header;
}

QString LogWindow::fullTextLocked() const
{
    QString text = m_header;
    if (m_droppedLines > 0) {
        text += tr("[%1 earlier lines are only in the log file]").arg(m_droppedLines);
        text += kLineEnd;
    }
    return text + m_logText;
}

void LogWindow::SlotRefreshInfo()
{
    // The report is built outside the lock: reading the settings may run a nested event loop,
    // in which a queued refresh comes in.
    const QString header = buildHeader();
    QMutexLocker locker(&m_mutex);
    m_header = header;
    showFromEnd(m_ui->editText, forView(fullTextLocked()));

    const auto preference = serviceLinks().preferenceBool;
    const QString key = QStringLiteral("pref_saveLogs");
    const bool save = preference ? preference(key, false) : settingsGetBool(key, false, false);
    if (save && !m_logFile.isOpen())
        openLogFileLocked();
    else if (!save && m_logFile.isOpen())
        closeLogFileLocked();
}

void LogWindow::openLogFileLocked()
{
    const QDateTime stamp = now();
    const QString name = m_logFolder + QStringLiteral("/pz5log_%1_%2.log")
                                           .arg(stamp.date().toString(Qt::TextDate),
                                                stamp.time().toString(Qt::TextDate).replace(QLatin1Char(':'),
                                                                                             QLatin1Char('_')));
    QDir().mkpath(m_logFolder);
    m_logFile.setFileName(name);
    if (!m_logFile.open(QIODevice::WriteOnly))
        return; // tried again at the next refresh
    m_logStream.setDevice(&m_logFile);
    m_logStream.setCodec("UTF-8");
    m_logStream << m_header;
    m_logStream.flush();
}

void LogWindow::closeLogFileLocked()
{
    if (!m_logFile.isOpen())
        return;
    m_logStream.flush();
    m_logStream.setDevice(nullptr);
    m_logFile.close();
}

void LogWindow::SlotPressedClear()
{
    const QString header = buildHeader();
    QMutexLocker locker(&m_mutex);
    m_logText.clear();
    m_droppedLines = 0;
    m_header = header;
    m_ui->editText->setPlainText(forView(m_header));
}

QString LogWindow::uploadTextLocked(const QString& header)
{
    if (m_header.isEmpty())
        m_header = header;
    // The log file holds every line since it was opened, also those cut from memory or reset.
    if (m_logFile.isOpen()) {
        m_logStream.flush();
        QFile file(m_logFile.fileName());
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return fullTextLocked();
}

HRESULT LogWindow::UploadLogs(const QString& name, const QString& fileName, const QString& description,
                              IProgressWindow* progress)
{
    bool headerMissing = false;
    {
        QMutexLocker locker(&m_mutex);
        headerMissing = m_header.isEmpty();
    }
    const QString header = headerMissing ? buildHeader() : QString();
    QString text;
    {
        QMutexLocker locker(&m_mutex);
        text = crlf(uploadTextLocked(header));
    }
    if (progress)
        progress->StartTransfer(tr("Uploading logs"), QString(), true, nullptr);
    const auto upload = serviceLinks().uploadTextForSupport;
    if (!upload) {
        Log(QStringLiteral("UploadLogs: no server command client for '%1'").arg(fileName), 0);
        if (progress && progress->ProgressSink())
            progress->ProgressSink()->ProgressFinished(kUploadFailed);
        return E_FAIL;
    }
    return upload(fileName, name, description, text, progress ? progress->ProgressSink() : nullptr);
}

void LogWindow::ensureProgressWindow()
{
    // The session panels provide the window; until they do, uploads run without one.
    const auto make = serviceLinks().newProgressWindow;
    if (m_progress || !make)
        return;
    m_progress.reset(make());
    // The progress window is a QObject of a layer above: connect by signature.
    if (auto* progress = dynamic_cast<QObject*>(m_progress.get())) {
        connect(progress, SIGNAL(SignalFileComplete(bool, QString, QString, bool)), this,
                SLOT(SlotFileComplete(bool, QString, QString, bool)), Qt::QueuedConnection);
    }
}

HRESULT LogWindow::UploadOwnLogs(const QString& fileName, const QString& description)
{
    ensureProgressWindow();
    return UploadLogs(QStringLiteral("LogWindow"), fileName, description, m_progress.get());
}

HRESULT LogWindow::UploadLogsForCrash(const QStringList& crashFiles)
{
    if (crashFiles.isEmpty())
        return S_FALSE;
    return UploadOwnLogs(QFileInfo(crashFiles.first()).completeBaseName() + QStringLiteral(".txt"),
                         QStringLiteral("Logs to accompany crash"));
}

void LogWindow::SlotPressedUpload()
{
    UploadOwnLogs(QStringLiteral("logs.txt"), QString());
}

void LogWindow::SlotLogDebug(const QString& text)
{
    Log(text, 99);
}

void LogWindow::SlotLogMin(const QString& text)
{
    Log(text, 0);
}

void LogWindow::SlotPressedDebug() {}

void LogWindow::SlotPressedScreenshot() {}

void LogWindow::SlotFileComplete(bool ok, const QString& remoteFile, const QString& localFile, bool upload)
{
    Q_UNUSED(ok)
    Q_UNUSED(remoteFile)
    if (upload && !localFile.isEmpty() && QFile::exists(localFile))
        QFile::remove(localFile);
}

void LogWindow::showEvent(QShowEvent* event)
{
    {
        QMutexLocker locker(&m_mutex);
        showFromEnd(m_ui->editText, forView(fullTextLocked()));
    }
    QWidget::showEvent(event);
}

void LogWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void logRefreshInfo()
{
    QMutexLocker lock(&g_logLock);
    if (g_window)
        QTimer::singleShot(0, g_window, &LogWindow::SlotRefreshInfo);
}
