// A shop manager on the goods tab of the takeaway page, through the program's wiring and the real
// views, with only the merchant server faked: the goods of the bound stores group by group,
// choosing goods and groups, sending them to kitchen stalls, synchronising with the platform, and
// a platform switch that outruns a goods reply. Drawn in zh_CN and en_US.
#include "dialog_stage_fixture.h"
#include "intl/messages.h"
#include "merchant_replies.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "module/takeaway/take_away_product_manager_logic.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>

#include <map>
#include <set>

namespace take_away_goods_flow {

const QString kMeituan = QStringLiteral("shop/shopManage/v1/queryThirdTakeOut");
const QString kEleme = QStringLiteral("shop/shopManage/v1/queryElemeTakeOut");
const QString kDouyin = QStringLiteral("shop/shopManage/v1/queryDouyinTakeOut");
const QString kJd = QStringLiteral("shop/shopManage/v1/queryJDTakeOut");
const QString kGoods = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString kStalls = QStringLiteral("shop/busiConfig/v1/listStall");
const QString kBind = QStringLiteral("shop/busiConfig/v1/goodBindStall");
const QString kSyncMeituan = QStringLiteral("shop/goodsManage/v1/batchCreateMtGoods");
const QString kSyncEleme = QStringLiteral("shop/goodsManage/v1/batchCreateElemGoods");
const QString kSyncJd = QStringLiteral("shop/goodsManage/v1/batchCreateJdGoods");

using Json = nlohmann::ordered_json;

Json goodsOf(const char *spuId, const char *name, const char *price, const char *bound = "0")
{
    return {{"spuId", spuId}, {"spuName", name}, {"priceRange", price}, {"isBindStall", bound}, {"status", "1"}};
}

// The Meituan store: a group of four (the second printing in a kitchen stall already), a group of
// two and a group without goods.
Json meituanGroups()
{
    return Json::array({
        {{"groupId", "g1"}, {"groupName", "招牌热销"},
         {"goodsLists", Json::array({goodsOf("m1", "宫保鸡丁", "28"), goodsOf("m2", "鱼香肉丝", "26", "1"),
                                     goodsOf("m3", "麻婆豆腐", "18"), goodsOf("m4", "水煮牛肉", "48")})}},
        {{"groupId", "g2"}, {"groupName", "主食"},
         {"goodsLists", Json::array({goodsOf("m5", "米饭", "2"), goodsOf("m6", "蛋炒饭", "15")})}},
        {{"groupId", "g3"}, {"groupName", "新品"}},
    });
}

Json jdGroups()
{
    return Json::array({{{"groupId", "j"}, {"groupName", "京东精选"}, {"goodsLists", Json::array({goodsOf("j1", "酸辣粉", "16")})}}});
}

FakeReply goodsReply(const Json &groups) { return FakeReply::envelope("00", QString(), Json{{"rows", groups}}); }

struct TakeAwayGoodsFlowTest : DialogStageTest {
    // The goods reply of each source; a source in `held` waits until released.
    std::map<std::string, Json> goodsBySource;
    std::set<std::string> held;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        LoginResponseEntity login;
        login.merchId = QStringLiteral("M1");
        login.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(login);
        // The program's gate, answering from the login's rights.
        StaffPermissionHelper::setGate(nullptr);
        ResourceList sync;
        sync.resourceCode = QStringLiteral("deliveryGoodsSyn");
        ResourceList print;
        print.resourceCode = QStringLiteral("deliveryGoodsSetPrint");
        StaffPermissionManager::instance().clearData();
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu({sync, print});

