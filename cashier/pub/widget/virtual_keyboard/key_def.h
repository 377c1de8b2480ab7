#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The kinds of keys of the on-screen keyboard, in their declared order. "delete" is a C++
// keyword, so that kind is spelt deleteKey here; its name in QML and in texts is "delete".
enum class KeyType { character, deleteKey, modeSwitch, confirm, systemKeyboard, collapse, shift };

QString keyTypeName(KeyType type);
// The coloured function keys: delete, mode switch, confirm and system keyboard.
bool isFunctionKey(KeyType type);

// One key of the layout.
struct KeyDef {
    KeyType type = KeyType::character;
    QString label;
    std::optional<QString> value; // only on character keys: what the key types
    int flex = 1;                 // relative width within the row

    // A character key of one character: label and value are that character.
    static KeyDef charKey(QChar c) { return {KeyType::character, QString(c), QString(c), 1}; }
    // {type, label, value (absent = undefined), flex} for the key views.
    QVariantMap toVariant() const;
    bool operator==(const KeyDef &) const = default;
};

struct KeyboardRow {
    QList<KeyDef> keys;
    int flexSum() const;
};

// The one layout of both on-screen keyboards, in both modes: four rows of 14 flex units.
class SharedKeyboardLayout {
public:
    static KeyboardRow row1();
    static KeyboardRow row2();
    static KeyboardRow row3();
    static KeyboardRow row4();
    // Built anew on every call, top row first.
    static QList<KeyboardRow> rows();
};
