#include "prefs/options.h"

#include "core/services/settingsstore.h"

namespace {

QString g_options;
Options::Source g_source = Options::Source::Link;
bool g_autoAcceptConsent = false;

const QString kAutoShareKey = QStringLiteral("pref_autoShare_pz5");

} // namespace

void Options::SetOptions(const QString& text, Source source)
{
    g_options = text.toLower();
    g_source = source;
    g_autoAcceptConsent = false;
    const int d = Test('d');
    if (d == -1 || source != Source::CommandLine)
        return;
    settingsSetValue(kAutoShareKey, d == 1);
}

QString Options::GetOptionString()
{
    return g_options;
}

Options::Source Options::GetSource()
{
    return g_source;
}

int Options::Test(char letter)
{
    const QChar c = QLatin1Char(letter);
    if (g_options.contains(QString(c) + QLatin1Char('-')))
        return 0;
    if (g_options.contains(QString(c) + QLatin1Char('+')))
        return 1;
    return g_options.contains(c) ? 1 : -1;
}

bool Options::AutoShareDesktop(bool storedChoice)
{
    const int d = Test('d');
    return d == -1 ? storedChoice : d == 1;
}

bool Options::AutoAcceptSupport()
{
    if (!IsOn('s'))
        return false;
    return g_source == Source::CommandLine || g_autoAcceptConsent;
}

bool Options::NeedsAutoAcceptConsent()
{
    return IsOn('s') && g_source != Source::CommandLine && !g_autoAcceptConsent;
}

void Options::SetAutoAcceptConsent(bool granted)
{
    g_autoAcceptConsent = granted;
}

QString Options::HelpText()
{
    return tr("  v-\tVoice disabled for this call<br />\r\n"
              "  s\tAuto-accept Support, remote-control and presentation requests<br />\r\n"
              "  m\tMinimize PZ4 on startup<br />\r\n"
              "  d/d+\tAuto-share Desktop if you are the host (keeps setting)<br />\r\n"
              "  d-\tDo not auto-share Desktop (keeps setting)<br />\r\n"
              "  r\tReconnect on disconnect even if good disconnect");
}

void Options::Reset()
{
    g_options.clear();
    g_source = Options::Source::Link;
    g_autoAcceptConsent = false;
}
