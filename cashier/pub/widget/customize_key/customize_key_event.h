#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// One tap on a discount, give or reduction keypad, as the hosting dialog receives it. The key is
// "0" to "9", ".", "del", "commit" or a preset rate.
struct CustomizeKeyEvent {
    Q_GADGET
    QML_VALUE_TYPE(customizeKeyEvent)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(bool isPreset MEMBER isPreset CONSTANT)
    Q_PROPERTY(bool isPoint MEMBER isPoint CONSTANT)
public:
    QString key;
    // Only the preset rate keys: the key text is a whole value that replaces the entry.
    bool isPreset = false;
    // Only the decimal point key.
    bool isPoint = false;
    bool operator==(const CustomizeKeyEvent &) const = default;
};
