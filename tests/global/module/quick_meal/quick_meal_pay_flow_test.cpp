// A fast-food order paid by a cashier through the program's wiring (AppStart::installServices) and
// root view at 1920 x 1080, against the fake merchant server playing the order's life, a printer
// sink, a price display on a pseudo-terminal and the fake clock. The shop writes plate numbers
// (order way "3") and pays commission; the cart costs 46.80: the cart's quick-pay bar takes 25.00
// with the shop's own cash method (it opens the drawer) after the commission picker and the plate;
// the 21.80 left is paid by the customer's payment code, pending and then polled to paid, which
// finishes the order; the receipt the server then pushes is printed.

#include "fake_audio_output.h"
#include "quick_meal_checkout_pay_fixture.h"

#include "counter_devices.h"
#include "deep_json.h"
#include "screenshot.h"
#include "must_order_goods.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_dump.h"

#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "intl/messages_controller.h"
#include "net/api_client_manager.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "utils/app_clock.h"

#include <QNetworkReply>
#include <QQuickItem>

#include <deque>

namespace {

using FlowJson = nlohmann::ordered_json;
using Pay = QuickMealCheckoutPayUtils;

const QString orderViewFlowPath = QStringLiteral("shop/tessaryBusi/v1/orderView");
const QString queryStatusPath = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
const QString staffListPath = QStringLiteral("shop/userManage/v1/staffList");
const QString printFlowPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
const QString paymentListPath = QStringLiteral("shop/shopManage/v1/shopPaymentList");

// The server's side of one fast-food order: it prices the cart it is sent (beef 43.80, tea 3.00
// each), creates order B1, takes cash at once and lets a payment code wait until it is polled.
struct FastFoodOrder {
    std::vector<FlowJson> payments;

    static qint64 unitPrice(const FlowJson &line) { return line.value("spuId", std::string()) == "beef" ? 4380 : 300; }
    static FlowJson priced(const FlowJson &request)
    {
        FlowJson lines = FlowJson::array();
        qint64 total = 0;
        qint64 count = 0;
        for (FlowJson line : request.value("goodsInfo", FlowJson::array())) {
            const qint64 num = line.value("num", qint64(1));
            const qint64 sum = unitPrice(line) * num;
            line["price"] = unitPrice(line);
            line["uniqueId"] = "u-" + line.value("skuId", std::string());
            line["statisticGoods"] = {{"allRealPriceSum", sum}, {"allGoodsNum", num}};
            lines.push_back(line);
            total += sum;
            count += num;
        }
        return {{"seqId", request["seqId"]}, {"goodsList", lines}, {"orderRealAmt", total}, {"orderAmt", total},
                {"allStatisticGoods", {{"allRealPriceSum", total}, {"allGoodsNum", count}}}};
    }
    std::optional<FakeReply> answer(const CapturedRequest &r)
    {
        const auto body = [&] { return FlowJson::parse(r.body.toStdString()); };
        if (r.path.endsWith(orderViewFlowPath))
            return FakeReply::envelope("00", "ok", {{"detail", priced(body())}});
        if (r.path.endsWith(QStringLiteral("shop/tessaryBusi/v1/firstPayPay"))) {
            const FlowJson b = body();
            const bool code = !b["authCode"].is_null();
            FlowJson row = {{"amount", b["amount"]}, {"busiOrderId", "B1"}, {"payAmount", b["amount"]},
                            {"payId", "P" + std::to_string(payments.size() + 1)}, {"payStatus", code ? "1" : "2"},
                            {"payType", code ? "3" : "1"}, {"paymentNameId", b["paymentNameId"]}};
            payments.push_back(row);
            return FakeReply::envelope("00", "ok", {{"detail", row}});
        }
        if (r.path.endsWith(queryStatusPath)) {
            const FlowJson b = body();
            for (FlowJson &row : payments)
                if (row["payId"] == b.value("payId", std::string())) {
                    row["payStatus"] = "2";
                    return FakeReply::envelope("00", "ok", {{"detail", row}});
                }
            return FakeReply::envelope("99", "no such payment");
        }
        return std::nullopt;
    }
};

class QuickMealPayFlowTest : public QuickMealPayTest {
protected:
    QUrl stageUrl() const override { return QUrl(QStringLiteral("qrc:/Cashier/qml/MyApp.qml")); }

