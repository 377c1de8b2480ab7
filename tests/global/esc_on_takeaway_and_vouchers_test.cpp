// Esc on the real window over the takeaway page and the voucher verification page, each with what
// the fake merchant server lists (bound stores, takeaway orders, bound voucher platforms, a
// voucher code's preparation): every dialog a cashier opens there by taps (or, for a code, by a
// scanner's burst) is closed by one Esc, nothing else happens, and nothing is accepted, refused,
// refunded, bound or verified at the server.
#include "esc_walk_fixture.h"

#include <map>

namespace esc_on_takeaway_and_vouchers_test {

using esc_on_the_window_test::EscOnTheWindowTest;
using Json = nlohmann::ordered_json;

// The requests sent to paths that hold any of `fragments` (the program's writes).
qsizetype sentTo(const QList<CapturedRequest> &requests, std::initializer_list<const char *> fragments, QStringList *paths = nullptr)
{
    qsizetype count = 0;
    for (const CapturedRequest &r : requests)
        for (const char *fragment : fragments)
            if (r.path.contains(QLatin1String(fragment), Qt::CaseInsensitive)) {
                ++count;
                if (paths)
                    *paths << r.path;
                break;
            }
    return count;
}

// The walks of this file: the takeaway pages and the vouchers' pages.
class EscOnTakeawayAndVouchersTest : public EscOnTheWindowTest {
protected:
    // Taps `field` (a text field's row or the field) and types `text` as a person does.
    void typeInto(const char *field, const QString &text)
    {
        ASSERT_TRUE(passTime([&] { return onScreen(field) != nullptr; }, 1000)) << "no " << field;
        ASSERT_TRUE(settled());
        ASSERT_TRUE(tap(field));
        ASSERT_TRUE(until([&] { return window->activeFocusItem() && window->activeFocusItem()->property("text").isValid(); }, 5000))
            << focusName().toStdString();
        ASSERT_TRUE(typeText(text));
    }
};

// ---- takeaway ---------------------------------------------------------------------------------

// The takeaway page of a shop whose Meituan and Taobao stores are bound, Douyin and JD not (JD
// offers its stores to choose from once a merchant ID is typed), with four orders listed: one
// waiting to be accepted, one whose refund is asked for, one Meituan order on its way, one JD
// order being cooked. Each order's detail comes by its number.
class EscOnTakeawayTest : public EscOnTakeawayAndVouchersTest {
protected:
    static Json bound(const char *flag) { return Json{{"detail", {{"isThirdShop", flag}}}}; }
    static Json order(const char *id, const char *status, const char *platform)
    {
        return {{"busiOrderId", id}, {"daySeq", "12"}, {"status", status}, {"deliveryType", platform},
                {"orderTime", "2026-12-31 18:05:09"}, {"deliveryTime", "2026-12-31 18:45:00"},
                {"userName", "王先生"}, {"userPhone", "138****0000"}, {"realAmt", "36.00"}};
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        server.setReply("shop/shopManage/v1/queryThirdTakeOut", FakeReply::envelope("00", "ok", bound("1")));
        server.setReply("shop/shopManage/v1/queryElemeTakeOut", FakeReply::envelope("00", "ok", bound("1")));
        server.setReply("shop/shopManage/v1/queryDouyinTakeOut", FakeReply::envelope("00", "ok", bound("2")));
        server.setReply("shop/shopManage/v1/queryJDTakeOut", FakeReply::envelope("00", "ok", bound("2")));
        server.setReply("shop/shopManage/v1/queryTakeoutShopDetail",
                        FakeReply::envelope("00", "ok", {{"detail", {{"name", "面馆外卖店"}, {"isOpen", "1"}, {"phone", "0755-1234"},
                                                                     {"address", "科技园南区"}, {"acceptOrderType", "1"}}}}));
        server.setReply("shop/shopManage/v1/queryAuthInfoByJDMerchId",
                        FakeReply::envelope("00", "ok", {{"detail", {{"status", "3"}, {"statusDesc", "选择门店"}}}}));
        server.setReply("shop/shopManage/v1/queryJDShopList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"thirdShopId", "J1"}, {"thirdShopName", "京东一店"}}})}}));
        const Json orders = Json::array({order("B1", "0", "1"), order("B2", "8", "1"), order("B3", "4", "1"), order("B4", "1", "4")});
        server.setReply("shop/tessaryBusi/v1/listDeliveryOrder",
                        FakeReply::envelope("00", "ok", {{"rows", orders}, {"total", orders.size()}}));
        server.setReply("shop/tessaryBusi/v1/sumDeliveryStatus",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"status", "0"}, {"num", 1}}, {{"status", "8"}, {"num", 1}}})}}));
        server.setReply("shop/busiConfig/v1/listPrintedFlow",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"ticketName", "外卖单"}, {"ticketType", "5"}}})}}));
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(QLatin1String("shop/tessaryBusi/v1/orderH5Detail")))
                return std::nullopt;
            const std::string id = Json::parse(r.bodyText().toStdString()).value("goodOrderNo", std::string("B1"));
            const std::map<std::string, std::pair<const char *, const char *>> states{
                {"B1", {"0", ""}}, {"B2", {"8", "0"}}, {"B3", {"4", ""}}, {"B4", {"1", ""}}};
            const auto state = states.contains(id) ? states.at(id) : states.at("B1");
            const Json detail = {{"busiOrderId", id}, {"deliveryOrderId", "P" + id}, {"daySeq", "12"},
                                 {"deliveryType", id == "B4" ? "4" : "1"}, {"deliveryStatus", state.first},
                                 {"refundStatus", state.second}, {"orderTime", "2026-12-31 18:05:09"},
                                 {"orderAmount", 4200}, {"totalAmount", 3600}, {"refundableAmount", 3600},
                                 {"goodsDetailVOList", Json::array({{{"spuName", "宫保鸡丁"}, {"skuNum", 1}, {"totalPrice", "3600"},
                                                                     {"salePrice", "3600"}}})}};
            return FakeReply::envelope("00", "ok", {{"detail", detail}});
        });
    }
    // What would accept, refuse, refund, finish, deliver, bind, unbind or change a store.
    qsizetype writes(QStringList *paths = nullptr) const
    {
        return sentTo(server.requests(), {"accept", "cancel", "refund", "bind", "finish", "prepared", "syncDelivery", "modify",
                                          "updateDevice", "replaceJD"},
                      paths);
    }
    // The order `card` of the list tapped, and its detail shown with its buttons.
    void chooseOrder(int card, const char *id)
    {
        const QString name = QStringLiteral("takeAwayCard_%1").arg(card);
        ASSERT_TRUE(passTime([&] { return onScreen(name) != nullptr; }, 1000)) << "no " << name.toStdString();
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(tap(name.toLatin1().constData()));
        ASSERT_TRUE(passTime([&] {
            QQuickItem *shopOrder = onScreen("takeAwayDetailShopOrderId");
            return shopOrder && shopOrder->property("text").toString().endsWith(QString::fromLatin1(id))
                   && onScreen("takeAwayDetailButton_0") && !RequestLoading::isShown();
        }, 1000)) << "no detail of " << id;
        ASSERT_TRUE(atRest());
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTakeawayTest);

