#include "sessions/sessionicons.h"

#include <QHash>

// Outside a namespace, as the resource's initialiser must be.
static void InitSessionResources()
{
    Q_INIT_RESOURCE(sessions);
}

QIcon SessionIcon(const QString& name)
{
    static const bool initialised = (InitSessionResources(), true);
    Q_UNUSED(initialised);
    static const QHash<QString, QString> kThemeNames{
        {QStringLiteral("loudspeaker"), QStringLiteral("audio-volume-high")},
        {QStringLiteral("loudspeaker_off"), QStringLiteral("audio-volume-muted")},
        {QStringLiteral("mobilephone1"), QStringLiteral("call-start")},
        {QStringLiteral("freehand"), QStringLiteral("document-edit")},
        {QStringLiteral("businessman_add"), QStringLiteral("contact-new")},
        {QStringLiteral("delete2"), QStringLiteral("edit-delete")},
        {QStringLiteral("users1"), QStringLiteral("system-users")},
        {QStringLiteral("window_new"), QStringLiteral("window-new")},
    };
    const QIcon builtIn(QStringLiteral(":/Images/Resources/") + name + QStringLiteral(".png"));
    const QString theme = kThemeNames.value(name);
    return theme.isEmpty() ? builtIn : QIcon::fromTheme(theme, builtIn);
}
