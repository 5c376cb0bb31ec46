#pragma once

#include <QScriptValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QScriptEngine;

// Conversion between the client's variant maps and the JSON texts that portal pages send and
// receive. Texts are written by the script engine's own JSON.stringify, so members come in key
// order, every number in its shortest script form (5 and 5.0 both read "5") and strings with JSON
// escapes. Reading gives every number as a double; null becomes an invalid variant whose key stays;
// undefined and types without a script form are dropped. No conversion reports an error: a text
// that is not a JSON object gives an empty map.
//
// Each text conversion runs in a script engine of its own, so any thread may call these; a script
// value is used only with the engine it belongs to.

QScriptValue variantMapToScriptValue(const QVariantMap& map, QScriptEngine* engine);
QString variantMapToJson(const QVariantMap& map);
QVariantMap jsonToVariantMap(const QString& text);
QVariantMap scriptValueToVariantMap(const QScriptValue& object);
QVariantList scriptValueToVariantList(const QScriptValue& array);
