#pragma once

#include "setupfixture.h"

#include "tests/server/xpstestbed.h"
#include "tests/support/connectivitytestserver.h"

namespace KxTest {

// The service a preferences dialog talks to: the stand-in web server over TLS with its "/Control"
// API, and a loopback connectivity-test server that the nearest-server reply names. The stored web
// server is the stand-in, so the dialog shows it.
struct SetupNetworkBed
{
    explicit SetupNetworkBed(const TestCa& ca, bool tls = true) : bed(ca, tls)
    {
        QVERIFY(testServer.Start());
        bed.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
        bed.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(testServer.serverPort()));
        bed.api.SetVariable(QStringLiteral("HV_URL"), QString());
        bed.api.SetVariant(QStringLiteral("getNearestServer"), QStringLiteral("preferences"));
        webUrl = XpsTestBed::Url(tls, bed.web.Port()).toString();
        // A plain server (the proxy tests') may hear the account's password.
        settingsSetValue(QStringLiteral("custom_allowPlainWebServer"), !tls);
        settingsSetValue(QStringLiteral("custom_webserver_url"), webUrl);
        settingsSetValue(QStringLiteral("file__xps"), webUrl);
        // An installation that has started before: its proxy mode is chosen.
        settingsSetValue(QStringLiteral("pref_proxyConfig"), 0);
    }

    // The command words the web server received, in order.
    QStringList CommandNames() const
    {
        QStringList names;
        for (const RecordedRequest& request : bed.Commands())
            names << StandInControlApi::Command(request);
        return names;
    }

    XpsTestBed bed;
    ConnectivityTestServer testServer;
    QString webUrl;
};

} // namespace KxTest