        bindingIs(kMeituan, "1");
        bindingIs(kEleme, "2");
        bindingIs(kDouyin, "2");
        bindingIs(kJd, "1");
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder"),
                        FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}, {"total", 0}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus"),
                        FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
        server.setReply(kStalls, FakeReply::envelope("00", QString(),
                                                     Json{{"rows", Json::array({{{"stallId", "s1"}, {"stallName", "热菜档口"}},
                                                                                {{"stallId", "s2"}, {"stallName", "凉菜档口"}},
                                                                                {{"stallId", "s5"}, {"stallName", "标签档口"}}})}}));
        goodsBySource["8"] = meituanGroups();
        goodsBySource["9"] = jdGroups();
        server.setResponder([this](const CapturedRequest &request) -> std::optional<FakeReply> {
            if (!request.path.endsWith(kGoods))
                return std::nullopt;
            const std::string source = Json::parse(request.bodyText().toStdString()).value("source", "");
            const FakeReply reply = goodsReply(goodsBySource.count(source) ? goodsBySource[source] : Json::array());
            return held.count(source) ? FakeReply::held(reply) : reply;
        });
    }
    void TearDown() override
    {
        server.setResponder({});
        StaffPermissionManager::instance().clearData();
        DialogStageTest::TearDown();
    }
    void bindingIs(const QString &path, const char *flag)
    {
        server.setReply(path, FakeReply::envelope("00", QString(), Json{{"detail", {{"isThirdShop", flag}}}}));
    }
    static TakeAwayProductManagerLogic &goods() { return *TakeAwayProductManagerLogic::to(); }
    QList<Json> goodsRequests() const
    {
        QList<Json> out;
        for (const CapturedRequest &r : server.requestsTo(kGoods))
            out << Json::parse(r.bodyText().toStdString());
        return out;
    }
    // The page opened as its route opens it, on the goods tab once Meituan's goods have come.
    void openGoodsTab(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/takeAwayPageMain"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("TakeAwayPageMain")));
        ASSERT_TRUE(shown("takeAwayAdministration"));
        tap("takeAwayAdministrationTab_2");
        ASSERT_TRUE(shown("takeAwayProductManager"));
        ASSERT_TRUE(harness->waitFor([&] { return goods().groupList().has_value(); }));
        ASSERT_TRUE(shown("classifyCommodityCell_3"));
        ASSERT_TRUE(harness->settleScene());
    }
    // The stall dialog from its button, once its stalls have come and the loading has gone.
    void openStallDialog()
    {
        tap("classifyKitchenPrint");
        ASSERT_TRUE(shown("takeAwaySetKitchenStallDialog"));
        ASSERT_TRUE(shown("kitchenStallStall_2"));
        ASSERT_TRUE(harness->settleScene());
    }
    std::vector<std::string> chosenIds() const
    {
        std::vector<std::string> out;
        for (const GoodsLists &g : TakeAwayProductManagerLogic::to()->selectedGoodsList())
            out.push_back(g.spuId.value_or(QString()).toStdString());
        return out;
    }
    std::vector<int> counts() const
    {
        std::vector<int> out;
        for (const MenuDetailInfo &info : TakeAwayProductManagerLogic::to()->menuDetailInfoList())
            out.push_back(info.selectedCount);
        return out;
    }
    void cell(int index) { tap(QStringLiteral("classifyCommodityCell_%1").arg(index).toLatin1().constData()); }
    void group(int index) { tap(QStringLiteral("classifyGroup_%1").arg(index).toLatin1().constData()); }
    void expectNoWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// The first read asks Meituan's goods, with the stall relations and without set meals, once, and
// starts with nothing chosen; the group without goods counts as wholly chosen.
TEST_F(TakeAwayGoodsFlowTest, TheBoundStoreGoodsLoadWithNothingChosen)
{
    openGoodsTab();
    const QList<Json> asked = goodsRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0]["source"], "8");
    EXPECT_EQ(asked[0]["notReturnPackage"], "1");
    EXPECT_EQ(asked[0]["isQueryStallRel"], "1");
    EXPECT_EQ(asked[0]["merchId"], "M1");
    EXPECT_EQ(asked[0]["shopId"], "S1");
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
    const QList<MenuDetailInfo> &infos = goods().menuDetailInfoList();
    EXPECT_EQ(infos[0].itemCount, 4);
    EXPECT_FALSE(infos[0].selectedAll);
    EXPECT_TRUE(infos[2].selectedAll);
    EXPECT_TRUE(chosenIds().empty());
    for (const QVariant &g : goods().shownGoods())
        EXPECT_FALSE(g.toMap().value("chosen").toBool()) << "the server's marks are not choices";
    EXPECT_EQ(textOf("classifySelectAllText"), QStringLiteral("本组全选"));
    EXPECT_EQ(harness->findAll(QStringLiteral("classifyCommodityKitchenTag")).size(), 4);
    expectNoWarnings();
}

