#pragma once

#include <QString>

// Protected settings values in the desktop's Secret Service (through QtKeychain). Every call
// blocks until the service answers or a time-out passes, also before the application object
// exists (start-up reads the stored account then); nothing ever falls back to a file.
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

    // Start-up reads the same account values several times before anything could change them
    // outside this process: while held, a value read or written here once is answered from
    // memory. Letting go forgets every held answer.
    static void HoldAnswers(bool hold);
};
