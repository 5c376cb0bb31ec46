#pragma once

#include "server/carchive.h"

#include <QString>

class QWidget;

// What the file managers share around a transfer: the file to send, the place to save one, and the
// name a download is offered under.
namespace TransferChoices {

// Longest suggested name, in characters; leaves room for the folder within common path limits.
constexpr int kMaxNameLength = 200;

// The file chosen for an upload, or empty when cancelled. Starts in the folder used last, and
// remembers the chosen file's folder (an empty choice forgets it).
QString chooseUploadFile(QWidget* parent);
// The file itself for a symbolic link, so the bytes sent are the target's.
QString uploadSource(const QString& path);

// The place to save a download, or empty when cancelled. Starts in the folder used last with the
// suggested name; the filter is the file's own name. Remembers the chosen folder.
QString chooseDownloadTarget(QWidget* parent, const QString& suggestedName, const QString& fileName);

// The name a download is offered under: the uploader and the date before the file name, or for the
// staff's own recordings ("pz4-…") the uploader inside the name. Every part comes from the server, so
// the result is a bare name: no folder separators or control characters, no leading dots, bounded.
QString suggestedDownloadName(const CArchive& file, bool staff, const QString& sessionName);
QString safeFileName(const QString& name);

} // namespace TransferChoices
