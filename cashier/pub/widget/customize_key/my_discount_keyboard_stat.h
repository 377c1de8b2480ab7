#pragma once

#include "customize_key_event.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// Turns the taps of a custom keypad into key events; the keypads keep no value. Every handler
// sends one event through keyDown.
class CustomKeypadStat : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    Q_INVOKABLE void onOneChange() { send(QStringLiteral("1")); }
    Q_INVOKABLE void onTwoChange() { send(QStringLiteral("2")); }
    Q_INVOKABLE void onThreeChange() { send(QStringLiteral("3")); }
    Q_INVOKABLE void onFourChange() { send(QStringLiteral("4")); }
    Q_INVOKABLE void onFiveChange() { send(QStringLiteral("5")); }
    Q_INVOKABLE void onSixChange() { send(QStringLiteral("6")); }
    Q_INVOKABLE void onSevenChange() { send(QStringLiteral("7")); }
    Q_INVOKABLE void onEightChange() { send(QStringLiteral("8")); }
    Q_INVOKABLE void onNineChange() { send(QStringLiteral("9")); }
    Q_INVOKABLE void onZeroChange() { send(QStringLiteral("0")); }
    Q_INVOKABLE void onDeleteChange() { send(QStringLiteral("del")); }
    // The clear key: hosts empty their entry on "commit".
    Q_INVOKABLE void onCommitChange() { send(QStringLiteral("commit")); }
    Q_INVOKABLE void onPointChange() { Q_EMIT keyDown({QStringLiteral("."), false, true}); }
    // The digit key with that label.
    Q_INVOKABLE void onDigit(const QString &digit) { send(digit); }

Q_SIGNALS:
    void keyDown(const CustomizeKeyEvent &event);

protected:
    void send(const QString &key) { Q_EMIT keyDown({key, false, false}); }
};

// The discount keypad's keys: digits, backspace and four preset rates. A rate is the share of the
// price that is paid (90 = 10 % off), except in an English interface, where the same keys are the
// share taken off (10, 15, 20, 30). The language is read when the labels are drawn and again at
// each tap.
class MyDiscountKeyboardStat : public CustomKeypadStat {
    Q_OBJECT
    QML_ELEMENT
public:
    using CustomKeypadStat::CustomKeypadStat;

    static bool isEnglish();
    // Top to bottom: "70%", "80%", "85%", "90%" (English "30%", "20%", "15%", "10%").
    Q_INVOKABLE QStringList presetLabels() const;

    Q_INVOKABLE void onSeventyChange() { preset(70); }
    Q_INVOKABLE void onEightyChange() { preset(80); }
    Q_INVOKABLE void onEightyFiveChange() { preset(85); }
    Q_INVOKABLE void onNinetyChange() { preset(90); }
    // The preset key at `index` (0 = top).
    Q_INVOKABLE void onPreset(int index);

private:
    void preset(int paidShare);
};

class MyGiveKeyboardStat : public CustomKeypadStat {
    Q_OBJECT
    QML_ELEMENT
public:
    using CustomKeypadStat::CustomKeypadStat;
};

class MyReductionKeyboardStat : public CustomKeypadStat {
    Q_OBJECT
    QML_ELEMENT
public:
    using CustomKeypadStat::CustomKeypadStat;
};
