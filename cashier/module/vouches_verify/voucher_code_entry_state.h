#pragma once

// The states behind the voucher code dialogs: the scan field that a keyboard-wedge scanner types
// into (half-width, one undo of an emptying edit, the code taken after 1 s without a change, at
// least 5 characters), the on-screen keypad field, and the scan/keypad switch of the verify-first
// dialog.

#include "utils/app_clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

class VoucherScanFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Heads the hand-over log line ("VoucherVerificationScanCodeDialog", ...).
    Q_PROPERTY(QString logName READ logName WRITE setLogName NOTIFY logNameChanged)
public:
    static constexpr int pauseMs = 1000;
    static constexpr int minLength = 5;

    explicit VoucherScanFieldState(QObject *parent = nullptr);
    ~VoucherScanFieldState() override;

    QString text() const { return _text; }
    QString logName() const { return _logName; }
    void setLogName(const QString &name);

    // An edit of the field to `t`: the text the field must show afterwards.
    Q_INVOKABLE QString edit(const QString &t);
    // The "clear" button: the field empties and stays empty.
    Q_INVOKABLE void clear();
    // The close control: hands over no code.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void textChanged();
    void logNameChanged();
    // The code to answer; none when closed.
    void handedOver(const QVariant &code);

private:
    void _handOver(const std::optional<QString> &code);
    QString _text;
    std::optional<QString> _lastScanText;
    QString _logName = QStringLiteral("VoucherVerificationScanCodeDialog");
    AppTimer _worker;
};

class VouchesVerifyInputState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit VouchesVerifyInputState(QObject *parent = nullptr);
    QString text() const { return _text; }

    // A change of the field to `t`, typed or from a key; returns the field's text afterwards.
    Q_INVOKABLE QString edit(const QString &t);
    // Keys: a digit or "00" appends, "backSpace" removes the last character, "clear" empties.
    Q_INVOKABLE void key(const QString &label);
    // "验证": an empty field toasts "vouchers_input_hint"; otherwise the code is handed over.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void textChanged();
    void handedOver(const QVariant &code);

private:
    void _set(const QString &t);
    QString _text;
    std::optional<QString> _lastInputText;
};

// The verify-first dialog's switch: true scans, false types on the keypad. Every dialog makes its
// own, so each opening starts scanning.
class SwitchScanOrInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool scan READ scan NOTIFY changed)
public:
    using QObject::QObject;
    bool scan() const { return _scan; }
    Q_INVOKABLE void changeVerifyType()
    {
        _scan = !_scan;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool _scan = true;
};
