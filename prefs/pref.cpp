#include "prefs/pref.h"

#include "prefs/prefcallback.h"

#include "core/services/settingsstore.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {

// Ordered by Qt's string comparison, so every walk runs in key order. Owns its entries; what is
// left at process exit is freed then.
struct Registry
{
    QMap<QString, Pref*> entries;
    ~Registry() { qDeleteAll(entries); }
};

QMap<QString, Pref*>& registry()
{
    static Registry registry;
    return registry.entries;
}

bool isNumber(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A whole number from a preference value: numbers as they are, bools as 0/1, text in decimal
// (a blank text is 0: an emptied number field means "none").
bool numberOf(const QVariant& v, qint64* out)
{
    if (isNumber(v)) {
        *out = v.toLongLong();
        return true;
    }
    if (v.userType() == QMetaType::Bool) {
        *out = v.toBool() ? 1 : 0;
        return true;
    }
    if (v.userType() == QMetaType::QString || v.userType() == QMetaType::QByteArray) {
        const QString text = v.toString().trimmed();
        if (text.isEmpty()) {
            *out = 0;
            return true;
        }
        bool ok = false;
        *out = text.toLongLong(&ok);
        return ok;
    }
    return false;
}

bool boolOf(const QVariant& v, bool* out)
{
    if (v.userType() == QMetaType::Bool) {
        *out = v.toBool();
        return true;
    }
    if (isNumber(v)) {
        *out = v.toLongLong() != 0;
        return true;
    }
    if (v.userType() == QMetaType::QString || v.userType() == QMetaType::QByteArray) {
        const QString text = v.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            *out = true;
            return true;
        }
        if (text == QLatin1String("false") || text == QLatin1String("0") || text.isEmpty()) {
            *out = false;
            return true;
        }
    }
    return false;
}

} // namespace

Pref::Pref(const QString& key, const QVariant& defaultValue, int group, QObject* widget, bool encoded,
           Callback* callback)
    : m_key(key), m_default(defaultValue), m_group(group), m_widget(widget), m_encoded(encoded),
      m_callback(callback)
{
}

Pref::~Pref()
{
    delete m_callback;
}

bool Pref::SameValue(const QVariant& reference, const QVariant& other)
{
    if (!reference.isValid() || !other.isValid())
        return reference.isValid() == other.isValid();
    if (reference.userType() == QMetaType::Bool) {
        bool b = false;
        return boolOf(other, &b) && b == reference.toBool();
    }
    if (isNumber(reference)) {
        qint64 n = 0;
        return numberOf(other, &n) && n == reference.toLongLong();
    }
    if (reference.userType() == QMetaType::QDate)
        return other.toDate() == reference.toDate();
    if (reference.userType() == QMetaType::QString) {
        if (other.userType() == QMetaType::Bool)
            return reference.toString() == (other.toBool() ? QLatin1String("true") : QLatin1String("false"));
        return other.canConvert<QString>() && other.toString() == reference.toString();
    }
    return reference == other;
}

QVariant Pref::ConvertedTo(const QVariant& reference, const QVariant& value)
{
    if (reference.userType() == QMetaType::Bool) {
        bool b = false;
        return boolOf(value, &b) ? QVariant(b) : value;
    }
    if (reference.userType() == QMetaType::Int) {
        qint64 n = 0;
        return numberOf(value, &n) ? QVariant(int(n)) : value;
    }
    if (reference.userType() == QMetaType::LongLong) {
        qint64 n = 0;
        return numberOf(value, &n) ? QVariant(n) : value;
    }
    return value;
}

// Registry ----------------------------------------------------------------------------------------

Pref* Pref::Register(const QString& key, const QVariant& defaultValue, int group, QObject* widget, bool encoded,
                     Callback* callback)
{
    if (Pref* existing = Find(key)) {
        delete callback;
        existing->Reload();
        return existing;
    }
    auto* entry = new Pref(key, defaultValue, group, widget, encoded, callback);
    entry->Load();
    entry->ShowValue();
    registry().insert(key, entry);
    return entry;
}

Pref* Pref::RegisterPlain(const QString& key, const QVariant& defaultValue)
{
    return Register(key, defaultValue, NoGroup, nullptr, false, nullptr);
}

