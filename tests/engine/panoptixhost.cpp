// A host of the engine for the two-process tests: drives one engine through IPanoptix only, takes
// one command a line on stdin and prints every IPanoptixEvents call on stdout, one a line, with call
// ids written as "own", "peer" or "-" so that a run reads the same every time.
//   panoptixhost <directory with ca.pem, server.pem, server.key> [serve]
#include "engine/capture/captureengine.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/iscreensource.h"
#include "engine/ipanoptix.h"
#include "engine/ipanoptixevents.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetheader.h"
#include "engine/panoptixlib.h"
#include "engine/presentation.h"
#include "tests/engine/hostinput.h"
#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QScreen>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// Two minutes. A host still running then leaves its event loop with exit code 3, so a stuck run
// ends by itself.
constexpr int kGiveUpMs = 120000;

// A file that cannot be opened gives the same empty array as an empty file; the caller gets no
// separate error.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whiteboard blocks of a given size with content that depends on the size, so the far end can
// report a digest the test computes the same way.
QByteArray Block(int size)
{
    // May start uninitialised because the loop writes each byte. Size 3 gives 3, 10, 17; the
    // pattern repeats after 256 bytes, and the size shifts its start.
    QByteArray block(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        block[i] = char((i * 7 + size) & 0xFF);
    return block;
}

// Goes through the packet header's own writer, so the characters stand in the order that writer
// lays them down, one per byte. Events print a medium this way, while the requestmedia and
// grantmedia commands take it as a hexadecimal number.
QString Tag(std::uint32_t medium)
{
    QByteArray tag(4, 0);
    KX::PacketHeader::PutU32(reinterpret_cast<std::uint8_t*>(tag.data()), medium);
    return QString::fromLatin1(tag);
}

// The X server's one screen cut into monitors side by side, as the engine sees them: a desktop
// of several monitors on an Xvfb that has one output.
class SideBySideMonitors : public KX::IScreenSource
{
public:
    // The count must be at least 1, since ScreenGeometry divides by it; SetMonitors turns smaller
    // values away.
    SideBySideMonitors(const QRect& desktop, int count) : m_desktop(desktop), m_count(count) {}
    int ScreenCount() const override { return m_count; }
    int PrimaryScreen() const override { return 0; }
    QRect ScreenGeometry(int index) const override
    {
        // Integer division: a desktop 1280 wide with 2 monitors gives index 1 the left edge 640
        // and width 640. With 3 the width is 426, and the last 2 columns belong to no monitor.
        const int width = m_desktop.width() / m_count;
        return QRect(m_desktop.left() + index * width, m_desktop.top(), width, m_desktop.height());
    }
    bool IsScreenEnabled(int) const override { return true; }

private:
    QRect m_desktop;
    int m_count;
};

// Both the engine's event sink and the interpreter of commands. Events fill in own, peer, viewer
// and whiteboardBlocks, and later commands read them, so a command that names the peer has an id
// to use only after an event has brought one.
class Host : public IPanoptixEvents
{
public:
    // Filled by CreatePanoptix in main and given back by Quit or at the end of main. The stdin
    // handler and main take a non-null pointer to mean that the engine still runs.
    IPanoptix* engine = nullptr;
    // Null until ViewerInitialized; Grab and ShowViewer answer E_UNEXPECTED before that.
    QWidget* viewer = nullptr;
    QUuid own;
    QUuid peer;
    // Every whiteboard block received, in order, for "wbreplay".
    QList<QByteArray> whiteboardBlocks;

    QString Id(const QUuid& id) const
    {
        // Null has to be tested first: own and peer are null themselves until events set them, and
        // a null id would otherwise print as "own".
        if (id.isNull())
            return QStringLiteral("-");
        if (id == own)
            return QStringLiteral("own");
        if (id == peer)
            return QStringLiteral("peer");
        return QStringLiteral("other");
    }
    // Any name other than these two gives the null id, including the "-" and "other" that Id
    // prints. So does "own" or "peer" while that id is not yet known.
    QUuid IdOf(const QString& name) const
    {
        if (name == QLatin1String("own"))
            return own;
        if (name == QLatin1String("peer"))
            return peer;
        return QUuid();
    }
    static void Print(const QString& line)
    {
        std::printf("%s\n", line.toUtf8().constData());
        // Standard output to a pipe is block buffered, so without the flush a test waiting for a
        // line could wait until the buffer filled or the host ended.
        std::fflush(stdout);
    }
    static QString B(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
    // The EV prefix sets events apart from the RESULT and READY lines in the same stream.
    // Returning S_OK here lets a handler report and answer in one statement.
    KX::HRESULT Event(const QString& line)
    {
        Print(QStringLiteral("EV ") + line);
        return KX::S_OK;
    }

    KX::HRESULT DisplayChanged(std::uint32_t w, std::uint32_t h, std::uint32_t bpp) override
    {
        return Event(QStringLiteral("DisplayChanged %1 %2 %3").arg(w).arg(h).arg(bpp));
    }
    KX::HRESULT ROIChanged(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override
    {
        return Event(QStringLiteral("ROIChanged %1 %2 %3 %4").arg(l).arg(t).arg(r).arg(b));
    }
    KX::HRESULT Incoming(const QUuid& c, const QString& name) override
    {
        // Between two ends that both follow the server's grants nobody introduces the caller, so
        // the incoming call is where this end learns its id.
        peer = c;
        return Event("Incoming " + name);
    }
    KX::HRESULT Resolving() override { return Event("Resolving"); }
    KX::HRESULT Connecting() override { return Event("Connecting"); }
    KX::HRESULT Connected(const QUuid& call, bool encrypted) override
    {
        // Stored before the line is printed, so from this event on Id writes this call id as
        // "own".
        own = call;
        return Event("Connected " + B(encrypted));
    }
    KX::HRESULT Disconnected() override { return Event("Disconnected"); }
    KX::HRESULT SharingSettingsClosed() override { return Event("SharingSettingsClosed"); }
    KX::HRESULT StopPresentation() override { return Event("StopPresentation"); }
    KX::HRESULT ConnectionFailed(std::int32_t code) override { return Event(QStringLiteral("ConnectionFailed %1").arg(code)); }
    KX::HRESULT PresentationRequested(const QUuid& c, bool r) override { return Event("PresentationRequested " + Id(c) + ' ' + B(r)); }
    KX::HRESULT ControlRequested(const QUuid& c, bool r) override { return Event("ControlRequested " + Id(c) + ' ' + B(r)); }
    KX::HRESULT MediaRequested(const QUuid& c, std::uint32_t m, bool r) override
    {
        return Event("MediaRequested " + Id(c) + ' ' + Tag(m) + ' ' + B(r));
    }
    KX::HRESULT MyStatusPresenter(bool a, bool b, bool c) override
    {
        return Event("MyStatusPresenter " + B(a) + ' ' + B(b) + ' ' + B(c));
    }
    KX::HRESULT PresentationVisible(bool v, bool m) override { return Event("PresentationVisible " + B(v) + ' ' + B(m)); }
    KX::HRESULT PresentationGranted(const QUuid& c, bool g) override { return Event("PresentationGranted " + Id(c) + ' ' + B(g)); }
    KX::HRESULT ControlGranted(const QUuid& c, bool g) override { return Event("ControlGranted " + Id(c) + ' ' + B(g)); }
    KX::HRESULT MediaGranted(const QUuid& c, std::uint32_t m, bool g) override
    {
        return Event("MediaGranted " + Id(c) + ' ' + Tag(m) + ' ' + B(g));
    }
    // Answered without a line, as are QueryOption, LocalBitmap, Log and ViewerInitialized, so a
    // test cannot wait for any of these on stdout.
    KX::HRESULT RateControl(std::uint32_t) override { return KX::S_OK; }
    KX::HRESULT ParticipantEnter(const QUuid& c, const QUuid&, std::int32_t type, const QString& name) override
    {
        // This end's own entry must not replace the peer. Of several others, the one who entered
        // last becomes "peer", and the earlier ones print as "other".
        if (c != own)
            peer = c;
        return Event(QStringLiteral("ParticipantEnter %1 %2 %3").arg(Id(c)).arg(type).arg(name));
    }
    KX::HRESULT ParticipantLeave(const QUuid& c) override { return Event("ParticipantLeave " + Id(c)); }
    KX::HRESULT ServerCommandReceived(const QString& text, bool p) override
    {
        return Event("ServerCommandReceived " + B(p) + ' ' + text);
    }
    KX::HRESULT ChatReceived(const QUuid& c, const QString& text, bool p) override
    {
        return Event("ChatReceived " + Id(c) + ' ' + B(p) + ' ' + text);
    }
    KX::HRESULT WhiteboardDataReceived(const QUuid& c, std::uint32_t, const QByteArray& data, bool p) override
    {
        // The whole block is kept for replay, while the line carries only its size and the first
        // 12 hex digits of its SHA-1, which keeps large binary data out of the text stream.
        whiteboardBlocks << data;
        const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().left(12);
        return Event(QStringLiteral("WhiteboardDataReceived %1 %2 %3 %4")
                         .arg(Id(c), B(p))
                         .arg(data.size())
                         .arg(QString::fromLatin1(digest)));
    }
    KX::HRESULT ClientCommandReceived(const QUuid& c, const QString& text, bool p) override
    {
        return Event("ClientCommandReceived " + Id(c) + ' ' + B(p) + ' ' + text);
    }
    KX::HRESULT EndOfPresentation() override { return Event("EndOfPresentation"); }
    KX::HRESULT PausePresentation() override { return Event("PausePresentation"); }
    KX::HRESULT QueryOption(std::uint32_t* value) override
    {
        *value = 0;
        return KX::S_OK;
    }
    KX::HRESULT UnrecognizedMedia() override { return Event("UnrecognizedMedia"); }
    KX::HRESULT CorruptMedia(const QString& text) override { return Event("CorruptMedia " + text); }
    KX::HRESULT ReBootRequired(const QString& text) override { return Event("ReBootRequired " + text); }
    KX::HRESULT DriverDisabled(const QString& text) override { return Event("DriverDisabled " + text); }
    KX::HRESULT DriverNotFound(const QString& text) override { return Event("DriverNotFound " + text); }
    KX::HRESULT UsingDriver(bool on) override { return Event("UsingDriver " + B(on)); }
    KX::HRESULT LocalBitmap(const QImage&) override { return KX::S_OK; }
    KX::HRESULT TryCloseWindow() override { return Event("TryCloseWindow"); }
    KX::HRESULT ChatReset() override { return Event("ChatReset"); }
    KX::HRESULT Log(const QString&) override { return KX::S_OK; }
    KX::HRESULT ViewerInitialized(QWidget* widget) override
    {
        viewer = widget;
        return KX::S_OK;
    }

    // One command line; prints "RESULT <command> <status>" after it ran.
    void Run(const QString& line)
    {
        // Splitting keeps empty parts, so rest() restores a chat text with its double spaces. A
        // missing argument reads as an empty string, which becomes 0 as a number and false as a
        // flag.
        const QStringList w = line.split(QLatin1Char(' '));
        const QString& c = w.value(0);
        const auto arg = [&w](int i) { return w.value(i); };
        const auto flag = [&w](int i) { return w.value(i) == QLatin1String("1"); };
        const auto rest = [&w](int from) { return w.mid(from).join(QLatin1Char(' ')); };
        // Stays in place when no branch matches, so an unknown command still gets its RESULT line
        // and the test is not left waiting.
        KX::HRESULT hr = KX::E_NOTIMPL;
        // HostInput sees the line first. When it returns true the command was its own and hr holds
        // the answer, so the empty statement skips the rest of the chain.
        if (m_input.Run(w, engine, viewer, [this](const QString& line) { Event(line); }, &hr))
            ;
        else if (c == "port")
            hr = engine->SetPort(quint16(arg(1).toUInt()));
        else if (c == "host")
            hr = engine->SetHost(arg(1));
        else if (c == "ssl")
            hr = engine->SetUseSsl(flag(1));
        else if (c == "name")
            hr = engine->SetDisplayName(rest(1));
        else if (c == "client")
            hr = engine->SetClientId(QUuid::fromString(arg(1)));
        else if (c == "session")
            hr = engine->SetSessionId(QUuid::fromString(arg(1)));
        else if (c == "terminal")
            hr = SetTerminalType(arg(1).toInt());
        else if (c == "listen")
            hr = engine->Listen(true);
        else if (c == "connect")
            hr = engine->Connect();
        else if (c == "accept")
            hr = engine->AcceptIncoming(true);
        else if (c == "chat")
            hr = engine->SendChat(IdOf(arg(1)), rest(2));
        else if (c == "command")
            hr = engine->SendCommand(IdOf(arg(1)), rest(2));
        else if (c == "wb")
            hr = engine->SendData(IdOf(arg(1)), Block(arg(2).toInt()), flag(3));
        else if (c == "wbreplay") {
            // What others sent, sent again as this participant's own: real slide content from one
            // who does not present. An optional count takes the first blocks only.
            hr = KX::S_OK;
            const int count = arg(2).isEmpty() ? whiteboardBlocks.size() : arg(2).toInt();
            // mid caps a count larger than the list and returns a copy, so blocks that arrive
            // during the loop are not sent in the same run. With three blocks stored, "wbreplay
            // peer 2" sends the first two. The first failing send ends the loop and its code
            // becomes the result.
            for (const QByteArray& block : whiteboardBlocks.mid(0, count)) {
                if (KX::Failed(hr = engine->SendData(IdOf(arg(1)), block, false)))
                    break;
            }
        } else if (c == "requestpresentation")
            hr = engine->RequestPresentation(flag(1));
        else if (c == "grantpresentation")
            hr = engine->GrantPresentation(IdOf(arg(1)), flag(2));
        else if (c == "requestcontrol")
            hr = engine->RequestControl(flag(1));
        else if (c == "grantcontrol")
            hr = engine->GrantControl(IdOf(arg(1)), flag(2));
        else if (c == "requestmedia")
            hr = engine->RequestMedia(arg(1).toUInt(nullptr, 16), flag(2));
        else if (c == "grantmedia")
            hr = engine->GrantMedia(IdOf(arg(1)), arg(2).toUInt(nullptr, 16), flag(3));
        else if (c == "monitors")
            hr = SetMonitors(arg(1).toInt());
        else if (c == "region")
            hr = ShareRegion(QRect(arg(1).toInt(), arg(2).toInt(), arg(3).toInt(), arg(4).toInt()));
        else if (c == "sharemonitor")
            hr = m_monitors ? ShareRegion(m_monitors->ScreenGeometry(arg(1).toInt())) : KX::E_UNEXPECTED;
        else if (c == "share")
            hr = engine->StartPresentation(true);
        else if (c == "stopshare")
            hr = engine->StopSharing();
        else if (c == "pev")
            hr = engine->SetUsePev(flag(1));
        else if (c == "quality")
            hr = engine->SetQuality(arg(1).toInt());
        else if (c == "hangup")
            hr = engine->HangUp();
        else if (c == "grab")
            hr = Grab(arg(1), arg(2).toInt(), arg(3).toInt());
        else if (c == "scaled")
            hr = engine->SetScaled(flag(1));
        else if (c == "showviewer")
            hr = ShowViewer(QRect(arg(1).toInt(), arg(2).toInt(), arg(3).toInt(), arg(4).toInt()));
        else if (c == "grabtimes")
            hr = GrabTimes();
        else if (c == "quit")
            hr = Quit();
        // Printed after the command returned, so events raised during the call stand before this
        // line, and those the event loop delivers later stand after it.
        Print(QStringLiteral("RESULT %1 %2").arg(c).arg(hr));
    }

private:
    HostInput m_input;
    // Owned here, while DisplayContext is given only the raw pointer. The object must therefore
    // live until main sets the screen source back to null, which happens before the Host is
    // destroyed.
    std::unique_ptr<SideBySideMonitors> m_monitors;

    KX::HRESULT SetMonitors(int count)
    {
        if (count < 1)
            return KX::E_INVALIDARG;
        // The desktop is measured when the command runs, and the monitors keep that size
        // afterwards.
        m_monitors = std::make_unique<SideBySideMonitors>(QGuiApplication::primaryScreen()->geometry(), count);
        KX::DisplayContext::SetScreenSource(m_monitors.get());
        return KX::S_OK;
    }
    // What the share chooser leaves in the live configuration for one region (a monitor entry adds
    // the monitor's rectangle as that region).
    KX::HRESULT ShareRegion(const QRect& region)
    {
        // The cast relies on CreatePanoptix having made a PanoptixLib; it reaches the presentation
        // object behind the interface, which is null when there is none.
        auto* presentation = static_cast<KX::PanoptixLib*>(engine)->Engine();
        if (!presentation)
            return KX::E_UNEXPECTED;
        KX::CaptureConfig& config = presentation->LiveConfig();
        // Clearing first makes each region or sharemonitor command replace the previous choice;
        // without it the regions would add up.
        config.ClearRegionsAndMasks();
        return config.AddRegion(region);
    }

    // The product always presents itself as a client (type 1), so a call to it makes the caller the
    // moderating end. Any other type makes this end stand where the data server stands: the caller
    // follows its grants, and the media other than presentation and control travel both ways.
    KX::HRESULT SetTerminalType(int type)
    {
        auto* presentation = static_cast<KX::PanoptixLib*>(engine)->Engine();
        // Each link may be missing, so the chain is tested step by step and a gap gives
        // E_UNEXPECTED instead of a null dereference.
        KX::NetworkContext* context = presentation && presentation->Network()
                                          ? presentation->Network()->GetNetworkContext()
                                          : nullptr;
        return context ? context->GetEndpointDescriptor()->SetClientType(type) : KX::E_UNEXPECTED;
    }

    // When the capture began its grabs since the last look (steady clock, microseconds).
    KX::HRESULT GrabTimes()
    {
        auto* presentation = static_cast<KX::PanoptixLib*>(engine)->Engine();
        KX::CaptureThread* capture = presentation ? presentation->Capture() : nullptr;
        // Held in a ComPtr so that the capture engine stays referenced while its times are read.
        // No capture gives E_UNEXPECTED, whereas a capture without new grabs prints an empty list
        // and succeeds.
        const KX::ComPtr<KX::CaptureEngine> grabber = capture ? capture->Engine() : KX::ComPtr<KX::CaptureEngine>();
        if (!grabber)
            return KX::E_UNEXPECTED;
        QStringList times;
        for (const std::int64_t t : grabber->TakeGrabTimes())
            times << QString::number(t);
        Event(QStringLiteral("GrabTimes ") + times.join(QLatin1Char(' ')));
        return KX::S_OK;
    }

    KX::HRESULT Grab(const QString& path, int width, int height)
    {
        if (!viewer)
            return KX::E_UNEXPECTED;
        // Resizing comes before the grab so that the picture is asked for at the new size. When
        // the file cannot be saved, E_FAIL takes the place of the resize result. PNG is lossless,
        // so a test can compare exact pixels.
        const KX::HRESULT hr = engine->ResizeViewer(width, height);
        return viewer->grab().toImage().save(path, "PNG") ? hr : KX::E_FAIL;
    }
    // The window that holds the viewer, shown at `at`; the application would embed the viewer.
    KX::HRESULT ShowViewer(const QRect& at)
    {
        if (!viewer)
            return KX::E_UNEXPECTED;
        // window() is the top-level ancestor, or the viewer itself when it has no parent.
        QWidget* window = viewer->window();
        // Changing a window flag hides a visible window, so this has to come before show().
        // Without a frame, the position given is that of the content itself.
        window->setWindowFlag(Qt::FramelessWindowHint);
        window->move(at.topLeft());
        viewer->show();
        window->show();
        return engine->ResizeViewer(at.width(), at.height());
    }
    KX::HRESULT Quit()
    {
        // The engine is stopped and loses its sink before it is released, so the sink is detached
        // while the engine still exists. The exit is queued for a later pass of the event loop,
        // and Run prints "RESULT quit" before that.
        engine->Stop();
        engine->SetEventSink(nullptr);
        const KX::HRESULT hr = KX::ReleasePanoptix(&engine);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return hr;
    }
};

} // namespace

// Exit codes: 0 after "quit" or the end of input, 2 for missing arguments or an engine that could
// not be created, 3 when the time limit ran out.
int main(int argc, char** argv)
{
    // Each host keeps its settings to itself: what one saves at its end never steers the next.
    KxTest::isolateHome();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: panoptixhost <directory with ca.pem, server.pem, server.key> [serve]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the default list of authorities, so only the CA from the given directory is
    // accepted.
    tls.setCaCertificates({QSslCertificate(ReadFile(dir + QStringLiteral("ca.pem")))});
    // Only the serving end needs a certificate and key of its own. The key is read as an elliptic
    // curve key, so server.key has to be of that kind.
    if (argc > 2 && QByteArray(argv[2]) == "serve") {
        tls.setLocalCertificate(QSslCertificate(ReadFile(dir + QStringLiteral("server.pem"))));
        tls.setPrivateKey(QSslKey(ReadFile(dir + QStringLiteral("server.key")), QSsl::Ec));
    }
    // A QSslSocket copies the default configuration when it is constructed, so this must be in
    // place before the engine is created.
    QSslConfiguration::setDefaultConfiguration(tls);

    Host host;
    if (KX::Failed(KX::CreatePanoptix(nullptr, &host.engine, &host)))
        return 2;
    // The sink is set before Start so that events raised while starting are printed too. READY
    // follows once the engine has started and has its host; commands written earlier wait in the
    // pipe until the event loop reads them.
    host.engine->SetEventSink(&host);
    host.engine->Start();
    host.engine->SetHost(QStringLiteral("127.0.0.1"));
    Host::Print(QStringLiteral("READY"));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Holds the unfinished line between reads, since a read may end anywhere.
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        // Reads the descriptor directly: stdio could take several lines into its own buffer, and
        // the notifier would not fire for those.
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            // A closed pipe stays readable, so the notifier would fire again and again if left on.
            // End of input and a read error are both treated as "quit", unless the engine is
            // already gone.
            input.setEnabled(false);
            if (host.engine)
                host.Run(QStringLiteral("quit"));
            return;
        }
        pending.append(buffer, int(got));
        int end = 0;
        // One read may bring several commands or part of one: "share\nst" runs share and keeps
        // "st". Decoding waits for the full line, so a UTF-8 character cut by the buffer's end is
        // joined again first.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            // Run may have executed "quit" on an earlier line of the same read; the lines after it
            // are then dropped without a RESULT.
            if (!line.isEmpty() && host.engine)
                host.Run(line);
        }
    });
    QTimer::singleShot(kGiveUpMs, &app, [] { QCoreApplication::exit(3); });
    const int result = app.exec();
    // After "quit" the pointer is null and this is skipped; it matters when the loop ended another
    // way, such as the time limit.
    if (host.engine) {
        host.engine->Stop();
        host.engine->SetEventSink(nullptr);
        KX::ReleasePanoptix(&host.engine);
    }
    // Comes after the engine's release, so a running capture does not lose its screens, and before
    // the Host destroys the monitors it owns.
    KX::DisplayContext::SetScreenSource(nullptr);
    return result;
}
