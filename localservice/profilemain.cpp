// panoptix-localprofile: prepares the client profile it runs in (settings and Secret Service) for
// the local service, as the host or as a guest.
#include "localservice/clientprofile.h"

#include "core/services/settingsstore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prepares the client profile of this process's settings folder and Secret Service for the "
                       "Panoptix local service."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("service"), QStringLiteral("The local service's folder."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("as"), QStringLiteral("host, guest or guest-account (default host)."),
                      QStringLiteral("role"),
                      QStringLiteral("host")});
    parser.addOption({QStringLiteral("alias"), QStringLiteral("The name others see."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("auto-support"),
                      QStringLiteral("Automatic remote support for the meeting, with this PIN (4 characters or more)."),
                      QStringLiteral("pin")});
    parser.addOption({QStringLiteral("hints-seen"),
                      QStringLiteral("Counts the hints of a user's first calls as seen, for a program that drives the "
                                     "client.")});
    parser.process(app);

    QTextStream err(stderr);
    const QString role = parser.value(QStringLiteral("as"));
    const QMap<QString, ClientProfile::Role> roles{{QStringLiteral("host"), ClientProfile::Role::Host},
                                                   {QStringLiteral("guest"), ClientProfile::Role::Guest},
                                                   {QStringLiteral("guest-account"), ClientProfile::Role::GuestAccount}};
    if (!roles.contains(role)) {
        err << "panoptix-localprofile: --as is host, guest or guest-account\n";
        return 2;
    }
    const QString pin = parser.value(QStringLiteral("auto-support"));
    if (parser.isSet(QStringLiteral("auto-support")) && pin.size() < 4) {
        err << "panoptix-localprofile: --auto-support takes a PIN of 4 characters or more\n";
        return 2;
    }
    ClientProfile::Service service;
    QString error;
    if (!ClientProfile::ReadService(parser.value(QStringLiteral("service")), &service, &error)) {
        err << "panoptix-localprofile: " << error << '\n';
        return 1;
    }
    if (KX::Failed(settingsOpen())) {
        err << "panoptix-localprofile: the profile's settings cannot be written\n";
        return 1;
    }
    const bool written =
        ClientProfile::Write(service, roles.value(role), parser.value(QStringLiteral("alias")), &error)
        && (pin.isEmpty() || ClientProfile::WriteAutoSupport(service, pin, &error))
        && (!parser.isSet(QStringLiteral("hints-seen")) || ClientProfile::WriteHintsSeen(&error));
    settingsClose();
    if (!written) {
        err << "panoptix-localprofile: " << error << '\n';
        return 1;
    }
    QTextStream(stdout) << service.accessCode << '\n';
    return 0;
}
