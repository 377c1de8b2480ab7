// The stall goods picker, opened the way the stall editors open it (the controller's pick and the
// picker's dialog kind) on the dialog stage against the fake merchant server: goods bound before
// come back ticked, the group and bottom rows tick without doubles, each way of closing hands back
// what it should, and a delivery source whose store is not bound offers its binding instead.
#include "dialog_stage_fixture.h"
#include "event_wait.h"
#include "shop_staff.h"

#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQuickItem>

namespace booth_menu_detail_page_test {

// The fake server matches these as endings of the request path, so host and prefix do not matter;
// the cases use the same constants to look up what was sent.
const char *const kGoodsPath = "shop/goodsManage/v1/listGoodsNew";
const char *const kMeituanPath = "shop/shopManage/v1/queryThirdTakeOut";
const char *const kElemePath = "shop/shopManage/v1/queryElemeTakeOut";
const char *const kJdPath = "shop/shopManage/v1/queryJDTakeOut";

using Json = nlohmann::ordered_json;

// Two groups: "热菜" with goods a..e, "饮品" without goods.
Json pickerGoodsRows()
{
    Json goods = Json::array();
    const char *names[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "回锅肉", "水煮牛肉"};
    const char *prices[] = {"28", "26", "18", "32", "48.5"};
    // The id follows from the index, 'a' + i, so row 3 is goods "d". The row numbers and spuIds in
    // the cases below depend on this mapping and on the order of the names.
    for (int i = 0; i < 5; ++i)
        goods.push_back({{"spuId", std::string(1, char('a' + i))}, {"spuName", names[i]}, {"priceRange", prices[i]},
                         {"spuThumbnail", ""}, {"status", "1"}});
    // The second group carries an empty goods list rather than none at all, which is what lets the
    // cases check how a group without goods is counted.
    return Json::array({{{"groupId", "g1"}, {"groupName", "热菜"}, {"goodsLists", goods}},
                        {{"groupId", "g2"}, {"groupName", "饮品"}, {"goodsLists", Json::array()}}});
}

QStringList spuIdsOf(const QList<GoodsLists> &goods)
{
    QStringList out;
    for (const GoodsLists &g : goods)
        out << g.spuId.value_or(QStringLiteral("<none>"));
    return out;
}

// Opens the picker as a running coroutine, drives it by taps, and reads what it handed back from a
// shared Picked once the page has gone. A test chooses between goods and the binding hint through
// storeFlag before it opens the picker.
class BoothMenuDetailPageTest : public FeatureStageTest {
protected:
    BoothMenuDetailPageTest() : FeatureStageTest("config_manager") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        ShopStaff::signIn();
        // The lambda keeps this and reads storeFlag at each request, so a test can change the flag
        // between two openings without installing another responder.
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(QLatin1String(kGoodsPath)))
                return FakeReply::envelope("00", "ok", {{"rows", pickerGoodsRows()}});
            // The three platform queries share one reply shape. With isThirdShop "1" the picker
            // goes on to list goods, with "2" it shows the binding hint.
            for (const char *path : {kMeituanPath, kElemePath, kJdPath})
                if (r.path.endsWith(QLatin1String(path)))
                    return FakeReply::envelope("00", "ok", {{"detail", {{"isThirdShop", storeFlag}, {"thirdUrl", ""}}}});
            return std::nullopt;
        });
    }

    // A cancelled pick ends with an empty result, which looks the same as one still open, so done
    // is needed to tell the two apart.
    struct Picked {
        bool done = false;
        std::optional<MenuDetailResult> result;
    };
    // The arguments are taken by value because the coroutine outlives open(), which starts it:
    // they then live in its frame. The shared pointer keeps Picked alive until the picker closes,
    // even if the test has already given up on it.
    static QCoro::Task<> runPick(std::optional<QString> source, QStringList bound, std::shared_ptr<Picked> out)
    {
        // Suspends here for as long as the picker is open. The result is stored before done is
        // set, so whoever sees done can read the result.
        out->result = co_await BoothEditMenuDetailLogic::pick(std::move(source), std::move(bound));
        out->done = true;
    }
    // Opens the picker and waits until its goods (or its hint) are shown.
    std::shared_ptr<Picked> open(std::optional<QString> source, QStringList bound, const char *waitFor = "boothMenuDetailRow0")
    {
        auto out = std::make_shared<Picked>();
        // The returned task is dropped on purpose: a QCoro task starts at once and keeps running
        // without its handle. Waiting for it here would block, since nothing has tapped a closing
        // button yet.
        runPick(std::move(source), std::move(bound), out);
        // A function that returns a value cannot use ASSERT, so a picker that never appears is
        // recorded here and the pointer is still returned.
        EXPECT_TRUE(shown(waitFor)) << waitFor;
        return out;
    }
    bool pickerClosed(const std::shared_ptr<Picked> &out)
    {
        // Waits for both the result and the removal of the page. Otherwise the next opening in a
        // loop could find items of the old page and tap those.
        return harness->waitFor([&] { return out->done && !harness->find(QStringLiteral("boothMenuDetailPage")); });
    }
    bool rowTicked(int row)
    {
        // The tick is read from the picture the mark shows. A row that is not on the page reads as
        // not ticked.
        QQuickItem *mark = harness->find(QStringLiteral("boothMenuDetailRowMark%1").arg(row));
        return mark && mark->property("name").toString() == QLatin1String("assets/images/check_icon.png");
    }
    bool allMarkTicked()
    {
        QQuickItem *mark = harness->find(QStringLiteral("boothMenuDetailAllMark"));
        return mark && mark->property("name").toString() == QLatin1String("assets/images/check_icon.png");
    }
    QString header() { return textOf("boothMenuDetailHeader"); }

    // Bound by default; a case for an unbound store sets "2" before it opens the picker.
    std::string storeFlag = "1";
};

} // namespace booth_menu_detail_page_test

