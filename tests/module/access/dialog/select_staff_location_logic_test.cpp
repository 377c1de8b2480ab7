// The storage locations and staff choice against the fake merchant server: the lists and ticks,
// the goods total of a location, the changes that reload only once the server accepted them, and
// the storage manager's location filter following each accepted change.
#include "module/access/access_manager_fixture.h"

#include "module/access/location/select_staff_location_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "feature_stage.h"
#include "shared_process.h"

namespace {

// Tests the controller without any dialog: calls go to it directly, run() waits for a task to
// finish, until() waits for a condition, and the count of changed signals tells when a reply has
// been taken in.
class SelectStaffLocationLogicTest : public AccessManagerTest {
protected:
    static constexpr const char *kStaff = FakeStorageReplies::staffList;
    static constexpr const char *kCreate = FakeStorageReplies::createStore;
    static constexpr const char *kModify = FakeStorageReplies::modifyStore;
    static constexpr const char *kDelete = FakeStorageReplies::deleteStore;
    static constexpr int kOwner = 7301;

    void SetUp() override
    {
        AccessManagerTest::SetUp();
        // The storage page's controllers, as the storage feature registers them at start.
        FeatureStage::install("access");
        // Created by hand and owned by the fixture, not by the registry. The storage manager, in
        // contrast, is registered by the tests that look at its filter.
        locations = new SelectStaffLocationLogic();
        QObject::connect(locations, &SelectStaffLocationLogic::changed, [this] { ++notified; });
    }
    void TearDown() override
    {
        // The controller goes before the registered manager, since it is the one that hands its
        // list over to the manager.
        delete locations;
        ControllerRegistry::instance().releaseOwner(kOwner);
        AccessManagerTest::TearDown();
    }
    // The storage manager as the page registers it.
    AccessManagerMainLogic *registerManager()
    {
        // The registry creates the manager through the factory installed in SetUp, so this works
        // only after that. It must be called before the locations load if the filter is to be
        // checked.
        ControllerRegistry::instance().put(QString::fromLatin1(AccessManagerMainLogic::typeName), QString(), kOwner);
        return qobject_cast<AccessManagerMainLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(AccessManagerMainLogic::typeName)));
    }
    template <class Task> void run(Task task)
    {
        bool done = false;
        // The lambda captures nothing and takes the task and the flag as parameters. Parameters
        // are stored with the coroutine, whereas captures would vanish with the temporary lambda
        // at the first suspension.
        auto runner = [](Task t, bool *out) -> QCoro::Task<> {
            co_await std::move(t);
            *out = true;
        }(std::move(task), &done);
        ASSERT_TRUE(until([&] { return done; }));
    }
    // Loads the locations and waits for the goods of the picked one when there is one (the list
    // and the goods each notify once).
    void loadLocations()
    {
        // The baseline is taken before the load, so notifications from earlier steps do not count.
        // An empty list asks for no goods and waiting for a second signal would then time out.
        const int before = notified;
        run(locations->getQueryStoreList());
        if (!stores.empty()) {
            ASSERT_TRUE(until([&] { return notified >= before + 2; }));
        }
    }
    int goodsRequests() const
    {
        // The list and the goods of one location use the same path. A body that mentions storeId
        // is a goods request, the rest are list requests.
        int n = 0;
        for (const auto &r : server.requestsTo(QString::fromLatin1(kStores)))
            n += r.bodyText().contains(QStringLiteral("storeId")) ? 1 : 0;
        return n;
    }
    int listRequests() const { return count(kStores) - goodsRequests(); }
    QStringList names() const
    {
        QStringList out;
        for (const QVariant &row : locations->storeRows())
            out << row.toMap().value(QStringLiteral("name")).toString();
        return out;
    }
    QList<bool> ticks(const QVariantList &rows) const
    {
        QList<bool> out;
        for (const QVariant &row : rows)
            out << row.toMap().value(QStringLiteral("ticked")).toBool();
        return out;
    }
    // The manager's filter begins with an entry for all locations, so the expected titles are the
    // location names with that one in front.
    QStringList filterWith(QStringList rows) const
    {
        rows.prepend(t("access_allStorageLocations"));
        return rows;
    }

    SelectStaffLocationLogic *locations = nullptr;
    int notified = 0;
    std::map<std::string, Json> &goods = storage.storeGoods;
};

} // namespace

