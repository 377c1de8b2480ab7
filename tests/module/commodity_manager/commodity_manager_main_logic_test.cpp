// The commodity management page's controller against the fake merchant server: loading the
// catalogue by group, the selected group across reloads and deletions, switching goods on and off
// sale, deleting goods, and every action behind the staff permission gate.
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QAbstractListModel>
#include <QFileInfo>
#include <QSignalSpy>
#include "shared_process.h"

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

// The fake server picks its answer by path, and bodyOf reads back what was sent on the same path,
// so each constant ties a scripted reply to its check.
const QString listPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString shelfPath = QStringLiteral("shop/goodsManage/v1/shelfGoods");
const QString deleteGoodsPath = QStringLiteral("shop/goodsManage/v1/deleteGoods");
const QString deleteGroupPath = QStringLiteral("shop/goodsManage/v1/deleteGoodsGroup");

// Takes the place of the real permission check. It notes each question and answers without
// suspending, so an action behind the gate has run through the check by the time the call returns;
// the gate test relies on this and does no waiting.
class RecordingGate final : public StaffPermissionGate {
public:
    // Allows by default, so tests that are not about permissions need not set it.
    bool answer = true;
    QList<std::pair<QString, StaffPermissionType>> asked;
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type) override
    {
        asked.append({title, type});
        co_return answer;
    }
};

// Builds one goods row as the server sends it. A null id leaves the key out altogether, which is
// how the tests get a goods without an id, as opposed to one with an empty id.
Json goods(const char *spuId, const char *name, Json extra = Json::object())
{
    Json g = {{"spuName", name}, {"priceRange", "12.50"}, {"unitName", "份"}};
    if (spuId)
        g["spuId"] = spuId;
    // The extras are written last, so they add fields and also win over the defaults: an extra
    // "priceRange" would replace 12.50.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        g[it.key()] = it.value();
    return g;
}

// Builds one group row. As with goods, a null id means no "groupId" key, and without a goods list
// the group carries an empty array.
Json group(const char *id, const char *name, Json goodsList = Json::array())
{
    Json g = {{"groupName", name}, {"goodsLists", goodsList}};
    if (id)
        g["groupId"] = id;
    return g;
}

struct CommodityManagerMainLogicTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    RecordingGate gate;
    // Held by pointer so that the controller is made only once the gate is in place, and can be
    // destroyed in TearDown while the gate and the server are still there.
    std::unique_ptr<CommodityManagerMainLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // The instance is handed out by a coroutine, so it is waited for here; the controller is
        // created only after it is available.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The helper is given the address of a fixture member, so TearDown has to take it back
        // before the fixture is destroyed.
        StaffPermissionHelper::setGate(&gate);
        logic = std::make_unique<CommodityManagerMainLogic>();
    }
    void TearDown() override
    {
        // The order matters: the dialogs go first because confirmations are opened with a pointer
        // to the page, then the controller, and only then the gate it asks.
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        logic.reset();
        StaffPermissionHelper::setGate(nullptr);
        // The currency symbol is shared by the process. Without this reset the "$" set by the tile
        // test would show up in the prices of whichever test runs next.
        CurrencySymbol::instance().setCodeEntity(std::nullopt);
        PipelineTest::TearDown();
    }

    // Only scripts the reply; nothing is requested until the controller loads.
    void answerGroups(const Json &groups)
    {
        server.setReply(listPath, FakeReply::envelope("00", "ok", {{"rows", groups}}));
    }
    // Loads the catalogue and lets the state view's loaded face arrive.
    bool load(const Json &groups)
    {
        answerGroups(groups);
        // Runs the event loop until the load has finished and keeps its result, true also for a
        // list without groups.
        const bool ok = QCoro::waitFor(logic->getGoodListInfo());
        // The loaded face is shown only after a delay, so the test clock is moved one millisecond
        // past it. Without this step state() could still give the face from before the load.
        clock.advance(NetStateViewLogic::loadedDelayMs + 1);
        return ok;
    }
    // The value is a plain int, which is why the checks cast the StateType they expect.
    int state() const { return logic->netState()->stateValue(); }
    QStringList groupNames() const
    {
        QStringList out;
        for (const QVariant &g : logic->groups())
            out << g.toMap().value(QStringLiteral("name")).toString();
        return out;
    }
    // A row past the end gives an empty map, so a check on a missing tile compares against empty
    // text instead of reading out of range.
    QVariantMap tile(int i) const { return logic->tiles().value(i).toMap(); }
    // The index counts from the last clearRequests(), and 0 is the oldest request since then,
    // which is why tests clear before the action they check. If nothing was sent the result is a
    // null Json, on which value() throws, so the test fails there.
    Json bodyOf(const QString &path, int index = 0) const
    {
        const auto requests = server.requestsTo(path);
        return index < requests.size() ? Json::parse(requests.at(index).body.toStdString()) : Json();
    }
    // The dialogs open on the navigator, by their view's name (the stand-in of a view not built yet
    // is titled with it).
    static QStringList openDialogs()
    {
        QStringList out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog) {
                // A built dialog is named by its view's file.
                const QString title = e.arguments.value(QStringLiteral("dialogTitle")).toString();
                // An entry without a title is named by its file: one whose source ends in
                // AlertDialogView.qml is listed as "AlertDialogView".
                out << (title.isEmpty() ? QFileInfo(e.source.path()).baseName() : title);
            }
        return out;
    }
    static QString text(const char *key) { return Messages::text(key); }
};

