// The pay-first counter's own screen ("/home": AdvancePaymentHome, AccountCashier and its panels)
// on the counter's own feature stage, the route binding and the real views, against the fake
// merchant server and the fake clock: the view flag, the settle button's text and press filter,
// the scans by kind and view, the bill's calculation on the screen, and reference pictures of the
// ordering, search and paying views.

#include "module/product_search/is_dishes_logic.h"
#include "advance_counter_screen_fixture.h"

#include "deep_json.h"
#include "fake_clock.h"
#include "fake_scan_routing.h"

#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/advance_payment_home/view/advance_counter_state.h"
#include "net/api_client_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/member/member_information_logic.h"
#include "module/product_search/search_state_notifier.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "module/scanner/scan_event_bus.h"
#include "net/local/sp_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "screenshot.h"
#include "utils/app_clock.h"

#include <QNetworkReply>

namespace {

using json = nlohmann::ordered_json;

// ---- the settle button's rules -------------------------------------------------------------------

class AdvanceSettleRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Messages::install();
        AppClock::setSource(&clock);
        // The shop shows money with two decimals.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        AdvanceCounterState::lastSettlePressMs() = 0;
    }
    void TearDown() override
    {
        MoneyUnit::setAutoMoneyUnitProvider({});
        AppClock::setSource(nullptr);
    }
    FakeClock clock;
};

TEST_F(AdvanceSettleRulesTest, theButtonNamesTheChangeTheDebtOrTheSettlement)
{
    struct Case {
        qint64 remain;
        const char *key;
        const char *amount;
    };
    for (const Case &c : {Case{-120, "giveChange", "￥1.20"}, Case{4550, "owe", "￥45.50"}, Case{-350, "giveChange", "￥3.50"},
                          Case{1, "owe", "￥0.01"}, Case{0, "paymentCompletedConfirmSettlement", ""}}) {
        SCOPED_TRACE(c.remain);
        EXPECT_EQ(AdvanceCounterState::getDescribe(c.remain),
                  Messages::text(QString::fromLatin1(c.key)) + QString::fromUtf8(c.amount));
    }
}

TEST_F(AdvanceSettleRulesTest, aPressWithin500MsOfTheLastAcceptedOneIsIgnored)
{
    EXPECT_FALSE(AdvanceCounterState::_isInDebounceWindow()) << "the first press runs";
    clock.advance(499);
    EXPECT_TRUE(AdvanceCounterState::_isInDebounceWindow()) << "499 ms later: ignored";
    clock.advance(1);
    EXPECT_FALSE(AdvanceCounterState::_isInDebounceWindow()) << "500 ms after the accepted one: runs";
    clock.advance(300);
    EXPECT_TRUE(AdvanceCounterState::_isInDebounceWindow());
    clock.advance(300);
    EXPECT_FALSE(AdvanceCounterState::_isInDebounceWindow()) << "an ignored press does not move the window";
}

// ---- the screen ------------------------------------------------------------------------------------

