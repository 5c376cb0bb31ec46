#pragma once

#include <QString>

// A client command received from a peer, read with bounds: the status setting "c:key:value" or
// "c:key" (the key then is its own value; a key may itself be "r:" and a word), the participant
// status "s:" with its flag string, the version announcement "v:version:os:info:build" (from one
// to four parts, further ones ignored), or a free command passed on as it came. Tags are read
// without regard to case. A text that is too long or malformed is refused whole.
struct PeerText
{
    enum Kind { Refused, StatusSetting, ParticipantStatus, VersionAnnouncement, FreeCommand };

    static constexpr int kMaxLength = 4096;
    static constexpr int kMaxKeyLength = 64;
    static constexpr int kMaxStatusFlags = 64;
    static constexpr int kMaxVersionField = 128;
    static constexpr int kMaxFields = 16;

    Kind kind = Refused;
    QString key;
    // The setting's value, the status flags, or the whole free command.
    QString value;
    QString version;
    QString os;
    QString info;
    QString build;
    // How many of the four announcement parts the text carried; the others stay as they were.
    int versionParts = 0;

    // A refused text is logged by its length only: its arguments may hold anything.
    static PeerText Parse(const QString& text);
    // What may be logged of a text: its leading tag, if it is a short plain word, and its length.
    static QString LogForm(const QString& text);
};
