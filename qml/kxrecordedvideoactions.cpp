/*
 * Carries out what the user asks of recordings: deleting, restoring, renaming, playing, sharing
 * and recording. Requests go to the Xps service or to the recordings dialog, and playback inside a
 * call also drives the PanoptixClient. Share and rename replies come back through slots connected
 * in initialize(), which tell the user the result by notice(). A share is entered in the list
 * before its reply, while a deletion or rename waits for its signal.
 */
#include "qml/kxrecordedvideolist.h"

#include "core/services/dialoghelpers.h"
#include "prefs/pref.h"
#include "prefs/skin.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "sessions/recordedtableview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace KX {

// Only the key is filled in, so the result serves calls that identify a recording, not ones that
// need its data.
CRecordedSession KxRecordedVideoList::Request(const QString& key)
{
    CRecordedSession request;
    request.key = key;
    return request;
}

// An empty key or a missing service ends this before the question is asked. The row stays until
// SlotSessionRemoved hears of the deletion.
void KxRecordedVideoList::removeRecording(const QString& key)
{
    Xps* xps = Xps::Instance();
    if (key.isEmpty() || !xps
        || !askYesNo(tr("Are you sure you want to delete recording\n%1?").arg(key), nullptr, true, true))
        return;
    xps->DeleteRecording(Request(key), nullptr);
}

void KxRecordedVideoList::removeSelected()
{
    if (!askYesNo(tr("Are you sure you want to delete the selected recordings?"), nullptr, true, true))
        return;
    Xps* xps = Xps::Instance();
    // A copy keeps the loop valid if a deletion changes m_shown while it runs; QVector shares the
    // data until one side is written.
    const QVector<KxRecordedVideoItem> rows = m_shown;
    for (const KxRecordedVideoItem& item : rows)
        if (item.isToggled && xps)
            xps->DeleteRecording(Request(item.key), nullptr);
}

void KxRecordedVideoList::restoreFromTrash(const QString& key)
{
    Xps* xps = Xps::Instance();
    if (key.isEmpty() || !xps)
        return;
    xps->RestoreRecording(Request(key));
    // SlotSessionAdded ignores a recording it already holds unless its key is this one, so the
    // match is what takes the entry out of the trash in this list.
    m_lastRestoredKey = key;
}

// Only what the user selected: the trash may hold recordings meant to stay there.
void KxRecordedVideoList::restoreSelected()
{
    const QVector<KxRecordedVideoItem> rows = m_shown;
    for (const KxRecordedVideoItem& item : rows)
        if (item.isToggled)
            restoreFromTrash(item.key);
}

void KxRecordedVideoList::renameCurrent()
{
    const QString key = currentKey();
    if (key.isEmpty() || !m_dialog)
        return;
    CRecordedSession record = Request(key);
    // The table's record gives the dialog the present name and other fields to edit; without a
    // table it starts with the key alone.
    if (m_table)
        m_table->GetRecording(key, &record);
    // Fails when the user cancels the dialog: then nothing was sent and nothing is told.
    if (Succeeded(m_dialog->SlotEditSession(record)))
        ++m_renamesSent;
}

void KxRecordedVideoList::SlotRenameReplied(bool success, const CRecordedSession& recording)
{
    // The signal is not tied to renames made here, so the count decides whether to speak: after
    // one rename the first reply brings it from 1 to 0, and a further reply is passed over.
    if (m_renamesSent <= 0)
        return;
    --m_renamesSent;
    const Xps* xps = Xps::Instance();
    const QString reason = xps ? xps->GetLastErrorText() : QString();
    if (success)
        emit notice(tr("The recording is renamed \"%1\".").arg(recording.name));
    else if (reason.isEmpty())
        emit notice(tr("The recording could not be renamed: the service did not answer."));
    else
        emit notice(tr("The recording could not be renamed: %1").arg(reason));
}

