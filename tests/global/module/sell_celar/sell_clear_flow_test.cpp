// The sold-out page in the program's own root view, through the program's wiring with only the
// merchant server faked: a manager opens it from its route, looks at the groups with their badges
// and a sold-out card, moves between groups, searches by pinyin and opens a goods item's stock
// dialog, where a daily limit is set and saved, and the page shows it. Pictures at 1920 x 1080 in
// both languages.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "merchant_replies.h"
#include "module/sell_celar/sell_clear_detail/sell_clear_detail_logic.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "screenshot.h"

#include <QPointer>

namespace {

const QString kSoldOutGroupsPath = QStringLiteral("shop/goodsManage/v1/listSkuSelection");
const QString kStockLimitPath = QStringLiteral("shop/goodsManage/v1/listSkuStockNotNull");
const QString kSoldOutRoute = QStringLiteral("/sellClearView");
const QString kFlowStockRecordPath = QStringLiteral("shop/goodsManage/v1/querySkuStockInfo");
const QString kFlowSetStockPath = QStringLiteral("shop/goodsManage/v1/setStockInfo");

// The spuId is derived from the sku, so "k1" gives "spu-k1", the id that stockLimitRows also uses.
// The stock is passed as JSON so that a card can tell null, no stock set, from 0, sold out.
TableJson soldOutCard(const char *sku, const char *name, const char *pinyin, TableJson stock, const char *type = "0",
               const char *spec = "")
{
    return {{"skuId", sku},     {"spuId", std::string("spu-") + sku}, {"spuName", name}, {"skuName", name},
            {"spuPinyinCode", pinyin}, {"unitName", "份"}, {"spuType", type}, {"propValue", spec},
            {"latestStockNum", std::move(stock)}};
}

// The cards cover a stock of 0, one of 3 and none. k1 stands in both G1 and G2, so a search for it
// finds two cards, and G3 has no goodsLists key at all, so a group without goods is shown too.
// Tests address cards by their place here, as in sellClearCard_0_1 for k2, so reordering breaks
// them.
TableJson soldOutCatalogue()
{
    return TableJson::array(
        {{{"groupId", "G1"},
          {"groupName", "热菜 Hot dishes"},
          {"stockIsNotNullNum", 2},
          {"goodsLists", TableJson::array({soldOutCard("k1", "宫保鸡丁", "gbjd", 0),
                                           soldOutCard("k2", "鱼香肉丝", "yxrs", 3, "0", "大份 Large"),
                                           soldOutCard("k3", "称重虾", "czx", nullptr, "2"),
                                           soldOutCard("k4", "双人套餐", "srtc", nullptr, "3")})}},
         {{"groupId", "G2"},
          {"groupName", "主食 Staples"},
          {"stockIsNotNullNum", 0},
          {"goodsLists", TableJson::array({soldOutCard("k5", "米饭", "mf", nullptr), soldOutCard("k1", "宫保鸡丁", "gbjd", 0)})}},
         {{"groupId", "G3"}, {"groupName", "饮品 Drinks"}}});
}

// These two rows are the count of 2 that openPage waits for. They name the same goods as k1 and k2
// in the catalogue, with the same stocks, so a test that changes a stock has to change it in both
// replies.
TableJson stockLimitRows()
{
    return TableJson::array({{{"skuId", "k1"}, {"skuName", "宫保鸡丁"}, {"spuId", "spu-k1"}, {"spuType", "0"},
                              {"unitName", "份"}, {"latestStockNum", 0}, {"isAutoLoad", "0"}},
                             {{"skuId", "k2"}, {"skuName", "鱼香肉丝"}, {"spuId", "spu-k2"}, {"spuType", "2"},
                              {"unitName", "份"}, {"latestStockNum", 3}, {"isAutoLoad", "1"}}});
}

struct SellClearFlowTest : TableRootViewTest {
    // Set by openPage and not owned by the test. It stays null in a test that loads the page
    // without openPage.
    SellClearLogic *logic = nullptr;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        // The last right is the one that the test about the release gate leaves out when it grants
        // its own set.
        startSignedIn({"soldOut", "sellClearGoods", "sellClearCancel"});
        server.setReply(kSoldOutGroupsPath, FakeReply::envelope("00", "ok", {{"rows", soldOutCatalogue()}}));
        server.setReply(kStockLimitPath, FakeReply::envelope("00", "ok", {{"rows", stockLimitRows()}}));
        // No stock record is set up here; the tests that depend on its contents give their own
        // before opening the dialog.
        server.setReply(kFlowSetStockPath, FakeReply::envelope("00", "ok"));
    }
    void openPage()
    {
        // Replies and rights that the first load should see must be set before this call. Its
        // ASSERTs end only this method, so callers check HasFatalFailure next.
        loadRoot();
        AppNavigator::instance().push(kSoldOutRoute);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearView")) != nullptr; }));
        // The lookup comes after the page is on screen, as the controller doesn't exist before the
        // route is opened. qobject_cast gives null both for a missing controller and for one of
        // another type, so the next check covers both.
        logic = qobject_cast<SellClearLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(SellClearLogic::typeName)));
        ASSERT_NE(logic, nullptr) << "the route's binding makes the controller";
        // The stock limits and the groups come in separate replies, and the cards are drawn later
        // than the data arrives. All three conditions have to hold before a test can tap or count
        // anything.
        ASSERT_TRUE(until([&] {
            settle();
            return logic->stockCount() == 2 && logic->netState()->stateValue() == int(StateType::loaded)
                && onScreen(QStringLiteral("sellClearCard_0_0")) != nullptr;
        }));
        // The page has slid in: its right-hand controls are on the screen.
        ASSERT_TRUE(until([&] { return !pageSliding(QStringLiteral("sellClearView")); }));
        settle();
    }
    // A missing item gives a marker text and not an empty string, so a check for an emptied field
    // can't pass because the field is gone.
    QString shownText(const QString &name) const
    {
        QQuickItem *item = onScreen(name);
        return item ? item->property("text").toString() : QStringLiteral("<not on screen>");
    }
    void typeSearch(const QString &text)
    {
        QQuickItem *input = onScreen(QStringLiteral("sellClearSearchInput"));
        ASSERT_NE(input, nullptr);
        // The keys are sent to the window and reach whichever item has the focus, so the input has
        // to take it first.
        input->forceActiveFocus();
        // toLatin1 gives 0 for a character outside Latin-1, so only text such as pinyin can be
        // typed this way. The search itself waits until the caller moves the clock on by
        // searchQuietMs.
        for (const QChar c : text)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    // Opens the stock dialog of a card and waits for its record.
    void openStockDialog(const QString &card)
    {
        // The requests are counted before the tap, so the method can be used more than once in a
        // test: the first opening waits for the count to go from 0 to 1, the next from 1 to 2.
        const qsizetype loads = server.requestsTo(kFlowStockRecordPath).size();
        ASSERT_TRUE(tap(card));
        ASSERT_TRUE(until([&] {
            settle();
            return onScreen(QStringLiteral("sellClearDetailDialog")) != nullptr
                && server.requestsTo(kFlowStockRecordPath).size() == loads + 1 && !requestLoadingShown();
        }));
        settle();
    }
    bool requestLoadingShown() const { return onScreen(QStringLiteral("requestLoading")) != nullptr; }
    void picture(const QString &name)
    {
        // The scene is settled first so that no half-drawn state is compared. A mismatch is an
        // EXPECT, so the remaining pictures of the test are still taken.
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/sell_celar/") + name + QStringLiteral(".png"), 0.01))
            << name.toStdString();
    }
};

} // namespace