// The store settings: the Meituan store's unbinding page, the Taobao store's unbinding question,
// Douyin's binding guide and its authorisation, JD's merchant ID and its stores to choose from.
// The orders: refusing an order, refusing and agreeing to a refund, refunding an order on its way,
// its reprint, a JD order's refund; the history tab's dates and drop-downs. The goods: the kitchen
// printing of a chosen dish. Each closes by one Esc and nothing reaches the server.
TEST_F(EscOnTakeawayTest, itsDialogsCloseByOneEscEachAndNothingIsSent)
{
    const QString page = QStringLiteral("/takeAwayPageMain");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_aggregatedTakeout", "/takeAwayPageMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("takeAwayAdministration") && onScreen("takeAwaySettingsUnbind"); }, 2000))
        << "no bound store's settings";

    // The store settings, platform by platform.
    dialogWalk("Meituan's unbinding page", {QStringLiteral("takeAwaySettingsUnbind")}, keysIn("/takeAwayPageMain"),
               "takeAwayDialogOnWindow");
    dialogWalk("Taobao's unbinding question", {QStringLiteral("takeAwaySettingsPlatform_1"), QStringLiteral("takeAwaySettingsUnbind")},
               keysIn("/takeAwayPageMain"));
    dialogWalk("Douyin's binding guide", {QStringLiteral("takeAwaySettingsPlatform_2"), QStringLiteral("takeAwayGoBindButton")},
               keysIn("/takeAwayPageMain"), "bindDouYinDialog");
    dialogWalk("Douyin's authorisation", {QStringLiteral("takeAwayGoBindButton"), QStringLiteral("bindDouYinContinue")},
               keysIn("/takeAwayPageMain"), "bindDouYinEmpowerDialog");
    dialogWalk("JD's merchant ID", {QStringLiteral("takeAwaySettingsPlatform_3"), QStringLiteral("takeAwayGoBindButton")},
               keysIn("/takeAwayPageMain"), "jdSqDialog");
    openedWalk("JD's stores", [&] {
        tapInTurn({QStringLiteral("takeAwayGoBindButton")});
        if (HasFatalFailure())
            return;
        typeInto("jdSqMerchantId", QStringLiteral("778899"));
        if (HasFatalFailure())
            return;
        tapInTurn({QStringLiteral("jdSqConfirm")});
    }, keysIn("/takeAwayPageMain"), "shopListDialog");
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/queryJDShopList")).size(), 1);

    // The orders.
    tapInTurn({QStringLiteral("takeAwayAdministrationTab_1")});
    if (HasFatalFailure())
        return;
    chooseOrder(0, "B1");
    dialogWalk("refuse the order", {QStringLiteral("takeAwayDetailButton_0")}, keysIn("/takeAwayPageMain"), "takeAwayDialog");
    chooseOrder(1, "B2");
    dialogWalk("refuse the refund", {QStringLiteral("takeAwayDetailButton_0")}, keysIn("/takeAwayPageMain"), "takeAwayDialog");
    dialogWalk("agree to the refund", {QStringLiteral("takeAwayDetailButton_1")}, keysIn("/takeAwayPageMain"), "takeAwayDialog");
    chooseOrder(2, "B3");
    dialogWalk("refund the order", {QStringLiteral("takeAwayDetailButton_0")}, keysIn("/takeAwayPageMain"), "takeAwayDialog");
    dialogWalk("reprint the order", {QStringLiteral("takeAwayDetailButton_1")}, keysIn("/takeAwayPageMain"));
    chooseOrder(3, "B4");
    dialogWalk("refund the JD order", {QStringLiteral("takeAwayDetailButton_0")}, keysIn("/takeAwayPageMain"));
    dialogWalk("the history's dates", {QStringLiteral("takeAwayStatusTab_5"), QStringLiteral("takeAwayHistorySelected")},
               keysIn("/takeAwayPageMain"));
    menuWalk(page, {QStringLiteral("takeAwayStatusMenu"), QStringLiteral("takeAwayPlatformMenu")});
    if (HasFatalFailure())
        return;

    // The goods: a dish chosen, its kitchen printing.
    tapInTurn({QStringLiteral("takeAwayAdministrationTab_2"), QStringLiteral("classifyCommodityCell_0")});
    if (HasFatalFailure())
        return;
    dialogWalk("the kitchen printing", {QStringLiteral("classifyKitchenPrint")}, keysIn("/takeAwayPageMain"),
               "takeAwaySetKitchenStallDialog");
    // JD's goods, not bound: its binding starts from the goods tab too.
    dialogWalk("JD's merchant ID from the goods", {QStringLiteral("productManagerPlatform_2"), QStringLiteral("takeAwayGoBindButton")},
               keysIn("/takeAwayPageMain"), "jdSqDialog");

    QStringList sent;
    EXPECT_EQ(writes(&sent), 0) << sent.join(u' ').toStdString();
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 6 + 7 + 2 + 2);
}

