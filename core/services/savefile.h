#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Renames a QSaveFile's temporary file over its target only when everything written is on the
// disk. QSaveFile::commit() misses a short write in its own final flush and still renames the cut
// file over the target, so the buffer is flushed and synced here first. On failure the target is
// left as it was, the temporary file is removed and *error (when given) says why.
bool commitSaveFile(QSaveFile& file, QString* error = nullptr);

// Writes bytes to path through a temporary file beside it that replaces path only when whole.
bool saveFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