TEST_F(SellClearFlowTest, AManagerLooksAtTheSoldOutPageInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // Both rounds run the same lines, so the trace puts the language into a failure's message.
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        // The language is chosen before the page is opened, and closeRoot ends each round, so
        // every text is made anew in the round's language.
        language(lang, country);
        openPage();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(shownText(QStringLiteral("sellClearTabBadgeText")), QStringLiteral("2"));
        EXPECT_TRUE(onScreen(QStringLiteral("sellClearCardSoldOut"))) << "the sold-out card carries its label";
        // The label comes from the message table and so follows the language, while "3 份" is the
        // server's own stock and unit and is the same in both rounds.
        EXPECT_EQ(textIn(QStringLiteral("sellClearCard_0_1"), "sellClearCardResidue"),
                  Messages::text(QStringLiteral("sellClear_residue")) + QStringLiteral(" 3 份"));
        EXPECT_EQ(textIn(QStringLiteral("sellClearStockRow_0"), "sellClearStockTotal"), QStringLiteral("0"));
        // The row with isAutoLoad "1" shows a dash in place of a total.
        EXPECT_EQ(textIn(QStringLiteral("sellClearStockRow_1"), "sellClearStockTotal"), QStringLiteral("-"));
        picture(QStringLiteral("page") + suffix);

        // Searching by pinyin in capitals: the goods of both groups, without the group bar.
        typeSearch(QStringLiteral("GBJD"));
        // The search runs on the test clock, so without this step the typed text would never count
        // as rested.
        clock.advance(SellClearLogic::searchQuietMs);
        // The -1 stands where a group's number would be, as search results belong to no single
        // group. The second hit, number 1, exists because k1 is listed in G1 and again in G2. The
        // data has "gbjd" in small letters, so the match must ignore case.
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearCard_-1_1")) != nullptr; }));
        EXPECT_EQ(onScreen(QStringLiteral("sellClearGroupBar")), nullptr);
        picture(QStringLiteral("search") + suffix);

        // "clear" brings the groups back once the emptied text has rested.
        ASSERT_TRUE(tap(QStringLiteral("sellClearSearchClear")));
        clock.advance(SellClearLogic::searchQuietMs);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearGroupBar")) != nullptr; }));
        EXPECT_EQ(shownText(QStringLiteral("sellClearSearchInput")), QString());

        noWarnings();
        closeRoot();
    }
}

