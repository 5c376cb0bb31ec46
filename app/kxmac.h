#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Documents and links that reach the running program from outside (the command line of a later
// start, the single-instance channel, the desktop's link handler) become one signal the main window
// handles like a dial string. Everything that arrives this way is untrusted: a ".kxd" document is
// passed on as its path, anything else only as a "panoptix:" access code.
class KxMac : public QObject
{
    Q_OBJECT

public:
    static KxMac* Instance();

    // Every text of one hand-over, in order; nothing is cut.
    void OpenDocuments(const QStringList& texts);

    static unsigned int IdleSeconds();
    static QString GetSystemMemoryInfo();

signals:
    void SignalBrowserDial(const QString& text);

private:
    KxMac() = default;
};