    void SetUp() override
    {
        QuickMealPayTest::SetUp();
        // The cashier U2 of shop S1; the shop writes plate numbers and pays commission.
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S1");
        login.merchId = QStringLiteral("M1");
        login.userId = QStringLiteral("U2");
        UserInfoManager::instance().saveLoginInfo(login);
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("3");
        ShopBusiConfigDto config;
        config.isOpenEmployeeCommission = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        checkout().setIsSkip(false);
        // What the customer screen is told.
        OrderMealHooks::instance().sendToCustomerScreen = [this](const QString &method, const QVariantMap &args) {
            customer.emplace_back(method, args);
        };

        // The shop's methods as the login's data load reads them; the cashier chose its own cash
        // method, which opens the drawer, for the quick-pay bar.
        const auto method = [](const char *id, const char *type, const char *name, const char *cashBox) {
            return FlowJson{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                            {"source", "3"}, {"status", "1"}, {"cashBoxOpen", cashBox}};
        };
        server.setReply(paymentListPath, FakeReply::envelope("00", "ok", {{"rows", FlowJson::array({
                                                                               method("CASH2", "1", "现金2", "1"),
                                                                               method("SCAN1", "2", "扫码支付", "0")})}}));
        QCoro::waitFor(ProgressDialogLogic::queryPaymentList());
        for (const auto &m : *CommonDataManager::instance().shopPaymentList())
            if (m->id == QStringLiteral("CASH2"))
                QuickPayQuickPaymentListNotifier::instance().saveQuickPaymentList({*m});

        FlowJson staff = FlowJson::array();
        for (const auto &[id, name] : std::vector<std::pair<const char *, const char *>>{{"U1", "王小明"}, {"U2", "李娜"}, {"U3", "张伟"}})
            staff.push_back({{"staffId", id}, {"staffName", name}});
        server.setReply(staffListPath, FakeReply::envelope("00", "ok", {{"rows", staff}, {"total", 3}}));
        server.setReply(printFlowPath, FakeReply::envelope("00", "ok"));
        server.setResponder([this](const CapturedRequest &r) { return order.answer(r); });

        // Tea is a must-order goods of the fast-food counter; beef noodles are a plain goods.
        counterMustOrder("tea", "tea-1", 300);
        for (const FlowJson &json : {FlowJson{{"spuId", "beef"}, {"spuName", "牛肉面 Beef noodles"}, {"spuType", "0"},
                                              {"skuList", {{{"skuId", "beef-1"}, {"skuName", "牛肉面 Beef noodles"}, {"salePrice", 4380}}}}},
                                     FlowJson{{"spuId", "tea"}, {"spuName", "茶 Tea"}, {"spuType", "0"},
                                              {"skuList", {{{"skuId", "tea-1"}, {"skuName", "茶 Tea"}, {"salePrice", 300}}}}}}) {
            auto detail = GoodsSpuEntityDetail::fromJson(json);
            ASSERT_TRUE(detail.has_value());
            CacheService::instance().addGoodsDetailByMap(detail->spuId.value_or(QString()), *detail);
        }
    }
    void TearDown() override
    {
        server.setResponder({});
        nav().replaceAll(QStringLiteral("/notFound"));
        stage.processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrinterManager::instance().resetPrinterList({});
        DeploymentConfig::instance().clear();
        QuickMealPayTest::TearDown();
    }

