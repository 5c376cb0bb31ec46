#pragma once

#include <QStringList>

#include <initializer_list>

class QObject;

// Connects each signal of `from` to the signal of the same signature of `to`. A signature that one
// of them lacks yet is listed in `waiting` (relayed once both have it), the others in `relayed`.
void RelaySameSignals(QObject* from, QObject* to, std::initializer_list<const char*> signatures, QStringList* relayed,
                      QStringList* waiting);