// The takeaway page of a shop with no store bound: its binding view.
class EscOnTheTakeawayBindingTest : public EscOnTakeawayTest {
protected:
    void serveLogin() override
    {
        EscOnTakeawayTest::serveLogin();
        for (const char *path : {"shop/shopManage/v1/queryThirdTakeOut", "shop/shopManage/v1/queryElemeTakeOut"})
            server.setReply(path, FakeReply::envelope("00", "ok", bound("2")));
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheTakeawayBindingTest);

// Each platform's row of the binding view opens its binding (the browser hand-over of Meituan and
// Taobao, Douyin's guide, JD's merchant ID): one Esc closes it and nothing is bound.
TEST_F(EscOnTheTakeawayBindingTest, eachPlatformsBindingClosesByOneEscAndNothingIsBound)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_aggregatedTakeout", "/takeAwayPageMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("takeAwayLogin") != nullptr; }, 2000)) << "no binding view";
    const std::pair<const char *, const char *> rows[] = {{"takeAwayBindMeituan", "takeAwayDialogOnWindow"},
                                                          {"takeAwayBindEleme", "takeAwayDialogOnWindow"},
                                                          {"takeAwayBindDouyin", "bindDouYinDialog"},
                                                          {"takeAwayBindJd", "jdSqDialog"}};
    for (const auto &[row, dialog] : rows) {
        dialogWalk(row, {QString::fromLatin1(row)}, keysIn("/takeAwayPageMain"), dialog);
        if (HasFatalFailure())
            return;
    }
    QStringList sent;
    EXPECT_EQ(writes(&sent), 0) << sent.join(u' ').toStdString();
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 4);
}

