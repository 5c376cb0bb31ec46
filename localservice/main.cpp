// panoptix-localservice: the local stand-in of the service, for trying and testing the client on
// one machine.
#include "localservice/localservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

namespace {

// Makes app.exec() return, so that main ends normally and the service's destructor runs, which a
// signal's default action would skip.
void Quit(int)
{
    QCoreApplication::quit();
}

// Leaves *out alone when the option is absent, so the default 0 (any free port) stays. A number
// too large is cut to 16 bits before the test: 70000 stores 4464 but returns false, and main then
// stops without using it.
bool Port(const QCommandLineParser& parser, const QString& name, quint16* out)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const uint value = parser.value(name).toUInt(&ok);
    *out = quint16(value);
    return ok && value <= 0xFFFF;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("panoptix-localservice"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A local stand-in of the Panoptix service (command API, file server, data server) for trying and testing "
        "the client on this computer. It serves loopback only. Not a server to deploy."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("folder"), QStringLiteral("Where the service keeps its data (required)."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("address"), QStringLiteral("Loopback address to serve on (default 127.0.0.1)."),
                      QStringLiteral("ip"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("web-port"), QStringLiteral("Port of the command API (default: any free)."),
                      QStringLiteral("port")});
    parser.addOption({QStringLiteral("data-port"), QStringLiteral("Port of the data server (default: any free)."),
                      QStringLiteral("port")});
    parser.addOption({QStringLiteral("file-port"), QStringLiteral("Port of the file server (default: any free)."),
                      QStringLiteral("port")});
    // Ends the process by itself on --help or an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    QTextStream err(stderr);
    LocalService::Options options;
    options.folder = parser.value(QStringLiteral("folder"));
    // Only a literal address is understood: "localhost" gives a null address, which
    // LocalService::IsLoopback does not accept.
    options.address = QHostAddress(parser.value(QStringLiteral("address")));
    if (options.folder.isEmpty()) {
        err << "panoptix-localservice: --folder is required\n";
        return 2;
    }
    if (!Port(parser, QStringLiteral("web-port"), &options.webPort)
        || !Port(parser, QStringLiteral("data-port"), &options.dataPort)
        || !Port(parser, QStringLiteral("file-port"), &options.filePort)) {
        err << "panoptix-localservice: a port is a number from 0 to 65535\n";
        // Exit code 2 stands for a bad command line, 1 for a service that could not start.
        return 2;
    }
    // Declared after app and so destroyed before it, while the application object is still there
    // for its sockets.
    LocalService service;
    QString error;
    LocalService::Welcome welcome;
    // Provision runs only once Start has succeeded; one error text serves both.
    if (!service.Start(options, &error) || !service.Provision(&welcome, &error)) {
        err << "panoptix-localservice: " << error << '\n';
        return 1;
    }
    QTextStream out(stdout);
    out << "Panoptix local service on " << service.WebUrl() << " (data port " << service.DataPort()
        << ", file port " << service.FilePort() << ")\n"
        << "  trust:        " << service.CaFile() << '\n'
        << "  host account: " << welcome.user << " (password in " << welcome.passwordFile << ")\n"
        << "  guest account: " << welcome.guestUser << " (password in " << welcome.guestPasswordFile << ")\n"
        << "  meeting:      " << welcome.title << ", access code " << welcome.accessCode << '\n'
        << "  details:      " << options.folder << "/service.ini\n";
    // The stream is buffered and lives until main returns, so without this the addresses might not
    // appear while the service runs.
    out.flush();
    std::signal(SIGINT, Quit);
    std::signal(SIGTERM, Quit);
    return app.exec();
}
