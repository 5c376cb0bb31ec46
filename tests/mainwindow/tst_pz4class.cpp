/*
 * Checks the main window's form by writing its named objects out as text and comparing the lines
 * with a stored fixture. dumpWindow writes two lines for the window itself, dump walks the
 * children and describe turns each object into one line of fields. The retranslation test uses the
 * same dump, taken before and after a marking translator is applied, to find texts that were
 * missed. A change to the format of these lines makes the fixture differ; KX_WRITE_ACTUAL names a
 * file that receives the new lines.
 */
#include "mainwindow/pz4class.h"

#include "panels/kxtextbrowser.h"
#include "panels/participantlistview.h"
#include "voip/ui/phonedockwidget.h"

#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

namespace {

// A catalogue that marks every text of the form's context, so a text that skips it shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // For another context the null string tells Qt that this translator has no answer, so Qt's
        // own texts stay unmarked.
        if (qstrcmp(context, "pz4Class") != 0)
            return QString();
        // Decoded as UTF-8, since some of the form's texts, such as "język polski", are not plain
        // ASCII.
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    // A translator without a loaded catalogue calls itself empty, and installTranslator reports
    // failure for such a one.
    bool isEmpty() const override { return false; }
};

// A window with two of the slots the form connects by name.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    int dialClicks = 0;
    int keyPresses = 0;

public slots:
    // The name is the link: Qt connects on_<object>_<signal> to the child with that object name.
    // Renaming the slot or the button silently breaks the connection.
    void on_btnDial_clicked() { ++dialClicks; }
    void on_btn5_pressed() { ++keyPresses; }
};

// Writes the names of the keys instead of numbers, with combined flags joined by "|", so the
// fixture stays readable. The type must be known to Qt's meta-object system.
template<typename E>
QString enumText(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QString::fromLatin1(meta.valueToKeys(int(value)));
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// An action that opens a submenu is listed by the name of that menu, since the form names the menu
// and not the action.
QString entryName(QAction* action)
{
    if (action->isSeparator())
        return QStringLiteral("-");
    return action->menu() ? action->menu()->objectName() : action->objectName();
}

// Items are listed in layout order, so a widget that moved within its layout shows as a
// difference. Spacers carry no name and get a fixed word.
QStringList layoutItems(QLayout* layout)
{
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            items << item->widget()->objectName();
        else if (item->layout())
            items << item->layout()->objectName();
        else
            items << QStringLiteral("spacer");
    }
    return items;
}

