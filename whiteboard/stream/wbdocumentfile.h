#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class QIODevice;

namespace KX {

class GraphicsScene;
class IKX_WhiteboardNetworkCallback;

// What one workbook puts into a ".kxd" document.
struct WbDocumentContent
{
    struct Slide
    {
        GraphicsScene* scene = nullptr;
        QString name;
    };
    struct Picture
    {
        int imageId = -1;
        QString format;
        QByteArray bytes;
    };
    QString fileName;
    QString clientInfo;
    // The account's display name; never the machine's login name.
    QString ownerDisplayName;
    int currentSlideId = 0;
    QDateTime created = QDateTime::currentDateTime();
    QList<Slide> slides;
    QList<Picture> pictures;
    // "Compress And Save Document": only what the slides show now, without moves, resizes and pen
    // changes, and without items that are gone.
    bool compress = false;
};

// The whiteboard document file: the signature "KXWBV1:" and whiteboard packets to the end.
class WbDocumentFile
{
public:
    static constexpr char kSignature[] = "KXWBV1:";
    static constexpr int kSignatureBytes = 7;

    enum class ReadResult { Loaded, NotDocument, Truncated, Incomplete, Damaged, Unreadable };

    // Writes the signature and the workbook's messages; false when any write fell short.
    static bool write(QIODevice* device, const WbDocumentContent& content);
    // Writes into a temporary file beside `path` and puts it in place only when all of it was
    // written, so a failed save leaves the earlier file as it was.
    static bool save(const QString& path, const WbDocumentContent& content, QString* error = nullptr);

    // Checks the signature, then replays every packet into `receiver` (which must be ready to
    // read). Truncated: the file ends inside a packet; nothing of it was replayed. Incomplete: the
    // file ends between two packets before the end every document has; what it holds was replayed.
    // Damaged: whole, but packets in it did not read as a writer writes them; the rest was replayed.
    static ReadResult read(QIODevice* device, IKX_WhiteboardNetworkCallback* receiver);
    static ReadResult open(const QString& path, IKX_WhiteboardNetworkCallback* receiver);
    // The error box text for a result other than Loaded.
    static QString errorText(ReadResult result);
};

} // namespace KX
