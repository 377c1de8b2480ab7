// The set-meal optional-group picker opened through its kind against the fake merchant server, on
// the controller of a set-meal editor:
// the stored groups' cards, ticking, what save hands back, and the set meal's own groups it holds.
#include "module/commodity_manager/goods_chooser_stage.h"

#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "shared_process.h"

#include <memory>

namespace {

// Drives the optional-group picker through a real set-meal editor against a fake server. SetUp
// stores the server's reply, openEditor() builds the editor and borrows its picker controller, and
// open() starts a pick and waits for that opening's own load. Tests then tap cards, read the ticks
// off the scene and end the pick with save, cancel, close or Esc. The result travels through a
// shared record that a coroutine fills in once the dialog has finished. A test must call load()
// and openEditor() before open(), because the picker works on the editor's controller.
const char *const packageSetPath = "shop/goodsManage/v1/listPackageSet";

using Group = query_goods_package::OptionalGroupList;

// Two separate facts: done says the pick has ended, groups says how. After a cancel done is true
// and groups is nullopt; after a save with nothing ticked groups holds an empty list.
struct StoredGroupsPick {
    bool done = false;
    std::optional<QList<Group>> groups;
};
// Callers drop the returned task and go on while the dialog is open, so the record is taken as a
// shared_ptr by value: the suspended coroutine keeps its own share.
QCoro::Task<> runGroupsPick(SelectOptionalCommodityLogic *logic, std::shared_ptr<StoredGroupsPick> out)
{
    std::optional<QList<Group>> groups = co_await logic->pick();
    out->groups = groups;
    out->done = true;
}

struct SelectOptionalCommodityDialogTest : FeatureStageTest {
    SelectOptionalCommodityDialogTest() : FeatureStageTest("commodity_manager") {}
    using Json = nlohmann::ordered_json;
    // The set-meal editor, which holds the picker's controller while it is open.
    std::unique_ptr<AddCommodityPackageLogic> setMeal;
    // Borrowed from setMeal and set again by each openEditor(); it is valid only as long as that
    // editor exists.
    SelectOptionalCommodityLogic *logic = nullptr;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        signInGoodsManager();
        // Must be in place before openEditor(), since building the editor already triggers a load.
        server.setReply(QString::fromLatin1(packageSetPath), stored());
    }
    void TearDown() override
    {
        // The editor outlives the base teardown, so nothing taken down there can meet a freed
        // picker controller.
        FeatureStageTest::TearDown();
        setMeal.reset();
        CartRecordHooks::reset();
    }
    // The set-meal editor opens: its group picker's controller is made and loads once.
    void openEditor()
    {
        // Requests are compared with a count taken beforehand, so those from an earlier opening do
        // not end the wait.
        const qsizetype asked = server.requestsTo(QString::fromLatin1(packageSetPath)).size();
        setMeal = std::make_unique<AddCommodityPackageLogic>();
        logic = setMeal->optionalPicker();
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(packageSetPath)).size() > asked; }));
    }
    // The groups differ on purpose. P1 claims 5 goods but lists 4, the last without a price, and
    // carries a maximum; P2 arrives ticked through its status "1"; P3 has no goods list at all.
    static FakeReply stored()
    {
        return FakeReply::envelope(
            "00", "ok",
            {{"rows",
              Json::array({{{"packageSetId", "P1"}, {"packageSetName", "主食"}, {"skuNum", 5}, {"checkNum", "2"},
                            {"numSelectionType", "2"}, {"maxCheckNum", "3"},
                            {"skuList", Json::array({{{"skuId", "K1"}, {"skuName", "米饭"}, {"addPrice", 250}},
                                                     {{"skuId", "K2"}, {"skuName", "面条"}, {"addPrice", 200}},
                                                     {{"skuId", "K3"}, {"skuName", "馒头"}, {"addPrice", 0}},
                                                     {{"skuId", "K4"}, {"skuName", "粥"}}})}},
                           {{"packageSetId", "P2"}, {"packageSetName", "饮品"}, {"skuNum", 2}, {"checkNum", "1"},
                            {"status", "1"}, {"skuList", Json::array({{{"skuId", "K5"}, {"skuName", "可乐"}, {"addPrice", 300}}})}},
                           {{"packageSetId", "P3"}, {"packageSetName", "小菜"}, {"skuNum", 0}, {"checkNum", "1"}}})}});
    }
    std::shared_ptr<StoredGroupsPick> open()
    {
        const qsizetype asked = server.requestsTo(QString::fromLatin1(packageSetPath)).size();
        // A new record for each opening, so a done left by an earlier pick cannot satisfy
        // closed().
        auto out = std::make_shared<StoredGroupsPick>();
        runGroupsPick(logic, out);
        EXPECT_TRUE(shown("selectOptionalCommodityDialog"));
        EXPECT_EQ(harness->find(QStringLiteral("selectOptionalCommodityDialog"))->property("logic").value<QObject *>(), logic)
            << "the picker works on the editor's controller";
        bool loaded = false;
        // openEditor() waits only for its request to reach the server, so the signal for that
        // first load may still be due. An update therefore counts only once a newer request has
        // arrived.
        const QMetaObject::Connection watch = QObject::connect(logic, &SelectOptionalCommodityLogic::updated, logic, [&] {
            loaded = loaded || server.requestsTo(QString::fromLatin1(packageSetPath)).size() > asked;
        });
        EXPECT_TRUE(harness->waitFor([&] { return loaded; }));
        // The lambda refers to locals of this function, so the connection must not outlive it.
        QObject::disconnect(watch);
        harness->processEvents();
        return out;
    }
    bool closed(const std::shared_ptr<StoredGroupsPick> &out) { return harness->waitFor([&] { return out->done; }); }
    void tapCard(int index) { tap(QStringLiteral("selectOptionalCard%1").arg(index).toLatin1().constData()); }
    // One character per card in list order, ending at the first index without a mark: "010" means
    // only the second of three is ticked, and no cards give an empty string.
    QString ticks()
    {
        QString out;
        for (int i = 0; QQuickItem *mark = harness->find(QStringLiteral("selectOptionalCardMark%1").arg(i)); ++i)
            out += mark->property("name").toString().contains(QLatin1String("/check_icon")) ? u'1' : u'0';
        return out;
    }
    static QStringList idsOf(const QList<Group> &groups)
    {
        QStringList out;
        for (const Group &g : groups)
            out << g.packageSetId.value_or(QString());
        return out;
    }
};