TEST_F(SelectStaffLocationLogicTest, AGoodsTotalIsTheExactSumToTwoPlacesWithoutTrailingZeros)
{
    using G = std::optional<const char *>;
    struct Case {
        const char *name;
        // No value stands for goods whose quantity is missing from the reply.
        std::vector<G> surplus;
        const char *total;
    };
    // 0.1 and 0.2 have no exact binary form, and 0.005 and -0.005 lie right on the rounding limit,
    // becoming 0.01 and -0.01. 12.50 plus 0.50 is 13.00 and must read "13".
    const Case cases[] = {
        {"a quarter, four and a missing one", {G("0.25"), G("4"), std::nullopt}, "4.25"},
        {"one and a half, two and a missing one", {G("1.5"), G("2"), std::nullopt}, "3.5"},
        {"tenths that binary floating point cannot add", {G("0.1"), G("0.2")}, "0.3"},
        {"a half cent rounds away from zero", {G("0.005")}, "0.01"},
        {"a negative half cent too", {G("-0.005")}, "-0.01"},
        {"trailing zeros are dropped", {G("12.50"), G("0.50")}, "13"},
        {"a text that is no number counts nothing", {G("many"), G("2")}, "2"},
        {"no goods", {}, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json rows = Json::array();
        for (const G &s : c.surplus)
            rows.push_back(FakeStorageReplies::goods("精酿啤酒", s));
        goods["L1"] = rows;
        run(locations->queryStoreData(QStringLiteral("L1")));
        EXPECT_EQ(locations->remainingTotal(), QString::fromLatin1(c.total));
        // Goods without a readable quantity still count as goods: the first case reads three
        // pieces although only two of them make up the 4.25.
        EXPECT_EQ(locations->summaryText(), t("access_product") + QString::number(c.surplus.size()) + t("access_piece")
                                                + u',' + t("access_remainingTotal") + QString::fromLatin1(c.total));
        EXPECT_EQ(locations->detailRows().size(), qsizetype(c.surplus.size()));
    }
    EXPECT_EQ(lastBody(kStores)["storeId"], "L1");
}

TEST_F(SelectStaffLocationLogicTest, TicksToggleByIdAndStartFromTheCallersChoiceAtEachOpening)
{
    storage.staffRows = Json::array({FakeStorageReplies::staff("s1", "小王"), FakeStorageReplies::staff("s2", "小李")});
    stores = Json::array({FakeStorageReplies::store("L1", "吧台"), FakeStorageReplies::store("L2", "酒窖")});

    // The call starts the loading but gives nothing to wait on, so the rows are waited for. s2 is
    // matched by id and ticks the second row.
    locations->openChoice(QStringLiteral("0"), QVariantMap{{"staffId", "s2"}, {"staffName", "小李"}}, {});
    ASSERT_TRUE(until([&] { return locations->staffRows().size() == 2; }));
    EXPECT_EQ(ticks(locations->staffRows()), (QList<bool>{false, true}));
    struct Tap {
        int row;
        std::optional<const char *> ticked;
    };
    // Starting with s2 ticked, row 1 clears it, row 0 ticks s1, row 1 moves the tick to s2 and row
    // 1 once more clears it. At most one row is ticked at a time.
    for (const Tap &tap : {Tap{1, std::nullopt}, Tap{0, "s1"}, Tap{1, "s2"}, Tap{1, std::nullopt}}) {
        locations->tapStaff(tap.row);
        EXPECT_EQ(locations->selectStaffInfo() ? locations->selectStaffInfo()->staffId : std::nullopt,
                  tap.ticked ? std::optional<QString>(QString::fromLatin1(*tap.ticked)) : std::nullopt)
            << "tap on row " << tap.row;
    }
    // Leaves s1 ticked, so that the next opening has an old tick it must drop.
    locations->tapStaff(0);
    // The next opening starts from the caller's choice again, not from the last tick.
    locations->openChoice(QStringLiteral("0"), QVariant(), {});
    // Checked without waiting: the caller's choice applies at once, while the rows are still those
    // of the previous load.
    EXPECT_FALSE(locations->selectStaffInfo());
    EXPECT_EQ(ticks(locations->staffRows()), (QList<bool>{false, false}));

    locations->openChoice(QStringLiteral("1"), {}, QVariantMap{{"storeId", "L1"}, {"storeName", "吧台"}});
    ASSERT_TRUE(until([&] { return locations->storeRows().size() == 2; }));
    EXPECT_EQ(ticks(locations->storeRows()), (QList<bool>{true, false}));
    locations->tapStore(1);
    EXPECT_EQ(ticks(locations->storeRows()), (QList<bool>{false, true}));
    locations->tapStore(1);
    EXPECT_FALSE(locations->selectStoreInfo());

    // A failed staff list keeps the last one.
    refuse << QString::fromLatin1(kStaff);
    run(locations->getStaffList());
    EXPECT_EQ(locations->staffRows().size(), 2);
}

TEST_F(SelectStaffLocationLogicTest, AcceptedChangesReloadListGoodsAndTheManagersFilterAndRefusedOnesChangeNothing)
{
    // The manager has to be in the registry before the first load, or its filter would not be
    // filled by it.
    AccessManagerMainLogic *manager = registerManager();
    ASSERT_NE(manager, nullptr);
    stores = Json::array({FakeStorageReplies::store("L1", "吧台"), FakeStorageReplies::store("L2", "酒窖"),
                          FakeStorageReplies::store("L3", "二楼")});
    goods["L1"] = Json::array({FakeStorageReplies::goods("精酿啤酒", "4")});
    goods["L2"] = Json::array({FakeStorageReplies::goods("干红", "1.5"), FakeStorageReplies::goods("威士忌", "2")});
    goods["L3"] = Json::array({FakeStorageReplies::goods("黄酒", "0.25")});
    loadLocations();
    EXPECT_EQ(lastBody(kStores)["storeId"], "L1") << "the first location's goods load with the list";
    EXPECT_EQ(locations->remainingTotal(), QStringLiteral("4"));
    EXPECT_EQ(manager->locationTitles(), filterWith({"吧台", "酒窖", "二楼"}));

    // Picking a location shows its goods.
    locations->changeSelectIndex(2);
    // The index changes at once; the goods follow with the reply and are waited for.
    EXPECT_EQ(locations->selectIndex(), 2);
    ASSERT_TRUE(until([&] { return locations->remainingTotal() == QStringLiteral("0.25"); }));

    struct Step {
        const char *name;
        // Wrapped in a function because a QCoro task starts running when it is created. Building
        // the table with plain tasks would send all the changes at once.
        std::function<QCoro::Task<bool>()> change;
        bool accepted;
        const char *path;
        Json sent;
        QStringList after;
        // The index expected after the reload, with goodsOf and total describing the location
        // found at that index.
        int selectIndex;
        const char *goodsOf;
        const char *total;
    };
    // Each step builds on the one before, with index 2 picked. Deleting L3 moves the blank-named
    // location, whose id is new-1 and which has no goods, to index 2, hence total 0. Deleting that
    // one leaves two rows, so the index drops to 1, where L2 has 1.5 plus 2, that is 3.5.
    const Step steps[] = {
        {"a name of blanks is added as typed", [&] { return locations->addStore(QStringLiteral("  ")); }, true, kCreate,
         {{"storeName", "  "}}, {"吧台", "酒窖", "二楼", "  "}, 2, "L3", "0.25"},
        {"a rename sends the id and the new name", [&] { return locations->editStore("L2", "地下室"); }, true, kModify,
         {{"storeId", "L2"}, {"storeName", "地下室"}}, {"吧台", "地下室", "二楼", "  "}, 2, "L3", "0.25"},
        {"deleting the picked location shows the one that takes its place", [&] { return locations->deleteStore("L3"); },
         true, kDelete, {{"storeId", "L3"}}, {"吧台", "地下室", "  "}, 2, "new-1", "0"},
        {"deleting the picked last location shows the new last one", [&] { return locations->deleteStore("new-1"); },
         true, kDelete, {{"storeId", "new-1"}}, {"吧台", "地下室"}, 1, "L2", "3.5"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        const int lists = listRequests();
        const int asked = goodsRequests();
        bool accepted = false;
        // run() takes any task but drops its result, so this wrapper stores the answer through the
        // pointer.
        run([](std::function<QCoro::Task<bool>()> change, bool *out) -> QCoro::Task<> {
            *out = co_await change();
        }(s.change, &accepted));
        EXPECT_EQ(accepted, s.accepted);
        const Json sent = lastBody(s.path);
        // Only the listed fields are compared; others in the body do not matter here.
        for (auto it = s.sent.begin(); it != s.sent.end(); ++it)
            EXPECT_EQ(sent[it.key()], it.value()) << it.key();
        // Both counts rise by exactly one: an accepted change reloads the list once and then asks
        // for the goods of one location.
        ASSERT_TRUE(until([&] { return listRequests() == lists + 1 && goodsRequests() == asked + 1; }));
        ASSERT_TRUE(until([&] {
            return names() == s.after && locations->remainingTotal() == QString::fromLatin1(s.total);
        }));
        EXPECT_EQ(locations->selectIndex(), s.selectIndex);
        // The goods request follows the list on the same path, so the last body names the location
        // whose goods are shown.
        EXPECT_EQ(lastBody(kStores)["storeId"], s.goodsOf);
        EXPECT_EQ(manager->locationTitles(), filterWith(s.after));
    }
    EXPECT_EQ(locations->detailRows().size(), 2);

    // A refused rename reloads nothing and changes nothing.
    refuse << QString::fromLatin1(kModify);
    const int lists = listRequests();
    // Starts as true, so the check below passes only if the call really reported the refusal.
    bool accepted = true;
    run([](SelectStaffLocationLogic *l, bool *out) -> QCoro::Task<> {
        *out = co_await l->editStore(QStringLiteral("L1"), QStringLiteral("前台"));
    }(locations, &accepted));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(listRequests(), lists);
    EXPECT_EQ(names(), (QStringList{"吧台", "地下室"}));
}

TEST_F(SelectStaffLocationLogicTest, AnEmptyListAsksNoGoodsAndEmptiesPaneAndFilterAndAMissingNameIsAnEmptyEntry)
{
    AccessManagerMainLogic *manager = registerManager();
    // L2 comes without a name. It stays in the list and in the filter as an empty text, which
    // keeps the positions of both in step.
    stores = Json::array({FakeStorageReplies::store("L1", "吧台"), Json{{"storeId", "L2"}}});
    goods["L1"] = Json::array({FakeStorageReplies::goods("精酿啤酒", "4")});
    loadLocations();
    EXPECT_EQ(names(), (QStringList{"吧台", ""}));
    EXPECT_EQ(manager->locationTitles(), filterWith({"吧台", ""}));
    ASSERT_EQ(locations->detailRows().size(), 1);

    stores = Json::array();
    const int asked = goodsRequests();
    // No location is left to ask goods for, so the request count must not move, while the cards of
    // L1 have to go and the index returns to 0.
    loadLocations();
    EXPECT_EQ(goodsRequests(), asked);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(locations->detailRows().isEmpty());
    EXPECT_EQ(locations->selectIndex(), 0);
    EXPECT_EQ(locations->summaryText(), t("access_product") + u'0' + t("access_piece") + u',' + t("access_remainingTotal") + u'0');
    EXPECT_EQ(manager->locationTitles(), filterWith({}));

    // A failed list keeps the previous one, and the manager is handed that one.
    stores = Json::array({FakeStorageReplies::store("L1", "吧台")});
    loadLocations();
    refuse << QString::fromLatin1(kStores);
    // The refused list leaves both the rows and the filter with the one location loaded just
    // before.
    run(locations->getQueryStoreList());
    EXPECT_EQ(names(), (QStringList{"吧台"}));
    EXPECT_EQ(manager->locationTitles(), filterWith({"吧台"}));
}

TEST_F(SelectStaffLocationLogicTest, OnlyThePickedLocationsGoodsAreShownAndAFailedGoodsRequestKeepsTheCards)
{
    stores = Json::array({FakeStorageReplies::store("L1", "吧台"), FakeStorageReplies::store("L2", "酒窖")});
    goods["L1"] = Json::array({FakeStorageReplies::goods("精酿啤酒", "4")});
    goods["L2"] = Json::array({FakeStorageReplies::goods("干红", "1.5"), FakeStorageReplies::goods("威士忌", "2")});
    loadLocations();

    // The first location's goods are late; the second is picked meanwhile and answers first.
    storage.holdGoodsOf = "L1";
    // Picking the location that is already picked asks for its goods again. This request is the
    // one held back.
    locations->changeSelectIndex(0);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    // Ends the holding for later requests; the reply already held stays held until it is released.
    storage.holdGoodsOf.clear();
    locations->changeSelectIndex(1);
    ASSERT_TRUE(until([&] { return locations->remainingTotal() == QStringLiteral("3.5"); }));
    // The late reply still notifies, which is how the test knows it has been processed. Only then
    // does an unchanged 3.5, and not L1's 4, prove that it was left out.
    const int before = notified;
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return notified > before; }));
    EXPECT_EQ(locations->remainingTotal(), QStringLiteral("3.5"));
    EXPECT_EQ(locations->detailRows().size(), 2);

    // A failed goods request leaves the cards and their total together.
    refuse << QString::fromLatin1(kStores);
    // Asks for L1 while L2 is shown. The refusal must not empty the pane or leave the total of one
    // location over the cards of another.
    run(locations->queryStoreData(QStringLiteral("L1")));
    EXPECT_EQ(locations->remainingTotal(), QStringLiteral("3.5"));
    EXPECT_EQ(locations->detailRows().size(), 2);
}

