#pragma once

#include <QObject>

// Translation context of the texts shared across the application (button labels, durations).
class Kx : public QObject
{
    Q_OBJECT
};