TEST_F(SelectOptionalCommodityDialogTest, CardsShowTheStoredGroupsAndSaveHandsTheTickedOnesInListOrder)
{
    load();
    openEditor();
    auto out = open();
    EXPECT_EQ(textOf("selectOptionalTitle"), Messages::text("commodity_packageGroup"));
    EXPECT_EQ(ticks(), QStringLiteral("010")) << "a group arriving ticked shows ticked";
    // The 5 is the group's skuNum, not the 4 goods listed, and the 2 is its checkNum. The maximum
    // of 3 stays out of the badge.
    EXPECT_EQ(textOf("selectOptionalCardBadge0"), QStringLiteral("5") + Messages::text("commodity_select") + QStringLiteral("2"))
        << "no range part in the stored group's badge";
    struct Line {
        const char *name;
        QString price;
    };
    // Prices arrive in hundredths: 250 shows as 2.5 and 200 as 2.0. A zero and a missing price
    // both give the "not added" text.
    const Line lines[] = {{"selectOptionalPrice0_0", QStringLiteral("+￥2.5")},
                          {"selectOptionalPrice0_1", QStringLiteral("+￥2.0")},
                          {"selectOptionalPrice0_2", Messages::text("commodity_notAddPrice")},
                          {"selectOptionalPrice0_3", Messages::text("commodity_notAddPrice")},
                          {"selectOptionalPrice1_0", QStringLiteral("+￥3.0")}};
    for (const Line &l : lines)
        EXPECT_EQ(textOf(l.name), l.price) << l.name;
    EXPECT_EQ(textOf("selectOptionalGoods0_1"), QStringLiteral("面条"));
    EXPECT_EQ(harness->find(QStringLiteral("selectOptionalGoods2_0")), nullptr) << "a group without goods has no lines";

    // Two taps give back the state on arrival; the ticked groups come back in list order.
    tapCard(1);
    tapCard(1);
    // From "010" these taps give "011", then "111", and the last one "110". P1 is ticked after P2
    // yet comes back first.
    tapCard(2);
    tapCard(0);
    EXPECT_EQ(ticks(), QStringLiteral("111"));
    tapCard(2);
    tap("selectOptionalSave");
    ASSERT_TRUE(closed(out));
    ASSERT_TRUE(out->groups);
    EXPECT_EQ(idsOf(*out->groups), (QStringList{"P1", "P2"}));
    ASSERT_TRUE((*out->groups)[0].skuList);
    EXPECT_EQ((*out->groups)[0].skuList->size(), 4);
    EXPECT_EQ((*out->groups)[0].maxCheckNum, QStringLiteral("3"));

    // A new opening loads afresh: the earlier ticks are gone. Nothing ticked saves an empty list.
    out = open();
    EXPECT_EQ(ticks(), QStringLiteral("010"));
    // Unticks P2, the only group ticked on arrival.
    tapCard(1);
    tap("selectOptionalSave");
    ASSERT_TRUE(closed(out));
    ASSERT_TRUE(out->groups);
    EXPECT_TRUE(out->groups->isEmpty());

    // Cancel, the close mark and Esc hand nothing back.
    for (const char *way : {"selectOptionalCancel", "selectOptionalClose", "Esc"}) {
        out = open();
        tapCard(0);
        if (QLatin1String(way) == QLatin1String("Esc")) {
            // Key presses go to the focused item, so the dialog needs focus before Esc.
            harness->find(QStringLiteral("selectOptionalCommodityDialog"))->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
        } else {
            tap(way);
        }
        ASSERT_TRUE(closed(out)) << way;
        EXPECT_FALSE(out->groups) << way;
    }
}