    void plugPrinter()
    {
        ASSERT_TRUE(printer.listenOnFreeLoopback());
        printer.answerStatus(QByteArray(1, '\x00')); // answers the status request after a job
        printer.capture();
        PrinterManager::instance().resetPrinterList({sinkReceiptPrinter(printer, QStringLiteral("counter-printer"))});
    }
    bool displayShows(const QByteArray &frame)
    {
        return until([&] {
            stage.processEvents();
            shown += pty.readAvailable();
            return shown.contains(frame);
        });
    }
    bool tap(const QString &name)
    {
        stage.processEvents();
        return stage.click(name);
    }
    QQuickItem *visible(const QString &name)
    {
        stage.processEvents();
        for (QQuickItem *item : stage.findAll(name))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    // The pay tile of the checkout with that method name.
    QQuickItem *payTile(const QString &name)
    {
        stage.processEvents();
        for (QQuickItem *item : stage.findAll(QStringLiteral("payTypeName")))
            if (item->isVisible() && item->property("text").toString() == name)
                return item;
        return nullptr;
    }
    QStringList cartSkus() const
    {
        QStringList out;
        for (const GoodsInfo &line : cart().goodsList())
            out << line.skuId.value_or(QString());
        return out;
    }
    QList<int> customerPages() const
    {
        QList<int> out;
        for (const auto &[method, args] : customer)
            if (method == QLatin1String("subDisplayPage") && args.contains(QStringLiteral("subDisplayPage")))
                out << args.value(QStringLiteral("subDisplayPage")).toInt();
        return out;
    }

    FastFoodOrder order;
    PrinterSink printer;
    PtyPair pty;
    QByteArray shown;
    std::vector<std::pair<QString, QVariantMap>> customer;
};

} // namespace

TEST_F(QuickMealPayFlowTest, cashOnTheQuickPayBarThenAPaymentCodeFinishTheOrderAndTheReceiptPrints)
{
    FakeAudio &audio = FakeAudio::install();
    plugPrinter();
    ASSERT_TRUE(pty.isValid());
    plugPriceDisplay(pty);
    // A mixed shop: the title bar's switch opens the fast-food screen.
    ShopManager &shop = shopManager();
    shop._shopType = QStringLiteral("3");
    shop._shopBusinessModeType = ShopBusinessModeType::dinner;
    CashierMainTitleBarLogic titleBar;
    titleBar.switchBusinessMode();
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
    ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealQuickPay")) != nullptr; }));
    // The must-order tea is in the cart; the cashier adds beef noodles: 46.80.
    ASSERT_TRUE(until([&] { return cartSkus().contains(QStringLiteral("tea-1")); })) << cartSkus().join(',').toStdString();
    SpuList beef;
    beef.spuId = QStringLiteral("beef");
    beef.spuName = QStringLiteral("牛肉面 Beef noodles");
    beef.spuType = QStringLiteral("0");
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(beef));
    ASSERT_TRUE(until([&] { return cart().orderRealAmt() == 4680; })) << cart().orderRealAmt();
    ASSERT_TRUE(displayShows("\x1BQA46.80\r")) << shown.toHex(' ').toStdString();

    // The bar's cash tile: the commission picker first, with the cashier preselected.
    ASSERT_TRUE(tap(QStringLiteral("quickPayItem0")));
    ASSERT_TRUE(untilTopView(QStringLiteral("QuickMealPersonSelect"))) << topView().toStdString();
    ASSERT_TRUE(until([&] { return markedStaffTiles(3) == QList<int>{1}; })) << "the logged-in user is preselected";
    ASSERT_TRUE(tap(QStringLiteral("quickMealPersonSelectConfirm")));

