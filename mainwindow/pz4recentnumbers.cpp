// The numbers dialled before, offered by the number field's completer.
#include "mainwindow/pz4.h"

#include "panels/kxcompleter.h"
#include "panels/kxlineedit.h"
#include "sessions/accesscodefield.h"

#include "core/services/settingsstore.h"

#include <QAbstractItemModel>
#include <QStringListModel>

void pz4::InstallNumberCompleter()
{
    if (!ui.editNumber || ui.editNumber->completer())
        return;
    QStringList numbers = AccessCodeField::RecentCodes();
    numbers.sort(Qt::CaseInsensitive);
    auto* completer = new KxCompleter(numbers, ui.editNumber);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    ui.editNumber->setCompleter(completer);
}

KX::HRESULT pz4::AddRecentDialNumber(const QString& number)
{
    QCompleter* completer = ui.editNumber ? ui.editNumber->completer() : nullptr;
    if (!completer || settingsFileName().isEmpty())
        return KX::E_FAIL;
    // The store keeps the list newest first; the guest dialogs share it.
    AccessCodeField::AddRecentCode(number);
    if (auto* model = qobject_cast<QStringListModel*>(completer->model())) {
        QStringList shown = model->stringList();
        if (number == QLatin1String(AccessCodeField::kClearWord)) {
            shown.clear();
        } else if (!number.isEmpty() && !shown.contains(number, Qt::CaseInsensitive)) {
            // The completer looks its matches up by binary search in a model it takes as sorted
            // without regard to case: a row added at the end would never be offered.
            shown.append(number);
            shown.sort(Qt::CaseInsensitive);
        }
        model->setStringList(shown);
    }
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    return KX::S_OK;
}
