// The new-deposit tab through the program's wiring, as a shop manager fills it: the empty state
// behind its right, the picked goods' table with its steppers, the form's rows through their
// dialogs, and confirming, which empties the form and moves to the management tab when the
// staff member may open it. Pictures at 1920 x 1080 in both languages.

#include "access_page_fixture.h"
#include "merchant_replies.h"

#include "module/access/new_deposit/new_deposit_main_logic.h"
#include "module/access/picker/access_list_spu_logic.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "net/local/sp_keys.h"
#include "pub/res/theme.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

constexpr const char *kCreate = "/shop/goodsManage/v1/createStoreOrder";

class NewDepositPageTest : public AccessPageTest {
protected:
    void SetUp() override
    {
        AccessPageTest::SetUp();
        ASSERT_TRUE(QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::selectCountry),
                                                        Json{{"countryDialCode", "86"}, {"phoneNumLength", 11}})));
        storage.storeRows = Json::array({FakeStorageReplies::store("st-1", "吧台"), FakeStorageReplies::store("st-2", "酒柜")});
        storage.staffRows = Json::array({FakeStorageReplies::staff("s1", "小王"), FakeStorageReplies::staff("s2", "小李")});
        storage.orderRows = Json::array({FakeStorageReplies::order("o1", "1")});
        storage.selectionGroups = Json::array(
            {Json{{"groupId", "g1"}, {"groupName", "啤酒"},
                  {"goodsLists", Json::array({tile("k1", "精酿啤酒", "abjnpj", "18.00"), tile("k3", "果汁", "gz", "8.00")})}},
             Json{{"groupId", "g2"}, {"groupName", "洋酒"},
                  {"goodsLists", Json::array({tile("k2", "威士忌", "abwsj", "88.00"), tile("k4", "白兰地", "bld", "68.00")})}},
             Json{{"groupId", "g3"}, {"groupName", "饮料"}, {"goodsLists", Json::array()}}});
    }
    AccessListSpuLogic *catalogue() const
    {
        return qobject_cast<AccessListSpuLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(AccessListSpuLogic::typeName)));
    }
    static Json tile(const char *sku, const char *name, const char *pinyin, const char *price)
    {
        return {{"skuId", sku}, {"spuId", std::string("p-") + sku}, {"spuName", name}, {"skuName", name},
                {"spuPinyinCode", pinyin}, {"priceRange", price}, {"unitName", "瓶"}, {"spuType", "0"}};
    }
    // The picker's route is on top: its page is shown, the goods loaded.
    void showPicker()
    {
        ASSERT_TRUE(harness->waitFor(
            [&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/selectAccessProductView"); }));
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/Access/module/access/picker/SelectAccessProductView.qml")));
        ASSERT_TRUE(shown("selectAccessProductView"));
        // The goods' load state shows them once it has settled.
        ASSERT_TRUE(harness->waitFor([&] {
            clock.advance(NetStateViewLogic::loadedDelayMs);
            return catalogue() && catalogue()->netState()->repositoryState().state == StateType::loaded;
        }));
        ASSERT_TRUE(shown("accessSpuTile_0_0"));
        ASSERT_TRUE(noLoading());
    }
    // Types into the search field and lets the text rest until the search runs.
    void search(const QString &text)
    {
        type("accessSearchInput", text);
        clock.advance(AccessListSpuLogic::searchQuietMs);
        harness->processEvents();
    }
    // Taps a tile and confirms the keypad: `opened` enters part of a bottle, else whole bottles.
    void pickTile(const char *tileName, bool opened, const char *digit)
    {
        tap(tileName);
        ASSERT_TRUE(shown("accessNumDialog"));
        if (opened)
            tap("accessNumKind_1");
        tap((std::string("accessNumKey_") + digit).c_str());
        tap("accessNumConfirm");
        ASSERT_TRUE(gone("accessNumDialog"));
    }
    // As a cashier picks on the picker: search "AB", two bottles of the beer, half a whisky, done.
    void pickTwoThroughPicker()
    {
        showPicker();
        search(QStringLiteral("AB"));
        ASSERT_TRUE(shown("accessSpuTile_-1_1"));
        pickTile("accessSpuTile_-1_0", false, "2");
        pickTile("accessSpuTile_-1_1", true, "5");
        ASSERT_TRUE(harness->waitFor([&] { return textOf("accessTrolleyTotal").endsWith(QStringLiteral(":2.5")); }));
        tap("accessSelected");
        ASSERT_TRUE(harness->waitFor(
            [&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/accessManagerMain"); }));
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/Access/module/access/manager/AccessManagerMain.qml")));
        ASSERT_TRUE(shown("productListRow_1"));
    }
    void openDeposit(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/accessManagerMain"));
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/Access/module/access/manager/AccessManagerMain.qml")));
        ASSERT_TRUE(shown("newDepositMain"));
        ASSERT_TRUE(harness->waitFor([&] { return deposit() && deposit()->state().storeInfo.has_value(); }));
        ASSERT_TRUE(noLoading());
    }
    NewDepositMainLogic *deposit() const
    {
        return qobject_cast<NewDepositMainLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(NewDepositMainLogic::typeName)));
    }
    // What the goods picker hands over: a whole-bottle and an opened-bottle line.
    void pickTwo()
    {
        deposit()->addStoreSkuList(StoreSkuList{QStringLiteral("k1"), QStringLiteral("p1"), QStringLiteral("精酿啤酒"),
                                                QStringLiteral("瓶"), QStringLiteral("1"), QStringLiteral("2")});
        deposit()->addStoreSkuList(StoreSkuList{QStringLiteral("k2"), QStringLiteral("p2"), QStringLiteral("威士忌"),
                                                QStringLiteral("支"), QStringLiteral("2"), QStringLiteral("0.5")});
        ASSERT_TRUE(shown("productListRow_1"));
    }
    void type(const char *name, const QString &text)
    {
        QQuickItem *input = harness->find(QString::fromLatin1(name));
        ASSERT_NE(input, nullptr) << name;
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    // Fills the form through its rows: depositor, phone, 30 days, the second location, a waiter.
    void fillForm()
    {
        type("accessInfoName", QStringLiteral("Wang"));
        type("accessInfoPhone", QStringLiteral("138a0000-0000"));
        tap("accessInfoDay");
        ASSERT_TRUE(shown("accessDay_30"));
        tap("accessDay_30");
        tap("selectAccessDayConfirm");
        ASSERT_TRUE(gone("selectAccessDayDialog"));
        tap("accessInfoLocation");
        ASSERT_TRUE(shown("selectStaffLocationRow_1"));
        tap("selectStaffLocationRow_1");
        tap("selectStaffLocationConfirm");
        ASSERT_TRUE(gone("selectStaffLocationDialog"));
        tap("accessInfoWaiter");
        ASSERT_TRUE(shown("selectStaffLocationRow_1"));
        tap("selectStaffLocationRow_1");
        tap("selectStaffLocationConfirm");
        ASSERT_TRUE(gone("selectStaffLocationDialog"));
        ASSERT_TRUE(noLoading());
    }
};

} // namespace

TEST_F(NewDepositPageTest, TheEmptyTabAndTheFilledFormInBothLanguages)
{
    grant({"goodsStoreQuery", "goodsStoreOpt"});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        closePage();
        openDeposit(language, country);
        EXPECT_TRUE(visible("newDepositEmpty"));
        EXPECT_EQ(textOf("accessInfoLocationValue"), QStringLiteral("吧台"));
        // Storing goods is not the money deposit of the More page's tile: its tab says so.
        QQuickItem *tab = harness->find(QStringLiteral("accessManagerTab_0"));
        ASSERT_NE(tab, nullptr);
        const QString title = tab->childItems().first()->property("text").toString();
        EXPECT_EQ(title, Messages::text("access_new_deposit"));
        EXPECT_FALSE(title.contains(Messages::text("earnest_money_deposit_title"))) << title.toStdString();
        snapshotIn(kPictures, "new_deposit_empty", language, country);

        pickTwo();
        fillForm();
        type("accessInfoRemark", QStringLiteral("Birthday"));
        ASSERT_TRUE(harness->waitFor([&] { return textOf("accessInfoWaiterValue") == QStringLiteral("小李"); }));
        EXPECT_FALSE(visible("newDepositEmpty"));
        EXPECT_EQ(textOf("accessViewCount"), Messages::text("access_depositGoods") + QStringLiteral(":2"));
        EXPECT_EQ(textOf("accessInfoDayValue"), QStringLiteral("30") + Messages::text("access_day") + "("
                                                    + Messages::text("access_deadline") + ":2025-09-19)");
        snapshotIn(kPictures, "new_deposit_filled", language, country);
        deposit()->clearStoreSkuList();
    }
}

// The print switches are the program's check box: a ticked box is filled in the accent colour
// with its tick across it, not a frame with a tiny mark; an unticked one stays a frame.
TEST_F(NewDepositPageTest, ThePrintSwitchesAreDrawnAsTheProgramsCheckBox)
{
    grant({"goodsStoreQuery", "goodsStoreOpt"});
    openDeposit("zh", "CN");
    ASSERT_TRUE(harness->settleScene());
    const QImage shot = harness->grab();
    const auto accentShare = [&](const char *name) {
        QQuickItem *check = harness->find(QString::fromLatin1(name));
        QQuickItem *box = check ? QmlHarness::findIn(check, QStringLiteral("checkBoxBox")) : nullptr;
        if (!box)
            return -1.0;
        const QRect area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).toRect();
        int accent = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                accent += shot.pixelColor(x, y) == Theme::accentBright() ? 1 : 0;
        return double(accent) / (area.width() * area.height());
    };
    struct Case {
        const char *name;
        bool ticked;
    };
    for (const Case &c : {Case{"accessInfoPrintOrder", true}, Case{"accessInfoPrintLabel", false}}) {
        SCOPED_TRACE(c.name);
        const double share = accentShare(c.name);
        ASSERT_GE(share, 0.0);
        if (c.ticked)
            EXPECT_GT(share, 0.4);
        else
            EXPECT_LT(share, 0.05);
    }
}

TEST_F(NewDepositPageTest, TheTablesSteppersActOnWholeBottlesAndClearBringsBackTheEmptyState)
{
    openDeposit();
    pickTwo();
    // Top row: the opened bottle, steppers disabled; second row: two whole bottles.
    EXPECT_FALSE(harness->find(QStringLiteral("productListPlus_0"))->isEnabled());
    tap("productListPlus_1");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("productListNum_1") == QStringLiteral("3"); }));
    EXPECT_EQ(deposit()->totalNum(), QStringLiteral("3.5"));
    tap("productListMinus_1");
    tap("productListMinus_1");
    tap("productListMinus_1");
    ASSERT_TRUE(gone("productListRow_1"));
    EXPECT_EQ(deposit()->totalNum(), QStringLiteral("0.5"));
    tap("accessViewClear");
    ASSERT_TRUE(harness->waitFor([&] { return visible("newDepositEmpty"); }));
    EXPECT_EQ(deposit()->totalNum(), QStringLiteral("0"));
}

