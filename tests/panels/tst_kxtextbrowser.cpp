// The chat's text view: saving as text, HTML and PDF (read back with pdftotext), the save dialog's
// folder, failures reported, its menu, copying, and links that leave the program.
#include "panels/kxtextbrowser.h"

#include "core/desktop/fileutils.h"
#include "core/services/settingsstore.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/filedialoganswerer.h"
#include "tests/support/fulldisk.h"
#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two coloured lines with a break between them. Once whitespace is collapsed, the plain text reads
// "Ann: first line Bob: second & last", which is the string the whole-chat rows of saveAs()
// expect. The entity matters: it has to come out as "&" in text and stay "&amp;" in HTML.
const QString kChat = QStringLiteral("<font color=\"#000000\"><strong>Ann</strong>: first line</font><br />\r\n"
                                     "<font color=\"#FF6666\"><i><strong>Bob</strong></i>: second &amp; last</font>");

// Runs pdftotext with "-" as its output file, so the text arrives on standard output, and
// collapses all whitespace so that page layout does not affect the comparison. A failure comes
// back as text rather than as a flag, so a failing QCOMPARE prints the reason.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // waitForFinished() is also false when the program could not be started. It is tested first
    // because the exit code means something only after the process has ended.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    // Ligatures ("ﬁ") are written as one glyph; NFKC spells them out.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

// An unreadable file gives the marker "<missing>", which a failed comparison can tell apart from a
// file that exists but is empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Selects the first occurrence of the text.
void Select(KxTextBrowser& view, const QString& text)
{
    // find() returns a cursor with the match selected, so handing it to the view makes that match
    // the view's selection.
    view.setTextCursor(view.document()->find(text));
}

