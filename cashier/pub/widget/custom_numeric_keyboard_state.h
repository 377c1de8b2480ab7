#pragma once

#include "numeric_keypad_rules.h"
#include "text_editing_controller.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

// The twelve-key digit keypad: edits the text of its caller's controller, from its own keys and
// from a physical keyboard. Optional maximum length; in decimal mode a single point, at most two
// decimals, no digit after a lone leading 0 and an optional maximum value.
class CustomNumericKeyboardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextEditingController *textController MEMBER _controller NOTIFY settingsChanged)
    // -1: no limit.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY settingsChanged)
    Q_PROPERTY(bool isDecimal MEMBER _isDecimal NOTIFY settingsChanged)
    // undefined: no maximum.
    Q_PROPERTY(QVariant maxValue READ maxValue WRITE setMaxValue NOTIFY settingsChanged)
    Q_PROPERTY(bool acceptHardwarePoint MEMBER _acceptHardwarePoint NOTIFY settingsChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY settingsChanged)
public:
    explicit CustomNumericKeyboardState(QObject *parent = nullptr);
    ~CustomNumericKeyboardState() override;

    void setTextController(TextEditingController *controller) { _controller = controller; }
    int maxLength() const { return _maxLength.value_or(-1); }
    void setMaxLength(int length);
    QVariant maxValue() const { return _maxValue ? QVariant(*_maxValue) : QVariant(); }
    void setMaxValue(const QVariant &value);
    void setDecimal(bool decimal) { _isDecimal = decimal; }
    void setAcceptHardwarePoint(bool accept) { _acceptHardwarePoint = accept; }

    // "1" .. "9", then "." in decimal mode or "" (a blank key), then "0" and "delete".
    QStringList labels() const;
    // A tap on the key at grid position 0 to 11.
    Q_INVOKABLE void onKeyTap(int position);
    // A key-down event of a physical keyboard; true when the key was used.
    Q_INVOKABLE bool onHardwareKey(int key, const QString &text, bool isAutoRepeat);

Q_SIGNALS:
    void settingsChanged();
    void overLimit();

private:
    void type(const QString &key);
    void removeLast();
    QString text() const { return _controller ? _controller->text() : QString(); }
    void setText(const QString &text);

    QPointer<TextEditingController> _controller;
    std::optional<int> _maxLength;
    bool _isDecimal = false;
    std::optional<double> _maxValue;
    bool _acceptHardwarePoint = false;
};

// The digit keypad with "00", delete, clear and a confirm key that can be disabled.
class CustomNumericConfirmKeyboardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextEditingController *textController MEMBER _controller NOTIFY settingsChanged)
    Q_PROPERTY(QVariant maxValue READ maxValue WRITE setMaxValue NOTIFY settingsChanged)
    Q_PROPERTY(QString emptyHint MEMBER _emptyHint NOTIFY settingsChanged)
    Q_PROPERTY(bool confirmEnabled MEMBER _confirmEnabled NOTIFY settingsChanged)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
public:
    explicit CustomNumericConfirmKeyboardState(QObject *parent = nullptr);
    ~CustomNumericConfirmKeyboardState() override;

    void setTextController(TextEditingController *controller) { _controller = controller; }
    QVariant maxValue() const { return _maxValue ? QVariant(*_maxValue) : QVariant(); }
    void setMaxValue(const QVariant &value);
    void setEmptyHint(const QString &hint) { _emptyHint = hint; }
    void setConfirmEnabled(bool enabled) { _confirmEnabled = enabled; }

    // The grid: "1" .. "9", "" (blank), "0", "00".
    QStringList labels() const;
    // A grid key ("0" .. "9", "00", "") or a side key ("delete", "clear", "queRen").
    Q_INVOKABLE void onKeyTap(const QString &label);
    Q_INVOKABLE bool onHardwareKey(int key, const QString &text, bool isAutoRepeat);

Q_SIGNALS:
    void settingsChanged();
    void overLimit();
    void confirmed();

private:
    QString text() const { return _controller ? _controller->text() : QString(); }
    void setText(const QString &text);
    void type(const QString &key);

    QPointer<TextEditingController> _controller;
    std::optional<double> _maxValue;
    QString _emptyHint;
    bool _confirmEnabled = true;
};