// Opening the page asks for the groups and for the stock limits once each: the page's start and
// its list's first showing do not both load.
TEST_F(SellClearFlowTest, OpeningThePageAsksForEachListOnce)
{
    language("zh", "CN");
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    // The counts are taken only when no reply is outstanding. Taken sooner, they could read 1
    // while a second load was still to come.
    ASSERT_TRUE(until([] { return merchantRepliesPending() == 0; }));
    settle();
    EXPECT_EQ(server.requestsTo(kSoldOutGroupsPath).size(), 1);
    EXPECT_EQ(server.requestsTo(kStockLimitPath).size(), 1);
    noWarnings();
    closeRoot();
}

// A refusal of the server shows its message on the page's server face.
TEST_F(SellClearFlowTest, ARefusedGroupListShowsTheServersMessage)
{
    // This replaces the reply from SetUp and must come before the page is opened, as the first
    // load already has to be refused.
    server.setReply(kSoldOutGroupsPath, FakeReply::envelope("99", "商品服务维护中"));
    language("zh", "CN");
    // openPage can't be used here: it waits for the loaded state and for a card, and a refused
    // list brings neither.
    loadRoot();
    AppNavigator::instance().push(kSoldOutRoute);
    ASSERT_TRUE(until([&] {
        settle();
        QQuickItem *error = onScreen(QStringLiteral("netStateError"));
        return error != nullptr;
    }));
    QQuickItem *error = onScreen(QStringLiteral("netStateError"));
    // The heading is the program's own text in the chosen language; the hint is the server's
    // message word for word.
    EXPECT_EQ(QmlHarness::findIn(error, QStringLiteral("errorHeading"))->property("text").toString(),
              Messages::text("theServerHasAnError"));
    EXPECT_EQ(QmlHarness::findIn(error, QStringLiteral("errorHint"))->property("text").toString(),
              QStringLiteral("商品服务维护中"));
    noWarnings();
    closeRoot();
}

