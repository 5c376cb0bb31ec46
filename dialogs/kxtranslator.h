#pragma once

#include <QObject>
#include <QString>

namespace KX {

// The QML views' translations ("translator"). A text written as
// `translator.translate("Text") + translator.emptyString` depends on `retranslate` through the
// empty property, so it is evaluated again when the language changes.
class KxTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY retranslate)

public:
    explicit KxTranslator(QObject* parent = nullptr);

    QString emptyString() const { return QString(""); }

signals:
    void retranslate();

public slots:
    QString translate(const QString& str, const QString& context) const;
    QString translate(const QString& str) const;
};

} // namespace KX
