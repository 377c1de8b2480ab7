// Esc on the program's real window over the pages that need the server's records or a shop's
// switch to be reached: the shift pages with an open shift and a shift handed over, the stall
// editors of the print settings, the deposit taken while a table opens, and the split bill of a
// table to settle. Each is reached by the taps a cashier makes, left by one Esc, and the page
// beneath has the keys again; the dialogs their taps open close by one Esc and nothing else
// happens.
#include "esc_walk_fixture.h"

#include "module/aa_pay/split_model.h"

#include <QDateTime>

namespace esc_on_the_routes_test {

using namespace esc_on_the_window_test;

qint64 shiftStart() { return QDateTime(QDate(2026, 12, 28), QTime(7, 4, 9)).toMSecsSinceEpoch(); }

// The walks of this file, over the fixture of the area walked.
template <class Fixture>
class RoutesWalks : public Fixture {
protected:
    // The page reached by tapping `taps` one after another, each once it is on screen.
    void reach(const QStringList &taps, const QString &route)
    {
        this->tapInTurn(taps);
        if (this->HasFatalFailure())
            return;
        ASSERT_TRUE(this->passTime([&] {
            return this->currentRoute() == route && !RequestLoading::isShown() && this->focusIn(route);
        }, 2000)) << "on " << this->routes().join(u' ').toStdString() << ", the focus in " << this->focusName().toStdString();
    }
};

// The shift page of a shop with handover on: the cashier's shift open since the morning, one
// shift handed over in the history, a refund and a reverse settlement in the figures.
class EscOnTheShiftPagesTest : public RoutesWalks<EscOnTheWindowTest> {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheWindowTest::shopConfig();
        config["reverseFlag"] = "1";
        return config;
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        const auto detail = [this](const char *path, Json body) {
            server.setReply(QString::fromLatin1(path), FakeReply::envelope("00", "ok", {{"detail", std::move(body)}}));
        };
        server.setReply("shop/shopManage/v1/queryShopShift",
                        FakeReply::envelope("00", "ok", {{"rows", {{{"shiftId", "S1"}, {"shiftName", "早班"},
                                                                    {"startTime", "06:30"}, {"endTime", "11:00"}}}}}));
        detail("report/tessaryReport/v1/queryOpenShiftList",
               {{"createUser", "staff-1"}, {"createUserName", "王小明"}, {"handoverStartTime", shiftStart()},
                {"notHandoverShiftNum", 1}, {"shiftListId", "SL-9"}, {"finishOrderNum", 3}});
        detail("report/tessaryReport/v1/beginHandoverShift", {{"notFinishOrderNum", 0}, {"notFinishedOrderFlag", "1"}});
        detail("report/tessaryReport/v1/queryHandoverShiftList",
               {{"handoverShiftList", {{"shiftName", "早班"}, {"createUserName", "王小明"}, {"handoverModel", "0"},
                                       {"handoverStartTime", shiftStart()}}}});
        detail("report/tessaryReport/v1/collectionStatistics",
               {{"collectionStatisticsList", {{{"paymentName", "现金"}, {"num", 3}, {"collectionAmount", 9000}}}},
                {"handoverShiftList", {{"totalAmount", 9000}, {"cashAmount", 9000}, {"pettyCash", 0}, {"handoverCashAmount", 9000}}}});
        server.setReply("report/tessaryReport/v1/shiftRefundOrderStatistics",
                        FakeReply::envelope("00", "ok", {{"detail", Json::array({{{"type", "1"}, {"num", 1}, {"amount", 1200}}})}}));
        server.setReply("report/tessaryReport/v1/reverseOrderStatistics",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", Json::array({{{"reverseType", "1"}, {"num", 1}, {"amount", 200},
                                                                      {"oriOutOrderIdList", {"N1"}}}})}}));
        server.setReply("report/tessaryReport/v1/pageHandoverShiftList",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", {{{"shiftListId", "SL-8"}, {"shiftName", "早班"}, {"shiftStatus", "1"},
                                                        {"createUser", "staff-1"}, {"createUserName", "王小明"},
                                                        {"handoverStartTime", shiftStart()},
                                                        {"handoverEndTime", shiftStart() + 3600000}, {"totalAmount", 9000}}}},
                                             {"total", 1}}));
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheShiftPagesTest);

