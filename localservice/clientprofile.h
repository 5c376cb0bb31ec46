#pragma once

#include <QString>

// Fills a client profile (the settings store and Secret Service of the process that calls it) so
// that a client started in it uses the local service: its web address, its TLS authority and, for
// the host, the host account. The password is read from the file the service wrote, so it never
// stands on a command line.
namespace ClientProfile {

// A guest joins by access code alone; a guest account signs in as the service's guest account.
enum class Role { Host, Guest, GuestAccount };

struct Service
{
    QString webUrl;
    QString caFile;
    QString user;
    QString passwordFile;
    QString guestUser;
    QString guestPasswordFile;
    QString accessCode;
    // The SIP server ("host:port") the meetings dial, and the account a guest calls with; empty
    // when the service has none.
    QString voiceServer;
    QString voiceUser;
    QString voicePasswordFile;
    // The picture the whiteboard's cloud access test reads from the service's image storage.
    QString testImageUrl;
};

// Reads "<folder>/service.ini"; false with the reason when it is missing or incomplete.
bool ReadService(const QString& folder, Service* out, QString* error);

// Writes the profile into the open settings store; a guest's profile holds no account, so it
// joins by access code alone, and calls a meeting's voice with the service's voice account.
bool Write(const Service& service, Role role, const QString& alias, QString* error);

// Switches the profile's automatic remote-support mode on for the service's meeting with `pin`,
// as the mode's dialog leaves it: the client joins the meeting by itself when it starts.
bool WriteAutoSupport(const Service& service, const QString& pin, QString* error);

// Counts the hints a new user gets on the first calls (the participant list's, over the list) as
// seen: a profile for a program that drives the client, whose first click would only close one.
bool WriteHintsSeen(QString* error);

} // namespace ClientProfile
