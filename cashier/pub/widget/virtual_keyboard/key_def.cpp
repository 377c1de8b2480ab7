#include "key_def.h"

QString keyTypeName(KeyType type)
{
    switch (type) {
    case KeyType::character: return QStringLiteral("character");
    case KeyType::deleteKey: return QStringLiteral("delete");
    case KeyType::modeSwitch: return QStringLiteral("modeSwitch");
    case KeyType::confirm: return QStringLiteral("confirm");
    case KeyType::systemKeyboard: return QStringLiteral("systemKeyboard");
    case KeyType::collapse: return QStringLiteral("collapse");
    case KeyType::shift: return QStringLiteral("shift");
    }
    return {};
}

bool isFunctionKey(KeyType type)
{
    return type == KeyType::deleteKey || type == KeyType::modeSwitch || type == KeyType::confirm
        || type == KeyType::systemKeyboard;
}

QVariantMap KeyDef::toVariant() const
{
    QVariantMap map{{QStringLiteral("type"), keyTypeName(type)},
                    {QStringLiteral("label"), label},
                    {QStringLiteral("flex"), flex},
                    {QStringLiteral("functionKey"), isFunctionKey(type)}};
    map.insert(QStringLiteral("value"), value ? QVariant(*value) : QVariant());
    return map;
}

int KeyboardRow::flexSum() const
{
    int sum = 0;
    for (const KeyDef &key : keys)
        sum += key.flex;
    return sum;
}

namespace {
void appendChars(KeyboardRow &row, const QString &chars)
{
    for (QChar c : chars)
        row.keys.append(KeyDef::charKey(c));
}
} // namespace

KeyboardRow SharedKeyboardLayout::row1()
{
    KeyboardRow row;
    appendChars(row, QStringLiteral("!@#$%&*()<>"));
    row.keys.append({KeyType::systemKeyboard, QStringLiteral("系统输入法"), std::nullopt, 2});
    row.keys.append({KeyType::collapse, QStringLiteral("收起"), std::nullopt, 1});
    return row;
}

KeyboardRow SharedKeyboardLayout::row2()
{
    KeyboardRow row;
    appendChars(row, QStringLiteral("qwertyuiop"));
    row.keys.append({KeyType::deleteKey, QStringLiteral("⌫"), std::nullopt, 1});
    appendChars(row, QStringLiteral("789"));
    return row;
}

KeyboardRow SharedKeyboardLayout::row3()
{
    KeyboardRow row;
    row.keys.append({KeyType::shift, QStringLiteral("小写"), std::nullopt, 1});
    appendChars(row, QStringLiteral("asdfghjkl"));
    row.keys.append(KeyDef::charKey(QLatin1Char('.')));
    appendChars(row, QStringLiteral("456"));
    return row;
}

KeyboardRow SharedKeyboardLayout::row4()
{
    KeyboardRow row;
    row.keys.append({KeyType::modeSwitch, QStringLiteral("英/中"), std::nullopt, 1});
    appendChars(row, QStringLiteral("zxcvbnm"));
    row.keys.append({KeyType::confirm, QStringLiteral("确定"), std::nullopt, 2});
    appendChars(row, QStringLiteral("0123"));
    return row;
}

QList<KeyboardRow> SharedKeyboardLayout::rows()
{
    return {row1(), row2(), row3(), row4()};
}