Pref* Pref::RegisterEncoded(const QString& key, const QVariant& defaultValue)
{
    return Register(key, defaultValue, NoGroup, nullptr, true, nullptr);
}

Pref* Pref::RegisterWidget(const QString& key, const QVariant& defaultValue, QObject* widget, int group)
{
    return Register(key, defaultValue, group, widget, false, nullptr);
}

Pref* Pref::RegisterEncodedWidget(const QString& key, const QVariant& defaultValue, QObject* widget, int group)
{
    return Register(key, defaultValue, group, widget, true, nullptr);
}

Pref* Pref::Find(const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    return registry().value(key, nullptr);
}

Pref* Pref::SetCallback(const QString& key, Callback* callback)
{
    Pref* entry = Find(key);
    if (entry)
        entry->SetCallback(callback);
    return entry;
}

QVariant Pref::GetValue(const QString& key, bool storedOnly)
{
    const Pref* entry = Find(key);
    QVariant run;
    // A run-only value holds over the entry, whose own value is what the dialog would save.
    if (settingsRunValue(key, &run))
        return run.isNull() && entry ? entry->m_default : run;
    if (entry)
        return storedOnly ? entry->m_value : entry->ReadWidget();
    return settingsGetValue(key, QVariant(QString()), false);
}

bool Pref::GetBool(const QString& key, bool storedOnly)
{
    return GetValue(key, storedOnly).toBool();
}

QString Pref::GetString(const QString& key, bool storedOnly)
{
    return GetValue(key, storedOnly).toString();
}

int Pref::GetInt(const QString& key, bool storedOnly)
{
    return GetValue(key, storedOnly).toInt();
}

qint64 Pref::GetInt64(const QString& key, bool storedOnly)
{
    return GetValue(key, storedOnly).toLongLong();
}

bool Pref::ReadBool(const QString& key, bool defaultValue)
{
    if (Find(key))
        return GetBool(key, false);
    return settingsGetBool(key, defaultValue, false);
}

bool Pref::SetValue(const QString& key, const QVariant& value, bool save, int enable, bool encoded)
{
    Pref* entry = Find(key);
    if (!entry) {
        const KX::HRESULT hr = encoded ? settingsSetEncoded(key, value.toString()) : settingsSetValue(key, value);
        return KX::Succeeded(hr);
    }
    const bool changed = entry->SetWidgetValue(value);
    if (save)
        entry->Save();
    if (auto* widget = qobject_cast<QWidget*>(entry->m_widget.data())) {
        if (enable == Disable || enable == EnableWidget)
            widget->setEnabled(enable == EnableWidget);
    }
    return changed;
}

bool Pref::IsGroupModified(int group)
{
    if (group <= NoGroup)
        return false;
    for (const Pref* entry : qAsConst(registry())) {
        if (entry->m_group == group && entry->IsModified())
            return true;
    }
    return false;
}

bool Pref::IsKeyModified(const QString& key)
{
    const Pref* entry = Find(key);
    return entry && entry->IsModified();
}

KX::HRESULT Pref::SaveGroup(int group, QString* error)
{
    KX::HRESULT result = KX::S_OK;
    for (Pref* entry : qAsConst(registry())) {
        if (entry->m_group != group || !entry->IsModified())
            continue;
        const KX::HRESULT hr = entry->Save(KX::Succeeded(result) ? error : nullptr);
        if (KX::Succeeded(result) && KX::Failed(hr))
            result = hr;
    }
    return result;
}

KX::HRESULT Pref::SaveAll(QString* error)
{
    KX::HRESULT result = KX::S_OK;
    for (Pref* entry : qAsConst(registry())) {
        const KX::HRESULT hr = entry->Save(KX::Succeeded(result) ? error : nullptr);
        if (KX::Succeeded(result) && KX::Failed(hr))
            result = hr;
    }
    return result;
}

void Pref::RevertAll()
{
    for (Pref* entry : qAsConst(registry()))
        entry->ShowValue();
}

