// The dine-in checkout through the program's start wiring and root view at 1920 x 1080, against the
// fake merchant server and the fake clock: the table's bill is asked for with the exact body, the
// page shows it, the customer screen's link gets the order page and the serial price display the
// total; the table's member through the member controllers; the pre-settlement statement from the
// tap to the printer; adding dishes and leaving a re-opened order; the page's end drawer.
#include "stand_in_customer_screen.h"
#include "global/module/after_payment_home/table/table_root_view_fixture.h"
#include "module/app_bar/end_drawer_checks.h"

#include "global/app_start.h"
#include "global/sub_window_manager.h"
#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/peripheral/serial/serial_device_model.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "counter_devices.h"
#include "pty_pair.h"
#include "screenshot.h"
#include "utils/app_clock.h"
#include "utils/deployment_config.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>

namespace {

using FlowJson = nlohmann::ordered_json;

FlowJson flowLine(const char *name, qint64 price, qint64 num, FlowJson extra = FlowJson::object())
{
    FlowJson line = {{"itemId", std::string("i-") + name}, {"skuName", name}, {"price", price},
                     {"num", num}, {"spuType", "0"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line[it.key()] = it.value();
    return line;
}

// Twelve lines: a held dish, a packed one, a gift, a weighed fish and a set meal for two among them.
FlowJson twelveLineBill()
{
    FlowJson lines = FlowJson::array();
    lines.push_back(flowLine("宫保鸡丁 Kung Pao", 3800, 1, {{"waitStatus", "0"}}));
    lines.push_back(flowLine("扬州炒饭 Fried rice", 2200, 2, {{"isPackage", "1"}}));
    lines.push_back(flowLine("凉拌黄瓜 Cucumber", 1200, 1, {{"cashierGoodsDiscount", {{"discountType", "11"}}}}));
    lines.push_back(flowLine("清蒸鲈鱼 Sea bass", 13600, 1, {{"spuType", "2"}, {"goodsWeight", 0.5}}));
    lines.push_back(flowLine("双人套餐 Set for two", 9800, 2,
                             {{"spuType", "3"},
                              {"fixedSkuList", {{{"skuName", "米饭 Rice"}, {"num", 2}}, {{"skuName", "例汤 Soup"}}}},
                              {"optionalSkuList", {{{"skuName", "柠檬茶 Lemon tea"}, {"num", 1}}}}}));
    for (const char *name : {"麻婆豆腐 Mapo tofu", "酸辣汤 Hot sour soup", "蒜蓉菜心 Greens", "啤酒 Beer",
                             "可乐 Cola", "红烧肉 Braised pork", "饺子 Dumplings"})
        lines.push_back(flowLine(name, 1000, 1));
    return {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 25630}, {"goodsAmount", 26800},
            {"totalAmount", 25630}, {"orderDiscountAmount", 1170}, {"remark", "少辣 Less spicy"}};
}

struct CheckoutFlowTest : TableRootViewTest {
    PtyPair pty;
    QLocalSocket customer;
    QByteArray customerBytes;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"orderAddNewGoods", "orderPrintPreTicket"});
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("00", "ok", twelveLineBill()));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", "ok", {{"payList", FlowJson::array()}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/cashierActList"), FakeReply::envelope("00", "ok", {{"data", FlowJson::array()}}));
    }
    void TearDown() override
    {
        closeRoot();
        SubWindowManager::instance().close();
        DeploymentConfig::instance().clear();
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }

    // The price display on a pseudo-terminal, switched on as the settings page saves it.
    void plugPriceDisplay()
    {
        ASSERT_TRUE(pty.isValid());
        ::plugPriceDisplay(pty);
    }
    void openCustomerScreen() { ASSERT_NO_FATAL_FAILURE(openStandInCustomerScreen(home.path(), customer, customerBytes)); }
    QStringList customerMethods() const
    {
        QStringList out;
        for (const QByteArray &line : customerBytes.split('\n'))
            if (!line.isEmpty())
                out << QJsonDocument::fromJson(line).object().value(QStringLiteral("method")).toString();
        return out;
    }
    // The pages the customer screen was told to show ("subDisplayPage": 0 banner, 2 pay, ...).
    QList<int> customerPages() const
    {
        QList<int> out;
        for (const QByteArray &line : customerBytes.split('\n')) {
            const QJsonObject message = QJsonDocument::fromJson(line).object();
            if (message.value(QStringLiteral("method")).toString() == QStringLiteral("subDisplayPage"))
                out << message.value(QStringLiteral("arguments")).toObject().value(QStringLiteral("subDisplayPage")).toInt(-1);
        }
        return out;
    }
    QStringList visibleTexts(const char *name) const
    {
        QStringList out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->opacity() > 0)
                out << item->property("text").toString();
        return out;
    }
    QPointer<AfterAccountShoppingTrolleyLogic> registeredCart() const
    {
        return qobject_cast<AfterAccountShoppingTrolleyLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AfterAccountShoppingTrolleyLogic")));
    }
    // The checkout has slid in and shows no request spinner: a tap lands on the button (on a
    // loaded machine the slide moves on between finding a button and the tap reaching it, and
    // a tap on the spinner's barrier only closes the spinner).
    bool pageInPlace()
    {
        return harness->waitFor([&] { return !pageSliding(QStringLiteral("afterAccountCashier")) && !RequestLoading::isShown(); }, 10000);
    }
    void shot(const QString &name)
    {
        EXPECT_TRUE(harness->waitFor([&] {
            for (QQuickItem *toast : harness->findAll(QStringLiteral("toast")))
                if (toast->isVisible()) {
                    clock.advance(100);
                    return false;
                }
            return !pageSliding(QStringLiteral("afterAccountCashier"));
        }, 10000)) << name.toStdString();
        harness->processEvents();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/after_account/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    // Runs the fake clock for the printer workers, never faster than real time: the network's
    // timeouts run on the same clock and must not run out before a loaded machine has answered.
    bool pumpPrinting(const std::function<bool()> &done, int realMs = 60000)
    {
        return IdleClock::runPaced(clock, done, realMs);
    }
    // The root view in that language with the checkout of flowTable() pushed, its bill asked for
    // and the page slid in.
    void openCheckoutIn(const char *lang, const char *country)
    {
        language(lang, country);
        loadRoot();
        const int before = int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).size());
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
        ASSERT_TRUE(until([&] { return int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).size()) > before; }));
        ASSERT_TRUE(pageInPlace());
    }
    static std::shared_ptr<TableInfo> flowTable(const char *status = "2")
    {
        return std::make_shared<TableInfo>(QStringLiteral("A1"), QStringLiteral("B12"), QStringLiteral("C12"), 3, 4,
                                           QStringLiteral("T12"), QString::fromLatin1(status));
    }
};

} // namespace