// The handover's detail and the detail of a shift in the history, each left by one Esc; the
// handover, the figures' note, the refunds and the reverse settlements over the detail, the
// history's dates and staff, and the handover's word on orders still to settle close by one Esc
// each. With no shift open, the open-shift dialog likewise.
TEST_F(EscOnTheShiftPagesTest, theShiftDetailsAndTheirDialogsAreLeftByOneEsc)
{
    const QString shifts = QStringLiteral("/changeShiftView");
    const QString detail = QStringLiteral("/changeShiftMingDetail");
    const QString history = QStringLiteral("/changeShiftListView");
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    // The handover's detail takes the shift page's place.
    walk(more, {QStringLiteral("moreTile_change_shifts"), QStringLiteral("beginShiftButton")}, detail);
    if (HasFatalFailure())
        return;

    // Over the handover's detail.
    reach({QStringLiteral("moreTile_change_shifts"), QStringLiteral("beginShiftButton")}, detail);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] {
        const QList<QQuickItem *> links = findAll(QStringLiteral("reverseStatisticsDetailLink"));
        return onScreen("refundWarningLink_0") && !links.isEmpty() && drawn(links.last());
    }, 1000)) << "no refunds or reverse settlements in the figures";
    for (const char *entry :
         {"handoverButton", "changeShiftDescTag", "refundWarningLink_0", "changeShiftDetailBody>reverseStatisticsDetailLink"}) {
        dialogWalk(entry, {QString::fromLatin1(entry)}, keysIn("/changeShiftMingDetail"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    // The history: its shift's detail and its dates.
    reach({QStringLiteral("moreTile_change_shifts"), QStringLiteral("hasShiftHistoryButton")}, history);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("shiftListDetail_0") != nullptr; }, 1000)) << "no shift in the history";
    walk(history, {QStringLiteral("shiftListDetail_0")}, detail);
    menuWalk(history, {QStringLiteral("shiftListStaff")});
    dialogWalk("the history's dates", {QStringLiteral("shiftListTimeBox")}, keysIn("/changeShiftListView"));
    ASSERT_TRUE(backTo("/changeShiftView")) << focusName().toStdString();
    // Orders still to settle: the handover asks whether to go on, or says it cannot go on; either
    // closes by one Esc and the shift page stays.
    for (const char *flag : {"1", "0"}) {
        server.setReply("report/tessaryReport/v1/beginHandoverShift",
                        FakeReply::envelope("00", "ok", {{"detail", {{"notFinishOrderNum", 2}, {"notFinishedOrderFlag", flag}}}}));
        dialogWalk(flag, {QStringLiteral("beginShiftButton")}, keysIn("/changeShiftView"));
        if (HasFatalFailure())
            return;
    }
    // The shifts not handed over, by the link of the open shift's page.
    walk(shifts, {QStringLiteral("notHandoverShiftLink")}, history);
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    // No shift open: the page offers to open one, and its history.
    server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", false}}));
    reach({QStringLiteral("moreTile_change_shifts")}, shifts);
    if (HasFatalFailure())
        return;
    dialogWalk("open a shift", {QStringLiteral("openShiftsButton")}, keysIn("/changeShiftView"));
    walk(shifts, {QStringLiteral("openShiftHistoryButton")}, history);
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 1 + 4 + 3 + 2 + 1 + 2);
}

// The print settings' stall tab, its three kinds of stall each with no stall yet.
class EscOnTheStallEditorsTest : public RoutesWalks<EscOnTheWindowTest> {
protected:
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        // One stall of each kind ("0" cashier, "1" kitchen, "2" label), listed by its kind.
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            const bool list = r.path.endsWith(QLatin1String("shop/busiConfig/v1/listStall"));
            if (!list && !r.path.endsWith(QLatin1String("shop/busiConfig/v1/detailStall")))
                return std::nullopt;
            const Json body = Json::parse(r.bodyText().toStdString());
            const std::string kind = list ? body.value("stallType", std::string("0")) : body.value("stallId", std::string("s-0")).substr(2);
            const Json stall = {{"stallId", "s-" + kind}, {"stallName", "档口 " + kind}, {"stallType", kind}, {"printType", "0"},
                                {"orderOrigin", Json::array({"1"})}, {"orderSort", "1"}, {"showGoodsGroup", "1"},
                                {"mergeSameGoods", "1"}};
            if (list)
                return FakeReply::envelope("00", "ok", {{"total", 1}, {"rows", Json::array({stall})}});
            return FakeReply::envelope("00", "ok", {{"detail", stall}});
        });
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheStallEditorsTest);

