#pragma once

// The bill of the pay-first counter (route "/home"): the amounts of the current order as the
// server last calculated them, the discount entries and activities, the payments taken so far,
// the deposits bound to the order and the order id once it was submitted. It computes the money
// still to pay, submits the order before its first payment, takes every payment road from the
// method the cashier picked to a row on the bill, finishes the order when it is paid and resets
// the counter for the next one. The cart (lines, member, table, plate code, discount, activity)
// is AdvanceShoppingTrolleyLogic's; the bill reads it and forwards the order-level setters.

#include "module/config/bill/pay_discount_info.h"
#include "module/config/pay_type.h"
#include "pub/constants/cashier_type.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/request/request_first_pay.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/event/event_bus_util.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class AdvanceShoppingTrolleyLogic;

class AdvanceBillLogic : public QObject, public AdvanceBillPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /home")
    Q_PROPERTY(QString remainMoneyText READ remainMoneyText NOTIFY updated)
    Q_PROPERTY(int payCount READ payCount NOTIFY updated)
public:
    static constexpr const char *typeName = "AdvanceBillLogic";
    // The counter payment kind of a payment request (the code table every checkout shares).
    using CashierType = ::CashierType;

    explicit AdvanceBillLogic(QObject *parent = nullptr);
    ~AdvanceBillLogic() override;

    static void registerType();
    // The registered bill; made and registered (with a log line naming the routes) when none is.
    static AdvanceBillLogic *to();
    // The registered bill or nullptr, without the log line.
    static AdvanceBillLogic *find();

    void onInit();
    void onClose();

    // ---- calculation and order-level setters ----
    QCoro::Task<bool> orderView(bool act = false, std::optional<bool> isUpdateInfo = std::nullopt);
    // Turns the counter to its ordering view (true) or to the paying view of this bill (false)
    // through the counter's state controller, which redraws the counter's body; with no counter
    // bound only the shared flag changes.
    void showDishes(bool dishes);
    void setDiscountList(const std::optional<QList<DiscountInfo>> &list);
    void setActId(std::optional<QString> id, bool act = false, bool isUser = true, bool refresh = true);
    QCoro::Task<> queryActList();
    QCoro::Task<> updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                            std::optional<QString> name, bool isRefresh);
    void updateDiscountValues(std::optional<QString> discountType, bool isRefresh, std::optional<qint64> orderRate,
                              std::optional<qint64> orderReduceAmt, std::optional<QString> remark);
    QCoro::Task<> removeDiscount();
    void setSkip() { isSkip = true; }
    void setOpen(bool open);
    void setExpand(bool expand);
    void setPrintAccountTicket(bool print) { isPrintAccountTicket = print ? QStringLiteral("1") : QStringLiteral("0"); }
    void changeOpenInvoice(bool open);
    void updateBusiOrderId() { busiOrderIdValue.reset(); }

    // ---- money ----
    // What is payable less what is paid, the deposits and the verified coupons; negative when
    // overpaid. Also writes the price display.
    qint64 getRemainMoney();
    void remainMoneyShowToDigitalDisplay();
    qint64 couponPayAmount() const;

    // ---- pay list and deposits ----
    QCoro::Task<> addPayList(PayRowsInfo row, bool autoFinishOrder);
    void addNonFinalPayListRow(const PayRowsInfo &row);
    void setPayListRowByPayId(const PayRowsInfo &row);
    void removePayList(const PayRowsInfo &row, bool isReduce);
    void removePayListByPayIdValue(const QString &payId);
    void removeDepositPay(const QString &depositId);
    void addCouponPay();
    bool onlyCouponPayInPayList() const;
    bool hasBusiOrderId() const;
    bool isFirstPayment() const;
    bool shouldDirectSubmitOrder() const;
    bool isNonFinalState() const;
    bool onlyCouponFirstGoods() const;
    // Spreads the amount still to cover over the deposits, in list order.
    void recomputeDeposits();
    // After the last payment or deposit went: closes the unpaid order on the server.
    void closeUnpaidOrder();

    // ---- the order ----
    QCoro::Task<bool> submitOrder(std::optional<QString> commissionStaffId, std::optional<QString> commissionStaffName,
                                  bool showLoading = true);
    struct FinishArgs {
        std::optional<QList<TessaryDepositList>> tessaryDepositList;
        std::optional<bool> printEarnestRefundTicket;
        std::optional<QString> refundMethod;
        bool showLoading = true;
    };
    QCoro::Task<> finishOrder(FinishArgs args);
    QCoro::Task<> finishOrder() { return finishOrder(FinishArgs{}); }
    void clear();

    // ---- payment by method ----
    Q_INVOKABLE void toPayVariant(const QVariantMap &method, bool autoFinishOrder);
    QCoro::Task<> toPay(PayTypeInfo payType);
    QCoro::Task<> selectPaymentMethod(PayTypeInfo payType);
    QCoro::Task<> crashPay(PayTypeInfo payType);
    QCoro::Task<> scanPay(PayTypeInfo payType);
    QCoro::Task<> scannerPay(PayTypeInfo payType, qint64 amount);
    void doAfterScannerPay(const std::optional<QVariant> &result, PayTypeInfo payType);
    QCoro::Task<> scanCodePay(QString payCode, qint64 amount, PayTypeInfo payType);
    QCoro::Task<> memberPay(PayTypeInfo payType);
    QCoro::Task<> memberPayRequestTask(qint64 amount, PayTypeInfo payType, bool isSkip = false);
    QCoro::Task<> memberJifenPayRequestTask(qint64 amount, PayTypeInfo payType, qint64 scoreToAmt, qint64 useScore);
    QCoro::Task<> cancelJifenPay();
    QCoro::Task<> onAccountPay(PayTypeInfo payType);
    // The on-account dialogs start the payment again (customer not found, customer changed).
    void restartOnAccountPay(const PayTypeInfo &method) override;
    QCoro::Task<> voucherVerificationPay(PayTypeInfo payType);
    QCoro::Task<> voucherVerification(PayTypeInfo payType, std::optional<QString> code);
    QCoro::Task<> depositPay(PayTypeInfo payType);
    QCoro::Task<> EMSPay(PayTypeInfo payType);
    QCoro::Task<> couponPay();
    QCoro::Task<> zeroYuanPayment();
    void orderFreeRemark(std::optional<QString> remark);

    // ---- the payment request, its results and revocations ----
    struct FirstPayArgs {
        std::optional<CouponPrepareDetail> couponInfo;
        std::optional<qint64> couponNum;
        std::optional<QString> creditUserId;
        std::optional<QStringList> itemIdList;
        bool openDrawer = false;
        std::optional<QString> payCode;
        std::optional<PayType> payType;
        std::optional<qint64> scoreToAmt;
        bool showLoading = true;
        std::optional<QString> token;
        std::optional<qint64> useScore;
    };
    QCoro::Task<bool> firstPay(CashierType cashierType, qint64 amount, PayTypeInfo payType, QString requestPayId,
                               FirstPayArgs args);
    QCoro::Task<bool> _dealPayResult(PayTypeInfo payType, PayRowsInfo row, QString payStatus);
    QCoro::Task<bool> scanPayQuery(PayTypeInfo payType, QString requestPayId, PayRowsInfo row);
    QCoro::Task<> cancelPayment(PayRowsInfo row, bool isReduce = true);
    // A scan payment refunded with the cashier's reason: the refund notice comes before the row goes.
    QCoro::Task<> cancelScanPayment(PayRowsInfo row, QString refundReason);
    QCoro::Task<> cancelEmsPay(PayRowsInfo row, bool isReduce);

    // The codes of the request.
    static QString cashierTypeCode(CashierType type);
    static QString payTypeCode(PayType type);
    // The pay kind of a voucher platform's method kind; none for other kinds.
    static std::optional<PayType> voucherPayType(const std::optional<QString> &paymentType);

    // ---- codes read by the scanner while no text field has focus ----
    // The counter's scan handler, page "AccountCashier", registered while the bill lives; its
    // context carries the dishes flag, so every change of view registers it again.
    void registerBlindScan();
    void unregisterBlindScan();
    void handleBlindScanResult(const QString &code, const QString &kind, const QString &platform);
    // The commission-staff question before the bill's first payment: asked only while the open bill
    // has no payment and no deposit, and then by the picker's own rule (commission on).
    static QCoro::Task<> selectCommission();
    // A payment code read by the scanner pays what is left with `payType`, after the checks of a
    // tap on that method; a second code while one is being checked is ignored.
    QCoro::Task<> blindScanPay(QString payCode, PayTypeInfo payType);

    // Closes the dialog on top of the navigator, when a dialog is on top.
    void closeTopDialog() { _closeTopDialog(); }
    static void _closeTopDialog();

    // ---- process-wide payment state ----
    static bool &scanPayInFlight();
    static std::optional<QString> &lastRequestPayId();

    // ---- AdvanceBillPort ----
    QString busiOrderId() const override { return busiOrderIdValue.value_or(QString()); }
    void updateBusiOrderId(const QString &id) override;
    void addPayList(const PayRowsInfo &row) override { addPayList(row, false); }
    void setPayListByIndex(const PayRowsInfo &row) override { setPayListRowByPayId(row); }
    void removePayListByPayId(const QString &payId) override { removePayListByPayIdValue(payId); }
    void addNonFinalPayList(const PayRowsInfo &row) override { addNonFinalPayListRow(row); }
    bool payListIsEmpty() const override { return payListStore.isEmpty(); }
    bool isCancelPayment() const override { return isCancelling; }
    void setCancelPayment(bool cancelling) override { isCancelling = cancelling; }
    bool isFinishingOrder() const override { return isFinishing; }
    void voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                      const std::optional<QString> &paymentNameId) override;
    void updateDiscount(const OrderDiscount &discount) override;
    bool hasUsedDeposits() const override { return !depositList.isEmpty(); }
    void takeCartCalculation(const ReturnGoodsCalculateDetail &detail) override;
    void refreshBillView() override { Q_EMIT updated(); }
    std::optional<QList<DiscountInfo>> discountList() const override { return lastDiscounts; }
    QList<DiscountInfo> payDiscountEntries() const override;
    void clearBill() override { clear(); }
    // The free-order dialog already made the cart's whole order free: price it and settle the 0.
    void finishZeroAmountOrder() override { zeroYuanPayment(); }
    // checkout dialogs and member dialogs
    void orderFree(const QString &reason) override { orderFreeRemark(reason); }
    QList<CashierActListEntityData> cashierActivities() const override { return actList.value_or(QList<CashierActListEntityData>()); }
    qint64 getRemainMoney() const override;
    QList<PayRowsInfo> payListRows() const { return payListStore; }
    QList<PayRowsInfo> payList() const override { return payListValue(); }
    void memberPayRequest(qint64 amount, PayTypeInfo method) override;
    void memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore) override;
    // The member of the sale lives on the cart: these calls reach it there.
    std::optional<QString> memberTableId() const override { return std::nullopt; }
    QList<RequestCouponPreCheck::Goods> couponGoodsLines() const override;
    std::optional<CouponEntity> selectCouponEntity() const override;
    QCoro::Task<void> setCouponEntity(std::optional<CouponEntity> coupon, std::optional<QString> cancelCoupon,
                                      std::optional<MemberInfo> info) override;
    QCoro::Task<void> updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                std::optional<QString> name) override
    {
        return updateTel(std::move(countryDialCode), std::move(tel), std::move(name), true);
    }
    QCoro::Task<bool> userVipBenefits(bool use) override;
    bool isExistVipBenefits() const override;
    QCoro::Task<void> beforeMemberPay() override;
    void loginOrOutMember() override;
    // group-buy voucher dialogs
    QCoro::Task<bool> voucherRecalculate() override { return orderView(); }
    bool voucherIsFirstPayment() const override { return isFirstPayment(); }
    QCoro::Task<bool> voucherSubmitOrder(std::optional<QString> staffId, std::optional<QString> staffName) override
    {
        return submitOrder(std::move(staffId), std::move(staffName));
    }
    QCoro::Task<bool> voucherFirstPay(qint64 amount, PayTypeInfo method, QString requestPayId,
                                      VoucherFirstPayArgs args) override;
    void voucherUpdateTel() override;
    void voucherClearOrderDiscount() override;
    void voucherRemoveFavourableByUniqueId(const QString &uniqueId) override;
    void voucherClearActId() override { setActId(std::nullopt, false, true, false); }
    std::optional<GoodsInfo> voucherSplit(const QString &itemId, qint64 n) override;

    // ---- state ----
    qint64 orderRealAmt = 0;
    qint64 orderAmt = 0;
    std::optional<qint64> serviceFee;
    std::optional<qint64> packageFee;
    std::optional<qint64> taxAmount;
    std::optional<qint64> includeTaxAmount;
    AllStatisticGoods allStatisticGoods;
    std::optional<QString> busiOrderIdValue;
    bool isOpen = false;
    QList<PayDiscountInfo> discountEntries;
    std::optional<QList<DiscountInfo>> lastDiscounts;
    QList<ServiceFee> serviceFeeList;
    std::optional<QList<CashierActListEntityData>> actList;
    bool isExpand = false;
    QList<TessaryDepositList> depositList;
    qint64 depositAmount = 0;
    QString isPrintAccountTicket = QStringLiteral("1");
    QList<PayRowsInfo> payListStore;
    qint64 paidAmount = 0;
    qint64 memberBalance = 0;
    bool isSkip = false;
    bool isCreditPay = false;
    qint64 seqId = 0;
    QString electronicInvoice = QStringLiteral("0");
    bool isFinishing = false;
    bool isCancelling = false;

    QString remainMoneyText() const;
    int payCount() const { return int(payListStore.size()); }

