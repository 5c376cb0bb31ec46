#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace KX {

// A named script compiled once into the user's data folder and run by the system's script tools.
// This platform has no such tools: nothing is compiled or run, and every step answers as a missing
// tool does — a failure the caller can see.
class AppleScript
{
public:
    AppleScript(const QString& folder, const QString& name);
    virtual ~AppleScript() = default;

    virtual int SubroutineName(QString* name) const;

    HRESULT Prepare(const QString& text);
    HRESULT Compile(const QString& text);
    HRESULT Run(const QStringList& arguments);
    HRESULT RunDetached(const QStringList& arguments);
    QString Result() const { return m_result; }

protected:
    QString m_folder;
    QString m_name;
    QString m_compiledPath;
    QString m_sourcePath;
    QString m_result;
};

// A script that carries its own text.
class QuickScript : public AppleScript
{
public:
    QuickScript(const QString& folder, const QString& name, const QString& text);
    int SubroutineName(QString* name) const override;
    virtual HRESULT PrepareOwnText() { return Prepare(m_text); }

private:
    QString m_text;
};

} // namespace KX

// Opens the desktop's sound settings: the first mixer that is installed (pavucontrol, then the
// desktop settings' sound page), started with an argument list, never through a shell. False when
// none is installed or it did not start.
bool OpenSoundPreferences();
// The same for a user's request: when no mixer opens, the user is told so in a box over `parent`.
bool OpenSoundPreferencesOrTell(QWidget* parent);