TEST_F(SellClearFlowTest, TheArrowsMoveBetweenGroupsAndACardOpensItsStockDialog)
{
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tap(QStringLiteral("sellClearPrevious")));
    // The page starts on group 0, so the step back has to leave the index as it is.
    EXPECT_EQ(logic->selectIndex(), 0) << "nothing before the first group";
    // From 0 the three taps give 1, 2 and again 2, as the catalogue has three groups.
    ASSERT_TRUE(tap(QStringLiteral("sellClearNext")));
    ASSERT_TRUE(tap(QStringLiteral("sellClearNext")));
    ASSERT_TRUE(tap(QStringLiteral("sellClearNext")));
    EXPECT_EQ(logic->selectIndex(), 2) << "nothing after the last group";
    ASSERT_TRUE(tap(QStringLiteral("sellClearGroupChip_1")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearCard_1_0")) != nullptr; }));

    // The second card of the second group is k1 once more, so the arguments checked below must
    // come from the tapped card's place in G2.
    ASSERT_TRUE(tap(QStringLiteral("sellClearCard_1_1")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty(); }));
    // The entry is copied, so its id can still be used for the removal after the navigator's list
    // has changed. Its arguments show what the page handed over, whatever the dialog draws.
    const NavEntry dialog = dialogs(QStringLiteral("SellClearDetailDialog")).first();
    EXPECT_EQ(dialog.arguments.value(QStringLiteral("goodsName")).toString(), QStringLiteral("宫保鸡丁"));
    EXPECT_EQ(dialog.arguments.value(QStringLiteral("skuId")).toString(), QStringLiteral("k1"));
    EXPECT_FALSE(dialog.arguments.value(QStringLiteral("isProduct")).toBool());
    // The record's loading is left to finish before the dialog is removed, so that it isn't still
    // showing at the next tap.
    ASSERT_TRUE(until([&] { settle(); return !requestLoadingShown(); }));
    AppNavigator::instance().remove(dialog.id);

    // A row of the stock-limit list opens the same dialog.
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty(); }));
    ASSERT_TRUE(tap(QStringLiteral("sellClearStockRow_1")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty(); }));
    // Row 1 of the limit list is k2, other goods than the card before, so arguments kept from the
    // first dialog would fail here.
    EXPECT_EQ(dialogs(QStringLiteral("SellClearDetailDialog")).first().arguments.value(QStringLiteral("skuId")).toString(),
              QStringLiteral("k2"));
    ASSERT_TRUE(until([&] { settle(); return !requestLoadingShown(); }));
    AppNavigator::instance().remove(dialogs(QStringLiteral("SellClearDetailDialog")).first().id);

    // The way back closes the page.
    ASSERT_TRUE(tap(QStringLiteral("sellClearBack")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() != kSoldOutRoute; }));
    noWarnings();
    closeRoot();
}

