// Esc on the real window over the dine-in table screen, its checkout and fast food, where the
// dialogs open only on the shop's own data: a table waiting to be cleared, tables to change and
// combine, a whole-bill discount already on and an activity that excludes it, the invoice, a
// weighed line, a taken scan payment, an unpaid counter order, campaigns on a dish and on the cart,
// the order way of fast food. Each dialog is opened by the cashier's taps and closed by one Esc,
// and nothing changes at the server.
#include "esc_walk_fixture.h"

namespace esc_on_the_checkout_more_test {

using namespace esc_on_the_window_test;

// The requests that change an order, a table or the shop's settings at the server: none of them
// may leave on a dialog closed by Esc.
inline const QStringList &changingPaths()
{
    static const QStringList paths{
        QStringLiteral("shop/tessaryBusi/v1/clearTable"),        QStringLiteral("shop/tessaryBusi/v1/closeTable"),
        QStringLiteral("shop/tessaryBusi/v1/changeOrderTable"),  QStringLiteral("shop/tessaryBusi/v1/combineOrderTable"),
        QStringLiteral("shop/tessaryBusi/v1/placeOrder"),        QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount"),
        QStringLiteral("shop/tessaryBusi/v1/postOrderPay"),      QStringLiteral("shop/tessaryBusi/v1/finishPostOrder"),
        QStringLiteral("shop/tessaryBusi/v1/cancelPostOrder"),   QStringLiteral("shop/tessaryBusi/v1/goodsRefund"),
        QStringLiteral("shop/tessaryBusi/v1/closeOrder"),        QStringLiteral("shop/tessaryBusi/v1/submitOrder"),
        QStringLiteral("shop/tessaryBusi/v1/firstPayPay"),       QStringLiteral("shop/shopManage/v1/shopOrderConfig"),
        QStringLiteral("shop/tessaryBusi/v1/createElectronicInvoice"), QStringLiteral("shop/tessaryBusi/v1/revokePostOrderPay"),
        QStringLiteral("shop/tessaryBusi/v1/refundPostOrderPay"),
    };
    return paths;
}

int changesSent(const FakeMerchantServer &server)
{
    int sent = 0;
    for (const QString &path : changingPaths())
        sent += int(server.requestsTo(path).size());
    return sent;
}

// The dine-in floor: two tables to settle (C12, a dish and a weighed fish under a whole-bill
// discount of 9折; C13), two waiting to be cleared (D03, D04), a free one and one ordering (B05)
// from a catalogue whose dish runs two campaigns. The shop issues invoices, splits bills and runs an
// activity that cannot go with a manual discount; the order records hold one unpaid counter order,
// payable and invoiced from its detail.
class EscOnTheCheckoutMoreTest : public EscOnTheDineInCheckoutTest {
protected:
    // The text of the item named `part` within `item`.
    static QString textWithin(QQuickItem *item, const QString &part)
    {
        QList<QQuickItem *> found;
        if (item)
            collect(item, part, found);
        return found.isEmpty() ? QStringLiteral("<none>") : found.first()->property("text").toString();
    }
    Json shopConfig() const override
    {
        Json config = EscOnTheDineInCheckoutTest::shopConfig();
        config["electronicInvoice"] = "1";
        config["isOpenAABill"] = "1";
        return config;
    }
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        const Json tables = Json::array({
            {{"areaId", "A1"}, {"codeDesc", "C12"}, {"tableId", "T12"}, {"tableStatus", "2"}, {"busiOrderId", "B12"}, {"peopleNowNum", 2}},
            {{"areaId", "A1"}, {"codeDesc", "C13"}, {"tableId", "T13"}, {"tableStatus", "2"}, {"busiOrderId", "B13"}, {"peopleNowNum", 3}},
            {{"areaId", "A1"}, {"codeDesc", "D03"}, {"tableId", "T3"}, {"tableStatus", "3"}, {"peopleNum", 4}},
            {{"areaId", "A1"}, {"codeDesc", "D04"}, {"tableId", "T4"}, {"tableStatus", "3"}, {"peopleNum", 4}},
            {{"areaId", "A1"}, {"codeDesc", "A01"}, {"tableId", "T1"}, {"tableStatus", "0"}, {"peopleNum", 4}},
            {{"areaId", "A1"}, {"codeDesc", "B05"}, {"tableId", "T5"}, {"tableStatus", "1"}, {"peopleNowNum", 2}},
        });
        server.setReply("shop/tessaryBusi/v1/listCashierTable",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"}, {"tableCodeList", tables}}})}}));
        const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}},
                                        {{"itemId", "i-2"}, {"skuName", "鲈鱼"}, {"price", 6200}, {"num", 1}, {"spuType", "2"},
                                         {"unitName", "斤"}}});
        server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                        FakeReply::envelope("00", "ok",
                                            {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 10000},
                                             {"goodsAmount", 10000}, {"totalAmount", 9000}, {"orderDiscountAmount", 1000},
                                             {"orderDiscount", {{"discountType", "8"}, {"orderRate", 90}}}}));
        server.setReply("marketing/market/v1/cashierActList",
                        FakeReply::envelope("00", "ok",
                                            {{"data", Json::array({{{"activityId", "act-1"}, {"activityName", "满30减5"},
                                                                    {"activityType", "1"}, {"isUnionVip", "1"},
                                                                    {"isUnionManual", "0"}}})}}));
        const Json spus = Json::array({{{"spuId", "s1"}, {"spuName", "宫保鸡丁"}, {"spuPinyinCode", "gongbaojiding"},
                                        {"marketingTags", Json::array({"满30减5", "第二份半价"})}}});
        server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"groupId", "g1"}, {"groupName", "热菜"}, {"groupType", "1"},
                                                                    {"spuList", spus}}})}}));
        const Json rows = Json::array({{{"goodOrderNo", "NO9"}, {"shortCode", "109"}, {"status", "1"},
                                        {"orderAmount", "18.00"}, {"orderTime", "2026-12-28 11:00:00"}}});
        server.setReply("shop/tessaryBusi/v1/listCashierOrder",
                        FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", {{"orderNum", 1}}}, {"total", 1}}));
        const Json detail = {{"busiOrderId", "B9"}, {"goodOrderNo", "NO9"}, {"status", "1"}, {"checkoutType", "1"},
                             {"orderFlag", "1"}, {"serviceType", "2"}, {"electronicInvoice", "1"}, {"totalAmount", 1800}};
        server.setReply("shop/tessaryBusi/v1/orderH5Detail", FakeReply::envelope("00", QString(), {{"detail", detail}}));
        server.setReply("shop/tessaryBusi/v1/goodDetailsH5",
                        FakeReply::envelope("00", QString(),
                                            {{"rows", Json::array({{{"goodsId", "G2"}, {"spuName", "豆浆"}, {"skuNum", 1},
                                                                    {"payPrice", "1800"}}})}}));
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheCheckoutMoreTest);