TEST_F(CommodityManagerMainLogicTest, LoadsReplaceTheGroupsAndKeepThePositionSoAShorterListShowsItsLast)
{
    // Checked before any load, so it is the state a newly made controller starts in.
    ASSERT_EQ(state(), int(StateType::loading)) << "the page starts loading";
    ASSERT_TRUE(load(Json::array({group("G1", "热菜"), group("G2", "凉菜"), group("G3", "饮品")})));
    EXPECT_EQ(state(), int(StateType::loaded));
    logic->changeSelectedPos(2);
    EXPECT_EQ(logic->selectedGroupName(), QStringLiteral("饮品"));

    // Attached after the first load and the selection change, so the single signal counted below
    // belongs to the second load.
    QSignalSpy updates(logic.get(), &CommodityManagerMainLogic::updated);
    // Three groups become two while the position stays 2. That is now one past the last index, 1,
    // so the name shown is that of the second group.
    ASSERT_TRUE(load(Json::array({group("G1", "热菜"), group("G2", "凉菜")})));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(groupNames(), (QStringList{QStringLiteral("热菜"), QStringLiteral("凉菜")}));
    EXPECT_EQ(logic->selectedPos(), 2) << "a load does not reset the position";
    EXPECT_EQ(logic->selectedGroupName(), QStringLiteral("凉菜")) << "past the end: the last group";

    // No group, or no name: "--".
    ASSERT_TRUE(load(Json::array({group("G9", "")})));
    // The position is still 2 against a single group, so the last group is taken again, and its
    // empty name is shown as "--", both here and in the list of names.
    EXPECT_EQ(logic->selectedGroupName(), QStringLiteral("--"));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("--")});
}