    // The plate, then the amount received.
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode"))) << topView().toStdString();
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeKey_2")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeKey_7")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeConfirm")));
    ASSERT_TRUE(untilTopView(QStringLiteral("PayOrderCrashDialog"))) << topView().toStdString();
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashClear")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_2")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_5")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    ASSERT_TRUE(until([&] { return checkout().payList().size() == 1; }));

    const auto submit = bodies(submitPath);
    ASSERT_EQ(submit.size(), 1);
    EXPECT_EQ(submit[0]["dishCode"], "27");
    EXPECT_EQ(submit[0]["commissionStaffId"], "U2");
    EXPECT_EQ(submit[0]["commissionStaffName"], "李娜");
    const auto cashPay = bodies(firstPayPath);
    ASSERT_EQ(cashPay.size(), 1);
    EXPECT_EQ(cashPay[0]["busiOrderId"], "B1");
    EXPECT_EQ(cashPay[0]["amount"], 2500);
    EXPECT_EQ(cashPay[0]["cashierType"], "1");
    EXPECT_EQ(cashPay[0]["payType"], "1");
    EXPECT_EQ(cashPay[0]["paymentNameId"], "CASH2");
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty()) << "21.80 is still due";
    // The cash payment is announced.
    ASSERT_TRUE(until([&] { return audio.clips().size() >= 5; }));
    EXPECT_EQ(audio.clips().mid(0, 5), (QStringList{"xianjin", "2", "ten", "5", "yuan"}));
    // The drawer pulse reaches the printer; the screen shows its pay mode with 21.80 due.
    ASSERT_TRUE(IdleClock::run(clock, 10000, [&] { return printer.connectionCount() >= 1 && printer.closedCount() >= 1; }));
    EXPECT_EQ(printer.connectionBytes(0), QByteArray("\x1b\x70\x30\x33\x30", 5));
    ASSERT_TRUE(until([&] { return !InDishes::instance().state() && visible(QStringLiteral("quickMealCheckoutPayMain")); }));
    EXPECT_EQ(Pay::getRemainMoney(), 2180);
    ASSERT_TRUE(displayShows("\x1BQA21.80\r")) << shown.toHex(' ').toStdString();

    // The 21.80 by the customer's payment code: pending, then the wait dialog's query hears paid.
    // The tap waits for the loading overlay of the reload after the cash payment: under it the
    // tap would reach only the overlay.
    ASSERT_TRUE(until([&] { return payTile(QStringLiteral("扫码支付")) != nullptr && !RequestLoading::isShown(); }));
    ASSERT_TRUE(stage.click(payTile(QStringLiteral("扫码支付"))));
    ASSERT_TRUE(untilTopView(QStringLiteral("ScanPayByTextFormDialog"))) << topView().toStdString();
    QQuickItem *field = visible(QStringLiteral("scanPayCodeField"));
    ASSERT_TRUE(stage.typeAndSubmit(field, QStringLiteral("281234567890123456")));
    ASSERT_TRUE(until([&] { return bodies(firstPayPath).size() == 2; }));
    const FlowJson scanPay = bodies(firstPayPath).at(1);
    EXPECT_TRUE(scanPay["payType"].is_null());
    EXPECT_EQ(scanPay["authCode"], "281234567890123456");
    EXPECT_EQ(scanPay["cashierType"], "2");
    EXPECT_EQ(scanPay["amount"], 2180);
    EXPECT_EQ(bodies(submitPath).size(), 1) << "the order exists already";
    ASSERT_TRUE(untilTopView(QStringLiteral("WaitPayDialog2"))) << topView().toStdString();
    const qsizetype pagesBeforeFinish = customerPages().size();
    ASSERT_TRUE(until([&] {
        clock.advance(1000);
        stage.processEvents();
        return !server.requestsTo(finishPath).isEmpty();
    }));
    ASSERT_FALSE(server.requestsTo(queryStatusPath).isEmpty());
    EXPECT_EQ(bodies(queryStatusPath).at(0)["payId"], "P2");
    pump();
    EXPECT_EQ(server.requestsTo(finishPath).size(), 1);
    EXPECT_EQ(bodies(finishPath).at(0)["busiOrderId"], "B1");

    // The next customer: the display at 0.00, the customer screen's pay page, the order mode with
    // the must-order goods and no commission staff.
    ASSERT_TRUE(displayShows("\x1BQA0.00\r")) << shown.toHex(' ').toStdString();
    EXPECT_TRUE(customerPages().mid(pagesBeforeFinish).contains(2)) << "the customer screen's pay page";
    ASSERT_TRUE(until([&] { return InDishes::instance().state() && cartSkus() == QStringList{QStringLiteral("tea-1")}; }))
        << cartSkus().join(',').toStdString();
    EXPECT_TRUE(checkout().payList().isEmpty());
    EXPECT_FALSE(UserInfoManager::instance().commissionStaff.has_value());
    EXPECT_TRUE(toastTexts().contains(tr("successfullySettledTheAccount")));
    ASSERT_TRUE(until([&] { return topView().isEmpty() && visible(QStringLiteral("quickMealQuickPay")); })) << topView().toStdString();

    // The server pushes the receipt as the broker delivers it; the printer prints it.
    PrintContent receipt = PrintJobBuilder::job({{PrintJobBuilder::text(QStringLiteral("合计 Total"), QStringLiteral("46.80"))}});
    receipt.printId = QStringLiteral("p-receipt");
    receipt.flowId = QStringLiteral("f-receipt");
    receipt.deviceId = QStringLiteral("counter-printer");
    receipt.printTime = AppClock::currentMSecsSinceEpoch();
    receipt.printNum = 1;
    FlowJson wire = receipt.toJson();
    wire["msgType"] = "1";
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), QByteArray::fromStdString(wire.dump()));
    ASSERT_TRUE(IdleClock::run(clock, 60000, [&] { return printer.connectionCount() >= 2 && printer.closedCount() >= 2; }));
    EXPECT_TRUE(PrinterDump::escPos(printer.connectionBytes(1)).contains(QStringLiteral("46.80")));
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !server.requestsTo(printFlowPath).isEmpty(); }));
    const QString report = QString::fromUtf8(server.requestsTo(printFlowPath).last().body);
    EXPECT_TRUE(report.contains(QStringLiteral("f-receipt"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\"2\""))) << report.toStdString();
    for (const QString &w : stage.warnings())
        ADD_FAILURE() << w.toStdString();
}

