#pragma once

// Recording checkout ports for the voucher dialogs: every call lands in one ordered log, so a test
// can assert what was called and in which order. Registered under the checkouts' class names, they
// are found through the real CheckoutPorts lookup.

#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QObject>

// Owned by the test, since the ports hold only a raw pointer to it. It has to outlive their last
// recorded call.
struct VoucherCallLog {
    // Entries are a name plus arguments joined by colons, for example "split:A:2". Tests compare
    // this text, so changing a format here breaks their expectations.
    QStringList calls;
    // The payment requests, in order.
    QList<VoucherFirstPayArgs> firstPays;
    // Runs parallel to firstPays: both voucherFirstPay versions append to the two lists together,
    // so the same index means the same payment.
    QList<qint64> amounts;
    // Filled by voucherPostOrderPay, which gets no amount and so adds nothing to amounts.
    QList<VoucherOrderPayArgs> orderPays;
};

class VoucherPayFirstPort : public QObject, public AdvanceBillPort {
public:
    // Must be set before the first recorded call, because the methods use it without a null check.
    VoucherCallLog *log = nullptr;
    // Stays as the test set it: voucherFirstPay does not turn it off.
    bool firstPayment = true;
    // The cart the cut copies its line from.
    QList<GoodsInfo> cart;
    QString busiOrderId() const override { return {}; }
    void updateBusiOrderId(const QString &) override {}
    void addPayList(const PayRowsInfo &) override {}
    void setPayListByIndex(const PayRowsInfo &) override {}
    void removePayListByPayId(const QString &) override {}
    void addNonFinalPayList(const PayRowsInfo &) override {}
    bool payListIsEmpty() const override { return true; }
    bool isCancelPayment() const override { return false; }
    void setCancelPayment(bool) override {}
    bool isFinishingOrder() const override { return false; }
    void voicePayPlay(std::optional<qint64>, const std::optional<QString> &, const std::optional<QString> &) override {}
    void updateDiscount(const OrderDiscount &) override {}

    // There is no co_await in the body, so it runs to its end during the call and the entry is
    // already logged when the caller gets the task.
    QCoro::Task<bool> voucherRecalculate() override
    {
        log->calls << QStringLiteral("recalculate");
        co_return true;
    }
    bool voucherIsFirstPayment() const override { return firstPayment; }
    QCoro::Task<bool> voucherSubmitOrder(std::optional<QString>, std::optional<QString>) override
    {
        log->calls << QStringLiteral("submit");
        co_return true;
    }
    QCoro::Task<bool> voucherFirstPay(qint64 amount, PayTypeInfo, QString, VoucherFirstPayArgs args) override
    {
        log->calls << QStringLiteral("firstPay:") + args.itemIdList.join(QLatin1Char(','));
        log->amounts << amount;
        log->firstPays << args;
        co_return true;
    }
    void voucherUpdateTel() override { log->calls << QStringLiteral("updateTel"); }
    void voucherClearOrderDiscount() override { log->calls << QStringLiteral("clearOrderDiscount"); }
    void voucherRemoveFavourableByUniqueId(const QString &id) override { log->calls << QStringLiteral("removeFavourable:") + id; }
    void voucherClearActId() override { log->calls << QStringLiteral("clearActId"); }
    // Cutting 2 off item "A" logs "split:A:2" and returns a copy of its line with id "cut-A" and
    // num 2. The cart itself keeps its line and quantity.
    std::optional<GoodsInfo> voucherSplit(const QString &itemId, qint64 n) override
    {
        log->calls << QStringLiteral("split:%1:%2").arg(itemId).arg(n);
        GoodsInfo made;
        // The loop runs on after a match, so the last line with this id wins. Without a match,
        // made stays a default GoodsInfo that still gets the new id and quantity.
        for (const GoodsInfo &line : cart)
            if (line.itemId == itemId)
                made = line;
        made.itemId = QStringLiteral("cut-") + itemId;
        made.num = n;
        return made;
    }
};

