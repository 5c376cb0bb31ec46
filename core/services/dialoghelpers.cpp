#include "core/services/dialoghelpers.h"

#include "core/services/kx.h"
#include "core/services/logwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QWindow>

#include <mutex>

namespace {

// The program logo of the picture table (core/desktop/pictures.h), which the client registers at start.
const QString kLogoIcon = QStringLiteral(":/pictures/panoptix.svg");
const QString kDefaultInfoTitle = QStringLiteral("PZ5");

QStringList g_shownErrors; // main thread only
// A standard mutex: tests read the registry from a thread of their own, and ThreadSanitizer sees
// this one's locking.
std::mutex g_registryMutex;
QList<DialogParentEntry> g_registry;

// Runs a box while it is registered, so it can be found and answered.
QMessageBox::StandardButton runRegistered(QMessageBox& box)
{
    dialogParentPush(&box, box.text(), false);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    dialogParentTake(&box);
    return pressed;
}

// A message box breaks its text only between words: a run without a blank (a long name, a path)
// wider than the box can grow ran past its edge, cut. Such a run gets invisible break chances
// (zero-width spaces) at `room` pixels, so it wraps like any other text; shorter runs stay as they are.
QString breakableText(const QString& text, const QFontMetrics& metrics, int room)
{
    constexpr QChar kBreak(0x200B);
    QString result;
    result.reserve(text.size());
    QString chunk;
    for (const QChar c : text) {
        if (c.isSpace()) {
            chunk.clear();
            result += c;
            continue;
        }
        if (!chunk.isEmpty() && metrics.horizontalAdvance(chunk + c) > room) {
            result += kBreak;
            chunk.clear();
        }
        chunk += c;
        result += c;
    }
    return result;
}

// The widest a message box's text stands, as the box limits itself for a text that does not fit
// otherwise (the screen's width less 480 pixels, at most 1000; a small screen's whole width), less
// its icon and margins.
int messageRoom(const QWidget* box)
{
    constexpr int kSmallScreen = 1024;
    constexpr int kScreenLeft = 480;
    constexpr int kWidest = 1000;
    constexpr int kIconAndMargins = 120;
    const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() : kSmallScreen;
    const int limit = width <= kSmallScreen ? width : qMin(width - kScreenLeft, kWidest);
    return qMax(kIconAndMargins, limit - kIconAndMargins);
}

// What a simple box shows, whether it is waited for or not.
void fillSimpleBox(QMessageBox& box, const QString& text, Qt::TextFormat format, int room = 0)
{
    box.setTextFormat(format);
    const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
    box.setText(plain ? breakableText(text, box.fontMetrics(), room > 0 ? room : messageRoom(&box)) : text);
    box.setDefaultButton(QMessageBox::NoButton);
}

QMessageBox::StandardButton runSimpleBox(QMessageBox& box, const QString& text, Qt::TextFormat format, int room = 0)
{
    fillSimpleBox(box, text, format, room);
    return runRegistered(box);
}

QMessageBox::StandardButton runSimpleBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                         QWidget* parent, Qt::TextFormat format)
{
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    return runSimpleBox(box, text, format);
}

// A message box stops growing well before the screen's edge (at 800 pixels on a screen 1280
// wide) and breaks its text only between words: an address longer than that was cut at the edge.
// This one grows for its longest line once the message box has sized itself, which it does as it
// is shown.
class WholeLinesBox : public QMessageBox
{
public:
    WholeLinesBox(const QString& title, QWidget* parent)
        : QMessageBox(QMessageBox::Information, title, QString(), QMessageBox::Ok, parent)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Fit();
    }
    // The message box sizes itself anew on a layout request and takes its style's text flags
    // again on a style change: the box grows again after it.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        const QEvent::Type type = event->type();
        if (isVisible()
            && (type == QEvent::LayoutRequest || type == QEvent::StyleChange || type == QEvent::FontChange
                || type == QEvent::ApplicationFontChange))
            Fit();
        return handled;
    }

private:
    void Fit()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout())
            return;
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // A pixel or two beyond the font's advance: the label lays its text out in whole pixels.
        constexpr int kSlack = 2;
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line) + kSlack);
        const int missing = widest - label->contentsRect().width();
        if (missing <= 0)
            return;
        const QScreen* screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                          : QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, width() + missing, height());
        const int grown = qMin(width() + missing, room.width());
        if (grown <= width())
            return;
        const int tall = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(grown)
                                                       : layout()->totalMinimumSize().height();
        // Centred where it stood, within the screen.
        const int left = qBound(room.left(), x() - (grown - width()) / 2, room.left() + room.width() - grown);
        setFixedSize(grown, tall);
        move(left, y());
    }
};

} // namespace