using namespace booth_menu_detail_page_test;

// Starts from three of five goods ticked, fills the group with one tap and saves, checking the
// header, the button text, the bottom row and the sent query on the way.
TEST_F(BoothMenuDetailPageTest, ReopeningShowsTheBoundGoodsTickedAndTheGroupButtonTicksTheRestOnce)
{
    load();
    // "zz" is no longer listed: not shown, and dropped at the next save.
    auto picked = open(std::nullopt, {"a", "c", "e", "zz"});
    // The header gives ticked over listed goods of the group. Four ids were handed in, but only a,
    // c and e are among the five listed, hence 3/5.
    EXPECT_EQ(header(), QStringLiteral("热菜(3/5)"));
    EXPECT_EQ(textOf("boothMenuDetailGroupTick"), Messages::text("commodity_allSelect"));
    EXPECT_EQ(textOf("boothMenuDetailSelectedCount"), Messages::text("dangKou_selected", {"3"}));
    // Goods a, c and e sit in rows 0, 2 and 4.
    const std::vector<bool> ticks{true, false, true, false, true};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(rowTicked(row), ticks[row]) << row;
    EXPECT_FALSE(allMarkTicked());
    // The shop's own goods, set meals left out, no account taken of other stalls.
    const Json body = lastBody(kGoodsPath);
    EXPECT_EQ(body.value("notReturnPackage", ""), "1");
    // A missing key and a null both pass, as either means that no delivery source was named.
    EXPECT_FALSE(body.contains("source") && !body["source"].is_null()) << body.dump();
    EXPECT_EQ(body.value("isQueryStallRel", ""), "2");

    // With part of the group ticked the button fills it up instead of clearing it: b and d are
    // added and the count goes from 3 to 5.
    tap("boothMenuDetailGroupTick");
    EXPECT_EQ(header(), QStringLiteral("热菜(5/5)"));
    EXPECT_EQ(textOf("boothMenuDetailGroupTick"), Messages::text("commodity_cancelAllSelected"));
    // The empty group counts as fully ticked, so everything is ticked now.
    EXPECT_TRUE(allMarkTicked());
    EXPECT_EQ(textOf("boothMenuDetailSelectedCount"), Messages::text("dangKou_selected", {"5"}));
    // The empty group shows its note.
    tap("boothMenuDetailGroup1");
    ASSERT_TRUE(shown("boothMenuDetailNoGoods"));
    EXPECT_TRUE(harness->find(QStringLiteral("boothMenuDetailNoGoods"))->isVisible());
    tap("boothMenuDetailSave");
    ASSERT_TRUE(pickerClosed(picked));
    ASSERT_TRUE(picked->result);
    // The bound goods come first in the order they were handed in, then b and d in list order.
    // Five entries for five goods shows that filling the group did not add a, c or e again.
    EXPECT_EQ(spuIdsOf(picked->result->selectedGoodsList), (QStringList{"a", "c", "e", "b", "d"}));
}

