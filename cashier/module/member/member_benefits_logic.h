#pragma once

#include "pub/entity/codes/member_discount_rule.h"
#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/member/detail_member_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <optional>

class MemberSaleCalls;
struct DetailInquiryEntity;

// What the attached member gets on the current sale: the usable coupons and the chosen one,
// member benefits on or off, the amount paid from the balance and the points deducted. It holds no
// sale: it reads the amount due and the payments from the selling screen's port and hands the
// coupon and the member back to it. App-wide and permanent.
//
// Four kinds of sale: `orderFastFoodPay` true is an unpaid order paid later; otherwise the shop's
// business mode decides, fast food with `isFromQuickMeal` the fast-food screen, fast food without
// it the pay-first counter, dinner the dine-in checkout.
class MemberBenefitsLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the app-wide controller")
    Q_PROPERTY(QVariantList couponList READ couponRows NOTIFY changed)
    Q_PROPERTY(int couponTotal READ couponTotal NOTIFY changed)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(bool usePay READ usePay NOTIFY changed)
    Q_PROPERTY(bool useDiscountable READ useDiscountable NOTIFY changed)
    Q_PROPERTY(bool useVipBenefits READ useVipBenefitsOn NOTIFY changed)
    Q_PROPERTY(QString selectedCouponId READ selectedCouponId NOTIFY changed)
    Q_PROPERTY(QString payAmtStr READ getPayAmtStr NOTIFY changed)
    Q_PROPERTY(qint64 scoreToAmt READ scoreToAmt NOTIFY changed)
    Q_PROPERTY(qint64 score READ score NOTIFY changed)
    Q_PROPERTY(qint64 maxUseScore READ maxUseScore NOTIFY changed)
    Q_PROPERTY(qint64 useScore READ useScore NOTIFY changed)
