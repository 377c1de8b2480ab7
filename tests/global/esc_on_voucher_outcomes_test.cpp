// Esc on the real window over what follows a platform voucher's code: the voucher the server
// prepared (its information), the question its conflict with the bill's offers asks, and the
// notice of a code the server has no voucher for. Each is reached as a cashier reaches it (the
// voucher pay method tapped and the code scanned into its dialog, or a code scanned blind over the
// goods), each closes by one Esc, nothing else opens, and no voucher, payment or order goes to the
// server.
#include "esc_walk_fixture.h"

#include "module/scanner/blind_scan_manager.h"

#include <QCoro/QCoroTask>

namespace esc_on_voucher_outcomes_test {

using Json = nlohmann::ordered_json;

// The code a Meituan voucher carries (twelve digits, not a goods' barcode).
const QString meituanCode = QStringLiteral("112233445566");

// What would verify a voucher, pay, submit, split or recalculate an order at the server.
const QStringList moneyPaths{QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirst"),
                             QStringLiteral("shop/tessaryBusi/v1/firstPayPay"),
                             QStringLiteral("shop/tessaryBusi/v1/submitOrder"),
                             QStringLiteral("shop/tessaryBusi/v1/postOrderPay"),
                             QStringLiteral("shop/tessaryBusi/v1/dividedOrderGoods")};

// A voucher as the server prepares it: a set meal for the goods `skus` (type "0") or a cash voucher
// (type "1"), one of it, worth ¥10.
Json voucher(const char *type, const Json &skus)
{
    return {{"couponCode", meituanCode.toStdString()}, {"title", "单人套餐"}, {"type", type}, {"count", 1},
            {"minConsume", 1}, {"originPrice", 1000}, {"salePrice", 800}, {"couponBuyPrice", 800},
            {"deductionPrice", 1000}, {"skuIdList", skus}, {"couponInfo", "1 x 单人套餐"}};
}

// The walks of this file, on a shop that takes Meituan vouchers (bound, and a pay method).
template <class Stage>
class VoucherOutcomeWalks : public Stage {
protected:
    using Stage::onScreen;
    // The server's requests that would move money or change an order, and their paths.
    qsizetype moneyRequests(QStringList *paths) const
    {
        qsizetype count = 0;
        for (const QString &path : moneyPaths) {
            const qsizetype sent = this->server.requestsTo(path).size();
            count += sent;
            if (sent)
                *paths << path;
        }
        return count;
    }
    // The dialog shown (`shown`) after `taps`, the code scanned into the voucher code dialog they
    // open, and `after`: it has the keys; one Esc closes it, the pages stay, nothing else opens, no
    // toast, and `holderHasKeys` again.
    void outcomeWalk(const char *label, const QStringList &taps, const QStringList &after,
                     const std::function<bool()> &holderHasKeys, const char *shown)
    {
        scanWalk(label, [&] {
            this->tapInTurn(taps);
            if (this->HasFatalFailure())
                return;
            const auto codeAsked = [&] {
                QQuickItem *field = onScreen("voucherScanField");
                return field && field->hasActiveFocus() && !RequestLoading::isShown();
            };
            // Fast food's first payment asks the plate number before the voucher's code.
            ASSERT_TRUE(this->passTime([&] { return codeAsked() || onScreen("orderShortCode"); }, 1000))
                << this->openNames().join(u' ').toStdString();
            if (!codeAsked()) {
                this->tapInTurn({QStringLiteral("orderShortCodeKey_1"), QStringLiteral("orderShortCodeConfirm")});
                if (this->HasFatalFailure())
                    return;
            }
            ASSERT_TRUE(this->passTime(codeAsked, 1000)) << "no scan field with the keys: " << this->openNames().join(u' ').toStdString() << ", the focus in "
                      << this->focusName().toStdString();
            ASSERT_TRUE(this->settled());
            ASSERT_TRUE(this->scan(meituanCode));
            if (!after.isEmpty()) {
                ASSERT_TRUE(this->passTime([&] { return onScreen(after.first()) != nullptr && !RequestLoading::isShown(); }, 1000))
                    << "no " << after.first().toStdString();
                this->tapInTurn(after);
            }
        }, holderHasKeys, shown);
    }
    // The dialog `shown` opened by `opener` (taps, a scan), closed by one Esc as in the taps' walk,
    // with no request sent that moves money or changes an order.
    void scanWalk(const char *label, const std::function<void()> &opener, const std::function<bool()> &holderHasKeys,
                  const char *shown)
    {
        this->openedWalk(label, opener, holderHasKeys, shown);
        if (this->HasFatalFailure())
            return;
        QStringList sent;
        EXPECT_EQ(moneyRequests(&sent), 0) << label << ": " << sent.join(u' ').toStdString();
    }
    // What the server prepares for the code, and the dialog that follows (its information, or,
    // with the information confirmed, the question after it).
    struct Outcome {
        const char *label;
        FakeReply prepared;
        bool confirmed;
        const char *shown;
    };
    // Each outcome in turn: the voucher pay method tapped, the code scanned, the dialog closed by
    // one Esc; the server asked once for each code.
    void outcomesWalk(const char *preparePath, const QList<Outcome> &outcomes, const std::function<bool()> &holderHasKeys)
    {
        const qsizetype asked = this->server.requestsTo(QString::fromLatin1(preparePath)).size();
        for (const Outcome &o : outcomes) {
            this->server.setReply(preparePath, o.prepared);
            // The pay method tiles are made again whenever the bill changes.
            if (!onScreen("payMethodVoucher")) {
                ASSERT_TRUE(this->namePayMethods(payMethodNames)) << o.label;
            }
            outcomeWalk(o.label, {QStringLiteral("payMethodVoucher")},
                        o.confirmed ? QStringList{QStringLiteral("voucherInfoConfirm")} : QStringList(), holderHasKeys, o.shown);
            if (this->HasFatalFailure())
                return;
        }
        EXPECT_EQ(this->server.requestsTo(QString::fromLatin1(preparePath)).size(), asked + outcomes.size());
    }
    void serveMeituanVouchers()
    {
        this->server.setReply("shop/shopManage/v1/queryGroupPurchaseStatus",
                              FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"groupPurchaseType", "1"}, {"bindStatus", "1"}}})}}));
        this->server.setReply("shop/shopManage/v1/shopPaymentList",
                              FakeReply::envelope("00", "ok",
                                                  {{"rows", Json::array({Stage::payMethod("c1", "1", "现金"), Stage::payMethod("s1", "2", "扫码支付"),
                                                                         Stage::payMethod("v1", "5", "美团券")})}}));
    }
    const QStringList payMethodNames{QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan"), QStringLiteral("payMethodVoucher")};
};