// ---- vouchers ---------------------------------------------------------------------------------

// The voucher verification page of a shop with Meituan and Douyin bound; the server prepares
// every code as a voucher for two.
class EscOnVouchersTest : public EscOnTakeawayAndVouchersTest {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        server.setReply("shop/shopManage/v1/queryGroupPurchaseStatus",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"groupPurchaseType", "1"}, {"bindStatus", "1"}},
                                                                               {{"groupPurchaseType", "2"}, {"bindStatus", "1"}}})}}));
        server.setReply(preparePath, FakeReply::envelope("00", "ok", {{"data", {{"count", 2}, {"title", "双人餐"}}}}));
    }
    qsizetype consumes() const { return server.requestsTo(QString::fromLatin1(consumePath)).size(); }
    static constexpr const char *preparePath = "marketing/coupon-verify/v1/appPrepare";
    static constexpr const char *consumePath = "marketing/coupon-verify/v1/appConsume";
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnVouchersTest);

// The verify confirm of a code typed on the keypad and of one scanned, on each bound platform;
// the records' dates and their three drop-downs. Nothing is verified.
TEST_F(EscOnVouchersTest, theConfirmOfACodeAndTheRecordsFiltersCloseByOneEscAndNothingIsVerified)
{
    const QString page = QStringLiteral("/vouchesVerifyMain");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_vouchers_verify", "/vouchesVerifyMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("vouchesVerifyScanView") != nullptr; }, 2000)) << "no scan view";
    ASSERT_TRUE(atRest());

    // A code typed on the keypad, and the verify key.
    dialogWalk("the confirm of a typed code",
               {QStringLiteral("vouchesVerifyMode_input"), QStringLiteral("vouchesKey_1"), QStringLiteral("vouchesKey_2"),
                QStringLiteral("vouchesKey_00"), QStringLiteral("vouchesKey_verify")},
               keysIn("/vouchesVerifyMain"), "vouchesVerifyConfirmView");
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(preparePath)).size(), 1);
    // On Douyin, in the scan view: a scanner's burst.
    openedWalk("the confirm of a scanned code", [&] {
        tapInTurn({QStringLiteral("vouchesVerifyMerch_1"), QStringLiteral("vouchesVerifyMode_scan")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen("vouchesVerifyScanField") && onScreen("vouchesVerifyScanField")->hasActiveFocus(); }, 1000))
            << focusName().toStdString();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(scan(QStringLiteral("112233445566")));
    }, keysIn("/vouchesVerifyMain"), "vouchesVerifyConfirmView");
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(preparePath)).size(), 2);

    // The records.
    tapInTurn({QStringLiteral("vouchesVerifyTab_1")});
    if (HasFatalFailure())
        return;
    dialogWalk("the records' dates", {QStringLiteral("vouchesDetailDateBox")}, keysIn("/vouchesVerifyMain"),
               "vouchersVerifyDetailDateSelectView");
    menuWalk(page, {QStringLiteral("vouchesDetailNameCodeMenu"), QStringLiteral("vouchesDetailTypeMenu"),
                    QStringLiteral("vouchesDetailOperationMenu")});
    if (HasFatalFailure())
        return;
    // The page's own personal-centre drawer.
    drawerWalk(page, "vouchesVerifyPersonalCenter", "endDrawerUserInfo");
    EXPECT_EQ(consumes(), 0) << "a voucher was verified";
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 2 + 1 + 3 + 1);
}

