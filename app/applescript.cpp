/*
 * Answers script calls with a fixed failure, and opens the sound settings by starting an installed
 * mixer program. Prepare goes through Compile, so a QuickScript's own text meets the same E_FAIL.
 */
#include "app/applescript.h"

#include "core/services/dialoghelpers.h"

#include <QCoreApplication>

#include <QProcess>
#include <QStandardPaths>

using namespace KX;

AppleScript::AppleScript(const QString& folder, const QString& name) : m_folder(folder), m_name(name) {}

int AppleScript::SubroutineName(QString* name) const
{
    *name = QStringLiteral("run");
    return 1;
}

HRESULT AppleScript::Prepare(const QString& text)
{
    return Compile(text);
}

HRESULT AppleScript::Compile(const QString&)
{
    return E_FAIL; // no script compiler on this platform
}

HRESULT AppleScript::Run(const QStringList&)
{
    // Emptied even though nothing runs, so that Result() can't hand out text from before this
    // call.
    m_result.clear();
    return E_FAIL; // no script runner on this platform
}

HRESULT AppleScript::RunDetached(const QStringList&)
{
    return E_FAIL;
}

QuickScript::QuickScript(const QString& folder, const QString& name, const QString& text)
    : AppleScript(folder, name), m_text(text)
{
}

int QuickScript::SubroutineName(QString* name) const
{
    // An empty name goes with the result 0, where the base class gives "run" and 1.
    name->clear();
    return 0;
}

bool OpenSoundPreferences()
{
    const QList<QPair<QString, QStringList>> mixers = {
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
    };
    // The first mixer found decides the result: if it is installed but doesn't start, the next one
    // isn't tried.
    for (const auto& mixer : mixers) {
        const QString program = QStandardPaths::findExecutable(mixer.first);
        if (!program.isEmpty())
            return QProcess::startDetached(program, mixer.second);
    }
    return false;
}

bool OpenSoundPreferencesOrTell(QWidget* parent)
{
    if (OpenSoundPreferences())
        return true;
    showInfoDialogDefaultTitle(QCoreApplication::translate("OpenSoundPreferences",
                                                           "The sound settings could not be opened: no sound mixer "
                                                           "(such as pavucontrol) is installed."),
                               parent);
    return false;
}