TEST_F(CheckoutFlowTest, TheTablesBillReachesThePageTheCustomerScreenAndThePriceDisplay)
{
    plugPriceDisplay();
    openCustomerScreen();
    int round = 0;
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        loadRoot();
        customerBytes.clear();
        pty.readAvailable();
        // The table screen hands the table under "tableKey"; the ordering page may hand the
        // table itself.
        QVariantMap args;
        if (round == 0) {
            args.insert(QStringLiteral("tableKey"), QVariant::fromValue(flowTable()));
        } else {
            args = QJsonDocument::fromJson(QByteArray::fromStdString(flowTable()->toJson().dump())).toVariant().toMap();
        }
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), args);
        ASSERT_TRUE(until([&] { return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).size() > round; }));
        // The page shows the bill once its answer is in.
        ASSERT_TRUE(until([&] {
            QPointer<AfterAccountShoppingTrolleyLogic> cart = registeredCart();
            return cart && cart->goodsList.size() == 12;
        }));
        settle();
        const QList<CapturedRequest> previews = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"));
        EXPECT_EQ(previews.at(round).bodyText().toStdString(),
                  R"({"tableId":"T12","shopId":"S1","busiOrderId":"B12","tel":null,"source":"2","countryDialCode":null,)"
                  R"("couponEntity":null,"cancelCoupon":null,"logoutMember":null,"version":"1","useMemberFlag":null})");

        ASSERT_TRUE(onScreen(QStringLiteral("afterAccountShoppingTrolley")));
        EXPECT_EQ(onScreen(QStringLiteral("checkoutTableNumber"))->property("text").toString(),
                  Messages::text(QStringLiteral("tableNumber")) + QStringLiteral(":C12"));
        EXPECT_FALSE(onScreen(QStringLiteral("checkoutTableNumber"))->property("truncated").toBool());
        EXPECT_EQ(onScreen(QStringLiteral("checkoutTotalGoodsAmount"))->property("text").toString(), QStringLiteral("￥256.30"));
        QQuickItem *struck = onScreen(QStringLiteral("checkoutGoodsAmount"));
        ASSERT_TRUE(struck);
        EXPECT_EQ(struck->property("text").toString(), QStringLiteral("￥268.00"));
        EXPECT_GT(struck->opacity(), 0);
        const QStringList quantities = visibleTexts("quantityText");
        EXPECT_TRUE(quantities.contains(QStringLiteral("*0.5"))) << quantities.join(' ').toStdString();
        EXPECT_TRUE(quantities.contains(QStringLiteral("*4"))) << "two rice per set times two sets";
        EXPECT_EQ(visibleTexts("waitTag").size(), 1);
        EXPECT_EQ(visibleTexts("packTag").size(), 1);
        EXPECT_EQ(visibleTexts("giftTag").size(), 1);

        ASSERT_TRUE(until([&] {
            harness->processEvents();
            return customerMethods().contains(QStringLiteral("goodsList"));
        }));
        EXPECT_TRUE(customerMethods().contains(QStringLiteral("subDisplayPage")));
        QByteArray shown;
        ASSERT_TRUE(until([&] {
            harness->processEvents();
            shown += pty.readAvailable();
            return shown.contains("\x1BQA256.30\r");
        })) << shown.toHex(' ').toStdString();
        shot(QStringLiteral("checkout_12_lines_") + suffix);
        if (round == 1) {
            longestTranslationsFit(QStringLiteral("checkout with 12 lines"), [&](const QString &table) { shot(QStringLiteral("checkout_12_lines_") + table); });
            // Right to left the checkout is mirrored: the cart that stands at the left stands as
            // far in from the right.
            const auto cartCentre = [&] {
                QQuickItem *cartPane = onScreen(QStringLiteral("afterAccountShoppingTrolley"));
                return cartPane ? cartPane->mapToScene(QPointF(cartPane->width() / 2, 0)).x() : -1.0;
            };
            const qreal leftToRight = cartCentre();
            longestTranslationsFit(QStringLiteral("checkout with 12 lines"), [&](const QString &table) {
                EXPECT_NEAR(cartCentre(), harness->window()->width() - leftToRight, 2) << table.toStdString();
                shot(QStringLiteral("checkout_12_lines_") + table);
            }, {QStringLiteral("ar_SA"), QStringLiteral("ug_CN")});
        }

        // Batch mode with the set meal and the fish marked.
        QPointer<AfterAccountShoppingTrolleyLogic> cart = registeredCart();
        ASSERT_TRUE(cart);
        cart->batchOperation();
        cart->setSelectPos(4);
        cart->setSelectPos(3);
        settle();
        EXPECT_EQ(onScreen(QStringLiteral("checkoutBatchCount"))->property("text").toString(),
                  Messages::text(QStringLiteral("dinner_select_copies")).replace(QStringLiteral("%s"), QStringLiteral("2")));
        shot(QStringLiteral("checkout_batch_") + suffix);
        noWarnings();
        closeRoot();
        ++round;
    }
}