// The voucher code dialogs of the selling road, in a shop that verifies vouchers before ordering
// and takes Meituan vouchers: a free table (A01) to order at, and a table to settle (C12).
class EscOnVoucherCodesOfTheDineInTest : public esc_on_the_window_test::EscOnTheDineInCheckoutTest {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheDineInCheckoutTest::shopConfig();
        config["consumeCouponBeforeOrderFlag"] = "1";
        return config;
    }
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        const Json free = {{"areaId", "A1"}, {"codeDesc", "A01"}, {"tableId", "T1"}, {"tableStatus", "0"}, {"peopleNum", 4}};
        const Json toSettle = {{"areaId", "A1"}, {"codeDesc", "C12"}, {"tableId", "T12"}, {"tableStatus", "2"},
                               {"busiOrderId", "B12"}, {"peopleNowNum", 2}};
        server.setReply("shop/tessaryBusi/v1/listCashierTable",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
                                                                    {"tableCodeList", Json::array({free, toSettle})}}})}}));
        server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}}));
        server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", Json::object()}}));
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付"),
                                                                               payMethod("v1", "5", "美团券")})}}));
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnVoucherCodesOfTheDineInTest);

// On the ordering page, "团购先核销" opens the code dialog of a voucher verified before ordering;
// on the checkout, the Meituan voucher pay method opens the code dialog of a voucher paid with.
// Each closes by one Esc, and no code is prepared, verified or paid with.
TEST_F(EscOnVoucherCodesOfTheDineInTest, theVoucherCodeDialogsCloseByOneEscAndNothingIsSent)
{
    ASSERT_TRUE(passTime([&] { return onScreen("tableCard_A01") != nullptr; }, 1000));
    tapInTurn({QStringLiteral("tableCard_A01"), QStringLiteral("tableOpenConfirm")});
    if (HasFatalFailure())
        return;
    const QString ordering = QStringLiteral("/afterOrderMeal");
    ASSERT_TRUE(passTime([&] { return currentRoute() == ordering && !RequestLoading::isShown() && focusIn(ordering); }, 2000))
        << routes().join(u' ').toStdString();
    dialogWalk("a voucher verified before ordering", {QStringLiteral("consumerGroupPurchaseFirst")}, keysIn("/afterOrderMeal"),
               "couponVerificationScanCodeDialog");
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();

    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan"), QStringLiteral("payMethodVoucher")}));
    dialogWalk("a voucher paid with", {QStringLiteral("payMethodVoucher")}, keysIn("/afterAccountCashier"),
               "voucherVerificationScanCodeDialog");
    QStringList sent;
    EXPECT_EQ(sentTo(server.requests(), {"coupon-verify", "postOrderPay", "couponConsume", "verifyCoupon"}, &sent), 0)
        << sent.join(u' ').toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_takeaway_and_vouchers_test
