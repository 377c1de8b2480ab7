// Esc on the program's real window, as a cashier meets it: from a fresh login, without a click on
// a field first, every page reached by its taps is left by one Esc, and the page beneath has the
// keys again; every dialog opened by its caller's tap is closed by one Esc and nothing else
// happens. X gives Esc its text ("\x1b"), which the offscreen walks (way_back_flow_test.cpp) never
// send. A page or dialog that keeps Esc is listed with its reason.
#include "esc_walk_fixture.h"

namespace esc_on_the_window_test {

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheWindowTest);

// The title bar's pages and drawers of the home page.
TEST_F(EscOnTheWindowTest, theTitleBarsPagesAndDrawersAreLeftByOneEsc)
{
    const QString home = QStringLiteral("/table");
    for (const auto &[button, route] : {std::pair{"titleBarButton_more", "/moreView"},
                                        std::pair{"titleBarButton_orders", "/orderDetailMain"},
                                        std::pair{"titleBarButton_members", "/vipManagerMain"},
                                        std::pair{"titleBarButton_printers", "/configManager"}}) {
        walk(home, {QString::fromLatin1(button)}, QString::fromLatin1(route));
        if (HasFatalFailure())
            return;
    }
    for (const auto &[button, panel] : {std::pair{"titleBarButton_connection", "connectionMonitorPanel"},
                                        std::pair{"titleBarButton_messageCenter", "messageCenterMain"},
                                        std::pair{"titleBarButton_personalCenter", "endDrawerUserInfo"}}) {
        drawerWalk(home, button, panel);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(walks, 7);
}

// Every page a tile of the More page opens, and the More page itself.
TEST_F(EscOnTheWindowTest, theMorePageAndEveryPageOfItsTilesAreLeftByOneEsc)
{
    const QString home = QStringLiteral("/table");
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(tap("titleBarButton_more"));
    ASSERT_TRUE(passTime([&] { return currentRoute() == more && focusIn(more); }, 1000));
    const std::pair<const char *, const char *> tiles[] = {
        {"orderForm", "/orderDetailMain"},
        {"reportForms", "/managementMain"},
        {"memberManage", "/vipManagerMain"},
        {"commodityManage", "/commodityManagerMainPage"},
        {"gateManage", "/configManager"},
        {"aggregatedTakeout", "/takeAwayPageMain"},
        {"printerManage", "/configManager"},
        {"sellClear", "/sellClearView"},
        {"access_product_access", "/accessManagerMain"},
        {"vouchers_verify", "/vouchesVerifyMain"},
        {"change_shifts", "/changeShiftView"},
        {"earnest_money_deposit_title", "/earnestMoneyMain"},
        {"call_food_pick_up_logo_title", "/callFoodPickUpMain"},
        {"account_management", "/accountManagerView"},
        {"set_setup", "/setUpMain"},
    };
    for (const auto &[tile, route] : tiles) {
        walk(more, {QStringLiteral("moreTile_") + QString::fromLatin1(tile)}, QString::fromLatin1(route));
        if (HasFatalFailure())
            return;
    }
    // The More page itself, back to the home page.
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{home}; }, 500)) << routes().join(u' ').toStdString();
    ASSERT_TRUE(until([&] { return focusIn(home); }, 5000)) << focusName().toStdString();
    EXPECT_EQ(walks, 15);
}