TEST_F(CheckoutFlowTest, ATableThatIsNotWaitingToBeSettledAsksForNothing)
{
    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable("1"))}});
    settle();
    settle();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).isEmpty());
    noWarnings();
}

TEST_F(CheckoutFlowTest, AddingDishesIsRefusedAfterAVoucherPaymentAndOpensTheOrderingPageAfterCash)
{
    loadRoot();
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                    FakeReply::envelope("00", "ok", {{"payList", {{{"payId", "p1"}, {"amount", 5000}, {"payStatus", "2"},
                                                                   {"payType", "a"}, {"couponType", "9"}}}}}));
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
    // The voucher row is in once the checkout holds it.
    ASSERT_TRUE(until([&] { return AfterAccountCashierLogic::isRegistered() && !AfterAccountCashierLogic::to()->payList.isEmpty(); }));
    settle();
    ASSERT_TRUE(pageInPlace());
    ASSERT_TRUE(tap(QStringLiteral("checkoutAddDish")));
    harness->processEvents();
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    // The toast fades in on the clock.
    EXPECT_TRUE(until([&] {
        clock.advance(50);
        harness->processEvents();
        QQuickItem *toast = onScreen(QStringLiteral("toastText"));
        return toast && toast->property("text").toString() == Messages::text(QStringLiteral("paymentOrderCannotAddDishesToast"));
    }));

    // Paid with cash only: the ordering page opens for the same order.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                    FakeReply::envelope("00", "ok", {{"payList", {{{"payId", "p2"}, {"amount", 5000}, {"payStatus", "2"},
                                                                   {"payType", "1"}}}}}));
    AfterAccountCashierLogic::to()->queryPayList();
    ASSERT_TRUE(until([&] {
        const QList<PayRowsInfo> &rows = AfterAccountCashierLogic::to()->payList;
        return rows.size() == 1 && rows.first().payId == QStringLiteral("p2");
    }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("checkoutAddDish")));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
    const QVariantMap args = AppNavigator::instance().arguments();
    EXPECT_TRUE(args.value(QStringLiteral("addMealKey")).toBool());
    EXPECT_EQ(args.value(QStringLiteral("goodsAmountKey")).toLongLong(), 26800);
    EXPECT_EQ(args.value(QStringLiteral("oldGoodsListKey")).value<QList<GoodsInfo>>().size(), 12);
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("AfterAccountCashierLogic")));
}