// Each way of closing: only "save" hands goods back, even an empty list (which unbinds them all).
TEST_F(BoothMenuDetailPageTest, OnlySaveHandsBackTheTickedGoods)
{
    struct Case {
        const char *name;
        QStringList bound;
        // Row numbers, tapped in the order given, which also decides the order of the saved goods.
        std::vector<int> taps;
        const char *closeWith;
        // No value stands for a pick that handed nothing back, an empty list for a save with
        // nothing ticked. The caller has to keep these two apart.
        std::optional<QStringList> result;
    };
    const Case cases[] = {
        {"save with nothing ticked", {}, {}, "boothMenuDetailSave", QStringList{}},
        {"save after unticking the bound one", {"b"}, {1}, "boothMenuDetailSave", QStringList{}},
        {"save after ticking", {"b"}, {3, 0}, "boothMenuDetailSave", QStringList{"b", "d", "a"}},
        {"cancel after ticking", {"b"}, {3, 0}, "boothMenuDetailCancel", std::nullopt},
        {"close mark after ticking", {"b"}, {3}, "boothMenuDetailClose", std::nullopt},
    };
    load();
    // The cases share one loaded stage, so each must have closed its picker before the next one
    // opens.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto picked = open(std::nullopt, c.bound);
        // In the third case "b" is bound and rows 3 and 0 are tapped, so the save returns b, d, a:
        // bound goods first, then by time of tapping. Row 1 in the second case is "b" itself, so
        // the tap unticks it.
        for (int row : c.taps)
            ASSERT_TRUE(harness->click(QStringLiteral("boothMenuDetailRowMark%1").arg(row)));
        harness->processEvents();
        tap(c.closeWith);
        ASSERT_TRUE(pickerClosed(picked));
        // Stops the test when only one side has a value, so the dereference below cannot hit an
        // empty result.
        ASSERT_EQ(picked->result.has_value(), c.result.has_value());
        if (c.result) {
            EXPECT_EQ(spuIdsOf(picked->result->selectedGoodsList), *c.result);
        }
    }
    // After a cancel the next opening starts from that source's own bound goods only.
    auto again = open(std::nullopt, {"e"});
    EXPECT_EQ(header(), QStringLiteral("热菜(1/5)"));
    EXPECT_TRUE(rowTicked(4));
    EXPECT_FALSE(rowTicked(3));
    tap("boothMenuDetailClose");
    ASSERT_TRUE(pickerClosed(again));
}

// A caller that opens the dialog kind itself (after handing the controller the opening by name) reads a
// list of goods maps with the records' keys.
TEST_F(BoothMenuDetailPageTest, TheEntryHandsBackAListOfGoods)
{
    load();
    // Held as a plain QObject because setData is called by name through the meta object.
    // invokeMethod returns false if no invokable method has this name and these argument types, so
    // the assertion also guards the signature.
    QObject *logic = BoothEditMenuDetailLogic::to();
    ASSERT_TRUE(QMetaObject::invokeMethod(logic, "setData", Q_ARG(QString, QString()), Q_ARG(QStringList, QStringList{"d"})));
    auto outcome = std::make_shared<EntryOutcome>();
    ConfigManagerDialogs::BoothGoodsInputs inputs;
    // The same bound goods are given twice, to the controller above and to the dialog inputs here.
    inputs.spuIds = QStringList{"d"};
    inputs.pageLogic = qobject_cast<BoothEditMenuDetailLogic *>(logic);
    runEntry(DialogUtils::open(ConfigManagerDialogs::boothGoods, std::move(inputs)), outcome);
    ASSERT_TRUE(shown("boothMenuDetailRow0"));
    tap("boothMenuDetailRowMark1");
    tap("boothMenuDetailSave");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    // Here the value is a list of maps instead of the typed result that pick() gives. Bound "d"
    // comes first, then "b" from the tap on row 1.
    const QVariantList goods = outcome->value->toList();
    ASSERT_EQ(goods.size(), 2);
    EXPECT_EQ(goods.at(0).toMap().value("spuId").toString(), QStringLiteral("d"));
    EXPECT_EQ(goods.at(1).toMap().value("spuId").toString(), QStringLiteral("b"));
    EXPECT_EQ(goods.at(1).toMap().value("spuName").toString(), QStringLiteral("鱼香肉丝"));
    EXPECT_EQ(goods.at(1).toMap().value("status").toString(), QStringLiteral("1"));
}