// Records the links the desktop is asked to open.
class Desktop : public QObject
{
    Q_OBJECT

public:
    QStringList opened;
    // Registers itself for each scheme by slot name, so Open must remain a slot that takes a QUrl.
    // The schemes "file" and "ftp" are hooked although the view should not pass them on: if it
    // did, the link would be recorded here and fail the comparison instead of starting a program.
    Desktop()
    {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    // URL handlers are registered for the whole process, not for one view. Removing them keeps
    // links in later tests from being routed to this object.
    ~Desktop() override
    {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

// QTest pairs each test slot with the slot of the same name ending in _data, and runs the test
// once for each row that the data slot adds. The tests share one temporary folder and one settings
// store, so each has to avoid depending on what another left there.
class TestKxTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAs_data();
    void saveAs();
    void failuresAreReported_data();
    void failuresAreReported();
    void fullDiskKeepsTheEarlierFile_data();
    void fullDiskKeepsTheEarlierFile();
    void dialogOffersTheLastFolder();
    void contextMenu_data();
    void contextMenu();
    void copyCarriesHtmlAndText();
    void linksOpenOutsideOnly();
    void copyShortcut();

private:
    // Deleted with its contents when the test object is destroyed, which also clears up files left
    // behind by a check that failed halfway.
    QTemporaryDir m_dir;
};

void TestKxTextBrowser::initTestCase()
{
    // The settings must be open before any test runs, because dialogOffersTheLastFolder() removes
    // and reads a stored value.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestTextBrowser")), KX::S_OK);
    QVERIFY(m_dir.isValid());
    // The dot in this folder's name is deliberate: a row of saveAs() uses it to show that a dot in
    // the path does not count as a file suffix. The dialog test saves here too.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("my.folder")));
}

// "filter" is an index into SaveFilters(): 0 is text, 1 HTML and 2 PDF. "name" is what the caller
// passes and "file" is what must exist afterwards. A suffix is added only when the file name
// itself has no dot, so "chat" becomes "chat.txt" while "report.v2" keeps its name even as a PDF.
void TestKxTextBrowser::saveAs_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const QString all = QStringLiteral("Ann: first line Bob: second & last");
    QTest::newRow("text, no dot") << 0 << "chat" << false << "chat.txt" << "text" << all;
    QTest::newRow("HTML, no dot") << 1 << "page" << false << "page.htm" << "html" << all;
    // The filter, not the suffix, decides the format.
    QTest::newRow("HTML filter, .txt name: kept, HTML inside") << 1 << "named.txt" << false << "named.txt" << "html"
                                                               << all;
    QTest::newRow("a dot in the folder only") << 0 << "my.folder/plain" << false << "my.folder/plain.txt" << "text"
                                              << all;
    QTest::newRow("PDF") << 2 << "print" << false << "print.pdf" << "pdf" << all;
    QTest::newRow("PDF, a name with a dot") << 2 << "report.v2" << false << "report.v2" << "pdf" << all;
    QTest::newRow("selection as text") << 0 << "sel" << true << "sel.txt" << "text" << "second & last";
    QTest::newRow("selection as HTML") << 1 << "sel" << true << "sel.htm" << "html" << "second & last";
    QTest::newRow("selection as PDF: the selection only") << 2 << "sel" << true << "sel.pdf" << "pdf" << "second & last";
}

// Saves through SaveAs() directly, without a dialog, then reads the file back in a way that suits
// its format and compares the visible text.
void TestKxTextBrowser::saveAs()
{
    QFETCH(int, filter);
    QFETCH(QString, name);
    QFETCH(bool, selection);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    KxTextBrowser view;
    view.setHtml(kChat);
    // Selected in every row, including those that save everything, so those rows also show that an
    // existing selection does not shorten a full save.
    Select(view, QStringLiteral("second & last"));
    QString written;
    QCOMPARE(view.SaveAs(KxTextBrowser::SaveFilters().at(filter), m_dir.filePath(name), selection, &written), KX::S_OK);
    QCOMPARE(written, m_dir.filePath(file));
    const QByteArray bytes = Read(written);
    if (kind == QLatin1String("pdf")) {
        QVERIFY(bytes.startsWith("%PDF"));
        // The printed page carries its number.
        QCOMPARE(PdfText(written), text + QStringLiteral(" 1"));
    } else if (kind == QLatin1String("html")) {
        QVERIFY(bytes.contains("<html>") && bytes.contains("charset=utf-8"));
        // Parsing the saved page again compares what a reader would see, with entities decoded,
        // and leaves the exact markup free to change.
        QTextDocument document;
        document.setHtml(QString::fromUtf8(bytes));
        QCOMPARE(document.toPlainText().simplified(), text);
    } else {
        QCOMPARE(QString::fromUtf8(bytes).simplified(), text);
    }
    // A failed check returns before this line, and the file then stays until m_dir is destroyed.
    QFile::remove(written);
}

void TestKxTextBrowser::failuresAreReported_data()
{
    QTest::addColumn<int>("filter");
    QTest::newRow("text") << 0;
    QTest::newRow("PDF") << 2;
}

void TestKxTextBrowser::failuresAreReported()
{
    QFETCH(int, filter);
    KxTextBrowser view;
    view.setHtml(kChat);
    QString shown;
    // Must be set up before SaveAs(): the text is checked straight after that call, so the box has
    // to be shown and answered while the call is still running.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Neither "missing" nor "folder" exists below m_dir, so the file cannot be created.
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/chat"));
    QCOMPARE(view.SaveAs(KxTextBrowser::SaveFilters().at(filter), path, false), KX::E_FAIL);
    QVERIFY2(shown.startsWith(QStringLiteral("E3011401: The chat could not be saved to '")), qPrintable(shown));
    // The closing dot belongs to the added suffix, so this matches both chat.txt and chat.pdf and
    // shows that the message names the final file, not the name passed in.
    QVERIFY(shown.contains(QStringLiteral("missing/folder/chat.")));
}

void TestKxTextBrowser::fullDiskKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::newRow("text") << 0 << "chat.txt";
    QTest::newRow("HTML") << 1 << "chat.htm";
    QTest::newRow("PDF") << 2 << "chat.pdf";
}