TEST_F(SellClearFlowTest, AManagerSetsADailyLimitAndThePageShowsIt)
{
    // The record's stock of 3 is what the dialog shows as the total and what the save sends back
    // unchanged beside the new daily limit.
    server.setReply(kFlowStockRecordPath, FakeReply::envelope("00", "ok", {{"detail", {{"skuId", "k2"}, {"spuId", "spu-k2"},
                                                                                  {"isAutoLoad", "0"}, {"latestStockNum", 3},
                                                                                  {"saleMinNum", 2}}}}));
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    typeSearch(QStringLiteral("yxrs"));
    clock.advance(SellClearLogic::searchQuietMs);
    // Only k2 has this pinyin and it stands in one group, so the sole hit is number 0.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearCard_-1_0")) != nullptr; }));
    openStockDialog(QStringLiteral("sellClearCard_-1_0"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shownText(QStringLiteral("sellClearDetailTitle")), QStringLiteral("鱼香肉丝"));
    EXPECT_EQ(shownText(QStringLiteral("sellClearTotalStockText")), QStringLiteral("3"));
    EXPECT_TRUE(onScreen(QStringLiteral("sellClearDetailRelease"))) << "the page passed a stock number";
    // A QPointer turns null when its object is deleted, which lets the end of the test check that
    // the controller is gone without touching it.
    const QPointer<QObject> detail = onScreen(QStringLiteral("sellClearDetailDialog"))->property("logic").value<QObject *>();
    ASSERT_FALSE(detail.isNull());
    EXPECT_EQ(ControllerRegistry::instance().find(QStringLiteral("SellClearDetailLogic")), nullptr)
        << "the dialog's controller is its own, not the registry's";

    // By cycle: the daily limit starts at 10000; typed down to 12 on the keypad.
    ASSERT_TRUE(tap(QStringLiteral("sellClearModeCycle")));
    ASSERT_TRUE(tap(QStringLiteral("sellClearDailyLimit")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("numKeybordView")) != nullptr; }));
    // Four deletions leave the 1 of 10000, and the 2 makes it 12.
    for (const char *key : {"numKey_del", "numKey_del", "numKey_del", "numKey_del", "numKey_2"})
        ASSERT_TRUE(tap(QString::fromLatin1(key)));
    EXPECT_EQ(shownText(QStringLiteral("sellClearDailyLimitText")), QStringLiteral("12"));
    EXPECT_EQ(onScreen(QStringLiteral("numKey_.")), nullptr) << "ordinary goods take whole counts";

    // The page's next load shows the limit.
    TableJson catalogue = soldOutCatalogue();
    // Index 0, 1 in the catalogue and row 1 in the limit list are both k2. Both replies are
    // changed before the save, since the page loads again right after it and would otherwise get
    // the old 3.
    catalogue[0]["goodsLists"][1]["latestStockNum"] = 12;
    server.setReply(kSoldOutGroupsPath, FakeReply::envelope("00", "ok", {{"rows", catalogue}}));
    TableJson rows = stockLimitRows();
    rows[1]["latestStockNum"] = 12;
    server.setReply(kStockLimitPath, FakeReply::envelope("00", "ok", {{"rows", rows}}));
    // Opening the page has already made requests to both paths, so the reload is measured against
    // the counts from just before the save.
    const qsizetype pageLoads = server.requestsTo(kSoldOutGroupsPath).size();
    const qsizetype stockLoads = server.requestsTo(kStockLimitPath).size();
    ASSERT_TRUE(tap(QStringLiteral("sellClearDetailSubmit")));
    ASSERT_TRUE(until([&] { return server.requestsTo(kFlowSetStockPath).size() == 1; }));
    const TableJson body = TableJson::parse(server.requestsTo(kFlowSetStockPath).first().bodyText().toStdString());
    // The dumped texts are compared, which is stricter than comparing values: 12 and 12.0 are
    // equal as JSON numbers but are written differently. Fields without a value must be present as
    // null, too.
    EXPECT_EQ(body.dump(),
              TableJson({{"merchId", "M1"}, {"shopId", "S1"}, {"stockType", "1"},
                         {"stockInfoList", TableJson::array({{{"isAutoLoad", "1"}, {"isRegularReleaseStock", nullptr},
                                                              {"saleMinNum", nullptr}, {"saleMinWeight", nullptr},
                                                              {"skuId", "k2"}, {"spuId", nullptr}, {"latestStockNum", 3.0},
                                                              {"latestAutoLoadNum", 12.0}, {"autoLoadTime", "05:00:00"},
                                                              {"regularReleaseStockTime", nullptr}, {"packageStrList", nullptr}}})}})
                  .dump());
    ASSERT_TRUE(until([&] {
        settle();
        return dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty() && logic->stockCount() == 2
            && server.requestsTo(kStockLimitPath).size() > stockLoads;
    }));
    EXPECT_GT(server.requestsTo(kSoldOutGroupsPath).size(), pageLoads);
    // A counted request says nothing about its reply being drawn, so the row's own text is awaited
    // as well. On failure the text it has at that moment is printed.
    ASSERT_TRUE(until([&] {
        settle();
        return textIn(QStringLiteral("sellClearStockRow_1"), "sellClearStockResidue") == QStringLiteral("12");
    })) << textIn(QStringLiteral("sellClearStockRow_1"), "sellClearStockResidue").toStdString();
    // A deletion asked for with deleteLater is still pending at this point. It is run here so that
    // the pointer below shows the outcome.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(detail.isNull()) << "the dialog's controller went with it";
    noWarnings();
    closeRoot();
}