// The table screen's own dialogs (clearing, changing and combining tables), the checkout's dialogs
// and panels on the bill's data, the campaigns of a dish on the ordering page, and the close, pay
// and invoice dialogs of an unpaid counter order: one Esc each, and not one change reaches the server.
TEST_F(EscOnTheCheckoutMoreTest, theTablesCheckoutsAndRecordsDialogsCloseByOneEscAndChangeNothing)
{
    const QString table = QStringLiteral("/table");
    ASSERT_TRUE(passTime([&] { return onScreen("tableCard_D03") != nullptr; }, 1000));
    dialogWalk("clear a table", {QStringLiteral("tableCard_D03")}, keysIn("/table"), "cleanTableDialog");
    dialogWalk("change a table", {QStringLiteral("tableChange")}, keysIn("/table"), "selectNeedChangeTable");
    dialogWalk("combine tables", {QStringLiteral("tableCombine")}, keysIn("/table"), "selectNeedChangeTable");
    // The second step of each, over its first: one Esc leads back to the first, which has the keys.
    const auto keysInTheFirstStep = [this] { return onScreen("selectNeedChangeTable") != nullptr && focusInADialog(); };
    for (const auto &[label, entry, picks, second] :
         {std::tuple{"the table to change to", "tableChange", QStringList{QStringLiteral("tableCard_C12")}, "selectToChangeTable"},
          std::tuple{"the table to combine into", "tableCombine",
                     QStringList{QStringLiteral("tableCard_C12"), QStringLiteral("tableCard_C13")}, "selectToCombineTable"}}) {
        SCOPED_TRACE(label);
        tapInTurn({QString::fromLatin1(entry)});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheFirstStep(); }, 1000)) << focusName().toStdString();
        dialogWalk(label, picks + QStringList{QStringLiteral("changeCombinePrimary")}, keysInTheFirstStep, second);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(escape());
        ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(table); }, 5000)) << openNames().join(u' ').toStdString();
    }
    EXPECT_EQ(currentRoute(), table);

    openTheCheckout();
    if (HasFatalFailure())
        return;
    // The reduction over the 9折 in force asks first; so does the activity that excludes it.
    dialogWalk("a reduction against the whole-bill discount", {QStringLiteral("discountEntry9")}, keysIn("/afterAccountCashier"),
               "discountConflictDialog");
    ASSERT_TRUE(passTime([&] { return onScreen("activityTile") != nullptr; }, 1000)) << "no activity";
    dialogWalk("an activity against the whole-bill discount", {QStringLiteral("activityTile")}, keysIn("/afterAccountCashier"),
               "discountConflictDialog");
    dialogWalk("the invoice", {QStringLiteral("billInvoiceSwitch")}, keysIn("/afterAccountCashier"), "openVoiceDialog");
    dialogWalk("a member's login", {QStringLiteral("memberCardButton")}, keysIn("/afterAccountCashier"), "memberInquiryDialog");
    ASSERT_TRUE(namePanelButton(Messages::text("tableChange"), "checkoutTableChange"));
    dialogWalk("change the table", {QStringLiteral("checkoutTableChange")}, keysIn("/afterAccountCashier"), "selectToChangeTable");
    ASSERT_TRUE(namePanelButton(Messages::text("tableCombine"), "checkoutTableCombine"));
    dialogWalk("combine with other tables", {QStringLiteral("checkoutTableCombine")}, keysIn("/afterAccountCashier"),
               "selectNeedChangeTable");
    // The line's gift and discount panels, and the bill's split into equal shares.
    dialogWalk("gift the line", {QStringLiteral("giftButton")}, keysIn("/afterAccountCashier"), "optionsDiscountsGive");
    dialogWalk("discount the line", {QStringLiteral("discountButton")}, keysIn("/afterAccountCashier"), "optionsDiscounts");
    dialogWalk("split the bill", {QStringLiteral("accountOperationScroller>splitButton")}, keysIn("/afterAccountCashier"),
               "splitNumDialog");
    // The weighed line, chosen by its tap, has its weight changed in a panel of its own.
    tapInTurn({QStringLiteral("checkoutLine1")});
    if (HasFatalFailure())
        return;
    dialogWalk("the weighed line's weight", {QStringLiteral("accountOperationScroller>modifyWeightButton")},
               keysIn("/afterAccountCashier"), "accountCheckoutModifyWeighDialog");
    // The guest count, the receivable's wipe menu and its custom amount over the bill.
    dialogWalk("the guest count", {QStringLiteral("checkoutPeopleEdit")}, keysIn("/afterAccountCashier"), "tableOpenMain");
    QQuickItem *receivable = onScreen("billReceivable");
    ASSERT_NE(receivable, nullptr);
    for (QQuickItem *item : findAll(QStringLiteral("billDetailAction")))
        if (receivable->isAncestorOf(item) && drawn(item))
            item->setObjectName(QStringLiteral("receivableWipe"));
    dialogWalk("the wipe menu", {QStringLiteral("receivableWipe")}, keysIn("/afterAccountCashier"), "manualWipeOptionPanel");
    dialogWalk("the custom wipe", {QStringLiteral("receivableWipe"), QStringLiteral("manualWipeOption4")},
               keysIn("/afterAccountCashier"), "manualWipeAmountDialog");
    // Adding dishes puts the ordering page in the checkout's place: one Esc leads to the tables.
    tapInTurn({QStringLiteral("checkoutAddDish")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{table, QStringLiteral("/afterOrderMeal")} && focusIn(QStringLiteral("/afterOrderMeal")); }, 2000))
        << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(backTo("/table")) << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    ++walks;

    // A table ordering: its goods' campaigns on the ordering page.
    walk(table, {QStringLiteral("tableCard_B05")}, QStringLiteral("/afterOrderMeal"));
    tapInTurn({QStringLiteral("tableCard_B05")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return currentRoute() == QStringLiteral("/afterOrderMeal") && focusIn(QStringLiteral("/afterOrderMeal")); }, 2000))
        << routes().join(u' ').toStdString();
    ASSERT_TRUE(passTime([&] { return onScreen("campaignTagArea") != nullptr; }, 1000)) << "no campaign tag";
    dialogWalk("a goods' campaigns", {QStringLiteral("campaignTagArea")}, keysIn("/afterOrderMeal"), "viewMarketingCampaignsDialog");
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();

    ASSERT_TRUE(open("titleBarButton_orders", "/orderDetailMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("orderDetailRight") != nullptr; }, 1000)) << "no order's detail";
    dialogWalk("close the order", {QStringLiteral("orderDetailRight")}, keysIn("/orderDetailMain"), "closeOrderDialog");
    dialogWalk("pay the order", {QStringLiteral("orderDetailLeft")}, keysIn("/orderDetailMain"), "orderPayDialog");
    dialogWalk("the detail's invoice", {QStringLiteral("orderDetailInvoice")}, keysIn("/orderDetailMain"), "openVoiceDialog");
    // Over the order's pay dialog, its invoice: one Esc leads back to the pay dialog.
    tapInTurn({QStringLiteral("orderDetailLeft")});
    if (HasFatalFailure())
        return;
    const auto keysInThePay = [this] { return onScreen("orderPayDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInThePay(); }, 1000)) << focusName().toStdString();
    dialogWalk("the order's invoice", {QStringLiteral("orderPayInvoice")}, keysInThePay, "openVoiceDialog");
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(QStringLiteral("/orderDetailMain")); }, 5000))
        << openNames().join(u' ').toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 3 + 2 + 6 + 4 + 4 + 2 + 4);
    EXPECT_EQ(changesSent(server), 0) << "a dialog closed by Esc changed the order";
}