QString marginsText(const QMargins& m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// The settings of one object that the form sets, as one line of "key=value" fields.
QStringList describe(QObject* object)
{
    // The class name is that of the actual object, so a widget of the program's own class replaced
    // by the plain Qt one shows up here.
    QStringList f{QString::fromLatin1(object->metaObject()->className()), object->objectName()};
    if (auto* action = qobject_cast<QAction*>(object)) {
        f << QStringLiteral("text=") + quoted(action->text());
        // Qt's own tool tip is the text without "&" and "...": print only one the form set.
        QString plain = action->text();
        // For "&Save as..." the plain form is "Save as"; a tool tip equal to that is Qt's default
        // and is not printed.
        plain.remove(QLatin1Char('&')).remove(QLatin1String("..."));
        if (action->toolTip() != plain)
            f << QStringLiteral("toolTip=") + quoted(action->toolTip());
        f << QStringLiteral("icon=") + (action->icon().isNull() ? "no" : "yes");
        if (action->isCheckable())
            f << QStringLiteral("checkable");
        if (action->isChecked())
            f << QStringLiteral("checked");
        if (!action->isVisible())
            f << QStringLiteral("hidden");
        return f;
    }
    // Layouts and actions are not widgets, so their lines end in their own branches and never
    // reach the widget fields below.
    if (auto* layout = qobject_cast<QLayout*>(object)) {
        f << QStringLiteral("spacing=%1").arg(layout->spacing())
          << QStringLiteral("margins=") + marginsText(layout->contentsMargins())
          << QStringLiteral("items=") + layoutItems(layout).join(QLatin1Char(','));
        return f;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return f;
    // A menu's line stops after its entries: size, position and policy are left out because a menu
    // is sized when it opens.
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << entryName(action);
        f << QStringLiteral("title=") + quoted(menu->title()) << QStringLiteral("entries=") + entries.join(QLatin1Char(','));
        if (!menu->isEnabled())
            f << QStringLiteral("disabled");
        if (menu->isTearOffEnabled())
            f << QStringLiteral("tearOff");
        return f;
    }
    // Unlike a menu, the bar does not return here; it is a placed widget and gets the general
    // fields too.
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        QStringList entries;
        for (QAction* action : bar->actions())
            entries << entryName(action);
        f << QStringLiteral("entries=") + entries.join(QLatin1Char(','));
    }
    const QWidget* parent = widget->parentWidget();
    // Position and size are printed only where no layout manages the widget. A layout would work
    // them out from fonts and style, which differ between machines.
    if (parent && !parent->layout())
        f << QStringLiteral("geometry=%1,%2,%3").arg(widget->x()).arg(widget->y()).arg(sizeText(widget->size()));
    const QSizePolicy policy = widget->sizePolicy();
    f << QStringLiteral("policy=%1/%2").arg(enumText(policy.horizontalPolicy()), enumText(policy.verticalPolicy()));
    // From here on most fields appear only when they differ from Qt's default, which keeps the
    // lines short and makes an unexpected setting stand out.
    if (widget->minimumSize() != QSize(0, 0))
        f << QStringLiteral("min=") + sizeText(widget->minimumSize());
    // QWIDGETSIZE_MAX in both directions is how Qt says that no maximum was set.
    if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        f << QStringLiteral("max=") + sizeText(widget->maximumSize());
    if (widget->baseSize() != QSize(0, 0))
        f << QStringLiteral("base=") + sizeText(widget->baseSize());
    // The tests never show the window, so isHidden alone would also be true for widgets nobody
    // hid. The attribute picks out those whose visibility was set by an explicit call.
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        f << QStringLiteral("hidden");
    // A widget counts as disabled when one of its parents is, so one disabled group marks its
    // children as well.
    if (!widget->isEnabled())
        f << QStringLiteral("disabled");
    if (widget->hasMouseTracking())
        f << QStringLiteral("mouseTracking");
    if (widget->autoFillBackground())
        f << QStringLiteral("autoFill");
    if (widget->contextMenuPolicy() != Qt::DefaultContextMenu)
        f << QStringLiteral("contextMenu=") + enumText(widget->contextMenuPolicy());
    if (!widget->windowTitle().isEmpty())
        f << QStringLiteral("title=") + quoted(widget->windowTitle());
    if (!widget->toolTip().isEmpty())
        f << QStringLiteral("toolTip=") + quoted(widget->toolTip());
    if (!widget->styleSheet().isEmpty())
        f << QStringLiteral("style=") + quoted(widget->styleSheet());
    if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
        // The dock must already hold its contents widget, whose name is read here without a test
        // for null.
        f << QStringLiteral("focus=") + enumText(dock->focusPolicy())
          << QStringLiteral("features=") + enumText(dock->features())
          << QStringLiteral("areas=") + enumText(dock->allowedAreas())
          << QStringLiteral("contents=") + dock->widget()->objectName();
        if (dock->isFloating())
            f << QStringLiteral("floating");
        if (dock->acceptDrops())
            f << QStringLiteral("drops");
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        f << QStringLiteral("text=") + quoted(label->text());
        if (label->buddy())
            f << QStringLiteral("buddy=") + label->buddy()->objectName();
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            f << QStringLiteral("pixmap");
        if (label->hasScaledContents())
            f << QStringLiteral("scaled");
        // Left and vertically centred is what a label starts with, so only another alignment is
        // printed.
        if (label->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
            f << QStringLiteral("align=") + enumText(label->alignment());
    }
    // The common base class covers push buttons, check boxes and the like; being flat exists only
    // for push buttons and is asked separately.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        f << QStringLiteral("text=") + quoted(button->text());
        // The icon size is worth a field only when there is an icon to draw.
        if (!button->icon().isNull())
            f << QStringLiteral("icon=") + sizeText(button->iconSize());
        if (button->isCheckable())
            f << QStringLiteral("checkable");
        if (button->isChecked())
            f << QStringLiteral("checked");
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isFlat())
            f << QStringLiteral("flat");
    }
    if (auto* table = qobject_cast<QTableView*>(widget)) {
        f << QStringLiteral("grid=%1/%2").arg(table->showGrid()).arg(enumText(table->gridStyle()));
        if (!table->tabKeyNavigation())
            f << QStringLiteral("noTabNavigation");
    }
    // Labels and text edits are frames too, so the test of the name keeps line widths out of their
    // lines.
    if (auto* frame = qobject_cast<QFrame*>(widget); frame && frame->objectName() == QLatin1String("listParticipants"))
        f << QStringLiteral("lineWidth=%1/%2").arg(frame->lineWidth()).arg(frame->midLineWidth());
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        f << QStringLiteral("font=\"%1 %2\"").arg(edit->font().family()).arg(edit->font().pointSize())
          << QStringLiteral("focus=") + enumText(edit->focusPolicy())
          << QStringLiteral("cursor=") + enumText(edit->viewport()->cursor().shape())
          << QStringLiteral("blank=%1").arg(edit->toPlainText().trimmed().isEmpty());
        if (edit->isReadOnly())
            f << QStringLiteral("readOnly");
        if (!edit->isUndoRedoEnabled())
            f << QStringLiteral("noUndo");
        if (edit->tabChangesFocus())
            f << QStringLiteral("tabChangesFocus");
        if (edit->acceptDrops())
            f << QStringLiteral("drops");
    }
    return f;
}

