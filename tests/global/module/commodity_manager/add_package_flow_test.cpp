// The set-meal editor in the program's own root view, through the program's wiring with only the
// merchant server faked: a manager opens it as the goods type chooser does, picks fixed goods
// through the goods picker, types a count, builds an optional group in the group editor, is refused a save without a classification, saves a
// create, and looks at the filled editor in both languages.
#include "global/module/commodity_manager/editor_flow_fixture.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "module/commodity_manager/add_package/provider/new_package_group_provider.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "module/commodity_manager/type_selection/create_good_type_selection.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "toast_cover.h"

#include <QPointer>
#include <QTest>

namespace {

// These paths are the keys under which the faked server's replies are set, and several of them
// also pick out the recorded requests when a test counts or reads what was sent. They must match
// what the program asks for, or the reply is not used and the count stays 0.
const QString setMealCreatePath = QStringLiteral("shop/goodsManage/v1/createGoodsPackage");
const QString setMealQueryPath = QStringLiteral("shop/goodsManage/v1/queryGoodsPackage");
const QString setMealSelectionPath = QStringLiteral("shop/goodsManage/v1/listSkuSelection");
const QString setMealGoodsListPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString setMealPageRoute = QStringLiteral("/commodityManagerMainPage");

// Makes one row of the goods picker's reply. The price is text and is shown as given: "12.5" later
// appears as ￥12.5, with no second decimal added.
TableJson setMealSelectionGoods(const char *id, const char *name, const char *price)
{
    return {{"skuId", id}, {"skuName", name}, {"priceRange", price}, {"status", "0"}};
}

// The fixture signs in and sets the replies first; a test then calls openPage, and either openNew
// for an empty editor or the page's own edit for a stored one. bodyName is shared state: reveal
// scrolls inside the body it names, so it has to follow whichever dialog is on top.
struct AddPackageFlowTest : EditorFlowTest {
    void SetUp() override
    {
        // The qualified call runs exactly TableRootViewTest's set-up, so an override in
        // EditorFlowTest would not run here. The names, the sign-in and the replies are therefore
        // set below.
        TableRootViewTest::SetUp();
        bodyName = QStringLiteral("addPackageBody");
        picturePrefix = QStringLiteral("set_meal");
        startSignedIn({"goodsQuery", "goodsUpdate", "goodsAdd"});
        // One classification without goods is enough for creating. The edit test sets another
        // reply for this same path before it opens the page, because it needs a tile to edit.
        server.setReply(setMealGoodsListPath,
                        FakeReply::envelope("00", "ok",
                                            {{"rows", TableJson::array({{{"groupId", "G1"}, {"groupName", "套餐 Set meals"},
                                                                         {"goodsLists", TableJson::array()}}})}}));
        // The order of the three goods matters: the picker's row marks 0, 1 and 2 are K1, K2 and
        // K3, and the tests tick rows by these numbers. The prices 12.5 and 4.00 feed the totals
        // checked later.
        server.setReply(setMealSelectionPath,
                        FakeReply::envelope("00", "ok",
                                            {{"rows", TableJson::array({{{"groupId", "G1"}, {"groupName", "热菜 Hot dishes"},
                                                                         {"goodsLists", TableJson::array({
                                                                              setMealSelectionGoods("K1", "宫保鸡丁 Chicken", "12.5"),
                                                                              setMealSelectionGoods("K2", "米饭 Rice", "4.00"),
                                                                              setMealSelectionGoods("K3", "例汤 Soup", "0"),
                                                                          })}}})}}));
        server.setReply(QStringLiteral("shop/goodsManage/v1/listPackageSet"),
                        FakeReply::envelope("00", "ok", {{"rows", TableJson::array()}}));
    }