TEST_F(AdvanceCounterScreenTest, theRouteArgumentChoosesTheFirstViewAndTheFlagSwapsThePanels)
{
    nav().push(QStringLiteral("/home"), {{QStringLiteral("dishes"), false}});
    settle();
    loadPage();
    ASSERT_TRUE(page->waitFor([&] { return !state().dishes(); }));
    frames();
    EXPECT_FALSE(isDishesProvider().state());
    EXPECT_EQ(title(), QStringLiteral("pay"));
    EXPECT_NE(shown(QStringLiteral("advancePayMain")), nullptr);
    EXPECT_NE(shown(QStringLiteral("accountsOrderInvoicingMain")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("advanceShoppingTrolley")), nullptr);

    // The add-dish button of an unlocked bill goes back to ordering.
    ASSERT_TRUE(tapOnPage(QStringLiteral("addDishButton")));
    frames();
    EXPECT_TRUE(state().dishes());
    EXPECT_EQ(title(), QStringLiteral("order"));
    EXPECT_NE(shown(QStringLiteral("advanceShoppingTrolley")), nullptr);
    EXPECT_NE(shown(QStringLiteral("goodsBrowser")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("advancePayMain")), nullptr);

    // Two flips leave one scan handler for the counter, carrying the current flag.
    const int handlers = GlobalScanManager::instance().contextCallbackCount();
    state().setDishes(false);
    state().setDishes(true);
    frames();
    EXPECT_EQ(GlobalScanManager::instance().contextCallbackCount(), handlers);
    scan(QStringLiteral("ABC"));
    ASSERT_FALSE(contexts.isEmpty());
    ASSERT_TRUE(contexts.last().has_value());
    EXPECT_EQ(contexts.last()->pageName, QStringLiteral("AccountCashier"));
    EXPECT_TRUE(contexts.last()->orderPage);
    state().setDishes(false);
    scan(QStringLiteral("ABC"));
    ASSERT_TRUE(contexts.last().has_value());
    EXPECT_FALSE(contexts.last()->orderPage);
}

// A food-ready code scanned while the goods search box has the focus is reported and leaves the
// box empty, whether blind scanning takes it or hands it back: through the program's own scan
// routing, with only the merchant server faked.
TEST_F(AdvanceCounterScreenTest, aFoodReadyCodeScannedIntoTheSearchBoxIsReportedAndLeavesTheBoxEmpty)
{
    ScanRouting::setCurrent(nullptr); // the program's own routing instead of the fixture's classifier
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/cookingFinished"), FakeReply::envelope("00", "ok"));
    state().setDishes(true);
    loadPage();
    for (const bool blindScanning : {true, false}) {
        SCOPED_TRACE(blindScanning ? "blind scanning on" : "blind scanning off");
        QCoro::waitFor(BlindScanManager::instance().settings().setBlindScanEnabled(blindScanning));
        const QString code = blindScanning ? QStringLiteral("M20261230001") : QStringLiteral("M20261230002");
        ASSERT_TRUE(tapOnPage(QStringLiteral("isDishesField")));
        for (const QChar ch : code)
            QTest::keyClick(page->window(), ch.toLatin1());
        ASSERT_EQ(textOf(QStringLiteral("isDishesField")), code);
        const qsizetype reported = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/cookingFinished")).size();
        scan(code);
        ASSERT_TRUE(page->waitFor([&] {
            return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/cookingFinished")).size() == reported + 1;
        }));
        frames();
        EXPECT_EQ(textOf(QStringLiteral("isDishesField")), QString());
        clock.advance(IsDishesLogic::debounceMs);
        settle();
        EXPECT_NE(SearchStateNotifier::searchStateProvider().state().queryName, code) << "no search for the code";
    }
    QCoro::waitFor(BlindScanManager::instance().settings().setBlindScanEnabled(true));
}

TEST_F(AdvanceCounterScreenTest, scansByKind)
{
    loadPage();
    // A payment code with nothing due does nothing.
    ASSERT_EQ(bill().getRemainMoney(), 0);
    scan(QStringLiteral("281234567890123456"));
    frames();
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_TRUE(topView().isEmpty()) << topView().toStdString();

    // A barcode that no goods carries goes to the title bar's goods search, over the browser.
    scan(QStringLiteral("6900000000001"));
    ASSERT_TRUE(page->waitFor([] {
        return SearchStateNotifier::searchStateProvider().state().queryName == QStringLiteral("6900000000001");
    }));
    frames();
    EXPECT_NE(shown(QStringLiteral("searchResults")), nullptr);
    SearchStateNotifier::searchStateProvider().updateSpuList(QString());

    // A group-buy voucher is taken in both views: the counter first checks the shop's bindings.
    const QString bindings = QStringLiteral("shop/shopManage/v1/queryGroupPurchaseStatus");
    for (const bool ordering : {true, false}) {
        SCOPED_TRACE(ordering ? "ordering" : "paying");
        state().setDishes(ordering);
        frames();
        const qsizetype asked = server.requestsTo(bindings).size();
        scan(ordering ? QStringLiteral("GV0000111122223333") : QStringLiteral("GV4444555566667777"));
        EXPECT_TRUE(page->waitFor([&] { return server.requestsTo(bindings).size() == asked + 1; }));
        frames();
    }
}

