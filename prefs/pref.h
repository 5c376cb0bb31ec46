#pragma once

#include "core/result.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class Callback;

// One registered preference, and (through the statics) the process-wide registry of them. A
// registered key answers from its entry: the value in force, or what its dialog widget shows; any
// other key is passed straight to the settings store. Values reach the store only when saved, and
// a value equal to its default is never stored: saving it removes the key. Entries marked encoded
// keep their value in the settings store's protected values (the Secret Service) and always hold
// text. GUI thread only; nothing is locked.
class Pref : public QObject
{
public:
    enum Group { NoGroup = 0, AccountGroup = 1, ProxyGroup = 2 };
    enum Enable { LeaveEnabled = -1, Disable = 0, EnableWidget = 1 };

    ~Pref() override;

    // Registration. A key registered already is only reloaded; what is given now is ignored.
    static Pref* Register(const QString& key, const QVariant& defaultValue, int group, QObject* widget,
                          bool encoded, Callback* callback);
    static Pref* RegisterPlain(const QString& key, const QVariant& defaultValue);
    static Pref* RegisterEncoded(const QString& key, const QVariant& defaultValue);
    static Pref* RegisterWidget(const QString& key, const QVariant& defaultValue, QObject* widget, int group);
    static Pref* RegisterEncodedWidget(const QString& key, const QVariant& defaultValue, QObject* widget, int group);

    static Pref* Find(const QString& key);
    // Takes the handler only for a registered key; otherwise null is returned and the caller keeps it.
    static Pref* SetCallback(const QString& key, Callback* callback);

    // storedOnly true: the value in force; false: what the dialog shows.
    static QVariant GetValue(const QString& key, bool storedOnly = false);
    static bool GetBool(const QString& key, bool storedOnly = false);
    static QString GetString(const QString& key, bool storedOnly = false);
    static int GetInt(const QString& key, bool storedOnly = false);
    static qint64 GetInt64(const QString& key, bool storedOnly = false);
    // The reader the process services use: registered keys answer as GetBool does, others from the
    // store with the caller's default (nothing written back).
    static bool ReadBool(const QString& key, bool defaultValue);

    // Registered key: shows the value (and saves it when asked); the result tells whether the value
    // in force changed at once (no bound widget). Unregistered key: written to the store at once;
    // false when the store did not take it.
    static bool SetValue(const QString& key, const QVariant& value, bool save = false, int enable = LeaveEnabled,
                         bool encoded = false);

    static bool IsGroupModified(int group);
    static bool IsKeyModified(const QString& key);
    // The first failure of a protected value is returned (with its text), the others still run.
    static KX::HRESULT SaveGroup(int group, QString* error = nullptr);
    static KX::HRESULT SaveAll(QString* error = nullptr);
    static void RevertAll();
    static void RefreshComboIndexes();
    static void DeleteAll();
    static QStringList Keys();

    // One entry.
    void Load();
    void Reload();
    KX::HRESULT Save(QString* error = nullptr);
    QVariant ReadWidget() const;
    QVariant ToWidgetValue(const QVariant& value) const;
    bool SetWidgetValue(const QVariant& value);
    void ShowValue() { SetWidgetValue(m_value); }
    bool IsModified() const;
    void FillCombo(const QStringList& items);
    void SetCallback(Callback* callback);
    QVariant StoredValue() const { return m_value; }
    QString StoredString() const { return m_value.toString(); }
    bool IsTrue() const;
    KX::HRESULT RemoveStored(QString* error = nullptr);

    QString Key() const { return m_key; }
    QVariant Default() const { return m_default; }
    int PageGroup() const { return m_group; }
    QObject* Widget() const { return m_widget; }
    bool IsEncoded() const { return m_encoded; }

    // Equality of preference values, decided by the type of `reference` (never by QVariant's own
    // conversions, which differ between Qt versions): bool, whole numbers and text each compare
    // by their own rule; a text that is no such value is unequal.
    static bool SameValue(const QVariant& reference, const QVariant& other);
    // `value` in the type of `reference` where it converts; otherwise `value` unchanged.
    static QVariant ConvertedTo(const QVariant& reference, const QVariant& value);

    // Widgets of other dialogs and panels bound straight to settings keys (no entry). A password
    // field keeps its text in the protected values.
    static void BindWidget(QObject* widget, const QString& key, const QVariant& defaultValue);
    static void SaveWidget(QObject* widget);
    static void UnbindWidget(QObject* widget);

private:
    Pref(const QString& key, const QVariant& defaultValue, int group, QObject* widget, bool encoded,
         Callback* callback);

    QString m_key;
    QVariant m_value = QVariant(false);
    QVariant m_default;
    int m_group = NoGroup;
    QPointer<QObject> m_widget;
    bool m_encoded = false;
    Callback* m_callback = nullptr;
};
