// A waiter's road through the program's root view at 1920 x 1080, in zh_CN and en_US, against the
// fake merchant server and the fake clock: a free table opens through the opening panel (guest
// count on the keypad, a commission staff member from the list), goods go into the cart, a burst
// of "placeOrder" taps places one order, and the table screen shows the table ordered. The voucher
// code dialogs are drawn on the same root view.
#include "ordering_flow_fixture.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/coupon_providers.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QPointer>
#include <QTest>
#include "shared_process.h"

namespace {

struct PlacementFlowTest : WaiterRoadTest {
    void shot(const QString &name) { WaiterRoadTest::shot(QStringLiteral("module/placement/") + name); }
    static GoodsInfo flowLine(const char *spuId, const char *name, qint64 price, qint64 num)
    {
        GoodsInfo line;
        line.spuId = QString::fromLatin1(spuId);
        line.skuId = QStringLiteral("sku-") + QString::fromLatin1(spuId);
        line.skuName = QString::fromUtf8(name);
        line.price = price;
        line.num = num;
        line.spuType = QStringLiteral("0");
        return line;
    }
};

TEST_F(PlacementFlowTest, AFreeTableOpensWithItsGuestsAndStaffAndABurstOfTapsPlacesOneOrder)
{
    floorPlanShop(false);
    answerTables(TableJson::array({areaRow("A1", "大厅",
                                           {tableRow("T6", "A06", "0", "A1", {{"peopleNum", 6}}),
                                            tableRow("T2", "A02", "2", "A1", {{"busiOrderId", "B2"}, {"peopleNowNum", 2}})})}));
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
    server.setReply("/shop/userManage/v1/staffList",
                    FakeReply::envelope("00", "ok",
                                        {{"rows", {{{"staffId", "S1"}, {"staffName", "王芳"}, {"mobile", "13800000001"}},
                                                   {{"staffId", "S2"}, {"staffName", "Li Lei"}, {"mobile", "13800000002"}}}}}));
    server.setReply("shop/tessaryBusi/v1/placeOrder", FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
    // The ordering page's browser shows the shop's goods.
    serveGoods();
    int round = 0;
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        loadRoot();
        enterTableScreen();
        settle();

        // The free table proposes its six seats, selected: the first key replaces them.
        ASSERT_TRUE(tap(QStringLiteral("tableCard_A06")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("tableOpenMain")));
        QQuickItem *field = onScreen(QStringLiteral("tableOpenGuestField"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->property("selectedText").toString(), QStringLiteral("6"));
        for (const char *key : {"tableOpenKey3", "tableOpenKey0", "tableOpenKey5"})
            ASSERT_TRUE(tap(QString::fromLatin1(key)));
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("305"));
        // A fourth digit is refused (the toast itself is checked without the root view).
        ASSERT_TRUE(tap(QStringLiteral("tableOpenKey1")));
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("305"));
        shot(QStringLiteral("table_open_keypad_") + suffix);

        // The commission row shows the staff list; a tap chooses, a second tap would clear.
        ASSERT_TRUE(tap(QStringLiteral("tableOpenCommissionRow")));
        ASSERT_TRUE(until([&] {
            harness->processEvents();
            return onScreen(QStringLiteral("tableOpenStaffRow1")) != nullptr;
        }));
        settle();
        ASSERT_TRUE(tap(QStringLiteral("tableOpenStaffRow0")));
        settle();
        EXPECT_EQ(onScreen(QStringLiteral("tableOpenCommissionValue"))->property("text").toString(), QStringLiteral("王芳"));
        shot(QStringLiteral("table_open_staff_") + suffix);

        ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        const TableJson opened = bodyOf(QStringLiteral("shop/tessaryBusi/v1/openTableV2"), round);
        EXPECT_EQ(opened["guestNum"], "305");
        EXPECT_EQ(opened["commissionStaffId"], "S1");
        settle();

        // The ordering page with two lines and the guest ticket switched off.
        QPointer<AfterShoppingTrolleyLogic> cart = qobject_cast<AfterShoppingTrolleyLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
        ASSERT_TRUE(cart);
        ASSERT_TRUE(until([&] { return cart->tableInfo != nullptr; }));
        cart->addGoodsList(flowLine("bowl-rice", "米饭", 200, 2));
        cart->addGoodsList(flowLine("fish", "清蒸鲈鱼", 8800, 1));
        bool guestOn = false;
        bool productionOn = false;
        QObject::connect(cart, &AfterShoppingTrolleyLogic::updated, cart, [&] {
            guestOn = cart->isPrintGuestOrder;
            productionOn = cart->isPrintProductionOrder;
        });
        settle();
        // The browser beside the cart shows the shop's goods.
        ASSERT_TRUE(until([&] {
            settle();
            return onScreen(QStringLiteral("goodsSpuItemWidget")) || onScreen(QStringLiteral("goodsSpuImageItemWidget"));
        }));
        ASSERT_TRUE(tap(QStringLiteral("trolleyPrintCustomer")));
        settle();
        EXPECT_FALSE(cart->isPrintGuestOrder);
        shot(QStringLiteral("ordering_page_") + suffix);

        const auto placed = [&] { return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/placeOrder")).size(); };
        const qsizetype before = placed();
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(tap(QStringLiteral("trolleyPlaceOrder")));
            clock.advance(200);
        }
        clock.advance(299);
        harness->processEvents();
        EXPECT_EQ(placed(), before);
        clock.advance(1);
        ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
        EXPECT_EQ(placed(), before + 1);
        const TableJson body = bodyOf(QStringLiteral("shop/tessaryBusi/v1/placeOrder"), round);
        EXPECT_EQ(body["tableId"], "T6");
        EXPECT_TRUE(body["busiOrderId"].is_null()) << "a freshly opened table has no order yet";
        EXPECT_EQ(body["isPrintGuestOrder"], "0");
        EXPECT_EQ(body["isPrintProductionOrder"], "1");
        EXPECT_EQ(body["goodsList"].size(), 2u);
        EXPECT_TRUE(guestOn);
        EXPECT_TRUE(productionOn);
        settle();
        ASSERT_TRUE(table("T6"));
        EXPECT_EQ(table("T6")->tableStatus, QStringLiteral("2"));
        EXPECT_EQ(table("T6")->busiOrderId, QStringLiteral("B6"));
        noWarnings();
        closeRoot();
        // The next language opens the same free table again.
        ++round;
    }
}