// The form's objects in the window's object tree, depth first in child order; objects without a
// name (Qt's own parts and the classes' inner widgets) are left out, their named children kept.
void dump(QObject* object, int depth, QStringList& lines)
{
    // Children come in the order in which they were added, so the fixture also pins the order in
    // which the form creates its objects.
    for (QObject* child : object->children()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1Char('_'))) {
            // The depth stays the same, so a named child of a nameless object is listed where its
            // parent would have stood. With the parent at depth 1 the child is indented by two
            // spaces, not four.
            dump(child, depth, lines);
            continue;
        }
        lines << QString(depth * 2, QLatin1Char(' ')) + describe(child).join(QLatin1Char(' '));
        dump(child, depth + 1, lines);
    }
}

QStringList dumpWindow(QMainWindow* window)
{
    // The call with nine strings fills all places in one pass, so a "%" in a value is not taken
    // for a place. The second line fills %1 to %5 that way, and the two chained calls then take
    // the lowest places left, %6 and %7.
    QStringList lines{QStringLiteral("window %1 size=%2 min=%3 max=%4 base=%5 policy=%6/%7 focus=%8 contextMenu=%9")
                          .arg(window->objectName(), sizeText(window->size()), sizeText(window->minimumSize()),
                               sizeText(window->maximumSize()), sizeText(window->baseSize()),
                               enumText(window->sizePolicy().horizontalPolicy()),
                               enumText(window->sizePolicy().verticalPolicy()), enumText(window->focusPolicy()),
                               enumText(window->contextMenuPolicy())),
                      QStringLiteral("  title=%1 icon=%2 iconSize=%3 toolButtons=%4 docks=%5 mouseTracking=%6 autoFill=%7")
                          .arg(quoted(window->windowTitle()), window->windowIcon().isNull() ? "no" : "yes",
                               sizeText(window->iconSize()), enumText(window->toolButtonStyle()),
                               enumText(window->dockOptions()))
                          .arg(window->hasMouseTracking())
                          .arg(window->autoFillBackground())};
    dump(window, 0, lines);
    return lines;
}

QStringList fixture(const QString& name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("KX_TEST_DATA")) + QStringLiteral("/mainwindow/") + name);
    // A missing file becomes a single line of text, so the comparison fails and its message shows
    // the path that was tried.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("cannot read ") + file.fileName()};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A file that ends in a newline splits into one empty item too many: "a\nb\n" gives "a", "b"
    // and "". Such items at the end are dropped to match the dump.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestPz4Class : public QObject
{
    Q_OBJECT

private slots:
    void objectTreeMatchesTheFixture();
    void namedWindowKeepsItsName();
    void retranslateSetsEveryTextAgain();
    void languageActionsAndEmptyMenus();
    void slotsConnectByName();
};

void TestPz4Class::objectTreeMatchesTheFixture()
{
    FormWindow window;
    Ui::pz4Class ui;
    ui.setupUi(&window);
    const QStringList actual = dumpWindow(&window);
    const QStringList expected = fixture(QStringLiteral("pz4class.txt"));
    if (actual != expected) {
        // Written before the comparison below can fail, so the file holds the complete dump and
        // not just the first difference.
        if (qEnvironmentVariableIsSet("KX_WRITE_ACTUAL")) {
            QFile out(QString::fromLocal8Bit(qgetenv("KX_WRITE_ACTUAL")));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(actual.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        // Runs to the longer of the two lists. value() gives an empty string past the end, so with
        // four actual and three expected lines the fourth is reported against an empty one. QFAIL
        // returns, so only the first difference is shown.
        for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
            const QString a = actual.value(i), e = expected.value(i);
            if (a != e)
                QFAIL(qPrintable(QStringLiteral("line %1\nactual:   %2\nexpected: %3").arg(i + 1).arg(a, e)));
        }
    }
}

void TestPz4Class::namedWindowKeepsItsName()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));
    Ui::pz4Class ui;
    QVERIFY(!ui.dockPhone && !ui.statusBar);
    ui.setupUi(&window);
    // setupUi may name a window only when it has no name yet; code that looks the window up by its
    // own name relies on that.
    QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
    // QMainWindow makes an empty menu bar or status bar when asked for one it lacks. Comparing the
    // pointers proves that the form's own bars were installed.
    QCOMPARE(window.menuBar(), ui.menuBar);
    QCOMPARE(window.statusBar(), ui.statusBar);
    QCOMPARE(window.centralWidget(), ui.centralWidget);
}