TEST_F(SelectStaffLocationLogicTest, AChangeOnItsWayKeepsTheNextOneFromStarting)
{
    stores = Json::array({FakeStorageReplies::store("L1", "吧台")});
    loadLocations();
    storage.holdStoreChanges = true;
    bool accepted = false;
    // Started but not awaited: it runs up to the held request and stays suspended there. The
    // variable keeps the task while the test goes on.
    auto first = [](SelectStaffLocationLogic *l, bool *out) -> QCoro::Task<> {
        *out = co_await l->addStore(QStringLiteral("酒窖"));
    }(locations, &accepted);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(locations->storeChangeRunning());
    // Without a location this would be an add. As the first change is still on its way, neither
    // this call nor the delete after it may send anything.
    locations->submitLocation(nullptr, QVariant(), QStringLiteral("二楼"));
    locations->askDeleteLocation(0);
    server.releaseHeld();
    // Waits for both the answer and the end of the running state, since the counts below are final
    // only after that.
    ASSERT_TRUE(until([&] { return accepted && !locations->storeChangeRunning(); }));
    EXPECT_EQ(count(kCreate), 1);
    EXPECT_EQ(count(kDelete), 0);
    // The reloaded list has the first addition and not 二楼, so the second one was dropped and not
    // queued for later.
    ASSERT_TRUE(until([&] { return names() == QStringList{"吧台", "酒窖"}; }));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SelectStaffLocationLogicTest);
