// The goods-storage manager against the fake merchant server: what its order, line and record
// loads send and keep, its filters, renewal, take-out and clean-up requests, and its texts.

#include "access_manager_fixture.h"

#include "pub/entity/store/staff_list_entity.h"
#include "pub/res/theme.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "shared_process.h"

namespace {

QStringList keysOf(const nlohmann::ordered_json &body)
{
    QStringList out;
    for (auto it = body.begin(); it != body.end(); ++it)
        out << QString::fromStdString(it.key());
    return out;
}

} // namespace

TEST_F(AccessManagerTest, FirstLoadSendsTheLastSixMonthsInKeyOrderAndSelectsTheFirstOrder)
{
    orders = Json::array({order("o1", "1"), order("o2", "3")});
    lines["o1"] = Json::array({line("s1", "啤酒", "4")});
    make();
    const Json sent = lastBody(kOrders);
    EXPECT_EQ(keysOf(sent), (QStringList{"shopId", "merchId", "storeId", "searchType", "searchKey", "timeType",
                                         "startTime", "endTime", "orderStatus", "offset", "limit"}));
    EXPECT_EQ(sent["shopId"], "S1");
    EXPECT_EQ(sent["merchId"], "M1");
    EXPECT_TRUE(sent["storeId"].is_null());
    EXPECT_TRUE(sent["searchType"].is_null());
    EXPECT_EQ(sent["searchKey"], "");
    EXPECT_EQ(sent["timeType"], "1");
    EXPECT_EQ(sent["startTime"], "2025-02-20 00:00:00");
    EXPECT_EQ(sent["endTime"], "2025-08-20 23:59:59");
    EXPECT_TRUE(sent["orderStatus"].is_null());
    EXPECT_EQ(sent["offset"], 0);
    EXPECT_EQ(sent["limit"], 20);
    EXPECT_EQ(logic->getAccessSaveTime(), QStringLiteral("2025/02/20 00:00~2025/08/20 23:59"));

    ASSERT_EQ(logic->storeOrderList().size(), 2);
    ASSERT_TRUE(logic->selectStoreOrder());
    EXPECT_EQ(logic->selectStoreOrder()->storeOrderId, QStringLiteral("o1"));
    EXPECT_EQ(lastBody(kLines)["storeOrderId"], "o1");
    EXPECT_EQ(lastBody(kLines)["limit"], 10000);
    EXPECT_EQ(lastBody(kRecords)["limit"], 20);
    ASSERT_EQ(logic->orderSkuList().size(), 1);
    EXPECT_EQ(logic->orderSkuList()[0].canTakeOutNum, QStringLiteral("4"));
}

TEST_F(AccessManagerTest, FiltersSendTheirCodesAndOnlyTheSearchTypeReloadsNothing)
{
    stores = Json::array({{{"storeId", "st-1"}, {"storeName", "吧台"}}, {{"storeId", "st-2"}}});
    make();
    EXPECT_EQ(logic->locationTitles(), (QStringList{t("access_allStorageLocations"), "吧台", ""}));
    struct Case {
        const char *what;
        std::function<void()> change;
        const char *key;
        Json value;
    };
    const Case cases[] = {
        {"location 2", [&] { logic->changeLocationType(2); }, "storeId", "st-2"},
        {"expired", [&] { logic->changeQueryStatusType(2); }, "orderStatus", "3"},
        {"retrieved", [&] { logic->changeQueryStatusType(3); }, "orderStatus", "2"},
        {"expiry date", [&] { logic->changeDateTimeType(1); }, "timeType", "2"},
        {"all locations", [&] { logic->changeLocationType(0); }, "storeId", nullptr},
        {"all statuses", [&] { logic->changeQueryStatusType(0); }, "orderStatus", nullptr},
    };
    Json last;
    for (const Case &c : cases) {
        const int before = count(kOrders);
        c.change();
        ASSERT_TRUE(until([&] { return count(kOrders) == before + 1; })) << c.what;
        last = lastBody(kOrders);
        EXPECT_EQ(last[c.key], c.value) << c.what;
    }
    // Both choices of the table hold at once: the expiry date stays while the status moves.
    EXPECT_EQ(last["timeType"], "2");

    const int before = count(kOrders);
    logic->changeQueryType(1);
    EXPECT_EQ(logic->hintText(), t("access_name"));
    clock.advance(5000);
    EXPECT_EQ(count(kOrders), before);
    // The search reloads once, a second after the last edit.
    logic->setSearchText(QStringLiteral("王"));
    clock.advance(600);
    logic->setSearchText(QStringLiteral("王小"));
    clock.advance(999);
    EXPECT_EQ(count(kOrders), before);
    clock.advance(1);
    ASSERT_TRUE(until([&] { return count(kOrders) == before + 1; }));
    EXPECT_EQ(lastBody(kOrders)["searchType"], "1");
    EXPECT_EQ(lastBody(kOrders)["searchKey"], "王小");
}

