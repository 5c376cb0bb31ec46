// The web server's lists (recordings, meetings, callers) read into the client's records, beside one
// bare XML pass over the same reply: run `reply_lists [entries]`. A walk that takes one element and
// copies what is left grows with the square of the list, a pass per field costs more than the list's
// markup; the ratio to the bare pass must stay flat as the list grows.
#include "server/xps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>

namespace {

QString recordingsReply(int entries)
{
    QString reply = QStringLiteral("<kestrix><status>ok</status><records>");
    for (int i = 0; i < entries; ++i)
        reply += QStringLiteral("<record><n>Weekly %1</n><d>Review &amp; plan</d><h>%1</h><t>3600</t><o>1</o></record>")
                     .arg(i);
    return reply + QStringLiteral("</records></kestrix>");
}

double milliseconds(const std::function<int()>& work, int* result)
{
    QElapsedTimer clock;
    clock.start();
    *result = work();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? QByteArray(argv[1]).toInt() : 16000;
    std::printf("%8s %10s %12s %14s %10s\n", "entries", "bytes", "bare XML ms", "client ms", "ratio");
    for (int entries = largest / 16; entries <= largest; entries *= 4) {
        const QString reply = recordingsReply(entries);
        int counted = 0;
        const double bare = milliseconds(
            [&reply] {
                QXmlStreamReader reader(reply);
                int n = 0;
                while (!reader.atEnd())
                    n += reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("record");
                return n;
            },
            &counted);
        int read = 0;
        const double client = milliseconds(
            [&reply] {
                CRecordedSessionVector recordings;
                Xps::ParseRecordings(reply, recordings);
                return int(recordings.size());
            },
            &read);
        std::printf("%8d %10d %12.1f %14.1f %10.1f%s\n", entries, int(reply.size() * 2), bare, client,
                    client / qMax(bare, 0.001), read == counted ? "" : "  (entries lost!)");
    }
    return 0;
}
