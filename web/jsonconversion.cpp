/*
 * Turns variant maps into script values and JSON text and back, with a QScriptEngine doing the
 * parsing and writing. Writing builds a script object recursively and hands it to JSON.stringify.
 * Reading runs JSON.parse and walks the result, with ToVariant choosing the form of each value and
 * calling the map and list readers for nested ones. A round trip does not keep number types: an
 * int written out comes back as a double.
 */
#include "web/jsonconversion.h"

#include <QScriptEngine>
#include <QScriptValueIterator>

namespace {

const QString kLength = QStringLiteral("length");

// The variant form of one member or element; false when it has none (undefined).
bool ToVariant(const QScriptValue& value, QVariant& result)
{
    // Arrays must be tested before objects: a script array is an object too, and would become a
    // map with the keys "0", "1" and "length".
    if (value.isArray())
        result = scriptValueToVariantList(value);
    else if (value.isNumber())
        result = value.toNumber();
    else if (value.isString())
        result = value.toString();
    else if (value.isBool())
        result = value.toBool();
    else if (value.isNull())
        result = QVariant();
    else if (value.isObject())
        result = scriptValueToVariantMap(value);
    else
        return false;
    return true;
}

} // namespace

QScriptValue variantMapToScriptValue(const QVariantMap& map, QScriptEngine* engine)
{
    QScriptValue object = engine->newObject();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QVariant& value = it.value();
        // Only these types have a script form at the map level; the rest are left out on purpose,
        // so a page never sees a 64-bit number rounded or a byte array as text.
        switch (static_cast<int>(value.type())) {
        case QMetaType::QString:
            object.setProperty(it.key(), value.toString());
            break;
        case QMetaType::Int:
            object.setProperty(it.key(), value.toInt());
            break;
        case QMetaType::Bool:
            object.setProperty(it.key(), value.toBool());
            break;
        case QMetaType::Double:
            object.setProperty(it.key(), value.toDouble());
            break;
        case QMetaType::QVariantList:
            object.setProperty(it.key(), qScriptValueFromSequence(engine, value.toList()));
            break;
        case QMetaType::QVariantMap:
            object.setProperty(it.key(), variantMapToScriptValue(value.toMap(), engine));
            break;
        default:
            break;
        }
    }
    return object;
}

QString variantMapToJson(const QVariantMap& map)
{
    // The engine must outlive the script values made in it; the returned QString no longer depends
    // on it.
    QScriptEngine engine;
    QScriptValue stringify = engine.globalObject().property(QStringLiteral("JSON")).property(
        QStringLiteral("stringify"));
    return stringify.call(QScriptValue(), QScriptValueList{variantMapToScriptValue(map, &engine)}).toString();
}

QVariantMap jsonToVariantMap(const QString& text)
{
    QScriptEngine engine;
    QScriptValue parse = engine.globalObject().property(QStringLiteral("JSON")).property(QStringLiteral("parse"));
    const QScriptValue parsed = parse.call(QScriptValue(), QScriptValueList{QScriptValue(text)});
    // Malformed text makes JSON.parse throw, which shows as an uncaught exception. Arrays are
    // turned away here because they would pass the isObject test in scriptValueToVariantMap; a
    // bare 5 or "x" is stopped by that test.
    if (engine.hasUncaughtException() || parsed.isError() || parsed.isArray())
        return QVariantMap();
    return scriptValueToVariantMap(parsed);
}

QVariantMap scriptValueToVariantMap(const QScriptValue& object)
{
    QVariantMap map;
    if (!object.isObject())
        return map;
    QScriptValueIterator it(object);
    while (it.hasNext()) {
        it.next();
        QVariant value;
        if (ToVariant(it.value(), value))
            map.insert(it.name(), value);
    }
    return map;
}

QVariantList scriptValueToVariantList(const QScriptValue& array)
{
    QVariantList list;
    QScriptValueIterator it(array);
    while (it.hasNext()) {
        it.next();
        // The iterator also visits the array's length property; without this skip, [7, 8] would
        // read as 7, 8 and 2.
        if (it.name() == kLength)
            continue;
        QVariant value;
        // A dropped element leaves no gap, so later ones move down: [1, undefined, 3] gives a list
        // of two, 1 and 3.
        if (ToVariant(it.value(), value))
            list.append(value);
    }
    return list;
}