// Saving over an earlier file on a disk that fills keeps that file byte for byte, leaves nothing
// beside it and says the save failed.
void TestKxTextBrowser::fullDiskKeepsTheEarlierFile()
{
    QFETCH(int, filter);
    QFETCH(QString, file);
    KxTest::FullDisk disk(m_dir.filePath(QStringLiteral("disk")));
    // Without the small disk there is nothing to test, so the row is skipped with the reason the
    // helper gives.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    KxTextBrowser view;
    view.setHtml(kChat);
    const QString filterText = KxTextBrowser::SaveFilters().at(filter);
    const QString chat = disk.filePath(QStringLiteral("chat"));
    QString written;
    // The first save has to happen while there is still room, since it creates the file that the
    // second save must not damage.
    QCOMPARE(view.SaveAs(filterText, chat, false, &written), KX::S_OK);
    QCOMPARE(written, disk.filePath(file));
    const QByteArray earlier = Read(written);
    QVERIFY(!earlier.isEmpty());

    QVERIFY(disk.fill());
    // Makes the second save differ from the first. Otherwise a successful rewrite would produce
    // the same text and could pass for the earlier file being kept.
    view.append(QStringLiteral("Cy: a line the disk has no room for"));
    QString shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(view.SaveAs(filterText, chat, false), KX::E_FAIL);
    QVERIFY2(shown.startsWith(QStringLiteral("E3011401: The chat could not be saved to '")), qPrintable(shown));
    QCOMPARE(Read(written), earlier);
    // Only the chat may be listed, so a partly written file left under another ordinary name would
    // fail here.
    QCOMPARE(QDir(disk.filePath(QString())).entryList(QDir::Files), QStringList{file});
}

// The dialog opens in the data folder first and then in the folder last saved to, also when
// writing failed there.
void TestKxTextBrowser::dialogOffersTheLastFolder()
{
    // With no stored folder, the first dialog has to fall back to the data folder, whatever ran
    // before.
    settingsRemove(QStringLiteral("pref_lastPathSave"));
    KxTextBrowser view;
    view.setHtml(kChat);
    // Each save's dialog takes its own answer: the second is shown only once the first save is over.
    FileDialogAnswerer answers(QList<FileDialogAnswerer::Answer>{
        {m_dir.filePath(QStringLiteral("my.folder/viadialog")), KxTextBrowser::SaveFilters().at(1)},
        {m_dir.filePath(QStringLiteral("second")), KxTextBrowser::SaveFilters().at(0)}});
    view.SlotSaveAll();
    QCOMPARE(answers.answered(), 1);
    QCOMPARE(answers.refused, QStringList());
    QVERIFY(Read(m_dir.filePath(QStringLiteral("my.folder/viadialog.htm"))).contains("<html>"));
    view.SlotSaveSelection();
    QCOMPARE(answers.answered(), 2);
    QCOMPARE(answers.refused, QStringList());
    // The first dialog opens in the data folder, the second in my.folder, the parent of the first
    // answer. The second answer lies directly in m_dir, so m_dir is the folder stored at the end.
    QCOMPARE(answers.folders,
             (QStringList{QDir(getDataDirectory()).absolutePath(), m_dir.filePath(QStringLiteral("my.folder"))}));
    QCOMPARE(settingsGetString(QStringLiteral("pref_lastPathSave"), QString(), false), m_dir.path());
}

// "enabled" lists the entries that can be chosen, in menu order. An empty view enables nothing,
// not even Select All, and the two entries that work on a selection need one.
void TestKxTextBrowser::contextMenu_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("empty") << "" << false << QStringList{};
    QTest::newRow("text, nothing selected") << kChat << false
                                            << QStringList{"Print...", "Save to File...", "Select &All"};
    QTest::newRow("a selection") << kChat << true
                                 << QStringList{"&Copy", "Print...", "Save to File...", "Save Selection to File...",
                                                "Select &All"};
}