namespace {

// How a calculation fails: a reply that trickles past the call's deadline, one nested too deep to
// be read, an HTML page in place of JSON.
enum class BadCalculation { trickle, deep, html };

FakeReply badCalculationReply(BadCalculation kind)
{
    switch (kind) {
    case BadCalculation::trickle:
        return FakeReply::trickle(QByteArray(200, ' ') + "{}");
    case BadCalculation::deep:
        return FakeReply::json(QByteArray(R"({"retCode":"00","retMsg":"ok","detail":)") + DeepJson::array(100000) + "}");
    case BadCalculation::html:
        return FakeReply::text("<html><body><h1>502 Bad Gateway</h1></body></html>");
    }
    return FakeReply();
}

class QuickMealCalculationFailureTest : public QuickMealPayFlowTest {
protected:
    void SetUp() override
    {
        QuickMealPayFlowTest::SetUp();
        // No commission picker and a plate already written: a tap on the bar goes straight to paying.
        ShopBusiConfigDto config;
        config.isOpenEmployeeCommission = QStringLiteral("0");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(orderViewFlowPath) && !bad.empty()) {
                FakeReply reply = bad.front();
                bad.pop_front();
                return reply;
            }
            return order.answer(r);
        });
    }
    // The fast-food screen with beef noodles and the must-order tea, priced 46.80.
    void openPricedCart()
    {
        ShopManager &shop = shopManager();
        shop._shopType = QStringLiteral("3");
        shop._shopBusinessModeType = ShopBusinessModeType::dinner;
        CashierMainTitleBarLogic titleBar;
        titleBar.switchBusinessMode();
        clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
        ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealQuickPay")) != nullptr; }));
        ASSERT_TRUE(until([&] { return cartSkus().contains(QStringLiteral("tea-1")); }));
        SpuList beef;
        beef.spuId = QStringLiteral("beef");
        beef.spuName = QStringLiteral("牛肉面 Beef noodles");
        beef.spuType = QStringLiteral("0");
        QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(beef));
        ASSERT_TRUE(until([&] { return cart().orderRealAmt() == 4680 && cart().calculationStatus().settled(); }));
        cart().setDishesCode(QStringLiteral("27"));
    }
    // Ends the calculation that is out with the failure of `kind`.
    void failCalculation(BadCalculation kind)
    {
        if (kind != BadCalculation::trickle)
            return;
        // One byte every 2 s reaches the program; the clock moves on only after each.
        int arrivals = 0;
        QNetworkReply *reply = nullptr;
        ASSERT_TRUE(until([&] {
            for (QNetworkReply *r : ApiClientManager::instance().findChildren<QNetworkReply *>())
                if (r->url().path().endsWith(orderViewFlowPath) && !r->isFinished())
                    reply = r;
            return reply != nullptr;
        }));
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&arrivals] { ++arrivals; });
        for (int step = 1; step < 30; ++step) {
            clock.advance(2000);
            ASSERT_TRUE(until([&] { return arrivals >= step; })) << "byte " << step;
            ASSERT_TRUE(visible(QStringLiteral("quickMealCalculating"))) << "after " << step * 2 << " s";
        }
        clock.advance(3000);
    }
    qsizetype paymentRequests() const
    {
        return server.requestsTo(submitPath).size() + server.requestsTo(firstPayPath).size();
    }
    std::deque<FakeReply> bad;
};

} // namespace

