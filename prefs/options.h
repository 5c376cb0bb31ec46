#pragma once

#include <QObject>
#include <QString>

// The option letters of the run, given after the access code of a dial string or link: each
// answers on (1), off (0, the letter followed by "-") or absent (-1). Letters from the command line
// are the local user's own; letters that arrived in a link or from another process change this
// run only: they never persist a setting and never grant anything by themselves.
class Options : public QObject
{
    Q_OBJECT

public:
    enum class Source { CommandLine, Link };

    static void SetOptions(const QString& text, Source source = Source::Link);
    static QString GetOptionString();
    static Source GetSource();

    static int Test(char letter);
    static bool IsOn(char letter) { return Test(letter) == 1; }

    static int VoiceOption() { return Test('v'); }
    static bool ReconnectAlways() { return IsOn('r'); }
    static bool CopyJoinLink() { return IsOn('c'); }
    static bool GuestJoinLink() { return IsOn('n'); }
    static bool MinimizeOnStartup() { return IsOn('m'); }
    static bool AutoShareDesktop() { return IsOn('d'); }
    // Whether to share the desktop when hosting: the letter d of this run, else the stored choice.
    static bool AutoShareDesktop(bool storedChoice);

    // 's' asks to accept support, remote-control and presentation requests without asking. From a
    // link that takes the local user's consent first: until the main window has asked and the
    // user agreed, the answer is false and NeedsAutoAcceptConsent tells the main window to ask.
    static bool AutoAcceptSupport();
    static bool NeedsAutoAcceptConsent();
    static void SetAutoAcceptConsent(bool granted);

    static QString HelpText();

    // Back to the state of a new process (tests).
    static void Reset();
};