// A goods the reader refuses is one cell the store's goods list cannot show: the group's other goods
// are listed and counted, and the page says how many could not be read.
TEST_F(TakeAwayGoodsFlowTest, AGoodsThatCannotBeReadLeavesTheOthersListed)
{
    Json groups = meituanGroups();
    Json &firstGroup = groups[0]["goodsLists"];
    firstGroup.insert(firstGroup.begin() + 2, Json{{"spuId", "m9"}, {"spuName", Json::array({"坏"})}});
    goodsBySource["8"] = groups;
    openGoodsTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(goods().menuDetailInfoList().size(), 3);
    EXPECT_EQ(goods().menuDetailInfoList()[0].itemCount, 4);
    EXPECT_TRUE(toasts.messages().contains(Messages::text("list_rows_unreadable", {QStringLiteral("1")})))
        << toasts.messages().join(u'|').toStdString();
    expectNoWarnings();
}

// Choosing by taps and by the group's button, as a table of steps: each step taps (a group tile,
// a goods cell or the select-all button) and then the choice, the counts and the button's text
// are checked.
TEST_F(TakeAwayGoodsFlowTest, ChoosingGoodsAndWholeGroupsKeepsTheCounts)
{
    openGoodsTab();
    struct Step {
        char what; // 'g' group tile, 'c' goods cell, 'a' select-all button
        int index;
        std::vector<std::string> chosen;
        std::vector<int> counts;
        const char *button;
    };
    const Step steps[] = {
        {'c', 1, {"m2"}, {1, 0, 0}, "本组全选"},
        // Select-all on the group of four with one chosen: four entries, that one not doubled.
        {'a', 0, {"m2", "m1", "m3", "m4"}, {4, 0, 0}, "取消本组"},
        {'c', 2, {"m2", "m1", "m4"}, {3, 0, 0}, "本组全选"},
        {'c', 2, {"m2", "m1", "m4", "m3"}, {4, 0, 0}, "取消本组"},
        // Another group keeps the first group's choices.
        {'g', 1, {"m2", "m1", "m4", "m3"}, {4, 0, 0}, "本组全选"},
        {'c', 1, {"m2", "m1", "m4", "m3", "m6"}, {4, 1, 0}, "本组全选"},
        {'g', 0, {"m2", "m1", "m4", "m3", "m6"}, {4, 1, 0}, "取消本组"},
        {'a', 0, {"m6"}, {0, 1, 0}, "本组全选"},
        // The group without goods starts wholly chosen; its button unchooses it with count 0.
        {'g', 2, {"m6"}, {0, 1, 0}, "取消本组"},
        {'a', 0, {"m6"}, {0, 1, 0}, "本组全选"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(std::string(1, s.what) + std::to_string(s.index));
        if (s.what == 'g')
            group(s.index);
        else if (s.what == 'c')
            cell(s.index);
        else
            tap("classifySelectAll");
        EXPECT_EQ(chosenIds(), s.chosen);
        EXPECT_EQ(counts(), s.counts);
        EXPECT_EQ(textOf("classifySelectAllText"), QString::fromUtf8(s.button));
    }
    EXPECT_TRUE(server.requestsTo(kBind).isEmpty());
    expectNoWarnings();
}

// The stall dialog: its chips are the choice; a chip removed lowers its own group's count (not the
// group shown); the binding sends the stalls chosen and the goods in the order chosen, then reads
// the goods again and closes. "不打印" sends no stalls whatever was chosen; missing goods or
// stalls only toast.
TEST_F(TakeAwayGoodsFlowTest, TheStallDialogBindsTheChosenGoods)
{
    openGoodsTab();
    struct Case {
        bool print;
        std::vector<const char *> stalls; // tapped in the dialog, in order (a second tap unchooses)
        const char *bindType;
        Json stallIdList;
    };
    const Case cases[] = {
        {true, {"s2", "s5"}, "1", Json::array({"s2", "s5"})},
        {true, {"s1", "s2", "s1", "s5"}, "1", Json::array({"s2", "s5"})},
        {false, {"s1"}, "0", Json::array()},
    };
    const std::map<std::string, int> stallRow{{"s1", 0}, {"s2", 1}, {"s5", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bindType + std::to_string(c.stalls.size()));
        server.clearRequests();
        // Two goods of the first group, one of the second, then the first group shown again.
        group(0);
        cell(3);
        cell(0);
        group(1);
        cell(1);
        openStallDialog();
        EXPECT_EQ(textOf("kitchenStallChosenCount"), QStringLiteral("已选菜品（已选3个)"));
        // The chip of m1 (chosen in the first group) goes while the second group shows.
        tap("kitchenStallChip_1");
        EXPECT_EQ(chosenIds(), (std::vector<std::string>{"m4", "m6"}));
        EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0}));
        EXPECT_EQ(textOf("kitchenStallChosenCount"), QStringLiteral("已选菜品（已选2个)"));

        tap(c.print ? "kitchenStallPrint" : "kitchenStallNoPrint");
        // The last choices stay for the next opening: start from none.
        for (const QString &id : QStringList(goods().stallIdSelectList()))
            goods().changeStallIdSelectList(id);
        if (c.print) {
            for (const char *stall : c.stalls)
                tap(QStringLiteral("kitchenStallStall_%1").arg(stallRow.at(stall)).toLatin1().constData());
        } else {
            const QQuickItem *hidden = harness->find(QStringLiteral("kitchenStallStall_0"));
            EXPECT_TRUE(!hidden || !hidden->isVisible());
            for (const char *stall : c.stalls)
                goods().changeStallIdSelectList(QString::fromLatin1(stall));
        }
        tap("kitchenStallDetermine");
        ASSERT_TRUE(gone("takeAwaySetKitchenStallDialog"));
        const Json body = lastBody("shop/busiConfig/v1/goodBindStall");
        EXPECT_EQ(body["bindType"], c.bindType);
        EXPECT_EQ(body["stallIdList"], c.stallIdList);
        EXPECT_EQ(body["spuIdList"], Json::array({"m4", "m6"}));
        EXPECT_EQ(lastBody("shop/busiConfig/v1/listStall")["stallTypeList"], Json::array({"1", "2"}));
        // Read again: nothing chosen any more.
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kGoods).size() == 1 && counts() == std::vector<int>{0, 0, 0}; }));
        EXPECT_TRUE(chosenIds().empty());
        ASSERT_TRUE(harness->settleScene());
    }
    // Nothing chosen, or printing without a stall: a toast and nothing sent.
    server.clearRequests();
    goods().changeIsPrinter(true);
    for (const QString &id : QStringList(goods().stallIdSelectList()))
        goods().changeStallIdSelectList(id);
    QCoro::waitFor(goods().goodBindStall());
    cell(0);
    QCoro::waitFor(goods().goodBindStall());
    EXPECT_EQ(toastTexts().mid(toastTexts().size() - 2),
              (QStringList{QStringLiteral("请选择商品"), QStringLiteral("请选择出品档口")}));
    EXPECT_TRUE(server.requestsTo(kBind).isEmpty());
    expectNoWarnings();
}