void Pref::RefreshComboIndexes()
{
    for (Pref* entry : qAsConst(registry())) {
        auto* combo = qobject_cast<QComboBox*>(entry->m_widget.data());
        if (!combo)
            continue;
        const QVariant w = entry->ToWidgetValue(entry->m_value);
        if (w.userType() == QMetaType::Int)
            combo->setCurrentIndex(w.toInt());
    }
}

void Pref::DeleteAll()
{
    qDeleteAll(registry());
    registry().clear();
}

QStringList Pref::Keys()
{
    return registry().keys();
}

// One entry ---------------------------------------------------------------------------------------

void Pref::Load()
{
    if (m_encoded) {
        m_value = QVariant(settingsGetEncoded(m_key, m_default));
        return;
    }
    // The store gives text back for numbers and bools after a restart; the default's type is the key's.
    m_value = ConvertedTo(m_default, settingsGetValue(m_key, m_default, false));
}

void Pref::Reload()
{
    if (m_encoded)
        m_value = QVariant(settingsGetEncoded(m_key, m_value));
    else
        m_value = ConvertedTo(m_default, settingsGetValue(m_key, m_value, false));
    SetWidgetValue(m_value);
}

QVariant Pref::ToWidgetValue(const QVariant& value) const
{
    if (m_callback)
        return m_callback->Invoke(m_key, m_value, value, value, true);
    return value;
}

bool Pref::SetWidgetValue(const QVariant& value)
{
    QObject* widget = m_widget.data();
    if (!widget) {
        m_value = value;
        return true;
    }
    const QVariant w = ToWidgetValue(value);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (w.userType() == QMetaType::Int)
            combo->setCurrentIndex(w.toInt());
        else if (w.userType() == QMetaType::QString)
            combo->setCurrentIndex(combo->findText(w.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(w.toString());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setValue(w.toInt());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(w.toBool());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (button->isCheckable())
            button->setChecked(w.toBool());
    }
    return false;
}

QVariant Pref::ReadWidget() const
{
    QObject* widget = m_widget.data();
    if (!widget)
        return m_value;
    QVariant value;
    QVariant value2;
    if (auto* date = qobject_cast<QDateEdit*>(widget)) {
        value = value2 = date->date();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->currentIndex() == -1)
            return m_value;
        value = combo->currentIndex();
        value2 = combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        value = value2 = edit->text().trimmed();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        value = value2 = slider->value();
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        value = value2 = check->isChecked();
    } else if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isCheckable()) {
        value = value2 = button->isChecked();
    } else {
        return QVariant();
    }
    if (m_callback)
        return m_callback->Invoke(m_key, m_value, value, value2, false);
    return value;
}

KX::HRESULT Pref::Save(QString* error)
{
    if (m_widget)
        m_value = ReadWidget();
    if (SameValue(m_default, m_value))
        return RemoveStored(error);
    if (m_encoded)
        return settingsSetEncoded(m_key, m_value.toString(), error);
    const KX::HRESULT hr = settingsSetValue(m_key, m_value);
    if (KX::Failed(hr) && error)
        *error = settingsWriteError();
    return hr;
}

bool Pref::IsModified() const
{
    if (m_group <= NoGroup)
        return false;
    return !SameValue(m_value, ReadWidget());
}

void Pref::FillCombo(const QStringList& items)
{
    if (auto* combo = qobject_cast<QComboBox*>(m_widget.data())) {
        combo->clear();
        for (const QString& item : items)
            combo->addItem(QIcon(), item, QVariant(0));
    }
    ShowValue();
}

void Pref::SetCallback(Callback* callback)
{
    if (callback == m_callback)
        return;
    delete m_callback;
    m_callback = callback;
}

bool Pref::IsTrue() const
{
    const QString text = m_value.toString();
    if (text == QLatin1String("1"))
        return true;
    for (const char* word : {"ok", "y", "yes", "t", "true"}) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

KX::HRESULT Pref::RemoveStored(QString* error)
{
    // A protected value lives in the Secret Service: removing only the file's key would keep it.
    if (m_encoded)
        return settingsRemoveEncoded(m_key, error);
    const KX::HRESULT hr = settingsRemove(m_key);
    if (KX::Failed(hr) && error)
        *error = settingsWriteError();
    return hr;
}