// The dialogs a cashier opens on the home page's drawer and the back-office pages.
TEST_F(EscOnTheWindowTest, everyDialogOpenedByItsTapIsClosedByOneEscAndNothingElseHappens)
{
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    dialogWalk("change password", {QStringLiteral("drawerEditPassword")}, keysInTheDrawer());
    dialogWalk("the update offer", {QStringLiteral("entryVersion")}, keysInTheDrawer());
    dialogWalk("log out", {QStringLiteral("drawerLogout")}, keysInTheDrawer());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/table"), 5000)) << focusName().toStdString();

    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    dialogWalk("the back-office notice", {QStringLiteral("moreTile_tessaryBackground")}, keysIn("/moreView"));
    ASSERT_TRUE(open("moreTile_memberManage", "/vipManagerMain"));
    // With no shift open, New member asks to open one first.
    server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", false}}));
    dialogWalk("open a shift", {QStringLiteral("vipMemberAdd")}, keysIn("/vipManagerMain"));
    server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", true}}));
    dialogWalk("New member", {QStringLiteral("vipMemberAdd")}, keysIn("/vipManagerMain"));
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/moreView"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(open("moreTile_commodityManage", "/commodityManagerMainPage"));
    dialogWalk("add type", {QStringLiteral("addGoods")}, keysIn("/commodityManagerMainPage"));
    dialogWalk("add a classification", {QStringLiteral("addGroup")}, keysIn("/commodityManagerMainPage"));
    EXPECT_EQ(walks, 8);
}

