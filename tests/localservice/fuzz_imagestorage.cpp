// Arbitrary bytes as the body of a picture upload to a slot of the image storage (the multipart
// form the whiteboard posts), then the picture read back.
#include "localservice/imagestorage.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    ImageStorage storage(QStringLiteral("https://127.0.0.1:1"));
    ImageStorage::Slot slot;
    if (!storage.NewSlot(QString(), &slot))
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const QByteArray head = "POST " + QUrl(slot.uploadUrl).path().toLatin1()
        + " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=---------------------------123\r\n"
          "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    HttpRequest upload(ImageStorage::kMaxPictureBytes);
    if (upload.Feed(head + body) != HttpRequest::Complete)
        return 0;
    storage.Answer(upload);
    HttpRequest fetch(0);
    if (fetch.Feed("GET " + QUrl(slot.imageUrl).path().toLatin1() + " HTTP/1.1\r\n\r\n") == HttpRequest::Complete)
        storage.Answer(fetch);
    return 0;
}