QMessageBox::StandardButton showErrorDialog(const QString& text, QWidget* parent, Qt::TextFormat format)
{
    LogWindow::Log(QStringLiteral("Gui: Error Dialog: %1").arg(text), 0);
    return runSimpleBox(QMessageBox::Critical, QString(), text, parent, format);
}

bool showErrorOnce(const QString& text, QWidget* parent, bool rememberForRun, Qt::TextFormat format)
{
    if (g_shownErrors.contains(text))
        return false;
    g_shownErrors.append(text);
    showErrorDialog(text, parent, format);
    if (!rememberForRun)
        g_shownErrors.removeOne(text);
    return true;
}

QMessageBox::StandardButton showConfirmDialog(const QString& text, QWidget* parent, bool modal,
                                              QMessageBox::StandardButtons buttons, bool stayOnTop,
                                              Qt::TextFormat format)
{
    LogWindow::Log(QStringLiteral("Gui: Confirm Dialog: %1").arg(text), 3);
    QMessageBox box(parent);
    box.setWindowIcon(QIcon(kLogoIcon));
    box.setTextFormat(format);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setModal(modal);
    box.setWindowTitle(QString());
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::BypassGraphicsProxyWidget;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    box.setWindowFlags(flags);
    box.setStandardButtons(buttons);
    box.raise();
    return runRegistered(box);
}

bool askYesNo(const QString& text, QWidget* parent, bool modal, bool stayOnTop, Qt::TextFormat format)
{
    return showConfirmDialog(text, parent, modal, QMessageBox::Yes | QMessageBox::No, stayOnTop, format)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton showInfoDialog(const QString& title, const QString& text, QWidget* parent,
                                           Qt::TextFormat format)
{
    LogWindow::Log(QStringLiteral("Gui: Info Dialog: %1").arg(text), 3);
    return runSimpleBox(QMessageBox::Information, title, text, parent, format);
}

QMessageBox::StandardButton showWarningDialog(const QString& title, const QString& text, QWidget* parent,
                                              Qt::TextFormat format)
{
    LogWindow::Log(QStringLiteral("Gui: Warning Dialog: %1").arg(text), 3);
    return runSimpleBox(QMessageBox::Warning, title, text, parent, format);
}

QMessageBox::StandardButton showInfoDialogDefaultTitle(const QString& text, QWidget* parent, Qt::TextFormat format)
{
    return showInfoDialog(kDefaultInfoTitle, text, parent, format);
}

QMessageBox::StandardButton showInfoDialogWholeLines(const QString& title, const QString& text, QWidget* parent)
{
    LogWindow::Log(QStringLiteral("Gui: Info Dialog: %1").arg(text), 3);
    WholeLinesBox box(title, parent);
    // A line is broken only where it is wider than the screen can show.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    constexpr int kFrameIconAndMargins = 160;
    const int room = screen ? screen->availableGeometry().width() - kFrameIconAndMargins : 0;
    return runSimpleBox(box, text, Qt::PlainText, room);
}

QMessageBox* showMessageBoxWithLogo(const QString& title, const QString& text, QWidget* parent, bool applicationModal,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons, bool owned,
                                    Qt::TextFormat format)
{
    auto* box = new QMessageBox(icon, title, QString(), buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setTextFormat(format);
    box->setText(text);
    // QMessageBox resets its window flags when its modality changes: modality first.
    box->setWindowModality(applicationModal ? Qt::ApplicationModal : Qt::NonModal);
    // Keep the dialog type: the stay-on-top hint alone would make the box a child widget inside
    // its parent.
    box->setParent(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    box->setWindowIcon(QIcon(kLogoIcon));
    box->show();
    box->setFocus(Qt::OtherFocusReason);
    dialogParentPush(box, text, owned);
    return box;
}

void openRegistered(QDialog* dialog, const QString& name, std::function<void(int)> finished)
{
    dialogParentPush(dialog, name, false);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, finished](int result) {
        dialogParentTake(dialog);
        dialog->deleteLater();
        if (finished)
            finished(result);
    });
    dialog->open();
}

namespace {

QMessageBox* simpleBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent,
                       Qt::TextFormat format)
{
    auto* box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, parent);
    fillSimpleBox(*box, text, format);
    return box;
}

} // namespace