// Outside a call this ends with the dialog's start slot. In a call a paused playback is only
// resumed; any other is set going at position 1, and a timer runs the second stage, which seeks to
// 0 and sends the play signal.
void KxRecordedVideoList::playCurrent()
{
    if (!m_dialog)
        return;
    m_dialog->SetNumberToPlay(currentKey());
    m_dialog->SlotBtnPlayStart();
    if (!m_host || !m_host->IsConnectedCall())
        return;
    if (m_dialog->IsPaused()) {
        m_dialog->EmitPauseGo();
        return;
    }
    m_dialog->EmitViewerWasRecorded(true, false);
    m_dialog->EmitViewerConnected(true, true);
    if (PanoptixClient* client = PanoptixClient::Instance()) {
        client->RecorderSeekPlayback(1);
        client->RecorderPausePlayback(false);
    }
    // With this object as context, Qt drops the call if the list is destroyed before the delay is
    // over.
    QTimer::singleShot(m_delayedPlayMs, this, &KxRecordedVideoList::SlotDelayedPlayRecordingIntoSession);
}

void KxRecordedVideoList::SlotDelayedPlayRecordingIntoSession()
{
    if (!m_viewer || !m_dialog)
        return;
    PanoptixClient* client = PanoptixClient::Instance();
    // The seek comes before the pause is lifted, so that playback goes on from 0 and not from the
    // first stage's position.
    if (client)
        client->RecorderSeekPlayback(0);
    m_dialog->EmitViewerWasRecorded(true, false);
    m_dialog->EmitViewerConnected(true, true);
    if (client)
        client->RecorderPausePlayback(false);
    m_dialog->EmitPlayGo();
}

void KxRecordedVideoList::stopAndDisconnectPlayback()
{
    if (!m_dialog)
        return;
    m_dialog->SlotBtnPlayStop();
    m_dialog->SlotStopPlayback();
}

void KxRecordedVideoList::gotoBeginning()
{
    if (m_dialog)
        m_dialog->EmitGotoBegin();
}

void KxRecordedVideoList::lastSection()
{
    if (m_dialog)
        m_dialog->EmitStepBack();
}

void KxRecordedVideoList::nextSection()
{
    if (m_dialog)
        m_dialog->EmitStepForward();
}

void KxRecordedVideoList::manageOnline()
{
    if (m_dialog)
        m_dialog->SlotManageMyLibrary();
}

QString KxRecordedVideoList::shareLink(const QString& key)
{
    const Skin* skin = Skin::Instance();
    const QString host = skin ? skin->Current().webHost : QString();
    // Both values go in through one arg() call, which does not scan inserted text again. The
    // encoded key has percent signs of its own ("a b" becomes "a%20b"), and a later arg() could
    // take %20 for a place marker.
    const QString link = QString::fromLatin1(kPlayLink).arg(host, QString::fromLatin1(QUrl::toPercentEncoding(key)));
    if (askYesNo(tr("You can share this recorded session via the following link: %1\n\nCopy the Link to the Clipboard?")
                     .arg(link),
                 nullptr, true, true))
    {
        QGuiApplication::clipboard()->setText(link, QClipboard::Clipboard);
        emit notice(tr("The link is on the clipboard: %1").arg(link));
    }
    return link;
}

void KxRecordedVideoList::shareRecordingTo(const QString& key, const QString& accessCode, bool share)
{
    if (Xps* xps = Xps::Instance())
        xps->ShareRecording(accessCode, key, share);
    ApplyShare(key, accessCode, share);
}

// m_all and m_shown hold separate copies of a recording, so both are changed. The contains() test
// keeps a code from being listed twice.
void KxRecordedVideoList::ApplyShare(const QString& key, const QString& accessCode, bool share)
{
    const auto apply = [&](KxRecordedVideoItem& item) {
        item.isSharedToCurrentSession = share;
        if (!share)
            item.shares.removeAll(accessCode);
        else if (!item.shares.contains(accessCode))
            item.shares << accessCode;
    };
    const int at = indexInFullList(key);
    if (at >= 0)
        apply(m_all[at]);
    const int row = ShownRow(key);
    if (row >= 0) {
        apply(m_shown[row]);
        // The view's filter is not run here, so a recording unshared from the room on view stays
        // visible until the rows are built again.
        emit dataChanged(index(row), index(row));
    }
}