TEST_F(AccessManagerTest, ARangeEndingBeforeItsStartToastsAndSendsNothing)
{
    orders = Json::array({order("o1", "1")});
    make();
    const int before = count(kOrders);
    logic->updateStarAndEndTime(QStringLiteral("2025-08-20 00:00:00"), QStringLiteral("2025-08-19 23:59:59"));
    bool done = false;
    auto run = [](AccessManagerMainLogic *l, bool *out) -> QCoro::Task<> {
        co_await l->fetchListStoreOrder(true, true);
        *out = true;
    };
    auto task = run(logic, &done);
    ASSERT_TRUE(until([&] { return done; }));
    EXPECT_EQ(count(kOrders), before);
    // The range's own reload comes on the next turn and is refused too.
    ASSERT_TRUE(until([&] { return toastTexts().count(t("endTimeCannotBeEarlierThanBeginTime")) == 2; }));
    EXPECT_TRUE(toastTexts().contains(t("endTimeCannotBeEarlierThanBeginTime")));
    EXPECT_EQ(logic->storeOrderList().size(), 1);
}

TEST_F(AccessManagerTest, AnEmptyRefreshEmptiesEverythingAndResetStartsOver)
{
    orders = Json::array({order("o1", "1")});
    lines["o1"] = Json::array({line("s1", "啤酒", "4")});
    make();
    ASSERT_EQ(logic->orderSkuList().size(), 1);
    orders = Json::array();
    orderTotal = 0;
    loadOrders(true);
    EXPECT_TRUE(logic->storeOrderList().isEmpty());
    EXPECT_TRUE(logic->orderSkuList().isEmpty());
    EXPECT_FALSE(logic->selectStoreOrder());
    EXPECT_EQ(logic->orderTotal(), 0);

    const int before = count(kOrders);
    logic->changeLocationType(1);
    logic->setSearchText(QStringLiteral("x"));
    logic->setPrintFlags(true, true, true);
    logic->resetCondition();
    // The location and the reset in the same turn make one load, with the reset's conditions.
    ASSERT_TRUE(until([&] { return count(kOrders) == before + 1; }));
    // The emptied search text reloads once more, a second later.
    clock.advance(1000);
    ASSERT_TRUE(until([&] { return count(kOrders) == before + 2; }));
    const Json sent = lastBody(kOrders);
    EXPECT_TRUE(sent["storeId"].is_null());
    EXPECT_EQ(sent["searchKey"], "");
    EXPECT_EQ(sent["startTime"], "2025-02-20 00:00:00");
    EXPECT_FALSE(logic->property("isPrintTakeoutTicket").toBool());
}

