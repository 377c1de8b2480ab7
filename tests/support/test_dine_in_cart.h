#pragma once

// A dine-in cart for the tests of the screens beside the ordering page: it installs itself through
// the cart ports as the ordering page's cart does, keeps its lines (newest first) and its
// selection as plain values, and records what it is asked to do that a list of lines cannot show.

#include "module/config/cart_ports.h"
#include "module/config/cart_row_model.h"

#include <QStringList>
#include <QVariantList>

class TestDineInCart final : public DineInOrderingPort {
public:
    TestDineInCart()
    {
        CartPorts::setDineIn(this);
        CartPorts::setDineInOrdering(this);
    }
    ~TestDineInCart() override
    {
        CartPorts::clearDineIn(this);
        CartPorts::clearDineInOrdering(this);
    }
    TestDineInCart(const TestDineInCart &) = delete;
    TestDineInCart &operator=(const TestDineInCart &) = delete;

    QList<GoodsInfo> goodsList;
    int selectPosValue = 0;
    std::optional<int> subSelectPosValue;
    std::optional<GoodsInfo> goodsInfo;
    std::shared_ptr<TableInfo> tableInfo;
    // The verdict of a voucher revocation, and the voucher lines asked to be revoked.
    bool revokeAnswer = true;
    QList<GoodsInfo> revoked;
    // The voucher order ids it was given.
    QStringList voucherOrderIds;

    void setSelectPos(int index) { selectPosValue = index; }
    // The rows the ordering page would draw for the lines (none selected).
    QVariantList rows() const
    {
        QVariantList out;
        for (int i = 0; i < goodsList.size(); ++i)
            out << cart_row_model::row(goodsList.at(i), i, false, [](const SubGoodsInfo &, int) { return false; });
        return out;
    }

    // ---- DineInCartPort ----
    QList<GoodsInfo> cartLines() const override { return goodsList; }
    void addGoodsToCart(GoodsInfo line) override
    {
        goodsList.prepend(std::move(line));
        selectPosValue = 0;
    }
    void raiseNewestLine(int delta) override
    {
        if (!goodsList.isEmpty())
            goodsList[0].num = goodsList[0].num.value_or(0) + delta;
    }

    // ---- DineInOrderingPort ----
    const GoodsInfo *selectedLine() const override
    {
        if (goodsList.isEmpty())
            return nullptr;
        return &goodsList[std::clamp(selectPosValue, 0, int(goodsList.size()) - 1)];
    }
    int selectedIndex() const override { return selectPosValue; }
    std::optional<int> selectedItemIndex() const override { return subSelectPosValue; }
    bool inBatchOperation() const override { return false; }
    std::optional<GoodsInfo> composedLine() const override { return goodsInfo; }
    QString wholeOrderRemark() const override { return {}; }
    std::shared_ptr<TableInfo> table() const override { return tableInfo; }
    bool reverseOrder() const override { return false; }
    bool sendOrderFirstVisible() const override { return false; }
    bool sendOrderFirstEnabled() const override { return false; }
    bool canWaitCall() const override { return false; }
    QString waitCallTitle() const override { return {}; }
    // Its order buttons' states never change.
    void onChanged(QObject *, std::function<void()>) override {}

    void decreaseSelected() override {}
    void increaseSelected() override {}
    void setLineCount(qint64, const GoodsInfo &) override {}
    void deleteLine(const GoodsInfo &line) override
    {
        goodsList.removeIf([&](const GoodsInfo &held) { return held.itemId == line.itemId; });
    }
    void replaceSelectedLine(GoodsInfo line) override
    {
        if (selectPosValue >= 0 && selectPosValue < goodsList.size())
            goodsList[selectPosValue] = std::move(line);
    }
    void composeWithOptions(GoodsInfo line) override { goodsInfo = std::move(line); }
    void clearComposedLine() override { goodsInfo.reset(); }
    void togglePackSelected() override {}
    void setLineRemark(const QString &) override {}
    void setWholeOrderRemark(const QString &) override {}
    QCoro::Task<> editPrice(QString, QString) override { co_return; }
    void toggleBatchOperation() override {}
    QCoro::Task<bool> revokeVoucherLine(GoodsInfo line) override
    {
        revoked << line;
        if (revokeAnswer)
            deleteLine(line);
        co_return revokeAnswer;
    }
    void setVoucherOrderId(const QString &busiOrderId) override { voucherOrderIds << busiOrderId; }
    void sendOrderFirst() override {}
    void toggleWaitCall() override {}
    QCoro::Task<> cancelOrder() override { co_return; }
};