void TestKxTextBrowser::contextMenu()
{
    QFETCH(QString, content);
    QFETCH(bool, select);
    QFETCH(QStringList, enabled);
    KxTextBrowser view;
    view.setHtml(content);
    if (select)
        Select(view, QStringLiteral("first"));
    // The caller owns the returned menu, so it is deleted here at the end of each row.
    std::unique_ptr<QMenu> menu(view.BuildContextMenu());
    QCOMPARE(menu->title(), QStringLiteral("Text Options"));
    QStringList entries;
    QStringList on;
    for (QAction* action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->isEnabled() && !action->isSeparator())
            on << action->text();
    }
    // The same entries in the same order are expected in every row: unavailable ones are disabled,
    // not left out.
    QCOMPARE(entries, (QStringList{"&Copy", "Print...", "Save to File...", "Save Selection to File...", "-",
                                   "Select &All"}));
    QCOMPARE(on, enabled);
}

void TestKxTextBrowser::copyCarriesHtmlAndText()
{
    KxTextBrowser view;
    view.setHtml(kChat);
    // A known value on the clipboard shows that copying without a selection leaves it alone
    // instead of emptying it.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view.SlotCopy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    Select(view, QStringLiteral("second & last"));
    view.SlotCopy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("second & last"));
    QVERIFY(data->html().contains(QStringLiteral("second &amp; last")));
    // Copying also drops the selection, so a second SlotCopy() would find nothing to copy.
    QVERIFY(!view.textCursor().hasSelection());
}

void TestKxTextBrowser::linksOpenOutsideOnly()
{
    Desktop desktop;
    KxTextBrowser view;
    view.setHtml(kChat);
    // Six links go in and three may come out: https, mailto and http, in that order. The file, ftp
    // and javascript links are dropped.
    for (const char* link : {"https://a.org/?q=1", "mailto:ann@example.org", "file:///etc/passwd", "ftp://a.org/f",
                             "javascript:alert(1)", "http://b.org/"})
        view.setSource(QUrl(QString::fromLatin1(link)));
    QTRY_COMPARE(desktop.opened, (QStringList{"https://a.org/?q=1", "mailto:ann@example.org", "http://b.org/"}));
    // The view must not load any of the links as a page of its own, so the chat text is still
    // there.
    QVERIFY(view.toPlainText().startsWith(QStringLiteral("Ann: first line")));
    // A click on a link in the text goes the same way.
    view.setHtml(QStringLiteral("<a href=\"https://c.org/\">c</a> <a href=\"file:///tmp\">d</a>"));
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const QString& anchor : {QStringLiteral("c"), QStringLiteral("d")}) {
        QTextCursor cursor = view.document()->find(anchor);
        // Moving to the start drops the selection and places the cursor at the left edge of the
        // letter. The two extra pixels below put the click on the letter itself. cursorRect() is
        // in viewport coordinates, which is why the viewport receives the click.
        cursor.setPosition(cursor.selectionStart());
        const QPoint at = view.cursorRect(cursor).center() + QPoint(2, 0);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    }
    // Three links from above plus "c" make four. The click on "d", a file link, must add nothing.
    QTRY_COMPARE(desktop.opened.size(), 4);
    QCOMPARE(desktop.opened.last(), QStringLiteral("https://c.org/"));
    QVERIFY(view.toPlainText().startsWith(QLatin1Char('c')));
}

void TestKxTextBrowser::copyShortcut()
{
    KxTextBrowser view;
    view.SetCopyShortcut(true);
    // Switching off removes the key from the action instead of disabling the action. The expected
    // key is the platform's own for copying.
    QCOMPARE(view.CopyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
    view.SetCopyShortcut(false);
    QVERIFY(view.CopyAction()->shortcut().isEmpty());
}

// The classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them.
KX_TEST_MAIN_ISOLATED(TestKxTextBrowser)
#include "tst_kxtextbrowser.moc"
