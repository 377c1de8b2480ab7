#pragma once

#include "module/earnest_money/receive/receive_earnest_money_state.h"
#include "pub/entity/order/pay_rows_info.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>
#include <memory>

struct ReceiveDepositAttempt;

// Taking a deposit from a customer: the form's country, kind and payment methods, and one receive
// attempt: placing the deposit order, waiting for its payment in a waiting dialog, answering the
// dialog's status queries and cancellations, and reporting the outcome once to the form.
class ReceiveEarnestMoneyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString countryDialCode READ countryDialCode NOTIFY changed)
    Q_PROPERTY(int phoneNumLength READ phoneNumLength NOTIFY changed)
    Q_PROPERTY(int depositTypeIndex READ depositTypeIndex NOTIFY changed)
    // {label} per kind offered, in order.
    Q_PROPERTY(QVariantList depositTypes READ depositTypes NOTIFY changed)
    // The methods offered (PayTypeInfo), in order.
    Q_PROPERTY(QVariantList payTypes READ payTypes NOTIFY changed)
public:
    static constexpr const char *typeName = "ReceiveEarnestMoneyViewModel";
    static void registerType();
    static ReceiveEarnestMoneyViewModel *to();

    explicit ReceiveEarnestMoneyViewModel(QObject *parent = nullptr);
    ~ReceiveEarnestMoneyViewModel() override;

    // The starting state: the stored country (else +86 with 11 digits) and the shop's cash and
    // scan methods shown at the cashier, taken once.
    static ReceiveEarnestMoneyState build();
    const ReceiveEarnestMoneyState &state() const { return _state; }

    QString countryDialCode() const { return _state.selectCountryVoList.countryDialCode.value_or(QString()); }
    int phoneNumLength() const { return int(_state.selectCountryVoList.phoneNumLength.value_or(0)); }
    int depositTypeIndex() const;
    QVariantList depositTypes() const;
    QVariantList payTypes() const;

    // Selecting what is selected changes nothing.
    void changeDepositType(const ReceiveEarnestDepositType &type);
    Q_INVOKABLE void changeDepositTypeAt(int index);
    // A country with the current dial code changes nothing.
    void areaCodeChange(const CountryVoList &country);

    // The customer's pay code read for `amount` fen, trimmed; empty when none was read.
    QCoro::Task<QString> scanPay(qint64 amount);

    // One deposit order, each member sent under its own name.
    struct DepositOrder {
        QString customerPhoneCountryDialCode;
        QString customerPhoneNo;
        QString customerName;
        QString paperVoucherNo;
        qint64 amount = 0;
        QString type;
        QString remark;
        std::optional<QString> busiOrderId;
        QString requestPayId;
        QString payType;
        QString authCode;
        QString cashierType;
        QString paymentName;
        QString paymentNameId;
    };
    // Receives true when the deposit is paid, false when it is not; called at most once.
    using PayCallback = std::function<void(bool)>;
    // One receive attempt: completes once its outcome is known or a waiting dialog is open (then
    // with true: the outcome is still to come); the outcome always arrives through `payCallback`.
    // An attempt that ends without an outcome (a refusal, an answer that decides nothing) reports
    // nothing and completes with false. A waiting dialog closed before any status answer decided
    // (its time-out closed by the cashier) reports nothing either: `closedUndecided` runs then.
    QCoro::Task<bool> placeDepositOrder(DepositOrder order, PayCallback payCallback,
                                        std::function<void()> closedUndecided = {});
    // An attempt whose waiting dialog closed before its outcome was known may still be paid: the
    // form places no other deposit until the server has said what became of it.
    bool hasUndecided() const;
    // Asks the server about that attempt by its ids; the outcome goes to its callback when it is
    // known, and the cashier is told when it is not.
    QCoro::Task<> askUndecided();

    // The waiting dialogs' handlers: ask for the payment's status (true once it is decided); cancel
    // the payment (close the deposit order, then ask at once).
    static QCoro::Task<bool> queryPayStatus(std::shared_ptr<ReceiveDepositAttempt> attempt, PayRowsInfo row);
    static QCoro::Task<> cancelPay(std::shared_ptr<ReceiveDepositAttempt> attempt, PayRowsInfo row);
    // The cash waiting dialog's query: the status query, its decision kept by the attempt.
    static QCoro::Task<> queryForWaitDialog(std::shared_ptr<ReceiveDepositAttempt> attempt, PayRowsInfo row);

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<bool> _wait(std::shared_ptr<ReceiveDepositAttempt> attempt, DepositOrder order, QString depositId,
                               QString payId);

    ReceiveEarnestMoneyState _state;
    std::shared_ptr<ReceiveDepositAttempt> _undecided;
};
