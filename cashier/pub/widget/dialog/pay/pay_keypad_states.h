#pragma once

// The amount keypads of a payment: the cash and amount keypad (hands back an amount in fen), and
// the whole-order rate and reduction keypads (apply a whole-order discount to the open checkout).
// Amounts are typed as yuan text and compared with their limits in fen; no binary floating point
// touches them.

#include "pub/constants/payment_kinds.h"
#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the cash and amount keypad is opened with (fen). An empty pay method type or member is
// none, and so is a default amount of 0.
struct PayOrderCrashInputs {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 remainAmount MEMBER remainAmount)
    Q_PROPERTY(qint64 vipBalanceSum MEMBER vipBalanceSum)
    Q_PROPERTY(qint64 orderAmount MEMBER orderAmount)
    Q_PROPERTY(bool isVip MEMBER isVip)
    Q_PROPERTY(QString paymentType MEMBER paymentType)
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(qint64 defaultPaymentAmount MEMBER defaultPaymentAmount)
    Q_PROPERTY(bool isAaPay MEMBER isAaPay)
public:
    QString title;
    qint64 remainAmount = 0;
    qint64 vipBalanceSum = 0;
    qint64 orderAmount = 0;
    bool isVip = false;
    QString paymentType;
    QString memberId;
    qint64 defaultPaymentAmount = 0;
    bool isAaPay = false;

    // For a pay method of a checkout: the method's name as title, the order's amount and the
    // amount still to pay, the method's type, and its default amount when it has one.
    static PayOrderCrashInputs forMethod(const PayTypeInfo &method, qint64 orderAmount, qint64 remainAmount);
    static PayOrderCrashInputs fromValues(const QVariantMap &values);
};

class PayOrderCrashDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString cashLine READ cashLine NOTIFY changed)
    Q_PROPERTY(bool isCash READ isCash NOTIFY changed)
public:
    // Digits before the point of an amount that has no upper limit (cash outside a split bill).
    static constexpr int maxCashIntegerDigits = 12;

    explicit PayOrderCrashDialogState(QObject *parent = nullptr);

    // Opens the member's recharge, offered when the balance is short: the members own that
    // dialog and install this.
    static void setMemberRecharge(std::function<void(const QString &memberId)> open);
    static SeamEntries seamEntries();

    Q_INVOKABLE void start(QQuickItem *view, const QVariantMap &values);
    // Takes the inputs and prefills the amount; `handle` is the dialog that confirm closes.
    void setInputs(PayOrderCrashInputs inputs, DialogHandle handle = {});

    // "0" to "9", "00" or ".". False when the key was refused (toast or balance alert).
    Q_INVOKABLE bool pressKey(const QString &key);
    // The quick amounts 20, 50 and 100 (yuan).
    Q_INVOKABLE bool pressQuick(int yuan);
    Q_INVOKABLE void deleteKey();
    Q_INVOKABLE void clearKey();
    // Closes with the amount in fen; refused (none) when it is above the remaining-amount limit.
    Q_INVOKABLE void confirm();
    std::optional<qint64> confirmedAmount() const;

    QString amountText() const { return _amountText; }
    bool firstInput() const { return _firstInput; }
    bool isCash() const { return _in.paymentType == PaymentType::cash; }
    QString cashLine() const;

    // The member-balance alert; its confirm closes this keypad and offers a recharge.
    void customAlert();

Q_SIGNALS:
    void changed();

private:
    bool _remainLimitApplies() const;
    // False (with the toast or the alert) when `fen` breaks a limit.
    bool _withinLimits(qint64 fen);
    void _set(const QString &text);
    QCoro::Task<> _customAlert();
    DialogHandle _dialog() const;

    PayOrderCrashInputs _in;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
    QString _amountText;
    bool _firstInput = true;
};

// The reason chips of a whole-order discount dialog and the reason chosen.
class DiscountReasonBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList reasonList READ reasonList NOTIFY reasonChanged)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged)
public:
    explicit DiscountReasonBase(bool reduction, QObject *parent = nullptr);

    // Each chip as {"remark", "selected"}.
    QVariantList reasonList() const;
    QString reason() const { return _reason; }
    void setReason(const QString &reason);
    Q_INVOKABLE void chooseChip(int index);

Q_SIGNALS:
    void reasonChanged();
    void textChanged();

protected:
    // The whole-order discount goes to the open checkout by the shop's business mode; the dialog
    // closes without waiting for the recalculation.
    QCoro::Task<> _apply(QString discountType, std::optional<qint64> orderRate, std::optional<qint64> orderReduceAmt,
                         bool isFromQuickMeal, DialogHandle handle);
    QList<ShopRemarks> _chips() const;

    bool _reduction = false;
    bool _useShopList = false;
    QString _reason;
};

class PayOrderDiscountState : public DiscountReasonBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString discountText READ discountText NOTIFY textChanged)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(bool isFromQuickMeal MEMBER _isFromQuickMeal)
public:
    explicit PayOrderDiscountState(QObject *parent = nullptr);

    QString discountText() const { return _text; }
    // The four preset rates of the interface language, each {"label", "value"}.
    QVariantList presets() const;
    static bool ratesAreTakenOff();

    void setFromQuickMeal(bool quick) { _isFromQuickMeal = quick; }
    Q_INVOKABLE bool pressKey(const QString &digit);
    Q_INVOKABLE void pressPreset(int index);
    Q_INVOKABLE void deleteKey();
    // A key of the discount keypad: a digit, "del", or a preset rate (its value).
    Q_INVOKABLE void handleKey(const QString &key, bool isPreset);
    // Applies the rate (when one is typed) and closes the dialog of `view`.
    Q_INVOKABLE void determine(QQuickItem *view);
    void determineWith(DialogHandle handle);

private:
    QString _text;
    bool _isFromQuickMeal = false;
};

class PayOrderReductionState : public DiscountReasonBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString amountText READ amountText NOTIFY textChanged)
    Q_PROPERTY(qint64 remainAmount MEMBER _remainAmount)
    Q_PROPERTY(bool isFromQuickMeal MEMBER _isFromQuickMeal)
public:
    explicit PayOrderReductionState(QObject *parent = nullptr);

    QString amountText() const { return _text; }
    void setRemainAmount(qint64 fen) { _remainAmount = fen; }
    void setFromQuickMeal(bool quick) { _isFromQuickMeal = quick; }

    Q_INVOKABLE bool pressKey(const QString &key);
    Q_INVOKABLE void deleteKey();
    Q_INVOKABLE void clearKey();
    // A key of the reduction keypad: a digit, ".", "del" or "commit" (the clear key).
    Q_INVOKABLE void handleKey(const QString &key);
    Q_INVOKABLE void determine(QQuickItem *view);
    void determineWith(DialogHandle handle);

private:
    QString _text;
    qint64 _remainAmount = 0;
    bool _isFromQuickMeal = false;
};