// The controller's counters as the user ticks, one goods, the group, everything.
TEST_F(BoothMenuDetailPageTest, TheCountersFollowEveryWayOfTicking)
{
    struct Case {
        const char *name;
        QStringList bound;
        // Run in order against one opening, so a repeated step checks that the second run undoes
        // the first.
        std::vector<std::string> steps; // "row N", "group", "all"
        QStringList ticked;
        int groupCount;
        bool groupAll;
        bool allMark;
    };
    const Case cases[] = {
        {"tick and untick every row", {}, {"row 0", "row 1", "row 2", "row 3", "row 4", "row 0", "row 1", "row 2", "row 3", "row 4"}, {}, 0, false, false},
        {"group over some ticked", {"d"}, {"group"}, {"d", "a", "b", "c", "e"}, 5, true, true},
        {"group twice", {"d"}, {"group", "group"}, {}, 0, false, false},
        {"everything from some", {"d"}, {"all"}, {"a", "b", "c", "d", "e"}, 5, true, true},
        {"everything twice", {"d"}, {"all", "all"}, {}, 0, false, false},
        {"last row fills the group", {"a", "b", "c", "d"}, {"row 4"}, {"a", "b", "c", "d", "e"}, 5, true, true},
    };
    // No page is loaded in this test: the controller is called directly, so the counters are
    // checked without any item on screen.
    BoothEditMenuDetailLogic *logic = BoothEditMenuDetailLogic::to();
    ASSERT_NE(logic, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logic->setData(std::nullopt, c.bound);
        // The goods come by request, so the steps have to wait until both groups are there.
        ASSERT_TRUE(waitForEvents([&] { return logic->groupList().size() == 2; }));
        // A row step carries its number after the four characters "row ", so "row 4" calls
        // changeGoodsStatus(4).
        for (const std::string &step : c.steps) {
            if (step == "group")
                logic->selectedItemAll();
            else if (step == "all")
                logic->selectedAll();
            else
                logic->changeGoodsStatus(std::stoi(step.substr(4)));
        }
        // The order differs by button. With "d" bound, the group button keeps d in front and
        // appends a, b, c, e, while the button for everything yields a to e in list order.
        EXPECT_EQ(spuIdsOf(logic->selectedGoodsList()), c.ticked);
        const MenuDetailInfo &info = logic->menuDetailInfoList().at(0);
        EXPECT_EQ(info.selectedCount, c.groupCount);
        EXPECT_EQ(info.selectedAll, c.groupAll);
        EXPECT_EQ(info.itemCount, 5);
        // The empty second group does not hold the mark back once all five goods are ticked, and
        // does not set it while none is.
        EXPECT_EQ(logic->allSelected(), c.allMark);
        EXPECT_EQ(logic->getSelectedAllStr(), c.groupAll ? QStringLiteral("commodity_cancelAllSelected") : QStringLiteral("commodity_allSelect"));
        // Every goods whose status says ticked is in the result, once.
        int marked = 0;
        for (const GoodsLists &g : *logic->groupList().at(0).goodsLists)
            marked += g.status == BoothEditMenuDetailLogic::ticked;
        // The status on each goods and the list of ticked goods are two records of the same thing;
        // this catches one changing without the other.
        EXPECT_EQ(marked, c.ticked.size());
    }
    MenuDetailInfo info;
    info.selectedCount = 2;
    info.itemCount = 3;
    EXPECT_EQ(info.toString(), QStringLiteral("MenuDetailInfo{selectedCount: 2, selectedAll: false, itemCount: 3}"));
    logic->resetData();
    EXPECT_TRUE(logic->groupList().isEmpty());
    // With no group left there is nothing unticked, so the mark for everything reads true although
    // the total is 0.
    EXPECT_TRUE(logic->allSelected());
    EXPECT_EQ(logic->totalCount(), 0);
}

