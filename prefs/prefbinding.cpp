#include "prefs/pref.h"

#include "core/services/settingsstore.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

// The widget binding map: remembered state of other dialogs and panels, kept under plain settings
// keys (check boxes as their int check state). Owns nothing.

namespace {

QMap<QObject*, QString>& bindings()
{
    static QMap<QObject*, QString> map;
    return map;
}

bool isPasswordField(QObject* widget)
{
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit && edit->echoMode() != QLineEdit::Normal;
}

} // namespace

void Pref::BindWidget(QObject* widget, const QString& key, const QVariant& defaultValue)
{
    if (!widget)
        return;
    bindings().insert(widget, key);
    if (isPasswordField(widget)) {
        static_cast<QLineEdit*>(widget)->setText(settingsGetEncoded(key, defaultValue));
        return;
    }
    const QVariant v = settingsGetValue(key, defaultValue, false);
    bool ok = false;
    if (auto* date = qobject_cast<QDateEdit*>(widget)) {
        const QDate d = v.toDate();
        if (d.isValid())
            date->setDate(d);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = v.toInt(&ok);
        if (ok)
            combo->setCurrentIndex(index);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(v.toString());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        const int position = v.toInt(&ok);
        if (ok)
            slider->setSliderPosition(position);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        const int state = v.toInt(&ok);
        if (ok)
            check->setCheckState(Qt::CheckState(qBound(0, state, 2)));
    } else if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isCheckable()) {
        button->setChecked(ConvertedTo(QVariant(false), v).toBool());
    }
}

void Pref::SaveWidget(QObject* widget)
{
    const QString key = bindings().value(widget);
    if (key.isEmpty())
        return;
    if (isPasswordField(widget)) {
        // A secret typed into a bound field is kept only where protected values live.
        settingsSetEncoded(key, static_cast<QLineEdit*>(widget)->text());
        return;
    }
    if (auto* date = qobject_cast<QDateEdit*>(widget))
        settingsSetValue(key, date->date());
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        settingsSetValue(key, combo->currentIndex());
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        settingsSetValue(key, edit->text());
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        settingsSetValue(key, slider->sliderPosition());
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        settingsSetValue(key, int(check->checkState()));
    else if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isCheckable())
        settingsSetValue(key, button->isChecked());
}

void Pref::UnbindWidget(QObject* widget)
{
    SaveWidget(widget);
    bindings().remove(widget);
}
