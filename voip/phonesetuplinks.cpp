/*
 * Fills the preferences dialog's table of callbacks with lambdas that pass each call on to the
 * phone controller. Each lambda captures only the controller pointer and asks it again on every
 * use, so the dialog gets the device names and call state of that moment, even after the agent
 * behind the controller was replaced.
 */
#include "voip/phonesetuplinks.h"

#include "voip/pzphone.h"

#include "prefs/setuplinks.h"

namespace {

QStringList toList(const QVector<QString>& names)
{
    return QStringList(names.cbegin(), names.cend());
}

} // namespace

void AddPhoneSetupLinks(SetupLinks& links, pzphone* phone)
{
    links.phone = phone;
    // With no phone only links.phone is written, as null; the callbacks keep whatever they held
    // before.
    if (!phone)
        return;
    // The controller lives until the main window's teardown, after the dialog: it outlives every
    // use of these.
    links.reinitialisePhone = [phone](bool resetServer) { phone->ReInitialize(resetServer); };
    links.micNames = [phone] { return toList(phone->GetMicDeviceNames()); };
    links.speakerNames = [phone] { return toList(phone->GetSpeakerDeviceNames()); };
    links.ringerNames = [phone] { return toList(phone->GetRingerDeviceNames()); };
    links.rescanDevices = [phone](bool refresh) { phone->RescanDevices(refresh); };
    // The result code is reduced to a bool. GetRequestedDevices() gives E_FAIL while the
    // controller has no agent, so false also covers that case and the three strings are then left
    // untouched.
    links.requestedDevices = [phone](QString* mic, QString* speaker, QString* ringer) {
        return KX::Succeeded(phone->GetRequestedDevices(mic, speaker, ringer));
    };
    links.setRequestedDevices = [phone](const QString& mic, const QString& speaker, const QString& ringer) {
        phone->SetRequestedDevices(mic, speaker, ringer);
    };
    links.selectDevicesByName = [phone](const QString& mic, const QString& speaker, const QString& ringer) {
        phone->SelectDevicesByName(mic, speaker, ringer);
    };
    links.setSourcePort = [phone](int port) { phone->SetSourcePort(port); };
    links.setSpeakerLatency = [phone](int ms) { phone->SetSpeakerLatency(ms); };
    links.setPhoneDebug = [phone](bool on) { phone->SetDebug(on); };
    links.setOutgoingAccount = [phone](bool outgoingOnly) { phone->SetOutgoingAccount(outgoingOnly); };
    links.setRegistration = [phone](bool on, bool force) { phone->SetRegistration(on, force); };
    links.setPreferredQuality = [phone](int speedClass) { phone->SetPreferredQuality(speedClass); };
    links.isCallActive = [phone] { return phone->IsCallActive(-1); };
}
