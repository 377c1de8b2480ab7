#pragma once

// The repayment dialog's state, kept for the whole run and reset by each opening: the ticked bills
// with the amounts, the reduction and the method (payStyleSelectProvider), the bill filter
// (repaymentManagerSelectProvider) and the customer's open bills (repaymentManagerDetailListProvider).

#include "module/account_manager/account_filter_provider.h"
#include "module/account_manager/account_state.h"
#include "module/account_manager/credit_bill_list_provider.h"
#include "pub/entity/credit/credit_list_list_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/select_date_result.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>

// One repayment as the cashier builds it. Amounts are decimal texts of fen.
struct RepaymentState {
    QString creditUserId;
    QString totalAmount = QStringLiteral("0");    // still to be repaid of the ticked bills
    QString discountAmount = QStringLiteral("0"); // the reduction entered
    QStringList creditOrderIdList;                // ticked bills, in ticking order
    QString repayAmount = QStringLiteral("0");    // total minus reduction, never below 0
    std::optional<PayTypeInfo> selectedPayType;
    bool isSelectAll = false;
};

// How a repayment request ended.
enum class RepaymentOutcome {
    done,       // the server settled it
    inProgress, // the server still waits for the money: the bills are reloaded
    failed,     // a failed request (toasted) or a payment the server refused
};

class RepaymentManagerDetailListProvider;

class PayStyleSelectProvider : public QObject {
    Q_OBJECT
public:
    static PayStyleSelectProvider &instance();
    const RepaymentState &state() const { return _state; }

    // A fresh repayment for the customer.
    void initData(const QString &creditUserId);
    void changeSelectPayType(const PayTypeInfo &payType);
    // The reduction field's text, in currency units ("5.5" is 550 fen).
    void changeDiscount(const QString &text);
    // Ticks or unticks a bill of the loaded list.
    void setOrderId(const QString &creditOrderId);
    void setIsSelectAll();
    // No bill ticked; the reduction and the method stay.
    void clearTicks();
    // Recomputes the total and the amount to pay from the ticked bills.
    void acount();
    // Sends the repayment of the current state (`authCode`: the scanned code of a scan pay).
    QCoro::Task<RepaymentOutcome> creditRepayment(std::optional<QString> authCode = std::nullopt);

    // The reduction field's text as "100 times, truncated" fen (exact: no binary fractions).
    static qint64 centsOf(const QString &text);

Q_SIGNALS:
    void stateChanged();

private:
    PayStyleSelectProvider() = default;
    void _tick(const CreditList &bill);
    RepaymentState _state;
    // The amount still to repay of each ticked bill, as it was when ticked: the total stays the
    // sum of what is sent, whichever page the list shows.
    QHash<QString, qint64> _tickedAmounts;
};

// The bill filter of the repayment dialog: the customer and the time range.
class RepaymentManagerSelectProvider : public AccountFilterProvider {
    Q_OBJECT
public:
    static RepaymentManagerSelectProvider &instance();

    void setreditUserId(const QString &creditUserId);
    // No range, type or status; the customer stays.
    void initData();

private:
    RepaymentManagerSelectProvider() = default;
};

// The customer's open consumption bills over the dialog's time range.
class RepaymentManagerDetailListProvider : public CreditBillListProvider {
    Q_OBJECT
public:
    static RepaymentManagerDetailListProvider &instance();

protected:
    Query query() const override;

private:
    RepaymentManagerDetailListProvider() = default;
};

PayStyleSelectProvider &payStyleSelectProvider();
RepaymentManagerSelectProvider &repaymentManagerSelectProvider();
RepaymentManagerDetailListProvider &repaymentManagerDetailListProvider();
