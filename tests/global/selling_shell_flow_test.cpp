// From the login to the first goods in the cart against the fake merchant server, through the
// program's own start wiring: the data-sync dialog after the login, the mode switch of a mixed
// shop, the goods search and the "update" button, whose sync sets the fast-food cart's way hint.
#include "login_form.h"
#include "pub/widget/navigation/app_navigator.h"
#include "global/app_start.h"
#include "log_capture.h"
#include "merchant_replies.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/app_bar_dialogs.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "module/config/init_goods_detail.h"
#include "module/login/login_logic.h"
#include "module/login/login_state.h"
#include "module/product_search/is_dishes_logic.h"
#include "module/product_search/search_state_notifier.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "intl/messages.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/service/cache_service.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "test_rsa_key_pair.h"

namespace {

using Json = nlohmann::ordered_json;

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

struct SellingShellFlowTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    LogCapture log;
    GrantingGate gate;
    QList<SpuList> cart;

    void SetUp() override
    {
        AppStart::installServices();
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        StaffPermissionHelper::setGate(&gate);
        InitGoodsDetail::setHandOffForTest([this](SpuList spu, InitGoodsDetailOptions) -> QCoro::Task<bool> {
            cart << spu;
            co_return true;
        });
        const TestRsaKeyPair &key = TestRsaKeyPair::shared();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply("shop/userLogin/v1/genKeyAndRandom",
                        FakeReply::envelope("00", "ok",
                                            {{"publicKey", key.publicKeyBase64().toStdString()}, {"randomId", "id-1"},
                                             {"randomNum", "R1"}}));
        server.setReply("shop/userLogin/v1/login",
                        FakeReply::envelope("00", "ok", {{"accessToken", "tok-1"}, {"shopId", "1001"},
                                                         {"merchId", "m-1"}, {"userName", "13800138000"}}));
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"shopBusiConfigDto", {{"businessModel", "3"}}},
                                                         {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
        server.setReply("shop/busiConfig/v1/listPrintDevice", printerList());
        server.setReply("shop/goodsSearch/v1/listGoodsSpu", goodsList());
        server.setReply("shop/goodsSearch/v1/queryGoodsSpu",
                        FakeReply::envelope("00", "ok", {{"detail", {{"spuName", "x"}}}}));
    }
    // The shop's one printer (by USB) and its three goods in one group.
    static FakeReply printerList()
    {
        return FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"deviceId", "p1"}, {"connectType", "2"}}})}});
    }
    static FakeReply goodsList()
    {
        Json spus = Json::array({{{"spuId", "s1"}, {"spuName", "牛肉面"}, {"spuPinyinCode", "niuroumian"}},
                                 {{"spuId", "s2"}, {"spuName", "牛肉饭"}, {"spuPinyinCode", "niuroufan"}},
                                 {{"spuId", "s3"}, {"spuName", "Tea"}, {"spuPinyinCode", "cha"}}});
        return FakeReply::envelope("00", "ok",
                                   {{"rows", Json::array({{{"groupId", "g1"}, {"groupType", "1"}, {"spuList", spus}}})}});
    }
    void logIn()
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/login"));
        LoginLogic *logic = LoginLogic::to();
        ASSERT_NE(logic, nullptr);
        fillLoginForm(*logic);
        ASSERT_TRUE(runLoginAttempt(*logic, clock, 30000));
    }
    // "update" on the title bar: the sync with the refresh, run to its end.
    void syncAgain(CashierMainTitleBarLogic &bar)
    {
        bar.tap(QStringLiteral("dataSync"));
        ProgressDialogLogic *sync = AppBarDialogs::openSynDataLogic();
        ASSERT_NE(sync, nullptr);
        EXPECT_TRUE(AppNavigator::instance().stack().last().dialog);
        EXPECT_TRUE(sync->refreshMode());
        bool closed = false;
        QObject scope;
        QObject::connect(sync, &ProgressDialogLogic::closeRequested, &scope, [&closed] { closed = true; });
        // Here no view draws the dialog: the test starts the run the way the view does.
        sync->syncInfo();
        ASSERT_TRUE(until([&] {
            clock.advance(50);
            return closed;
        }, 30000));
        // The dialog's view closes it on that signal; here the test does.
        ASSERT_TRUE(AppNavigator::instance().stack().last().dialog);
        AppNavigator::instance().pop();
    }
    // The ids of the goods in the selling cache, in its order.
    static QStringList cachedGoodsIds()
    {
        QStringList ids;
        for (const CacheService::SpuPtr &spu : CacheService::instance().groupSpuList())
            ids << (spu && spu->spuId ? *spu->spuId : QString());
        return ids;
    }
    void TearDown() override
    {
        InitGoodsDetail::setHandOffForTest({});
        StaffPermissionHelper::setGate(nullptr);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        PipelineTest::TearDown();
    }
};