// A delivery source whose store is not bound: the blue box with its white text and no goods, and a
// tap with the right held closes the picker and starts that platform's binding.
TEST_F(BoothMenuDetailPageTest, AnUnboundStoreOffersItsBindingInstead)
{
    struct Case {
        const char *source;
        const char *queried;
        QString hint;
        const char *bindingView;
    };
    // The table below looks up a text before load() has run, so the messages must be installed
    // first.
    Messages::install();
    const Case cases[] = {
        {"8", kMeituanPath, QStringLiteral("请先绑定美团外卖平台"), "takeAwayDialogOnWindow"},
        {"7", kElemePath, QStringLiteral("请先绑定淘宝闪购平台"), "takeAwayDialogOnWindow"},
        {"9", kJdPath, Messages::text("dangKou_pleaseBindJdPlatform"), "jdSqDialog"},
    };
    storeFlag = "2";
    ShopStaff::grant({"deliverySettingBindOnoff"});
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        // Forgets the requests of the previous case, so the counts below belong to this source
        // alone.
        server.clearRequests();
        auto picked = open(QString::fromLatin1(c.source), {"a"}, "boothMenuDetailHint");
        // The item is looked up again on each try and must be visible as well as present.
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *hint = harness->find(QStringLiteral("boothMenuDetailHint"));
            return hint && hint->isVisible();
        }));
        EXPECT_EQ(textOf("boothMenuDetailHintText"), c.hint);
        EXPECT_EQ(harness->find(QStringLiteral("boothMenuDetailHint"))->property("color").value<QColor>(), Theme::accent());
        EXPECT_EQ(harness->find(QStringLiteral("boothMenuDetailHintText"))->property("color").value<QColor>(), Theme::white());
        EXPECT_EQ(Theme::white(), QColor(Qt::white));
        // The store is asked about exactly once, at its own platform's path, and the goods are not
        // requested after the answer "not bound".
        EXPECT_EQ(server.requestsTo(QString::fromLatin1(c.queried)).size(), 1);
        EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kGoodsPath)).isEmpty());
        EXPECT_FALSE(harness->find(QStringLiteral("boothMenuDetailAllRow"))->isVisible());

        tap("boothMenuDetailHint");
        ASSERT_TRUE(pickerClosed(picked));
        // Leaving for the binding ends the pick without a result, as a cancel does, so the goods
        // bound before are not replaced by an empty list.
        EXPECT_FALSE(picked->result);
        ASSERT_TRUE(shown(c.bindingView));
        // The takeaway page is not up: the binding does not register its controller.
        EXPECT_FALSE(ControllerRegistry::instance().contains(QString::fromLatin1(TakeAwayPageMainLogic::typeName)));
        // Takes the binding view down and returns to the root route, so the next platform's case
        // does not find this one still open.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        ASSERT_TRUE(gone(c.bindingView));
    }
    // Read after the loop, so a warning raised in any of the three cases fails the test.
    for (const QString &w : harness->takeWarnings())
        ADD_FAILURE() << w.toStdString();
}

// A bound delivery store lists that platform's goods.
TEST_F(BoothMenuDetailPageTest, ABoundStoreListsThePlatformsGoods)
{
    load();
    auto picked = open(QStringLiteral("8"), {"b"});
    EXPECT_EQ(header(), QStringLiteral("热菜(1/5)"));
    // The source given to the picker travels on with the goods request, unlike the opening without
    // a source, which sends none.
    EXPECT_EQ(lastBody(kGoodsPath).value("source", ""), "8");
    EXPECT_EQ(lastBody(kMeituanPath).value("urlType", ""), "1");
    // The hint item exists for a bound store too and is only hidden, so the check is on visibility
    // and not on absence.
    EXPECT_EQ(harness->find(QStringLiteral("boothMenuDetailHint"))->isVisible(), false);
    tap("boothMenuDetailCancel");
    ASSERT_TRUE(pickerClosed(picked));
}

TEST_F(BoothMenuDetailPageTest, PickerAndUnboundHintInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        // Each round ends with the flag at "2", so it has to be put back before the next language.
        storeFlag = "1";
        load(language, country);
        auto picked = open(std::nullopt, {"a", "c"});
        snapshotIn("module/config_manager", "booth_goods_picker", language, country);
        tap("boothMenuDetailClose");
        ASSERT_TRUE(pickerClosed(picked));
        storeFlag = "2";
        auto unbound = open(QStringLiteral("9"), {}, "boothMenuDetailHint");
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("boothMenuDetailHint"))->isVisible(); }));
        snapshotIn("module/config_manager", "booth_goods_picker_unbound", language, country);
        tap("boothMenuDetailClose");
        ASSERT_TRUE(pickerClosed(unbound));
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << language << ": " << w.toStdString();
        // Warnings are taken above because they are read through the harness; dropping it lets
        // load() start the next language with a new stage.
        harness.reset();
    }
}
