#pragma once

#include <QObject>

#include <memory>

namespace Platform {

// A system-wide key combination: a Qt key and its modifiers.
struct KeyCombo {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

// System-wide hot keys: heard while any application is in front.
class GlobalHotKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GlobalHotKeys() override = default;

    // False when the combination cannot be had, typically because another client holds it.
    virtual bool grab(int id, const KeyCombo& combo) = 0;
    virtual void ungrab(int id) = 0;
    // Hands a press and release of the combination (modifiers around the key) to the
    // application in front, as if typed.
    virtual void replay(const KeyCombo& combo) = 0;

    // The X11 implementation on the application's own display connection.
    static std::unique_ptr<GlobalHotKeys> create(QObject* parent = nullptr);

    // Whether the keyboard focus is in `window` or a window inside it, as the display server sees
    // it. A hot key's grab takes the focus from the toolkit for the moment of the press; the
    // server's focus stays where the user left it.
    static bool holdsInputFocus(quintptr window);

signals:
    void pressed(int id);
};

} // namespace Platform
