// The whiteboard window and the annotation overlay as the main window makes and wires them, on two
// screens of the suite's own: whiteboard packets with their sender, the screen grabs the overlay
// asks for, and the screens' geometry.
#include "tests/annotation/twoscreendisplay.h"
#include "tests/mainwindow/pz4bed.h"
#include "tests/mainwindow/pz4suite.h"

#include "annotation/annotationtoolbar.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include <QScreen>

struct Pz4TestAccess
{
    // What the window's capture request does before its hide: mark the capture as pending.
    static void RequestCapture(pz4* window)
    {
        window->capturePending = true;
        window->hide();
    }
};

class TestPz4Whiteboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsMadeAndWired();
    void packetsCarryTheirSender();
    void roleFollowsTheWhiteboardMedium();
    void captureOfEveryScreen();
    void failedGrabShowsTheWindows();
    void screenGeometry();

private:
    std::unique_ptr<KxTest::Pz4Bed> m_bed;
};

void TestPz4Whiteboard::init()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    m_bed = std::make_unique<KxTest::Pz4Bed>(true, true, QUrl(), KxTest::pz4App());
}

void TestPz4Whiteboard::cleanup()
{
    m_bed.reset();
}

void TestPz4Whiteboard::windowsMadeAndWired()
{
    pz4* window = m_bed->window;
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(window->GetWhiteboardWindow());
    QVERIFY(board);
    QVERIFY(qobject_cast<AnnotationToolbar*>(window->GetAnnotationToolbar()));
    // The whiteboard's redial request reaches the window's redial.
    QVERIFY(QObject::disconnect(board, &KX::SharedWhiteBoard::SignalReDial, window, &pz4::SlotReDial));
    QVERIFY(QObject::disconnect(board, &KX::SharedWhiteBoard::SignalCapturing, window, &pz4::SlotCapturing));
    // The whiteboard took the window as its host: it hears the packets the window receives.
    QVERIFY(QObject::disconnect(window, &pz4::SignalWhiteboardPacketReceived, board,
                                &KX::SharedWhiteBoard::SlotWhiteboardPacketReceived));
    for (int row : {35, 159, 180, 196})
        QCOMPARE(window->ConnectionState(row), Pz4ConnectionState::Connected);
}

// The whiteboard accepts slide content only from the presenter: the sender has to reach it.
void TestPz4Whiteboard::packetsCarryTheirSender()
{
    pz4* window = m_bed->window;
    QSignalSpy received(window, &pz4::SignalWhiteboardPacketReceived);
    const QString sender = KxTest::callId("far");
    window->SlotPXWhiteboardDataReceived(sender, 3, QByteArray(), false);
    QVERIFY(received.isEmpty());
    window->SlotPXWhiteboardDataReceived(sender, 3, QByteArrayLiteral("\x01\x02"), false);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().at(0).value<QUuid>(), PanoptixClient::CallIdFromText(sender));
    QCOMPARE(received.first().at(1).toUInt(), 3u);
    // Nobody presents: the far end counts as neither presenter nor moderator.
    QVERIFY(!window->isPresenter(PanoptixClient::CallIdFromText(sender)));
    QVERIFY(!window->isModerator(PanoptixClient::CallIdFromText(sender)));
}

// The whiteboard role is the whiteboard medium's: a grant of the own call makes this board the
// presenter, asked for or handed over; slide content counts only from whoever holds the medium,
// whoever shares a screen.
void TestPz4Whiteboard::roleFollowsTheWhiteboardMedium()
{
    pz4* window = m_bed->window;
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(window->GetWhiteboardWindow());
    QVERIFY(board);
    const QString own = KxTest::callId("own");
    const QString far = KxTest::callId("far");
    m_bed->client()->QEventConnected(own, true);
    QTRY_VERIFY(window->IsConnectedCall());
    QTRY_COMPARE(window->LocalCallId(), own);
    const QUuid ownId = PanoptixClient::CallIdFromText(own);
    const QUuid farId = PanoptixClient::CallIdFromText(far);

    window->SlotPXMediaGranted(far, PanoptixClient::kMediaWhiteboard, true);
    QTRY_VERIFY(board->hasPresenter());
    QVERIFY(!board->isPresenter());
    QVERIFY(window->isPresenter(farId));
    QVERIFY(!window->isPresenter(ownId));

    // Handed over by a moderator, unasked.
    window->SlotPXMediaGranted(own.toLower(), PanoptixClient::kMediaWhiteboard, true);
    QTRY_VERIFY(board->isPresenter());
    QVERIFY(window->isPresenter(ownId));
    QVERIFY(!window->isPresenter(farId));

    window->SlotPXMediaGranted(own, PanoptixClient::kMediaWhiteboard, false);
    QTRY_VERIFY(!board->hasPresenter());
    QVERIFY(!board->isPresenter());
    QVERIFY(!window->isPresenter(ownId));
}

void TestPz4Whiteboard::captureOfEveryScreen()
{
    pz4* window = m_bed->window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy confirmed(window, &pz4::SignalCaptureConfirm);
    Pz4TestAccess::RequestCapture(window);
    QTRY_COMPARE(confirmed.size(), 1);
    const auto screens = confirmed.first().at(0).value<AnnotateScreenCaptureHash>();
    QCOMPARE(screens.keys().size(), 2);
    QCOMPARE(screens.value(0).size(), QSize(1920, 1080));
    QCOMPARE(screens.value(1).size(), QSize(1280, 1024));
    // A second hide without a new request grabs nothing.
    emit window->SignalCaptureRequestInternal();
    QCOMPARE(confirmed.size(), 1);
}

void TestPz4Whiteboard::failedGrabShowsTheWindows()
{
    pz4* window = m_bed->window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QList<int> grabbed;
    // The first screen comes, the last one fails: nothing may be confirmed.
    window->SetScreenGrabber([&grabbed](int screen, QPixmap* out) {
        grabbed << screen;
        *out = QPixmap(8, 8);
        return screen == 0;
    });
    QSignalSpy confirmed(window, &pz4::SignalCaptureConfirm);
    QSignalSpy failed(window, &pz4::SignalCaptureFailed);
    Pz4TestAccess::RequestCapture(window);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(grabbed, (QList<int>{0, 1}));
    QTRY_VERIFY(window->isVisible());
    QTest::qWait(20);
    QVERIFY(confirmed.isEmpty());
    QVERIFY(!window->GetAnnotationToolbar()->isVisible());
}

void TestPz4Whiteboard::screenGeometry()
{
    QRect full;
    QRect available;
    QCOMPARE(m_bed->window->GetScreenGeometry(full, available, false), KX::S_OK);
    QCOMPARE(full, QRect(0, 0, 1920, 1080));
    QCOMPARE(m_bed->window->GetScreenGeometry(full, available, true), KX::S_OK);
    QCOMPARE(full, QRect(0, 0, 3200, 1080));
    QVERIFY(available.isValid());
}

int main(int argc, char** argv)
{
    TwoScreenDisplay display;
    if (!display.IsRunning())
        return 1;
    return KxTest::runPz4Suite<TestPz4Whiteboard>(argc, argv);
}

#include "tst_pz4whiteboard.moc"
