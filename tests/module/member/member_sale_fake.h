#pragma once

// A dine-in checkout that records the member calls of the balance payment and answers the amount
// due, the payments and the goods lines it is given. Registered under the checkout's class name,
// it is found through the real port lookup.

#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

class FakeDineInSale : public QObject, public AfterAccountCashierPort {
public:
    QCoro::Task<void> preOrderInfo(bool, bool) override
    {
        calls << QStringLiteral("preOrderInfo");
        co_return;
    }
    void setTable(const TableInfo &) override {}

    qint64 getRemainMoney() const override { return due; }
    QList<PayRowsInfo> payList() const override { return pays; }
    QList<RequestCouponPreCheck::Goods> couponGoodsLines() const override { return lines; }
    std::optional<QString> memberTableId() const override { return tableId; }
    std::optional<CouponEntity> selectCouponEntity() const override { return coupon; }
    QCoro::Task<void> setCouponEntity(std::optional<CouponEntity> c, std::optional<QString> cancel,
                                      std::optional<MemberInfo> info) override
    {
        calls << QStringLiteral("setCouponEntity:%1:%2:%3")
                     .arg(c ? c->couponEntityId.value_or(QString()) : QStringLiteral("none"),
                          cancel.value_or(QStringLiteral("none")),
                          info ? info->memberId.value_or(QString()) : QStringLiteral("none"));
        co_return;
    }
    QCoro::Task<bool> userVipBenefits(bool use) override
    {
        calls << QStringLiteral("userVipBenefits:%1").arg(use);
        co_return true;
    }
    bool isExistVipBenefits() const override { return existBenefits; }
    void memberPayRequest(qint64 amount, PayTypeInfo method) override
    {
        calls << QStringLiteral("memberPayRequest:%1:%2:%3")
                     .arg(amount)
                     .arg(method.id.value_or(QString()))
                     .arg(method.autoFinishOrder.value_or(false));
    }
    void memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore) override
    {
        calls << QStringLiteral("memberJifenPayRequest:%1:%2:%3:%4")
                     .arg(amount)
                     .arg(method.id.value_or(QString()))
                     .arg(scoreToAmt)
                     .arg(useScore);
    }
    void loginOrOutMember() override { calls << QStringLiteral("loginOrOutMember"); }
    QList<DiscountInfo> payDiscountEntries() const override { return discounts; }

    // Registers a fresh fake as the open dine-in checkout.
    static FakeDineInSale *open()
    {
        ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"), [] { return new FakeDineInSale(); });
        ControllerRegistry::instance().put(QStringLiteral("AfterAccountCashierLogic"), QString(), ControllerRegistry::appOwner);
        return dynamic_cast<FakeDineInSale *>(ControllerRegistry::instance().find(QStringLiteral("AfterAccountCashierLogic")));
    }

    qint64 due = 0;
    QList<PayRowsInfo> pays;
    QList<RequestCouponPreCheck::Goods> lines;
    std::optional<QString> tableId;
    std::optional<CouponEntity> coupon;
    bool existBenefits = false;
    QList<DiscountInfo> discounts;
    QStringList calls;
};

// The payment of an unpaid fast-food order: records the member payments it is asked for.
class FakeOrderPaySale : public QObject, public OrderPayPort {
public:
    qint64 getRemainMoney() const override { return due; }
    QList<PayRowsInfo> payList() const override { return {}; }
    void memberPayRequest(qint64 amount, PayTypeInfo method) override
    {
        calls << QStringLiteral("memberPayRequest:%1:%2").arg(amount).arg(method.id.value_or(QString()));
    }
    // Registers a fresh fake as the open order payment, for `owner` to release.
    static FakeOrderPaySale *open(int owner)
    {
        ControllerRegistry::registerFactory(QStringLiteral("OrderPayLogic"), [] { return new FakeOrderPaySale(); });
        ControllerRegistry::instance().put(QStringLiteral("OrderPayLogic"), QString(), owner);
        return dynamic_cast<FakeOrderPaySale *>(ControllerRegistry::instance().find(QStringLiteral("OrderPayLogic")));
    }

    qint64 due = 0;
    QStringList calls;
};

// Sets the shop's member discount rule as the member configuration would.
inline void useMemberDiscountRule(const char *rule)
{
    MemberConfigNotifier &notifier = MemberConfigNotifier::memberConfigProvider();
    const QString text = QString::fromLatin1(rule);
    notifier.setFetch([text]() -> QCoro::Task<std::optional<MemberConfigEntity>> {
        MemberConfigEntity config;
        config.data = MemberConfigData{};
        config.data->memberDiscountRule = text;
        co_return config;
    });
    QCoro::waitFor(notifier.fetchMemberConfig());
}
