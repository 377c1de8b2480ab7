// The data-sync dialog's run against the fake merchant server, with the fake clock for its close.
#include "feature_stage.h"
#include "module/app_bar/app_bar_dialogs.h"
#include "pub/log/unset_seam_log.h"
#include "module/config/selling_dialogs.h"
#include "module/app_bar/progress_dialog_logic.h"
#include <QPointer>

#include "pub/widget/navigation/app_navigator.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "pub/provider/coupon_providers.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "net/repository/goods_api.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The real repository, counting the goods-detail requests in flight at once.
class CountingRepository : public GoodsApi {
public:
    int inFlight = 0;
    int maxInFlight = 0;
    // The size of each burst: the most in flight between two moments with none.
    QList<int> bursts;
    // The heap blocks the cache held for the details when the first was asked for.
    std::optional<std::size_t> heldAtFirstDetail;
    // Called as each detail is asked for, before the request goes out.
    std::function<void(const QString &)> onDetailAsked;
    QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpuNet(Text spuId) override
    {
        if (!heldAtFirstDetail)
            heldAtFirstDetail = CacheService::instance().heapBlocksHeldForDetails();
        if (onDetailAsked)
            onDetailAsked(spuId.value_or(QString()));
        ++inFlight;
        _peak = std::max(_peak, inFlight);
        maxInFlight = std::max(maxInFlight, inFlight);
        std::optional<GoodsSpuEntity> reply = co_await GoodsApi::queryGoodsSpuNet(spuId);
        if (--inFlight == 0) {
            bursts << _peak;
            _peak = 0;
        }
        co_return reply;
    }

private:
    int _peak = 0;
};

Json syncSpu(int i) { return {{"spuId", QStringLiteral("spu-%1").arg(i).toStdString()}, {"spuName", "Noodles"}}; }

Json syncGroups(int goods, const char *type = "1")
{
    Json spus = Json::array();
    for (int i = 0; i < goods; ++i)
        spus.push_back(syncSpu(i));
    return {{"rows", Json::array({{{"groupId", "g1"}, {"groupType", type}, {"spuList", spus}}})}};
}

Json syncPay(const char *id, const char *type, const char *show = "1", const char *source = "1")
{
    return {{"id", id}, {"paymentType", type}, {"cashierShow", show}, {"source", source}};
}

struct ProgressDialogTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    CountingRepository repository;
    QStringList percents;
    QList<QList<PayTypeInfo>> saved;
    QMetaObject::Connection savedWatch;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        FeatureStage::install("app_bar");
        GoodsApi::install(&repository);
        LoginResponseEntity login;
        login.shopId = QStringLiteral("1001");
        login.merchId = QStringLiteral("m-1");
        login.accessToken = QStringLiteral("tok-1");
        UserInfoManager::instance().saveLoginInfo(login);
        shopManager()._shopType = QStringLiteral("3");
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        // One USB printer: the printer list is loaded at the first try.
        server.setReply("shop/busiConfig/v1/listPrintDevice",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"deviceId", "p1"}, {"connectType", "2"}}})}}));
        server.setReply("shop/goodsSearch/v1/queryGoodsSpu",
                        FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "x"}, {"spuName", "Noodles"}}}}));
        // Each save of the quick-pay list empties it and then sets the saved list.
        savedWatch = QObject::connect(&QuickPayQuickPaymentListNotifier::instance(), &QuickPayQuickPaymentListNotifier::stateChanged,
                                      [this] {
                                          const QList<PayTypeInfo> &list = QuickPayQuickPaymentListNotifier::instance().state();
                                          if (!list.isEmpty())
                                              saved << list;
                                      });
    }
    void TearDown() override
    {
        QObject::disconnect(savedWatch);
        SellingShellHooks::reset();
        GoodsApi::install(nullptr);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        PipelineTest::TearDown();
    }
    void shopDetail(const Json &config)
    {
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"shopBusiConfigDto", config},
                                                         {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
    }
    // Runs one dialog to its close request; the 200 ms wait goes on the fake clock.
    void runDialog(ProgressDialogLogic &logic, bool expectClose = true)
    {
        QObject::connect(&logic, &ProgressDialogLogic::progressChanged, &logic,
                         [this, &logic] { percents << logic.percentText(); });
        bool closed = false;
        QObject::connect(&logic, &ProgressDialogLogic::closeRequested, &logic, [&closed] { closed = true; });
        logic.syncInfo();
        if (!expectClose)
            return;
        ASSERT_TRUE(until([&] { return logic.progress() >= 1.0; }, 30000));
        EXPECT_FALSE(closed);
        clock.advance(ProgressDialogLogic::closeDelayMs - 1);
        EXPECT_FALSE(closed);
        clock.advance(1);
        EXPECT_TRUE(closed);
    }
};