TEST_F(SellingShellFlowTest, AMixedShopLogsInSyncsSwitchesSearchesAndAddsGoods)
{
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    LoginLogic *logic = LoginLogic::to();
    ASSERT_NE(logic, nullptr);
    fillLoginForm(*logic);
    ASSERT_TRUE(runLoginAttempt(*logic, clock, 30000));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
    EXPECT_TRUE(log.matching("no service for showSynDataDialog").isEmpty());
    EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu").size(), 3);
    EXPECT_EQ(server.requestsTo("shop/busiConfig/v1/listPrintDevice").size(), 1);
    EXPECT_NE(CacheService::instance().queryGoodsDetailByMap(QStringLiteral("s2")), nullptr);
    // The payment lists and remarks load after the login's sync as well.
    EXPECT_TRUE(until([&] { return !server.requestsTo("shop/shopManage/v1/shopPaymentList").isEmpty(); }));
    EXPECT_TRUE(until([&] { return !server.requestsTo("shop/shopManage/v1/shopRemarkList").isEmpty(); }));

    // The mode switch of the bar opens the fast-food screen.
    CashierMainTitleBarLogic bar;
    ASSERT_TRUE(bar.buttonKeys().contains("modeSwitch"));
    bar.tap(QStringLiteral("modeSwitch"));
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/quickMealMain");
    EXPECT_TRUE(bar.buttonKeys().contains("callNumber"));

    // Typing "niu" shows both noodle dishes after the pause; Enter adds the first.
    IsDishesLogic box;
    box.start();
    box.handleTextChanged(QStringLiteral("niu"));
    clock.advance(IsDishesLogic::debounceMs);
    EXPECT_EQ(SearchStateNotifier::searchStateProvider().count(), 2);
    box.handleSubmit();
    ASSERT_TRUE(until([&] { return !cart.isEmpty(); }));
    EXPECT_EQ(cart.first().spuId, "s1");
    EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");

    // "update" syncs again, with the refresh; the shop now takes orders by table, and the fast-food
    // cart's way hint follows the synced configuration.
    server.setReply("shop/shopManage/v1/shopOrderDetail",
                    FakeReply::envelope("00", "ok",
                                        {{"detail", {{"shopBusiConfigDto", {{"businessModel", "3"}, {"cashierOrderWay", "2"}}},
                                                     {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
    ASSERT_NE(QuickMealShopTrolleyTopWayHint::instance().state(), QStringLiteral("select_table_way"));
    server.clearRequests();
    syncAgain(bar);
    EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopOrderDetail").size(), 1);
    EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu").size(), 3);
    EXPECT_EQ(QuickMealShopTrolleyTopWayHint::instance().state(), QStringLiteral("select_table_way"));
    // Each list of the sync is asked for once.
    ASSERT_TRUE(until([&] {
        clock.advance(50);
        return merchantRepliesPending() == 0 && !server.requestsTo("shop/busiConfig/v1/listPrintDevice").isEmpty()
            && !server.requestsTo("marketing/market/v1/cashierActList").isEmpty();
    }));
    EXPECT_EQ(server.requestsTo("shop/busiConfig/v1/listPrintDevice").size(), 1);
    EXPECT_EQ(server.requestsTo("marketing/market/v1/cashierActList").size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("未安装: ")).isEmpty()) << log.matching(QStringLiteral("未安装: ")).join(u'\n').toStdString();
}

// A "00" shop-configuration reply that lacks the shop's record, or holds one that cannot be read,
// keeps the shop as the program has it (mode, name, number), logs it and says the shop could not be
// refreshed; the goods sync goes on.
TEST_F(SellingShellFlowTest, ASyncWhoseShopReplyLacksTheRecordKeepsTheShop)
{
    logIn();
    ASSERT_EQ(AppNavigator::instance().currentRoute(), "/table");
    ASSERT_EQ(shopManager()._shopType, "3");
    ASSERT_TRUE(UserInfoManager::instance().shopDetail().has_value());
    const struct {
        const char *name;
        Json payload;
    } cases[] = {
        {"no detail", Json::object()},
        {"an empty detail", {{"detail", Json::object()}}},
        {"the configuration of the wrong type", {{"detail", {{"shopBusiConfigDto", "3"}, {"shopDetail", "x"}}}}},
        {"the business mode of the wrong type", {{"detail", {{"shopBusiConfigDto", {{"businessModel", Json::array()}}}}}}},
    };
    CashierMainTitleBarLogic bar;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("shop/shopManage/v1/shopOrderDetail", FakeReply::envelope("00", "ok", c.payload));
        server.clearRequests();
        toasts.toasts.clear();
        log.clear();
        syncAgain(bar);
        EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopOrderDetail").size(), 1);
        EXPECT_EQ(shopManager()._shopType, "3");
        ASSERT_TRUE(UserInfoManager::instance().shopDetail().has_value());
        EXPECT_EQ(UserInfoManager::instance().shopDetail()->shopName, std::optional<QString>(QStringLiteral("Noodle Bar")));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table") << "nobody is logged out";
        EXPECT_FALSE(log.matching(QStringLiteral("保留现有店铺配置")).isEmpty());
        EXPECT_TRUE(toasts.messages().contains(Messages::text(QStringLiteral("sync_shop_not_refreshed"))))
            << toasts.messages().join('|').toStdString();
        // The goods are still synced.
        EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu").size(), 3);
    }
}

// A "00" goods-list or printer-list reply without its list, with the list null or of the wrong type,
// or with a row that cannot be read, keeps the goods and printers the program has, and says so: a
// log line each, and for the goods the sync tells the cashier they could not be refreshed. An empty
// list is an answer, which clears neither the known printers nor the cached goods.
TEST_F(SellingShellFlowTest, ASyncWhoseGoodsOrPrinterReplyLacksTheListKeepsThem)
{
    logIn();
    ASSERT_EQ(CacheService::instance().groupSpuList().size(), 3);
    ASSERT_EQ(PrinterManager::instance().printInfoList().size(), 1);
    const auto goodsIds = [] { return cachedGoodsIds(); };
    const QStringList goodsBefore = goodsIds();
    const QString goodsPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpu");
    const QString printersPath = QStringLiteral("shop/busiConfig/v1/listPrintDevice");
    const struct {
        const char *name;
        QString path;
        FakeReply reply;
        QString logged;
    } cases[] = {
        {"goods: refused", goodsPath, FakeReply::envelope("E0001", "busy"), QStringLiteral("商品列表应答失败或无法读取，保留现有商品")},
        {"goods: no list", goodsPath, FakeReply::envelope("00", "ok", Json::object()),
         QStringLiteral("商品列表应答缺少商品列表(rows)，保留现有商品")},
        {"goods: the list null", goodsPath, FakeReply::envelope("00", "ok", {{"rows", nullptr}}),
         QStringLiteral("商品列表应答缺少商品列表(rows)，保留现有商品")},
        {"goods: the list of the wrong type", goodsPath, FakeReply::envelope("00", "ok", {{"rows", "g1"}}),
         QStringLiteral("商品列表应答失败或无法读取，保留现有商品")},
        {"goods: a field of the wrong type", goodsPath,
         FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"groupId", "g1"}, {"spuList", "s1"}}})}}),
         QStringLiteral("商品列表应答失败或无法读取，保留现有商品")},
        {"printers: refused", printersPath, FakeReply::envelope("E0001", "busy"),
         QStringLiteral("打印机列表应答失败或无法读取，保留现有打印机(1台)")},
        {"printers: no list", printersPath, FakeReply::envelope("00", "ok", Json::object()),
         QStringLiteral("打印机列表应答缺少打印机列表(rows)，保留现有打印机(1台)")},
        {"printers: the list null", printersPath, FakeReply::envelope("00", "ok", {{"rows", nullptr}}),
         QStringLiteral("打印机列表应答缺少打印机列表(rows)，保留现有打印机(1台)")},
        {"printers: the list of the wrong type", printersPath, FakeReply::envelope("00", "ok", {{"rows", "p1"}}),
         QStringLiteral("打印机列表应答失败或无法读取，保留现有打印机(1台)")},
        {"printers: a field of the wrong type", printersPath,
         FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"deviceId", 7}, {"connectType", "2"}}})}}),
         QStringLiteral("打印机列表应答失败或无法读取，保留现有打印机(1台)")},
        {"printers: an empty list", printersPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}),
         QStringLiteral("打印机列表为空，保留现有打印机(1台)")},
    };
    const FakeReply goodsReply = goodsList();
    const FakeReply printersReply = printerList();
    CashierMainTitleBarLogic bar;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(goodsPath, c.path == goodsPath ? c.reply : goodsReply);
        server.setReply(printersPath, c.path == printersPath ? c.reply : printersReply);
        server.clearRequests();
        toasts.toasts.clear();
        log.clear();
        syncAgain(bar);
        EXPECT_EQ(server.requestsTo(c.path).size(), 1);
        EXPECT_EQ(goodsIds(), goodsBefore);
        ASSERT_EQ(PrinterManager::instance().printInfoList().size(), 1);
        EXPECT_EQ(PrinterManager::instance().printInfoList().first().deviceId, std::optional<QString>(QStringLiteral("p1")));
        EXPECT_EQ(log.matching(c.logged).size(), 1) << log.lines().join(u'\n').right(2000).toStdString();
        const bool goodsToast = toasts.messages().contains(Messages::text(QStringLiteral("sync_goods_not_refreshed")));
        EXPECT_EQ(goodsToast, c.path == goodsPath) << toasts.messages().join('|').toStdString();
        EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
    }

    // An empty goods list is an answer, not a bad reply: the sync ends as usual, nothing says the
    // goods could not be had (the cache keeps its goods over an empty list, as it always does).
    server.setReply(printersPath, printersReply);
    server.setReply(goodsPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    server.clearRequests();
    toasts.toasts.clear();
    log.clear();
    syncAgain(bar);
    EXPECT_EQ(server.requestsTo(goodsPath).size(), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("保留现有商品")).isEmpty());
    EXPECT_FALSE(toasts.messages().contains(Messages::text(QStringLiteral("sync_goods_not_refreshed"))));
}