TEST_F(SelectOptionalCommodityDialogTest, AMissingListSaysSoAnEmptyOneShowsNothingAndAFailedLoadKeepsThePrevious)
{
    load();
    openEditor();
    // The reply has no rows field at all, unlike the empty array further down; only the missing
    // field brings up the no-data notice.
    server.setReply(QString::fromLatin1(packageSetPath), FakeReply::envelope("00", "ok", Json::object()));
    auto out = open();
    EXPECT_TRUE(harness->find(QStringLiteral("selectOptionalNoData"))->isVisible());
    tap("selectOptionalCancel");
    ASSERT_TRUE(closed(out));

    server.setReply(QString::fromLatin1(packageSetPath), FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    out = open();
    EXPECT_FALSE(harness->find(QStringLiteral("selectOptionalNoData"))->isVisible());
    EXPECT_EQ(ticks(), QString());
    tap("selectOptionalCancel");
    ASSERT_TRUE(closed(out));

    server.setReply(QString::fromLatin1(packageSetPath), stored());
    out = open();
    // Cancelling hands nothing back but leaves this tick in the controller, which is why "110"
    // appears after the failed load below.
    tapCard(0);
    tap("selectOptionalCancel");
    ASSERT_TRUE(closed(out));
    server.setReply(QString::fromLatin1(packageSetPath), FakeReply::withStatus(500));
    const qsizetype asked = server.requestsTo(QString::fromLatin1(packageSetPath)).size();
    auto pick = std::make_shared<StoredGroupsPick>();
    // Started directly because open() waits for an update; here the toast marks the end of the
    // failed load.
    runGroupsPick(logic, pick);
    ASSERT_TRUE(shown("selectOptionalCommodityDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return toasts.toasts.size() > 0; }));
    EXPECT_GT(server.requestsTo(QString::fromLatin1(packageSetPath)).size(), asked);
    harness->processEvents();
    EXPECT_EQ(ticks(), QStringLiteral("110")) << "the previous load's groups, with their ticks";
    tap("selectOptionalSave");
    ASSERT_TRUE(closed(pick));
    EXPECT_EQ(idsOf(*pick->groups), (QStringList{"P1", "P2"}));
}

TEST_F(SelectOptionalCommodityDialogTest, TheSetMealsOwnGroupsAreReplacedOnlyByAGivenList)
{
    load();
    openEditor();
    int redraws = 0;
    QObject::connect(logic, &SelectOptionalCommodityLogic::changed, logic,
                     [&](const QString &name) { redraws += name == QLatin1String("optionalSkuList"); });
    Group one;
    one.packageSetId = QStringLiteral("P9");
    logic->setOptionalData(QList<Group>{one});
    EXPECT_EQ(idsOf(logic->optionalGroupList), QStringList{"P9"});
    EXPECT_EQ(redraws, 1);
    // nullopt means no list was given: the groups stay and no change is announced.
    logic->setOptionalData(std::nullopt);
    EXPECT_EQ(idsOf(logic->optionalGroupList), QStringList{"P9"});
    EXPECT_EQ(redraws, 1);
    // Unlike nullopt above, this clears the groups and announces the change once.
    logic->setData({});
    EXPECT_TRUE(logic->optionalGroupList.isEmpty());
    EXPECT_EQ(redraws, 2);
}

TEST_F(SelectOptionalCommodityDialogTest, LooksRightInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        openEditor();
        auto out = open();
        tapCard(0);
        snapshotIn("module/commodity_manager", "set_meal_group_picker", language, country);
        tap("selectOptionalCancel");
        ASSERT_TRUE(closed(out));
        // The dialog closes before the editor whose controller it uses is freed; then the scene
        // goes, so the next language starts afresh.
        OverlayManager::instance().closeAll();
        setMeal.reset();
        harness.reset();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SelectOptionalCommodityDialogTest);