// A calculation out for more than a moment shows the calculating sign; one that fails says that
// the total could not be calculated, with the error's text and a retry; the quick-pay bar rests
// meanwhile and pays nothing; the retry prices the cart.
TEST_F(QuickMealCalculationFailureTest, aFailedCalculationIsSaidWithARetryAndNothingIsPaid)
{
    openPricedCart();
    for (const BadCalculation kind : {BadCalculation::trickle, BadCalculation::deep, BadCalculation::html}) {
        SCOPED_TRACE(kind == BadCalculation::trickle ? "trickle" : kind == BadCalculation::deep ? "deep" : "html");
        const qsizetype asked = server.requestsTo(orderViewFlowPath).size();
        bad.push_back(badCalculationReply(kind));
        QuickMealOperationPanelUtils::startCalculate();
        ASSERT_TRUE(until([&] { return server.requestsTo(orderViewFlowPath).size() == asked + 1; }));
        if (kind == BadCalculation::trickle) {
            // A calculation answered within the moment shows no sign.
            EXPECT_EQ(visible(QStringLiteral("quickMealCalculating")), nullptr);
            clock.advance(CartCalculationStatus::signDelayMs);
            ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealCalculating")) != nullptr; }));
        }
        ASSERT_NO_FATAL_FAILURE(failCalculation(kind));
        ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealCalculationFailed")) != nullptr; }));
        EXPECT_EQ(visible(QStringLiteral("quickMealCalculating")), nullptr);
        QQuickItem *reason = visible(QStringLiteral("quickMealCalculationFailedReason"));
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->property("text").toString(), cart().calculationStatus().failureReason());
        EXPECT_FALSE(reason->property("text").toString().isEmpty());
        ASSERT_NE(visible(QStringLiteral("quickMealCalculationRetry")), nullptr);

        // The bar rests: its cash tile asks nothing and pays nothing; the note above says why.
        ASSERT_TRUE(tap(QStringLiteral("quickPayItem0")));
        stage.processEvents();
        EXPECT_EQ(server.requestsTo(orderViewFlowPath).size(), asked + 1);
        EXPECT_NE(visible(QStringLiteral("quickMealCalculationFailed")), nullptr);
        EXPECT_EQ(paymentRequests(), 0);
        EXPECT_TRUE(checkout().payList().isEmpty());

        // The retry prices the cart: the message goes, the total is the server's.
        ASSERT_TRUE(tap(QStringLiteral("quickMealCalculationRetry")));
        ASSERT_TRUE(until([&] { return cart().calculationStatus().settled(); }));
        EXPECT_EQ(server.requestsTo(orderViewFlowPath).size(), asked + 2);
        EXPECT_EQ(visible(QStringLiteral("quickMealCalculationFailed")), nullptr);
        EXPECT_EQ(cart().orderRealAmt(), 4680);
    }
    EXPECT_EQ(paymentRequests(), 0);
    EXPECT_TRUE(stage.takeWarnings().isEmpty());
}