// Quick pay checks the cart's required choices before anything is paid: a rice whose required
// cooking method is unchosen is selected, the toast says what is missing, and no order is submitted.
TEST_F(AdvanceCounterScreenTest, quickPayStopsAtALineWhoseRequiredMethodIsUnchosen)
{
    loadPage();
    // The rice (newest, on top) has a required cooking method and none is chosen.
    nlohmann::ordered_json rice = serverLine("rice", "r-1", 1, 200);
    rice.erase("methodList");
    priceNext(1200, nlohmann::ordered_json::array({serverLine("noodle", "n-s", 1, 1200)}));
    SellingCartPorts::payFirst()->addGoodsList(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(until([&] { return bill().orderRealAmt == 1200; }));
    priceNext(1400, nlohmann::ordered_json::array({rice, serverLine("noodle", "n-s", 1, 1200)}));
    SellingCartPorts::payFirst()->addGoodsList(advanceLine("rice", "r-1"));
    ASSERT_TRUE(until([&] { return bill().orderRealAmt == 1400 && cart().goodsList.size() == 2; }));
    cart().setSelectPos(1);
    ASSERT_TRUE(until([&] {
        frames();
        QQuickItem *quickCash = shown(QStringLiteral("quickPayItem0"));
        return quickCash && quickCash->property("active").toBool();
    }));

    ASSERT_TRUE(tapOnPage(QStringLiteral("quickPayItem0")));
    const QString missing = QStringLiteral("rice") + tr("select_method");
    ASSERT_TRUE(until([&] { return toasts.messages().contains(missing); })) << toasts.messages().join(u'|').toStdString();
    EXPECT_EQ(cart().selectPos, 0) << "the line that lacks its method is selected";
    frames();
    EXPECT_TRUE(server.requestsTo(submitPath).isEmpty()) << whatHappened();
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_NE(topView(), QStringLiteral("PayOrderCrashDialog"));
}

// The bill's calculation keeps the loading overlay on the screen from the tap on the quick-pay
// strip's last button until the calculation ends, though the activities that the paying view loads
// meanwhile (under the same overlay) are answered first: once answered after a hold, once cut off
// at the call's deadline by a server that trickles its reply one byte every 2 s.
TEST_F(AdvanceCounterScreenTest, theBillKeepsTheLoadingOverlayUntilItsCalculationEnds)
{
    const QString calcPath = QString::fromLatin1(orderViewPath);
    loadPage();
    twoGoodsPriced(3100);
    const auto spinnerDrawn = [&] {
        stage.processEvents();
        QQuickItem *spinner = stage.find(QStringLiteral("requestLoadingSpinner"));
        return spinner && spinner->isVisible() && spinner->width() > 0;
    };
    for (const bool trickled : {false, true}) {
        SCOPED_TRACE(trickled ? "trickled past the deadline" : "answered after a hold");
        state().setDishes(true);
        frames();
        bill().actList.reset();
        const qsizetype asked = server.requestsTo(calcPath).size();
        const qint64 before = bill().orderRealAmt;
        if (trickled) {
            server.enqueueReply(calcPath, FakeReply::trickle(QByteArray(200, ' ') + "{}"));
        } else {
            answerCalculation(std::max(nowMs(), cart().seqId + 1),
                              {{"goodsList", json::array({serverLine("rice", "r-1", 1, 1900), serverLine("noodle", "n-s", 1, 1200)})},
                               {"allStatisticGoods", {{"allGoodsNum", 2}, {"allRealPriceSum", 2900}}},
                               {"orderRealAmt", 2900}},
                              true);
        }
        ASSERT_TRUE(tapOnPage(QStringLiteral("quickPayLast")));
        ASSERT_TRUE(until([&] { return server.requestsTo(calcPath).size() == asked + 1 && bill().actList.has_value(); }))
            << whatHappened();
        ASSERT_TRUE(page->waitFor([&] { return !state().dishes(); }));
        EXPECT_TRUE(RequestLoading::isShown()) << "the activities' answer must not take the bill's overlay away";
        EXPECT_TRUE(spinnerDrawn());
        EXPECT_EQ(bill().orderRealAmt, before) << "the bill is not priced yet";

        if (!trickled) {
            server.releaseHeld(calcPath);
            ASSERT_TRUE(until([&] { return bill().orderRealAmt == 2900; }));
        } else {
            // Counts the trickled bytes as they reach the program, so the clock moves on only after each.
            int arrivals = 0;
            QNetworkReply *reply = nullptr;
            for (QNetworkReply *r : ApiClientManager::instance().findChildren<QNetworkReply *>())
                if (r->url().path().endsWith(calcPath) && !r->isFinished())
                    reply = r;
            ASSERT_NE(reply, nullptr);
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [&arrivals] { ++arrivals; });
            for (int step = 1; step < 30; ++step) {
                clock.advance(2000);
                ASSERT_TRUE(until([&] { return arrivals >= step; })) << "byte " << step;
                ASSERT_TRUE(RequestLoading::isShown()) << "overlay gone after " << step * 2 << " s";
            }
            clock.advance(2000);
            // A retry would be sent one second after the first try ended: the deadline leaves none.
            clock.advance(1000);
            ASSERT_TRUE(until([&] { return toastTexts().contains(tr("request_timeout")); })) << toastTexts().join('|').toStdString();
            EXPECT_EQ(server.requestsTo(calcPath).size(), asked + 1);
            EXPECT_EQ(bill().orderRealAmt, before) << "a failed calculation leaves the bill as it was";
        }
        ASSERT_TRUE(until([] { return !RequestLoading::isShown(); }));
        EXPECT_FALSE(spinnerDrawn());
        EXPECT_FALSE(state().dishes()) << "the counter stays on its bill";
    }
}