TEST_F(NewDepositPageTest, ConfirmingSendsTheDepositEmptiesTheFormAndOpensTheManagementTabWhenAllowed)
{
    struct Case {
        const char *name;
        std::initializer_list<const char *> rights;
        int tab;
    };
    for (const Case &c : {Case{"with the view right", {"goodsStoreQuery", "goodsStoreOpt"}, 1},
                          Case{"without it", {"goodsStoreOpt"}, 0}}) {
        SCOPED_TRACE(c.name);
        closePage();
        // Another staff member signs in: the rights asked so far are forgotten.
        grant(c.rights);
        StaffPermissionManager::instance().clearData();
        toasts.toasts.clear();
        openDeposit();
        ASSERT_EQ(manager()->initialIndex(), 0);
        // "access_newAdd" asks the deposit right and opens the picker's route.
        tap("newDepositNewAdd");
        pickTwoThroughPicker();
        fillForm();
        const int ordersBefore = requests(FakeStorageReplies::orders);
        const int linesBefore = requests(FakeStorageReplies::lines);
        const int recordsBefore = requests(FakeStorageReplies::records);
        tap("accessInfoConfirm");
        ASSERT_TRUE(harness->waitFor([&] { return requests(kCreate) > 0 && deposit()->count() == 0; }));
        ASSERT_TRUE(noLoading());
        const Json body = lastBody(kCreate);
        EXPECT_EQ(body["customerPhone"], "13800000000");
        EXPECT_EQ(body["storeId"], "st-2");
        EXPECT_EQ(body["staffId"], "s2");
        EXPECT_EQ(body["expireTime"], "2025-09-19");
        EXPECT_EQ(body["storeSkuList"][0]["storeType"], "2");
        EXPECT_EQ(body["storeSkuList"][0]["storeNum"], "0.5");
        EXPECT_EQ(body["storeSkuList"][0]["skuId"], "k2");
        EXPECT_EQ(body["storeSkuList"][1]["storeNum"], "2");
        EXPECT_EQ(body["storeSkuList"][1]["skuId"], "k1");
        EXPECT_EQ(body["storeSkuList"][1]["storeType"], "1");
        EXPECT_TRUE(toastTexts().contains(Messages::text("access_successfully")));
        ASSERT_TRUE(harness->waitFor([&] { return manager() && manager()->initialIndex() == c.tab; }))
            << (manager() ? manager()->initialIndex() : -1);
        if (c.tab == 1) {
            ASSERT_TRUE(harness->waitFor([&] { return requests(FakeStorageReplies::orders) > ordersBefore; }));
            // The switch to the tab, its settling and its list's first showing make one load of
            // each of the three lists.
            ASSERT_TRUE(settled());
            ASSERT_TRUE(harness->waitFor([&] { return merchantRepliesPending() == 0; }));
            EXPECT_EQ(requests(FakeStorageReplies::orders), ordersBefore + 1);
            EXPECT_EQ(requests(FakeStorageReplies::lines), linesBefore + 1);
            EXPECT_EQ(requests(FakeStorageReplies::records), recordsBefore + 1);
        } else
            ASSERT_TRUE(shown("staffPermissionView")); // another staff member may still authorise the view
        OverlayManager::instance().closeAll();
        // The form is emptied but for the location and the switches.
        EXPECT_TRUE(deposit()->customerPhone().isEmpty());
        EXPECT_TRUE(deposit()->dayText().isEmpty());
        EXPECT_TRUE(deposit()->staffName().isEmpty());
        EXPECT_EQ(deposit()->storeName(), QStringLiteral("酒柜"));
        EXPECT_TRUE(deposit()->isPrintStoreTicket());
    }
}