TEST_F(ProgressDialogTest, GoodsDetailsLoadInSequentialBatchesSizedByTheCatalogue)
{
    struct Case {
        int goods;
        QList<int> bursts;
    };
    const QList<Case> cases = {
        {12, {5, 5, 2}},
        {20, {5, 5, 5, 5}},
        {21, {10, 10, 1}},
        {101, {20, 20, 20, 20, 20, 1}},
        {130, {20, 20, 20, 20, 20, 20, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.goods);
        server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", syncGroups(c.goods)));
        server.clearRequests();
        repository.bursts.clear();
        repository.maxInFlight = 0;
        percents.clear();
        ProgressDialogLogic logic;
        runDialog(logic);
        EXPECT_EQ(repository.bursts, c.bursts);
        EXPECT_EQ(repository.maxInFlight, ProgressDialogLogic::batchSize(c.goods));
        EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu").size(), c.goods);
        EXPECT_EQ(logic.goodsCount(), c.goods);
        // The sync leaves the first scan and the first search nothing to make.
        EXPECT_TRUE(CacheService::instance().lookupsPrepared());
        EXPECT_EQ(percents.first(), "30.0%");
        EXPECT_EQ(percents.last(), "100.0%");
        // Once per batch, plus the groups and the final step.
        EXPECT_EQ(percents.size(), c.bursts.size() + 2);
        if (c.goods == 12) {
            EXPECT_EQ(percents, (QStringList{"30.0%", "59.2%", "88.3%", "100.0%", "100.0%"}));
        }
    }
    // Every detail is cached under its SPU id, with the body the server expects.
    EXPECT_NE(CacheService::instance().queryGoodsDetailByMap(QStringLiteral("spu-129")), nullptr);
    const Json body = Json::parse(server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu").first().bodyText().toStdString());
    EXPECT_EQ(body.dump(), R"({"merchId":"m-1","shopId":"1001","spuId":"spu-0","source":"2"})");
    EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/listGoodsSpu").first().bodyText(),
              R"({"merchId":"m-1","shopId":"1001","groupId":null,"source":"2"})");
}

// A catalogue's goods as the list reply brings them: names, names in a second language and pinyin
// codes in either case, some with letters beyond ASCII.
Json catalogueSpu(int i)
{
    const std::string n = std::to_string(i);
    return {{"spuId", "spu-" + n},
            {"spuName", (i % 2 ? "Noodles " : "Reis ") + n},
            {"languageSpuName", (i % 3 == 0 ? "ÄPFEL Noodle " : i % 3 == 1 ? "Straße NOODLE " : "Ǆem ") + n},
            {"spuPinyinCode", (i % 2 ? "MianTiao" : "MI") + n}};
}

// The detail reply of goods `i`: two SKUs, every seventh goods' first SKU under one code that
// several goods share (a weighed goods of one PLU), the others under codes of their own.
Json catalogueDetail(int i, const std::string &name = "Noodles")
{
    const std::string n = std::to_string(i);
    Json skus = Json::array();
    for (int k = 0; k < 2; ++k) {
        const std::string code = i % 7 == 0 && k == 0 ? "6900000" : "69" + std::to_string(1000 + i) + std::to_string(k);
        skus.push_back({{"skuId", "sku-" + n + "-" + std::to_string(k)}, {"spuId", "spu-" + n}, {"skuBarcode", code}});
    }
    return {{"spuId", "spu-" + n}, {"spuName", name}, {"skuList", skus}};
}

// The goods of the set whose texts hold `text`, goods by goods: the name with its case, the
// other two regardless of it.
std::vector<char> matchesRecordByRecord(const QList<CacheService::SpuPtr> &goods, const QString &text)
{
    std::vector<char> hits;
    for (const CacheService::SpuPtr &spu : goods) {
        const auto has = [&](const std::optional<QString> &field, Qt::CaseSensitivity cs) {
            return field && field->contains(text, cs);
        };
        hits.push_back(has(spu->spuName, Qt::CaseSensitive) || has(spu->languageSpuName, Qt::CaseInsensitive)
                       || has(spu->spuPinyinCode, Qt::CaseInsensitive));
    }
    return hits;
}

// After a sync every goods is found by its id, its SKUs by theirs and by their codes (a shared
// code's goods in the order they came), and the search finds what a comparison of every record
// finds; a goods pushed while the details come stays as pushed, and a second sync of the same
// goods replaces every detail.
TEST_F(ProgressDialogTest, TheSyncedCatalogueIsFoundByIdCodeAndTextAsItCame)
{
    const int pushed = 3;
    for (const int goods : {12, 300}) {
        for (const char *round : {"first", "again"}) {
            SCOPED_TRACE(testing::Message() << goods << " goods, " << round);
            const std::string name = round == std::string("first") ? "Noodles" : "Noodles again";
            Json spus = Json::array();
            for (int i = 0; i < goods; ++i)
                spus.push_back(catalogueSpu(i));
            // The first goods again in a second selling group, as a goods of two groups comes.
            Json again = Json::array();
            for (int i = 0; i < 3; ++i) {
                Json spu = catalogueSpu(i);
                spu["spuName"] = "Doppel";
                again.push_back(spu);
            }
            server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                            FakeReply::envelope("00", "ok",
                                                {{"rows", Json::array({{{"groupId", "g1"}, {"groupType", "1"},
                                                                        {"spuList", spus}},
                                                                       {{"groupId", "g2"}, {"groupType", "1"},
                                                                        {"spuList", again}}})}}));
            server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
                if (!r.path.endsWith(QLatin1String("queryGoodsSpu")))
                    return std::nullopt;
                const Json body = Json::parse(r.body.toStdString());
                const int i = std::stoi(body.at("spuId").get<std::string>().substr(4));
                return FakeReply::envelope("00", "ok", {{"detail", catalogueDetail(i, name)}});
            });
            // A goods push for a goods already in, while a later batch is asked for: its detail is
            // dropped and the pushed one cached.
            repository.onDetailAsked = [&](const QString &spuId) {
                if (spuId != QStringLiteral("spu-%1").arg(goods - 1))
                    return;
                CacheService &cache = CacheService::instance();
                ASSERT_NE(cache.queryGoodsDetailByMap(QStringLiteral("spu-%1").arg(pushed)), nullptr);
                cache.deleteGoodsDetail(QStringLiteral("spu-%1").arg(pushed));
                cache.addGoodsDetailByMap(QStringLiteral("spu-%1").arg(pushed),
                                          GoodsSpuEntityDetail::fromJson(catalogueDetail(pushed, "Pushed")).value());
            };
            ProgressDialogLogic logic;
            runDialog(logic);
            server.setResponder(nullptr);
            repository.onDetailAsked = nullptr;
            CacheService &cache = CacheService::instance();
            ASSERT_TRUE(cache.lookupsPrepared());
            QStringList sharedCode;
            for (int i = 0; i < goods; ++i) {
                const QString spuId = QStringLiteral("spu-%1").arg(i);
                const auto detail = cache.queryGoodsDetailByMap(spuId);
                ASSERT_NE(detail, nullptr) << i;
                EXPECT_EQ(detail->spuName, i == pushed ? "Pushed" : QString::fromStdString(name)) << i;
                for (int k = 0; k < 2; ++k) {
                    const QString skuId = QStringLiteral("sku-%1-%2").arg(i).arg(k);
                    const auto byId = cache.getSkuInfoBySkuId(skuId);
                    ASSERT_NE(byId, nullptr) << skuId.toStdString();
                    EXPECT_EQ(byId->spuId, spuId);
                    if (i % 7 == 0 && k == 0)
                        continue;
                    const auto byCode = cache.getSkuByBarcode(QStringLiteral("69%1%2").arg(1000 + i).arg(k));
                    ASSERT_NE(byCode, nullptr) << skuId.toStdString();
                    EXPECT_EQ(byCode->skuId, skuId);
                }
                if (i % 7 == 0)
                    sharedCode << spuId;
            }
            // The pushed goods came last.
            if (pushed % 7 == 0) {
                sharedCode.removeOne(QStringLiteral("spu-%1").arg(pushed));
                sharedCode << QStringLiteral("spu-%1").arg(pushed);
            }
            EXPECT_EQ(cache.getSpuIdBySkuBarcode(QStringLiteral("6900000")), sharedCode);
            EXPECT_EQ(cache.getSkuByBarcode(QStringLiteral("6900000"))->skuId, "sku-0-0");
            EXPECT_EQ(cache.skuCount(), goods * 2);
            const auto index = cache.goodsSearchIndex();
            const QList<CacheService::SpuPtr> set = cache.groupSpuList();
            ASSERT_EQ(set.size(), goods + 3);
            for (int i = 0; i < goods + 3; ++i)
                EXPECT_EQ(set.at(i)->spuId, QStringLiteral("spu-%1").arg(i < goods ? i : i - goods));
            // A goods of two groups is found as the first one holds it.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(cache.getSpuInfo(QStringLiteral("spu-%1").arg(i)), set.at(i));
            EXPECT_EQ(set.at(goods)->spuName, "Doppel");
            for (const char *key : {"Noodle", "noodle", "NOODLE", "äpfel", "ÄPFEL", "strasse", "straße", "ǆem", "Ǆ",
                                    "miantiao1", "MIANTIAO", "mi2", "Mi2", "e 1", "Reis", "reis", "1",
                                    // Two units: pairs of ASCII ones, of others and of both.
                                    "No", "no", "oN", "s ", "12", "zz", "äp", "ÄP", "aß", "AS", "ße", "ǆe", "Ǆe"}) {
                SCOPED_TRACE(key);
                std::vector<char> hits;
                index->markTextMatches(QString::fromUtf8(key), hits);
                std::vector<char> found(hits.size());
                std::transform(hits.begin(), hits.end(), found.begin(), [](char h) { return char(h != 0); });
                EXPECT_EQ(found, matchesRecordByRecord(set, QString::fromUtf8(key)));
            }
        }
    }
}

