// Esc on the goods and stock screens of the real window, reached by a cashier's taps with the
// shop's data served by the fake merchant server: the goods editor's add-on and practice libraries
// and their new-item dialogs, its stock dialog, the set meal editor's goods pickers and its
// optional-group editor; the sold-out page's stock dialog and its release; storage's quantity
// keypad; the deposit form's confirmation, after which nothing is placed.
#include "esc_walk_fixture.h"

namespace esc_on_goods_and_stock_test {

using esc_on_the_window_test::EscInTheBackOfficeTest;

// The back office of a shop with add-on and practice libraries, saved optional groups, a catalogue
// with a sold-out dish and a limited one, goods kept in storage, and cash among its pay methods.
class EscOnGoodsAndStockTest : public EscInTheBackOfficeTest {
protected:
    static constexpr const char *placePath = "shop/tessaryBusi/v1/placeDepositOrder";

    void serveLogin() override
    {
        EscInTheBackOfficeTest::serveLogin();
        server.setReply("shop/goodsManage/v1/listAttachGroup",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"attachGroupId", "AG1"}, {"attachGroupName", "小料"},
                                                                    {"attachVos", Json::array({{{"attachName", "珍珠"}, {"attachPrice", "100"},
                                                                                                {"attachSkuId", "as1"}, {"attachSpuId", "ap1"}}})}}})}}));
        server.setReply("shop/goodsManage/v1/listGoodsMethodGroup",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"methodGroupId", "MG1"}, {"methodGroupName", "辣度"},
                                                                    {"methodLists", Json::array({{{"methodId", "m1"}, {"methodName", "微辣"},
                                                                                                  {"methodPrice", "0"}}})}}})}}));
        server.setReply("shop/goodsManage/v1/listPackageSet",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"packageSetId", "PS1"}, {"packageSetName", "饮料任选"}, {"checkNum", "1"},
                                                                    {"numSelectionType", "1"}, {"isRepeatSelection", "2"},
                                                                    {"skuList", Json::array({{{"skuId", "k5"}, {"skuName", "可乐"},
                                                                                              {"addPrice", 0}, {"isDefault", "2"}}})}}})}}));
        // The catalogue the sold-out page, the set meal's pickers and the storage picker choose
        // from: 宫保鸡丁 sold out, 鱼香肉丝 with 3 left.
        const auto card = [](const char *sku, const char *name, Json stock) {
            return Json{{"skuId", sku}, {"spuId", std::string("spu-") + sku}, {"spuName", name}, {"skuName", name},
                        {"unitName", "份"}, {"spuType", "0"}, {"salePrice", 1800}, {"latestStockNum", std::move(stock)}};
        };
        storage.selectionGroups = Json::array({{{"groupId", "G1"}, {"groupName", "热菜"}, {"stockIsNotNullNum", 2},
                                                {"goodsLists", Json::array({card("k1", "宫保鸡丁", 0), card("k2", "鱼香肉丝", 3),
                                                                            card("k5", "可乐", nullptr)})}}});
        server.setReply("shop/goodsManage/v1/listSkuStockNotNull",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"skuId", "k1"}, {"skuName", "宫保鸡丁"}, {"spuId", "spu-k1"},
                                                                    {"spuType", "0"}, {"unitName", "份"}, {"latestStockNum", 0},
                                                                    {"isAutoLoad", "0"}}})}}));
        server.setReply("shop/goodsManage/v1/querySkuStockInfo",
                        FakeReply::envelope("00", "ok", {{"detail", {{"skuId", "k1"}, {"spuId", "spu-k1"}, {"latestStockNum", 0},
                                                                     {"isAutoLoad", "0"}}}}));
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({payMethod("c1", "1", "现金"), payMethod("s1", "2", "扫码支付")})}}));
        server.setReply("shop/basedataManage/v1/listAvailableCountries",
                        FakeReply::envelope("00", "ok",
                                            {{"countryVoList", Json::array({{{"countryCode", "CN"}, {"countryName", "中国"},
                                                                             {"countryDialCode", "86"}, {"phoneNumLength", 11}}})}}));
    }

    // Taps `taps` and waits until the dialog `name` is open with the keys.
    bool opens(const QStringList &taps, const char *name)
    {
        tapInTurn(taps);
        return !HasFatalFailure() && passTime([&] { return !RequestLoading::isShown() && keysInDialog(name)(); }, 1000) && atRest();
    }
    // One Esc on the top dialog, and `holder` has the keys again.
    bool closes(const std::function<bool()> &holder)
    {
        const int dialogs = openDialogs();
        return settled() && escape() && until([&] { return openDialogs() == dialogs - 1 && holder(); }, 5000) && settled();
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnGoodsAndStockTest);