TEST_F(CheckoutFlowTest, LeavingAReOpenedOrderAsksAndPopsOnlyOnTheSecondAnswer)
{
    openCustomerScreen();
    loadRoot();
    const int depth = AppNavigator::instance().depth();
    AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(true);
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
    ASSERT_TRUE(until([&] { return !server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).isEmpty(); }));
    settle();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    EXPECT_EQ(checkout->titleKey(), QStringLiteral("reverse_btn_title"));

    const auto answerTips = [&](bool answer) {
        checkout->backTapped();
        harness->processEvents();
        const NavEntry &top = AppNavigator::instance().stack().last();
        ASSERT_TRUE(top.dialog);
        AppNavigator::instance().closeDialog(top.id, answer);
        settle();
    };
    // "Settle now": the page and the flag stay, and the customer screen keeps the order.
    customerBytes.clear();
    answerTips(false);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    EXPECT_TRUE(AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder());
    // "Later": the flag is cleared, the customer screen goes back to its banner and the page pops
    // once.
    answerTips(true);
    EXPECT_TRUE(until([&] { return AppNavigator::instance().depth() == depth; })) << AppNavigator::instance().depth();
    EXPECT_FALSE(AfterPaymentReverseOrderFlagNotifier::instance().state().has_value());
    ASSERT_TRUE(until([&] {
        harness->processEvents();
        return customerPages().contains(0);
    }));
    EXPECT_EQ(customerPages().count(0), 1) << customerBytes.toStdString();
    EXPECT_EQ(customerPages().last(), 0) << customerBytes.toStdString();
    noWarnings();
}