TEST_F(NewDepositPageTest, ARefusedDepositKeepsEveryValue)
{
    grant({"goodsStoreQuery", "goodsStoreOpt"});
    storage.refuse << QString::fromLatin1(kCreate);
    openDeposit();
    pickTwo();
    fillForm();
    tap("accessInfoConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return requests(kCreate) == 1; }));
    ASSERT_TRUE(noLoading());
    ASSERT_TRUE(harness->waitFor([&] { return !deposit()->submitting(); }));
    EXPECT_EQ(deposit()->count(), 2);
    EXPECT_EQ(deposit()->customerPhone(), QStringLiteral("13800000000"));
    EXPECT_EQ(manager()->initialIndex(), 0);
    EXPECT_FALSE(toastTexts().contains(Messages::text("access_successfully")));
}

TEST_F(NewDepositPageTest, ThePickerShowsTheGroupsSearchesAndKeepsItsLinesInBothLanguages)
{
    grant({"goodsStoreQuery", "goodsStoreOpt"});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        closePage();
        openDeposit(language, country);
        deposit()->openPicker(false);
        showPicker();
        // Nothing picked yet: "access_selected" toasts and stays.
        toasts.toasts.clear();
        tap("accessSelected");
        EXPECT_TRUE(toastTexts().contains(Messages::text("access_pleaseSelecteAccess")));
        EXPECT_TRUE(harness->find(QStringLiteral("accessCountMinus"))->property("disabled").toBool());
        EXPECT_TRUE(harness->find(QStringLiteral("accessCountPlus"))->property("disabled").toBool());

        tap("accessGroupChip_1");
        ASSERT_TRUE(shown("accessSpuTile_1_1"));
        // The price reads as the goods browser's: label, colon, then the amount with its symbol.
        EXPECT_TRUE(textOf("accessSpuPrice_1_0").startsWith(Messages::text("price") + QStringLiteral(":￥")))
            << textOf("accessSpuPrice_1_0").toStdString();
        pickTile("accessSpuTile_1_1", false, "3");
        pickTile("accessSpuTile_1_0", true, "5");
        pickTile("accessSpuTile_1_0", false, "1");
        ASSERT_TRUE(harness->waitFor([&] { return deposit()->count() == 3; }));
        EXPECT_EQ(textOf("accessTrolleyTotal"), Messages::text("access_total") + QStringLiteral(":4.5"));
        // The newest line is selected; an opened bottle changes only through the keypad.
        tap("accessTrolleyRow_1");
        EXPECT_TRUE(harness->find(QStringLiteral("accessCountPlus"))->property("disabled").toBool());
        EXPECT_TRUE(harness->find(QStringLiteral("accessCountMinus"))->property("disabled").toBool());
        tap("accessTrolleyRow_2");
        EXPECT_FALSE(harness->find(QStringLiteral("accessCountMinus"))->property("disabled").toBool());
        tap("accessCountPlus");
        ASSERT_TRUE(harness->waitFor([&] { return deposit()->totalNum() == QStringLiteral("5.5"); }));
        snapshotIn(kPictures, "select_access_product", language, country);

        search(QStringLiteral("zz"));
        ASSERT_TRUE(shown("accessSpuNoData"));
        snapshotIn(kPictures, "select_access_product_no_data", language, country);
        tap("accessSearchClear");
        ASSERT_TRUE(shown("accessSpuTile_1_1")); // the group that was current comes back

        tap("accessOperationDelete");
        ASSERT_TRUE(harness->waitFor([&] { return deposit()->count() == 2; }));
        deposit()->clearStoreSkuList();
    }
}

