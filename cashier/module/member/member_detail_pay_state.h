#pragma once

#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/member/detail_member_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include "module/member/member_benefits_logic.h"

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
    Opening _opening;
};
