// The sold-out page's controller against the fake merchant server, on the fake clock: the groups
// with their chips and badges, the stock-limit list that follows, the load states of empty and
// failed replies, the selection across reloads and the quiet search by SKU name or pinyin code.

#include "intl/messages.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

// Scripts the replies of two endpoints, runs SellClearLogic against them and compares what the
// controller exposes with short expected strings. The JSON helpers build the rows, serveGroups()
// and serveStock() put them on the server, make() runs the first load and reload() a later one. A
// case must set its group reply before make(), because the first load starts there. Delays run on
// the fake clock, so load states and search results are read only after settledState() or search()
// has moved it on.
const QString kSellGroups = QStringLiteral("shop/goodsManage/v1/listSkuSelection");
const QString kSellStock = QStringLiteral("shop/goodsManage/v1/listSkuStockNotNull");

// An empty spuName falls back to skuName, so a case names the SPU only when the two must differ.
// The default stock goes out as a JSON null, which is not the same as 0: the card test shows 0 as
// sold out and null as neither sold out nor limited.
Json sellGoods(const char *sku, const char *skuName, const char *pinyin, Json stock = nullptr, const char *spuName = "")
{
    return {{"skuId", sku}, {"spuId", std::string("spu-") + sku}, {"spuName", *spuName ? spuName : skuName},
            {"skuName", skuName}, {"spuPinyinCode", pinyin}, {"unitName", "份"}, {"spuType", "0"},
            {"latestStockNum", std::move(stock)}};
}

// withStock is sent as given and not counted from goodsLists. The tab badge follows this number,
// so a case that wants a truthful badge has to pass it itself.
Json sellGroup(const char *name, Json goodsLists, int withStock = 0)
{
    return {{"groupId", std::string("g-") + name}, {"groupName", name}, {"goodsLists", std::move(goodsLists)},
            {"stockIsNotNullNum", withStock}};
}

// Each name becomes a group with one item, for example "A" gives group g-A holding SKU k-A. Equal
// names give equal ids in every reply, which lets a reloaded group be recognised as the earlier
// one.
Json sellGroupsNamed(std::initializer_list<const char *> names)
{
    Json out = Json::array();
    for (const char *n : names)
        out.push_back(sellGroup(n, Json::array({sellGoods((std::string("k-") + n).c_str(), n, "")})));
    return out;
}

class SellClearLogicTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        LoginResponseEntity record;
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        AppToast::setPresenter(&toasts);
        // Any path without a reply of its own gets this plain success, so a request the case does
        // not care about cannot fail the load.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        serveStock(Json::array());
    }
    void TearDown() override
    {
        // The controller goes first, while the presenter and the server it may use are still
        // there. A case that deleted it already leaves nullptr, which delete accepts. The
        // presenter is unset because toasts dies with the fixture.
        delete logic;
        logic = nullptr;
        AppToast::setPresenter(nullptr);
        PipelineTest::TearDown();
    }
    void serveGroups(const Json &rows) { server.setReply(kSellGroups, FakeReply::envelope("00", "ok", {{"rows", rows}})); }
    void serveStock(const Json &rows) { server.setReply(kSellStock, FakeReply::envelope("00", "ok", {{"rows", rows}})); }
    int requests(const QString &path) const { return int(server.requestsTo(path).size()); }

    // Makes the controller as the route's binding does and waits for its first load and its
    // stock list.
    void make()
    {
        logic = new SellClearLogic();
        logic->onInit();
        // Waits for exactly one stock request since the last clearRequests(). A second make() in
        // the same case therefore needs the old controller deleted and the request log cleared, or
        // the count passes 1 and the wait fails. The ASSERTs leave only this helper, so callers
        // check HasFatalFailure().
        ASSERT_TRUE(until([&] { return requests(kSellStock) == 1; }));
        ASSERT_TRUE(idle());
    }
    // Every request made so far has been answered and its reply handled.
    bool idle()
    {
        const bool done = until([&] { return ui.open.empty(); });
        QCoreApplication::processEvents();
        return done;
    }
    // A reload through the controller, run to its end (the stock list it starts included).
    void reload(bool refresh)
    {
        bool done = false;
        // The coroutine takes its values as parameters because those are copied into its frame,
        // while captures would stay in the lambda object.
        auto run = [](SellClearLogic *l, bool r, bool *out) -> QCoro::Task<> {
            co_await l->fetchApi(r);
            *out = true;
        };
        auto task = run(logic, refresh, &done);
        ASSERT_TRUE(until([&] { return done; }));
        ASSERT_TRUE(idle());
    }
    StateType settledState()
    {
        // The state change is held back by loadedDelayMs, so reading it without this step could
        // still give the state from before the reply.
        clock.advance(NetStateViewLogic::loadedDelayMs);
        return logic->netState()->repositoryState().state;
    }
    QStringList tabs() const
    {
        QStringList out;
        for (QObject *o : logic->tabObjects()) {
            auto *tab = qobject_cast<TabInfo *>(o);
            // Gives name, badge and a star for the selected tab: "热菜(1)*" is the selected group
            // with badge 1.
            out << tab->name() + QStringLiteral("(%1)").arg(tab->badgeCount()) + (tab->isSelected() ? "*" : "");
        }
        return out;
    }
    QStringList found() const
    {
        QStringList out;
        for (const auto &g : logic->searchResults())
            out << g.skuId.value_or(QString());
        return out;
    }
    void search(const QString &text)
    {
        logic->searchGoods(text);
        clock.advance(SellClearLogic::searchQuietMs);
        QCoreApplication::processEvents();
    }

    TempHome home;
    RecordingToastPresenter toasts;
    SellClearLogic *logic = nullptr;
};

} // namespace

