/*
 * Checks access codes, offers the recent ones and keeps them in the settings. A dialog installs
 * the completer before it runs and removes it afterwards. On confirmation it calls CheckForConfirm
 * and, for a dialable code, Remember. The static methods work on the settings alone, so they need
 * no field.
 */
#include "sessions/accesscodefield.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"
#include "panels/kxcompleter.h"
#include "panels/kxlineedit.h"
#include "voip/sipxrules.h"

#include <QAbstractItemView>
#include <QStringListModel>

using namespace KX;

const char* const AccessCodeField::kRecentKey = "dockPzphoneRecentDialList";
const char* const AccessCodeField::kLastNumberKey = "pref_pxLastnumber";
const char* const AccessCodeField::kClearWord = "clear";
const char* const AccessCodeField::kHostWord = "host";

AccessCodeField::AccessCodeField(KxLineEdit* field)
    : QObject(field)
    , m_field(field)
{
    // textEdited fires for the user's typing but not for setText, so restoring a number does not
    // change the popup's mode.
    connect(field, &QLineEdit::textEdited, this, &AccessCodeField::SlotTextEdited);
}

QString AccessCodeField::Code() const
{
    return m_field->text().trimmed();
}

// The order matters: "clear" is caught before the dial rule is asked. Both special words must
// match exactly, case included, and "host" counts as Dialable whatever the rule says.
AccessCodeField::Check AccessCodeField::CheckForConfirm(QWidget* dialog)
{
    const QString code = Code();
    if (code.isEmpty())
        return Empty;
    if (code == QLatin1String(kClearWord)) {
        AddRecentCode(code);
        m_field->clear();
        // The open dialog's completer holds its own copy of the codes, so it is emptied as well;
        // otherwise the popup would go on offering the deleted ones.
        if (m_completer)
            qobject_cast<QStringListModel*>(m_completer->model())->setStringList(QStringList());
        return Cleared;
    }
    // The code is dialled as it stands and, for voice, becomes the user part of a SIP address: the
    // voice agent's own rule decides, before anything is dialled or remembered.
    if (!SipxRules::IsDialable(code) && code != QLatin1String(kHostWord)) {
        showErrorDialog(QStringLiteral("E1010901: ") + tr("Invalid Access Code.") + QLatin1Char(' ')
                            + tr("An access code holds digits, \"*\" and \"#\" only."),
                        dialog);
        m_field->setFocus();
        m_field->selectAll();
        return Refused;
    }
    return Dialable;
}

void AccessCodeField::InstallCompleter()
{
    // Makes a repeated call replace the completer instead of leaving the old one behind.
    RemoveCompleter();
    QStringList codes = RecentCodes();
    // The completer searches its model as sorted without regard to case, so it must be.
    codes.sort(Qt::CaseInsensitive);
    m_completer = new KxCompleter(codes, m_field);
    m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_field->setCompleter(m_completer);
}

void AccessCodeField::RemoveCompleter()
{
    if (!m_completer)
        return;
    // QLineEdit deletes the completer it lets go of if it is that completer's parent. The QPointer
    // then turns null and the delete below does nothing, where a plain pointer would be deleted
    // twice.
    m_field->setCompleter(nullptr);
    delete m_completer;
}

QCompleter* AccessCodeField::Completer() const
{
    return m_completer;
}

void AccessCodeField::ShowAllCodes()
{
    if (!m_completer)
        return;
    // This mode stays until the user types, when SlotTextEdited switches back to filtering.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->complete();
}

// Typing narrows the popup again to the codes that begin with the text.
void AccessCodeField::SlotTextEdited()
{
    if (m_completer && m_completer->completionMode() != QCompleter::PopupCompletion)
        m_completer->setCompletionMode(QCompleter::PopupCompletion);
}

void AccessCodeField::RestoreLastNumber()
{
    m_field->setText(LastNumber());
}

QStringList AccessCodeField::RecentCodes()
{
    return settingsGetValue(QLatin1String(kRecentKey), QStringList(), false).toStringList();
}

HRESULT AccessCodeField::AddRecentCode(const QString& code)
{
    if (settingsFileName().isEmpty())
        return E_FAIL;
    if (code.isEmpty())
        return S_FALSE;
    if (code == QLatin1String(kClearWord)) {
        const HRESULT stored = settingsSetValue(QLatin1String(kRecentKey), QStringList());
        // A successful clearing gives S_FALSE, so a caller can tell it from a code that was added.
        return Failed(stored) ? stored : S_FALSE;
    }
    QStringList codes = RecentCodes();
    // A listed code keeps its place: adding "34" to "12", "34" changes nothing, while adding "56"
    // gives "56", "12", "34".
    if (codes.contains(code, Qt::CaseInsensitive))
        return S_FALSE;
    codes.prepend(code);
    return settingsSetValue(QLatin1String(kRecentKey), codes);
}

QString AccessCodeField::LastNumber()
{
    return settingsGetString(QLatin1String(kLastNumberKey), QString(), false);
}

HRESULT AccessCodeField::Remember(const QString& code)
{
    // The last number is written even if the code is already listed. The returned result speaks
    // for the recent list alone.
    settingsSetOrRemoveString(QLatin1String(kLastNumberKey), code);
    return AddRecentCode(code);
}