// The goods editor: the choosers of its classification, unit and box; its stock and a variant's
// stock; its add-on and practice groups lead to the shop's library, whose new group and new option
// dialogs close by one Esc each and the library keeps the keys; the library, then the groups, close
// by one Esc. The set meal editor: its classification and label choosers, its fixed goods' picker,
// its optional-group editor, and over the latter its saved groups' picker and a group's goods picker.
TEST_F(EscOnGoodsAndStockTest, theGoodsEditorsLibrariesAndTheSetMealsPickersCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_commodityManage", "/commodityManagerMainPage"));
    ASSERT_TRUE(opens({QStringLiteral("addGoods"), QStringLiteral("createGoodTypeGeneral")}, "addCommodityDialog"));
    const auto keysInTheEditor = keysInDialog("addCommodityDialog");
    // The stock dialogs ask a name first: typed as a cashier types it.
    QQuickItem *name = onScreen("nameInput");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(tap(name));
    ASSERT_TRUE(typeText(QStringLiteral("Rice")));
    for (const char *chooser : {"groupChooserTap", "unitChooserTap"}) {
        dialogWalk(chooser, {QString::fromLatin1(chooser)}, keysInTheEditor, "commoditySelectTypeDialog");
        if (HasFatalFailure())
            return;
    }
    dialogWalk("the stock", {QStringLiteral("addCommodityBody>stockChooserTap")}, keysInTheEditor, "stockEditNewDialog");
    if (HasFatalFailure())
        return;
    // Its release time's wheel: Esc puts the wheel away, and the stock dialog stays.
    ASSERT_TRUE(opens({QStringLiteral("addCommodityBody>stockChooserTap")}, "stockEditNewDialog"));
    panelWalk("the stock's release time",
              {QStringLiteral("stockEditLimited"), QStringLiteral("sellClearModeTotal"), QStringLiteral("sellClearReleaseSwitch"),
               QStringLiteral("sellClearReleaseTime")},
              "sellClearReleasePicker", keysInDialog("stockEditNewDialog"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(closes(keysInTheEditor)) << "the stock: " << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    // A variant's stock, over the variants.
    ASSERT_TRUE(opens({QStringLiteral("addCommodityBody>addSpecLink")}, "selectSpecificationsDialog"));
    dialogWalk("a variant's stock", {QStringLiteral("specStockTap")}, keysInDialog("selectSpecificationsDialog"), "stockEditNewDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(closes(keysInTheEditor)) << "the variants: " << openNames().join(u' ').toStdString();
    for (const auto &[chooser, groups, library] : {std::tuple{"methodChooserTap", "selectMethodDialog", "addMethodDialog"},
                                                   std::tuple{"attachChooserTap", "selectAttachDialog", "addAttachDialog"}}) {
        SCOPED_TRACE(groups);
        ASSERT_TRUE(opens({QStringLiteral("addCommodityBody>") + QString::fromLatin1(chooser)}, groups));
        const auto keysInTheGroups = keysInDialog(groups);
        dialogWalk(library, {QString::fromLatin1(groups) + QStringLiteral("Add")}, keysInTheGroups, library);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(opens({QString::fromLatin1(groups) + QStringLiteral("Add")}, library));
        ASSERT_TRUE(passTime([&] { return onScreen(QString::fromLatin1(library) + QStringLiteral("NewOption")) != nullptr; }, 1000))
            << "the library's group shows no options";
        const auto keysInTheLibrary = keysInDialog(library);
        for (const char *tile : {"NewGroup", "NewOption"}) {
            dialogWalk(tile, {QString::fromLatin1(library) + QString::fromLatin1(tile)}, keysInTheLibrary);
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(closes(keysInTheGroups)) << "the library: " << openNames().join(u' ').toStdString();
        ASSERT_TRUE(closes(keysInTheEditor)) << "the groups: " << openNames().join(u' ').toStdString();
    }
    dialogWalk("the box", {QStringLiteral("addCommodityBody>boxChooserTap")}, keysInTheEditor, "commoditySelectTypeDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until(keysIn("/commodityManagerMainPage"), 5000)) << openNames().join(u' ').toStdString();

    // The set meal editor.
    ASSERT_TRUE(opens({QStringLiteral("addGoods"), QStringLiteral("createGoodTypePackage")}, "addCommodityPackageDialog"));
    const auto keysInTheSetMeal = keysInDialog("addCommodityPackageDialog");
    dialogWalk("the set meal's classification", {QStringLiteral("packageGroupChooserTap")}, keysInTheSetMeal,
               "packageSelectTypeDialog");
    dialogWalk("the fixed goods' picker", {QStringLiteral("addPackageBody>packageFixedHeader")}, keysInTheSetMeal,
               "selectFixedCommodityDialog");
    dialogWalk("the optional-group editor", {QStringLiteral("addPackageBody>packageOptionalHeader")}, keysInTheSetMeal,
               "newAddPackageGroupDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(opens({QStringLiteral("addPackageBody>packageOptionalHeader")}, "newAddPackageGroupDialog"));
    const auto keysInTheGroupEditor = keysInDialog("newAddPackageGroupDialog");
    dialogWalk("the saved groups' picker", {QStringLiteral("newPackageGroupImport")}, keysInTheGroupEditor,
               "selectOptionalCommodityDialog");
    tapInTurn({QStringLiteral("newPackageGroupAdd")});
    if (HasFatalFailure())
        return;
    dialogWalk("a group's goods picker", {QStringLiteral("newPackageGroupBody>groupCardAddGoods0")}, keysInTheGroupEditor,
               "selectFixedCommodityDialog");
    if (HasFatalFailure())
        return;
    // A group's choice between a fixed number and a range, a list beside its button.
    panelWalk("a group's kind of count", {QStringLiteral("newPackageGroupBody>groupCardTypeButton0")}, "groupCardTypeChoice0_0",
              keysInTheGroupEditor);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(closes(keysInTheSetMeal)) << "the optional-group editor: " << openNames().join(u' ').toStdString();
    dialogWalk("the set meal's label", {QStringLiteral("addPackageBody>packageLabelChooserTap")}, keysInTheSetMeal,
               "packageSelectTypeDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(closes(keysIn("/commodityManagerMainPage"))) << "the set meal editor: " << openNames().join(u' ').toStdString();
    EXPECT_EQ(openDialogs(), 0);
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 2 + 1 + 1 + 1 + 2 * 3 + 1 + 3 + 3 + 1);
}

// The sold-out page: a card's and a stock row's stock dialog, and over the former its release;
// storage: the quantity keypad of a kept order's take-out and of the new deposit's goods picker.
TEST_F(EscOnGoodsAndStockTest, theSoldOutAndStorageDialogsCloseByOneEscEach)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_sellClear", "/sellClearView"));
    ASSERT_TRUE(passTime([&] { return onScreen("sellClearCard_0_0") && onScreen("sellClearStockRow_0"); }, 1000))
        << "no sold-out goods";
    dialogWalk("a card's stock", {QStringLiteral("sellClearCard_0_0")}, keysIn("/sellClearView"), "sellClearDetailDialog");
    dialogWalk("a stock row's stock", {QStringLiteral("sellClearStockRow_0")}, keysIn("/sellClearView"), "sellClearDetailDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(opens({QStringLiteral("sellClearCard_0_0")}, "sellClearDetailDialog"));
    ASSERT_TRUE(passTime([&] { return onScreen("sellClearDetailRelease") && onScreen("sellClearDetailRelease")->isEnabled(); }, 1000))
        << "no release";
    dialogWalk("the release", {QStringLiteral("sellClearDetailRelease")}, keysInDialog("sellClearDetailDialog"),
               "releaseSellClearDialog");
    if (HasFatalFailure())
        return;
    // The daily refill's time, a picker over the stock dialog.
    dialogWalk("the refill time", {QStringLiteral("sellClearModeCycle"), QStringLiteral("sellClearRefillTime")},
               keysInDialog("sellClearDetailDialog"));
    if (HasFatalFailure())
        return;
    // The release time's wheel, over the stock dialog: Esc puts the wheel away, as its cancel does.
    panelWalk("the release time", {QStringLiteral("sellClearModeTotal"), QStringLiteral("sellClearReleaseSwitch"),
                                   QStringLiteral("sellClearReleaseTime")},
              "sellClearReleasePicker", keysInDialog("sellClearDetailDialog"));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/goodsManage/v1/setStockInfo")).isEmpty()) << "nothing is released";
    ASSERT_TRUE(closes(keysIn("/sellClearView"))) << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_access_product_access", "/accessManagerMain"));
    ASSERT_TRUE(tap("accessManagerTab_1"));
    ASSERT_TRUE(opens({QStringLiteral("accessTakeOutButton")}, "accessTakeoutGoodsView"));
    dialogWalk("a take-out's quantity", {QStringLiteral("accessTakeoutCount_0")}, keysInDialog("accessTakeoutGoodsView"),
               "accessNumDialog");
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(FakeStorageReplies::takeOut)).isEmpty()) << "nothing is taken out";
    ASSERT_TRUE(closes(keysIn("/accessManagerMain"))) << openNames().join(u' ').toStdString();
    ASSERT_TRUE(tap("accessManagerTab_0"));
    ASSERT_TRUE(open("newDepositNewAdd", "/selectAccessProductView"));
    ASSERT_TRUE(passTime([&] { return onScreen("accessSpuTile_0_0") != nullptr; }, 1000)) << "no goods to keep";
    dialogWalk("a kept goods' quantity", {QStringLiteral("accessSpuTile_0_0")}, keysIn("/selectAccessProductView"), "accessNumDialog");
    if (HasFatalFailure())
        return;
    // Two of it kept: its quantity, on the picker and on the new deposit's list, opens the keypad again.
    ASSERT_TRUE(opens({QStringLiteral("accessSpuTile_0_0")}, "accessNumDialog"));
    tapInTurn({QStringLiteral("accessNumKey_2"), QStringLiteral("accessNumConfirm")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return openDialogs() == 0 && onScreen("accessCountValue") != nullptr; }, 1000)) << openNames().join(u' ').toStdString();
    dialogWalk("the picked goods' quantity", {QStringLiteral("accessCountValue")}, keysIn("/selectAccessProductView"), "accessNumDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/accessManagerMain")) << focusName().toStdString();
    ASSERT_TRUE(passTime([&] { return onScreen("productListNum_0") != nullptr; }, 1000)) << "the goods is not on the new deposit";
    dialogWalk("the new deposit's quantity", {QStringLiteral("productListNum_0")}, keysIn("/accessManagerMain"), "accessNumDialog");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 3 + 2 + 4);
}

// The deposit form filled by taps on its keypads, cash tapped: the confirmation closes by one Esc,
// nothing is placed, and the pay tiles take a tap again.
TEST_F(EscOnGoodsAndStockTest, theDepositsConfirmationClosesByOneEscAndNothingIsPlaced)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_earnest_money_deposit_title", "/earnestMoneyMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("receiveEarnestMoneyPayType_0") != nullptr; }, 1000)) << "no pay tiles";
    // The dial codes' list and the keypads beside their fields.
    for (const auto &[field, shown] : {std::pair{"receiveEarnestMoneyDialCode", "receiveEarnestMoneyArea_0"},
                                       std::pair{"receiveEarnestMoneyPhone", "customNumericKeyboard"},
                                       std::pair{"receiveEarnestMoneyAmount", "customNumericKeyboard"}}) {
        panelWalk(field, {QString::fromLatin1(field)}, shown, keysIn("/earnestMoneyMain"));
        if (HasFatalFailure())
            return;
    }
    if (HasFatalFailure())
        return;
    const auto keypad = [&](const char *field, const QString &keys) {
        tapInTurn({QString::fromLatin1(field)});
        if (HasFatalFailure())
            return;
        for (const QChar c : keys)
            tapInTurn({QStringLiteral("numKey_") + c});
    };
    keypad("receiveEarnestMoneyPhone", QStringLiteral("13912345678"));
    if (HasFatalFailure())
        return;
    keypad("receiveEarnestMoneyAmount", QStringLiteral("20"));
    if (HasFatalFailure())
        return;
    // A tap beside the keypad puts it away.
    tapInTurn({QStringLiteral("receiveEarnestMoneyAmountDue")});
    if (HasFatalFailure())
        return;
    QQuickItem *form = onScreen("receiveEarnestMoneyMain");
    ASSERT_NE(form, nullptr);
    QObject *state = form->property("formState").value<QObject *>();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(passTime([&] { return onScreen("customNumericKeyboard") == nullptr; }, 500)) << "the keypad stays";
    dialogWalk("the deposit's confirmation", {QStringLiteral("receiveEarnestMoneyPayType_0")}, keysIn("/earnestMoneyMain"),
               "receiveEarnestMoneyConfirmDialog");
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(placePath)).isEmpty()) << "a deposit was placed";
    EXPECT_FALSE(state->property("paying").toBool()) << "the tiles wait for an attempt that ended";
    // The form kept what was typed: the next tap on cash asks again.
    dialogWalk("the deposit's confirmation again", {QStringLiteral("receiveEarnestMoneyPayType_0")}, keysIn("/earnestMoneyMain"),
               "receiveEarnestMoneyConfirmDialog");
    // The scan tile's code dialog, closed by Esc: no code, no deposit, no "扫码失败" either.
    dialogWalk("the deposit's scan", {QStringLiteral("receiveEarnestMoneyPayType_1")}, keysIn("/earnestMoneyMain"),
               "scanPayByTextFormDialog");
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(placePath)).isEmpty()) << "a deposit was placed";
    EXPECT_FALSE(state->property("paying").toBool());
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();
    EXPECT_EQ(walks, 3 + 3);
}

} // namespace esc_on_goods_and_stock_test
