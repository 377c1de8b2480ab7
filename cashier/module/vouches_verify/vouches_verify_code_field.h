#pragma once

// One code field of the verify tab, the scan field or the keypad's field. Every change of the
// field goes through one rule: full-width characters become half-width, and an emptying that
// follows a text is undone once (a keyboard-wedge scanner may send an empty edit before its
// Enter). The scan field hands its text on after 1 s without a change; the keypad's field only
// through its verify key.

#include "utils/app_clock.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

#include <optional>

class VouchesVerifyLogic;

class VouchesVerifyCodeField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool scan READ scan WRITE setScan NOTIFY scanChanged)
    Q_PROPERTY(VouchesVerifyLogic *logic READ logic WRITE setLogic NOTIFY logicChanged)
public:
    static constexpr int pauseMs = 1000;
    // A scanned text this short is not a voucher code.
    static constexpr int longestIgnored = 8;

    explicit VouchesVerifyCodeField(QObject *parent = nullptr);

    QString text() const { return _text; }
    bool scan() const { return _scan; }
    void setScan(bool scan);
    VouchesVerifyLogic *logic() const { return _logic; }
    void setLogic(VouchesVerifyLogic *logic);

    // A new text of the field; returns what the field shows afterwards.
    Q_INVOKABLE QString edit(const QString &s);
    // Empties the field for good: a rebuild of its region and the clear keys.
    Q_INVOKABLE void reset();
    // Keypad keys: a digit or "00" appends, "backSpace" removes the last character.
    Q_INVOKABLE void key(const QString &label);
    // The keypad's verify key.
    Q_INVOKABLE void verify();

Q_SIGNALS:
    void textChanged();
    void scanChanged();
    void logicChanged();

private:
    void _scanResult();
    QString _text;
    std::optional<QString> _remembered;
    bool _scan = false;
    QPointer<VouchesVerifyLogic> _logic;
    AppTimer _pause;
};