TEST_F(CommodityManagerMainLogicTest, TheStateViewFollowsWhatALoadGave)
{
    // "ok" is what the load returns and "state" is the face shown afterwards; the two are
    // separate, since a list without rows loads well but shows the empty face. "error" is compared
    // only for the error face, so its value in the other rows has no effect.
    struct Case {
        const char *what;
        FakeReply reply;
        bool ok;
        StateType state;
        ErrorType error;
    };
    // Missing rows and an empty array count as the same empty catalogue. Any refusal code gives a
    // server error, while a lost connection and an unreadable group each have their own error
    // type.
    const Case cases[] = {
        {"groups", FakeReply::envelope("00", "ok", {{"rows", Json::array({group("G1", "热菜")})}}), true,
         StateType::loaded, ErrorType::serverError},
        {"no rows", FakeReply::envelope("00", "ok"), true, StateType::empty, ErrorType::serverError},
        {"empty rows", FakeReply::envelope("00", "ok", {{"rows", Json::array()}}), true, StateType::empty,
         ErrorType::serverError},
        {"server refuses", FakeReply::envelope("NEB0001", "系统繁忙"), false, StateType::error, ErrorType::serverError},
        {"unknown code", FakeReply::envelope("99", "系统繁忙"), false, StateType::error, ErrorType::serverError},
        {"connection lost", FakeReply::drop(), false, StateType::error, ErrorType::netConnectError},
        // Replies the catalogue's own reader leaves to the records read as the records read them.
        {"paging values written as minus zero",
         FakeReply::json(QByteArray(R"({"retCode":"00","retMsg":"ok","offset":-0,"rows":[{"groupId":"G1","groupName":"热菜"}]})")),
         true, StateType::loaded, ErrorType::serverError},
        {"tips beside a success", FakeReply::json(QByteArray(R"({"retCode":"00","tipsDetail":{"itemMessage":"x"},"rows":[{"groupId":"G1"},{"groupId":"G2"}]})")),
         true, StateType::loaded, ErrorType::serverError},
        // A goods that cannot be read is left out of its group, which is still shown; a group that
        // cannot be read fails the list.
        {"a group name written as a list", FakeReply::json(QByteArray(R"({"retCode":"00","rows":[{"groupName":["a"]}]})")),
         false, StateType::error, ErrorType::dataParserError},
        {"a goods text written as a number",
         FakeReply::json(QByteArray(R"({"retCode":"00","rows":[{"goodsLists":[{"spuId":5}]},{"groupId":"G2"}]})")), true,
         StateType::loaded, ErrorType::serverError},
    };
    // One controller goes through all the cases, so each load also has to replace the face left by
    // the one before, such as an error after an empty list.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply(listPath, c.reply);
        EXPECT_EQ(QCoro::waitFor(logic->getGoodListInfo()), c.ok);
        clock.advance(NetStateViewLogic::loadedDelayMs + 1);
        EXPECT_EQ(state(), int(c.state));
        if (c.state == StateType::error) {
            EXPECT_EQ(logic->netState()->errorTypeValue(), int(c.error));
            // The message is compared only where the scripted reply carries that text. A dropped
            // connection has no server words to show.
            if (c.error == ErrorType::serverError && c.reply.body.contains("系统繁忙")) {
                EXPECT_EQ(logic->netState()->errorMessage(), QStringLiteral("系统繁忙")) << "the server's words";
            }
        }
    }
    // init shows loading at once, then loads.
    answerGroups(Json::array({group("G1", "热菜")}));
    // The cases above have already sent their requests and were not cleared, so init() is measured
    // as one more than this number.
    const int before = int(server.requestsTo(listPath).size());
    logic->init();
    // Read straight after the call, before the event loop has run, so the reply cannot have
    // arrived yet.
    EXPECT_EQ(state(), int(StateType::loading));
    // The last case left two groups on the page, so a single group can only come from the load
    // that init() started.
    ASSERT_TRUE(until([&] { return logic->groups().size() == 1; }));
    EXPECT_EQ(int(server.requestsTo(listPath).size()), before + 1);
}

