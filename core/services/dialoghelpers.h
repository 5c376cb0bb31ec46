#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QDialog;

// Every message box of the application goes through these, so all of them log alike, carry the
// same icon and flags and use the same button texts. Main thread only, except the registry.
//
// A box's text is plain text unless its caller says it is markup (Qt::RichText): names, titles and
// messages from peers, servers and files are shown as they stand, never read as markup. A caller
// that passes markup escapes every outside value it puts into it.

QMessageBox::StandardButton showErrorDialog(const QString& text, QWidget* parent,
                                            Qt::TextFormat format = Qt::PlainText);
bool showErrorOnce(const QString& text, QWidget* parent, bool rememberForRun, Qt::TextFormat format = Qt::PlainText);
QMessageBox::StandardButton showConfirmDialog(const QString& text, QWidget* parent, bool modal,
                                              QMessageBox::StandardButtons buttons, bool stayOnTop,
                                              Qt::TextFormat format = Qt::PlainText);
bool askYesNo(const QString& text, QWidget* parent, bool modal, bool stayOnTop, Qt::TextFormat format = Qt::PlainText);
QMessageBox::StandardButton showInfoDialog(const QString& title, const QString& text, QWidget* parent,
                                           Qt::TextFormat format = Qt::PlainText);
// Something the user must mend, not a failure of the application.
QMessageBox::StandardButton showWarningDialog(const QString& title, const QString& text, QWidget* parent,
                                              Qt::TextFormat format = Qt::PlainText);
QMessageBox::StandardButton showInfoDialogDefaultTitle(const QString& text, QWidget* parent,
                                                       Qt::TextFormat format = Qt::PlainText);
// An information box whose plain text has a line to be read and copied whole, such as an address:
// the box grows for its longest line, up to the screen's width, where a message box would break
// the line only between words and cut what it cannot break. The text can be selected.
QMessageBox::StandardButton showInfoDialogWholeLines(const QString& title, const QString& text, QWidget* parent);
// Shown, not run: the caller runs it and then calls dialogParentRemove with it.
QMessageBox* showMessageBoxWithLogo(const QString& title, const QString& text, QWidget* parent, bool applicationModal,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons, bool owned,
                                    Qt::TextFormat format = Qt::PlainText);

// The same boxes for the paths of a peer's or the service's events, shown and not waited for: a
// wait there would run the next event inside the handling of the one before. The handler returns
// at once; `answered` (may be empty) runs from the event loop once the user chose, when later
// events may have changed what the answer is about, so it looks again. Each box is window-modal
// over `parent` and in the registry below while it is open.
void openErrorDialog(const QString& text, QWidget* parent, Qt::TextFormat format = Qt::PlainText,
                     std::function<void()> closed = nullptr);
// Unless a box with the same text is open already.
void openErrorOnce(const QString& text, QWidget* parent);
void openInfoDialog(const QString& title, const QString& text, QWidget* parent, Qt::TextFormat format = Qt::PlainText,
                    std::function<void()> closed = nullptr);
void openInfoDialogDefaultTitle(const QString& text, QWidget* parent, Qt::TextFormat format = Qt::PlainText,
                                std::function<void()> closed = nullptr);
// For a box showMessageBoxWithLogo showed: it leaves the registry and goes once answered, and
// `answered` (may be empty) gets the button or the result it ended with.
void whenBoxAnswered(QMessageBox* box, std::function<void(int)> answered);
void askYesNoThen(const QString& text, QWidget* parent, bool stayOnTop, std::function<void(bool)> answered,
                  Qt::TextFormat format = Qt::PlainText);
// Opens a dialog the caller made, registered under `name` while it is open and deleted after;
// `finished` gets its result.
void openRegistered(QDialog* dialog, const QString& name, std::function<void(int)> finished);

// The registry of open dialogs. The boxes above are in it while they run, so a test (or the
// application) can find the newest one and answer it.
struct DialogParentEntry
{
    QPointer<QObject> object;
    QString name;
    bool owned = false;
};

void dialogParentPush(QObject* object, const QString& name, bool owned);
std::unique_ptr<DialogParentEntry> dialogParentTake(QObject* object);
void dialogParentRemove(QObject* object);
// A copy of the registry, oldest entry first.
QList<DialogParentEntry> dialogParentEntries();

void setWaitCursor(bool on);
void hideWaitCursor(bool on);

QString standardButtonText(int standardButton);
void setStandardButtonText(QAbstractButton* button, int standardButton);
void setDialogButtonText(QDialogButtonBox* box, QDialogButtonBox::StandardButton standardButton);