// The clear-table question names the table; its confirm asks the server once, however often it is
// tapped while the answer is on its way, and the answer closes it: a refusal (its message toasted)
// leaves the table to clear, a success frees it.
TEST_F(EscOnTheCheckoutMoreTest, aTableToClearIsClearedOnceByItsConfirm)
{
    const QString clearPath = QStringLiteral("shop/tessaryBusi/v1/clearTable");
    struct Row {
        const char *card;
        const char *tableId;
        const char *code;
        bool freed;
    };
    for (const Row &row : {Row{"tableCard_D04", "T4", "99", false}, Row{"tableCard_D03", "T3", "00", true}}) {
        SCOPED_TRACE(row.card);
        const qsizetype sent = server.requestsTo(clearPath).size();
        server.setReply(clearPath, FakeReply::held(FakeReply::envelope(row.code, row.freed ? "ok" : "桌台状态已变更")));
        tapInTurn({QString::fromLatin1(row.card)});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return onScreen("cleanTableConfirm") != nullptr && focusInADialog(); }, 1000))
            << openNames().join(u' ').toStdString();
        ASSERT_TRUE(atRest());
        EXPECT_EQ(onScreen("cleanTableTitle")->property("text").toString(), QString::fromLatin1(row.card).mid(10));
        EXPECT_EQ(onScreen("cleanTableContent")->property("text").toString(), Messages::text("areYouSureToClearThePlatform"));
        ASSERT_TRUE(tap("cleanTableConfirm"));
        ASSERT_TRUE(until([&] { return server.heldCount() == 1; }, 10000)) << "no clear sent";
        // The second tap lands on the same button (or on the request cover above it).
        QQuickItem *confirm = onScreen("cleanTableConfirm");
        ASSERT_NE(confirm, nullptr) << "the question closed before its answer";
        ASSERT_TRUE(tap(confirm));
        server.releaseHeld(clearPath);
        ASSERT_TRUE(passTime([&] { return onScreen("cleanTableDialog") == nullptr && !RequestLoading::isShown(); }, 2000))
            << "the question stays after the answer: " << openNames().join(u' ').toStdString();
        ASSERT_TRUE(atRest());
        EXPECT_EQ(server.requestsTo(clearPath).size(), sent + 1) << "the clear is sent once";
        EXPECT_EQ(Json::parse(server.requestsTo(clearPath).last().bodyText().toStdString()).value("tableId", ""), row.tableId);
        EXPECT_EQ(textWithin(onScreen(row.card), QStringLiteral("tableCardStatus")),
                  row.freed ? QString() : Messages::text("notCleaned"));
        EXPECT_EQ(openDialogs(), 0);
        ASSERT_TRUE(until(keysIn("/table"), 5000)) << focusName().toStdString();
    }
    EXPECT_TRUE(toastsSeen.contains(QStringLiteral("桌台状态已变更"))) << toastsSeen.join(u'|').toStdString();
}