TEST_F(NewDepositPageTest, ThePagesBindingMakesThePickersCatalogueWhichLoadsTheStorableGoodsOnce)
{
    grant({"goodsStoreQuery", "goodsStoreOpt"});
    storage.selectionGroups = Json::array(
        {Json{{"groupId", "g1"}, {"groupName", "啤酒"}, {"goodsLists", Json::array({Json{{"skuId", "k1"}, {"spuName", "Abc"}}})}},
         Json{{"groupId", "g2"}, {"groupName", "洋酒"}, {"goodsLists", Json::array()}}});
    openDeposit();
    auto *catalogue = qobject_cast<AccessListSpuLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(AccessListSpuLogic::typeName)));
    ASSERT_NE(catalogue, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return catalogue->tabList().size() == 2; }));
    EXPECT_EQ(catalogue->tabList().at(0)->name(), QStringLiteral("啤酒"));
    const auto asked = server.requestsTo(QString::fromLatin1(FakeStorageReplies::selection));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(Json::parse(asked.first().bodyText().toStdString()).value("spuType", Json()), Json::array({"0", "1", "2"}));
}

// With many groups the picker's bar pages sideways in one row; the "setRule" chip chooses three
// rows, which is stored, shows the wrapped bar and pages it down and up.
TEST_F(NewDepositPageTest, ThePickersGroupBarInOneAndInThreeRowsAndTheChoiceOfRows)
{
    grant({"goodsStoreQuery", "goodsStoreOpt"});
    Json groups = Json::array();
    for (int i = 1; i <= 30; ++i)
        groups.push_back(Json{{"groupId", "g" + std::to_string(i)}, {"groupName", "酒水分组" + std::to_string(i)},
                              {"goodsLists", Json::array({tile(("k" + std::to_string(i)).c_str(), "精酿啤酒", "jnpj", "18.00")})}});
    storage.selectionGroups = groups;
    const auto active = [&](const char *name) {
        QQuickItem *button = harness->find(QString::fromLatin1(name));
        return button && button->property("active").toBool();
    };
    // The bar's page step has ended.
    const auto settled = [&](const char *bar) {
        return harness->waitFor([&] {
            QQuickItem *item = harness->find(QString::fromLatin1(bar));
            return item && !item->property("paging").toBool();
        });
    };
    const auto offset = [&](const char *name, const char *axis) {
        QQuickItem *flick = harness->find(QString::fromLatin1(name));
        return flick ? flick->property(axis).toReal() : -1.0;
    };
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        closePage();
        ASSERT_TRUE(QCoro::waitFor(SpManager::putInt(QString::fromLatin1(SpKeys::manuLabelLine), 1)));
        openDeposit(language, country);
        deposit()->openPicker(false);
        showPicker();
        ASSERT_TRUE(shown("accessSingleLabel"));
        EXPECT_FALSE(active("accessLabelLeft"));
        tap("accessLabelRight");
        ASSERT_TRUE(settled("accessSingleLabel"));
        EXPECT_TRUE(active("accessLabelLeft"));
        EXPECT_GT(offset("accessSingleLabelLine", "contentX"), 0);
        snapshotIn(kPictures, "select_access_product_one_row", language, country);

        // Paged to its end, the line shows its "setRule" chip; the right button goes light.
        for (int page = 0; page < 10 && active("accessLabelRight"); ++page) {
            tap("accessLabelRight");
            ASSERT_TRUE(settled("accessSingleLabel"));
        }
        EXPECT_FALSE(active("accessLabelRight"));
        tap("accessRuleChip");
        ASSERT_TRUE(shown("labelRowCountSwitchDialog"));
        tap("labelRowsOption3");
        tap("labelRowsConfirm");
        ASSERT_TRUE(gone("labelRowCountSwitchDialog"));
        ASSERT_TRUE(shown("accessMultilineLabel"));
        EXPECT_EQ(catalogue()->labelLine(), 3);
        ASSERT_TRUE(harness->waitFor([] { return LocalRepository::instance().readManuLabelLine() == 3; }));
        EXPECT_FALSE(harness->find(QStringLiteral("accessSingleLabel")));
        // Thirty groups need more than three rows: the bar pages down, then back up.
        ASSERT_TRUE(harness->waitFor([&] { return active("accessLabelDown"); }));
        EXPECT_FALSE(active("accessLabelUp"));
        snapshotIn(kPictures, "select_access_product_three_rows", language, country);
        tap("accessLabelDown");
        ASSERT_TRUE(settled("accessMultilineLabel"));
        EXPECT_TRUE(active("accessLabelUp"));
        EXPECT_GT(offset("accessMultilineLabelBox", "contentY"), 0);
        tap("accessLabelUp");
        ASSERT_TRUE(settled("accessMultilineLabel"));
        EXPECT_FALSE(active("accessLabelUp"));
        EXPECT_EQ(offset("accessMultilineLabelBox", "contentY"), 0);
        // A chip of a later row still chooses its group.
        tap("accessGroupChip_2");
        ASSERT_TRUE(shown("accessSpuTile_2_0"));
        catalogue()->setLine(1);
        ASSERT_TRUE(shown("accessSingleLabel"));
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(NewDepositPageTest);