// ---- fast food --------------------------------------------------------------------------------

// Fast food in a shop that verifies vouchers before ordering and takes scanned vouchers over its
// goods; the cart's dish takes part in a campaign ("a21").
class EscOnFastFoodVoucherOutcomesTest : public VoucherOutcomeWalks<esc_on_the_window_test::EscOnFastFoodTest> {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnFastFoodTest::shopConfig();
        config["consumeCouponBeforeOrderFlag"] = "1";
        return config;
    }
    void serveLogin() override
    {
        EscOnFastFoodTest::serveLogin();
        serveMeituanVouchers();
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            std::optional<FakeReply> reply = fastFoodReply(r);
            if (reply && r.path.endsWith(QLatin1String("shop/tessaryBusi/v1/orderView"))) {
                Json body = Json::parse(reply->body.toStdString());
                for (Json &line : body["detail"]["goodsList"])
                    line["discountList"] = Json::array({{{"discountType", "a21"}, {"uniqueId", "d-a21"}, {"discountPrice", 100}}});
                reply->body = QByteArray::fromStdString(body.dump());
            }
            return reply;
        });
    }
    static constexpr const char *preparePath = "shop/tessaryBusi/v1/couponPrepare";
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnFastFoodVoucherOutcomesTest);

// Over the goods, a Meituan code scanned blind that the server has no voucher for: its notice. In
// the pay mode, the voucher pay method and a code scanned: the cash voucher the server prepared;
// then a set-meal voucher for the campaign's dish, confirmed: the question of dropping the
// campaign. Each closes by one Esc and nothing is verified, paid or ordered.
TEST_F(EscOnFastFoodVoucherOutcomesTest, theVouchersNoticeInformationAndConflictCloseByOneEscEach)
{
    QCoro::waitFor(BlindScanSettings::instance().setGroupVerifyEnabled(true));
    oneDishOnTheCart();
    if (HasFatalFailure())
        return;
    const auto onFastFood = keysIn("/quickMealMain");

    scanWalk("the notice of a code without a voucher", [&] {
        ASSERT_TRUE(scan(meituanCode));
        ASSERT_TRUE(passTime([&] {
            QQuickItem *message = onScreen("alertControllerMessage");
            return message && message->property("text").toString() == Messages::text("coupon_verify_prepare_fail");
        }, 1000)) << "no notice: " << openNames().join(u' ').toStdString();
    }, onFastFood, "alertControllerDialog");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirstPrepare")).size(), 1);

    tapInTurn({QStringLiteral("quickPayLast")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("quickMealCheckoutPayMain") && onScreen("payTypeItem") && !RequestLoading::isShown(); }, 1000));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(namePayMethods(payMethodNames));

    // The set meal buys either dish of the catalogue, the one on the cart among them.
    const Json bothDishes = Json::array({"s1-1", "s2-1"});
    outcomesWalk(preparePath,
                 {{"the cash voucher prepared", FakeReply::envelope("00", "ok", {{"detail", voucher("1", bothDishes)}}), false,
                   "advanceVoucherInformationDialog"},
                  {"the set meal's conflict with the campaign", FakeReply::envelope("00", "ok", {{"detail", voucher("0", bothDishes)}}),
                   true, "advanceVoucherAbnormalDialog"}},
                 onFastFood);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(walks, 3);
}