TEST_F(PlacementFlowTest, TheVoucherCodeDialogsInBothLanguages)
{
    PayTypeInfo meituan;
    meituan.paymentType = QStringLiteral("5");
    meituan.paymentName = QStringLiteral("美团券");
    PayTypeInfo douyin;
    douyin.paymentType = QStringLiteral("6");
    douyin.paymentName = QStringLiteral("抖音券");
    coupon_providers::fill(QStringLiteral("1"), {douyin, meituan});
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        loadRoot();
        settle();
        bool closed = false;
        std::optional<QString> answer = QStringLiteral("unset");
        [](bool *done, std::optional<QString> *out) -> QCoro::Task<> {
            *out = co_await voucher_scan_out::scanCouponCode();
            *done = true;
        }(&closed, &answer);
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("couponVerificationScanCodeDialog")));
        ASSERT_TRUE(onScreen(QStringLiteral("couponType1")));
        shot(QStringLiteral("coupon_verification_scan_") + suffix);
        // The keypad half, then the close button answers nothing.
        ASSERT_TRUE(tap(QStringLiteral("consumerSwitchScanOrInput")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("vouchesVerifyInputView")));
        ASSERT_TRUE(tap(QStringLiteral("vouchesKey_7")));
        ASSERT_TRUE(tap(QStringLiteral("vouchesKey_00")));
        EXPECT_EQ(onScreen(QStringLiteral("vouchesInputField"))->property("text").toString(), QStringLiteral("700"));
        shot(QStringLiteral("coupon_verification_keypad_") + suffix);
        ASSERT_TRUE(tap(QStringLiteral("vouchesKey_verify")));
        ASSERT_TRUE(until([&] { return closed; }));
        // The typed code is what the dialog answers its opener.
        EXPECT_EQ(answer, std::optional<QString>(QStringLiteral("700")));

        closed = false;
        [](bool *done, std::optional<QString> *out) -> QCoro::Task<> {
            *out = co_await voucher_scan_out::scanVoucherCode();
            *done = true;
        }(&closed, &answer);
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("voucherVerificationScanCodeDialog")));
        shot(QStringLiteral("voucher_verification_scan_") + suffix);
        AppNavigator::instance().pop();
        ASSERT_TRUE(until([&] { return closed; }));
        // Closed without a code: the opener gets nothing.
        EXPECT_FALSE(answer.has_value());
        noWarnings();
        closeRoot();
    }
}

