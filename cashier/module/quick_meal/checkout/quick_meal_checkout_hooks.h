#pragma once

// Puts the fast-food payment engine where the payment dialogs reach it: the checkout port of
// CheckoutPorts, the plate/table dialog's fast-food calls. Installed once at start.

#include "pub/widget/dialog/pay/checkout_ports.h"

// What the payment, member, on-account, voucher and checkout dialogs ask of the fast-food order;
// every call acts on the app-wide cart and checkout state through QuickMealCheckoutPayUtils.
class QuickMealCheckoutPortImpl : public QuickMealCheckoutPort {
public:
    QString busiOrderId() const override;
    void setBusiOrderId(const QString &busiOrderId) override;
    void addPayList(const PayRowsInfo &row) override;
    void updatePayListByIndex(const PayRowsInfo &row) override;
    void removePayListByPayId(const QString &payId) override;
    void addNonFinalPayList(const PayRowsInfo &row) override;
    bool payListIsEmpty() const override;
    void queryPayList() override;
    bool isCancelPayment() const override;
    void setCancelPayment(bool cancelling) override;
    bool isFinishingOrder() const override;
    void voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                      const std::optional<QString> &paymentNameId) override;
    void updateOrderDiscount(const OrderDiscount &discount) override;
    std::optional<QString> actId() const override;
    std::optional<QString> unionManualActivityName() const override;
    void dropActivityForManualDiscount() override;

    // on account
    std::optional<SearchShopCreditUserEntity> creditSearchReply() const override;
    std::optional<CreditDetail> selectCreditDetail() const override;
    void changeSelectCreditDetail(const std::optional<CreditDetail> &detail) override;
    QCoro::Task<bool> searchShopCreditUser(QString telTail) override;
    void restartOnAccountPay(const PayTypeInfo &method) override;

    // member dialogs
    qint64 getRemainMoney() const override;
    QList<PayRowsInfo> payList() const override;
    std::optional<QString> memberTableId() const override { return std::nullopt; }
    QList<DiscountInfo> payDiscountEntries() const override;
    std::optional<CouponEntity> selectCouponEntity() const override;
    // The fast-food cart keeps no dine-in cancel mark and takes its member by phone (updateTel).
    QCoro::Task<void> setCouponEntity(std::optional<CouponEntity> coupon, std::optional<QString> cancelCoupon,
                                      std::optional<MemberInfo> info) override;
    QCoro::Task<void> updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                std::optional<QString> name) override;
    QCoro::Task<bool> userVipBenefits(bool use) override;
    bool isExistVipBenefits() const override;
    QCoro::Task<void> beforeMemberPay() override;
    void memberPayRequest(qint64 amount, PayTypeInfo method) override;
    void memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore) override;

    // voucher dialogs
    QCoro::Task<bool> voucherRecalculate() override;
    bool voucherIsFirstPayment() const override;
    QCoro::Task<bool> voucherSubmitOrder(std::optional<QString> staffId, std::optional<QString> staffName) override;
    QCoro::Task<bool> voucherFirstPay(qint64 amount, PayTypeInfo method, QString requestPayId,
                                      VoucherFirstPayArgs args) override;
    void voucherUpdateTel() override;
    void voucherClearOrderDiscount() override;
    void voucherRemoveFavourableByUniqueId(const QString &uniqueId) override;
    void voucherClearActId() override;
    QList<GoodsInfo> voucherCartLines() const override;
    void voucherSetLineNum(int index, qint64 num) override;
    void voucherInsertGoodsInfo(int index, const GoodsInfo &line) override;

    // member dialogs: the coupon pre-check's lines; a member coupon drops an activity that
    // excludes members
    QList<RequestCouponPreCheck::Goods> couponGoodsLines() const override;
    void clearUnionExcludedActivity() override;

    // checkout dialogs (activity, order way, free order)
    void orderFree(const QString &reason) override;
    QList<CashierActListEntityData> cashierActivities() const override;
    std::optional<QString> memberPhone() const override;
    std::optional<OrderDiscount> orderDiscount() const override;
    QList<DiscountInfo> billDiscounts() const override;
    void clearOrderDiscount() override;
    void removeFavourableByUniqueId(const QString &uniqueId) override;
    // The cashier's choice: the cart stops picking the activity itself; one recalculation.
    void updateActId(const std::optional<QString> &actId) override;
    // The cart's way hint follows the way; "4" drops the number plate.
    void applyCashierOrderWay(const QString &way) override;
};

class QuickMealCheckoutHooks {
public:
    static void install();
    static QuickMealCheckoutPortImpl &port();
};
