#pragma once

#include "core/result.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class KxCompleter;
class KxLineEdit;
class QCompleter;
class QWidget;

// The access-code field of the join dialog and the guest prompt: the recent codes it offers, the
// check of what was typed before anything is dialled, and what a confirmed code leaves behind. The
// recent list and the last number are shared with the main window's number field.
class AccessCodeField : public QObject
{
    Q_OBJECT

public:
    static const char* const kRecentKey;     // string list, most recent first
    static const char* const kLastNumberKey; // the last confirmed or dialled code
    // Typed as the code, it empties the recent list and is never dialled.
    static const char* const kClearWord;
    // Typed as the code, the main window's dial hosts the first planned session.
    static const char* const kHostWord;

    // What OK may do with the field's text.
    enum Check { Dialable, Cleared, Refused, Empty };

    explicit AccessCodeField(KxLineEdit* field);

    // The field's text without surrounding blanks.
    QString Code() const;
    // "clear" empties the recent list and the field. A code that is no dial string (a SIP address,
    // parameters, blanks inside) is refused with a message over `dialog`, the field keeping the
    // focus and its text.
    Check CheckForConfirm(QWidget* dialog);

    // A completer over the recent codes exists only while a dialog runs.
    void InstallCompleter();
    void RemoveCompleter();
    QCompleter* Completer() const;
    // Opens the popup with every recent code, whatever is typed.
    void ShowAllCodes();
    void RestoreLastNumber();

    static QStringList RecentCodes();
    // 0 when the code went in front, 1 when nothing changed (already listed without regard to case,
    // or empty), also 1 for "clear", which empties the list; E_FAIL without a settings store.
    static KX::HRESULT AddRecentCode(const QString& code);
    static QString LastNumber();
    // A confirmed code becomes the last number and the newest recent code.
    static KX::HRESULT Remember(const QString& code);

private slots:
    void SlotTextEdited();

private:
    KxLineEdit* m_field;
    QPointer<KxCompleter> m_completer;
};