Q_SIGNALS:
    void updated();

private:
    QList<PayRowsInfo> payListValue() const { return payListStore; }
    // toPay before the road: the gate, the shift, the plate code, a coupon-only order, the bill
    // calculation, a pending payment and something left to pay. False: the payment stops here.
    QCoro::Task<bool> _passesPayChecks(PayTypeInfo payType);
    // One revocation for both entries; a refund reason marks the refund of a scan payment.
    QCoro::Task<> _revokePayment(PayRowsInfo row, bool isReduce, std::optional<QString> refundReason);
    QCoro::Task<bool> _submitIfFirst();
    // A member payment's questions (open shift, plate code or table, pay password); false stops it.
    QCoro::Task<bool> _memberPayQuestions(PayTypeInfo payType, bool honourSkip, bool needMember);
    // Submits the order when this is its first payment, then posts the member payment.
    QCoro::Task<> _postMemberPay(qint64 amount, PayTypeInfo payType, FirstPayArgs args);
    bool _askPlateCode(const PayTypeInfo &payType, bool honourSkip) const;
    QCoro::Task<> _refreshMember(QString memberId);
    qint64 _remain() const;

    EventSubscription _terminalSubscription;
    bool _blindScanRegistered = false;
    bool _blindScanPaying = false;
    QMetaObject::Connection _dishesWatch;
};