TEST_F(SellClearLogicTest, LoadsTheWholeCatalogueThenTheStockLimitList)
{
    serveGroups(Json::array({sellGroup("热菜", Json::array({sellGoods("a", "鱼香肉丝", "yxrs", 3)}), 1),
                             sellGroup("饮品", Json::array(), 0)}));
    // The three rows cover the ways a limit can arrive. Row a has isAutoLoad "0" and shows its
    // total 3, row b has "1" and shows "-", and row c lacks the field, shows "-" too and gets an
    // empty name. Its 2.5 must keep the fraction.
    serveStock(Json::array({{{"skuId", "a"}, {"skuName", "鱼香肉丝"}, {"latestStockNum", 3}, {"isAutoLoad", "0"}, {"spuType", "2"}},
                            {{"skuId", "b"}, {"skuName", "米饭"}, {"latestStockNum", 0}, {"isAutoLoad", "1"}},
                            {{"skuId", "c"}, {"latestStockNum", 2.5}}}));
    make();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tabs(), (QStringList{"热菜(1)*", "饮品(0)"}));
    EXPECT_EQ(settledState(), StateType::loaded);
    const Json body = Json::parse(server.requestsTo(kSellGroups).first().bodyText().toStdString());
    EXPECT_EQ(body["spuType"], Json::array({"0", "1", "2", "3"}));
    EXPECT_EQ(body["limit"], "999");
    EXPECT_EQ(body["offset"], "0");

    ASSERT_EQ(logic->stockCount(), 3);
    QStringList rows;
    for (const QVariant &row : logic->stockRows(0)) {
        const QVariantMap m = row.toMap();
        rows << QStringLiteral("%1|%2|%3|%4").arg(m["skuName"].toString(), m["kind"].toString(), m["total"].toString(),
                                                  m["residue"].toString());
    }
    // Only a total limit shows its total; a daily one refills and shows "-".
    EXPECT_EQ(rows, (QStringList{"鱼香肉丝|1|3|3", "米饭|0|-|0", "|0|-|2.5"}));
}

