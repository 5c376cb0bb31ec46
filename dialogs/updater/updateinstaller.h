#pragma once

#include <QString>

// Installs a verified client package beside a per-user installation. Such an installation is a
// folder of versions, each a whole install prefix, and a link "current" naming the one in use:
//   <base>/current -> panoptix-5.0.63.26, <base>/panoptix-5.0.63.26/bin/panoptix
// The package, a tar archive of a prefix, is unpacked into a new version folder, and "current" is
// switched to it with one rename, so a start finds either the old or the new version, never half.
class UpdateInstaller
{
public:
    static constexpr int kUnpackTimeoutMs = 120000;
    static constexpr const char* kCurrentLink = "current";
    static constexpr const char* kProgramInPrefix = "bin/panoptix";

    // `programPath`: the running program, as its link or its real path.
    explicit UpdateInstaller(const QString& programPath);

    // The program runs from a version folder that "current" names, in a folder the user may write.
    bool IsPerUserInstall() const;
    QString Base() const { return m_base; }

    // Unpacks `package` as version `version` and switches "current" to it. On success
    // `newProgram` is the program to start; else `error` says why and nothing was changed.
    bool Install(const QString& package, const QString& version, QString* newProgram, QString* error) const;

private:
    QString m_prefix;
    QString m_base;
};