TEST_F(SellClearFlowTest, WithoutTheReleaseRightNoReleaseDialogOpens)
{
    // Granted before the page is opened, and without "sellClearCancel", which SetUp had included.
    grant({"soldOut", "sellClearGoods"});
    server.setReply(kFlowStockRecordPath, FakeReply::envelope("00", "ok", {{"detail", {{"skuId", "k1"}, {"latestStockNum", 0},
                                                                                  {"isAutoLoad", "0"}}}}));
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    openStockDialog(QStringLiteral("sellClearCard_0_0"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tap(QStringLiteral("sellClearDetailRelease")));
    // The gate asks for another staff member's authorisation; nobody gives it.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("staffPermissionView")) != nullptr; }));
    // Closing the overlays dismisses the request for authorisation unanswered. The stock dialog is
    // an entry of the navigator and has to outlast this.
    OverlayManager::instance().closeAll();
    settle();
    EXPECT_TRUE(dialogs(QStringLiteral("ReleaseSellClearDialog")).isEmpty());
    EXPECT_FALSE(dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty());
    // With no request sent, the refused release has changed nothing on the server.
    EXPECT_TRUE(server.requestsTo(kFlowSetStockPath).isEmpty());
    noWarnings();
    closeRoot();
}

TEST_F(SellClearFlowTest, TheStockDialogsInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        // This one record serves both dialogs of a round. It names k1, but the set meal opened
        // later shows only its notice.
        server.setReply(kFlowStockRecordPath,
                        FakeReply::envelope("00", "ok", {{"detail", {{"skuId", "k1"}, {"isAutoLoad", "0"}, {"latestStockNum", 0},
                                                                    {"isRegularReleaseStock", "1"}, {"saleMinNum", 2},
                                                                    {"packageStrList", TableJson::array({"双人套餐", "家庭套餐"})}}}}));
        openPage();
        ASSERT_FALSE(HasFatalFailure());
        openStockDialog(QStringLiteral("sellClearCard_0_0"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(tap(QStringLiteral("sellClearTotalStock")));
        picture(QStringLiteral("stock_total") + suffix);
        ASSERT_TRUE(tap(QStringLiteral("sellClearModeCycle")));
        ASSERT_TRUE(tap(QStringLiteral("sellClearTodayStock")));
        picture(QStringLiteral("stock_cycle") + suffix);
        ASSERT_TRUE(tap(QStringLiteral("sellClearModeTotal")));
        ASSERT_TRUE(tap(QStringLiteral("sellClearReleaseTime")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("picker_hour")) != nullptr; }));
        picture(QStringLiteral("stock_release_time") + suffix);
        // The picker is cancelled so that the release below is tapped on the stock dialog with no
        // time chosen.
        ASSERT_TRUE(tap(QStringLiteral("sellClearReleasePickerCancel")));
        ASSERT_TRUE(tap(QStringLiteral("sellClearDetailRelease")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("releaseSellClearDialog")) != nullptr; }));
        picture(QStringLiteral("stock_release") + suffix);
        // Confirming hands the release to the stock dialog, which sends it and closes.
        ASSERT_TRUE(tap(QStringLiteral("releaseSellClearConfirm")));
        ASSERT_TRUE(until([&] {
            settle();
            return dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty() && !requestLoadingShown();
        }));
        // The last request is the release just confirmed. It goes to the same path as a saved
        // limit and is told apart by stockType, "2" here and "1" for the daily limit.
        const TableJson release = TableJson::parse(server.requestsTo(kFlowSetStockPath).last().bodyText().toStdString());
        EXPECT_EQ(release["stockType"], "2");
        EXPECT_EQ(release["stockInfoList"][0]["skuId"], "k1");

        // The release's toast goes before the next picture.
        clock.advance(ToastOverlay::defaultDurationMs);
        ASSERT_TRUE(until([&] { return !ToastOverlay::instance().visible(); }));
        settle();
        // A set meal has only its notice.
        openStockDialog(QStringLiteral("sellClearCard_0_3"));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(onScreen(QStringLiteral("packageSellClearView")));
        // There is no stock to set for it, so the switch between the modes must be absent.
        EXPECT_EQ(onScreen(QStringLiteral("sellClearModeCycle")), nullptr);
        picture(QStringLiteral("stock_set_meal") + suffix);
        ASSERT_TRUE(tap(QStringLiteral("sellClearDetailClose")));
        ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("SellClearDetailDialog")).isEmpty(); }));
        noWarnings();
        closeRoot();
        // The second round starts with no requests on record, so its last() can't pick up the
        // release sent in the first.
        server.clearRequests();
    }
}
