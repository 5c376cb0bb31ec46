// Saving and printing the chat.
#include "panels/kxtextbrowser.h"

#include "core/desktop/fileutils.h"
#include "core/services/dialoghelpers.h"
#include "core/services/savefile.h"
#include "core/services/settingsstore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocumentFragment>

using namespace KX;

namespace {

const QString kLastPathKey = QStringLiteral("pref_lastPathSave");
const QString kDefaultExtension = QStringLiteral("txt");
constexpr int kExtensionLength = 3;

// "txt", "htm" or "pdf": the three characters after the filter's first "*.".
QString ExtensionOf(const QString& filter)
{
    const int star = filter.indexOf(QLatin1String("*."));
    return star < 0 ? kDefaultExtension : filter.mid(star + 2, kExtensionLength).trimmed();
}

// A PDF cut short on a full disk lacks its end-of-file mark: the printer does not say so itself.
bool PdfIsWhole(const QString& path)
{
    QFile file(path);
    constexpr qint64 kTail = 32;
    if (!file.open(QIODevice::ReadOnly) || file.size() < kTail || !file.seek(file.size() - kTail))
        return false;
    return file.read(kTail).contains("%%EOF");
}

} // namespace

const QStringList& KxTextBrowser::SaveFilters()
{
    static const QStringList filters{tr("Text Only (*.txt)"), tr("HTML version (*.htm *.html)"),
                                     tr("PDF version (*.pdf)")};
    return filters;
}

void KxTextBrowser::SaveToFile(bool selectionOnly)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(settingsGetString(kLastPathKey, getDataDirectory(), false));
    dialog.setNameFilters(SaveFilters());
    dialog.selectNameFilter(SaveFilters().first());
    if (dialog.exec() != QDialog::Accepted)
        return;
    settingsSetOrRemoveString(kLastPathKey, dialog.directory().absolutePath());
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || QFileInfo(files.first()).fileName().isEmpty())
        return;
    SaveAs(dialog.selectedNameFilter(), files.first(), selectionOnly);
}

HRESULT KxTextBrowser::SaveAs(const QString& filter, const QString& path, bool selectionOnly, QString* written)
{
    const QString extension = ExtensionOf(filter);
    QString target = path;
    if (!QFileInfo(target).fileName().contains(QLatin1Char('.')))
        target += QLatin1Char('.') + extension;
    if (written)
        *written = target;

    QString error;
    if (extension == QLatin1String("pdf")) {
        // The printer writes its file as it goes: it prints to a file of its own, and the target
        // is replaced only by a whole PDF, so a failed print leaves an earlier file as it was.
        QTemporaryFile part(target + QStringLiteral(".XXXXXX"));
        if (!part.open()) {
            error = part.errorString();
        } else {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(part.fileName());
            if (!PrintTo(printer, selectionOnly) || !PdfIsWhole(part.fileName()))
                error = tr("the PDF could not be written");
            else
                saveFileBytes(target, part.readAll(), &error);
        }
    } else {
        // A saved page names its encoding, so a browser shows every character as written.
        QString text;
        if (extension == kDefaultExtension)
            text = GetText(false, selectionOnly);
        else if (selectionOnly)
            text = textCursor().selection().toHtml("utf-8");
        else
            text = document()->toHtml("utf-8");
        saveFileBytes(target, text.toUtf8(), &error);
    }
    if (error.isEmpty())
        return S_OK;
    showErrorDialog(QStringLiteral("E3011401: ")
                        + tr("The chat could not be saved to '%1': %2").arg(QDir::toNativeSeparators(target), error),
                    this);
    return E_FAIL;
}

bool KxTextBrowser::PrintTo(QPrinter& printer, bool selectionOnly)
{
    if (selectionOnly) {
        QTextDocument selection;
        selection.setDefaultFont(document()->defaultFont());
        selection.setHtml(GetText(true, true));
        selection.print(&printer);
    } else {
        document()->print(&printer);
    }
    return printer.printerState() != QPrinter::Error;
}

void KxTextBrowser::SlotPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(tr("Print Chat"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintTo(printer, false))
        showErrorDialog(QStringLiteral("E3011402: ") + tr("The chat could not be printed."), this);
}