// A large catalogue's details find heap memory made ready for them, and the sync leaves none held.
TEST_F(ProgressDialogTest, MemoryMadeReadyForALargeCatalogueIsGivenBackWhenTheDetailsAreIn)
{
    for (const int goods : {40, 260}) {
        SCOPED_TRACE(goods);
        server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", syncGroups(goods)));
        repository.heldAtFirstDetail.reset();
        ProgressDialogLogic logic;
        runDialog(logic);
        ASSERT_TRUE(repository.heldAtFirstDetail);
        EXPECT_EQ(*repository.heldAtFirstDetail > 0, goods >= 256);
        EXPECT_EQ(CacheService::instance().heapBlocksHeldForDetails(), 0u);
        EXPECT_NE(CacheService::instance().queryGoodsDetailByMap(QStringLiteral("spu-%1").arg(goods - 1)), nullptr);
    }
}

TEST_F(ProgressDialogTest, OneFailedDetailIsSkippedAndTheBarStillAdvancesByTheWholeBatch)
{
    server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", syncGroups(3)));
    server.enqueueReply("shop/goodsSearch/v1/queryGoodsSpu", FakeReply::envelope("99", "gone"));
    ProgressDialogLogic logic;
    runDialog(logic);
    EXPECT_EQ(percents, (QStringList{"30.0%", "100.0%", "100.0%"}));
    int cached = 0;
    for (int i = 0; i < 3; ++i)
        cached += CacheService::instance().queryGoodsDetailByMap(QStringLiteral("spu-%1").arg(i)) ? 1 : 0;
    EXPECT_EQ(cached, 2);
}