// ---- the dine-in checkout ---------------------------------------------------------------------

// The checkout of table C12, whose dish carries a dish discount ("h21") the cashier gave.
class EscOnDineInVoucherOutcomesTest : public VoucherOutcomeWalks<esc_on_the_window_test::EscOnTheDineInCheckoutTest> {
protected:
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        serveMeituanVouchers();
        const Json lines = Json::array({{{"itemId", "i-1"}, {"skuId", "k-1"}, {"spuId", "p-1"}, {"skuName", "宫保鸡丁"},
                                         {"price", 3800}, {"num", 1}, {"spuType", "0"},
                                         {"discountList", Json::array({{{"discountType", "h21"}, {"uniqueId", "d-h21"},
                                                                        {"discountPrice", 380}}})}}});
        server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                        FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 3800},
                                                         {"goodsAmount", 3800}, {"totalAmount", 3420}}));
    }
    static constexpr const char *preparePath = "shop/tessaryBusi/v1/postPayOrderCouponPrepare";
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnDineInVoucherOutcomesTest);

// The Meituan voucher pay method and a code scanned: the cash voucher the server prepared against
// the order; then a set-meal voucher for the discounted dish, confirmed: the question of dropping
// the dish's discount. Each closes by one Esc and nothing is paid or split.
TEST_F(EscOnDineInVoucherOutcomesTest, theVouchersInformationAndConflictCloseByOneEscEach)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    // The voucher's fields stand in the reply itself, beside its code.
    const Json dish = Json::array({"k-1"});
    outcomesWalk(preparePath,
                 {{"the cash voucher prepared", FakeReply::envelope("00", "ok", voucher("1", dish)), false, "afterVoucherInformationDialog"},
                  {"the set meal's conflict with the dish's discount", FakeReply::envelope("00", "ok", voucher("0", dish)), true,
                   "afterVoucherAbnormalDialog"}},
                 keysIn("/afterAccountCashier"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_voucher_outcomes_test