// A scan payment already taken on the bill: giving it back asks its reason first, and one Esc
// closes that question with nothing given back. A payment still unknown: asking after it opens its
// wait, which keeps Esc (its reason in the table of kept ones).
TEST_F(EscOnTheCheckoutMoreTest, aTakenScanPaymentsRevokeQuestionClosesByOneEscAndAPendingOnesWaitKeepsIt)
{
    const Json taken = {{"orderPayId", "P1"}, {"busiOrderId", "B12"}, {"payType", "3"}, {"paymentName", "微信"},
                        {"amount", 1000}, {"payAmount", 1000}, {"status", "2"}, {"payStatus", "2"}};
    const Json pending = {{"orderPayId", "P2"}, {"busiOrderId", "B12"}, {"payType", "4"}, {"paymentName", "支付宝"},
                          {"amount", 500}, {"payAmount", 500}, {"status", "1"}, {"payStatus", "1"}, {"requestPayId", "R2"}};
    server.setReply("shop/tessaryBusi/v1/queryPayList",
                    FakeReply::envelope("00", "ok", {{"payList", Json::array({taken, pending})}}));
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("billPaidRow") != nullptr; }, 1000)) << "no payment on the bill";
    QQuickItem *row = onScreen("billPaidRow");
    for (QQuickItem *item : findAll(QStringLiteral("billDetailAction")))
        if (row->isAncestorOf(item) && drawn(item))
            item->setObjectName(QStringLiteral("paidRowRevoke"));
    dialogWalk("give a scan payment back", {QStringLiteral("paidRowRevoke")}, keysIn("/afterAccountCashier"), "refundDialog2");
    EXPECT_EQ(walks, 1);
    SCOPED_TRACE(keepsEsc()[2].what);
    ASSERT_TRUE(passTime([&] { return onScreen("billNonFinalQuery") != nullptr; }, 1000)) << "no pending payment on the bill";
    tapInTurn({QStringLiteral("billNonFinalQuery")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] {
        return onScreen("afterWaitPaymentDialog") && focusInADialog() && !RequestLoading::isShown();
    }, 1000)) << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    const QStringList open = openNames();
    const int dialogs = openDialogs();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), dialogs) << "the wait went on Esc";
    EXPECT_EQ(openNames(), open);
    EXPECT_NE(onScreen("afterWaitPaymentDialog"), nullptr);
    EXPECT_EQ(changesSent(server), 0) << "a payment was given back";
}