TEST_F(ProgressDialogTest, GroupsWithoutGoodsOfTheSellingTypeFetchNoDetail)
{
    // A catalogue seen before leaves goods in the cache's set; a list without a group of type "1"
    // empties it, so the removed goods are neither downloaded nor offered.
    CacheService::instance().setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("old"), QStringLiteral("Old"),
                                                                 {SpuList::fromJson(syncSpu(7)).value()},
                                                                 QStringLiteral("1"))});
    ASSERT_EQ(CacheService::instance().groupSpuList().size(), 1);
    for (const Json &reply : {syncGroups(4, "2"), Json{{"rows", nullptr}}, Json::object()}) {
        SCOPED_TRACE(reply.dump());
        server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", reply));
        percents.clear();
        ProgressDialogLogic logic;
        runDialog(logic);
        EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu").size(), 0);
        EXPECT_EQ(percents.last(), "100.0%");
        EXPECT_EQ(percents.first(), reply.contains("rows") && !reply["rows"].is_null() ? "30.0%" : "100.0%");
    }
    EXPECT_TRUE(CacheService::instance().groupSpuList().isEmpty());
}

TEST_F(ProgressDialogTest, AChangedBusinessModelAsksToLogInAgainAndLoadsNoCatalogue)
{
    shopManager()._shopType = QStringLiteral("1");
    shopDetail({{"businessModel", "2"}});
    server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", syncGroups(3)));
    AppNavigator::instance().replaceAll(QStringLiteral("/table"));
    ProgressDialogLogic logic;
    logic.onInit(QVariant(true));
    ASSERT_TRUE(logic.refreshMode());
    runDialog(logic, false);
    DialogActions *alert = nullptr;
    ASSERT_TRUE(until([&] {
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && e.source.toString().contains(QLatin1String("AlertControllerDialog")))
                alert = qobject_cast<DialogActions *>(e.arguments.value(QStringLiteral("actions")).value<QObject *>());
        return alert != nullptr;
    }));
    EXPECT_EQ(alert->texts().value("message").toString(), Messages::text("changeAndLagout"));
    EXPECT_EQ(alert->texts().value("button").toString(), Messages::text("dialog_iKnow"));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestsTo("shop/goodsSearch/v1/listGoodsSpu").size(), 0);
    EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopPaymentList").size(), 0);
    EXPECT_LT(logic.progress(), 1.0);
    // The stored shop type is left for the next login.
    EXPECT_EQ(shopManager()._shopType, "1");

    ASSERT_TRUE(alert->trigger(QStringLiteral("confirm")));
    ASSERT_TRUE(until([&] { return !server.requestsTo("shop/userLogin/v1/loginOut").isEmpty(); }));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        // The pipeline's screen hooks replace every route.
        return ui.replacedWith.contains(QStringLiteral("/login"));
    }));
}