TEST_F(AccessManagerTest, ALateLinesReplyOfAnOrderNoLongerSelectedIsDropped)
{
    orders = Json::array({order("o1", "1"), order("o2", "1")});
    lines["o1"] = Json::array({line("a", "啤酒", "4")});
    lines["o2"] = Json::array({line("b", "红酒", "2")});
    holdLinesOf = "o1";
    logic = new AccessManagerMainLogic();
    logic->onInit();
    bool done = false;
    auto run = [](AccessManagerMainLogic *l, bool *out) -> QCoro::Task<> {
        co_await l->fetchListStoreOrder(true);
        *out = true;
    };
    auto task = run(logic, &done);
    ASSERT_TRUE(until([&] { return done && server.heldCount() == 1; }));
    logic->selectOrder(1);
    ASSERT_TRUE(until([&] { return logic->orderSkuList().size() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return !logic->skuRefreshHelp()->busy() && server.heldCount() == 0; }));
    ASSERT_TRUE(until([&] { return count(kRecords) == 2 && !logic->recordRefreshHelp()->busy(); }));
    ASSERT_EQ(logic->orderSkuList().size(), 1);
    EXPECT_EQ(logic->orderSkuList()[0].storeSkuId, QStringLiteral("b"));
    // Take-out asks for the selected order's lines only.
    logic->takeOutGoodsCheckBoxRefreshStatus(true);
    EXPECT_TRUE(runAction(logic->takeOutStoreSku()));
    const Json sent = lastBody(kTakeOut);
    EXPECT_EQ(sent["storeOrderId"], "o2");
    ASSERT_EQ(sent["storeSkuList"].size(), 1u);
    EXPECT_EQ(sent["storeSkuList"][0]["storeSkuId"], "b");
}

TEST_F(AccessManagerTest, WhileAnotherOrdersLinesLoadTheLastOrdersLinesAreNeitherShownNorSent)
{
    orders = Json::array({order("o1", "1"), order("o2", "3")});
    lines["o1"] = Json::array({line("a", "啤酒", "4")});
    lines["o2"] = Json::array({line("b", "红酒", "2")});
    make();
    ASSERT_EQ(logic->orderSkuList().size(), 1);
    holdLinesOf = "o2";
    logic->selectOrder(1);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    // o2 is selected and its lines are on their way: o1's line is no longer its line.
    EXPECT_TRUE(logic->orderSkuList().isEmpty());
    EXPECT_TRUE(logic->takeOutGoodsList().isEmpty());
    EXPECT_FALSE(logic->isExistExpiredGoods());
    logic->takeOutGoodsCheckBoxRefreshStatus(true);
    logic->expiredCleanCheckBoxRefreshStatus(true);
    EXPECT_FALSE(runAction(logic->takeOutStoreSku()));
    EXPECT_FALSE(runAction(logic->cleanupStoreSku()));
    EXPECT_EQ(count(kTakeOut), 0);
    EXPECT_EQ(count(kCleanup), 0);

    server.releaseHeld();
    ASSERT_TRUE(until([&] { return logic->orderSkuList().size() == 1 && !logic->skuRefreshHelp()->busy(); }));

    // Tapping the order already selected keeps its lines while they load again.
    logic->selectOrder(1);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(logic->orderSkuList().size(), 1);
    server.releaseHeld();
    ASSERT_TRUE(until([&] { return server.heldCount() == 0 && !logic->skuRefreshHelp()->busy(); }));

    logic->expiredCleanCheckBoxRefreshStatus(true);
    const int lists = count(kOrders);
    EXPECT_TRUE(runAction(logic->cleanupStoreSku()));
    const Json sent = lastBody(kCleanup);
    EXPECT_EQ(sent["storeOrderId"], "o2");
    EXPECT_EQ(sent["storeSkuList"], Json::parse(R"([{"skuName":"红酒","cleanupNum":"2","storeSkuId":"b"}])"));
    EXPECT_TRUE(until([&] { return count(kOrders) == lists + 1; }));
}