// Its entries start with "quick:", which tells them apart from those of VoucherPayFirstPort in a
// shared log.
class VoucherQuickMealPort : public QuickMealCheckoutPort {
public:
    VoucherCallLog *log = nullptr;
    QList<GoodsInfo> cart;
    QString busiOrderId() const override { return {}; }
    void setBusiOrderId(const QString &) override {}
    void addPayList(const PayRowsInfo &) override {}
    void updatePayListByIndex(const PayRowsInfo &) override {}
    void removePayListByPayId(const QString &) override {}
    void addNonFinalPayList(const PayRowsInfo &) override {}
    bool payListIsEmpty() const override { return true; }
    void queryPayList() override {}
    bool isCancelPayment() const override { return false; }
    void setCancelPayment(bool) override {}
    bool isFinishingOrder() const override { return false; }
    void voicePayPlay(std::optional<qint64>, const std::optional<QString> &, const std::optional<QString> &) override {}
    void updateOrderDiscount(const OrderDiscount &) override {}
    std::optional<QString> actId() const override { return std::nullopt; }
    std::optional<QString> unionManualActivityName() const override { return std::nullopt; }
    void dropActivityForManualDiscount() override {}

    QCoro::Task<bool> voucherRecalculate() override
    {
        log->calls << QStringLiteral("quick:recalculate");
        co_return true;
    }
    bool voucherIsFirstPayment() const override { return false; }
    QCoro::Task<bool> voucherFirstPay(qint64 amount, PayTypeInfo, QString, VoucherFirstPayArgs args) override
    {
        log->calls << QStringLiteral("quick:firstPay:") + args.itemIdList.join(QLatin1Char(','));
        log->amounts << amount;
        log->firstPays << args;
        co_return true;
    }
    void voucherUpdateTel() override { log->calls << QStringLiteral("quick:updateTel"); }
    void voucherClearOrderDiscount() override { log->calls << QStringLiteral("quick:clearOrderDiscount"); }
    QList<GoodsInfo> voucherCartLines() const override { return cart; }
    // Unlike voucherSplit, this and voucherInsertGoodsInfo really change the cart, so
    // voucherCartLines then returns the new state. The index must be that of an existing line.
    void voucherSetLineNum(int index, qint64 num) override
    {
        log->calls << QStringLiteral("quick:setNum:%1:%2").arg(index).arg(num);
        cart[index].num = num;
    }
    void voucherInsertGoodsInfo(int index, const GoodsInfo &line) override
    {
        log->calls << QStringLiteral("quick:insert:%1").arg(index);
        // Lines from index onward move up by one; an index equal to the cart's size appends.
        cart.insert(index, line);
    }
};

class VoucherDineInPort : public QObject, public AfterAccountCashierPort {
public:
    VoucherCallLog *log = nullptr;
    QList<DiscountInfo> rows;
    // The split answer: none, or the map it gives (by default the old id maps to "<id>-new").
    bool splitAnswers = true;
    // Matters only while splitAnswers is true, as a refused split returns before the map is built.
    bool splitLacksId = false;
    QCoro::Task<void> preOrderInfo(bool, bool) override
    {
        log->calls << QStringLiteral("preOrderInfo");
        co_return;
    }
    void setTable(const TableInfo &) override {}
    QCoro::Task<void> voucherPostOrderPay(PayTypeInfo, QString, VoucherOrderPayArgs args) override
    {
        log->calls << QStringLiteral("pay:") + args.itemIdList.join(QLatin1Char(','));
        log->orderPays << args;
        co_return;
    }
    QCoro::Task<std::optional<QMap<QString, QString>>> dividedOrderGoods(QString itemId, qint64 stay,
                                                                       qint64 moved) override
    {
        // Logged before the flags are looked at, so a refused split is recorded too.
        log->calls << QStringLiteral("divide:%1:%2:%3").arg(itemId).arg(stay).arg(moved);
        if (!splitAnswers)
            co_return std::nullopt;
        QMap<QString, QString> map;
        // For item "7" the map is {"7": "7-new"}, or {"other": "7-new"} with splitLacksId, where a
        // lookup of "7" finds nothing.
        map.insert(splitLacksId ? QStringLiteral("other") : itemId, itemId + QStringLiteral("-new"));
        co_return map;
    }
    // Reports success but leaves rows alone, so billDiscountRows still returns the removed
    // discounts until the test changes rows.
    QCoro::Task<bool> voucherRemoveDiscount(QStringList ids) override
    {
        log->calls << QStringLiteral("removeDiscount:") + ids.join(QLatin1Char(','));
        co_return true;
    }
    QList<DiscountInfo> billDiscountRows() const override { return rows; }
};
