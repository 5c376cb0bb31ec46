/*
 * Writes a whiteboard document as a signature followed by length-prefixed packets, and reads one
 * by playing those packets into a receiver. Saving goes through a QSaveFile, so a failed write
 * does not replace the existing file. Reading first walks the packet headers to find a cut file,
 * and that walk relies on the order in which write() ends a document; the two must change
 * together. Slide maps are written ahead of the histories they describe, so a probe sink works out
 * each undo index beforehand.
 */
#include "whiteboard/stream/wbdocumentfile.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/slidemaps.h"
#include "whiteboard/document/slidemessagesink.h"
#include "whiteboard/stream/iwhiteboardnetworkcallback.h"
#include "whiteboard/stream/wbsave2file.h"

#include "core/services/logwindow.h"
#include "core/services/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace KX {

namespace {

void step(const char* text)
{
    LogWindow::Log(QStringLiteral("--saveDocument: WbSave2File %1").arg(QLatin1String(text)), 99);
}

// How the packets from the device's position to its end stand. Only the length headers and each
// body's first byte (the message kind) are read; the position is left where it was.
enum class Packets { Whole, CutInside, CutAtBoundary };

Packets scanPackets(QIODevice* device)
{
    constexpr qint64 kHeaderBytes = 8;
    const qint64 start = device->pos();
    const qint64 size = device->size();
    qint64 at = start;
    int count = 0;
    // The writer ends every document with a control map, the current slide and then only pictures:
    // a file that stops before them was cut, even when it stops between two packets.
    bool controlSeen = false;
    bool trailerWhole = false;
    while (at < size) {
        // Each break leaves the position short of the size, which is how the end of the function
        // recognises a cut inside a packet. Three stray bytes after the last packet are enough.
        if (size - at < kHeaderBytes || !device->seek(at))
            break;
        const QByteArray header = device->read(kHeaderBytes);
        if (header.size() != kHeaderBytes)
            break;
        quint64 length = 0;
        // The length is big-endian: a header ending in the bytes 1 and 4, with zeros before, gives
        // 1 * 256 + 4 = 260.
        for (char byte : header)
            length = length << 8 | quint8(byte);
        // Compared with what is left before it is added to the position, so a huge length cannot
        // overflow it. The subtraction cannot go negative, as the header is known to fit.
        if (length > quint64(size - at - kHeaderBytes))
            break;
        const QByteArray kind = length > 0 ? device->read(1) : QByteArray();
        const int message = kind.isEmpty() ? -1 : quint8(kind.at(0));
        // A control map starts the trailer afresh, and a current slide after it completes it.
        // Pictures leave the state alone; any other packet, an empty one included, clears it. A
        // file that stops among the histories thus ends with the trailer incomplete.
        if (message == WbControlMap) {
            controlSeen = true;
            trailerWhole = false;
        } else if (message == WbCurrentSlide) {
            trailerWhole = controlSeen;
        } else if (message != WbImageData) {
            trailerWhole = false;
        }
        ++count;
        at += kHeaderBytes + qint64(length);
    }
    // Failing to return to the start counts as a cut too, since the caller could not read from
    // there.
    if (!device->seek(start) || at != size)
        return Packets::CutInside;
    // A document with no packets at all passes as whole.
    return count == 0 || trailerWhole ? Packets::Whole : Packets::CutAtBoundary;
}

// The undo index a slide's history will carry. A compressed history leaves commands out and counts
// its index over the ones it keeps; the slide map, written before the histories, must say the same.
class UndoIndexProbe : public SlideMessageSink
{
public:
    static int of(GraphicsScene* slide, bool compress)
    {
        if (!compress)
            return slide->getUndoStack()->index();
        // Runs the compressed history into a sink that discards everything but the index. The
        // index stays 0 if the history sends none.
        UndoIndexProbe probe;
        slide->sendHistory(&probe, 0, true);
        return probe.m_index;
    }

    bool sendCommand(int, int, int, int, const QVariantMap&) override { return true; }
    bool sendImageLink(int, int, int, bool) override { return true; }
    // The comma expression stores the index and still reports success, as the other overrides do,
    // so the history is not taken for a failed write.
    bool sendUndoIndex(int, int, int index, bool) override { return (m_index = index, true); }
    bool sendParticipantMap(int, int, int, bool, const QVariantMap&) override { return true; }
    bool sendPointerMap(int, int, int, bool, const QVariantMap&) override { return true; }

private:
    int m_index = 0;
};

} // namespace

