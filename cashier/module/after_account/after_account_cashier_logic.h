#pragma once

// The dine-in checkout of one table, paid after the meal. It computes no amount itself: every
// change of the open order is one server request, after which the whole bill is read again from
// the server (preOrderInfo) and spread over this controller, the checkout cart, the split-bill
// state, the table's member entry, the customer screen and the price display. The payments,
// discounts, coupons and order operations hang off this controller.

#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/member/member_info.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/return_preview_order_info_entity.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/event/event_bus_util.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>

#include <optional>

struct PayTypeInfo;

class AfterAccountCashierLogic : public QObject, public AfterAccountCashierPort {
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

    // --- amounts ---
    // totalAmount - paidAmount - depositDeductAmount.
    qint64 unpaidAmount() const { return totalAmount - paidAmount - depositDeductAmount; }
    // What the member benefits may pay of the order.
    qint64 getRemainMoney() const override { return unpaidAmount(); }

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
    std::optional<PayTypeInfo> getFirstScanPayType() const;
    // Pays `amount` with the scanned code; the payment flow is not part of this screen yet.
    virtual void scanCodePay(const QString &code, qint64 amount, const PayTypeInfo &method);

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
};