TEST_F(ProgressDialogTest, AShopConfigurationWithoutBusinessSettingsCountsAsAPayFirstShop)
{
    shopManager()._shopType = QStringLiteral("1");
    shopManager()._clearTableType = QStringLiteral("1");
    shopManager().decimalPoint = QStringLiteral("0");
    server.setReply("shop/shopManage/v1/shopOrderDetail",
                    FakeReply::envelope("00", "ok", {{"detail", {{"shopDetail", {{"countryCode", "USA"}}}}}}));
    CouponEnable::couponEnableProvider().setState(true);
    ProgressDialogLogic logic;
    logic.onInit(QVariant(true));
    runDialog(logic);
    EXPECT_EQ(shopManager()._shopType, "1");
    EXPECT_EQ(shopManager()._clearTableType, "2");
    EXPECT_EQ(shopManager().decimalPoint, "1");
    EXPECT_TRUE(shopManager().isNotBeiJinZoneTime);
    EXPECT_FALSE(CouponEnable::couponEnableProvider().state());
    ASSERT_TRUE(UserInfoManager::instance().shopDetail());
    EXPECT_EQ(UserInfoManager::instance().shopDetail()->countryCode, "USA");
    // The order in which the refresh asks the server.
    QStringList paths;
    for (const CapturedRequest &r : server.requests())
        paths << r.path;
    ASSERT_GE(paths.size(), 4);
    EXPECT_EQ(paths.mid(0, 3), (QStringList{"/shop/busiConfig/v1/listPrintDevice",
                                            "/shop/shopManage/v1/querySecondaryScreenConfig",
                                            "/shop/shopManage/v1/shopOrderDetail"}));
    EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopOrderDetail").first().bodyText(),
              R"({"shopId":"1001","group":""})");
}