TEST_F(CommodityManagerMainLogicTest, DeletingAGroupCorrectsThePositionAgainstTheNewLength)
{
    // "selected" is the position before the delete; the other two expectations describe the page
    // after it.
    struct Case {
        const char *what;
        int groups;
        int selected;
        int expectedPos;
        const char *expectedName;
    };
    // Deleting index 2 of three leaves two, so the position drops to 1, which is B. Deleting index
    // 1 leaves A and C, and 1 is still valid, so it stays and now means C. With nothing left the
    // position is 0, not negative, and the name is "--".
    const Case cases[] = {
        {"the last of three", 3, 2, 1, "B"},
        {"a middle one", 3, 1, 1, "C"},
        {"the only one", 1, 0, 0, "--"},
    };
    const char *names[] = {"A", "B", "C"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Json rows = Json::array();
        // Ids are made from the names, such as GC for C, so the id expected in the request can be
        // worked out from the selected index.
        for (int i = 0; i < c.groups; ++i)
            rows.push_back(group((std::string("G") + names[i]).c_str(), names[i]));
        ASSERT_TRUE(load(rows));
        // Set in every case because a load keeps the old position: after the first case it would
        // still be 1.
        logic->changeSelectedPos(c.selected);
        server.setReply(deleteGroupPath, FakeReply::envelope("00", "ok"));
        // Drops the requests of earlier cases, as bodyOf reads the first one on the path and would
        // otherwise return the id deleted before.
        server.clearRequests();
        toasts.toasts.clear();
        QCoro::waitFor(logic->deleteGoodsGroup());
        EXPECT_EQ(bodyOf(deleteGroupPath).value("groupId", ""), std::string("G") + names[c.selected]);
        EXPECT_EQ(logic->selectedPos(), c.expectedPos);
        EXPECT_EQ(logic->selectedGroupName(), QString::fromUtf8(c.expectedName));
        // The group disappears from the page's own list; the scripted list still holds every
        // group, so a reload would bring it back.
        EXPECT_EQ(int(logic->groups().size()), c.groups - 1);
        EXPECT_EQ(toasts.messages(), QStringList{text("commodity_deleteSuccess")});
    }

    // A refused delete changes nothing; a group without an id sends nothing.
    ASSERT_TRUE(load(Json::array({group("G1", "A"), group(nullptr, "B")})));
    server.setReply(deleteGroupPath, FakeReply::envelope("99", "分类下有商品"));
    server.clearRequests();
    toasts.toasts.clear();
    // The position is still 0 after the last case, so it is G1 that the server refuses to delete.
    // Both groups stay, and no success toast appears.
    QCoro::waitFor(logic->deleteGoodsGroup());
    EXPECT_EQ(groupNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(toasts.messages().isEmpty());
    // Selects the group without an id. It is stopped before the server is asked, and the toast
    // says so.
    logic->changeSelectedPos(1);
    server.clearRequests();
    QCoro::waitFor(logic->deleteGoodsGroup());
    EXPECT_TRUE(server.requestsTo(deleteGroupPath).isEmpty());
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_noIdTry")});
}

TEST_F(CommodityManagerMainLogicTest, SwitchingSaleSendsTheOtherStatusAndRelabelsTheTile)
{
    struct Case {
        const char *what;
        // Kept as Json so that null can stand for a missing field; any other value goes into the
        // row unchanged.
        Json saleStatus; // null: absent
        std::string sent;
        const char *labelBefore;
        const char *labelAfter;
    };
    // Only "1" counts as on sale and sends "2". A missing, "2" or unknown status sends "1". The
    // label names the action on offer and not the present state, so it swaps with each switch.
    const Case cases[] = {
        {"absent", nullptr, "1", "commodity_startSell", "commodity_stopSell"},
        {"on sale", "1", "2", "commodity_stopSell", "commodity_startSell"},
        {"off sale", "2", "1", "commodity_startSell", "commodity_stopSell"},
        {"unknown", "7", "1", "commodity_startSell", "commodity_stopSell"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Json extra = Json::object();
        // Null means the key is left out of the row, not sent as a JSON null.
        if (!c.saleStatus.is_null())
            extra["saleStatus"] = c.saleStatus;
        ASSERT_TRUE(load(Json::array({group("G1", "热菜", Json::array({goods("S1", "鸡丁", extra)}))})));
        EXPECT_EQ(tile(0).value(QStringLiteral("stateLabel")).toString(), text(c.labelBefore));
        server.setReply(shelfPath, FakeReply::envelope("00", "ok"));
        server.clearRequests();
        toasts.toasts.clear();
        // A copy taken before the switch: it keeps the old status, from which the opposite one is
        // sent, while the row on the page is changed.
        const GoodsLists target = *logic->goodsAt(0);
        QCoro::waitFor(logic->changeGoodStatus(target));
        const Json body = bodyOf(shelfPath);
        EXPECT_EQ(body.value("shelfType", ""), c.sent);
        EXPECT_EQ(body.value("spuId", ""), "S1");
        // The scripted list still carries the old status, so a reload would give the old label.
        // The new one shows that the loaded row itself was updated.
        EXPECT_EQ(tile(0).value(QStringLiteral("stateLabel")).toString(), text(c.labelAfter));
        EXPECT_EQ(toasts.messages(), QStringList{text("commodity_updateSuccess")});
    }

    // Without an id nothing is sent; a refused switch keeps the tile as it was.
    toasts.toasts.clear();
    server.clearRequests();
    // A goods made empty has no id, which is enough to stop the request and give the toast.
    QCoro::waitFor(logic->changeGoodStatus(GoodsLists{}));
    EXPECT_TRUE(server.requestsTo(shelfPath).isEmpty());
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_noIdTry")});
    server.setReply(shelfPath, FakeReply::envelope("99", "不可下架"));
    toasts.toasts.clear();
    // Taken from the tile as the last case left it, so the check holds whatever label that is: the
    // refusal must leave it alone.
    const QString before = tile(0).value(QStringLiteral("stateLabel")).toString();
    QCoro::waitFor(logic->changeGoodStatus(*logic->goodsAt(0)));
    EXPECT_EQ(tile(0).value(QStringLiteral("stateLabel")).toString(), before);
    EXPECT_TRUE(toasts.messages().isEmpty());
}

TEST_F(CommodityManagerMainLogicTest, DeletingGoodsRemovesItsTileUnlessTheServerExplainsWhyNot)
{
    // S1 is listed twice on purpose, to show that a delete removes by id and not just the first
    // match.
    const Json rows = Json::array(
        {group("G1", "热菜", Json::array({goods("S1", "鸡丁"), goods("S2", "豆腐"), goods("S1", "鸡丁")}))});
    ASSERT_TRUE(load(rows));

    // The server answers with the reason it keeps the goods: an alert, nothing removed.
    server.setReply(deleteGoodsPath,
                    FakeReply::envelope("00", "ok",
                                        {{"tipsDetail", {{"itemMessage", "商品已绑定套餐"},
                                                         {"relatedItemMessage", "请先从套餐中移除"}}}}));
    // Started but not waited for: the test watches the navigator instead, and goes on as soon as
    // the alert is on it.
    logic->deleteGoods(QStringLiteral("S2"));
    ASSERT_TRUE(until([] {
        return !openDialogs().isEmpty();
    }));
    // The alert is the top entry of the stack. The reply had the success code "00", so the
    // decision to keep the goods rests on the "tipsDetail" beside it.
    const NavEntry alert = AppNavigator::instance().stack().last();
    EXPECT_TRUE(alert.source.toString().endsWith(QLatin1String("AlertDialogView.qml"))) << alert.source.toString().toStdString();
    EXPECT_EQ(bodyOf(deleteGoodsPath).value("spuId", ""), "S2");
    // All three tiles are still there, S2 included, and there is no success toast, although the
    // request did go out.
    EXPECT_EQ(logic->tiles().size(), 3);
    EXPECT_TRUE(toasts.messages().isEmpty());
    // Takes the alert away before the next delete, so that one starts with no dialog open.
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));

    // A plain success removes every tile of that goods from the selected group.
    server.setReply(deleteGoodsPath, FakeReply::envelope("00", "ok"));
    // Both S1 rows go in one call, so three tiles become one and only 豆腐 is left.
    QCoro::waitFor(logic->deleteGoods(QStringLiteral("S1")));
    ASSERT_EQ(logic->tiles().size(), 1);
    EXPECT_EQ(tile(0).value(QStringLiteral("name")).toString(), QStringLiteral("豆腐"));
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_deleteSuccess")});

    // No id: nothing sent.
    server.clearRequests();
    toasts.toasts.clear();
    // An empty id is handled like a missing one: the toast comes and the server is not asked.
    QCoro::waitFor(logic->deleteGoods(QString()));
    EXPECT_TRUE(server.requestsTo(deleteGoodsPath).isEmpty());
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_noIdTry")});
}