// A refused binding keeps the dialog open and the choice as it was.
TEST_F(TakeAwayGoodsFlowTest, ARefusedBindingKeepsTheDialog)
{
    openGoodsTab();
    server.setReply(kBind, FakeReply::envelope("99", QStringLiteral("档口不存在")));
    cell(0);
    openStallDialog();
    tap("kitchenStallStall_1");
    server.clearRequests();
    tap("kitchenStallDetermine");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kBind).size() == 1; }));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("档口不存在")); }));
    EXPECT_NE(harness->find(QStringLiteral("takeAwaySetKitchenStallDialog")), nullptr);
    EXPECT_EQ(chosenIds(), (std::vector<std::string>{"m1"}));
    EXPECT_TRUE(server.requestsTo(kGoods).isEmpty());
}

// The sync of each platform: its request and notice title; success closes the notice, toasts and
// reads again; "GCGM0009" shows the notice of the earlier sync; another failure leaves the first
// notice and reads nothing.
TEST_F(TakeAwayGoodsFlowTest, SyncingAskTheServerAndTellsTheOutcome)
{
    openGoodsTab();
    struct Case {
        int position;
        const QString *path;
        const char *retCode;
        const char *title;
        const char *message; // the notice shown at the end, none when it closed
        const char *toast;
    };
    const Case cases[] = {
        {0, &kSyncMeituan, "00", "同步美团商品", nullptr, "同步美团商品成功"},
        {0, &kSyncMeituan, "GCGM0009", "同步美团商品", "上一次同步数据还在进行中，请稍后再查看", nullptr},
        {1, &kSyncEleme, "00", "同步淘宝闪购商品", nullptr, "同步淘宝闪购商品成功"},
        {2, &kSyncJd, "00", "同步京东商品", nullptr, "同步京东商品成功"},
        {2, &kSyncJd, "99", "同步京东商品", "正在同步中，请稍后再查看", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path->toStdString() + " " + c.retCode);
        server.clearRequests();
        toasts.toasts.clear();
        server.setReply(*c.path, FakeReply::held(std::string(c.retCode) == "00"
                                                     ? FakeReply::envelope("00", QString(), Json{{"detail", "ok"}})
                                                     : FakeReply::envelope(QString::fromLatin1(c.retCode), QStringLiteral("busy"))));
        if (c.position == 0)
            tap("classifySync");
        else
            goods().synchronize(c.position);
        ASSERT_TRUE(shown("synchronousElemAlert"));
        EXPECT_EQ(textOf("synchronousTitle"), QString::fromUtf8(c.title));
        EXPECT_EQ(textOf("synchronousMessage"), QStringLiteral("正在同步中，请稍后再查看"));
        ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
        server.releaseHeld();
        if (c.toast) {
            ASSERT_TRUE(gone("synchronousElemAlert"));
            ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QString::fromUtf8(c.toast)); }));
            ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kGoods).size() == 1; }));
        } else {
            ASSERT_TRUE(harness->waitFor([&] {
                const QList<QQuickItem *> shownNotices = harness->findAll(QStringLiteral("synchronousMessage"));
                return !shownNotices.isEmpty() && shownNotices.last()->property("text").toString() == QString::fromUtf8(c.message);
            }));
            EXPECT_TRUE(server.requestsTo(kGoods).isEmpty());
        }
        OverlayManager::instance().closeAll();
        while (AppNavigator::instance().depth() > 1 && AppNavigator::instance().stack().last().dialog)
            AppNavigator::instance().pop();
        ASSERT_TRUE(gone("synchronousElemAlert"));
    }
    expectNoWarnings();
}