// A goods of the list that cannot be read is not in the selling cache (so it cannot be sold, at a
// price of 0 or any other) and its detail is not asked for; it is logged, and the list's other goods
// are synced as usual.
TEST_F(SellingShellFlowTest, AGoodsThatCannotBeReadIsLeftOutOfTheCacheAndTheOthersAreSynced)
{
    logIn();
    const QString goodsPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpu");
    const QString detailPath = QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu");
    const struct {
        const char *name;
        Json bad;
    } cases[] = {
        {"a price that is no whole fen", {{"spuId", "s2"}, {"spuName", "牛肉饭"}, {"spuDefSalePrice", "12元"}}},
        {"a goods that is no record", Json("s2")},
    };
    CashierMainTitleBarLogic bar;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Json spus = Json::array({{{"spuId", "s1"}, {"spuName", "牛肉面"}, {"spuDefSalePrice", 1800}},
                                 c.bad,
                                 {{"spuId", "s3"}, {"spuName", "Tea"}, {"spuDefSalePrice", 600}}});
        server.setReply(goodsPath, FakeReply::envelope("00", "ok",
                                                       {{"rows", Json::array({{{"groupId", "g1"}, {"groupType", "1"},
                                                                               {"spuList", spus}}})}}));
        server.clearRequests();
        toasts.toasts.clear();
        log.clear();
        syncAgain(bar);
        EXPECT_EQ(cachedGoodsIds(), (QStringList{QStringLiteral("s1"), QStringLiteral("s3")}));
        QStringList asked;
        for (const CapturedRequest &r : server.requestsTo(detailPath))
            asked << QString::fromStdString(Json::parse(r.body.toStdString()).value("spuId", std::string()));
        asked.sort();
        EXPECT_EQ(asked, (QStringList{QStringLiteral("s1"), QStringLiteral("s3")}));
        EXPECT_EQ(log.matching(QStringLiteral("列表中有无法读取的记录，已跳过")).size(), 1) << log.lines().join(u'\n').right(2000).toStdString();
        EXPECT_FALSE(toasts.messages().contains(Messages::text(QStringLiteral("sync_goods_not_refreshed"))));
    }
}

} // namespace