TEST_F(CommodityManagerMainLogicTest, EveryActionAsksTheGateFirstAndOpensItsDialogOnlyWhenAllowed)
{
    // Row 0 is a plain goods and row 1 has "spuType" "3". Editing them opens different dialogs,
    // which is why the cases below use both rows.
    ASSERT_TRUE(load(Json::array({group("G1", "热菜", Json::array({goods("S1", "鸡丁"),
                                                                  goods("M1", "双人套餐", {{"spuType", "3"}})}))})));
    // Each case pairs an action with the permission type it must ask for and the dialog it opens,
    // named the way openDialogs() names it.
    struct Case {
        const char *what;
        std::function<void()> act;
        StaffPermissionType type;
        const char *dialog;
    };
    // A local pointer that the lambdas can capture by value, since the controller itself is a
    // member of the fixture.
    CommodityManagerMainLogic *l = logic.get();
    // The popup's value picks the action on a group: "0" edits and "1" deletes. The number after
    // it is the group's index, while the goods actions take the index of a tile.
    const Case cases[] = {
        {"sort groups", [l] { l->sortGroups(); }, StaffPermissionType::goodsClassSort, "GoodsBatchSortDialog"},
        {"add group", [l] { l->addGroup(); }, StaffPermissionType::goodsClassSave, "AddEditCategoryDialog"},
        {"sort goods", [l] { l->sortGoods(); }, StaffPermissionType::goodsSort, "GoodsBatchSortDialog"},
        {"add goods", [l] { l->addGoods(); }, StaffPermissionType::goodsSave, "CreateGoodTypeSelectionDialog"},
        {"edit group", [l] { l->selectedPopupMenu(QStringLiteral("0"), 0); }, StaffPermissionType::goodsClassUpdate,
         "AddEditCategoryDialog"},
        {"delete group", [l] { l->selectedPopupMenu(QStringLiteral("1"), 0); },
         StaffPermissionType::goodsClassDelete, "DeleteGoodsGroupDialog"},
        {"sale switch", [l] { l->tapGoodStatus(0); }, StaffPermissionType::goodsSaleAndNoSale,
         "ChangeGoodStatusDialog"},
        {"edit goods", [l] { l->editGoods(0); }, StaffPermissionType::goodsUpdate, "AddCommodityDialog"},
        {"edit set meal", [l] { l->editGoods(1); }, StaffPermissionType::goodsUpdate, "AddCommodityPackageDialog"},
        {"delete goods", [l] { l->removeGoods(0); }, StaffPermissionType::goodsDelete, "DeleteGoodsDialog"},
    };
    // Every action runs twice, refused and then allowed, so the ten cases make twenty runs.
    for (const bool allow : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (allow ? " (allowed)" : " (refused)"));
            // The stack, the requests and the questions are emptied before each run, because the
            // checks below compare whole lists and exact counts.
            AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
            server.clearRequests();
            gate.asked.clear();
            gate.answer = allow;
            c.act();
            // Exactly one question, and no waiting before the check: the recording gate answers
            // within the call.
            ASSERT_EQ(gate.asked.size(), 1);
            EXPECT_EQ(gate.asked[0].second, c.type);
            // The gate is handed the translated title of the permission, not its message key.
            EXPECT_EQ(gate.asked[0].first, text(qPrintable(StaffPermissionTypes::titleKey(c.type))));
            // The whole list is compared, so a second dialog opened by mistake fails the case just
            // as a missing one does.
            EXPECT_EQ(openDialogs(), allow ? QStringList{QString::fromLatin1(c.dialog)} : QStringList());
            EXPECT_TRUE(server.requests().isEmpty()) << "an action only opens its dialog";
        }
    }

    // A popup closed on another value asks nothing and opens nothing.
    gate.asked.clear();
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
    logic->selectedPopupMenu(QStringLiteral("2"), 0);
    EXPECT_TRUE(gate.asked.isEmpty());
    EXPECT_TRUE(openDialogs().isEmpty());
}