void TestPz4Class::retranslateSetsEveryTextAgain()
{
    QMainWindow window;
    Ui::pz4Class ui;
    ui.setupUi(&window);
    QCOMPARE(ui.actionLangPolish->text(), QStringLiteral("język polski"));
    QCOMPARE(ui.actionLangPortuguese->text(), QStringLiteral("Português"));
    // Texts changed at run time go back to the form's own on a retranslation, even to an empty one
    // as for the microphone image. Code that shows a state in such a text has to set it again
    // afterwards.
    ui.btnMute->setText(QStringLiteral("Mute"));
    ui.imageMic->setText(QStringLiteral("stray"));
    ui.retranslateUi(&window);
    QCOMPARE(ui.btnMute->text(), QStringLiteral("Unmute"));
    QCOMPARE(ui.imageMic->text(), QString());

    // The hand-raise view's own tool tip is its class's, not a text of the form.
    ui.listHandRaise->setToolTip(QString());
    const QStringList untranslated = dumpWindow(&window);
    MarkingTranslator marks;
    QCoreApplication::installTranslator(&marks);
    ui.retranslateUi(&window);
    // The texts were fetched by retranslateUi and stay as they are, so the translator can go
    // before the second dump.
    QCoreApplication::removeTranslator(&marks);
    const QStringList translated = dumpWindow(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("<PZ4>"));
    QCOMPARE(ui.actionLangPolish->text(), QStringLiteral("<język polski>"));
    QCOMPARE(ui.menuOptions->title(), QStringLiteral("<&File>"));
    QCOMPARE(ui.dockPhone->windowTitle(), QStringLiteral("<PzPhone>"));
    QCOMPARE(ui.btnPound->toolTip(), QStringLiteral("<#>"));
    // Every quoted text of the tree changed, none but those: the same lines with each text marked.
    QCOMPARE(translated.size(), untranslated.size());
    // The pattern needs at least one character between the quotes, so an empty text="" is expected
    // to stay empty. A line with title="&File" has to become title="<&File>"; names, sizes and
    // styles must stay the same.
    static const QRegularExpression text(QStringLiteral("(title|text|toolTip)=\"([^\"]+)\""));
    for (int i = 0; i < untranslated.size(); ++i) {
        QString expected = untranslated.at(i);
        expected.replace(text, QStringLiteral("\\1=\"<\\2>\""));
        QCOMPARE(translated.at(i), expected);
    }
    // The chat history is content, not a text of the form.
    ui.browserChat->setPlainText(QStringLiteral("hello"));
    ui.retranslateUi(&window);
    QCOMPARE(ui.browserChat->toPlainText(), QStringLiteral("hello"));
}

void TestPz4Class::languageActionsAndEmptyMenus()
{
    QMainWindow window;
    Ui::pz4Class ui;
    ui.setupUi(&window);
    for (QAction* action : {ui.actionLangChinese, ui.actionLangKorean}) {
        // Qt reports an action that is not checkable as unchecked even after this call, which
        // shows that the form leaves these two uncheckable. Once made checkable they hold the
        // mark, so code that uses them as a choice has to do that step itself.
        action->setChecked(true);
        QVERIFY(!action->isChecked());
        action->setCheckable(true);
        action->setChecked(true);
        QVERIFY(action->isChecked());
    }
    // The form gives these two menus no entries, so whatever they are to offer has to be added
    // while the program runs.
    QVERIFY(ui.menuAudio->actions().isEmpty());
    QVERIFY(ui.menuProfileManage->actions().isEmpty());
    QVERIFY(!ui.menuProfileManage->isEnabled());
    QVERIFY(!ui.btnAccept->isEnabled());
    QVERIFY(!ui.actionLoadPresenterModule->isVisible());
    QVERIFY(ui.chkAutoAccept->isChecked() && ui.actionSIP_TCP->isChecked());
}

void TestPz4Class::slotsConnectByName()
{
    FormWindow window;
    Ui::pz4Class ui;
    ui.setupUi(&window);
    ui.btnDial->click();
    // click() sends pressed, released and clicked in turn, so the slot tied to the pressed signal
    // runs as well.
    ui.btn5->click();
    // No slot is named after this button; its click must leave both counters alone.
    ui.btnDisconnect->click();
    // Exactly one call each: a second run of the connection by name would connect the slots twice
    // and give two.
    QCOMPARE(window.dialClicks, 1);
    QCOMPARE(window.keyPresses, 1);
}

// Makes a QApplication before the tests run, which every widget created here needs.
QTEST_MAIN(TestPz4Class)
#include "tst_pz4class.moc"