TEST_F(ProgressDialogTest, PaymentMethodsAreSortedIntoTheSixLists)
{
    shopDetail({{"businessModel", "3"}});
    server.setReply("shop/shopManage/v1/shopPaymentList",
                    FakeReply::envelope("00", "ok",
                                        {{"rows", Json::array({syncPay("c", "1", "1", "3"), syncPay("s", "2"),
                                                               syncPay("v", "3"), syncPay("x", "9"),
                                                               syncPay("h", "4", "0"), syncPay("q13", "13"),
                                                               syncPay("q5", "5"), syncPay("q7", "7", "0")})}}));
    CouponTypeList &couponTypes = CouponTypeList::couponTypeListProvider();
    couponTypes.updateNewCouponType({});
    ProgressDialogLogic logic;
    logic.onInit(QVariant(true));
    runDialog(logic);
    ASSERT_TRUE(until([&] { return couponTypes.count() > 0; }));
    const auto ids = [](const CommonDataManager::PayTypeListPtr &list) {
        QStringList out;
        for (const auto &p : *list)
            out << p->id.value_or(QString());
        return out;
    };
    CommonDataManager &common = CommonDataManager::instance();
    EXPECT_EQ(ids(common.shopPaymentList()), (QStringList{"c", "s", "v", "q13", "q5"}));
    EXPECT_EQ(ids(common.shopOrderPayList()), (QStringList{"c", "s", "v", "q13", "q5"}));
    EXPECT_EQ(ids(common.shopRechargeList()), (QStringList{"c", "s", "q13", "q5"}));
    EXPECT_EQ(ids(common.rePaymentList()), (QStringList{"c", "s"}));
    EXPECT_EQ(ids(common.aaShopPaymentList()), (QStringList{"c", "s", "x"}));
    EXPECT_EQ(ids(common.couponList()), (QStringList{"q5", "q7", "q13"}));
    // The voucher methods in the order of their payment types.
    QStringList voucherIds;
    for (const PayTypeInfo &method : couponTypes.state())
        voucherIds << method.id.value_or(QString());
    EXPECT_EQ(voucherIds, (QStringList{"q5", "q7", "q13"}));
    // Nothing stored: the system cash and the type "2" methods, not written back.
    EXPECT_EQ(ids(common.quickPaymentList()), (QStringList{"c", "s"}));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(CommonDataManager::instance().isLogin());
}

TEST_F(ProgressDialogTest, TheStoredQuickPayListKeepsOnlyMethodsTheShopStillHas)
{
    shopDetail({{"businessModel", "3"}});
    server.setReply("shop/shopManage/v1/shopPaymentList",
                    FakeReply::envelope("00", "ok",
                                        {{"rows", Json::array({syncPay("c", "1", "1", "3"), syncPay("s", "2"),
                                                               syncPay("v", "3")})}}));
    struct Case {
        std::vector<Json> stored;
        QStringList kept;
        bool saves;
    };
    const QList<Case> cases = {
        // The built-in cash method counts as the system cash; "gone" was removed on the server.
        {{syncPay("898989", "1", "1", "0"), syncPay("s", "2"), syncPay("gone", "2"), syncPay("v", "3")},
         {"898989", "s", "v"}, true},
        {{syncPay("c", "1", "1", "3"), syncPay("v", "3")}, {"c", "v"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kept.join(',').toStdString());
        saved.clear();
        server.clearRequests();
        QStringList texts;
        for (const Json &m : c.stored)
            texts << QString::fromStdString(m.dump());
        ASSERT_TRUE(QCoro::waitFor(SpManager::putStringList(QString::fromLatin1(SpKeys::quickPaymentList), texts)));
        ProgressDialogLogic logic;
        logic.onInit(QVariant(true));
        runDialog(logic);
        // The activities are asked after the payment lists are stored.
        ASSERT_TRUE(until([&] { return !server.requestsTo("marketing/market/v1/cashierActList").isEmpty(); }));
        QCoreApplication::processEvents();
        QStringList quick;
        for (const auto &p : *CommonDataManager::instance().quickPaymentList())
            quick << p->id.value_or(QString());
        EXPECT_EQ(quick, c.kept);
        ASSERT_EQ(saved.size(), c.saves ? 1 : 0);
        if (c.saves) {
            EXPECT_EQ(saved.first().size(), 3);
        }
    }
}

TEST_F(ProgressDialogTest, TheDialogOpensThroughItsEntryAndShowsTheBarMidway)
{
    shopDetail({{"businessModel", "3"}});
    server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", syncGroups(12)));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        server.clearRequests();
        // The first batch of five comes back; the second is held.
        for (int i = 0; i < 5; ++i)
            server.enqueueReply("shop/goodsSearch/v1/queryGoodsSpu",
                                FakeReply::envelope("00", "ok", {{"detail", {{"spuName", "Noodles"}}}}));
        server.setReply("shop/goodsSearch/v1/queryGoodsSpu",
                        FakeReply::held(FakeReply::envelope("00", "ok", {{"detail", {{"spuName", "Noodles"}}}})));
        auto harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        ASSERT_TRUE(harness->load(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        bool closed = false;
        [](bool *closed) -> QCoro::Task<> {
            NoDialogInputs inputs;
            co_await DialogUtils::open(AppBarDialogs::synData, std::move(inputs));
            *closed = true;
        }(&closed);
        ASSERT_TRUE(harness->waitFor([&] { return harness->find("progressDialog") != nullptr; }));
        // The view's own controller, made for this opening: it always runs the refresh step.
        QPointer<ProgressDialogLogic> logic = AppBarDialogs::openSynDataLogic();
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(harness->find("progressDialog")->property("logic").value<QObject *>(), logic.data());
        EXPECT_TRUE(logic->refreshMode());
        // The view starts the run after its first frame.
        ASSERT_TRUE(harness->waitFor([&] { return logic->percentText() == QLatin1String("59.2%"); }, 20000));
        ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() > 0; }, 5000));
        EXPECT_EQ(harness->find("progressDialogTitle")->property("text").toString(),
                  Messages::text("synchronizingServerData"));
        EXPECT_EQ(harness->find("progressDialogPercent")->property("text").toString(), "59.2%");
        ASSERT_TRUE(harness->settleScene());
        const QImage shot = harness->grab();
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/app_bar/data_sync_dialog_%1_%2.png").arg(lang, country), 0.01));
        // The rest comes back; the dialog closes itself 200 ms after the full bar.
        server.releaseHeld();
        ASSERT_TRUE(harness->waitFor([&] {
            server.releaseHeld();
            return logic->progress() >= 1.0;
        }, 20000));
        EXPECT_FALSE(closed);
        clock.advance(ProgressDialogLogic::closeDelayMs);
        ASSERT_TRUE(harness->waitFor([&] { return closed; }));
        EXPECT_EQ(harness->find("progressDialog"), nullptr);
        // The controller went with its dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(logic.isNull());
        EXPECT_EQ(AppBarDialogs::openSynDataLogic(), nullptr);
    }
}

