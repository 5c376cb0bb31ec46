#pragma once

#include <QIcon>
#include <QString>

// Helpers shared by the form's files.
namespace Ui {

// The picture of the form's resource file name (":/Images/Resources/<file>").
QString FormImagePath(const char* file);
QString FormImagePath(const QString& file);
QIcon FormIcon(const char* file);

} // namespace Ui