TEST_F(AccessManagerTest, RenewalSendsThePeriodTheFlagsAndTheCalendarDate)
{
    orders = Json::array({order("o1", "3")});
    make();
    struct Case {
        int days;
        bool label;
        Json expire;
        const char *perValidity;
        const char *labelFlag;
    };
    const Case cases[] = {
        {90, true, "2025-11-18", "2", "1"},
        {30, false, "2025-09-19", "2", "2"},
        {-1, false, nullptr, "1", "2"},
    };
    for (const Case &c : cases) {
        logic->setRenewalDays(c.days);
        logic->setPrintFlags(false, c.label, true);
        const int lists = count(kOrders);
        EXPECT_TRUE(runAction(logic->fetchFullRenewalStoreOrder())) << c.days;
        const Json sent = lastBody(kRenewal);
        EXPECT_EQ(sent["storeOrderId"], "o1");
        EXPECT_EQ(sent["deviceId"], "c-1");
        EXPECT_EQ(sent["isPrintStoreTicket"], "2");
        EXPECT_EQ(sent["isPrintTagStoreTicket"], c.labelFlag) << c.days;
        EXPECT_EQ(sent["isPerValidity"], c.perValidity) << c.days;
        EXPECT_EQ(sent["expireTime"], c.expire) << c.days;
        EXPECT_TRUE(until([&] { return count(kOrders) == lists + 1; }));
    }
    EXPECT_TRUE(toastTexts().contains(t("access_renewalSuccessful")));
    // A refused renewal toasts the server's message and reloads nothing.
    refuse << QString::fromLatin1(kRenewal);
    const int lists = count(kOrders);
    EXPECT_FALSE(runAction(logic->fetchFullRenewalStoreOrder()));
    EXPECT_FALSE(logic->actionRunning());
    EXPECT_EQ(count(kOrders), lists);
}

TEST_F(AccessManagerTest, TakeOutListsWhatRemainsStepsWithinItAndSendsTheTickedLines)
{
    orders = Json::array({order("o1", "1")});
    lines["o1"] = Json::array({line("a", "啤酒", "4"), line("z", "空瓶", "0"), line("h", "洋酒", "1.5")});
    make();
    ASSERT_EQ(logic->takeOutGoodsList().size(), 2);
    EXPECT_EQ(logic->getTakeOutGoodsViewHeight(), 300 + 60);
    auto count0 = [&](int i) { return logic->takeOutGoodsList()[i].canTakeOutNum.value_or(QString()); };
    struct Step {
        int line;
        bool raise;
        const char *expected;
    };
    const Step steps[] = {
        {0, false, "3"}, {0, false, "2"}, {0, false, "1"}, {0, false, "1"}, // never below 1
        {0, true, "2"},  {0, true, "3"},  {0, true, "4"},  {0, true, "4"},  // never past 4
        {1, false, "1"}, {1, true, "1.5"}, {1, true, "1.5"},                // 1.5 -> 1 -> 1.5, never 2
    };
    for (const Step &s : steps) {
        if (s.raise)
            logic->takeoutGoodsItemAdd(count0(s.line), s.line);
        else
            logic->takeoutGddosItemMinimize(count0(s.line), s.line);
        EXPECT_EQ(count0(s.line), QString::fromLatin1(s.expected)) << s.line << (s.raise ? " up" : " down");
    }
    EXPECT_FALSE(logic->takeoutGoodsItemAddBtnEnable(QStringLiteral("4"), 0));
    EXPECT_TRUE(logic->takeoutGoodsItemMinimizeBtnEnable(QStringLiteral("1.5")));
    EXPECT_FALSE(logic->setTakeOutCount(0, QStringLiteral("5")));
    EXPECT_FALSE(logic->setTakeOutCount(0, QStringLiteral("0")));
    EXPECT_TRUE(logic->setTakeOutCount(0, QStringLiteral("2")));

    // Nothing ticked: a toast and no request.
    EXPECT_FALSE(runAction(logic->takeOutStoreSku()));
    EXPECT_EQ(count(kTakeOut), 0);
    EXPECT_TRUE(toastTexts().contains(t("access_selectAtLeastOne")));

    logic->takeOutGoodsItemChangeCheckBoxRefreshStatus(true, 0);
    EXPECT_FALSE(logic->isTakeOutAllSelected());
    logic->takeOutGoodsItemChangeCheckBoxRefreshStatus(true, 1);
    EXPECT_TRUE(logic->isTakeOutAllSelected());
    StaffInfo waiter;
    waiter.staffId = QStringLiteral("w-7");
    waiter.staffName = QStringLiteral("小李");
    logic->changeSelectStaffInfo(waiter);
    logic->setTakeOutRemark(QString(60, u'备'));
    EXPECT_EQ(logic->takeOutRemark().size(), 50);
    const int lists = count(kOrders);
    EXPECT_TRUE(runAction(logic->takeOutStoreSku()));
    const Json sent = lastBody(kTakeOut);
    EXPECT_EQ(keysOf(sent), (QStringList{"shopId", "merchId", "storeOrderId", "deviceId", "isPrintTakeoutTicket",
                                         "staffId", "storeSkuList", "remark"}));
    EXPECT_EQ(sent["isPrintTakeoutTicket"], "1");
    EXPECT_EQ(sent["staffId"], "w-7");
    EXPECT_EQ(sent["storeSkuList"], Json::parse(R"([{"skuName":"啤酒","takeOutNum":"2","storeSkuId":"a"},
                                                     {"skuName":"洋酒","takeOutNum":"1.5","storeSkuId":"h"}])"));
    EXPECT_TRUE(toastTexts().contains(t("tips_get_success")));
    EXPECT_TRUE(logic->takeOutRemark().isEmpty());
    EXPECT_FALSE(logic->takeOutStaff());
    EXPECT_TRUE(until([&] { return count(kOrders) == lists + 1; }));
}