// A stall's editor of each kind, opened by its tile, and a new stall's, opened by the add tile, are
// left by one Esc to the stall tab, and a stall's delete asks first and closes by one Esc; the
// choosers and drop-downs a new stall's fields open close by one Esc each, and the editor keeps
// the keys.
TEST_F(EscOnTheStallEditorsTest, eachStallEditorAndWhatItsFieldsOpenAreLeftByOneEsc)
{
    const QString settings = QStringLiteral("/configManager");
    ASSERT_TRUE(open("titleBarButton_printers", "/configManager"));
    ASSERT_TRUE(tap("configManagerTab_1"));
    struct Editor {
        const char *selector;
        const char *list;
        const char *route;
        QStringList dialogs;
        QStringList drops;
        QStringList menus;
    };
    const Editor editors[] = {
        {"boothSelector_0", "boothCashier", "/boothCashierEdit",
         {QStringLiteral("boothEditOrderSource"), QStringLiteral("boothEditArea")},
         {QStringLiteral("boothEditSort"), QStringLiteral("boothEditShowGoods"), QStringLiteral("boothEditMerge"),
          QStringLiteral("boothEditLanguage")},
         {}},
        {"boothSelector_1", "boothKitchen", "/boothKitchenEdit",
         {QStringLiteral("boothEditOrderSource"), QStringLiteral("boothEditArea"), QStringLiteral("boothGoodsSource_0")},
         {QStringLiteral("boothEditLanguage")},
         {QStringLiteral("boothEditPrintType")}},
        {"boothSelector_2", "boothTag", "/boothTagEdit",
         {QStringLiteral("boothEditOrderSource"), QStringLiteral("boothEditArea")},
         {QStringLiteral("boothEditLanguage")},
         {QStringLiteral("boothEditPrintType")}},
    };
    int expected = 0;
    for (const Editor &editor : editors) {
        SCOPED_TRACE(editor.route);
        ASSERT_TRUE(until(keysIn("/configManager"), 5000)) << focusName().toStdString();
        tapInTurn({QString::fromLatin1(editor.selector)});
        if (HasFatalFailure())
            return;
        const QString list = QString::fromLatin1(editor.list);
        ASSERT_TRUE(passTime([&] { return onScreen(list + QStringLiteral("Tile_0")) != nullptr; }, 1000)) << "no stall";
        walk(settings, {list + QStringLiteral("Tile_0")}, QString::fromLatin1(editor.route));
        dialogWalk("delete a stall", {list + QStringLiteral("TileDelete_0")}, keysIn("/configManager"));
        walk(settings, {list + QStringLiteral("AddTile")}, QString::fromLatin1(editor.route));
        if (HasFatalFailure())
            return;
        reach({list + QStringLiteral("AddTile")}, QString::fromLatin1(editor.route));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(atRest());
        for (const QString &field : editor.dialogs) {
            dialogWalk(field.toLatin1().constData(), {field}, keysIn(editor.route));
            if (HasFatalFailure())
                return;
        }
        menuWalk(QString::fromLatin1(editor.route), editor.drops, QStringLiteral("selectedItemDropPopup"));
        if (HasFatalFailure())
            return;
        menuWalk(QString::fromLatin1(editor.route), editor.menus);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(backTo("/configManager")) << focusName().toStdString();
        expected += 3 + int(editor.dialogs.size() + editor.drops.size() + editor.menus.size());
    }
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, expected);
}

// A table opened with a deposit: the deposit page comes first; the dial codes and keypads of its
// form close by one Esc each, one Esc more leaves it, and the road goes on to the table's ordering
// page, which has the keys.
class EscOnTheDepositOpeningTest : public RoutesWalks<EscOnTheDineInRoadTest> {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheDineInRoadTest::shopConfig();
        config["depositRequiredOpenTable"] = "1";
        return config;
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheDepositOpeningTest);

TEST_F(EscOnTheDepositOpeningTest, theDepositPageOfAnOpeningIsLeftByOneEscToTheOrdering)
{
    const QString deposit = QStringLiteral("/tableOpenReceiveEarnestMoneyMain");
    const QString ordering = QStringLiteral("/afterOrderMeal");
    ASSERT_TRUE(passTime([&] { return onScreen("tableCard_A01") != nullptr; }, 1000));
    tapInTurn({QStringLiteral("tableCard_A01"), QStringLiteral("tableOpenDeposit")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return currentRoute() == deposit && !RequestLoading::isShown() && focusIn(deposit); }, 2000))
        << "on " << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    ASSERT_TRUE(atRest());
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/openTableV2")).size(), 1);
    // The form's dial codes and keypads close by one Esc each, and the deposit page stays.
    for (const auto &[field, popup] : {std::pair{"receiveEarnestMoneyDialCode", "receiveEarnestMoneyAreaPopup"},
                                       std::pair{"receiveEarnestMoneyPhone", "receiveEarnestMoneyPhonePopup"},
                                       std::pair{"receiveEarnestMoneyAmount", "receiveEarnestMoneyAmountPopup"}}) {
        menuWalk(deposit, {QString::fromLatin1(field)}, QString::fromLatin1(popup));
        if (HasFatalFailure())
            return;
    }
    const qsizetype toastsBefore = toastsSeen.size();
    walked.insert(deposit);
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return routes() == QStringList({QStringLiteral("/table"), ordering}); }, 2000))
        << "after Esc: " << routes().join(u' ').toStdString();
    ASSERT_TRUE(until([&] { return focusIn(ordering); }, 5000)) << focusName().toStdString();
    ASSERT_TRUE(atRest());
    EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
    EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/openTableV2")).size(), 1) << "the table is opened once";
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 3);
}