bool WbDocumentFile::write(QIODevice* device, const WbDocumentContent& content)
{
    step("creation start");
    WbSave2File sink(nullptr, device);
    // Goes straight to the device, ahead of the first packet, because read() checks it before any
    // packet is parsed.
    if (device->write(kSignature, kSignatureBytes) != kSignatureBytes)
        return false;
    step("saveSlidesInfo");
    sink.sendSlideMap(0, -1,
                      SlideMaps::workbookDescription(content.fileName, content.currentSlideId, content.clientInfo,
                                                     content.ownerDisplayName, content.created));
    for (int i = 0; i < content.slides.size(); ++i) {
        const WbDocumentContent::Slide& slide = content.slides.at(i);
        QVariantMap map = SlideMaps::slideForFile(slide.scene, slide.name, i);
        // Must come from the probe and not from the stack: with 10 commands of which compression
        // keeps 6, an index of 10 would point past the written history.
        map.insert(QStringLiteral("undoIndex"), UndoIndexProbe::of(slide.scene, content.compress));
        sink.sendSlideMap(0, slide.scene->slideId, map);
    }
    step("saveMiscInfo");
    sink.sendControlMap(QVariantMap());
    step("saveCurrentWorkbook");
    for (const WbDocumentContent::Slide& slide : content.slides) {
        if (!slide.scene->sendHistory(&sink, 0, content.compress))
            LogWindow::Log(QStringLiteral("E3010005: Failed to save the slide %1").arg(slide.scene->slideId), 0);
    }
    step("saveMiscInfo 2");
    // Starts the trailer that scanPackets() looks for. Only the current slide and then pictures
    // may follow; another kind of packet after this would make a complete file read as incomplete.
    sink.sendControlMap(QVariantMap());
    step("setAccess");
    sink.sendCurrentSlide(0, content.currentSlideId, false);
    step("saveAllImages");
    for (const WbDocumentContent::Picture& picture : content.pictures)
        sink.sendImageData(0, picture.imageId, picture.format, picture.bytes);
    return !sink.writeFailed();
}

bool WbDocumentFile::save(const QString& path, const WbDocumentContent& content, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!write(&file, content)) {
        if (error)
            *error = file.errorString();
        // Drops the temporary file, so whatever was at the path before stays there.
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, error);
}

WbDocumentFile::ReadResult WbDocumentFile::read(QIODevice* device, IKX_WhiteboardNetworkCallback* receiver)
{
    const QByteArray head = device->read(kSignatureBytes);
    // Compares up to the first zero byte, so padding after the text does not matter. A file
    // shorter than the signature text fails the comparison.
    if (QString::fromLatin1(head.constData(), int(qstrnlen(head.constData(), uint(head.size())))) !=
        QLatin1String(kSignature))
        return ReadResult::NotDocument;
    // A document loads whole or not at all: a cut file is found before anything is applied.
    QBuffer copy;
    // Scanning has to seek back, which a sequential device cannot do, so the rest is copied to
    // memory. The buffer is declared outside this block because the device pointer refers to it
    // until the end.
    if (device->isSequential()) {
        copy.setData(device->readAll());
        copy.open(QIODevice::ReadOnly);
        device = &copy;
    }
    const Packets packets = scanPackets(device);
    // Returns before the receiver has been called at all.
    if (packets == Packets::CutInside)
        return ReadResult::Truncated;
    WbSave2File sink(nullptr, device);
    sink.startReading(receiver);
    sink.readDevice(device);
    if (sink.endedInsidePacket())
        return ReadResult::Truncated;
    // A file that stops between two packets has been played to the receiver by now; the result
    // tells the caller that its end is missing.
    if (packets != Packets::Whole)
        return ReadResult::Incomplete;
    // Checked last, so damaged bodies are reported only for a file that is otherwise whole.
    return sink.misreadBodies() > 0 ? ReadResult::Damaged : ReadResult::Loaded;
}

WbDocumentFile::ReadResult WbDocumentFile::open(const QString& path, IKX_WhiteboardNetworkCallback* receiver)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    return read(&file, receiver);
}

// Gives an empty string for a loaded document, so the text can also serve as a test for failure.
QString WbDocumentFile::errorText(ReadResult result)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("KX::WbDocumentFile", text); };
    switch (result) {
    case ReadResult::Loaded:
        return QString();
    case ReadResult::NotDocument:
        return QStringLiteral("E1010006: ") + tr("The target file isn't in the correct format");
    case ReadResult::Truncated:
        return QStringLiteral("E1010006: ") + tr("The file ends in the middle of its contents; it is incomplete");
    case ReadResult::Incomplete:
        return QStringLiteral("E1010006: ") + tr("The end of the file is missing; it is incomplete");
    case ReadResult::Damaged:
        return QStringLiteral("E1010006: ") + tr("Parts of the file are damaged");
    case ReadResult::Unreadable:
        return tr("The file could not be read");
    }
    // Reached only for a value outside the enumerators handled above.
    return QString();
}

} // namespace KX
