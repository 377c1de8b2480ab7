#pragma once

// The member points payment dialog (how many points pay part of the bill, as the server computes
// it) and the scan pay dialog (the customer's payment code and the amount to charge).

#include "pub/widget/dialog/dialog_handle.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

#include <optional>

struct PayOrderJifenInputs {
    Q_GADGET
    Q_PROPERTY(qint64 discountBalanceScore MEMBER discountBalanceScore)
    Q_PROPERTY(qint64 discountAmount MEMBER discountAmount)
    Q_PROPERTY(qint64 useScore MEMBER useScore)
    Q_PROPERTY(qint64 maxUseScore MEMBER maxUseScore)
    Q_PROPERTY(qint64 scoreToAmt MEMBER scoreToAmt)
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(qint64 remainMoney MEMBER remainMoney)
public:
    qint64 discountBalanceScore = 0; // points of one deduction step, also the fewest usable
    qint64 discountAmount = 0;       // fen deducted per step
    qint64 useScore = 0;
    qint64 maxUseScore = 0;
    qint64 scoreToAmt = 0; // fen
    QString memberId;
    qint64 remainMoney = 0; // fen

    static PayOrderJifenInputs fromValues(const QVariantMap &values);
};

class PayOrderJifenDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(QString ruleLine READ ruleLine NOTIFY changed)
    Q_PROPERTY(QString currentUseLine READ currentUseLine NOTIFY changed)
public:
    static constexpr int calculateDelayMs = 500;

    explicit PayOrderJifenDialogState(QObject *parent = nullptr);

    Q_INVOKABLE void start(QQuickItem *view, const QVariantMap &values);
    void setInputs(PayOrderJifenInputs inputs, DialogHandle handle = {});

    // The keypad: "0" to "9" and "00" appended (taken back above the most usable points), the
    // last character deleted, the text cleared.
    Q_INVOKABLE void pressKey(const QString &key);
    Q_INVOKABLE void deleteKey();
    Q_INVOKABLE void clearKey();
    // Any change of the points text.
    Q_INVOKABLE void onTextChanged(const QString &text);
    Q_INVOKABLE void confirm();
    // The keypad took back a key above the most usable points.
    Q_INVOKABLE void showMaxUseTips();

    QString pointsText() const { return _text; }
    qint64 pointsToUse() const { return _pointsToUse; }
    qint64 deductAmount() const { return _deductAmount; }
    bool canConfirm() const { return _canConfirm; }
    QString ruleLine() const;
    // Empty when the line is not shown.
    QString currentUseLine() const;

Q_SIGNALS:
    void changed();

private:
    void _updateJifenNum(const QString &text);
    QCoro::Task<> _calculate();
    DialogHandle _dialog() const;

    PayOrderJifenInputs _in;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
    QString _text;
    qint64 _pointsToUse = 0;
    qint64 _deductAmount = 0;
    bool _prefillUntouched = true;
    bool _canConfirm = false;
    AppTimer _timer;
};

// What the scan pay dialog hands back.
struct ScanResult {
    Q_GADGET
    Q_PROPERTY(QString payCode MEMBER payCode)
    Q_PROPERTY(qint64 payMoney MEMBER payMoney)
public:
    QString payCode;
    qint64 payMoney = 0;

    QString toString() const;
    QVariantMap toVariant() const;
    static std::optional<ScanResult> fromVariant(const std::optional<QVariant> &value);
};

class ScanPayDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountChanged)
public:
    static constexpr int minCodeLength = 5;

    explicit ScanPayDialogState(QObject *parent = nullptr);

    Q_INVOKABLE void start(QQuickItem *view, const QVariantMap &values);
    void setInputs(qint64 amount, std::optional<qint64> orderRealAmt, std::optional<qint64> remainMoney,
                   DialogHandle handle = {});

    // Enter in the code field: closes with the code, or refuses a code shorter than 5.
    Q_INVOKABLE bool confirmCode(const QString &fieldText);
    // The edit icon: the amount keypad, whose amount becomes the amount to charge.
    Q_INVOKABLE void editAmount();
    QCoro::Task<> editAmountTask();

    qint64 amount() const { return _amount; }
    QString amountText() const;
    // The code as the log shows it: the first and last four characters kept.
    static QString maskedCode(const QString &code);

Q_SIGNALS:
    void amountChanged();

private:
    DialogHandle _dialog() const;

    qint64 _amount = 0;
    std::optional<qint64> _orderRealAmt;
    std::optional<qint64> _remainMoney;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
};
