/*
 * Turns command words and launch texts into start-up flags, settings and at most one access code.
 * ParseLaunchName leaves its result and the text's source in file-level state that the getters
 * read later, and the source decides how much a text may do: the command line may switch profiles,
 * a link may only bring digits and option letters. The path getters have nothing to give until
 * SetProgramPaths has run. Messages go through showEarly, so they work before the application
 * object exists.
 */
#include "app/launchname.h"

#include "prefs/options.h"
#include "prefs/pref.h"
#include "prefs/skin.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace {

AccountLinks g_accountLinks;
QString g_launchText;
LaunchSource g_launchSource = LaunchSource::CommandLine;
QString g_executablePath;
QString g_appDirectory;
QString g_executableName;

const QString kScheme = QStringLiteral("panoptix:");
const QString kTestDataServer = QStringLiteral("testdata.panoptix.example");
// The letters a link may carry, with their "+" and "-".
const QRegularExpression kLinkOptions(QStringLiteral("\\A[vsmdrcn+\\-]*\\z"));
// The \z anchor matches only at the very end; a $ would also let a trailing line break through.
const QRegularExpression kAccessCode(QStringLiteral("\\A[0-9]+\\z"));
// A session address is at most 30 characters; a longer string of digits names no session.
constexpr int kMaxAccessCodeDigits = 30;
const QString kDocumentSuffix = QStringLiteral("kxd");

// The start-up texts belong to the state's translation context (lupdate reads LaunchTexts::tr as it).
struct LaunchTexts
{
    Q_DECLARE_TR_FUNCTIONS(KxState)
};

QString tr(const char* text)
{
    return LaunchTexts::tr(text);
}

// Rewrites the stored string itself and returns it, so a global path keeps the slash style of the
// last call. Both directions are converted, so that earlier style doesn't matter.
QString slashes(QString* stored, bool forward)
{
    if (forward)
        stored->replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        stored->replace(QLatin1Char('/'), QLatin1Char('\\'));
    return *stored;
}

// The result is always false, so that CommandLineCommand can return it directly as "handled, no
// flag set". A value that is blank after trimming selects the clearing message.
bool setOrClear(const QString& key, const QString& value, const char* setText, const char* clearText)
{
    const QString v = value.trimmed();
    ShowEarlyMessage(v.isEmpty() ? tr(clearText) : tr(setText).arg(v));
    settingsSetOrRemoveString(key, v);
    return false;
}

// The log gets at most 200 characters, since a text from outside can have any length.
void refuse(const QString& text)
{
    LogWindow::Log(QStringLiteral("Launch: refused from outside (only an access code may arrive this way): %1")
                       .arg(text.left(200)),
                   0);
}

} // namespace

StartupFlags& startupFlags()
{
    // Built at the first call, so it is ready however early in the start-up it is asked for.
    static StartupFlags flags;
    return flags;
}

// True for "open" and for the words that set a start-up flag; false for words that are finished
// here and for unknown ones. Case doesn't matter.
bool CommandLineCommand(const QString& word)
{
    auto is = [&word](const char* w) { return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; };
    auto starts = [&word](const char* w) { return word.startsWith(QLatin1String(w), Qt::CaseInsensitive); };
    StartupFlags& flags = startupFlags();
    if (is("open"))
        return true;
    if (is("upgrade"))
        return flags.upgrade = true;
    if (is("installdriver"))
        return flags.presenterModule = true;
    if (is("runAsAdmin")) {
        // The two run-as flags exclude each other, so the last such word wins.
        flags.runAsUser = false;
        return flags.runAsAdmin = true;
    }
    if (is("runAsUser")) {
        flags.runAsAdmin = false;
        return flags.runAsUser = true;
    }
    if (is("version")) {
        ShowEarlyHtmlMessage(QCoreApplication::translate("pz4", "PZ%1 on %2").arg(GetAppVersion(), getOsName()));
        return false;
    }
    if (is("dump") || is("install") || is("uninstall"))
        return false;
    if (starts("testsvr") || starts("testserver")) {
        settingsSetValue(QStringLiteral("custom_dataIp"), kTestDataServer);
        settingsSetValue(QStringLiteral("custom_dataGuid"), QStringLiteral("2"));
        return false;
    }
    if (starts("dataip|"))
        return setOrClear(QStringLiteral("custom_dataIp"), word.mid(7), QT_TRANSLATE_NOOP("KxState", "Forcing all data calls to: %1"),
                          "Clearing forced data server");
    // The number given to mid() is the length of the prefix with its bar: "dataguid|7" leaves "7".
    if (starts("dataguid|"))
        return setOrClear(QStringLiteral("custom_dataGuid"), word.mid(9),
                          QT_TRANSLATE_NOOP("KxState", "Forcing all data calls to session guid: %1"),
                          "Clearing forced data guid");
    if (is("help")) {
        ShowEarlyHtmlMessage(
            LaunchTexts::tr("panoptix:<number>|<options><br />\r\n<br />\r\nWhere options are:<br />\r\n%1").arg(Options::HelpText()));
        return false;
    }
    return false;
}