TEST_F(QuickMealCalculationFailureTest, referencePicturesOfTheCalculatingAndFailedCart)
{
    openPricedCart();
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        bad.push_back(FakeReply::held(FakeReply::text("<html><body>502</body></html>")));
        QuickMealOperationPanelUtils::startCalculate();
        ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
        clock.advance(CartCalculationStatus::signDelayMs);
        ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealCalculating")) != nullptr; }));
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), "module/quick_meal/cart_calculating_" + suffix, 0.01));
        server.releaseHeld();
        ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealCalculationFailed")) != nullptr; }));
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), "module/quick_meal/cart_calculation_failed_" + suffix, 0.01));
    }
    EXPECT_TRUE(stage.takeWarnings().isEmpty());
}

namespace {

// How the cart's total stands when the cashier tries to pay: the calculation answered "00" with
// the lines but none of the figures, it is still out, or it was read.
enum class TotalState { failed, pending, read };

std::string totalStateName(const testing::TestParamInfo<TotalState> &info)
{
    switch (info.param) {
    case TotalState::failed: return "failed";
    case TotalState::pending: return "pending";
    case TotalState::read: return "read";
    }
    return "unknown";
}

class QuickMealTotalGateTest : public QuickMealCalculationFailureTest, public testing::WithParamInterface<TotalState> {
protected:
    void SetUp() override
    {
        QuickMealCalculationFailureTest::SetUp();
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(orderViewFlowPath) && answering == TotalState::pending)
                return FakeReply::held(FakeReply::envelope("00", "ok"));
            if (r.path.endsWith(orderViewFlowPath) && answering == TotalState::failed) {
                FlowJson detail = FastFoodOrder::priced(FlowJson::parse(r.body.toStdString()));
                for (const char *figure : {"orderRealAmt", "orderAmt", "allStatisticGoods"})
                    detail.erase(figure);
                return FakeReply::envelope("00", "ok", {{"detail", detail}});
            }
            return order.answer(r);
        });
    }
    void TearDown() override
    {
        answering = TotalState::read;
        server.releaseHeld();
        QuickMealCalculationFailureTest::TearDown();
    }
    qsizetype moneyRequests() const { return server.requestsTo(submitPath).size() + server.requestsTo(firstPayPath).size(); }
    QString settleText()
    {
        QQuickItem *text = visible(QStringLiteral("billSettleText"));
        return text ? text->property("text").toString() : QString();
    }

    TotalState answering = TotalState::read;
};

} // namespace

