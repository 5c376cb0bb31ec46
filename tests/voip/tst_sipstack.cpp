/*
 * Runs one outgoing call through SipStack directly, against a sipp process that answers and then
 * hangs up. The stack is created, initialised and started in that order, then given the account
 * from which the call is made. Progress comes back through callbacks into a Recorder, which the
 * test polls for the confirmed and disconnected states. Sipp's own verdict is checked last.
 */
#include "sipppeer.h"
#include "voip/sipstack.h"
#include "voip/sipvoicelog.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QtTest>

namespace {

struct Recorder
{
    // Callbacks can come on the stack's thread while the test polls, so the lists are touched only
    // under this lock.
    QMutex mutex;
    QList<SipCallInfo> states;
    QList<int> incoming;
    QList<int> media;

    SipStackCallbacks Callbacks()
    {
        SipStackCallbacks cb;
        cb.onCallState = [this](int, const SipCallInfo& i) { QMutexLocker l(&mutex); states << i; };
        cb.onIncomingCall = [this](int, int id, const SipCallInfo&) { QMutexLocker l(&mutex); incoming << id; };
        cb.onCallMediaState = [this](int id, const SipCallInfo&) { QMutexLocker l(&mutex); media << id; };
        return cb;
    }
    QList<int> StateCodes()
    {
        QMutexLocker l(&mutex);
        QList<int> r;
        for (const auto& s : states)
            r << s.state;
        return r;
    }
    SipCallInfo Last()
    {
        QMutexLocker l(&mutex);
        return states.isEmpty() ? SipCallInfo() : states.last();
    }
};

} // namespace

class TestSipStack : public QObject
{
    Q_OBJECT

private slots:
    void dialAndRemoteHangUp()
    {
        SipVoiceLog::SetFile(QDir::temp().filePath(QStringLiteral("sipstack-smoke.log")));
        SippPeer sipp;
        const int rtp = SippPeer::FreeUdpPort();
        QVERIFY(sipp.StartServer(QStringLiteral("uas_answer_bye.xml"),
                                 {QStringLiteral("-set"), QStringLiteral("rtpport"), QString::number(rtp)}));
        // Declared before the stack and so destroyed after it: the callbacks hold a bare pointer
        // to this object.
        Recorder rec;
        SipStack stack;
        SipStackConfig cfg;
        cfg.useFiles = true;
        cfg.cb = rec.Callbacks();
        QCOMPARE(stack.Create(), 0);
        QCOMPARE(stack.Init(cfg), 0);
        QCOMPARE(stack.Start(), 0);
        QVERIFY(stack.LocalSipPort() > 0);
        SipAccountConfig acc;
        acc.identity = QStringLiteral("\"Ann\" <sip:ann@%1>").arg(sipp.Address());
        acc.user = QStringLiteral("ann");
        acc.realm = QStringLiteral("127.0.0.1");
        // The digest HA1 is the MD5 of user:realm:password in hex, so its first two parts must
        // match acc.user and acc.realm.
        acc.ha1 = QString::fromLatin1(QCryptographicHash::hash("ann:127.0.0.1:pw", QCryptographicHash::Md5).toHex());
        acc.serverHost = sipp.Address();
        int accId = -1;
        QCOMPARE(stack.AccAdd(acc, &accId), 0);
        int callId = -1;
        QCOMPARE(stack.CallMakeCall(accId, QStringLiteral("sip:1234@%1").arg(sipp.Address()), &callId), 0);
        // Looks through the whole history, not the last state: the call may already have ended
        // between two polls.
        QTRY_VERIFY_WITH_TIMEOUT(rec.StateCodes().contains(SipInviteConfirmed), 10000);
        qDebug() << "codecs" << stack.EnabledCodecs();
        QTRY_VERIFY_WITH_TIMEOUT(rec.StateCodes().contains(SipInviteDisconnected), 10000);
        qDebug() << rec.StateCodes() << rec.Last().lastStatus;
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }
};

QTEST_GUILESS_MAIN(TestSipStack)
#include "tst_sipstack.moc"
