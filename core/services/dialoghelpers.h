#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <memory>

class QAbstractButton;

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
