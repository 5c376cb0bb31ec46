#pragma once

#include <QString>

class QWidget;

// What the join dialogs, the planned-session lists, the host wizard and the recordings need of the
// main window. The main window implements it and hands itself to them; without one these calls are
// simply not made.
class ISessionsHost
{
public:
    virtual ~ISessionsHost() = default;

    // The parent of the lists' menus, the recording info dialog and the recorder's questions.
    virtual QWidget* MainWidget() = 0;

    // The one way into a meeting: its access code, with the meeting's voice conference and its data
    // session as asked; `remember` false keeps the number out of the last dialled one. A recording
    // joined on its own is dialled by its number this way.
    virtual void Dial(const QString& number, bool voice, bool data, bool remember) = 0;

    // Puts a number into the main window's number fields.
    virtual void SetDialNumberText(const QString& number) = 0;
};