TEST_F(CommodityManagerMainLogicTest, DialogsGetTheEntriesOfTheirGroupOrGoods)
{
    // No group: the goods sort toasts, adding goods hands no group.
    EXPECT_FALSE(logic->goodsSortArgs().has_value());
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_notSort")});
    EXPECT_EQ(logic->addGoodsArgs().groupId, QString());
    EXPECT_EQ(logic->addGoodsArgs().groupName, QString());

    // One goods and one group come without an id. They stay visible on the page but have to drop
    // out of the sort lists.
    ASSERT_TRUE(load(Json::array({group("G1", "热菜", Json::array({goods("S1", "鸡丁"), goods(nullptr, "无编号"),
                                                                  goods("S3", "豆腐")})),
                                  group("G2", "凉菜"), group(nullptr, "无编号分类")})));
    // Flattens each entry to "id=name", so ids, names and order are compared in one go.
    const auto pairs = [](const QVariant &list) {
        QStringList out;
        for (const QVariant &v : list.toList())
            out << v.toMap().value(QStringLiteral("id")).toString() + QLatin1Char('=') +
                       v.toMap().value(QStringLiteral("name")).toString();
        return out;
    };
    // The sort type tells the two sorts apart: 1 comes with the groups, where no group id is
    // needed, and 6 with the goods, together with the id of their group.
    const CommodityManagerDialogs::BatchSortInputs groupsSort = logic->groupSortArgs();
    EXPECT_EQ(groupsSort.sortType, 1);
    EXPECT_EQ(groupsSort.groupId, QString());
    EXPECT_EQ(pairs(groupsSort.operates),
              (QStringList{QStringLiteral("G1=热菜"), QStringLiteral("G2=凉菜")}))
        << "an entry without an id cannot be sorted";

    const std::optional<CommodityManagerDialogs::BatchSortInputs> goodsSort = logic->goodsSortArgs();
    // Must hold before the value is read through the arrow below, as an empty optional has nothing
    // to read.
    ASSERT_TRUE(goodsSort.has_value());
    EXPECT_EQ(goodsSort->sortType, 6);
    EXPECT_EQ(goodsSort->groupId, QStringLiteral("G1"));
    // The goods without an id was the middle one. It is skipped and the other two keep their
    // order.
    EXPECT_EQ(pairs(goodsSort->operates),
              (QStringList{QStringLiteral("S1=鸡丁"), QStringLiteral("S3=豆腐")}));
    EXPECT_EQ(logic->addGoodsArgs().groupId, QStringLiteral("G1"));
    EXPECT_EQ(logic->addGoodsArgs().groupName, QStringLiteral("热菜"));

    // A group without goods: nothing to sort.
    toasts.toasts.clear();
    // G2 exists but has no goods, which gives a different toast from having no group at all.
    logic->changeSelectedPos(1);
    EXPECT_FALSE(logic->goodsSortArgs().has_value());
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_emptyTips")});

    // Renaming in place, signalled whether or not the group is there.
    QSignalSpy updates(logic.get(), &CommodityManagerMainLogic::updated);
    logic->updateGoodsGroup(QStringLiteral("G2"), QStringLiteral("冷盘"));
    logic->updateGoodsGroup(QStringLiteral("G404"), QStringLiteral("无"));
    // One signal for each call, also for G404, which matches no group and changes no name.
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(groupNames().value(1), QStringLiteral("冷盘"));
}