TEST_F(AccessManagerTest, ClosingADialogClearsItsInputAndAnOrderWithNothingLeftOffersNoLine)
{
    orders = Json::array({order("o1", "1")});
    lines["o1"] = Json::array({line("a", "啤酒", "4"), line("b", "红酒", "2")});
    make();
    logic->takeOutGoodsCheckBoxRefreshStatus(true);
    StaffInfo waiter;
    waiter.staffId = QStringLiteral("w-7");
    logic->changeSelectStaffInfo(waiter);
    logic->setTakeOutRemark(QStringLiteral("留一瓶"));
    logic->clearTakeOutInput();
    EXPECT_FALSE(logic->isTakeOutAllSelected());
    EXPECT_FALSE(logic->takeOutStaff());
    EXPECT_TRUE(logic->takeOutRemark().isEmpty());
    for (const auto &l : logic->takeOutGoodsList())
        EXPECT_NE(l.isSelect, true);

    lines["o1"] = Json::array({line("a", "啤酒", "0"), {{"storeSkuId", "m"}}});
    logic->selectOrder(0);
    ASSERT_TRUE(settled(2));
    EXPECT_EQ(logic->orderSkuList().size(), 2);
    EXPECT_TRUE(logic->takeOutGoodsList().isEmpty());
    EXPECT_FALSE(logic->isExistExpiredGoods());
    EXPECT_EQ(logic->getExpiredCleanViewHeight(), 260);
}

TEST_F(AccessManagerTest, CleanUpSendsEachTickedLinesWholeRemainderWithTheRemark)
{
    orders = Json::array({order("o1", "3")});
    lines["o1"] = Json::array({line("a", "啤酒", "6"), line("z", "空瓶", "0"), line("h", "洋酒", "2.5")});
    make();
    EXPECT_EQ(logic->getExpiredCleanViewHeight(), 260 + 60);
    EXPECT_FALSE(runAction(logic->cleanupStoreSku()));
    EXPECT_EQ(count(kCleanup), 0);
    logic->expiredCleanItemChangeCheckBoxRefreshStatus(true, 0);
    logic->expiredCleanItemChangeCheckBoxRefreshStatus(true, 1);
    EXPECT_TRUE(logic->isExpiredCleanAllSelected());
    logic->expiredCleanItemChangeCheckBoxRefreshStatus(false, 1);
    EXPECT_FALSE(logic->isExpiredCleanAllSelected());
    logic->expiredCleanCheckBoxRefreshStatus(true);
    // A lowered take-out count does not change what is cleaned up.
    logic->takeoutGddosItemMinimize(QStringLiteral("6"), 0);
    logic->setExpiredCleanRemark(QStringLiteral("过期"));
    EXPECT_TRUE(runAction(logic->cleanupStoreSku()));
    const Json sent = lastBody(kCleanup);
    EXPECT_EQ(sent["storeOrderId"], "o1");
    EXPECT_EQ(sent["storeSkuList"], Json::parse(R"([{"skuName":"啤酒","cleanupNum":"6","storeSkuId":"a"},
                                                     {"skuName":"洋酒","cleanupNum":"2.5","storeSkuId":"h"}])"));
    EXPECT_EQ(sent["remark"], "过期");
    EXPECT_TRUE(toastTexts().contains(t("access_cleanupSuccessful")));
    EXPECT_TRUE(logic->expiredCleanRemark().isEmpty());
}