// The table's member as the member controllers hold it: its use-member flag goes into the bill
// request, the entry is stored again without its coupon after the bill, the checkout takes the
// member (and queries it), the member benefits pay what is left, the next bill names the member,
// and a member detached from the table is no longer asked with.
TEST_F(CheckoutFlowTest, TheTablesMemberComesFromAndGoesBackToTheMemberControllers)
{
    MemberInfo member;
    member.memberId = QStringLiteral("MB1");
    member.tel = QStringLiteral("13900001111");
    member.name = QStringLiteral("张三");
    member.balanceSum = 100000;
    member.countryDialCode = QStringLiteral("86");
    DetailInquiryEntity inquiry;
    inquiry.entity = DetailMemberEntity();
    inquiry.entity->data = member;
    inquiry.useMemberFlag = QStringLiteral("1");
    MemberInformationLogic *members = MemberInformationLogic::to();
    members->addEntityList(inquiry, QStringLiteral("T12"));
    members->updateCouponEntityList(CouponEntity(QStringLiteral("CE1"), QStringLiteral("满100减20"), QStringLiteral("1")),
                                    QStringLiteral("T12"));
    MemberBenefitsLogic *benefits = MemberBenefitsLogic::to();
    benefits->entity.data = member;
    benefits->payAmount = 1;
    FlowJson queried = {{"memberId", "MB1"}, {"tel", "13900001111"}, {"countryDialCode", "86"}, {"name", "张三 Zhang"},
                        {"balanceSum", 100000}};
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"), FakeReply::envelope("00", "ok", {{"data", queried}}));

    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
    ASSERT_TRUE(until([&] { return !server.requestsTo(QStringLiteral("vip/memberMgt/v1/queryMember")).isEmpty(); }));
    // The queried member is taken once its answer is in.
    ASSERT_TRUE(until([&] {
        return AfterAccountCashierLogic::isRegistered() && AfterAccountCashierLogic::to()->memberInfo
               && AfterAccountCashierLogic::to()->memberInfo->name == QStringLiteral("张三 Zhang");
    }));
    settle();
    const FlowJson first = FlowJson::parse(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).at(0).body.toStdString());
    EXPECT_EQ(first["useMemberFlag"], "1");
    EXPECT_TRUE(first["tel"].is_null());
    EXPECT_NE(server.requestsTo(QStringLiteral("vip/memberMgt/v1/queryMember")).at(0).bodyText().indexOf(QStringLiteral("MB1")), -1);

    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    ASSERT_TRUE(checkout->memberInfo);
    EXPECT_EQ(checkout->memberInfo->memberId, "MB1");
    EXPECT_EQ(checkout->memberInfo->name, QStringLiteral("张三 Zhang")) << "the queried member replaces the entry's";
    const std::optional<DetailInquiryEntity> stored = members->getMemberEntityByTableId(std::optional<QString>(QStringLiteral("T12")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->useMemberFlag, "1");
    EXPECT_FALSE(stored->couponEntity) << "the bill's answer decides the coupon again";
    EXPECT_EQ(benefits->payAmount, 25630);

    QCoro::waitFor(checkout->preOrderInfo());
    const FlowJson second = FlowJson::parse(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).last().body.toStdString());
    EXPECT_EQ(second["tel"], "13900001111");
    EXPECT_EQ(second["countryDialCode"], "86");
    EXPECT_EQ(second["useMemberFlag"], "1");

    // Detached from the table (as the member log-out does): no flag is read for it any more, and
    // the table stays without an entry after the next bill.
    members->deleteMemberEntity(QStringLiteral("T12"));
    checkout->memberInfo.reset();
    QCoro::waitFor(checkout->preOrderInfo());
    const FlowJson third = FlowJson::parse(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).last().body.toStdString());
    EXPECT_TRUE(third["useMemberFlag"].is_null());
    EXPECT_TRUE(third["tel"].is_null());
    EXPECT_FALSE(members->contains(QStringLiteral("T12")));
    noWarnings();
    members->clear();
}

