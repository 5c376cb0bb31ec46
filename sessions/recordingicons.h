#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;

// The recorder's and the recordings tables' pictures, by resource path
// (":/Images/Resources/<name>.png"), from the client's picture table (core/desktop/pictures.h).
QIcon RecordingIcon(const QString& path);

// Gives the button the picture and keeps its path in the property kIconPathProperty, so what a
// control shows can be read back without comparing pixels.
void SetRecordingIcon(QAbstractButton* button, const QString& path);
QString RecordingIconPath(const QAbstractButton* button);

constexpr const char* kIconPathProperty = "kxIconPath";
