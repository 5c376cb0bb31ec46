/*
 * Records what the phone windows ask of their host in public lists a test can compare, and passes
 * dialling and call-time keys on to the current pzphone. A key pressed outside a call is typed
 * into numberField instead. A test puts the object in place with setPhoneHost() and must take it
 * out before the object dies. The two free helpers save pictures only when an environment variable
 * names a folder, so ordinary runs write nothing.
 */
#pragma once

// A stand-in for the application around the phone: it keeps the calls the windows make, dials
// and answers through the phone controller like the main window, and keeps a number field.
#include "voip/cringer.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QtTest>

class TestPhoneHost : public QObject, public IPhoneHost
{
    Q_OBJECT

public:
    QStringList calls;
    QList<QVariantMap> events;
    QList<QPair<QString, bool>> lookups;
    QLineEdit numberField;
    bool meeting = false;
    bool hidden = false;

    void SetVoiceConnecting(bool c) override { calls << QStringLiteral("connecting %1").arg(c); }
    void SetVoiceConnected(bool c, bool, bool) override { calls << QStringLiteral("connected %1").arg(c); }
    void Dial(const QString& number, bool voice, bool data, bool remember) override
    {
        calls << QStringLiteral("dial %1 voice %2 data %3 remember %4").arg(number).arg(voice).arg(data).arg(remember);
        // The request is recorded even with no phone; the three flags are recorded only and do not
        // reach the phone.
        if (pzphone* phone = pzphone::Instance())
            phone->Dial(QString(), number, QString(), SpeedNormal, false);
    }
    // As the main window's keypad: a key tone during a call, else the number field.
    KX::HRESULT KeypadPressed(char key, bool playLocal) override
    {
        calls << QStringLiteral("key %1 local %2").arg(QLatin1Char(key)).arg(playLocal);
        if (!CRinger::IsValidKey(key))
            return KX::E_FAIL;
        pzphone* phone = pzphone::Instance();
        if (phone && phone->IsCallActive(-1)) {
            // Relies on ETone listing the DTMF tones without gaps, in the order KeyIndex() counts
            // the keys.
            const ETone tone = ETone(ToneDtmf1 + CRinger::KeyIndex(key));
            playLocal ? phone->SendTone(-1, tone) : phone->SendToneDontPlayLocal(-1, tone);
            return KX::S_OK;
        }
        if (!numberField.isReadOnly())
            numberField.setText(numberField.text() + QLatin1Char(key));
        // S_FALSE means no tone went to a call; a read-only field gives it too, with its text
        // unchanged.
        return KX::S_FALSE;
    }
    bool IsConnectedCall() override { return meeting; }
    void LeaveMeeting() override
    {
        calls << QStringLiteral("leave meeting");
        meeting = false;
    }
    void SetHidden(bool hide) override { hidden = hide; }
    void ReportEvent(const QVariantMap& details) override { events << details; }
    void ShowAllWindows() override { calls << QStringLiteral("show all"); }
    void NetworkStartup() override { calls << QStringLiteral("network start-up"); }
    KX::HRESULT CallerIdLookup(const QString& number, bool quick, QObject*) override
    {
        if (number.isEmpty())
            return KX::E_INVALIDARG;
        // The receiver is ignored and no reply is sent: a test plays the replies itself.
        lookups << qMakePair(number, quick);
        return KX::S_OK;
    }
};

// With KX_SCREENSHOT_DIR set, writes the window as <name>.png there.
inline void screenshotImage(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

inline void screenshot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // Lets the event loop lay out and paint a window that was only just shown, before it is
    // grabbed.
    QTest::qWait(50);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
