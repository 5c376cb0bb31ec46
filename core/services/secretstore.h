#pragma once

#include <QString>

// Protected settings values in the desktop's Secret Service (through QtKeychain); nothing ever falls
// back to a file. A value is read from the service once and held for the run; a write or removal
// here updates what is held. A call that must ask the service blocks until it answers or a
// time-out passes, on a thread of the store's own: the caller's thread runs none of its events
// meanwhile (no handler is entered again inside the wait), and no application object is needed.
class SecretStore
{
public:
    enum class Status { Ok, NotFound, Failed };

    struct Answer
    {
        Status status = Status::Failed;
        QString value;
        QString error; // the service's own words, for a message the user can act on
    };

    static Answer Read(const QString& service, const QString& key);
    static Answer Write(const QString& service, const QString& key, const QString& value);
    static Answer Remove(const QString& service, const QString& key);

    // Forgets every held answer (the run's end): the next read asks the service again.
    static void ForgetHeld();
};