TEST_F(SellClearLogicTest, EmptyAndFailedRepliesKeepTheEarlierGroups)
{
    struct Case {
        const char *name;
        std::optional<Json> rows; // none: the server refuses
        StateType state;
        int stockRequests; // after the first load's one
    };
    // Json::array() is a present but empty list, while std::nullopt means there is no list at all
    // and selects the refusing reply below.
    const Case cases[] = {
        {"no rows", Json::array(), StateType::empty, 1},
        {"refused", std::nullopt, StateType::error, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        serveGroups(sellGroupsNamed({"A", "B"}));
        make();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(settledState(), StateType::loaded);
        if (c.rows)
            serveGroups(*c.rows);
        else
            server.setReply(kSellGroups, FakeReply::envelope("99", "refused"));
        reload(false);
        EXPECT_EQ(settledState(), c.state);
        EXPECT_EQ(tabs(), (QStringList{"A(0)*", "B(0)"}));
        // The count includes the first load's request. An empty reply starts no further stock
        // request, so it stays 1; a refused one still does, so it becomes 2.
        EXPECT_EQ(requests(kSellStock), c.stockRequests);
        delete logic;
        logic = nullptr;
        // The next round's make() waits for a count of 1, so the log has to start from zero again.
        server.clearRequests();
    }
}

TEST_F(SellClearLogicTest, AReloadKeepsTheSelectedGroupWhileItStillExists)
{
    serveGroups(sellGroupsNamed({"A", "B", "C", "D"}));
    make();
    ASSERT_FALSE(HasFatalFailure());
    // The arrows stop at either end.
    logic->stepGroup(-1);
    EXPECT_EQ(logic->selectIndex(), 0);
    logic->setIndex(3);
    logic->stepGroup(1);
    EXPECT_EQ(logic->selectIndex(), 3);
    logic->stepGroup(-1);
    logic->stepGroup(1);
    EXPECT_EQ(tabs(), (QStringList{"A(0)", "B(0)", "C(0)", "D(0)*"}));

    // D was selected at index 3 and is gone from this reply, so the selection falls back to the
    // first group.
    serveGroups(sellGroupsNamed({"A", "B", "C"}));
    reload(true);
    EXPECT_EQ(tabs(), (QStringList{"A(0)*", "B(0)", "C(0)"}));

    logic->setIndex(2);
    serveGroups(sellGroupsNamed({"A", "B", "C"}));
    reload(true);
    EXPECT_EQ(tabs(), (QStringList{"A(0)", "B(0)", "C(0)*"}));
}

TEST_F(SellClearLogicTest, SearchesSkuNamesAndPinyinCodesOnceTheTextRests)
{
    serveGroups(Json::array(
        {sellGroup("热菜", Json::array({sellGoods("twice", "Beef noodles", "nrm"), sellGoods("py", "牛肉饭", "NRF"),
                                    sellGoods("spu", "米饭", "mf", nullptr, "Beef set")})),
         sellGroup("主食", Json::array({sellGoods("twice", "Beef noodles", "nrm"), sellGoods("other", "馒头", "mt")}))}));
    make();
    ASSERT_FALSE(HasFatalFailure());

    struct Case {
        const char *text;
        QStringList found;
    };
    const Case cases[] = {
        // Capitals find small letters, in the SKU name and in the pinyin code, once per group;
        // the SPU name alone is not searched.
        {"BEEF", {"twice", "twice"}},
        {" nr ", {"twice", "py", "twice"}},
        {"   ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        search(QString::fromLatin1(c.text));
        EXPECT_EQ(found(), c.found);
        // The grid stays on even for the blank text, which is trimmed to nothing and finds no
        // goods.
        EXPECT_TRUE(logic->hasSearchGrid());
    }

    // Nothing runs before the text has rested a second since its last change.
    logic->searchGoods(QStringLiteral("xx"));
    clock.advance(SellClearLogic::searchQuietMs - 1);
    logic->searchGoods(QStringLiteral("mt"));
    // Each change restarts the wait. By now nearly twice searchQuietMs has passed since "xx", but
    // one millisecond is still missing since "mt", so neither text has been searched.
    clock.advance(SellClearLogic::searchQuietMs - 1);
    QCoreApplication::processEvents();
    // Empty because the last table case, the blank text, left no results; a case with matches
    // placed last would break this line.
    EXPECT_TRUE(found().isEmpty());
    clock.advance(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(found(), QStringList{"other"});

    // An active search shows the reloaded goods that match.
    serveGroups(Json::array({sellGroup("热菜", Json::array({sellGoods("new", "馒头 big", "mtd")}))}));
    // The text is still "mt" and nobody searches again. The new item is found because its pinyin
    // code "mtd" contains it.
    reload(true);
    EXPECT_EQ(found(), QStringList{"new"});
}

TEST_F(SellClearLogicTest, CardsShowSoldOutAndWhatRemains)
{
    // Only a stock of 0 counts as sold out, and that card shows the picture and no residue. 3 and
    // 1.5 show what is left, and a null stock shows neither.
    serveGroups(Json::array({sellGroup("热菜", Json::array({sellGoods("out", "A", "", 0), sellGoods("three", "B", "", 3),
                                                       sellGoods("free", "C", ""), sellGoods("half", "D", "", 1.5)}))}));
    make();
    ASSERT_FALSE(HasFatalFailure());
    QStringList cards;
    for (const QVariant &card : logic->goodsCards(0, 0)) {
        const QVariantMap m = card.toMap();
        cards << QStringLiteral("%1 %2 [%3] %4").arg(m["spuName"].toString(), m["soldOut"].toBool() ? "out" : "-",
                                                     m["residue"].toString(), m["soldOutPicture"].toString());
    }
    const QString picture = Messages::text(QStringLiteral("imageUil")) + QStringLiteral("sold_out_label_icon.png");
    EXPECT_EQ(cards, (QStringList{"A out [] " + picture, "B - [3] ", "C - [] ", "D - [1.5] "}));
    EXPECT_TRUE(logic->goodsCards(1, 0).isEmpty()) << "no page past the groups";
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SellClearLogicTest);