// The checkout of a table to settle in a shop that splits bills: two dishes on the bill, the split
// kept by the server as it is edited.
class EscOnTheSplitBillTest : public RoutesWalks<EscOnTheDineInCheckoutTest> {
protected:
    Json shopConfig() const override
    {
        Json config = EscOnTheDineInCheckoutTest::shopConfig();
        config["isOpenAABill"] = "1";
        return config;
    }
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        const Json lines = Json::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}},
                                        {{"itemId", "i-2"}, {"skuName", "米饭"}, {"price", 200}, {"num", 1}, {"spuType", "0"}}});
        server.setReply("shop/tessaryBusi/v1/previewOrderInfo",
                        FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 4000},
                                                         {"goodsAmount", 4000}, {"totalAmount", 4000}}));
        split.addLine("i-1", "宫保鸡丁", 3800);
        split.addLine("i-2", "米饭", 200);
        split.addBill();
        split.addBill();
        server.setResponder([this](const CapturedRequest &r) { return split.answer(r); });
    }
    QList<std::string> splitEdits() const
    {
        QList<std::string> out;
        for (const CapturedRequest &r : server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/handlePostOrderBill")))
            out << Json::parse(r.bodyText().toStdString()).value("handleType", std::string());
        return out;
    }
    SplitModel split;
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheSplitBillTest);

// The split's count closes by one Esc and splits nothing; the split editor it leads to is left by
// one Esc as by its back arrow: the server is told that the editing ends, and the checkout beneath
// has the keys.
TEST_F(EscOnTheSplitBillTest, theSplitCountAndTheSplitEditorAreLeftByOneEsc)
{
    const QString checkout = QStringLiteral("/afterAccountCashier");
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("splitButton") != nullptr; }, 1000)) << "no split entry";
    dialogWalk("the split's count", {QStringLiteral("splitButton")}, keysIn("/afterAccountCashier"));
    EXPECT_TRUE(splitEdits().isEmpty()) << "a split was asked by Esc";
    walk(checkout, {QStringLiteral("splitButton"), QStringLiteral("splitNumKey_2"), QStringLiteral("splitNumDetermine")},
         QStringLiteral("/splitGoodsView"));
    if (HasFatalFailure())
        return;
    // The end of the editing is sent and not awaited by the page.
    EXPECT_TRUE(until([&] { return splitEdits().size() >= 2; }, 5000));
    EXPECT_EQ(splitEdits(), (QList<std::string>{"1", "9"})) << "the editing was not ended on the server";

    // An edited split: Esc asks first, as the back arrow does; that question closes by one Esc and
    // the editor stays, with the keys and its edit.
    const QString editor = QStringLiteral("/splitGoodsView");
    reach({QStringLiteral("splitButton"), QStringLiteral("splitNumKey_2"), QStringLiteral("splitNumDetermine")}, editor);
    if (HasFatalFailure())
        return;
    tapInTurn({QStringLiteral("billViewAddBill")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(until([&] { return splitEdits().size() == 4; }, 5000)) << "no bill added";
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return onScreen("alertContent") && focusInADialog(); }, 1000))
        << "Esc on an edited split: " << routes().join(u' ').toStdString() << " " << openNames().join(u' ').toStdString();
    EXPECT_EQ(onScreen("alertContent")->property("text").toString(), Messages::text("aa_split_not_save"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0; }, 5000)) << openNames().join(u' ').toStdString();
    EXPECT_EQ(currentRoute(), editor);
    ASSERT_TRUE(until(keysIn("/splitGoodsView"), 5000)) << focusName().toStdString();
    EXPECT_EQ(splitEdits().size(), 4) << "nothing was sent";
    dialogWalk("leaving an edited split", {QStringLiteral("splitGoodsBack")}, keysIn("/splitGoodsView"));
    // Leaving it after all: the checkout has the keys again.
    tapInTurn({QStringLiteral("splitGoodsBack"), QStringLiteral("alertConfirm")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return currentRoute() == checkout && focusIn(checkout); }, 2000)) << focusName().toStdString();
    EXPECT_TRUE(until([&] { return splitEdits().size() == 5; }, 5000));
    EXPECT_EQ(splitEdits().value(4), "9");
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 3);
}

} // namespace esc_on_the_routes_test