// The server refuses the order because goods changed: the dialog lists every changed goods with
// the server's description, and once it is acknowledged their lines leave the cart.
TEST_F(PlacementFlowTest, ChangedGoodsAreListedByTheirDialogAndLeaveTheCart)
{
    floorPlanShop(false);
    answerTables(TableJson::array({areaRow("A1", "大厅", {tableRow("T6", "A06", "0", "A1", {{"peopleNum", 2}})})}));
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
    server.setReply("shop/tessaryBusi/v1/placeOrder",
                    FakeReply::envelope("EBO004", "goods changed",
                                        {{"errSkuList", {{{"skuId", "sku-fish"}, {"skuName", "清蒸鲈鱼"}, {"errType", "1"}, {"errDesc", "已下架"}},
                                                         {{"skuId", "sku-soup"}, {"skuName", "酸辣汤"}, {"errType", "2"}, {"errDesc", "价格变更"}}}}}));
    server.setReply("shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu", FakeReply::envelope("00", "ok", {{"rows", TableJson::array()}}));
    serveGoods();
    loadRoot();
    enterTableScreen();
    settle();
    ASSERT_TRUE(tap(QStringLiteral("tableCard_A06")));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
    settle();
    QPointer<AfterShoppingTrolleyLogic> cart = qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    ASSERT_TRUE(cart);
    ASSERT_TRUE(until([&] { return cart->tableInfo != nullptr; }));
    cart->addGoodsList(flowLine("porridge", "白粥", 200, 2));
    cart->addGoodsList(flowLine("fish", "清蒸鲈鱼", 8800, 1));
    cart->addGoodsList(flowLine("soup", "酸辣汤", 1800, 1));
    settle();
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("goodsSpuItemWidget")) || onScreen(QStringLiteral("goodsSpuImageItemWidget"));
    }));
    // Placed as the button places it, once the half second of its debounce has passed.
    cart->takeOrder();
    clock.advance(500);
    ASSERT_TRUE(until([&] {
        harness->processEvents();
        return !server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/placeOrder")).isEmpty();
    }));
    ASSERT_TRUE(until([&] {
        harness->processEvents();
        return onScreen(QStringLiteral("goodsInfoChangeListDialog")) != nullptr;
    }));
    settle();
    // Each row: the goods' name, then the server's description.
    QStringList rows;
    for (int i = 0; i < 3; ++i) {
        QQuickItem *row = onScreen(QStringLiteral("goodsChangeRow%1").arg(i));
        if (!row)
            break;
        QStringList texts;
        for (QQuickItem *child : row->childItems())
            texts << child->property("text").toString();
        rows << texts.join(QStringLiteral("|"));
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("清蒸鲈鱼|已下架"), QStringLiteral("酸辣汤|价格变更")}));
    ASSERT_TRUE(tap(QStringLiteral("goodsChangeIKnow")));
    ASSERT_TRUE(until([&] { return cart && cart->goodsList.size() == 1; }));
    EXPECT_EQ(cart->goodsList.first().spuId, QStringLiteral("porridge"));
    EXPECT_EQ(onScreen(QStringLiteral("goodsInfoChangeListDialog")), nullptr);
    noWarnings();
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PlacementFlowTest);