    // Loads the root first and then pushes the page's route, as the navigator is given the route
    // once the root view is there. Replies a test wants for the page's first load must be set
    // before this call.
    void openPage()
    {
        loadRoot();
        AppNavigator::instance().push(setMealPageRoute);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commodityManagerMainPage")) != nullptr; }));
        settle();
    }
    // The editor as the goods type chooser's set-meal card opens it, with the page's classification.
    AddCommodityPackageLogic *openNew()
    {
        // The call hands over a classification, yet the editor starts without one. The create test
        // relies on this to get its refused save.
        CreateGoodTypeSelection::instance().openSetMealEditor(QStringLiteral("G1"), QStringLiteral("套餐 Set meals"));
        // GoogleTest's ASSERT macros need a function returning void, so a time-out is reported
        // here as nullptr and the callers assert on the result.
        if (!until([&] { return editorOpen(); }))
            return nullptr;
        settle();
        QQuickItem *dialog = onScreen(QStringLiteral("addCommodityPackageDialog"));
        // The controller is reached through the dialog's "logic" property because it is not in the
        // registry, as the next check confirms. The pointer is valid for this opening only; after
        // the dialog closes, the controller is destroyed.
        auto *editor = qobject_cast<AddCommodityPackageLogic *>(dialog->property("logic").value<QObject *>());
        EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("AddCommodityPackageLogic")))
            << "the editor's controller is the opening's own, not the app's";
        return editor;
    }
    bool editorOpen() const { return onScreen(QStringLiteral("addCommodityPackageDialog")) != nullptr; }
    // In the group editor: the first group named "饮品 Drinks" and chosen by range.
    void nameTheFirstGroupAsARange()
    {
        // The name is typed into a new card's empty field, so nothing has to be selected first.
        // The trailing 0 in these names is the card's position, and in groupCardTypeChoice0_1 the
        // second number is the choice, 1 being the range.
        ASSERT_TRUE(harness->click(onScreen(QStringLiteral("groupCardName0"))));
        ASSERT_TRUE(harness->typeText(onScreen(QStringLiteral("groupCardName0")), QStringLiteral("饮品 Drinks")));
        ASSERT_TRUE(tap(QStringLiteral("groupCardTypeButton0")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupCardTypeChoice0_1")) != nullptr; }));
        ASSERT_TRUE(tap(QStringLiteral("groupCardTypeChoice0_1")));
        settle();
    }
    // Replaces what the field shows by the typed text.
    void retype(const char *field, const QString &text)
    {
        reveal(field);
        QQuickItem *input = onScreen(QString::fromLatin1(field));
        ASSERT_NE(input, nullptr) << field;
        ASSERT_TRUE(harness->click(input));
        // Selecting the old text makes the typed text replace it. Without this, typing 3 into a
        // count showing 1 would leave both digits. The call goes by name through the meta-object
        // system because the item is known here only as a QQuickItem.
        QMetaObject::invokeMethod(input, "selectAll");
        ASSERT_TRUE(harness->typeText(input, text));
        settle();
    }
};

TEST_F(AddPackageFlowTest, AManagerCreatesASetMealWithFixedGoodsPickedInThePicker)
{
    language("zh", "CN");
    openPage();
    AddCommodityPackageLogic *editor = openNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(fieldText("addPackageTitle"), Messages::text("commodity_addPackage"));
    EXPECT_EQ(fieldText("packageGroupChooserText"), QString()) << "the caller's classification is not taken";
    // find is used instead of onScreen because it also returns a hidden item. The header and the
    // table both exist from the start, and picking goods brings the table into view.
    EXPECT_TRUE(harness->find(QStringLiteral("packageFixedHeader"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("packageFixedTable"))->isVisible());
    pictures("new_empty");

    type("packageNameInput", QStringLiteral("双人餐 Meal for two"));
    // The input filter works through 3a8.505 in order: the a is dropped and the last 5 is refused
    // as a third decimal, which leaves 38.50. The create request later carries this as 3850.
    type("packageSalePriceInput", QStringLiteral("3a8.505"));
    EXPECT_EQ(fieldText("packageSalePriceInput"), QStringLiteral("38.50")) << "letters dropped, two decimals at most";
    type("packageCrossedPriceInput", QStringLiteral("9.9"));

    // The fixed goods through the goods picker: two ticked, confirmed.
    reveal("packageFixedHeader");
    ASSERT_TRUE(tap(QStringLiteral("packageFixedHeader")));
    // Waiting for the second row's mark, not just for the dialog, makes sure the goods reply has
    // been turned into rows before any of them is tapped.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectFixedRowMark1")) != nullptr; }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("selectFixedRowMark0")));
    ASSERT_TRUE(tap(QStringLiteral("selectFixedRowMark1")));
    ASSERT_TRUE(tap(QStringLiteral("selectFixedDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectFixedCommodityDialog")) == nullptr; }));
    settle();
    EXPECT_TRUE(harness->find(QStringLiteral("packageFixedTable"))->isVisible());
    EXPECT_EQ(fieldText("packageFixedName1"), QStringLiteral("米饭 Rice"));
    EXPECT_EQ(fieldText("packageFixedPrice0"), QStringLiteral("￥12.5"));
    EXPECT_EQ(fieldText("packageFixedCount1"), QStringLiteral("1")) << "an unset count shows 1";
    // With both counts unset, each good counts once: 12.5 + 4.00 = 16.5. The 2 put in place of %s
    // is the number of different goods.
    EXPECT_EQ(fieldText("packageFixedTotal"), Messages::text("commodity_total").replace(QLatin1String("%s"), QLatin1String("2")) + QStringLiteral("     ￥16.5"));

    // A typed count renews the total; "0" alone keeps the count, an emptied field counts 1.
    retype("packageFixedCount0", QStringLiteral("3"));
    // Three times 12.5 plus 4.00 gives 41.5. The number in front stays 2 although there are now
    // four pieces, so it counts rows and not pieces.
    EXPECT_EQ(fieldText("packageFixedTotal"), Messages::text("commodity_total").replace(QLatin1String("%s"), QLatin1String("2")) + QStringLiteral("     ￥41.5"));
    auto *fixed = editor->fixedPicker();
    ASSERT_NE(fixed, nullptr);
    // The second good's count is edited on the controller directly. It has to stay unset, not
    // become 0 or an empty text, since the field shows 1 for an unset count and the create request
    // sends null for it.
    fixed->editCount(1, QStringLiteral("0"));
    EXPECT_FALSE(fixed->selectedGoodsList[1].skuNum);
    fixed->editCount(1, QString());
    EXPECT_FALSE(fixed->selectedGoodsList[1].skuNum) << "an emptied count is one never typed";
    settle();
    EXPECT_EQ(fieldText("packageFixedCount0"), QStringLiteral("3"));

    // The optional groups as the group editor hands them over: a range group and a fixed one.
    auto *optional = editor->optionalPicker();
    ASSERT_NE(optional, nullptr);
    // groupsOf turns the JSON text into groups. The first entry says skuNum 4 but lists two goods,
    // and the second carries a maxCheckNum although its selection type is 1, so the badges below
    // show which values are really used.
    const auto groups = SelectOptionalCommodityLogic::groupsOf(QStringLiteral(R"([
        {"packageSetName": "饮品 Drinks", "skuNum": 4, "checkNum": "1", "numSelectionType": "2", "maxCheckNum": "3",
         "skuList": [{"skuId": "K7", "skuName": "可乐 Cola", "addPrice": 150}, {"skuId": "K8", "skuName": "茶 Tea", "addPrice": 0}]},
        {"packageSetName": "小菜 Sides", "skuNum": 2, "checkNum": "1", "numSelectionType": "1", "maxCheckNum": "3"}])"));
    // The first half of the condition guards the second: groups is only looked into when parsing
    // gave a result.
    ASSERT_TRUE(groups && groups->size() == 2);
    optional->setData(*groups);
    settle();
    const QString choose = Messages::text("commodity_select");
    // The badge is built as skuNum, the word for choosing, then checkNum~maxCheckNum. It reads 4
    // and 1~3 here, so the 4 comes from skuNum and not from the two goods listed.
    EXPECT_EQ(fieldText("packageOptionalBadge0"), QStringLiteral("4") + choose + QStringLiteral("1~3"));
    EXPECT_EQ(fieldText("packageOptionalBadge1"), QStringLiteral("2") + choose + QStringLiteral("1"))
        << "a fixed-count group's badge ends after its count";
    // Deleting from the end keeps the other row's number: after row 1 goes, the first group is
    // still row 0 for the second delete.
    reveal("packageOptionalDelete1");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalDelete1")));
    EXPECT_EQ(optional->optionalGroupList.size(), 1);
    EXPECT_EQ(harness->find(QStringLiteral("packageOptionalName1")), nullptr);
    reveal("packageOptionalDelete0");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalDelete0")));
    // The list must be empty before the group editor is opened below. With no groups it starts
    // with one blank card, while stored groups would be shown instead, as the later reopening
    // does.
    EXPECT_TRUE(optional->optionalGroupList.isEmpty());

    // The optional groups through the group editor: its first card becomes a range group of two
    // goods picked in the goods picker, one with an add-on price; a second card is added and removed.
    reveal("packageOptionalHeader");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalHeader")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupCardName0")) != nullptr; }));
    settle();
    // A blank card starts as group 1, chosen by a fixed number, with a count of 1. The repeat row
    // is absent until the group becomes a range, and the goods table until goods are picked.
    EXPECT_EQ(fieldText("groupCardTitle0"), Messages::text("group") + QStringLiteral("1"));
    EXPECT_EQ(fieldText("groupCardTypeText0"), Messages::text("select_by_fixed_value"));
    EXPECT_EQ(fieldText("groupCardCount0"), QStringLiteral("1"));
    EXPECT_EQ(onScreen(QStringLiteral("groupCardCountText0")), nullptr) << "a group without goods counts none";
    EXPECT_EQ(onScreen(QStringLiteral("groupCardRepeatRow0")), nullptr);
    EXPECT_EQ(onScreen(QStringLiteral("groupCardGoods0")), nullptr);
    pictures("group_editor_new");
    // The header's rule runs from edge to edge in both languages, also over the page's buttons
    // behind the dialog.
    for (const auto &[lang, country] : {std::pair{"en", "US"}, {"zh", "CN"}}) {
        // The loop ends on Chinese on purpose of the steps after it: choose was read in Chinese,
        // so the later badge and count checks would fail if English were the last language set.
        language(lang, country);
        settle();
        QQuickItem *rule = onScreen(QStringLiteral("newPackageGroupRule"));
        ASSERT_NE(rule, nullptr);
        // The rule's rectangle is mapped to scene coordinates and rounded to whole pixels, because
        // the grabbed image is read by pixel.
        const QRect line = rule->mapRectToScene(QRectF(0, 0, rule->width(), rule->height())).toRect();
        const QImage shot = harness->grab();
        int painted = 0;
        // QRect::right() is left + width - 1, so the loop needs <= to visit exactly width pixels:
        // a rule from 10 with width 5 covers 10 to 14. The colour must match exactly, so a pixel
        // blended with something behind the dialog does not count.
        for (int x = line.left(); x <= line.right(); ++x)
            painted += shot.pixelColor(x, line.top()) == Theme::divider() ? 1 : 0;
        EXPECT_EQ(painted, line.width()) << lang;
    }

    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("newPackageGroupComplete"))); }),
              QStringLiteral("[") + Messages::text("group") + QStringLiteral(" 1]") + Messages::text("group_name_empty"));
    ASSERT_NE(onScreen(QStringLiteral("newAddPackageGroupDialog")), nullptr) << "a failed check keeps the editor open";
    // An ASSERT that fails in the helper only leaves the helper. The wrapper turns that into the
    // end of the test, so the steps below do not run on a card that was not set up.
    ASSERT_NO_FATAL_FAILURE(nameTheFirstGroupAsARange());
    EXPECT_EQ(fieldText("groupCardTypeText0"), Messages::text("select_by_range"));
    // Changing to a range brings a maximum of 2 beside the count of 1. The badge after completing
    // reads 1~2 from these two values, as neither is typed in this test.
    EXPECT_EQ(fieldText("groupCardMaxCount0"), QStringLiteral("2"));
    EXPECT_NE(onScreen(QStringLiteral("groupCardRepeatRow0")), nullptr);

    ASSERT_TRUE(tap(QStringLiteral("groupCardAddGoods0")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectFixedRowMark2")) != nullptr; }));
    settle();
    // Rows 1 and 2 are K2 and K3. K2 is already one of the fixed goods, so this also shows that
    // the same good can be in the fixed list and in a group.
    ASSERT_TRUE(tap(QStringLiteral("selectFixedRowMark1")));
    ASSERT_TRUE(tap(QStringLiteral("selectFixedRowMark2")));
    ASSERT_TRUE(tap(QStringLiteral("selectFixedDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupGoodsName0_1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("groupGoodsName0_0"), QStringLiteral("米饭 Rice"));
    EXPECT_EQ(fieldText("groupGoodsName0_1"), QStringLiteral("例汤 Soup"));
    EXPECT_EQ(fieldText("groupCardCountText0"), QStringLiteral("2") + choose);
    EXPECT_EQ(fixed->selectedGoodsList.size(), 2) << "picking a group's goods leaves the fixed goods alone";
    ASSERT_TRUE(harness->click(onScreen(QStringLiteral("groupGoodsPrice0_1"))));
    // The price field drops the x and keeps two decimals, so 1.5x5 becomes 1.55. It is sent as 155
    // in the create request.
    ASSERT_TRUE(harness->typeText(onScreen(QStringLiteral("groupGoodsPrice0_1")), QStringLiteral("1.5x5")));
    EXPECT_EQ(fieldText("groupGoodsPrice0_1"), QStringLiteral("1.55"));
    // Preselecting the first row marks K2 and redraws the table. The mark belongs to the good and
    // not to the position: after the drag below, K2 is second and is still the one sent with
    // isDefault 1.
    ASSERT_TRUE(tap(QStringLiteral("groupGoodsPreselect0_0")));
    settle();
    EXPECT_EQ(fieldText("groupGoodsPrice0_1"), QStringLiteral("1.55")) << "a redraw shows the stored price";
    // A long press lifts the first row; dropped past the second, it goes after it.
    {
        QQuickItem *name = onScreen(QStringLiteral("groupGoodsName0_0"));
        QQuickItem *table = onScreen(QStringLiteral("groupCardGoods0"));
        ASSERT_TRUE(name && table);
        // The drag is measured in the table's own line height. From the middle of the first name,
        // 1.2 lines down is 0.2 of a line beyond the same point of the second row; with a height
        // of 50 that is 60 pixels.
        const qreal line = table->property("lineHeight").toReal();
        const QPoint start = name->mapToScene(QPointF(name->width() / 2, name->height() / 2)).toPoint();
        const QPoint end = start + QPoint(0, int(line * 1.2));
        // The button stays down while the test waits for the lift. Moving or releasing before the
        // table reports row 0 as lifted would not be a drag of that row.
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, start);
        ASSERT_TRUE(until([&] { return table->property("lifted").toInt() == 0; })) << "the long press lifts the row";
        // The pointer goes through the halfway point before the end, so the table gets a movement
        // in steps and not a single jump.
        QTest::mouseMove(harness->window(), (start + end) / 2);
        QTest::mouseMove(harness->window(), end);
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, end);
        settle();
        EXPECT_EQ(fieldText("groupGoodsName0_0"), QStringLiteral("例汤 Soup"));
        EXPECT_EQ(fieldText("groupGoodsName0_1"), QStringLiteral("米饭 Rice"));
        EXPECT_EQ(fieldText("groupGoodsPrice0_0"), QStringLiteral("1.55")) << "the price moves with its row";
    }
    ASSERT_TRUE(tap(QStringLiteral("newPackageGroupAdd")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupCardTitle1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("groupCardName0"), QStringLiteral("饮品 Drinks")) << "adding a group keeps the first one";
    // The new card is below the first: the group editor's list scrolls to it.
    bodyName = QStringLiteral("newPackageGroupBody");
    reveal("groupCardRemove1");
    ASSERT_TRUE(tap(QStringLiteral("groupCardRemove1")));
    // The cards being edited live in this provider's state, apart from the set meal's own list of
    // groups. Its size is awaited to know that the removal has taken effect.
    ASSERT_TRUE(until([&] { return newPackageGroupNotifierProvider().state().size() == 1; }));
    settle();
    reveal("groupCardTitle0");
    // The name goes back to the editor's body here, since the reveal calls after the group editor
    // closes are meant for the editor again.
    bodyName = QStringLiteral("addPackageBody");
    pictures("group_editor_range");

    ASSERT_TRUE(tap(QStringLiteral("newPackageGroupComplete")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("newAddPackageGroupDialog")) == nullptr; }));
    settle();
    // Completing moves the result into the set meal's list and clears the provider, so cards from
    // this round do not turn up in the next opening.
    EXPECT_TRUE(newPackageGroupNotifierProvider().state().isEmpty()) << "completing empties the edited list";
    ASSERT_EQ(optional->optionalGroupList.size(), 1);
    EXPECT_EQ(fieldText("packageOptionalBadge0"), QStringLiteral("2") + choose + QStringLiteral("1~2"));

    // Opened again with the set meal's group, then closed by the close mark: nothing changes.
    reveal("packageOptionalHeader");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalHeader")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupGoodsName0_1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("groupCardName0"), QStringLiteral("饮品 Drinks"));
    // The card is removed before closing so that the check below means something: the group
    // disappears from the edited cards, while the set meal's list must still hold it.
    ASSERT_TRUE(tap(QStringLiteral("groupCardRemove0")));
    ASSERT_TRUE(tap(QStringLiteral("newPackageGroupClose")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("newAddPackageGroupDialog")) == nullptr; }));
    settle();
    EXPECT_EQ(optional->optionalGroupList.size(), 1) << "the close mark hands nothing back";
    reveal("packageFixedTotal");
    pictures("new_filled");
    reveal("packageDescriptionInput");
    pictures("new_other_settings");
    // The scroll bar runs in a lane of its own: no count, sort handle or delete mark of the filled
    // rows lies under it, wherever the body is scrolled.
    expectTheScrollBarsLaneClear("addPackageScrollBar", "addPackageRows");
    pictures("scroll_lane");

    // No classification yet: refused, nothing sent, everything typed stays.
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addPackageSave"))); }),
              Messages::text("commodity_selectPackageClassification"));
    // The name and the sale price are filled in by now, so the missing classification is what
    // stops the save. No request may have left, as a refused save has to happen before anything is
    // sent.
    EXPECT_TRUE(server.requestsTo(setMealCreatePath).isEmpty());
    EXPECT_TRUE(editorOpen());

    // The classification as its chooser hands it over; sale status off and on again.
    editor->setGroupId(QStringLiteral("G1"), QStringLiteral("套餐 Set meals"));
    settle();
    EXPECT_EQ(fieldText("packageGroupChooserText"), QStringLiteral("套餐 Set meals"));
    reveal("packageStatusSwitchButton");
    ASSERT_TRUE(tap(QStringLiteral("packageStatusSwitchButton")));
    // One tap takes the status to 2. The switch is not tapped again before the save, so the create
    // request carries 2, just as it carries 0 for showing in the phone.
    EXPECT_EQ(editor->status, QStringLiteral("2"));
    ASSERT_TRUE(tap(QStringLiteral("packageShowInPhoneSwitchButton")));
    EXPECT_EQ(editor->isShowInPhone, QStringLiteral("0"));

    // QPointer becomes null when its object is destroyed, which a plain pointer cannot show. The
    // three are collected before the save because the pickers are asked from the editor, and the
    // editor is gone afterwards.
    const QList<QPointer<QObject>> madeForTheEditor{editor, editor->fixedPicker(), editor->optionalPicker()};
    // Both replies must be ready before the save is tapped: the create reply carries the id P9,
    // and the program then asks for the saved set meal on its own.
    server.setReply(setMealCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    server.setReply(setMealQueryPath,
                    FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "P9"}, {"spuName", "双人餐 Meal for two"},
                                                                 {"groupId", "G1"}, {"salePrice", 3850}}}}));
    // The page has already loaded its list at least once, so the reload after the save is
    // recognised by a count above this one and not by the mere presence of a request.
    const int loads = int(server.requestsTo(setMealGoodsListPath).size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addPackageSave"))); }),
              Messages::text("commodity_addCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    ASSERT_EQ(server.requestsTo(setMealCreatePath).size(), 1);
    const auto sent = server.requestsTo(setMealCreatePath);
    const TableJson created = TableJson::parse(sent.last().body.toStdString());
    EXPECT_EQ(created["spuName"], "双人餐 Meal for two");
    EXPECT_EQ(created["groupId"], "G1");
    // Prices are sent in hundredths: 38.50 becomes 3850 and 9.9 becomes 990. The sale price goes
    // out as a number but the crossed price as text, so the two comparisons differ in type.
    EXPECT_EQ(created["salePrice"], 3850);
    EXPECT_EQ(created["crossedPrice"], "990");
    EXPECT_TRUE(created["vipPrice"].is_null());
    EXPECT_EQ(created["status"], "2");
    EXPECT_EQ(created["isShowInPhone"], "0");
    // K1 carries the typed count as text. K2's count was never set, and it goes out as null
    // although the field shows 1.
    EXPECT_EQ(created["fixedSkuList"],
              TableJson::parse(R"([{"skuId":"K1","skuNum":"3"},{"skuId":"K2","skuNum":null}])"));
    ASSERT_EQ(created["latestOptionalGroupList"].size(), 1u);
    const TableJson &group = created["latestOptionalGroupList"][0];
    EXPECT_EQ(group["packageSetName"], "饮品 Drinks");
    EXPECT_EQ(group["numSelectionType"], "2");
    EXPECT_EQ(group["checkNum"], "1");
    EXPECT_EQ(group["maxCheckNum"], "2");
    EXPECT_EQ(group["skuNum"], 2);
    ASSERT_EQ(group["skuList"].size(), 2u);
    // K3 comes first because of the drag. Its add-on price of 155 and K2's preselection moved
    // along with the goods, so the order and the values are checked together.
    EXPECT_EQ(group["skuList"][0]["skuId"], "K3");
    EXPECT_EQ(group["skuList"][0]["addPrice"], 155);
    EXPECT_EQ(group["skuList"][1]["skuId"], "K2");
    EXPECT_EQ(group["skuList"][1]["isDefault"], "1");
    // A new set meal has no id to send. The modify request in the edit test does carry one.
    EXPECT_FALSE(created.contains("spuId"));
    EXPECT_TRUE(until([&] { return int(server.requestsTo(setMealGoodsListPath).size()) > loads; })) << "the page reloads";
    EXPECT_TRUE(until([&] { return !server.requestsTo(setMealQueryPath).isEmpty(); })) << "the saved set meal is fetched";
    for (const QPointer<QObject> &made : madeForTheEditor)
        EXPECT_TRUE(until([&] { return made.isNull(); })) << "the editor's and its pickers' controllers go with it";

    // The next opening starts empty; cancel sends nothing.
    editor = openNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(fieldText("packageNameInput"), QString());
    EXPECT_TRUE(harness->find(QStringLiteral("packageFixedHeader"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("packageFixedTable"))->isVisible());
    // Counted after the editor has opened and before cancel is tapped, so requests made by the
    // opening are not mistaken for something cancel sent.
    const int requests = int(server.requests().size());
    ASSERT_TRUE(tap(QStringLiteral("addPackageCancel")));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    EXPECT_EQ(int(server.requests().size()), requests);
    noWarnings();
    closeRoot();
}

// The editor and its group editor leave no room above or below them: a refused save, or a range
// of 3~3 refused on completing, answers at once in a free band beside the dialog (or, where there
// is none, over its title band), covering none of its fields or buttons, and is gone after its
// time while the dialog stays.
TEST_F(AddPackageFlowTest, ARefusedSaveOrCompletionIsSeenAtOnceOverTheDialogsTitle)
{
    language("zh", "CN");
    openPage();
    ASSERT_NE(openNew(), nullptr);
    // The lambda returns void, which lets it use ASSERT, but a failure there leaves just the
    // lambda and the test goes on. It has to run before the clock is advanced, while the toast is
    // still showing.
    const auto seenOver = [&](const char *dialogName, const char *title, const char *picture) {
        settle();
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *toast = harness->find(QStringLiteral("toast"));
        QQuickItem *dialog = onScreen(QString::fromLatin1(dialogName));
        ASSERT_TRUE(toast && dialog);
        EXPECT_TRUE(toast_cover::seen(toast, QSizeF(1920, 1080))) << "shown at once";
        const QRectF card = toast_cover::sceneRectOf(dialog);
        const QRectF placed = toast_cover::sceneRectOf(toast);
        // Two placements pass: fully outside the dialog or fully inside it. A toast lying across
        // the dialog's edge fails.
        EXPECT_TRUE(!card.intersects(placed) || card.contains(placed)) << "in the free band beside the dialog, or over it";
        // The names of the covered items are joined into one text and compared with an empty one,
        // so a failure prints which fields or buttons lie under the toast. The title is passed as
        // the one exception.
        EXPECT_EQ(toast_cover::underToast(dialog, toast, {QString::fromLatin1(title)}).join(u' ').toStdString(), "");
        // The toast keeps the language it was raised in: one picture.
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/commodity_manager/set_meal_%1_zh_CN.png").arg(QString::fromLatin1(picture)),
                                        0.01));
    };
    const auto toastTimeRuns = [&] {
        // The test's clock is moved on by the toast's full duration, so no real time is spent
        // waiting. Events are processed afterwards so that the toast can react to the new time.
        clock.advance(ToastOverlay::defaultDurationMs);
        harness->processEvents();
        EXPECT_FALSE(ToastOverlay::instance().visible()) << "its time ran while the dialog stayed";
    };

    // Nothing has been filled in, and the answer is about the name. The name is therefore checked
    // before the classification, which is missing here as well.
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addPackageSave"))); }),
              Messages::text("commodity_inputPackageName"));
    seenOver("addCommodityPackageDialog", "addPackageTitle", "refused_save_with_toast");
    toastTimeRuns();
    EXPECT_TRUE(editorOpen());

    reveal("packageOptionalHeader");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalHeader")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupCardName0")) != nullptr; }));
    settle();
    ASSERT_NO_FATAL_FAILURE(nameTheFirstGroupAsARange());
    bodyName = QStringLiteral("newPackageGroupBody");
    // Equal ends are the case under test: a count of 3 with a maximum of 3 leaves no range to
    // choose from and is refused. The group has no goods either, yet the message is about the
    // range.
    retype("groupCardCount0", QStringLiteral("3"));
    retype("groupCardMaxCount0", QStringLiteral("3"));
    // The expected text has two spaces before the number here, while the message for an empty name
    // has one. The comparison is exact, so the two prefixes cannot share one helper as they stand.
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("newPackageGroupComplete"))); }),
              QStringLiteral("[") + Messages::text("group") + QStringLiteral("  1]") + Messages::text("goods_num_less_than_max"));
    seenOver("newAddPackageGroupDialog", "newPackageGroupTitle", "group_editor_refused_range_with_toast");
    EXPECT_NE(onScreen(QStringLiteral("newAddPackageGroupDialog")), nullptr) << "the refused range keeps the editor open";
    toastTimeRuns();
    ASSERT_TRUE(tap(QStringLiteral("newPackageGroupClose")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("newAddPackageGroupDialog")) == nullptr; }));
    settle();
    EXPECT_FALSE(ToastOverlay::instance().visible()) << "no stale message after the dialog";
    ASSERT_TRUE(tap(QStringLiteral("addPackageCancel")));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    noWarnings();
    closeRoot();
}

