#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace KX {

// What the QML views remember between runs: the "qml_" family of the settings store, registered
// as the element KxSettings. Views use short keys and the prefix is added on writing; reading
// looks at the key as spelled first, so a key stored without the prefix (such as "WBOnly") is found
// too. Every instance opens the same store (organisation "Kestrix", application "Panoptix").
class KxQmlSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kPrefix = "qml_";
    static constexpr const char* kRecentDialedNumbersKey = "recent_dialed_numbers";

    explicit KxQmlSettings(QObject* parent = nullptr);

    // `list` (comma-separated, most recent first) with `number` moved or put in front. Entries are
    // compared whole: "123" is not found in "91234".
    static QString withRecentNumber(const QString& list, const QString& number);

public slots:
    void writeSetting(const QString& key, const QVariant& value);
    int readInt(const QString& key, int defaultValue);
    int readInt(const QString& key);
    double readDouble(const QString& key);
    QString readString(const QString& key);
    bool readBool(const QString& key);
    // Puts a dialled number in front of "recent_dialed_numbers".
    void rememberDialedNumber(const QString& number);

private:
    QVariant read(const QString& key);

    QSettings m_store;
};

} // namespace KX
