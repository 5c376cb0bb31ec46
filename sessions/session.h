#pragma once

#include "server/caccountinfo.h"
#include "server/cplannedsession.h"

#include "ui_session.h"

#include <QDialog>

// "Session Information": edits one planned session of the account (name, guest rules, voice
// conference) for the planned-sessions dock, which sends it to the server once it is accepted. The
// caller's record changes only on a successful OK; everything else edits a copy.
class Session : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 80;
    static constexpr int kModeratorPinLength = 4;
    static constexpr int kShrinkDelayMs = 10;

    // The in-conference options held as letters in a record's `voiceFeatures`.
    struct Options
    {
        bool count = false;      // guests hear how many are present ("c"; "1" when not)
        bool mute = false;       // guests are muted when they join ("m")
        bool silence = false;    // no chimes and notifications ("q"); overrides "c"
        bool disconnect = false; // everyone leaves with the last moderator ("x")
        bool operator==(const Options& o) const
        {
            return count == o.count && mute == o.mute && silence == o.silence && disconnect == o.disconnect;
        }
    };

    // `record` outlives the dialog; `isNew` marks one the server has not stored yet.
    Session(CPlannedSession* record, bool isNew, QWidget* parent = nullptr);

    void ShowOver(QWidget* parent);
    const Ui::SessionClass& Form() const { return ui; }

    // Taken once: the default name of a new session (refused as a name) and the ad-hoc room's.
    static QString NewMeetingName();
    static QString AdhocMeetingName();
    // One diagnostic line of a record; PINs and the codes derived from them are masked.
    static QString DebugText(const CPlannedSession& record);

    static Options ReadOptionLetters(const QString& letters);
    // The letters that read back as `chosen`, changing as little of `original` as that takes, so
    // letters the user did not change (and any this client does not know) stay as they were. An
    // empty original gets the full form: "Mw", "c" or "1", then "m", "q", "x" as chosen.
    static QString WriteOptionLetters(const QString& original, const Options& chosen);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotPrefSilenceChimesClicked(bool on);
    void SlotOk();
    void SlotCancel();
    void SlotVoiceOptionChanged();
    void SlotShrink();

private:
    void Fill();
    Options ChosenOptions() const;
    // Shows a failed check and leaves the dialog open; always false.
    bool Refuse(const char* code, const QString& text, QWidget* focus, bool selectAll);
    bool ReadVoiceChoice(CPlannedSession& edited);

    CPlannedSession* m_record;
    // The record as the dialog shows it: services the account cannot offer are taken off at once,
    // but only an accepted edit reaches the caller.
    CPlannedSession m_copy;
    bool m_isNew;
    CAccountInfo m_account;
    Ui::SessionClass ui;
};