// How a calculation fails: a reply that trickles past the call's deadline, one nested too deep to
// be read, an HTML page in place of JSON.
enum class CounterBadCalculation { trickle, deep, html };

FakeReply counterBadCalculation(CounterBadCalculation kind)
{
    switch (kind) {
    case CounterBadCalculation::trickle:
        return FakeReply::trickle(QByteArray(200, ' ') + "{}");
    case CounterBadCalculation::deep:
        return FakeReply::json(QByteArray(R"({"retCode":"00","retMsg":"ok","detail":)") + DeepJson::array(100000) + "}");
    case CounterBadCalculation::html:
        return FakeReply::text("<html><body><h1>502 Bad Gateway</h1></body></html>");
    }
    return FakeReply();
}

// A calculation out for more than a moment shows the calculating sign; one that fails says that
// the total could not be calculated, with the error's text and a retry; the quick-pay strip rests
// meanwhile and pays nothing; the retry prices the cart.
TEST_F(AdvanceCounterScreenTest, aFailedCalculationIsSaidWithARetryAndNothingIsPaid)
{
    const QString calcPath = QString::fromLatin1(orderViewPath);
    loadPage();
    twoGoodsPriced(3100);
    cart().dishCode = QStringLiteral("27");
    for (const CounterBadCalculation kind :
         {CounterBadCalculation::trickle, CounterBadCalculation::deep, CounterBadCalculation::html}) {
        SCOPED_TRACE(kind == CounterBadCalculation::trickle ? "trickle" : kind == CounterBadCalculation::deep ? "deep" : "html");
        const qsizetype asked = server.requestsTo(calcPath).size();
        server.enqueueReply(calcPath, counterBadCalculation(kind));
        cart().retryCalculation();
        ASSERT_TRUE(until([&] { return server.requestsTo(calcPath).size() == asked + 1; }));
        if (kind == CounterBadCalculation::trickle) {
            frames();
            EXPECT_EQ(shown(QStringLiteral("trolleyCalculating")), nullptr) << "no sign within the moment";
            clock.advance(CartCalculationStatus::signDelayMs);
            ASSERT_TRUE(until([&] {
                frames();
                return shown(QStringLiteral("trolleyCalculating")) != nullptr;
            }));
            int arrivals = 0;
            QNetworkReply *reply = nullptr;
            for (QNetworkReply *r : ApiClientManager::instance().findChildren<QNetworkReply *>())
                if (r->url().path().endsWith(calcPath) && !r->isFinished())
                    reply = r;
            ASSERT_NE(reply, nullptr);
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [&arrivals] { ++arrivals; });
            for (int step = 1; step < 30; ++step) {
                clock.advance(2000);
                ASSERT_TRUE(until([&] { return arrivals >= step; })) << "byte " << step;
            }
            frames();
            EXPECT_NE(shown(QStringLiteral("trolleyCalculating")), nullptr);
            clock.advance(3000);
        }
        ASSERT_TRUE(until([&] {
            frames();
            return shown(QStringLiteral("trolleyCalculationFailed")) != nullptr;
        }));
        EXPECT_EQ(shown(QStringLiteral("trolleyCalculating")), nullptr);
        EXPECT_FALSE(textOf(QStringLiteral("trolleyCalculationFailedReason")).isEmpty());
        EXPECT_EQ(textOf(QStringLiteral("trolleyCalculationFailedReason")), cart().calculationFailureReason());
        ASSERT_NE(shown(QStringLiteral("trolleyCalculationRetry")), nullptr);

        // The strip rests: its cash tile asks nothing and pays nothing; the note above says why.
        ASSERT_TRUE(tapOnPage(QStringLiteral("quickPayItem0")));
        frames();
        EXPECT_EQ(server.requestsTo(calcPath).size(), asked + 1) << whatHappened();
        EXPECT_NE(shown(QStringLiteral("trolleyCalculationFailed")), nullptr);
        EXPECT_TRUE(server.requestsTo(submitPath).isEmpty()) << whatHappened();
        EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty()) << whatHappened();
        EXPECT_EQ(bill().payCount(), 0);

        // The retry prices the cart: the message goes, the total is the server's.
        priceNext(3100, json::array({serverLine("rice", "r-1", 1, 1900), serverLine("noodle", "n-s", 1, 1200)}));
        ASSERT_TRUE(tapOnPage(QStringLiteral("trolleyCalculationRetry")));
        ASSERT_TRUE(until([&] {
            frames();
            return cart().calculation.settled() && shown(QStringLiteral("trolleyCalculationFailed")) == nullptr;
        }));
        EXPECT_EQ(server.requestsTo(calcPath).size(), asked + 2);
        EXPECT_EQ(bill().orderRealAmt, 3100);
    }
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_TRUE(page->takeWarnings().isEmpty());
}

