#pragma once

#include "localservice/recordingfile.h"

#include <QImage>
#include <QString>
#include <QVector>

// The recording that a client's Test My Setup plays for everybody, signed in or not: pages that
// say what a working client shows, one after the other, as a presenter's screen would come.
namespace InstructionsRecording {

// The number the clients dial for it unless the account names another.
inline const QString kAccessCode = QStringLiteral("51907324");
inline const QString kTitle = QStringLiteral("Instructions Recording");
// Seconds each page stands before the next.
constexpr int kPageSecs = 8;

// The pages, in the order they play.
QVector<QImage> Pages();
// The recording's frames; empty when a page could not be coded.
QVector<RecordingFile::Record> Records();

} // namespace InstructionsRecording