TEST_F(CommodityManagerMainLogicTest, TilesShowThePriceLineBadgesAndOnlyWebPictures)
{
    // Set before the load so that the first price line has a known symbol.
    CurrencySymbol::instance().setCodeEntity(QStringLiteral("$"));
    // The first goods has a web picture and all three badge fields, the second a file address. The
    // third is written out by hand because goods() would fill in the name, price and unit it has
    // to lack.
    ASSERT_TRUE(load(Json::array({group(
        "G1", "热菜",
        Json::array({goods("S1", "鸡丁", {{"spuThumbnail", "https://img.example.com/a.png"}, {"isMoreMethod", "1"},
                                         {"isMoreAttach", "0"}, {"isMoreProperty", "1"}}),
                     goods("S2", "豆腐", {{"spuThumbnail", "file:///etc/passwd"}}),
                     {{"spuId", "S3"}, {"spuThumbnail", "javascript:alert(1)"}}}))})));
    // The line is symbol, price, slash and unit: "$", "12.50", "/" and "份".
    EXPECT_EQ(tile(0).value(QStringLiteral("priceLine")).toString(), QStringLiteral("$12.50/份"));
    EXPECT_EQ(tile(0).value(QStringLiteral("picture")).toString(), QStringLiteral("https://img.example.com/a.png"));
    EXPECT_TRUE(tile(0).value(QStringLiteral("moreMethod")).toBool());
    // "0" turns the badge off, while the two fields with "1" turn theirs on.
    EXPECT_FALSE(tile(0).value(QStringLiteral("canAttach")).toBool());
    EXPECT_TRUE(tile(0).value(QStringLiteral("moreSpec")).toBool());
    // Only the https picture is passed on. The file address here and the script address of the
    // third goods both become an empty text, so the tile has no picture.
    EXPECT_EQ(tile(1).value(QStringLiteral("picture")).toString(), QString());
    EXPECT_EQ(tile(2).value(QStringLiteral("picture")).toString(), QString());
    EXPECT_EQ(tile(2).value(QStringLiteral("name")).toString(), QStringLiteral("--"));
    // Each missing part is replaced on its own, so the symbol and the slash stay around two "--".
    EXPECT_EQ(tile(2).value(QStringLiteral("priceLine")).toString(), QStringLiteral("$--/--"));

    // No load follows, so the next price line shows that the tiles pick up a changed symbol by
    // themselves; with none set, it is "￥".
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
    EXPECT_EQ(tile(0).value(QStringLiteral("priceLine")).toString(), QStringLiteral("￥12.50/份"));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CommodityManagerMainLogicTest);

