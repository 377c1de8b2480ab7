#pragma once

// The dine-in checkout of one table, paid after the meal. It computes no amount itself: every
// change of the open order is one server request, after which the whole bill is read again from
// the server (preOrderInfo) and spread over this controller, the checkout cart, the split-bill
// state, the table's member entry, the customer screen and the price display. The payments,
// discounts, coupons and order operations hang off this controller.

#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/member/member_info.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/return_preview_order_info_entity.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/constants/cashier_type.h"
#include "module/config/cart_calculation_status.h"
#include "module/config/pay_type.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "pub/event/event_bus_util.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "module/after_account/after_account_member_port.h"
#include "pub/entity/order/request_operate_cashier_discount_entity.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "module/staff_permission/model/staff_permission_type.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>

#include <optional>

struct ScanResult;

class AfterAccountCashierLogic : public QObject, public AfterAccountCashierMemberPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /afterAccountCashier")
    // The page follows these two program-wide flags.
    Q_PROPERTY(bool reverseOrder READ reverseOrder NOTIFY updated)
    Q_PROPERTY(bool aaPayBill READ aaPayBillFlag NOTIFY updated)
    // "pay", or "reverse_btn_title" while a re-opened order is settled again.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY updated)
    Q_PROPERTY(QString totalAmountText READ totalAmountText NOTIFY updated)
    Q_PROPERTY(QString unpaidAmountText READ unpaidAmountText NOTIFY updated)
    Q_PROPERTY(QString paidAmountText READ paidAmountText NOTIFY updated)
    // The pay-type column: member card, whole-order discount entries, activities and methods.
    Q_PROPERTY(bool hasMember READ hasMember NOTIFY updated)
    Q_PROPERTY(QString memberLevelName READ memberLevelName NOTIFY updated)
    Q_PROPERTY(QString memberLineText READ memberLineText NOTIFY updated)
    Q_PROPERTY(QString memberBalanceText READ memberBalanceText NOTIFY updated)
    Q_PROPERTY(QString memberCouponText READ memberCouponText NOTIFY updated)
    Q_PROPERTY(QVariantList discountEntries READ discountEntries NOTIFY updated)
    Q_PROPERTY(QVariantList activityTiles READ activityTiles NOTIFY updated)
    // "" (3 or fewer activities), "shouQi" or "more".
    Q_PROPERTY(QString activityToggleKey READ activityToggleKey NOTIFY updated)
    Q_PROPERTY(bool expanded READ expanded NOTIFY updated)
    Q_PROPERTY(QVariantList payMethods READ payMethods NOTIFY updated)
    // The split bill's payment methods.
    Q_PROPERTY(QVariantList aaPayMethods READ aaPayMethods NOTIFY updated)
    // Why the bill cannot be paid or settled now (it is being read, or reading it failed); empty
    // while it can. The pay tiles rest and the settle buttons say it.
    Q_PROPERTY(QString totalRefusal READ totalRefusal NOTIFY updated)