TEST_F(AdvanceCounterScreenTest, referencePicturesOfTheCalculatingAndFailedCart)
{
    const QString calcPath = QString::fromLatin1(orderViewPath);
    twoGoodsPriced(3100);
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        const QString suffix = QStringLiteral("%1_%2.png").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        loadPage();
        server.enqueueReply(calcPath, FakeReply::held(FakeReply::text("<html><body>502</body></html>")));
        cart().retryCalculation();
        ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
        clock.advance(CartCalculationStatus::signDelayMs);
        ASSERT_TRUE(until([&] {
            frames();
            return shown(QStringLiteral("trolleyCalculating")) != nullptr;
        }));
        ASSERT_TRUE(page->settleScene());
        EXPECT_TRUE(Screenshot::compare(page->grab(), "module/advance_payment_home/cart_calculating_" + suffix, 0.01));
        server.releaseHeld();
        ASSERT_TRUE(until([&] {
            frames();
            return shown(QStringLiteral("trolleyCalculationFailed")) != nullptr;
        }));
        ASSERT_TRUE(page->settleScene());
        EXPECT_TRUE(Screenshot::compare(page->grab(), "module/advance_payment_home/cart_calculation_failed_" + suffix, 0.01));
        EXPECT_TRUE(page->takeWarnings().isEmpty());
        page.reset();
    }
}

