/*
 * Sets up a completer that offers its matches in a popup.
 */
#include "panels/kxcompleter.h"

KxCompleter::KxCompleter(const QStringList& list, QObject* parent) : QCompleter(list, parent)
{
    setCompletionMode(QCompleter::PopupCompletion);
}