TEST_F(CommodityManagerMainLogicTest, TheTileModelHoldsTheSelectedGroupsRowsWheneverThePageHearsOfAChange)
{
    // What a view bound to the page reads at each change: the count and the model's rows are
    // already those of the change.
    QList<std::pair<int, int>> seen;
    // The slot runs while the signal is being emitted, so each pair holds what a bound view would
    // read at that moment. A model updated only after the signal would be caught with its old row
    // count.
    QObject::connect(logic.get(), &CommodityManagerMainLogic::updated, logic.get(),
                     [&] { seen.append({logic->tileCount(), logic->tileModel()->rowCount()}); });
    QAbstractListModel *model = logic->tileModel();
    // Checked first because key() returns a default value for a name that is not there, and the
    // reads below would then use a wrong role without notice.
    ASSERT_TRUE(model->roleNames().values().contains("tile"));
    const int role = model->roleNames().key("tile");
    // A row that does not exist gives an invalid value and so an empty name, which is what the
    // step without goods expects.
    const auto nameAt = [&](int row) {
        return model->data(model->index(row), role).toMap().value(QStringLiteral("name")).toString();
    };

    // The groups hold three, none and one goods, so each change of selection changes the row
    // count, shrinking as well as growing.
    ASSERT_TRUE(load(Json::array({group("G1", "热菜", Json::array({goods("S1", "鸡丁"), goods("S2", "豆腐"), goods("S3", "米饭")})),
                                  group("G2", "凉菜"), group("G3", "饮品", Json::array({goods("S4", "可乐")}))})));
    struct Step {
        const char *what;
        std::function<void()> act;
        int rows;
        const char *first;
    };
    // The steps build on each other and must keep their order: the delete works on the first group
    // because the step before selects it again. The first step does nothing, since it checks the
    // signal sent by the load above.
    const Step steps[] = {
        {"the load", [] {}, 3, "鸡丁"},
        {"a group without goods", [&] { logic->changeSelectedPos(1); }, 0, ""},
        {"a group of one", [&] { logic->changeSelectedPos(2); }, 1, "可乐"},
        {"back to the first", [&] { logic->changeSelectedPos(0); }, 3, "鸡丁"},
        {"a goods deleted", [&] {
             server.setReply(deleteGoodsPath, FakeReply::envelope("00", "ok"));
             QCoro::waitFor(logic->deleteGoods(QStringLiteral("S1")));
         }, 2, "豆腐"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        ASSERT_FALSE(seen.isEmpty());
        // Only the last signal of a step is compared, so a step may send more than one, but the
        // final one must already see both counts right.
        EXPECT_EQ(seen.last(), std::make_pair(s.rows, s.rows));
        EXPECT_EQ(model->rowCount(), s.rows);
        EXPECT_EQ(nameAt(0), QString::fromUtf8(s.first));
        // Asks for the row just after the last: with three rows that is index 3, where 0 to 2 are
        // valid.
        EXPECT_FALSE(model->data(model->index(s.rows), role).isValid()) << "nothing past the last row";
    }
    // After the delete the tile list agrees with the model's two rows.
    EXPECT_EQ(logic->tiles().size(), 2);
}