TEST_F(AdvanceCounterScreenTest, screenshotsOfTheOrderingSearchAndPayingViews)
{
    twoGoodsPriced(3100);
    pricedOrder(3100);
    cart().upDataWholeRemark(QStringLiteral("尽快上菜 Serve soon"));
    // A remark alone is not priced again: the pack choice asks the server for the priced order.
    cart().setWholePack(false);
    ASSERT_TRUE(until([&] { return bill().packageFee == 200; }));
    // The shop's goods for the browser beside the cart.
    json spus = json::array();
    // The search matches the pinyin code regardless of case, the goods name with exact case.
    for (const auto &[id, name, pinyin, price] :
         {std::tuple{"rice", "米饭 Rice", "mifan", 300}, {"noodle", "牛肉面 Beef noodle", "niuroumian", 1200},
          {"combo", "超值套餐 Combo", "chaozhitaocan", 1900}, {"tea", "柠檬茶 Lemon tea", "ningmengcha", 600},
          {"dumpling", "水饺 Dumplings", "shuijiao", 1500}, {"soup", "例汤 Soup", "litang", 800}})
        spus.push_back({{"spuId", id}, {"spuName", name}, {"spuPinyinCode", pinyin}, {"spuDefSalePrice", price},
                        {"unitName", "份"}, {"spuType", "0"}});
    server.setReply(QStringLiteral("shop/goodsSearch/v1/listGoodsSpu"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        {{"rows", json::array({{{"groupId", "g1"}, {"groupName", "主食 Staples"},
                                                                {"groupType", "1"}, {"spuList", spus}}})}}));
    // The browser asked once at start and got no goods: it asks again as its retry button does.
    const QString goodsPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpu");
    const qsizetype asked = server.requestsTo(goodsPath).size();
    ListGoodsSpuController::to()->retry();
    ASSERT_TRUE(until([&] { return server.requestsTo(goodsPath).size() > asked; }));
    settle();
    // Four activities, a discount and a pending payment for the paying view.
    // The pay panel loads the activities from the server each time it is shown.
    json acts = json::array();
    int actNo = 0;
    for (const char *name : {"满30减5 5 off 30", "第二份半价 2nd half price", "会员日 Member day", "新品尝鲜 New dish"})
        acts.push_back({{"activityId", "act-" + std::to_string(++actNo)}, {"activityName", name},
                        {"isUnionVip", "1"}, {"isUnionManual", "1"}});
    server.setReply(QStringLiteral("marketing/market/v1/cashierActList"),
                    FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", acts}}));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        const QString suffix = QStringLiteral("%1_%2.png").arg(QLatin1String(lang), QLatin1String(country));
        state().setDishes(true);
        SearchStateNotifier::searchStateProvider().updateSpuList(QString());
        loadPage();
        frames();
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(page->settleScene());
        EXPECT_TRUE(Screenshot::compare(page->grab(), QStringLiteral("module/advance_payment_home/counter_ordering_") + suffix, 0.01));

        ASSERT_TRUE(tapOnPage(QStringLiteral("isDishesField")));
        for (const char ch : std::string("MI"))
            QTest::keyClick(page->window(), ch);
        // The search runs once typing pauses.
        clock.advance(IsDishesLogic::debounceMs);
        settle();
        EXPECT_EQ(SearchStateNotifier::searchStateProvider().state().spuList.size(), 2) << "mifan and niuroumian";
        KeyboardProviders::instance().visibility()->show();
        ASSERT_TRUE(page->settleScene());
        EXPECT_TRUE(Screenshot::compare(page->grab(), QStringLiteral("module/advance_payment_home/counter_search_") + suffix, 0.01));
        KeyboardProviders::instance().visibility()->hide();
        SearchStateNotifier::searchStateProvider().updateSpuList(QString());

        DetailInquiryEntity member;
        member.entity = DetailMemberEntity{};
        member.entity->data = MemberInfo{};
        member.entity->data->levelName = QStringLiteral("金卡 Gold");
        member.entity->data->cardType = QStringLiteral("0");
        member.entity->data->tel = QStringLiteral("13800001234");
        member.entity->data->balanceSum = 8800;
        MemberInformationLogic::to()->setDetailMemberEntity(member);
        bill().isOpen = true;
        PayRowsInfo pending;
        pending.paymentName = QStringLiteral("扫码支付");
        pending.amount = 1100;
        pending.status = QStringLiteral("1");
        pending.payType = QStringLiteral("3");
        bill().payListStore = {pending};
        state().setDishes(false);
        ASSERT_TRUE(until([&] { return bill().cashierActivities().size() == 4; }));
        frames();
        ASSERT_TRUE(page->settleScene());
        EXPECT_TRUE(Screenshot::compare(page->grab(), QStringLiteral("module/advance_payment_home/counter_paying_") + suffix, 0.01));
        bill().payListStore.clear();
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

namespace {

// How the bill's total stands when the cashier tries to pay: the calculation answered "00" with
// the lines but without the amount due, it is still out, or it was read.
enum class CounterTotal { failed, pending, read };

std::string counterTotalName(const testing::TestParamInfo<CounterTotal> &info)
{
    switch (info.param) {
    case CounterTotal::failed: return "failed";
    case CounterTotal::pending: return "pending";
    case CounterTotal::read: return "read";
    }
    return "unknown";
}

class AdvanceCounterTotalGateTest : public AdvanceCounterScreenTest, public testing::WithParamInterface<CounterTotal> {
protected:
    // The pay tile of the paying view with that method name.
    QQuickItem *payTile(const QString &name) const
    {
        for (QQuickItem *item : page->findAll(QStringLiteral("payTypeName")))
            if (item->isVisible() && item->property("text").toString() == name)
                return item;
        return nullptr;
    }
    qsizetype moneyRequests() const { return server.requestsTo(submitPath).size() + server.requestsTo(firstPayPath).size(); }
};

} // namespace

// The bill's total as the row has it, on every way to pay or settle at the counter: the quick-pay
// strip, the Return key, the paying view's pay tile and its settle button. A total that failed or
// is still being calculated sends no order and no payment, and the settle button says why; a
// total read is paid as usual.
TEST_P(AdvanceCounterTotalGateTest, payAndSettleWaitForATotalRead)
{
    const CounterTotal total = GetParam();
    loadPage();
    const json noodle = serverLine("noodle", "n-s", 1, 1200);
    priceNext(1200, json::array({noodle}));
    SellingCartPorts::payFirst()->addGoodsList(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(until([&] { return bill().orderRealAmt == 1200 && cart().calculation.settled(); }));
    // The rice comes in; the server answers its calculation as the row says.
    const json lines = json::array({serverLine("rice", "r-1", 1, 1900), noodle});
    const qint64 seq = std::max(nowMs(), cart().seqId + 1);
    if (total == CounterTotal::failed)
        answerCalculation(seq, {{"goodsList", lines}});
    else
        answerCalculation(seq, {{"goodsList", lines}, {"allStatisticGoods", {{"allGoodsNum", 2}, {"allRealPriceSum", 3100}}},
                                {"orderRealAmt", 3100}},
                          total == CounterTotal::pending);
    SellingCartPorts::payFirst()->addGoodsList(advanceLine("rice", "r-1"));
    if (total == CounterTotal::failed) {
        ASSERT_TRUE(until([&] {
            frames();
            return shown(QStringLiteral("trolleyCalculationFailed")) != nullptr;
        }));
    } else if (total == CounterTotal::pending) {
        ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
        clock.advance(CartCalculationStatus::signDelayMs);
        ASSERT_TRUE(until([&] {
            frames();
            return shown(QStringLiteral("trolleyCalculating")) != nullptr;
        }));
    } else {
        ASSERT_TRUE(until([&] { return bill().orderRealAmt == 3100 && cart().calculation.settled(); }));
    }
    cart().dishCode = QStringLiteral("27");

    if (total == CounterTotal::read) {
        // The strip's cash tile pays the 31.00 the server calculated.
        server.enqueueReply(submitPath, submitted("B1"));
        server.enqueueReply(firstPayPath, paid("2", 3100, "P1"));
        server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
        priceNext(3100, lines);
        ASSERT_TRUE(tapOnPage(QStringLiteral("quickPayItem0")));
        ASSERT_TRUE(untilTopView(QStringLiteral("PayOrderCrashDialog"))) << whatHappened();
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_3")));
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_1")));
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
        ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1; })) << whatHappened();
        ASSERT_EQ(server.requestsTo(submitPath).size(), 1);
        EXPECT_EQ(bodyOf(submitPath, 0)["orderRealAmt"], 3100);
        EXPECT_EQ(bodyOf(firstPayPath, 0)["amount"], 3100);
        EXPECT_TRUE(page->takeWarnings().isEmpty());
        return;
    }

    const QString why = tr(total == CounterTotal::failed ? "cartTotalNotCalculated" : "cartCalculating");
    // The strip rests; its tile and the Return key send nothing.
    ASSERT_TRUE(tapOnPage(QStringLiteral("quickPayItem0")));
    page->pressKey(Qt::Key_Return);
    frames();
    EXPECT_EQ(topView(), QString()) << whatHappened();
    // The paying view (it may be open when a calculation fails): the settle button says why and
    // neither it nor a pay tile sends anything.
    state().setDishes(false);
    ASSERT_TRUE(until([&] {
        frames();
        return textOf(QStringLiteral("billSettleText")) == why && !RequestLoading::isShown();
    })) << textOf(QStringLiteral("billSettleText")).toStdString();
    const qsizetype calculations = server.requestsTo(QString::fromLatin1(orderViewPath)).size();
    const QStringList toastsBefore = toastTexts();
    ASSERT_TRUE(tapOnPage(QStringLiteral("billSettleButton")));
    if (total == CounterTotal::pending) {
        ASSERT_TRUE(until([&] { return toastTexts().size() > toastsBefore.size() && toastTexts().last() == why; }));
    }
    if (total == CounterTotal::failed) {
        // The settle button asks for the total again; the server answers without it again.
        ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(orderViewPath)).size() == calculations + 1; }));
        ASSERT_TRUE(until([&] {
            frames();
            return cart().calculation.failed() && !RequestLoading::isShown();
        }));
    }
    page->pressKey(Qt::Key_Return);
    frames();
    ASSERT_NE(payTile(QStringLiteral("现金")), nullptr);
    ASSERT_TRUE(page->click(payTile(QStringLiteral("现金"))));
    frames();
    EXPECT_EQ(topView(), QString()) << "no amount dialog opens";
    EXPECT_TRUE(toastTexts().contains(why)) << toastTexts().join('|').toStdString();
    EXPECT_EQ(moneyRequests(), 0) << whatHappened();
    EXPECT_EQ(bill().payCount(), 0);
    EXPECT_EQ(textOf(QStringLiteral("billSettleText")), why);
    EXPECT_TRUE(page->takeWarnings().isEmpty());
    server.releaseHeld();
}

INSTANTIATE_TEST_SUITE_P(Counter, AdvanceCounterTotalGateTest,
                         testing::Values(CounterTotal::failed, CounterTotal::pending, CounterTotal::read), counterTotalName);