// The pre-settlement statement end to end: the tap asks the server to print (after the bill is
// read again); the server's print job then comes over the MQTT print topic as the cloud broker
// delivers it (the topic with one more character) and the program's printing engine prints it on
// the table's network printer, then reports it printed.
TEST_F(CheckoutFlowTest, ThePreSettlementStatementComesBackOverMqttAndIsPrinted)
{
    PrinterSink printer;
    ASSERT_TRUE(printer.listenOnFreeLoopback());
    printer.answerStatus(QByteArray(1, '\x00')); // answers the status request after a job
    server.setReply(QStringLiteral("shop/busiConfig/v1/listPrintDevice"),
                    FakeReply::envelope("00", "ok",
                                        {{"rows", FlowJson::array({{{"deviceId", "front-1"},
                                                                    {"deviceIp", printer.address().toString().toStdString()},
                                                                    {"connectType", "1"},
                                                                    {"printType", "0"},
                                                                    {"paperWidth", "2"},
                                                                    {"status", "1"}}})},
                                         {"total", 1}}));
    server.setReply(QStringLiteral("shop/busiConfig/v1/updatePrintFlow"), FakeReply::envelope("00", "ok"));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/printPostOrderPreviewTicket"), FakeReply::envelope("00", "ok"));
    PrinterManager &printing = PrinterManager::instance();
    printing.getPrinterList();
    // The printer list comes over the network in real time; running the fake clock ahead meanwhile
    // would only let the request time out on a loaded machine.
    ASSERT_TRUE(until([&] { return printing.printerTaskMap.size() == 1; }));
    IdleClock::settle();

    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"), {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
    ASSERT_TRUE(until([&] { return !server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).isEmpty(); }));
    settle();
    ASSERT_TRUE(pageInPlace());
    ASSERT_TRUE(tap(QStringLiteral("checkoutPrintStatement")));
    const QString askPath = QStringLiteral("shop/tessaryBusi/v1/printPostOrderPreviewTicket");
    ASSERT_TRUE(until([&] { return !server.requestsTo(askPath).isEmpty(); }));
    settle();
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")).size(), 2) << "the bill is read again first";
    const FlowJson asked = FlowJson::parse(server.requestsTo(askPath).at(0).body.toStdString());
    EXPECT_EQ(asked["busiOrderId"], "B12");
    EXPECT_EQ(asked["type"], "2");
    EXPECT_TRUE(asked["memberName"].is_null());
    // The toast comes with the server's answer and fades in.
    EXPECT_TRUE(until([&] {
        QQuickItem *toast = onScreen(QStringLiteral("toastText"));
        return toast && toast->property("text").toString() == Messages::text(QStringLiteral("form_requestSuccess"));
    }));

    // The server's statement for the front printer.
    namespace jobs = PrintJobBuilder;
    PrintContent statement = jobs::job(
        {{jobs::styled(jobs::text(QStringLiteral("Pre-bill C12")), QStringLiteral("1"), QStringLiteral("1"), true)},
         jobs::goodsRow(QStringLiteral("Kung Pao"), QStringLiteral("1"), QStringLiteral("38.00")),
         jobs::goodsRow(QStringLiteral("Set for two"), QStringLiteral("2"), QStringLiteral("196.00")),
         {jobs::divided(jobs::text(QStringLiteral("Total due"), QStringLiteral("256.30")))}});
    statement.printId = QStringLiteral("p-B12");
    statement.flowId = QStringLiteral("f-B12");
    statement.deviceId = QStringLiteral("front-1");
    statement.printTime = AppClock::currentMSecsSinceEpoch();
    nlohmann::ordered_json wire = statement.toJson();
    wire["msgType"] = "1";
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), QByteArray::fromStdString(wire.dump()));

    const QString reportPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
    ASSERT_TRUE(pumpPrinting([&] { return !server.requestsTo(reportPath).isEmpty(); }));
    ASSERT_EQ(printer.connectionCount(), 1);
    const QByteArray printed = printer.allBytes();
    EXPECT_TRUE(printed.contains("Pre-bill C12")) << printed.toHex(' ').toStdString();
    EXPECT_TRUE(printed.contains("Set for two"));
    EXPECT_TRUE(printed.contains("256.30"));
    const FlowJson report = FlowJson::parse(server.requestsTo(reportPath).at(0).body.toStdString());
    EXPECT_EQ(report["flowId"], "f-B12");
    EXPECT_EQ(report["status"], "2");
    printing.resetPrinterList({});
    IdleClock::settle();
    noWarnings();
}

