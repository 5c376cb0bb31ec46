#pragma once

#include <QString>

class QWidget;

// What the join dialogs, planned sessions and recordings need of the main window. The main window
// implements it and installs it with setSessionsHost; without one those calls do nothing.
class ISessionsHost
{
public:
    virtual ~ISessionsHost() = default;

    // The parent of the recordings tables' menus, the recording info dialog and the recorder's
    // questions.
    virtual QWidget* MainWidget() = 0;
    // The main window's join and dial routine: a recording joined on its own is dialled like an
    // access code.
    virtual void Dial(const QString& number, bool voice, bool data, bool remember) = 0;
    // Puts a number into the main window's number fields.
    virtual void SetDialNumberText(const QString& number) = 0;
};

ISessionsHost* sessionsHost();
void setSessionsHost(ISessionsHost* host);