public:
    static constexpr const char *typeName = "AfterAccountCashierLogic";

    // `startFromRoute`: starts itself once the route's controllers are all made (how the route
    // binding makes it); tests call onInit themselves.
    explicit AfterAccountCashierLogic(bool startFromRoute = false, QObject *parent = nullptr);
    ~AfterAccountCashierLogic() override;

    static void registerType();
    static AfterAccountCashierLogic *to();
    static bool isRegistered();

    // --- lifecycle ---
    QCoro::Task<> onInit();
    void onClose();

    // --- the bill ---
    // Reads the whole bill of the cart's table again. Only the newest of overlapping calls
    // applies its reply; an older reply that arrives later changes nothing.
    QCoro::Task<void> preOrderInfo(bool cancelCoupon = false, bool logoutMember = false) override;
    static bool isAliveTable(const TableInfo *table);
    void setTable(const TableInfo &table) override;
    bool aaPayBillFlag() const override;

    // --- the rest of the page's start ---
    QCoro::Task<> queryActList();
    QCoro::Task<> _getMemberInfo(QString memberId);
    // The order's payments: the pay list, the paid sum and whether one is on account.
    void queryPayList() override;
    QCoro::Task<> loadPayList();
    void digitalDisplayOpenRefreshShowAmount();
    Q_INVOKABLE void setExpand(bool expand);
    // The chosen member coupon (its JSON form); clearing it also detaches the member. `refresh`
    // reads the bill again.
    void setCouponEntity(std::optional<entity::Json> coupon, bool refresh = true);
    // The member's phone was refreshed elsewhere: re-read the table's member when it is ours.
    void onMemberInfoRefresh(const QString &phoneOrId);

    // How the latest reading of the bill stands: nothing is paid, settled or zero-paid from a bill
    // whose reading is still out or failed (the amounts shown are then the last ones read).
    CartCalculationStatus billStatus;
    QString totalRefusal() const { return billStatus.payRefusal(); }
    // Toasts why and answers true while the bill's total is not read.
    bool refusesPayment() const { return billStatus.refusesPayment(); }

    // --- amounts ---
    // totalAmount - paidAmount - depositDeductAmount.
    qint64 unpaidAmount() const { return totalAmount - paidAmount - depositDeductAmount; }
    // What the member benefits may pay of the order.
    qint64 getRemainMoney() const override { return unpaidAmount(); }
    QList<DiscountInfo> payDiscountEntries() const override { return payDiscountList; }

    // --- the pre-settlement statement ---
    QCoro::Task<> printPreOrder();

    // --- leaving ---
    // The back arrow and the system back: a re-opened order asks first; then the customer screen
    // shows its banner and the route pops.
    QCoro::Task<> backAction();
    Q_INVOKABLE void backTapped() { backAction(); }

    // --- blind scan ---
    // A code that no input took, with its kind ("paymentCode", "memberLogin", "groupMeituan",
    // ...) and platform.
    Q_INVOKABLE void handleBlindScanResult(const QString &code, const QString &kind, const QString &platform);
    void handlePaymentCode(const QString &code);
    // Pays `amount` with the scanned code (a second scan while one is being sent is dropped).
    virtual void scanCodePay(const QString &code, qint64 amount, const PayTypeInfo &method);

    // --- taking a payment (after_account_pay.cpp) ---
    // The checks (permission, held dishes, shift, pending payments, nothing due, member price
    // rule), then the method's flow. One flow at a time: a tap while one runs is dropped.
    QCoro::Task<> toPay(PayTypeInfo method);
    QCoro::Task<> selectPaymentMethod(PayTypeInfo method);
    // Totals offered to the payment dialogs (the current bill's while a split bill is paid).
    qint64 getTotalMoney() const;
    qint64 remainMoneyOffered() const;
    // What is still to pay on that split bill: its total less the payments recorded for it.
    qint64 billRemainMoney(const BillData &bill) const;
    // --- split bills ---
    // The order is paid bill by bill.
    bool isAaPay() const { return aaPayBillFlag(); }
    // The remaining amount of the bill the switcher shows; 0 without one.
    qint64 getBillRemainMoney() const;
    // "[1, 2]": the names of the bills with an entry in the split pay list / of the others.
    QString getHasPayBillList() const;
    QString getNotPayBillList() const;
    // A zero payment for one bill, recorded without the automatic finish; false when refused.
    QCoro::Task<bool> billZeroPaymentTask(QString billId);
    QCoro::Task<bool> canGoNextToPay();
    bool isNonFinalState() const;
    // Named values of one payment request.
    struct PayOptions {
        std::optional<QString> couponCode;
        std::optional<QStringList> couponCodeList;
        std::optional<QString> couponInfo;
        std::optional<qint64> couponNum;
        std::optional<QString> couponType;
        std::optional<QString> creditUserId;
        bool isCloseDialog = true;
        std::optional<QStringList> itemIdList;
        std::optional<qint64> originPrice;
        std::optional<QString> payCode;
        std::optional<PayType> payType;
        std::optional<qint64> scoreToAmt;
        std::optional<QString> token;
        std::optional<qint64> useScore;
    };
    // Sends one payment and handles its answer; the orderPayId of a payment still waiting.
    QCoro::Task<std::optional<QString>> postOrderPay(CashierType channel, qint64 amount, PayTypeInfo method,
                                                     QString requestPayId, PayOptions options);
    void _dealPayResult(const PayRowsInfo &row, const QString &payStatus);
    void _closeScanPayDialog();
    void addPayList(const PayRowsInfo &row) override { addPayListTask(row, true); }
    QCoro::Task<> addPayListTask(PayRowsInfo row, bool needPreOrderInfo = true);
    void setPayListByIndex(int index, const PayRowsInfo &row) override;
    void removePayListByIndex(int index) override;
    QCoro::Task<> revokePostOrderPay(PayRowsInfo row, bool isReduce = true);
    void removePayList(const PayRowsInfo &row, bool isReduce = true);
    QCoro::Task<bool> cancelJifenPay();
    void voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                      const std::optional<QString> &paymentNameId) override;
    bool isVoiceCanPlay(const std::optional<QString> &paymentNameId) const;
    void remainMoneyShowToDigitalDisplay();

    // --- the method flows ---
    QCoro::Task<> crashPay(PayTypeInfo method);
    QCoro::Task<> EMSPay(PayTypeInfo method);
    // The amount dialog of the cash and EMS flows, then the payment on `channel` with pay kind `kind`.
    // The typed amount paid on the channel; none when nothing was sent.
    QCoro::Task<std::optional<qint64>> typedAmountPay(PayTypeInfo method, CashierType channel, PayType kind);
    QCoro::Task<> scanPay(PayTypeInfo method);
    QCoro::Task<> scannerPay(PayTypeInfo method, qint64 amount);
    QCoro::Task<> doAfterScannerPay(std::optional<ScanResult> result, PayTypeInfo method);
    QCoro::Task<> scanCodePayTask(QString code, qint64 amount, PayTypeInfo method);
    // Steps 1 to 5 of a payment: permission, held dishes, shift, pending payments, something due.
    QCoro::Task<bool> _passesPayChecks(PayTypeInfo method);
    QCoro::Task<> _blindScanPay(QString code, PayTypeInfo method);
    QCoro::Task<> memberPay(PayTypeInfo method);
    void memberPayRequest(qint64 amount, PayTypeInfo method) override { memberPayRequestTask(amount, method); }
    QCoro::Task<> memberPayRequestTask(std::optional<qint64> amount, PayTypeInfo method, bool isSkip = false);
    void memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore) override
    {
        memberJifenPayRequestTask(amount, method, scoreToAmt, useScore);
    }
    QCoro::Task<> memberJifenPayRequestTask(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore);
    QCoro::Task<> onAccountPay(PayTypeInfo method);
    // The on-account dialogs start the payment again (customer not found, customer changed).
    void restartOnAccountPay(const PayTypeInfo &method) override { onAccountPay(method); }
    QCoro::Task<> voucherVerificationPay(PayTypeInfo method);

    // --- finishing (after_account_finish.cpp) ---
    struct FinishArgs {
        std::optional<QList<TessaryDepositList>> tessaryDepositList;
        std::optional<bool> printEarnestRefundTicket;
        std::optional<QString> refundMethod;
    };
    // Sends finishPostOrder and returns; a second call while one is on its way is dropped.
    void finishOrder(FinishArgs args = {});
    QCoro::Task<> finishOrderTask(FinishArgs args);
    // The automatic finish once a recorded payment covers the order.
    QCoro::Task<> _autoFinish();
    void zeroYuanPayment(std::optional<QString> billId = std::nullopt);
    QCoro::Task<> zeroYuanPaymentTask(std::optional<QString> billId);
    QCoro::Task<bool> _zeroPay(std::optional<QString> billId, bool autoFinish);
    void orderFree(const OrderDiscount &discount) override { orderFreeTask(discount); }
    QCoro::Task<> orderFreeTask(OrderDiscount discount);
    // Spreads `amount` over the deposits in list order.
    static void _deductAmounts(qint64 amount, QList<TessaryDepositList> &deposits);
    // The payment row of a pay reply ("payResponse"); none when the reply holds none.
    static std::optional<PayRowsInfo> _payResponseOf(const entity::Json &reply);
    // The open shift and, for a member with a pay password, that password: true when the member's
    // payment may be sent.
    QCoro::Task<bool> _memberPaymentAllowed();
    QCoro::Task<> depositTap(PayTypeInfo method);
    bool isFinishing() const { return _isFinishing; }

    // --- the pay-type column ---
    // A tap on the method at that position of the shop's payment list.
    Q_INVOKABLE void payMethodTapped(int index);
    // A tap on a split-bill payment method: refused while goods are unassigned or the bill is
    // paid; a bill of 0 is paid with zero at once.
    Q_INVOKABLE void aaPayMethodTapped(int index);
    // The refusals of a split order before any payment (goods on no bill, a bill of 0 paid at
    // once, a bill already covered); true when the payment is not to go ahead.
    bool _splitPayRefused();
    QVariantList aaPayMethods() const;
    Q_INVOKABLE void discountEntryTapped(const QString &type);
    Q_INVOKABLE void activityTapped(const QString &activityId);
    Q_INVOKABLE void memberButtonTapped();
    Q_INVOKABLE void memberLogoutTapped();
    Q_INVOKABLE void toggleExpand() { setExpand(!isExpand); }
    bool hasMember() const { return memberInfo.has_value(); }
    QString memberLevelName() const;
    QString memberLineText() const;
    QString memberBalanceText() const;
    QString memberCouponText() const;
    QVariantList discountEntries() const;
    QVariantList activityTiles() const;
    QString activityToggleKey() const;
    bool expanded() const { return isExpand; }
    QVariantList payMethods() const;
    bool hasVoucherPayment() const;
    // The member's coupon count shown on the member card (kept by the member benefits).
    int memberCouponCount = 0;

    // Process-wide: a scan payment is being sent; the request id last recorded as paid.
    static bool _isScanPaying;
    static QString _lastPaidRequestPayId;

    // --- discounts, activities, the member and vouchers (after_account_discount.cpp) ---
    using DiscountNamed = RequestOperateCashierDiscountEntity::Named;
    // The discount request with the order's state (activity, auto flag, order id).
    RequestOperateCashierDiscountEntity discountRequest(QString opType, DiscountNamed named = {});
    // The whole-order discount (none cancels it); waits for the reloaded bill. A refused request
    // leaves the discount as it was.
    QCoro::Task<bool> setDiscountTask(std::optional<OrderDiscount> discount);
    void setDiscount(const OrderDiscount &discount) override { setDiscountTask(discount); }
    QCoro::Task<bool> updateGoodsDiscount(QString itemId, CashierGoodsDiscount discount);
    QCoro::Task<bool> revokeGoodsDiscount(std::optional<QString> id, std::optional<QStringList> itemIdList = std::nullopt);
    QCoro::Task<bool> giveGoodsDiscount(std::optional<QString> id, std::optional<QString> num,
                                        bool isInBatchOperation = false,
                                        std::optional<QStringList> itemIdList = std::nullopt);
    // kind "0" cancels the wipe; amount in fen for the custom kind "4", else 0.
    QCoro::Task<bool> operateManualWipe(QString kind, qint64 amount);
    // False (after the I-know dialog) once a voucher has paid part of the order.
    QCoro::Task<bool> canOperateDiscounts();
    // A tap on a whole-order entry: "8" rate, "9" reduction, "10" free order.
    QCoro::Task<> payDiscountItemTap(QString type);
    // A tap on an activity tile.
    QCoro::Task<> activityTap(QString activityId);
    QCoro::Task<bool> switchActId(QString activityId, bool logoutMember = false);
    QCoro::Task<bool> revokeActId(bool isRemoveActId = true);
    QCoro::Task<bool> actRevokeDiscount(QString activityId, bool logoutMember);
    // The bill's discounts as the bill detail lists them.
    void setDiscountList(const QList<DiscountInfo> &discounts);
    // Attaches a member through the look-up dialog, or detaches the attached one.
    QCoro::Task<> loginOrOutMemberTask(bool isOnlyLogoutOperator = false);
    void loginOrOutMember() override { loginOrOutMemberTask(false); }
    void loginMember() { loginOrOutMemberTask(false); }
    QCoro::Task<bool> userVipBenefits(bool use) override;
    bool isExistVipBenefits() const override;
    // Tells the customer screen who the member is.
    void changeSubVipInfo();
    bool _isMemberDiscountRuleSufficient() const;
    std::optional<QString> memberTableId() const override;
    QList<RequestCouponPreCheck::Goods> couponGoodsLines() const override;
    QCoro::Task<void> setCouponEntity(std::optional<CouponEntity> coupon, std::optional<QString> cancelCoupon,
                                      std::optional<MemberInfo> info) override;
    // The member coupon and the member of the bill; `refresh` (or a member) reads the bill again.
    QCoro::Task<> setCouponEntityTask(std::optional<entity::Json> coupon, std::optional<QString> cancelCoupon,
                                      std::optional<MemberInfo> info, bool refresh);
    QCoro::Task<void> updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                std::optional<QString> name) override;
    // A scanned or typed group-buy voucher: prepared by the server, then its dialog.
    QCoro::Task<> voucherVerification(PayTypeInfo method, std::optional<QString> code);
    QCoro::Task<bool> voucherRemoveDiscount(QStringList itemIds) override;
    // The new line's id under the divided line's id; none on failure.
    QCoro::Task<std::optional<QMap<QString, QString>>> dividedOrderGoods(QString itemId, qint64 stay,
                                                                       qint64 moved) override;
    // The voucher dialogs' payment and the bill's discount rows.
    QCoro::Task<void> voucherPostOrderPay(PayTypeInfo method, QString requestPayId, VoucherOrderPayArgs args) override;
    QList<DiscountInfo> billDiscountRows() const override { return payDiscountList; }
    // Refunds a scan payment with the typed reason; `dialog` is the reason dialog, closed after.
    QCoro::Task<> revokePostOrderScanPay(PayRowsInfo row, QString reason, DialogHandle dialog);
    // The bill detail's fold, invoice and receipt switches.
    void setOpen(bool open);
    void changeOpenInvoice(bool open);
    void changePrintAccountTicket(bool print);
    bool canPrintAccountTicket() const { return isPrintAccountTicket == Flag::yes; }

    // --- fields ---
    QPointer<AfterAccountShoppingTrolleyLogic> trolleyLogic;
    EventSubscription eventSubscription;
    std::optional<QList<CashierActListEntityData>> actList;
    QString isUseAuto = QStringLiteral("1");
    std::optional<QString> actId;
    qint64 totalAmount = 0;
    std::optional<MemberInfo> memberInfo;
    qint64 totalGoodsAmount = 0;
    qint64 goodsAmount = 0;
    std::optional<qint64> packageFeeAmount;
    qint64 paidAmount = 0;
    qint64 memberBalance = 0;
    qint64 orderDiscountAmount = 0;
    QList<PayRowsInfo> payList;
    QList<BillPayList> billPayList;
    // The discount entries of the bill detail, as the bill lists them.
    QList<DiscountInfo> payDiscountList;
    QList<ServiceFeeList> serviceFeeList;
    bool isExpand = false;
    std::optional<entity::Json> selectCouponEntity;
    bool hasCreditPay = false;
    std::optional<qint64> taxAmount;
    std::optional<qint64> includeTaxAmount;
    std::optional<QString> commissionStaffId;
    std::optional<QString> commissionStaffName;
    std::optional<qint64> guestNum;
    QList<TessaryDepositList> depositList;
    qint64 depositDeductAmount = 0;
    std::optional<OrderDiscount> orderDiscount;
    QString isPrintAccountTicket = QStringLiteral("1");
    QString openInvoice = QStringLiteral("0");
    bool isOpen = false;

    // QML reads
    bool reverseOrder() const;
    QString titleKey() const;
    QString totalAmountText() const;
    QString unpaidAmountText() const;
    QString paidAmountText() const;