// The selling core's verify-first voucher flow syncs the data through the title bar's dialog: the
// title bar's wiring installs how the program's own selling dialogs open it, and the flow goes on
// only once the dialog has run (with the refresh) and closed itself.
TEST_F(ProgressDialogTest, TheSellingCoresDataSyncOpensTheTitleBarsDialogOnceWired)
{
    shopDetail({{"businessModel", "3"}});
    server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", syncGroups(3)));
    auto harness = std::make_unique<QmlHarness>();
    harness->setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    DialogUtils::setScreenSize(QSizeF(1920, 1080));
    ASSERT_TRUE(harness->load(QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"))))
        << harness->lastErrors().join('\n').toStdString();
    AppToast::setPresenter(&toasts);
    bool synced = false;
    [](bool *synced) -> QCoro::Task<> {
        co_await SellingDialogs::current().synData();
        *synced = true;
    }(&synced);
    ASSERT_TRUE(harness->waitFor([&] { return harness->find("progressDialog") != nullptr; }));
    QPointer<ProgressDialogLogic> logic = AppBarDialogs::openSynDataLogic();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->refreshMode());
    ASSERT_TRUE(harness->waitFor([&] { return logic && logic->progress() >= 1.0; }));
    EXPECT_FALSE(synced);
    clock.advance(ProgressDialogLogic::closeDelayMs);
    ASSERT_TRUE(harness->waitFor([&] { return synced; }));
    EXPECT_EQ(harness->find("progressDialog"), nullptr);
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("SellingDialogs.synData")));
}

TEST(ProgressDialogRules, TheRouteArgumentTurnsOnTheRefreshOnlyWhenItIsTrue)
{
    for (const auto &[argument, refresh] : {std::pair{QVariant(true), true}, {QVariant(false), false},
                                            {QVariant(), false}, {QVariant(QStringLiteral("true")), false}}) {
        ProgressDialogLogic logic;
        logic.onInit(argument);
        EXPECT_EQ(logic.refreshMode(), refresh) << argument.toString().toStdString();
        EXPECT_EQ(logic.percentText(), "0.0%");
    }
}

} // namespace