// Fast food with campaigns: a goods with two campaign tags, and an activity for the cart.
class EscOnFastFoodCampaignsTest : public EscOnFastFoodTest {
protected:
    void serveLogin() override
    {
        EscOnFastFoodTest::serveLogin();
        serveCampaignTaggedCatalogue();
        server.setReply("marketing/market/v1/cashierActList",
                        FakeReply::envelope("00", "ok",
                                            {{"data", Json::array({{{"activityId", "act-1"}, {"activityName", "满30减5"},
                                                                    {"activityType", "1"}, {"isUnionVip", "1"},
                                                                    {"isUnionManual", "1"}}})}}));
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnFastFoodCampaignsTest);

// A goods' campaigns, the cart's activity and, in the personal centre, the order way: one Esc each,
// and not one change reaches the server.
TEST_F(EscOnFastFoodCampaignsTest, theCampaignsAndTheOrderWayCloseByOneEscAndChangeNothing)
{
    const QString fastFood = QStringLiteral("/quickMealMain");
    ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{fastFood} && focusIn(fastFood); }, 2000))
        << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    ASSERT_TRUE(passTime([&] { return onScreen("campaignTagArea") != nullptr; }, 1000)) << "no campaign tag";
    dialogWalk("a goods' campaigns", {QStringLiteral("campaignTagArea")}, keysIn("/quickMealMain"), "viewMarketingCampaignsDialog");
    EXPECT_TRUE(QuickMealCartState::instance().inCartCounts().isEmpty()) << "the tag's tap put the goods on the cart";
    tapInTurn({QStringLiteral("quickMealGoodsCell")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return QuickMealCartState::instance().inCartCounts().size() == 1 && !RequestLoading::isShown(); }, 2000))
        << "the dish is not on the cart";
    ASSERT_TRUE(passTime([&] { return onScreen("quickMealActivityButton") != nullptr; }, 1000)) << "no activity strip";
    dialogWalk("the cart's activity", {QStringLiteral("quickMealActivityButton")}, keysIn("/quickMealMain"),
               "switchMarketingCampaignsDialog");
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    dialogWalk("the order way", {QStringLiteral("drawerScroller>plateNo")}, keysInTheDrawer(), "setAdvanceOrderTypeDialog");
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/quickMealMain"), 5000)) << focusName().toStdString();
    EXPECT_EQ(walks, 3);
    EXPECT_EQ(changesSent(server), 0) << "a dialog closed by Esc changed the order";
}

} // namespace esc_on_the_checkout_more_test
