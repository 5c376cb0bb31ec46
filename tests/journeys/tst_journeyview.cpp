// Journeys of what the main view shows for the meeting's rules: a meeting whose host does not let
// guests see the participant list shows the guest no participant list and no hand-raise list,
// while the host keeps the list.
#include "tests/journeys/journeyfixture.h"

#include <QtTest>

namespace {

// The sidebar's lists, below the action bar and above the chat, in a main window's picture.
const QRect kSidebarLists(12, 70, 228, 190);

// How many pixels of the lists' white ground the sidebar shows: the participant list and the
// hand-raise list are white tables on the sidebar's grey.
int ListPixels(const QImage& shown)
{
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    int white = 0;
    const QRect area = kSidebarLists & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            white += (image.pixel(x, y) & 0xffffff) == 0xffffff;
    return white;
}

} // namespace

class TestJourneyView : public JourneyFixture
{
    Q_OBJECT

private slots:
    void guestsSeeNoParticipantList();
};

void TestJourneyView::guestsSeeNoParticipantList()
{
    const ServiceStore::Meeting* held = m_service->Store().MeetingByCode(m_welcome.accessCode);
    QVERIFY(held);
    ServiceStore::Meeting* meeting = m_service->Store().EditMeeting(held->id);
    QVERIFY(meeting);
    meeting->guestSeeParticipantList = false;

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    if (!WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs))
        QFAIL(qPrintable(InRoom().join(',') + QLatin1Char('\n') + guest.LogText().right(6000)));

    // The host sees the list with both in it; the guest's sidebar shows none of it.
    constexpr int listArea = 150 * 60;
    const bool hostSees = QTest::qWaitFor([&host] { return ListPixels(host.Grab()) > listArea; }, kJoinMs);
    host.Screenshot(QStringLiteral("view-hidden-list"));
    guest.Screenshot(QStringLiteral("view-hidden-list"));
    QVERIFY2(hostSees, "the host's sidebar shows no participant list");
    // The guest joined before the host's list filled: its view has settled on what it shows.
    QCOMPARE(ListPixels(guest.Grab()), 0);
}

QTEST_MAIN(TestJourneyView)
#include "tst_journeyview.moc"
