// The event reports sent to the service: the caller's details inside an envelope naming this
// installation, as compact JSON with the members of every object in key order.
#include "mainwindow/pz4.h"

#include "server/xps.h"

#include "core/services/appversion.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>

namespace {

// One value as a JSON array's only element writes it, without the brackets: the writer's own
// escapes and number forms.
QByteArray scalarText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The JSON writer keeps numbers as doubles, which rounds 64-bit values past 2^53: integers are
// written here with all their digits.
QByteArray jsonText(const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QByteArray text("{");
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it != map.constBegin())
                text += ',';
            text += scalarText(it.key()) + ':' + jsonText(it.value());
        }
        return text + '}';
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QByteArray text("[");
        const QVariantList list = value.toList();
        for (int i = 0; i < list.size(); ++i)
            text += (i ? "," : "") + jsonText(list.at(i));
        return text + ']';
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    default:
        return scalarText(QJsonValue::fromVariant(value));
    }
}

} // namespace

QString pz4::LocationId()
{
    // The server client holds the stored login GUID from start-up on: no read of the protected
    // setting, whose wait would run a nested event loop under every report and log refresh.
    if (const Xps* server = Xps::Instance()) {
        const QString key = server->GetLocationKey();
        if (!key.isEmpty())
            return key;
    }
    return settingsGetEncoded(QStringLiteral("pref_loginGuid"), QString());
}

QString pz4::EncodedLocationId()
{
    return QString::fromLatin1(QUrl::toPercentEncoding(LocationId()));
}

QString pz4::EventReport(const QVariantMap& details)
{
    const QVariantMap envelope{
        {QStringLiteral("eventdetails"), details},
        {QStringLiteral("locationid"), EncodedLocationId()},
        {QStringLiteral("os"), getOsVersionString()},
        {QStringLiteral("version"), GetAppVersion()},
    };
    return QString::fromUtf8(jsonText(envelope));
}

void pz4::SendEvent(const QVariantMap& details)
{
    // Fire and forget: the server client deals with a failed request itself.
    if (xps)
        xps->OnEvent(EventReport(details));
}

void pz4::SlotVoipError(const QString& error, const QString&)
{
    SendEvent({{QStringLiteral("reason"), QStringLiteral("sipxerror")}, {QStringLiteral("message"), error}});
}

void pz4::SlotVoipPhoneEvent(const QMap<QString, QVariant>& event)
{
    SendEvent(event);
}
