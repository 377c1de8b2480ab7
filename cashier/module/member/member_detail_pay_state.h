#pragma once

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/member/detail_member_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include "module/member/member_benefits_logic.h"

namespace member_pay_view {
struct BenefitRow {
    QString label; // "vipDiscount(<what the level gives>)" with the language's colon
    QString value; // "-" and the sum as money
};
// The member benefits the bill got: the sum of its member-price, member-discount and member-coupon
// entries, with what the level gives; none when they sum to less than one fen.
std::optional<BenefitRow> getDiscountList(const std::optional<MemberLevel> &level, const QList<DiscountInfo> &entries);
} // namespace member_pay_view

// The balance-payment dialog's state: it opens the member's benefits on the sale (coupons, amount,
// points, member benefits) and pays through the selling screen. The dialog keeps nothing of its
// own; closing it leaves the benefits controller as it is until the next opening.
class MemberDetailPayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MemberBenefitsLogic *benefits READ benefits CONSTANT)
    // name, tel, cardType, level, cardNo, balance (money text), anonymous, discountable (points
    // deduction allowed by the level).
    Q_PROPERTY(QVariantMap member READ member NOTIFY changed)
    Q_PROPERTY(bool showLogout READ showLogout CONSTANT)
    Q_PROPERTY(bool showCoupons READ showCoupons NOTIFY changed)
    Q_PROPERTY(QString remainMoneyText READ remainMoneyText NOTIFY changed)
    Q_PROPERTY(QVariant isFromQuickMeal READ isFromQuickMealValue CONSTANT)
    Q_PROPERTY(QVariant orderFastFoodPay READ orderFastFoodPayValue CONSTANT)
    // The pay view: the member benefit row (an empty label: none), the balance of the sale's
    // member, the points box with its deduction and the points line.
    Q_PROPERTY(QString benefitLabel READ benefitLabel NOTIFY changed)
    Q_PROPERTY(QString benefitValue READ benefitValue NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(QString deductText READ deductText NOTIFY changed)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY changed)
public:
    struct Opening {
        QString tableId;
        DetailMemberEntity entity;
        std::optional<CouponEntity> selectCouponEntity;
        std::optional<bool> isFromQuickMeal;
        std::optional<bool> orderFastFoodPay;
        bool autoFinishOrder = false;
    };
    // Opens the dialog for a member (the caller does not wait for it).
    static void show(Opening opening);
    // The opening for the member of a look-up, with the coupon the selling screen chose (its JSON).
    static Opening openingFor(const DetailInquiryEntity &member, const std::optional<CouponEntity> &coupon = std::nullopt);

    explicit MemberDetailPayState(QObject *parent = nullptr);

    MemberBenefitsLogic *benefits() const;
    QVariantMap member() const;
    bool showLogout() const { return !_opening.orderFastFoodPay; }
    bool showCoupons() const;
    QString remainMoneyText() const;
    QVariant isFromQuickMealValue() const;
    QVariant orderFastFoodPayValue() const;

    // The balance of the sale's member: the current member at fast food and for an unpaid order,
    // the table's member at the dine-in checkout; none without a member record.
    std::optional<qint64> getBalanceSum() const;
    QString benefitLabel() const;
    QString benefitValue() const;
    QString balanceText() const;
    QString pointsText() const;
    QString deductText() const;
    QString scoreLine() const;

    // The points box (while points deduct): the points dialog, whose answer is worked out by the
    // server. The balance box (while the balance pays): the amount keypad.
    Q_INVOKABLE void openPoints();
    Q_INVOKABLE void openBalanceKeypad();
    // The recharge link, behind the recharge right: the recharge of this member for the sale.
    Q_INVOKABLE void recharge();
    QCoro::Task<> pointsDialog();
    QCoro::Task<> balanceKeypad();
    QCoro::Task<> rechargeMember();

    Q_INVOKABLE void logout();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();

    QCoro::Task<> confirmPayment();
    QCoro::Task<> cancelDialog();

Q_SIGNALS:
    void changed();
    // The dialog closes.
    void closeRequested();

private:
    std::optional<member_pay_view::BenefitRow> _benefitRow() const;

    Opening _opening;
};