void openErrorDialog(const QString& text, QWidget* parent, Qt::TextFormat format, std::function<void()> closed)
{
    LogWindow::Log(QStringLiteral("Gui: Error Dialog: %1").arg(text), 0);
    openRegistered(simpleBox(QMessageBox::Critical, QString(), text, parent, format), text, [closed](int) {
        if (closed)
            closed();
    });
}

void openErrorOnce(const QString& text, QWidget* parent)
{
    if (g_shownErrors.contains(text))
        return;
    g_shownErrors.append(text);
    openErrorDialog(text, parent, Qt::PlainText, [text] { g_shownErrors.removeOne(text); });
}

void openInfoDialog(const QString& title, const QString& text, QWidget* parent, Qt::TextFormat format,
                    std::function<void()> closed)
{
    LogWindow::Log(QStringLiteral("Gui: Info Dialog: %1").arg(text), 3);
    openRegistered(simpleBox(QMessageBox::Information, title, text, parent, format), text, [closed](int) {
        if (closed)
            closed();
    });
}

void openInfoDialogDefaultTitle(const QString& text, QWidget* parent, Qt::TextFormat format,
                                std::function<void()> closed)
{
    openInfoDialog(kDefaultInfoTitle, text, parent, format, std::move(closed));
}

void whenBoxAnswered(QMessageBox* box, std::function<void(int)> answered)
{
    QObject::connect(box, &QDialog::finished, box, [box, answered](int result) {
        dialogParentTake(box);
        box->deleteLater();
        if (answered)
            answered(result);
    });
}

void askYesNoThen(const QString& text, QWidget* parent, bool stayOnTop, std::function<void(bool)> answered,
                  Qt::TextFormat format)
{
    LogWindow::Log(QStringLiteral("Gui: Confirm Dialog: %1").arg(text), 3);
    auto* box = new QMessageBox(parent);
    box->setWindowIcon(QIcon(kLogoIcon));
    box->setTextFormat(format);
    box->setText(text);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QString());
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::BypassGraphicsProxyWidget;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    box->setWindowFlags(flags);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    openRegistered(box, text, [answered](int result) {
        if (answered)
            answered(result == QMessageBox::Yes);
    });
}

void dialogParentPush(QObject* object, const QString& name, bool owned)
{
    const std::lock_guard<std::mutex> locker(g_registryMutex);
    g_registry.append(DialogParentEntry{object, name, owned});
}

std::unique_ptr<DialogParentEntry> dialogParentTake(QObject* object)
{
    const std::lock_guard<std::mutex> locker(g_registryMutex);
    for (int i = g_registry.size() - 1; i >= 0; --i) {
        if (g_registry.at(i).object == object)
            return std::make_unique<DialogParentEntry>(g_registry.takeAt(i));
    }
    return nullptr;
}

void dialogParentRemove(QObject* object)
{
    const auto entry = dialogParentTake(object);
    if (entry && entry->owned && entry->object)
        delete entry->object.data();
}

QList<DialogParentEntry> dialogParentEntries()
{
    const std::lock_guard<std::mutex> locker(g_registryMutex);
    return g_registry;
}

void setWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

void hideWaitCursor(bool on)
{
    setWaitCursor(on);
}

QString standardButtonText(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Ok: return Kx::tr("OK");
    case QMessageBox::Save: return Kx::tr("Save");
    case QMessageBox::SaveAll: return Kx::tr("Save All");
    case QMessageBox::Open: return Kx::tr("Open");
    case QMessageBox::Yes: return Kx::tr("Yes");
    case QMessageBox::YesToAll: return Kx::tr("Yes To All");
    case QMessageBox::No: return Kx::tr("No");
    case QMessageBox::NoToAll: return Kx::tr("No To All");
    case QMessageBox::Abort: return Kx::tr("Abort");
    case QMessageBox::Retry: return Kx::tr("Retry");
    case QMessageBox::Ignore: return Kx::tr("Ignore");
    case QMessageBox::Close: return Kx::tr("Close");
    case QMessageBox::Discard: return Kx::tr("Discard");
    case QMessageBox::Help: return Kx::tr("Help");
    case QMessageBox::Apply: return Kx::tr("Apply");
    case QMessageBox::Reset: return Kx::tr("Reset");
    case QMessageBox::RestoreDefaults: return Kx::tr("Restore Defaults");
    default: return Kx::tr("Cancel");
    }
}

void setStandardButtonText(QAbstractButton* button, int standardButton)
{
    if (button)
        button->setText(standardButtonText(standardButton));
}

void setDialogButtonText(QDialogButtonBox* box, QDialogButtonBox::StandardButton standardButton)
{
    if (box)
        setStandardButtonText(box->button(standardButton), standardButton);
}