Q_SIGNALS:
    void updated();

private:
    QList<PayRowsInfo> portPayList() const override;
    std::optional<CouponEntity> portSelectCouponEntity() const override;
    QCoro::Task<bool> _sendDiscount(RequestOperateCashierDiscountEntity request, bool awaitReload);
    // The gate of a whole-order entry and the cancel of what is in force; true: open its dialog.
    QCoro::Task<bool> _switchWholeOrderDiscount(const char *titleKey, StaffPermissionType right, bool sameApplied,
                                                bool otherApplied, const char *otherKey);
    // An activity change: restores the activity, auto flag and discount when the server refuses it.
    QCoro::Task<bool> _sendActivity(QString opType, std::optional<QString> newActId, bool dropOrderDiscount,
                                    bool logoutMember);
    void _applyPreview(const ReturnPreviewOrderInfoEntity &bill, const TableInfo &table,
                       const std::optional<QString> &useMemberFlag);
    QCoro::Task<> _previewMember(ReturnPreviewOrderInfoEntity bill, QString tableId);
    void _refreshBatchSelection();
    void _setDiscountList(const QList<DiscountInfo> &discounts);
    void _showCustomerOrderPage(const ReturnPreviewOrderInfoEntity &bill);
    AfterAccountShoppingTrolleyLogic *_trolley();

    // Numbers the previews in the order they were started; a reply applies only when it answers
    // the newest one.
    quint64 _previewSeq = 0;
    // Phones already looked up silently on this page: a phone the look-up does not find is asked
    // once, never again by the preview that the failure starts.
    QSet<QString> _silentLookups;
    bool _closed = false;
    // A payment flow runs (from the tap to its last dialog or reply).
    bool _payFlowRunning = false;
    // finishPostOrder is on its way.
    bool _isFinishing = false;
};
