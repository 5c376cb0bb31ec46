#pragma once

#include <QMetaType>
#include <QString>

// The session being joined or held, as the session lookup fills it.
struct CActiveSession
{
    QString accessCode;
};

Q_DECLARE_METATYPE(CActiveSession)