bool DottedQuadToNumber(const QString& text, quint64* number)
{
    static const QRegularExpression quad(QStringLiteral("^\\s*(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = quad.match(text);
    if (!m.hasMatch())
        return false;
    quint64 value = 0;
    for (int i = 1; i <= 4; ++i) {
        bool ok = false;
        const uint part = m.captured(i).toUInt(&ok);
        // A part too large for uint clears `ok` instead of wrapping round to a small value.
        if (!ok || part > 255)
            return false;
        value = value * 256 + part;
    }
    *number = value;
    return true;
}

QString ParseLaunchName(const QString& text, bool store, LaunchSource source)
{
    // Cleared first, so that each early return below gives an empty text and no code from an
    // earlier call survives.
    g_launchText.clear();
    g_launchSource = source;
    QString code = text;
    // The scheme must go before the separator search, which would otherwise stop at its colon.
    if (code.startsWith(kScheme, Qt::CaseInsensitive))
        code.remove(0, kScheme.size());
    code.remove(QLatin1Char('/'));

    static const QRegularExpression separator(QStringLiteral("[:|?]"));
    // -1 means no separator at all. "123|" gives 3 and empty options, which are still passed on to
    // SetOptions.
    const int cut = code.indexOf(separator);
    const QString options = cut >= 0 ? code.mid(cut + 1) : QString();
    if (cut >= 0)
        code = code.left(cut);
    // Command-line options take effect at once. Those of a link are only checked here and wait
    // until the code has passed too.
    if (source == LaunchSource::CommandLine) {
        if (cut >= 0)
            Options::SetOptions(options, Options::Source::CommandLine);
    } else if (cut >= 0 && !kLinkOptions.match(options.toLower()).hasMatch()) {
        refuse(text);
        return g_launchText;
    }
    // A text such as "|v" carries options alone; they are applied and no code results.
    if (code.isEmpty()) {
        if (source != LaunchSource::CommandLine && cut >= 0)
            Options::SetOptions(options, Options::Source::Link);
        return g_launchText;
    }

    // The form is user-profile-host-skin: "user-work-host-blue" opens the profile "Panoptix-work",
    // sets file__host to true and file__skin to "blue". It changes settings, so it is taken from
    // the command line only.
    if (code.startsWith(QLatin1String("user-"), Qt::CaseInsensitive)) {
        if (source != LaunchSource::CommandLine) {
            refuse(text);
            return g_launchText;
        }
        const QStringList parts = code.split(QLatin1Char('-'));
        QString profile = parts.value(1).trimmed();
        if (profile.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
            profile.clear();
        // The profile is opened before the writes below, so that they are made with it open.
        settingsOpenProfile(profile.isEmpty() ? QStringLiteral("Panoptix")
                                              : QStringLiteral("Panoptix-%1").arg(profile));
        settingsSetValue(QStringLiteral("file__module"), QStringLiteral("pz4"));
        // A part that is left out leaves its setting alone, while an empty one writes a value:
        // "user-work-" sets file__host to false.
        if (parts.size() >= 3)
            settingsSetValue(QStringLiteral("file__host"),
                             parts[2].trimmed().compare(QLatin1String("host"), Qt::CaseInsensitive) == 0);
        if (parts.size() >= 4) {
            const QString skin = parts[3].trimmed().toLower();
            settingsSetValue(QStringLiteral("file__skin"), skin.isEmpty() ? QStringLiteral("pz") : skin);
        }
        if (Skin* skin = Skin::Instance()) {
            // Read back from the settings, so a skin stored earlier holds when the text names
            // none.
            skin->SelectSkin(settingsGetString(QStringLiteral("file__skin"), QStringLiteral("pz"), false));
            settingsSetValue(QStringLiteral("file__xps"), skin->Current().webHost);
        }
        return g_launchText;
    }

    quint64 number = 0;
    static const QRegularExpression looksDotted(QStringLiteral("^\\s*\\d+\\.\\d+\\.\\d+\\.\\d+"));
    // Looked at apart from the conversion, so that a dotted text with a part above 255 is logged
    // and dropped rather than passed on as a code.
    if (looksDotted.match(code).hasMatch()) {
        if (!DottedQuadToNumber(code, &number)) {
            LogWindow::Log(QStringLiteral("Launch: %1 is not an access code (a part is above 255)").arg(code), 0);
            return g_launchText;
        }
        // The plain number has to replace the dots before the digits-only check below.
        code = QString::number(number);
    }
    if (source != LaunchSource::CommandLine) {
        // A refused text changes nothing, its option letters included.
        if (!kAccessCode.match(code).hasMatch() || code.size() > kMaxAccessCodeDigits) {
            refuse(text);
            return g_launchText;
        }
        if (cut >= 0)
            Options::SetOptions(options, Options::Source::Link);
    }
    g_launchText = store ? kScheme + code : code;
    return g_launchText;
}

bool IsWhiteboardDocument(const QString& text)
{
    const QFileInfo file(text);
    // The suffix comparison comes before isFile(), so the disk is asked only about likely
    // documents.
    return file.isAbsolute() && file.suffix().compare(kDocumentSuffix, Qt::CaseInsensitive) == 0 && file.isFile();
}

QString GetLaunchText()
{
    return g_launchText;
}

LaunchSource GetLaunchSource()
{
    return g_launchSource;
}

void SetLaunchText(const QString& text, LaunchSource source)
{
    // Taken as given, without parsing; the next ParseLaunchName call replaces both values.
    g_launchText = text;
    g_launchSource = source;
}

void SetProgramPaths(const QString& executablePath)
{
    QString path = QFileInfo(executablePath).absoluteFilePath();
    // Outside Windows, QFileInfo splits only at forward slashes, so backslashes are turned before
    // the directory and name are taken.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(path);
    g_executablePath = info.absoluteFilePath();
    g_appDirectory = info.absolutePath() + QLatin1Char('/');
    g_executableName = info.fileName();
}

QString GetExecutablePath(bool forward)
{
    return slashes(&g_executablePath, forward);
}

QString GetAppDirectory(bool forward)
{
    return slashes(&g_appDirectory, forward);
}

QString GetExecutableName()
{
    return g_executableName;
}

QString GetInstallDirectory(bool forward)
{
    // Works on a copy, so cutting it leaves the application directory whole. "/opt/kluv/bin/"
    // becomes "/opt/"; without the token the whole directory is returned.
    QString directory = g_appDirectory;
    const int token = directory.indexOf(QLatin1String("kluv"));
    if (token >= 0)
        directory.truncate(token);
    return slashes(&directory, forward);
}

void SetAccountLinks(const AccountLinks& links)
{
    g_accountLinks = links;
}

void SetAccountEmail(const QString& email)
{
    const QString e = email.trimmed();
    // When the link is set, its answer is what gets stored, not necessarily the address passed in.
    const QString held = g_accountLinks.setEmailIfEmpty ? g_accountLinks.setEmailIfEmpty(e) : e;
    Pref::SetValue(QStringLiteral("pref_acctEMail"), held, true, Pref::LeaveEnabled, true);
}

QString StoredAccountAlias()
{
    const QString key = QStringLiteral("pref_acctAlias");
    // The preference wins where it exists; before that, the name is read straight from the encoded
    // setting.
    return Pref::Find(key) ? Pref::GetString(key, true) : settingsGetEncoded(key, QString());
}

void SetAccountAlias(const QString& alias)
{
    const QString a = alias.trimmed();
    // An empty name field keeps the name the user already has: a join from the start window whose
    // field was left empty must not turn a known name into "Guest".
    const QString stored = StoredAccountAlias().trimmed();
    // The typed name comes first, then the stored one; "Guest" is left for when both are blank.
    QString held = !a.isEmpty() ? a : !stored.isEmpty() ? stored : QStringLiteral("Guest");
    if (g_accountLinks.setAliasIfNotFixed)
        held = g_accountLinks.setAliasIfNotFixed(a);
    Pref::SetValue(QStringLiteral("pref_acctAlias"), held, true, Pref::LeaveEnabled, true);
}

namespace {

// A box needs an application object; before the real one exists a temporary one serves.
template<typename Show>
void showEarly(Show show)
{
    // Lives until after show() and ends with this function, so the real application object can be
    // created later.
    std::unique_ptr<QApplication> temporary;
    if (!QCoreApplication::instance()) {
        // QApplication keeps references to argc and argv, so they must outlive it; static storage
        // ensures that.
        static int argc = 1;
        static char name[] = "panoptix";
        static char* argv[] = {name, nullptr};
        temporary = std::make_unique<QApplication>(argc, argv);
    }
    show();
}

} // namespace

void ShowEarlyMessage(const QString& text)
{
    showEarly([&text] { showInfoDialogDefaultTitle(text, nullptr); });
}

void ShowEarlyError(const QString& text)
{
    showEarly([&text] { showErrorDialog(text, nullptr); });
}

void ShowEarlyHtmlMessage(const QString& text)
{
    // Only a break tag directly followed by a line break is turned into the plain line break;
    // other markup stays in the text.
    QString t = text;
    t.replace(QLatin1String("<br />\r\n"), QLatin1String("\r\n"));
    t.replace(QLatin1String("<br/>\r\n"), QLatin1String("\r\n"));
    ShowEarlyMessage(t);
}