TEST_F(AddPackageFlowTest, AManagerEditsAStoredSetMealFromItsTileAndSavesByModify)
{
    language("zh", "CN");
    const QString modifyPath = QStringLiteral("shop/goodsManage/v1/modifyGoodsPackage");
    // This takes the place of the empty list from SetUp and gives the page one tile, P9, for
    // editGoods(0) to open.
    server.setReply(setMealGoodsListPath,
                    FakeReply::envelope("00", "ok",
                                        {{"rows", TableJson::array({{{"groupId", "G1"}, {"groupName", "套餐 Set meals"},
                                                                     {"goodsLists", TableJson::array({{{"spuId", "P9"},
                                                                         {"spuName", "双人餐 Meal for two"}, {"priceRange", "38.50"},
                                                                         {"saleStatus", "1"}, {"spuType", "3"}}})}}})}}));
    // The stored set meal mixes its units: salePrice, crossedPrice and addPrice are whole
    // hundredths, while skuPrice is text such as 12.5. The groups arrive as optionalGroupList but
    // are sent back under latestOptionalGroupList.
    server.setReply(setMealQueryPath, FakeReply::envelope("00", "ok", {{"detail", TableJson::parse(R"({
        "spuId": "P9", "spuName": "双人餐 Meal for two", "groupId": "G1", "groupName": "套餐 Set meals",
        "salePrice": 3850, "crossedPrice": 990, "status": "1", "isShowInPhone": "1",
        "spuImage": [{"simpleImageUrl": "https://img.example/p9.png"}],
        "spuTags": [{"tagId": "T1", "tagName": "Spicy"}],
        "fixedSkuList": [{"skuId": "K1", "skuName": "宫保鸡丁 Chicken", "skuNum": "2", "skuPrice": "12.5"}],
        "optionalGroupList": [{"packageSetId": "S1", "packageSetName": "饮品 Drinks", "checkNum": "1",
            "numSelectionType": "1", "isRepeatSelection": "2", "skuNum": 2,
            "skuList": [{"skuId": "K2", "skuName": "米饭 Rice", "addPrice": 0, "isDefault": "2"},
                        {"skuId": "K3", "skuName": "例汤 Soup", "addPrice": 150, "isDefault": "2"}]}]})")}}));
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsTag"),
                    FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"tagId", "T1"}, {"tagName", "Spicy"}},
                                                                                {{"tagId", "T2"}, {"tagName", "New"}}})}}));
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsGroup"),
                    FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"groupId", "G1"}, {"groupName", "套餐 Set meals"}},
                                                                                {{"groupId", "G2"}, {"groupName", "午市 Lunch"}}})}}));
    server.setReply(modifyPath, FakeReply::envelope("00", "ok"));

    openPage();
    // Unlike the editor's controller, the page's is found in the registry under its type name. A
    // failed lookup gives null, which the next assertion checks before using it.
    auto *page = qobject_cast<CommodityManagerMainLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(CommodityManagerMainLogic::typeName)));
    // The groups must have arrived before editGoods is called, as its 0 is a position among the
    // loaded goods.
    ASSERT_TRUE(page && until([&] { return !page->groups().isEmpty(); }));
    settle();
    page->editGoods(0);
    ASSERT_TRUE(until([&] { return editorOpen(); }));
    // The dialog can be on screen before its details are filled in, so the test also waits for the
    // stored name before it reads the other fields.
    ASSERT_TRUE(until([&] { return fieldText("packageNameInput") == QStringLiteral("双人餐 Meal for two"); }));
    settle();
    EXPECT_EQ(fieldText("addPackageTitle"), Messages::text("commodity_editPackage"));
    EXPECT_EQ(fieldText("packageGroupChooserText"), QStringLiteral("套餐 Set meals"));
    EXPECT_EQ(fieldText("packageLabelChooserText"), QStringLiteral("[Spicy]"));
    EXPECT_EQ(fieldText("packageFixedCount0"), QStringLiteral("2"));
    EXPECT_EQ(server.requestsTo(setMealQueryPath).size(), 1);

    // The classification and a second label through the set meal's chooser.
    reveal("packageGroupChooser");
    ASSERT_TRUE(tap(QStringLiteral("packageGroupChooser")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectTypeRowText1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("selectTypeTitle"), Messages::text("commodity_selectClassification"));
    // Choosing a classification closes the chooser at once. Labels allow several choices, so the
    // same dialog stays open for them until the confirm button is tapped.
    ASSERT_TRUE(tap(QStringLiteral("selectTypeRow1")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("packageSelectTypeDialog")) == nullptr; }));
    settle();
    EXPECT_EQ(fieldText("packageGroupChooserText"), QStringLiteral("午市 Lunch"));
    reveal("packageLabelChooser");
    ASSERT_TRUE(tap(QStringLiteral("packageLabelChooser")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectTypeRowText1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("selectTypeTitle"), Messages::text("commodity_selectlabel"));
    // T1 is already chosen from the stored set meal, and this tap adds T2 to it. The result keeps
    // both, in the order T1, T2.
    ASSERT_TRUE(tap(QStringLiteral("selectTypeRow1")));
    ASSERT_TRUE(tap(QStringLiteral("selectTypeDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("packageSelectTypeDialog")) == nullptr; }));
    settle();
    EXPECT_EQ(fieldText("packageLabelChooserText"), QStringLiteral("[Spicy, New]"));

    // The stored group in the group editor: shown as loaded, an add-on price changed.
    reveal("packageOptionalHeader");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalHeader")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("groupGoodsPrice0_1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("groupCardName0"), QStringLiteral("饮品 Drinks"));
    EXPECT_EQ(fieldText("groupGoodsPrice0_0"), QString()) << "no add-on price shows empty";
    EXPECT_EQ(fieldText("groupGoodsPrice0_1"), QStringLiteral("1.50"));
    // An add-on price of 0 is shown as an empty field, so the 2 can be typed without selecting
    // anything first. It is stored as 200, next to the untouched 150.
    ASSERT_TRUE(harness->click(onScreen(QStringLiteral("groupGoodsPrice0_0"))));
    ASSERT_TRUE(harness->typeText(onScreen(QStringLiteral("groupGoodsPrice0_0")), QStringLiteral("2")));
    ASSERT_TRUE(tap(QStringLiteral("newPackageGroupComplete")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("newAddPackageGroupDialog")) == nullptr; }));
    settle();

    retype("packageNameInput", QStringLiteral("双人餐 新"));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addPackageSave"))); }),
              Messages::text("commodity_editCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    ASSERT_EQ(server.requestsTo(modifyPath).size(), 1);
    EXPECT_TRUE(server.requestsTo(setMealCreatePath).isEmpty());
    const TableJson changed = TableJson::parse(server.requestsTo(modifyPath).last().body.toStdString());
    EXPECT_EQ(changed["spuId"], "P9");
    EXPECT_EQ(changed["spuName"], "双人餐 新");
    EXPECT_EQ(changed["groupId"], "G2");
    // Stored tags and images are objects, but the request carries plain ids and plain image
    // addresses. The fixed goods are likewise cut down to skuId and skuNum.
    EXPECT_EQ(changed["spuTags"], TableJson::parse(R"(["T1","T2"])"));
    EXPECT_EQ(changed["crossedPrice"], "990") << "a loaded value is sent unchanged";
    EXPECT_EQ(changed["salePrice"], 3850);
    EXPECT_EQ(changed["spuImage"], TableJson::parse(R"(["https://img.example/p9.png"])"));
    EXPECT_EQ(changed["fixedSkuList"], TableJson::parse(R"([{"skuId":"K1","skuNum":"2"}])"));
    ASSERT_EQ(changed["latestOptionalGroupList"].size(), 1u);
    const TableJson &group = changed["latestOptionalGroupList"][0];
    EXPECT_EQ(group["packageSetId"], "S1") << "the stored group keeps its id";
    EXPECT_EQ(group["skuList"][0]["addPrice"], 200);
    EXPECT_EQ(group["skuList"][1]["addPrice"], 150);
    // The first query came from opening the editor and was counted as exactly one above, so a
    // second one can only have come later, with the save.
    EXPECT_TRUE(until([&] { return server.requestsTo(setMealQueryPath).size() >= 2; })) << "the saved set meal is fetched";
    noWarnings();
    closeRoot();
}

} // namespace