// Goods management with its one dish: the dish's sale switch, delete and editor, the
// classification's menu, rename and delete, the batch sorts, and the goods type chooser's editors
// and spreadsheet import; within the goods editor, its choosers' dialogs close by one Esc and the
// editor keeps the keys.
TEST_F(EscOnTheWindowTest, theGoodsManagementsDialogsCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_commodityManage", "/commodityManagerMainPage"));
    ASSERT_TRUE(passTime([&] { return onScreen("goodsTile_0") != nullptr; }, 1000)) << "no dish";
    const std::pair<const char *, QStringList> entries[] = {
        {"the dish off sale", {QStringLiteral("goodsStatus")}},
        {"delete the dish", {QStringLiteral("goodsDelete")}},
        {"the dish's editor", {QStringLiteral("goodsEdit")}},
        {"rename the classification", {QStringLiteral("classifyMore"), QStringLiteral("classifyPopupItem_0")}},
        {"delete the classification", {QStringLiteral("classifyMore"), QStringLiteral("classifyPopupItem_1")}},
        {"sort the classifications", {QStringLiteral("sortGroups")}},
        {"sort the goods", {QStringLiteral("sortGoods")}},
        {"a new dish", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypeGeneral")}},
        {"a new weighed dish", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypeWeighed")}},
        {"a new set meal", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypePackage")}},
        {"the spreadsheet import", {QStringLiteral("addGoods"), QStringLiteral("createGoodTypeExcel")}},
    };
    for (const auto &[label, taps] : entries) {
        dialogWalk(label, taps, keysIn("/commodityManagerMainPage"));
        if (HasFatalFailure())
            return;
    }
    // The goods editor's own dialogs, over the editor.
    ASSERT_TRUE(tap("addGoods"));
    ASSERT_TRUE(passTime([&] { return onScreen("createGoodTypeGeneral") != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tap("createGoodTypeGeneral"));
    const auto keysInTheEditor = [this] { return onScreen("addCommodityDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheEditor(); }, 1000)) << focusName().toStdString();
    for (const char *chooser : {"addSpecLink", "methodChooserTap", "attachChooserTap", "addCommodityBody>labelChooserTap",
                                "addCommodityBody>stallChooserTap"}) {
        dialogWalk(chooser, {QString::fromLatin1(chooser)}, keysInTheEditor);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/commodityManagerMainPage"), 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 11 + 5);
}

// The members page with one member: its recharge and its details; over the details, its points,
// editor and recharge dialogs close by one Esc and the details keep the keys.
TEST_F(EscOnTheWindowTest, theMembersDialogsCloseByOneEscEach)
{
    const Json member = {{"memberId", "M1"}, {"tel", "13812345678"}, {"countryDialCode", "86"}, {"cardNo", "C-M1"},
                         {"name", "王小明"}, {"levelName", "金卡"}, {"deleteStatus", 0}, {"balanceSum", 12345},
                         {"balanceActual", 10000}, {"balancePresent", 2345}, {"createTime", 1766908800000LL}};
    server.setReply("vip/memberMgt/v1/searchMemberPage",
                    FakeReply::envelope("00", "ok",
                                        {{"data", {{"chargeMember", 1}, {"consumeMember", 1}, {"newMember", 1},
                                                   {"page", {{"items", Json::array({member})}, {"pageNum", 1}, {"pageSize", 20},
                                                             {"total", 1}}}}}}));
    ASSERT_TRUE(open("titleBarButton_members", "/vipManagerMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("vipMemberView_0") != nullptr; }, 1000)) << "no member";
    dialogWalk("a member's recharge", {QStringLiteral("vipMemberRecharge_0")}, keysIn("/vipManagerMain"));
    dialogWalk("a member's details", {QStringLiteral("vipMemberView_0")}, keysIn("/vipManagerMain"));
    // The details give their place to the dialog each of their actions opens.
    for (const auto &[action, dialog] : {std::pair{"memberDetailsExchangePoints", "editScoreDialog"},
                                         std::pair{"memberDetailsEdit", "addMemberDialog"},
                                         std::pair{"memberDetailsRecharge", "memberRechargeDialog"}}) {
        dialogWalk(action, {QStringLiteral("vipMemberView_0"), QString::fromLatin1(action)}, keysIn("/vipManagerMain"), dialog);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 2 + 3);
}

// The back office's inner pages and the dialogs of its pages: the shift history of the shift
// page, the date and filter dialogs of the order records, the printer kinds and a network
// printer's steps of the print settings, the quick-pay page of the settings.
TEST_F(EscOnTheWindowTest, theBackOfficesInnerPagesAndDialogsAreLeftByOneEsc)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_change_shifts", "/changeShiftView"));
    walk(QStringLiteral("/changeShiftView"), {QStringLiteral("hasShiftHistoryButton")}, QStringLiteral("/changeShiftListView"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_orderForm", "/orderDetailMain"));
    dialogWalk("the records' dates", {QStringLiteral("orderRecordRange")}, keysIn("/orderDetailMain"));
    dialogWalk("the records' filter", {QStringLiteral("orderRecordMoreScreen")}, keysIn("/orderDetailMain"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_printerManage", "/configManager"));
    dialogWalk("the printer kinds", {QStringLiteral("printerAddItem")}, keysIn("/configManager"));
    dialogWalk("a network printer's steps", {QStringLiteral("printerAddItem"), QStringLiteral("printerTypeItem_1")},
               keysIn("/configManager"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_set_setup", "/setUpMain"));
    walk(QStringLiteral("/setUpMain"), {QStringLiteral("setUpSection_1"), QStringLiteral("quickPaySettingRow")},
         QStringLiteral("/custonPaySetUpDetailView"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 6);
}

// Every pane of the settings page, chosen by its tap, leaves the page by one Esc; the dialogs a
// pane's rows open close by one Esc and the page keeps the keys. The print settings' tabs and the
// printer kinds' pages likewise.
TEST_F(EscOnTheWindowTest, theSettingsPanesThePrintSettingsAndTheirDialogsAreLeftByOneEsc)
{
    // Calling numbers is on: the call-number pane shows its rows.
    server.setReply("shop/shopManage/v1/queryCallNumberConfig",
                    FakeReply::envelope("00", "ok", {{"detail", {{"callNumberFlag", "1"}, {"voiceCallFlag", "1"}}}}));
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    for (int section = 0; section <= 8; ++section) {
        walk(more, {QStringLiteral("moreTile_set_setup"), QStringLiteral("setUpSectionList>setUpSection_%1").arg(section)},
             QStringLiteral("/setUpMain"));
        if (HasFatalFailure())
            return;
    }
    const std::pair<int, const char *> paneDialogs[] = {
        {2, "peripheralScaleRow"},
        {2, "peripheralDisplayRow"},
        {4, "largeScreenAddCell"},
        {5, "callFoodPickUpSetupOrderSources"},
        {5, "callFoodPickUpSetupTimeout"},
        {5, "callFoodPickUpSetupScroll>callFoodPickUpSetupTerminals"},
    };
    ASSERT_TRUE(open("moreTile_set_setup", "/setUpMain"));
    for (const auto &[section, row] : paneDialogs) {
        dialogWalk(row, {QStringLiteral("setUpSectionList>setUpSection_%1").arg(section), QString::fromLatin1(row)},
                   keysIn("/setUpMain"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    for (int tab = 1; tab <= 3; ++tab) {
        walk(more, {QStringLiteral("moreTile_printerManage"), QStringLiteral("configManagerTab_%1").arg(tab)},
             QStringLiteral("/configManager"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(open("moreTile_printerManage", "/configManager"));
    // The cloud, USB and Bluetooth printers' pages (the network printer's is walked above), and
    // the listed printer's editor.
    for (const char *kind : {"printerTypeItem_0", "printerTypeItem_2", "printerTypeItem_4"}) {
        dialogWalk(kind, {QStringLiteral("printerAddItem"), QString::fromLatin1(kind)}, keysIn("/configManager"));
        if (HasFatalFailure())
            return;
    }
    dialogWalk("a printer's editor", {QStringLiteral("printerEditeBtn_0")}, keysIn("/configManager"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 9 + 6 + 3 + 4);
}

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscInTheBackOfficeTest);

// Deposits: the records tab, a deposit's refund and transfer, the records' dates and drop-downs.
// Storage: the new deposit's goods page and its days, location and waiter; the management tab's
// drop-downs, dates, locations, settings and a kept order's take-out. Credit: a new customer, a
// customer's repayment, editor and delete question, a customer's debts (an inner view, left by
// Esc to the list), the orders tab. Call numbers: the history tab.
TEST_F(EscInTheBackOfficeTest, theDepositsStorageAndCreditPagesAndTheirDialogsAreLeftByOneEsc)
{
    const QString more = QStringLiteral("/moreView");
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));

    walk(more, {QStringLiteral("moreTile_earnest_money_deposit_title"), QStringLiteral("earnestMoneyMainTab_1")},
         QStringLiteral("/earnestMoneyMain"));
    ASSERT_TRUE(open("moreTile_earnest_money_deposit_title", "/earnestMoneyMain"));
    ASSERT_TRUE(tap("earnestMoneyMainTab_1"));
    ASSERT_TRUE(passTime([&] { return onScreen("earnestMoneyDetailActions") != nullptr; }, 1000)) << "no deposit's detail";
    for (const char *button : {"earnestMoneyDetailRefund", "earnestMoneyDetailTransfer", "earnestMoneyDetailTimeRange"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/earnestMoneyMain"));
        if (HasFatalFailure())
            return;
    }
    menuWalk(QStringLiteral("/earnestMoneyMain"),
             {QStringLiteral("earnestMoneyDetailStatusMenu"), QStringLiteral("earnestMoneyDetailStaffMenu")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_access_product_access", "/accessManagerMain"));
    walk(QStringLiteral("/accessManagerMain"), {QStringLiteral("newDepositNewAdd")}, QStringLiteral("/selectAccessProductView"));
    for (const char *row : {"accessInfoDay", "accessInfoLocation", "accessInfoWaiter"}) {
        dialogWalk(row, {QString::fromLatin1(row)}, keysIn("/accessManagerMain"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(tap("accessManagerTab_1"));
    for (const char *button : {"accessTimeRange", "accessLocationManageButton", "accessSettingButton", "accessTakeOutButton"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/accessManagerMain"));
        if (HasFatalFailure())
            return;
    }
    menuWalk(QStringLiteral("/accessManagerMain"), {QStringLiteral("accessSearchType"), QStringLiteral("accessDateKind"),
                                                    QStringLiteral("accessStatusMenu"), QStringLiteral("accessLocationMenu")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_account_management", "/accountManagerView"));
    for (const char *button : {"accountCreate", "accountRepay_0", "accountEdit_0", "accountDelete_0"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/accountManagerView"));
        if (HasFatalFailure())
            return;
    }
    innerWalk("a customer's debts", {QStringLiteral("accountDetail_0")}, "accountPeopleDetailView", "accountManagerPeopleView",
              QStringLiteral("/accountManagerView"));
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    walk(more, {QStringLiteral("moreTile_account_management"), QStringLiteral("accountManagerTab_1")},
         QStringLiteral("/accountManagerView"));
    walk(more, {QStringLiteral("moreTile_call_food_pick_up_logo_title"), QStringLiteral("callFoodPickUpTab_1")},
         QStringLiteral("/callFoodPickUpMain"));
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 1 + 3 + 2 + 1 + 3 + 4 + 4 + 4 + 1 + 1 + 1);
}

// Storage: over the new deposit's days dialog, its custom days; over the locations dialog, a
// location's goods, its editor and a new location; each closes by one Esc and the dialog beneath
// keeps the keys.
TEST_F(EscInTheBackOfficeTest, theStoragesDialogsOverItsDialogsCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_access_product_access", "/accessManagerMain"));
    // The new deposit's days: its custom days over the days dialog.
    tapInTurn({QStringLiteral("accessInfoDay")});
    if (HasFatalFailure())
        return;
    const auto keysInTheDays = [this] { return onScreen("selectAccessDayDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheDays(); }, 1000)) << focusName().toStdString();
    dialogWalk("custom days", {QStringLiteral("accessDayCustom")}, keysInTheDays);
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/accessManagerMain"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(tap("accessManagerTab_1"));
    tapInTurn({QStringLiteral("accessLocationManageButton")});
    if (HasFatalFailure())
        return;
    const auto keysInTheLocations = [this] { return onScreen("accessLocationManagerDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheLocations() && onScreen("accessLocationGoods_0"); }, 1000))
        << focusName().toStdString();
    for (const char *button : {"accessLocationGoods_0", "accessLocationEdit_0", "accessLocationManagerAdd"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysInTheLocations);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/accessManagerMain"), 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(walks, 1 + 3);
}

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheOrderRecordsTest);

// A paid order's detail: the refund dialog on its whole and its partial tab, the reprint of its
// tickets and the reverse settlement each close by one Esc, and the records keep the keys.
TEST_F(EscOnTheOrderRecordsTest, theDetailsRefundReprintAndReverseCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_orders", "/orderDetailMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("orderDetailLeft") != nullptr; }, 1000)) << "no order's detail";
    const std::pair<const char *, QStringList> operations[] = {
        {"refund, whole", {QStringLiteral("orderDetailLeft")}},
        {"refund, part", {QStringLiteral("orderDetailLeft"), QStringLiteral("refundTab1")}},
        {"reprint", {QStringLiteral("orderDetailRight")}},
        {"reverse settlement", {QStringLiteral("orderDetailReverse")}},
    };
    for (const auto &[label, taps] : operations) {
        dialogWalk(label, taps, keysIn("/orderDetailMain"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(backTo("/table")) << focusName().toStdString();
    EXPECT_EQ(walks, 4);
}

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnFastFoodTest);

// With a dish on the cart, its line's discount and gift open their dialogs, each closed by one Esc,
// and the pay mode leads back to the goods by one Esc; the plate number its pay methods ask closes by
// one Esc, and no pay dialog follows.
TEST_F(EscOnFastFoodTest, theCartLinesDialogsCloseByOneEscEach)
{
    oneDishOnTheCart();
    if (HasFatalFailure())
        return;
    for (const char *button : {"quickMealDiscountButton", "quickMealGiftButton"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/quickMealMain"));
        if (HasFatalFailure())
            return;
    }
    // The pay mode, reached by "去支付", leads back to the goods by one Esc.
    innerWalk("the pay mode", {QStringLiteral("quickPayLast")}, "quickMealCheckoutPayMain", "quickMealGoodsSpuPage",
              QStringLiteral("/quickMealMain"));
    // In the pay mode, a pay method asks the plate number first: closed by Esc, no payment follows.
    ASSERT_TRUE(tap("quickPayLast"));
    ASSERT_TRUE(passTime([&] { return onScreen("quickMealCheckoutPayMain") && onScreen("payTypeItem") && !RequestLoading::isShown(); }, 1000));
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    dialogWalk("the plate number a first payment asks", {QStringLiteral("payMethodScan")}, keysIn("/quickMealMain"),
               "orderShortCode");
    EXPECT_EQ(walks, 4);
}

// Its title bar's pages and the call-number pop-up, the member search, the order's remark and
// plate number and the goods pages' rule close or leave by one Esc each.
TEST_F(EscOnFastFoodTest, itsPagesAndDialogsAreLeftByOneEsc)
{
    server.setReply("shop/shopManage/v1/queryCallNumberConfig",
                    FakeReply::envelope("00", "ok", {{"detail", {{"callNumberFlag", "1"}, {"voiceCallFlag", "1"}}}}));
    const QString fastFood = QStringLiteral("/quickMealMain");
    ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{fastFood} && focusIn(fastFood); }, 2000))
        << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    for (const auto &[button, route] : {std::pair{"titleBarButton_orders", "/orderDetailMain"},
                                        std::pair{"titleBarButton_members", "/vipManagerMain"},
                                        std::pair{"titleBarButton_printers", "/configManager"},
                                        std::pair{"titleBarButton_more", "/moreView"}}) {
        walk(fastFood, {QString::fromLatin1(button)}, QString::fromLatin1(route));
        if (HasFatalFailure())
            return;
    }
    // The call-number pop-up, the member search, the order's remark and its plate number.
    for (const char *button :
         {"titleBarButton_callNumber", "quickMealVipButton", "quickMealRemarkButton", "quickMealTopWay", "quickMealSetRule"}) {
        dialogWalk(button, {QString::fromLatin1(button)}, keysIn("/quickMealMain"));
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(walks, 4 + 5);
}

// The notice of a login ended elsewhere (the server's "JWT_KO" to a request the cashier's tap
// sent): Esc does what its one button "我知道了" does, and the login page has the keys.
TEST_F(EscOnTheWindowTest, theKickOutNoticeLeavesByOneEscToTheLogin)
{
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    server.setReply("shop/busiConfig/v1/queryVersion", FakeReply::envelope("JWT_KO", "elsewhere"));
    ASSERT_TRUE(tap("entryVersion"));
    ASSERT_TRUE(passTime([&] { return onScreen("alertContent") && focusInADialog() && !RequestLoading::isShown(); }, 1000))
        << focusName().toStdString();
    EXPECT_EQ(onScreen("alertContent")->property("text").toString(), Messages::text("token_third_expired"));
    ASSERT_TRUE(settled());
    recordOpenDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return onScreen("alertContent") == nullptr && currentRoute() == QStringLiteral("/login"); }, 2000))
        << "after Esc: " << routes().join(u' ').toStdString() << " " << openNames().join(u' ').toStdString();
    ASSERT_TRUE(until(keysIn("/login"), 5000)) << focusName().toStdString();
    EXPECT_EQ(openDialogs(), 0);
}

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheDineInRoadTest);

TEST_F(EscOnTheDineInRoadTest, theOpeningDialogAndTheOrderingPageAreLeftByOneEsc)
{
    ASSERT_TRUE(passTime([&] { return onScreen("tableCard_A01") != nullptr; }, 1000));
    dialogWalk("open a table", {QStringLiteral("tableCard_A01")}, keysIn("/table"));
    walk(QStringLiteral("/table"), {QStringLiteral("tableCard_A01"), QStringLiteral("tableOpenConfirm")},
         QStringLiteral("/afterOrderMeal"));
    EXPECT_EQ(walks, 2);
}

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheDineInCheckoutTest);

TEST_F(EscOnTheDineInCheckoutTest, itsDialogsCloseAndThePageLeavesByOneEscEach)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    dialogWalk("whole-bill discount", {QStringLiteral("discountEntry8")}, keysIn("/afterAccountCashier"));
    dialogWalk("reduction", {QStringLiteral("discountEntry9")}, keysIn("/afterAccountCashier"));
    dialogWalk("free order", {QStringLiteral("discountEntry10")}, keysIn("/afterAccountCashier"));
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    dialogWalk("the cash amount", {QStringLiteral("payMethodCash")}, keysIn("/afterAccountCashier"));
    ASSERT_TRUE(namePanelButton(QStringLiteral("退菜"), "returnDishesButton"));
    dialogWalk("the return-dishes drawer", {QStringLiteral("returnDishesButton")}, keysIn("/afterAccountCashier"));
    ASSERT_TRUE(namePanelButton(QStringLiteral("撤单"), "cancelOrderButton"));
    dialogWalk("cancel order", {QStringLiteral("cancelOrderButton")}, keysIn("/afterAccountCashier"));
    // The scan dialog closed by Esc: no scan was made, so no "扫码失败,请重新扫描" either.
    dialogWalk("the scan dialog", {QStringLiteral("payMethodScan")}, keysIn("/afterAccountCashier"));
    EXPECT_FALSE(toastsSeen.contains(Messages::text("vip_scanFailedToast")));
    ASSERT_TRUE(settled());
    walked.insert(QStringLiteral("/afterAccountCashier"));
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return routes() == QStringList{QStringLiteral("/table")}; }, 500)) << routes().join(u' ').toStdString();
    ASSERT_TRUE(until(keysIn("/table"), 5000)) << focusName().toStdString();
    EXPECT_EQ(walks, 7);
}

// A scanner's burst into the scan dialog pays with its code; while that payment is on its way its
// wait keeps Esc (the reason in the table below), and nothing is sent again.
TEST_F(EscOnTheDineInCheckoutTest, aScannedCodePaysAndThePaymentOnItsWayKeepsEsc)
{
    const QString payPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
    server.setReply(payPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(namePayMethods({QStringLiteral("payMethodCash"), QStringLiteral("payMethodScan")}));
    ASSERT_TRUE(tap("payMethodScan"));
    ASSERT_TRUE(passTime([&] { return onScreen("scanPayByTextFormDialog") && focusInADialog(); }, 1000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(scan(QStringLiteral("134567890123456789")));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }, 10000)) << "no payment sent";
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(server.requestsTo(payPath).value(0).bodyText().toStdString());
    EXPECT_EQ(body.value("authCode", ""), "134567890123456789");
    ASSERT_TRUE(passTime([&] { return onScreen("scanPayByTextFormDialog") == nullptr && openDialogs() > 0 && focusInADialog(); }, 500))
        << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    SCOPED_TRACE(keepsEsc()[2].what);
    const QStringList open = openNames();
    const int dialogs = openDialogs();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), dialogs) << "the wait went on Esc";
    EXPECT_EQ(openNames(), open);
    EXPECT_EQ(server.requestsTo(payPath).size(), 1) << "the payment is sent once";
}

// The receivable's "抹零" menu, tapped on the checkout: choosing a custom amount closes the menu
// before its dialog opens, so nothing of the menu stays drawn over the dialog's dim layer; the
// amount typed is wiped off with one request, and the page has the keys again.
TEST_F(EscOnTheDineInCheckoutTest, theWipeMenuClosesBeforeTheCustomAmountDialogOpens)
{
    const QString wipePath = QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount");
    openTheCheckout();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(passTime([&] { return onScreen("billReceivable") != nullptr; }, 1000));
    QQuickItem *receivable = onScreen("billReceivable");
    QQuickItem *action = nullptr;
    for (QQuickItem *item : findAll(QStringLiteral("billDetailAction")))
        if (receivable->isAncestorOf(item) && drawn(item))
            action = item;
    ASSERT_NE(action, nullptr);
    action->setObjectName(QStringLiteral("receivableWipe"));
    ASSERT_TRUE(tap("receivableWipe"));
    ASSERT_TRUE(passTime([&] { return onScreen("manualWipeOption4") != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tap("manualWipeOption4"));
    ASSERT_TRUE(passTime([&] { return onScreen("manualWipeKey_determine") != nullptr; }, 1000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(onScreen("manualWipeOptionPanel"), nullptr) << "the menu stays drawn with the dialog";
    ASSERT_TRUE(tap("manualWipeKey_1"));
    ASSERT_TRUE(tap("manualWipeKey_determine"));
    ASSERT_TRUE(passTime([&] { return !server.requestsTo(wipePath).isEmpty() && onScreen("manualWipeAmountDialog") == nullptr; }, 1000));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(server.requestsTo(wipePath).size(), 1);
    EXPECT_EQ(onScreen("manualWipeOptionPanel"), nullptr);
    EXPECT_TRUE(until(keysIn("/afterAccountCashier"), 5000)) << focusName().toStdString();
}

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscKeptOnTheWindowTest);

TEST_F(EscKeptOnTheWindowTest, theSyncCoverAndAForcedUpdateKeepEscForTheirReasons)
{
    for (const KeepsEsc &row : keepsEsc())
        EXPECT_NE(row.reason, nullptr) << row.what << " has no reason";
    // Esc while the login's data sync runs: the cover stays and the sync goes on to its end.
    logIn([&] {
        SCOPED_TRACE(keepsEsc()[0].what);
        ASSERT_TRUE(until([&] { return focusInADialog(); }, 5000)) << focusName().toStdString();
        ASSERT_TRUE(escape());
        ASSERT_TRUE(settled());
        EXPECT_NE(onScreen("progressDialog"), nullptr) << "the sync cover went on Esc";
        EXPECT_EQ(routes(), QStringList{QStringLiteral("/login")});
    });
    if (HasFatalFailure())
        return;
    // The server now forces an update: its offer keeps Esc.
    SCOPED_TRACE(keepsEsc()[1].what);
    server.setReply("shop/busiConfig/v1/queryVersion",
                    FakeReply::envelope("00", "ok",
                                        {{"detail", {{"versionName", "99.0.0.1"}, {"updateDesc", "Required"},
                                                     {"newUrl", "https://example.com/cashier-99.exe"},
                                                     {"forceUpdate", "1"}, {"toastUpdate", "1"}}}}));
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    ASSERT_TRUE(tap("entryVersion"));
    ASSERT_TRUE(passTime([&] { return onScreen("updateManagerDialog") && focusInADialog() && !RequestLoading::isShown(); }, 1000))
        << focusName().toStdString();
    EXPECT_EQ(onScreen("updateNotNow"), nullptr) << "a forced update offers no way past it";
    const int dialogs = openDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(settled());
    EXPECT_NE(onScreen("updateManagerDialog"), nullptr) << "the forced update went on Esc";
    EXPECT_EQ(openDialogs(), dialogs);
}

// The login page's toolbox, before any login.
TEST_F(EscKeptOnTheWindowTest, theLoginPagesToolboxIsLeftByOneEsc)
{
    walk(QStringLiteral("/login"), {QStringLiteral("helperLink")}, QStringLiteral("/helper"));
    EXPECT_EQ(walks, 1);
}

} // namespace esc_on_the_window_test