// While the order is split the page swaps its three columns for the split-bill panels and back;
// the title bar keeps "pay", or "reverse_btn_title" for a re-opened order.
TEST_F(CheckoutFlowTest, TheSplitFlagSwapsTheThreeColumnsAndKeepsTheTitle)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        ASSERT_NO_FATAL_FAILURE(openCheckoutIn(lang, country));
        struct Case {
            bool split;
            bool reverse;
            const char *titleKey;
        };
        for (const Case &c : {Case{false, false, "pay"}, Case{true, false, "pay"}, Case{true, true, "reverse_btn_title"},
                              Case{false, true, "reverse_btn_title"}, Case{false, false, "pay"}}) {
            SCOPED_TRACE(std::string(c.split ? "split" : "whole") + (c.reverse ? ", re-opened" : ""));
            AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(c.reverse ? std::optional<bool>(true)
                                                                                           : std::nullopt);
            AaPayProviders::instance().setAaPayBillFlag(c.split);
            settle();
            for (const char *own : {"afterAccountShoppingTrolley", "accountOperationPanel", "afterPayMain"})
                EXPECT_EQ(onScreen(QString::fromLatin1(own)) != nullptr, !c.split) << own;
            for (const char *split : {"aaPayShoppingTrolley", "aaPayAccountOperationPanel", "aaPayMain"})
                EXPECT_EQ(onScreen(QString::fromLatin1(split)) != nullptr, c.split) << split;
            QQuickItem *bar = onScreen(QStringLiteral("checkoutTitleBar"));
            ASSERT_TRUE(bar);
            QQuickItem *title = bar->findChild<QQuickItem *>(QStringLiteral("titleBarTitle"));
            ASSERT_TRUE(title);
            EXPECT_EQ(title->property("text").toString(), Messages::text(QString::fromLatin1(c.titleKey)));
        }
        noWarnings();
        closeRoot();
    }
}

// The title bar's drawer buttons open their panels in the checkout's own end drawer, over the
// whole page, for the table's own bill and while it is split.
TEST_F(CheckoutFlowTest, TheTitleBarOpensItsPanelsInTheCheckoutsEndDrawer)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        ASSERT_NO_FATAL_FAILURE(openCheckoutIn(lang, country));
        settle();
        for (const bool split : {false, true}) {
            SCOPED_TRACE(split ? "split" : "whole");
            AaPayProviders::instance().setAaPayBillFlag(split);
            settle();
            expectTitleBarOpensThePagesEndDrawer(*harness, onScreen(QStringLiteral("afterAccountCashier")), [&](const QString &button) {
                if (!split && button == QLatin1String("personalCenter"))
                    shot(QStringLiteral("end_drawer_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country)));
            });
        }
        AaPayProviders::instance().setAaPayBillFlag(false);
        noWarnings();
        closeRoot();
    }
}