TEST(AccessManagerTexts, StatusOperationGoodsAndHintTexts)
{
    Messages::install();
    struct Status {
        std::optional<QString> code;
        QString text;
        std::optional<QColor> colour;
        QString image;
    };
    const Status statuses[] = {
        {QStringLiteral("1"), Messages::text("access_inStorage"), Theme::positive(),
         QStringLiteral("assets/images/access_manager_instorage_icon.png")},
        {QStringLiteral("2"), Messages::text("access_done"), Theme::disabledSlateLight(),
         QStringLiteral("assets/images/access_manager_done_icon.png")},
        {QStringLiteral("3"), Messages::text("access_expired"), Theme::negativeWarm(),
         QStringLiteral("assets/images/access_manager_expired_icon.png")},
        {QStringLiteral("4"), QString(), std::nullopt, QString()},
        {std::nullopt, QString(), std::nullopt, QString()},
    };
    for (const Status &s : statuses) {
        EXPECT_EQ(AccessManagerMainLogic::getStatusDesc(s.code), s.text);
        EXPECT_EQ(AccessManagerMainLogic::getStatusDescColor(s.code), s.colour);
        EXPECT_EQ(AccessManagerMainLogic::getIconImage(s.code), s.image);
    }
    const std::pair<const char *, const char *> types[] = {{"1", "access_save"},       {"2", "access_takeOut"},
                                                           {"3", "access_expire"},     {"4", "access_allRenewal"},
                                                           {"5", "access_expiredClean"}, {"6", "access_takeOutAll"}};
    for (const auto &[code, key] : types)
        EXPECT_EQ(AccessManagerMainLogic::getOperateTypeDesc(QString::fromLatin1(code)), Messages::text(key));
    EXPECT_EQ(AccessManagerMainLogic::getOperateTypeDesc(QStringLiteral("7")), QString());

    QList<AccessManagerSingleOperateRecord::SkuList> goods;
    for (int i = 1; i <= 12; ++i) {
        AccessManagerSingleOperateRecord::SkuList g;
        g.skuName = QStringLiteral("酒%1").arg(i);
        g.num = QStringLiteral("2");
        g.unitName = QStringLiteral("瓶");
        goods << g;
    }
    const QString desc = AccessManagerMainLogic::getOperateGoodsListDesc(goods);
    EXPECT_EQ(desc.split(u'\n').size(), 10);
    EXPECT_TRUE(desc.startsWith(QStringLiteral("酒1 x 2瓶\n酒2 x 2瓶")));
    EXPECT_EQ(AccessManagerMainLogic::getOperateGoodsListDesc(std::nullopt), QString());

    EXPECT_EQ(AccessManagerMainLogic::getHintText(std::nullopt), Messages::text("access_namePhoneOrder"));
    EXPECT_EQ(AccessManagerMainLogic::getHintText(QStringLiteral("2")), Messages::text("access_phone"));
    EXPECT_EQ(AccessManagerMainLogic::getHintText(QStringLiteral("3")), Messages::text("access_order"));
}

TEST_F(AccessManagerTest, AClosedManagerStartsNoReloadForASearchTypedBeforeItClosed)
{
    make();
    const int before = count(kOrders);
    logic->setSearchText(QStringLiteral("Wang"));
    logic->onClose();
    EXPECT_TRUE(logic->searchText().isEmpty());
    clock.advance(AccessManagerMainLogic::searchQuietMs);
    logic->setSearchText(QStringLiteral("Li"));
    clock.advance(AccessManagerMainLogic::searchQuietMs);
    logic->onClose();
    // A request started after the quiet time has reached the server before this later one.
    bool done = false;
    auto later = [](AccessManagerMainLogic *l, bool *out) -> QCoro::Task<> {
        co_await l->fetchLocationList();
        *out = true;
    }(logic, &done);
    ASSERT_TRUE(until([&] { return done; }));
    EXPECT_EQ(count(kOrders), before);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccessManagerTest);