// Judged by the shares and the access code of this moment, not by the item's stored flag, which
// may date from another room or meeting. Without a code the answer is false.
bool KxRecordedVideoList::isSharedToCurrentSession(const QString& key) const
{
    const int at = indexInFullList(key);
    const QString code = CurrentAccessCode();
    return at >= 0 && !code.isEmpty() && m_all.at(at).shares.contains(code);
}

QString KxRecordedVideoList::NameOf(const QString& key) const
{
    const int at = indexInFullList(key);
    return at >= 0 && !m_all.at(at).name.isEmpty() ? m_all.at(at).name : key;
}

// The list showed the share at once; a refusal takes it back, and either way the user hears.
void KxRecordedVideoList::SlotShareReplied(bool success, const QString& accessCode, const QString& key, bool share)
{
    const QString name = NameOf(key);
    if (success) {
        emit notice(share ? tr("\"%1\" is shared with the meeting %2.").arg(name, accessCode)
                          : tr("\"%1\" is no longer shared with the meeting %2.").arg(name, accessCode));
        return;
    }
    // The opposite value undoes the early change: a refused share removes the code again, a
    // refused unshare adds it back.
    ApplyShare(key, accessCode, !share);
    const Xps* xps = Xps::Instance();
    const QString reason = xps && !xps->GetLastErrorText().isEmpty() ? xps->GetLastErrorText()
                                                                     : tr("the service did not answer.");
    emit notice(share ? tr("\"%1\" could not be shared: %2").arg(name, reason)
                      : tr("\"%1\" could not be unshared: %2").arg(name, reason));
}

void KxRecordedVideoList::recordSession()
{
    if (m_dialog)
        m_dialog->SlotBtnRecordStart(true);
    if (m_host && m_host->ParticipantCount() == 1)
        m_host->MuteLocalParticipant(false);
}

// One stop: the share question is asked once (the recorder asks it itself for a recording it
// started), and a second press before the reply sends nothing more. A stop of a playback stops the
// player alone when nothing is recorded: a stop request of no recording is never sent.
void KxRecordedVideoList::stopRecording()
{
    // Filtering replaces m_shown without touching m_currentIndex, so the index may lie past the
    // end and is checked before use.
    const bool current = m_currentIndex >= 0 && m_currentIndex < m_shown.size();
    const bool recordingRow = current && m_shown.at(m_currentIndex).isRecording;
    if (recordingRow && !m_stopSent && m_dialog && !m_dialog->IsStartedHere()
        && Pref::ReadBool(QLatin1String(DialogRecord::kAutoShareKey), false)) {
        // A copy, so that the key and number shared are those of the row asked about, even if
        // m_shown changes while the question is open.
        const KxRecordedVideoItem item = m_shown.at(m_currentIndex);
        if (askYesNo(tr("Do you want to share the recording in this meeting?"), m_host ? m_host->MainWidget() : nullptr,
                     true, true))
            shareRecordingTo(item.key, item.number, true);
    }
    const bool playerStopped = !recordingRow && m_dialog;
    if (playerStopped)
        m_dialog->SlotStopPlayback();
    if (m_dialog && !m_stopSent && m_dialog->CanStopRecording()) {
        // Set before the request, so that a reply handled during StopRecording() can still clear
        // it.
        m_stopSent = true;
        m_dialog->StopRecording();
    }
    PanoptixClient* client = PanoptixClient::Instance();
    // The client's stop is left out when the dialog has already stopped the playback above.
    if (client && !playerStopped)
        client->RecorderStopPlayback(false);
    if (m_dialog) {
        m_dialog->EmitViewerWasRecorded(false, false);
        m_dialog->EmitViewerConnected(m_host && m_host->IsConnectedCall(), true);
    }
}

} // namespace KX
