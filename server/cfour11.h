#pragma once

#include <QMetaType>
#include <QString>

// Whom a telephone number belongs to, as the service's directory knows it.
struct CFour11
{
    QString id;
    QString cnam;
    QString number;
    QString company;
    QString firstName;
    QString lastName;
    QString type;
    QString city;
    QString state;
    QString zip;
    QString country;
    // A display text made by the server.
    QString show;
};

Q_DECLARE_METATYPE(CFour11)