// The cart's total as the row has it, on every way to pay or settle the fast-food cart: the
// quick-pay bar, the Return key, the checkout page's pay tile and its settle button. A total that
// failed (the server's "00" without its figures reads as 0.00, which used to settle as paid in
// full and submit the order at 0) or is still being calculated sends no order and no payment, and
// the settle button says why; a total read is paid as usual.
TEST_P(QuickMealTotalGateTest, payAndSettleWaitForATotalRead)
{
    const TotalState state = GetParam();
    openPricedCart();
    // The cart is calculated again (a member, a discount, a push); the server answers as the row says.
    answering = state;
    const qsizetype asked = server.requestsTo(orderViewFlowPath).size();
    QuickMealOperationPanelUtils::startCalculate();
    ASSERT_TRUE(until([&] { return server.requestsTo(orderViewFlowPath).size() > asked; }));
    if (state == TotalState::failed) {
        ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealCalculationFailed")) != nullptr; }));
    } else if (state == TotalState::pending) {
        clock.advance(CartCalculationStatus::signDelayMs);
        ASSERT_TRUE(until([&] { return visible(QStringLiteral("quickMealCalculating")) != nullptr; }));
    } else {
        ASSERT_TRUE(until([&] { return cart().orderRealAmt() == 4680 && cart().calculationStatus().settled(); }));
    }

    if (state == TotalState::read) {
        // The bar's cash tile pays the 46.80 the server calculated.
        ASSERT_TRUE(tap(QStringLiteral("quickPayItem0")));
        ASSERT_TRUE(untilTopView(QStringLiteral("PayOrderCrashDialog"))) << topView().toStdString();
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
        ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1; }));
        const auto submit = bodies(submitPath);
        ASSERT_EQ(submit.size(), 1);
        EXPECT_EQ(submit[0]["orderRealAmt"], 4680);
        EXPECT_EQ(bodies(firstPayPath).at(0)["amount"], 4680);
        EXPECT_TRUE(stage.takeWarnings().isEmpty());
        return;
    }

    const QString why = tr(state == TotalState::failed ? "cartTotalNotCalculated" : "cartCalculating");
    // The bar rests; its tiles and the Return key send nothing.
    ASSERT_TRUE(tap(QStringLiteral("quickPayItem0")));
    stage.pressKey(Qt::Key_Return);
    stage.processEvents();
    EXPECT_EQ(topView(), QString());
    // The checkout page (it may be open when a calculation fails): the settle button says why and
    // neither it nor a pay tile sends anything.
    InDishes::instance().setState(false);
    // The tap waits for the loading overlay of the activities the checkout page reads on entry.
    ASSERT_TRUE(until([&] {
        return visible(QStringLiteral("quickMealCheckoutPayMain")) != nullptr && settleText() == why && !RequestLoading::isShown();
    })) << settleText().toStdString();
    const qsizetype calculations = server.requestsTo(orderViewFlowPath).size();
    const QStringList toastsBefore = toastTexts();
    ASSERT_TRUE(stage.click(visible(QStringLiteral("billSettleButton"))));
    if (state == TotalState::pending) {
        ASSERT_TRUE(until([&] { return toastTexts().size() > toastsBefore.size() && toastTexts().last() == why; }));
    }
    if (state == TotalState::failed) {
        // The settle button asks for the total again; the server still answers without figures.
        ASSERT_TRUE(until([&] { return server.requestsTo(orderViewFlowPath).size() == calculations + 1; }));
        ASSERT_TRUE(until([&] { return cart().calculationStatus().failed() && settleText() == why; }));
    }
    stage.pressKey(Qt::Key_Return);
    ASSERT_TRUE(until([&] { return payTile(QStringLiteral("现金2")) != nullptr; }));
    ASSERT_TRUE(stage.click(payTile(QStringLiteral("现金2"))));
    stage.processEvents();
    EXPECT_EQ(topView(), QString()) << "no amount dialog opens";
    EXPECT_TRUE(toastTexts().contains(why)) << toastTexts().join('|').toStdString();
    EXPECT_EQ(moneyRequests(), 0);
    EXPECT_TRUE(checkout().payList().isEmpty());
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(language, country);
        ASSERT_TRUE(stage.settleScene());
        const QString name = QStringLiteral("module/quick_meal/checkout_total_%1_%2_%3.png")
                                 .arg(QString::fromStdString(totalStateName({state, 0})), language, country);
        EXPECT_TRUE(Screenshot::compare(stage.grab(), name, 0.01));
    }
    EXPECT_EQ(moneyRequests(), 0);
    EXPECT_TRUE(stage.takeWarnings().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FastFood, QuickMealTotalGateTest,
                         testing::Values(TotalState::failed, TotalState::pending, TotalState::read), totalStateName);