// Switching from Meituan to JD empties the choice and the groups before JD's goods come; the
// Meituan reply arriving after the switch is dropped. A platform not bound asks nothing and shows
// the way to bind it; a shorter group list shows its first group.
TEST_F(TakeAwayGoodsFlowTest, ASwitchDropsTheEarlierPlatformsReply)
{
    openGoodsTab();
    group(1);
    cell(0);
    // Meituan's next read is held while the user switches to JD.
    held.insert("8");
    goods().fetchApi();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    // The read's loading cover holds the taps; the switch comes from the controller.
    goods().changeSelectPos(2);
    EXPECT_EQ(goods().source(), QStringLiteral("9"));
    EXPECT_TRUE(chosenIds().empty());
    ASSERT_TRUE(harness->waitFor([&] { return goods().groupList() && goods().groupList()->size() == 1; }));
    EXPECT_EQ(goods().groupPos(), 0);
    server.releaseHeld();
    // The late reply has been taken by the program (and handled on the way).
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0 && merchantRepliesPending() == 0; }));
    harness->processEvents();
    EXPECT_EQ(goods().groupList()->size(), 1) << "Meituan's late reply is not shown for JD";
    EXPECT_EQ(goods().shownGroupName(), QStringLiteral("京东精选"));

    // Eleme is not bound: no request, the go-bind pane.
    server.clearRequests();
    tap("productManagerPlatform_1");
    EXPECT_TRUE(server.requestsTo(kGoods).isEmpty());
    EXPECT_FALSE(goods().groupList().has_value());
    ASSERT_TRUE(shown("goBingTakeAwayWidget"));

    // Back on Meituan, group 3 shown, then the store loses two groups.
    held.clear();
    tap("productManagerPlatform_0");
    ASSERT_TRUE(shown("classifyGroup_2"));
    ASSERT_TRUE(harness->settleScene());
    group(2);
    goodsBySource["8"] = Json::array({meituanGroups()[0]});
    QCoro::waitFor(goods().fetchApi());
    EXPECT_EQ(goods().groupPos(), 0);
    ASSERT_TRUE(shown("classifyCommodityCell_3"));
    EXPECT_EQ(textOf("classifyGroupName"), QStringLiteral("招牌热销"));
    expectNoWarnings();
}

// The goods tab and the stall dialog as a shop manager sees them.
TEST_F(TakeAwayGoodsFlowTest, Pictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openGoodsTab(language, country);
        cell(0);
        cell(3);
        snapshotIn("module/takeaway", "take_away_goods_tab", language, country);
        openStallDialog();
        tap("kitchenStallStall_1");
        snapshotIn("module/takeaway", "take_away_kitchen_stall_dialog", language, country);
        expectNoWarnings();
        tap("kitchenStallClose");
        ASSERT_TRUE(gone("takeAwaySetKitchenStallDialog"));
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        harness.reset();
        server.clearRequests();
    }
}

} // namespace take_away_goods_flow