public:
    static constexpr const char *typeName = "MemberBenefitsLogic";
    static void registerType();
    static MemberBenefitsLogic *to();

    enum class Sale { dineIn, payFirst, quickMeal, orderPay };
    static Sale saleOf(std::optional<bool> isFromQuickMeal, std::optional<bool> orderFastFoodPay);
    // The selling screen's member calls; nullptr when that screen is not open.
    static MemberSaleCalls *portOf(Sale sale);

    // The use-member flag a newly attached member starts with: under rule "2" "0" for an empty
    // cart and "1" otherwise; none under any other rule.
    static std::optional<QString> defaultUseMemberFlagOnLogin(std::optional<bool> isFromQuickMeal = std::nullopt);

    explicit MemberBenefitsLogic(QObject *parent = nullptr);

    void onInit() { reSet(); }
    void reSet();

    QString memberDiscountRule() const;
    bool isMemberDiscountRuleSufficient() const { return memberDiscountRule() == MemberDiscountRule::fullPayment; }

    // ---- amounts ----
    qint64 getRemainMoney(std::optional<bool> isFromQuickMeal, std::optional<bool> orderFastFoodPay = std::nullopt);
    void setPayAmount(std::optional<bool> isFromQuickMeal = std::nullopt,
                      std::optional<bool> orderFastFoodPay = std::nullopt);
    qint64 getPayAmt() const;
    QString getPayAmtStr() const;
    void changeAmount(std::optional<qint64> amount, std::optional<bool> isFromQuickMeal = std::nullopt);
    Q_INVOKABLE void changeAmountText(const QString &yuan, const QVariant &isFromQuickMeal);

    // ---- switches ----
    bool checkMemberDiscountEligible(std::optional<bool> isFromQuickMeal);
    void fetchUseVipBenefitsStatus(std::optional<bool> isFromQuickMeal);
    QCoro::Task<> changeUseVipBenefits(bool use, std::optional<bool> isFromQuickMeal,
                                       std::optional<bool> orderFastFoodPay = std::nullopt);
    void changeUsePay(bool use, std::optional<bool> isFromQuickMeal, std::optional<bool> orderFastFoodPay);
    void changeUseDiscountable(bool use, std::optional<bool> isFromQuickMeal, std::optional<bool> orderFastFoodPay);
    Q_INVOKABLE void switchVipBenefits(bool use, const QVariant &isFromQuickMeal, const QVariant &orderFastFoodPay);
    Q_INVOKABLE void switchUsePay(bool use, const QVariant &isFromQuickMeal, const QVariant &orderFastFoodPay);
    Q_INVOKABLE void switchDiscountable(bool use, const QVariant &isFromQuickMeal, const QVariant &orderFastFoodPay);

    // ---- points ----
    QCoro::Task<> calculateMemberScoreAmt(std::optional<bool> isFromQuickMeal,
                                          std::optional<QString> curUseScore = std::nullopt,
                                          std::optional<bool> orderFastFoodPay = std::nullopt);

    // ---- member and coupons ----
    QCoro::Task<bool> updateMember(DetailMemberEntity detail, std::optional<bool> isFromQuickMeal = std::nullopt,
                                   std::optional<bool> orderFastFoodPay = std::nullopt);
    // Loads the member's coupons (from the first one; on a later call the next ones after those
    // loaded, appended) and pre-checks them against the sale's goods.
    QCoro::Task<> featApi(std::optional<bool> detail = std::nullopt, std::optional<bool> isFromQuickMeal = std::nullopt,
                          std::optional<bool> orderFastFoodPay = std::nullopt);
    void changeSelectCouponEntity(const std::optional<CouponEntity> &coupon);
    void changeOffset() { Q_EMIT changed(); }

    // The coupon strip's arrows and card taps.
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void tapCoupon(int index, const QVariant &isFromQuickMeal);
    // The rules dialog of the coupon at the index of the loaded ones.
    Q_INVOKABLE void openCouponRules(int index);

    void _recheckMemberDiscountEligible(std::optional<bool> isFromQuickMeal);
    void _adjustPayAmountByScore();
    QCoro::Task<> _refreshPreviewForRule2(std::optional<bool> isFromQuickMeal);

    // ---- fields ----
    QList<CouponEntity> couponList;
    DetailMemberEntity entity;
    QString tableId;
    std::optional<CouponEntity> selectCouponEntity;
    int _pageIndex = 0;
    int _pageCount = 0;
    int _couponTotal = 0;
    bool _usePay = true;
    std::optional<bool> useVipBenefits;
    bool _useDiscountable = false;
    bool amountEdited = false;
    qint64 payAmount = 0;
    qint64 remainMoney = 0;
    qint64 _score = 0;
    qint64 _maxUseScore = 0;
    qint64 _useScore = 0;
    qint64 _scoreToAmt = 0;

    QVariantList couponRows() const;
    int couponTotal() const { return _couponTotal; }
    int pageIndex() const { return _pageIndex; }
    int pageCount() const { return _pageCount; }
    bool usePay() const { return _usePay; }
    bool useDiscountable() const { return _useDiscountable; }
    bool useVipBenefitsOn() const { return useVipBenefits.value_or(false); }
    QString selectedCouponId() const;
    qint64 scoreToAmt() const { return _scoreToAmt; }
    qint64 score() const { return _score; }
    qint64 maxUseScore() const { return _maxUseScore; }
    qint64 useScore() const { return _useScore; }
    qint64 balanceSum() const;

Q_SIGNALS:
    // Views rebuild.
    void changed();

private:
    const MemberInfo *_info() const { return entity.data ? &*entity.data : nullptr; }
    std::optional<QString> _memberPhone() const;
    // The use-member flag of the sale's member: the table's in dine-in, the current one elsewhere.
    std::optional<QString> _saleMemberFlag(Sale sale);
    QCoro::Task<> _nextPage();
    QCoro::Task<> _tapCoupon(int index, std::optional<bool> isFromQuickMeal);
    int _loadedFromServer = 0;
};
