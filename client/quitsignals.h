#pragma once

#include <QObject>

class QSocketNotifier;

// A desktop logout (SIGTERM) and Ctrl+C in a terminal (SIGINT) end the client through its exit
// path, so the ordered teardown runs and the window's settings are kept. The handler only writes
// the signal's number into a pipe; the event loop reads it. Needs the application object; while
// the object exists, both signals are caught.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    QuitSignals();
    ~QuitSignals() override;

private:
    void OnSignal();

    QSocketNotifier* m_notifier = nullptr;
};
