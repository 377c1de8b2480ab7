#pragma once

#include "module/config/cart_calculation_status.h"
#include "module/config/pay_type.h"
#include "pub/constants/cashier_type.h"
#include "module/member/member_information_logic.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class AppTimer;

// Named values of one payment request of an open order.
struct OrderFirstPayArgs {
    std::optional<PayType> payType;
    std::optional<QString> payCode;
    std::optional<qint64> score;     // member points used
    std::optional<qint64> scoreToAmt; // fen the points are worth; sent as the amount
    std::optional<QString> creditUserId;
    std::optional<QString> token;
    bool showLoading = true;
};

// Named values of settling an open order.
struct OrderFinishArgs {
    std::optional<QString> refundMethod;
    std::optional<bool> printEarnestRefundTicket;
    std::optional<QList<TessaryDepositList>> tessaryDepositList;
};

// The controller of paying an open order from the order records: the payments and deposits the
// server lists for the order, the amount still due, one payment request per pay-method road, the
// poll of a pending payment, taking a payment back, closing an order without payments and
// settling a paid one. It never prices the order: the amounts are the order detail's.
class OrderPayLogic : public QObject, public OrderPayPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the order pay dialog")
    Q_PROPERTY(int revision READ revision NOTIFY updated)
public:
    static constexpr const char *typeName = "OrderPayLogic";
    static constexpr int kFirstPollCount = 40;
    static constexpr int kNextPollCount = 30;

    explicit OrderPayLogic(QObject *parent = nullptr);
    ~OrderPayLogic() override;
    static void registerType();
    // The controller of the open pay dialog; nullptr while none is open (nothing is made by asking).
    static OrderPayLogic *to();

    // ---- state ----
    std::optional<QString> busiOrderId;
    qint64 totalAmount = 0;
    qint64 orderAmount = 0;
    QList<PayRowsInfo> payRows; // the order's payments as the server lists them
    qint64 hasPayAmount = 0;
    QList<TessaryDepositList> depositList;
    qint64 depositDeductAmount = 0;
    bool hasCreditPay = false;
    QString printAccountTicket = QStringLiteral("1");
    QString openInvoice = QStringLiteral("0");
    std::optional<DetailInquiryEntity> orderMember;
    std::optional<qint64> memberCouponCount;
    int queryCount = kFirstPollCount;
    // What is due is known once the order's total came with its detail and its payments were read:
    // nothing is paid or settled while the payments are being read or reading them failed (a
    // payment already made would be taken again), nor for an order without its total.
    CartCalculationStatus payListStatus;
    bool totalKnown = true;
    // Why nothing may be paid or settled now, as the dialog says it; empty while it may.
    QString totalRefusal() const;
    // Toasts why and answers true while nothing may be paid or settled.
    bool refusesPayment() const;

    // What is still due: receivable minus paid rows minus deposit deductions; negative when
    // more was paid.
    qint64 remain() const { return totalAmount - hasPayAmount - depositDeductAmount; }
    int revision() const { return _revision; }
    bool isPolling() const;
    // A payment is being taken back, from its confirmation to its answer.
    bool revoking() const { return _revoking; }
    // A payment of the order whose outcome is not known yet: a request without its answer, a
    // running poll, or a row the server lists as pending. No new payment starts meanwhile.
    bool paymentUnresolved() const;
    // This controller follows a payment itself (its request, its poll, or closing it after the
    // poll's end): the dialog stays open until that ends, or the payment would be lost from view.
    bool followingPayment() const;

    // The dialog the flow's outcomes close (the pay dialog), and the scan payment's wait overlay.
    void setPayDialog(const DialogHandle &handle) { _payDialog = handle; }
    const DialogHandle &payDialog() const { return _payDialog; }
    const DialogHandle &scanOverlay() const { return _scanOverlay; }

    // ---- the order's payments ----
    QCoro::Task<> listPayList();
    void addPayList(const PayRowsInfo &row);
    void _resetExistDepositPayList();
    QCoro::Task<> fetchVipMemberInfo(QString phone);

    // One payment request; true when the server answered it paid at once.
    QCoro::Task<bool> firstPay(CashierType cashierType, qint64 amount, PayTypeInfo method, QString requestPayId,
                               OrderFirstPayArgs args = {});
    // The poll of a pending payment: one query a second until a final status or the count runs out.
    void startQueryOrder(QString orderId, std::optional<QString> payId, QString requestPayId);
    void _resetTimer();
    // Stops a running poll without closing anything (the dialog closed).
    void stopPolling();

    QCoro::Task<> cancelPayment(PayRowsInfo row);
    QCoro::Task<> closeOrder();
    QCoro::Task<bool> finishOrder(QString electronicInvoice, OrderFinishArgs args = {});
    Q_INVOKABLE void logoutMember();
    Q_INVOKABLE void setPrintAccountTicket(bool print);
    Q_INVOKABLE void setOpenInvoice(bool open);

    // ---- the pay-method roads ----
    QCoro::Task<> selectPaymentMethod(PayTypeInfo method);
    QCoro::Task<> crashPay(PayTypeInfo method);
    QCoro::Task<> scanPay(PayTypeInfo method);
    QCoro::Task<> scanCodePay(QString payCode, qint64 amount, PayTypeInfo method);
    QCoro::Task<> memberPay();
    QCoro::Task<> memberBalancePay(qint64 amount, PayTypeInfo method);
    QCoro::Task<> memberPointsPay(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore);
    QCoro::Task<> voucherVerificationPay(PayTypeInfo method);
    QCoro::Task<> voucherVerification(PayTypeInfo method, std::optional<QString> code);
    QCoro::Task<> onAccountPay(PayTypeInfo method);
    QCoro::Task<> _depositPay();
    void removeDepositPay(const QString &depositId);
    // A deposit of this id (not empty) is bound to the order already.
    bool hasDeposit(const std::optional<QString> &depositId) const;
    bool _isCurrentUseMemberFlagOn() const;
    static bool _isMemberDiscountRuleSufficient();

    // ---- OrderPayPort ----
    qint64 getRemainMoney() const override { return remain(); }
    QList<PayRowsInfo> payList() const override { return payRows; }
    void memberPayRequest(qint64 amount, PayTypeInfo method) override;
    void memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore) override;
    void restartOnAccountPay(const PayTypeInfo &method) override;

Q_SIGNALS:
    void updated();

private:
    qint64 _payListSeq = 0;
    void _refresh();
    DialogHandle _flowDialogFor(CashierType cashierType) const;
    QCoro::Task<> _queryTick(int generation);
    QCoro::Task<> _gatedPay(PayTypeInfo method);
    QCoro::Task<> _closeTimedOutPayment(QString orderId, std::optional<QString> payId, DialogHandle dialog);

    DialogHandle _payDialog;
    DialogHandle _scanOverlay;
    std::unique_ptr<AppTimer> _queryTimer;
    // What the running poll asks about and which dialog its outcome closes.
    QString _pollOrderId;
    std::optional<QString> _pollPayId;
    QString _pollRequestPayId;
    DialogHandle _pollDialog;
    int _pollGeneration = 0;
    bool _finishing = false;
    bool _closing = false;
    bool _payFlowRunning = false;
    bool _requestInFlight = false;
    bool _revoking = false;
    bool _closingTimedOut = false;
    int _revision = 0;
};
