// The interface fonts: the Liberation families, metric-compatible with the Times, Arial and
// Courier faces the texts and the stored documents name.
#include "mainwindow/pz4.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace {

struct FontFile
{
    const char* file;
    const char* families;
};

// In the order Times, Arial, Courier: regular, italic, bold, bold italic; each face also stands in
// for the other names documents and style sheets use for it.
const FontFile kFontFiles[] = {
    {"LiberationSerif-Regular.ttf", "Times,Times New Roman"},
    {"LiberationSerif-Italic.ttf", "Times,Times New Roman"},
    {"LiberationSerif-Bold.ttf", "Times,Times New Roman"},
    {"LiberationSerif-BoldItalic.ttf", "Times,Times New Roman"},
    {"LiberationSans-Regular.ttf", "Arial"},
    {"LiberationSans-Italic.ttf", "Arial"},
    {"LiberationSans-Bold.ttf", "Arial"},
    {"LiberationSans-BoldItalic.ttf", "Arial"},
    {"LiberationMono-Regular.ttf", "Courier,Courier New"},
    {"LiberationMono-Italic.ttf", "Courier,Courier New"},
    {"LiberationMono-Bold.ttf", "Courier,Courier New"},
    {"LiberationMono-BoldItalic.ttf", "Courier,Courier New"},
};

} // namespace

int pz4::LoadInterfaceFonts(const QString& folder, QWidget* errorParent)
{
    int loaded = 0;
    bool reported = false;
    for (const FontFile& font : kFontFiles) {
        QFile file(QDir(folder).filePath(QLatin1String(font.file)));
        int id = -1;
        if (file.open(QIODevice::ReadOnly))
            id = QFontDatabase::addApplicationFontFromData(file.readAll());
        if (id < 0) {
            // One box per start is enough to tell the user; the rest goes on without the face.
            if (!reported)
                showErrorDialog(QStringLiteral("E1010001") + QCoreApplication::translate("pz4", "Error loading font ")
                                    + file.fileName(),
                                errorParent);
            reported = true;
            continue;
        }
        ++loaded;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            continue;
        for (const QString& family : QString::fromLatin1(font.families).split(QLatin1Char(',')))
            QFont::insertSubstitution(family, families.first());
    }
    LogWindow::Log(QStringLiteral("Main window: %1 interface fonts loaded").arg(loaded), kDetailLevel);
    return loaded;
}
