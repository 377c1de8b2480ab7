// The three stall editors in the program's root view, through the program's wiring with only the
// merchant server faked: each editor new and filled, in both languages; the kitchen editor's
// fields following the print method; the copies of the receipts and what a save sends.
#include "booth_edit_flow_fixture.h"

#include "intl/messages.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "pub/widget/text_editing_controller.h"

#include <gtest/gtest.h>

namespace {

// Builds a stall as the detail reply gives it, with the areas a1 and a3 chosen out of three and
// the language en-US; the editor test expects exactly these as "大厅 Hall/露台 Terrace" and "English".
// The chosen areas carry ids only, so their names have to come from a full list of areas.
TableJson storedStall(const char *id, const char *name, const char *kind, const char *printType, TableJson more = {})
{
    TableJson s = {{"stallId", id},
                   {"stallName", name},
                   {"stallType", kind},
                   {"printType", printType},
                   {"areaInfos", TableJson::array({{{"areaId", "a1"}, {"areaName", "大厅 Hall"}},
                                                   {{"areaId", "a2"}, {"areaName", "包间 Rooms"}},
                                                   {{"areaId", "a3"}, {"areaName", "露台 Terrace"}}})},
                   {"areaIdList", TableJson::array({{{"areaId", "a1"}}, {{"areaId", "a3"}}})},
                   {"orderOrigin", TableJson::array({"1", "3", "6"})},
                   {"orderSort", "2"},
                   {"showGoodsGroup", "1"},
                   {"mergeSameGoods", "1"},
                   {"stallPrintLanguage", "en-US"}};
    // The default for the extra fields is null and not an object, so it adds nothing. A key given
    // here replaces the one set above.
    if (more.is_object())
        for (auto it = more.begin(); it != more.end(); ++it)
            s[it.key()] = it.value();
    return s;
}

struct BoothEditorsTest : BoothEditFlowTest {
    void SetUp() override
    {
        BoothEditFlowTest::SetUp();
        // One stall of each kind, so each editor has something stored to open. The ticket copies
        // cover 0, ordinary numbers and, in t-k2, none given.
        stalls = TableJson::array(
            {storedStall("s-c", "前台收银 Front desk", "0", "0",
                         {{"ticketMaps", TableJson::array({ticket("t-c1", "结账单 Bill", "0", "00", 1),
                                                           ticket("t-c2", "预结单 Pre-bill", "0", "00", 0),
                                                           ticket("t-m1", "会员充值 Top-up", "0", "01", 3)})}}),
             storedStall("s-k", "热菜档口 Hot dishes", "1", "2",
                         {{"ticketMaps", TableJson::array({ticket("t-k1", "后厨总单 Kitchen order", "1", "", 2),
                                                           ticket("t-k2", "后厨分单 Kitchen slip", "1")})},
                          {"cloudGoodsList", TableJson::array({{{"spuId", "g1"}, {"spuName", "宫保鸡丁"}}})}}),
             storedStall("s-l", "奶茶标签 Tea labels", "2", "1",
                         {{"ticketMaps", TableJson::array({ticket("t-l1", "杯贴 Cup label", "2", "", 1)})}})});
    }
    // The fields of the open editor that are shown, in screen order (top to bottom, left to right).
    QStringList shownFields() const
    {
        QList<QQuickItem *> items;
        for (const char *name : {"boothEditNameInput", "boothEditPrintType", "boothEditSort", "boothEditShowGoods",
                                 "boothEditMerge", "boothEditArea", "boothEditMergeAfterArea", "boothEditLanguage",
                                 "boothEditOrderSource"})
            if (QQuickItem *item = onScreen(QString::fromLatin1(name)))
                items << item;
        // Two fields whose tops are at most 30 apart count as one row and are ordered from left to
        // right: tops of 100 and 120 are compared by x, tops of 100 and 150 by y. Rows therefore
        // have to lie more than 30 apart for the order to hold.
        std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({0, 0});
            const QPointF pb = b->mapToScene({0, 0});
            return std::abs(pa.y() - pb.y()) > 30 ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList out;
        // Merging has two items, one of them placed after the area. Dropping the suffix gives both
        // the same name, so the expected lists show only where the field stands.
        for (QQuickItem *item : items)
            out << item->objectName().replace(QStringLiteral("AfterArea"), QString());
        return out;
    }
    // The entry at that place of the open drop-down list.
    bool tapDropEntry(int index)
    {
        // Entries of lists that are closed can still be found by name, so only visible ones are
        // counted and the index is a place among those. False when the open list has no entry at
        // that place.
        QList<QQuickItem *> entries;
        for (QQuickItem *item : harness->findAll(QStringLiteral("selectedItemDropEntry")))
            if (item->isVisible())
                entries << item;
        return index < entries.size() && harness->click(entries[index]);
    }
    // Leaves the editor by its back arrow, or by Esc.
    void back(bool byEscape = false)
    {
        if (byEscape)
            QTest::keyClick(harness->window(), Qt::Key_Escape);
        else
            ASSERT_TRUE(tap(QStringLiteral("boothEditBack")));
        // Both ways out must end on the print settings route; otherwise the next editor would be
        // opened on top of this one.
        ASSERT_TRUE(until([&] {
            settle();
            return AppNavigator::instance().currentRoute() == QStringLiteral("/configManager");
        }));
    }
};

} // namespace

TEST_F(BoothEditorsTest, EachEditorNewAndFilledInBothLanguages)
{
    struct Case {
        const char *route;
        const char *page;
        const char *kind;
        const char *stallId;
        const char *name;
        const char *picture;
    };
    // Each editor is opened new and then with its stored stall. The six cases run in two
    // languages, which makes twelve pictures.
    const Case cases[] = {
        {"/boothCashierEdit", "boothCashierEdit", "0", "", "", "booth_cashier_new"},
        {"/boothCashierEdit", "boothCashierEdit", "0", "s-c", "前台收银 Front desk", "booth_cashier_filled"},
        {"/boothKitchenEdit", "boothKitchenEdit", "1", "", "", "booth_kitchen_new"},
        {"/boothKitchenEdit", "boothKitchenEdit", "1", "s-k", "热菜档口 Hot dishes", "booth_kitchen_filled"},
        {"/boothTagEdit", "boothTagEdit", "2", "", "", "booth_tag_new"},
        {"/boothTagEdit", "boothTagEdit", "2", "s-l", "奶茶标签 Tea labels", "booth_tag_filled"},
    };
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        openPrintSettings();
        // A failed ASSERT in a helper returns from that helper only, so the test has to ask for
        // itself whether to go on.
        ASSERT_FALSE(HasFatalFailure());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.picture);
            openEditor(c.route, c.page, c.kind, c.stallId, c.name);
            ASSERT_FALSE(HasFatalFailure());
            // An empty stall id means a new stall, the same test openEditor() uses to decide which
            // request to wait for.
            const bool filled = *c.stallId != 0;
            // For s-k the title is the text for "edit", a space and the text for
            // "print_kitchenSlot". The kind is compared through std::string because == on two char
            // pointers would compare addresses, not letters.
            EXPECT_EQ(shownText("boothEditTitle"),
                      Messages::text(filled ? "edit" : "newBuilt") + QStringLiteral(" ")
                          + Messages::text(c.kind == std::string("0")   ? "print_cashierSlot"
                                           : c.kind == std::string("1") ? "print_kitchenSlot"
                                                                        : "print_labelSlot"));
            EXPECT_EQ(shownText("boothEditNameInput"), QString::fromUtf8(c.name));
            if (filled) {
                EXPECT_EQ(shownText("boothEditAreaText"), QStringLiteral("大厅 Hall/露台 Terrace"));
                EXPECT_EQ(shownText("boothEditLanguageText"), QStringLiteral("English"));
            } else {
                // A new stall has no area chosen, so the field shows its prompt.
                EXPECT_EQ(shownText("boothEditAreaText"), Messages::text("dangKou_pleaseSelectThePrintingArea"));
            }
            picture(QString::fromLatin1(c.picture) + QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang),
                                                                                   QString::fromLatin1(country)));
            // Stored stalls are left with Esc and new ones with the back arrow, so both ways are
            // tried on each of the three editors.
            back(filled);
            ASSERT_FALSE(HasFatalFailure());
        }
        noWarnings();
        // The root is closed at the end of each round, since openPrintSettings() loads it again in
        // the next language.
        closeRoot();
    }
}

TEST_F(BoothEditorsTest, TheKitchenFieldsFollowThePrintMethod)
{
    const QStringList all = {"boothEditNameInput", "boothEditPrintType", "boothEditSort", "boothEditShowGoods",
                             "boothEditMerge", "boothEditArea", "boothEditLanguage", "boothEditOrderSource"};
    struct Case {
        int method;
        QStringList fields;
    };
    // A new stall already shows the fields of method 0, so the cases start with 1 and return to 0
    // last. Each tap is then a real change, and the last case shows that the hidden fields come
    // back. Method 2 also moves merging behind the area.
    const Case cases[] = {
        {1, {"boothEditNameInput", "boothEditPrintType", "boothEditArea", "boothEditLanguage", "boothEditOrderSource"}},
        {2, {"boothEditNameInput", "boothEditPrintType", "boothEditArea", "boothEditMerge", "boothEditLanguage",
             "boothEditOrderSource"}},
        {0, all},
    };
    openPrintSettings();
    ASSERT_FALSE(HasFatalFailure());
    openEditor("/boothKitchenEdit", "boothKitchenEdit", "1");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shownFields().join(QLatin1Char(',')).toStdString(), all.join(QLatin1Char(',')).toStdString()) << "a new kitchen stall prints the whole order";
    // The name takes at most 100 characters.
    QQuickItem *name = onScreen(QStringLiteral("boothEditNameInput"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(harness->click(name));
    // Of the 105 characters typed, the last five must be refused.
    ASSERT_TRUE(harness->typeText(name, QString(105, QLatin1Char('x'))));
    EXPECT_EQ(editLogic()->nameController()->text(), QString(100, QLatin1Char('x')));
    // The hidden fields keep their values: goods order descending and merged before the switch.
    ASSERT_TRUE(tap(QStringLiteral("boothEditSort")));
    ASSERT_TRUE(tapDropEntry(1));
    settle();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(tap(QStringLiteral("boothEditPrintType")));
        QObject *menu = onScreen(QStringLiteral("boothEditPrintType"))->property("menu").value<QObject *>();
        ASSERT_NE(menu, nullptr);
        // The menu's items move while it unrolls, so the click waits until it is fully open.
        ASSERT_TRUE(harness->waitFor([&] { return menu->property("unroll").toReal() >= 1.0; })) << "the methods did not open";
        ASSERT_TRUE(harness->click(harness->find(QStringLiteral("menuItem_%1").arg(c.method))));
        // The choice counts once the menu has rolled up.
        ASSERT_TRUE(harness->waitFor([&] { return !menu->property("visible").toBool(); }));
        settle();
        EXPECT_EQ(editLogic()->printType(), QString::number(c.method));
        EXPECT_EQ(shownFields().join(QLatin1Char(',')).toStdString(), c.fields.join(QLatin1Char(',')).toStdString());
        // Checked in every round: under methods 1 and 2 the sort field is not shown, yet its value
        // must still be "2".
        EXPECT_EQ(editLogic()->orderSort(), QStringLiteral("2"));
    }
    noWarnings();
}

namespace {

// The steps of a manager's work on the kitchen stalls, each waiting for its own result before it
// returns. No stalls are stored at the start, which openKitchenStalls() relies on. Steps that use
// ASSERT return nothing, so a test calls HasFatalFailure() after them.
struct BoothStallFlowTest : BoothEditFlowTest {
    // The open editor and its loads have settled.
    bool editorReady(const char *page)
    {
        return until([&] {
            settle();
            return onScreen(QString::fromLatin1(page)) != nullptr && !RequestLoading::isShown()
                && !pageSliding(QString::fromLatin1(page));
        });
    }
    // The kitchen list back on screen with that many stalls, its reload answered.
    bool kitchenTiles(int count)
    {
        return until([&] {
            settle();
            return AppNavigator::instance().currentRoute() == QStringLiteral("/configManager") && !RequestLoading::isShown()
                && onScreen(QStringLiteral("boothKitchenAddTile")) != nullptr
                && (count == 0 || onScreen(QStringLiteral("boothKitchenTile_%1").arg(count - 1)) != nullptr)
                && onScreen(QStringLiteral("boothKitchenTile_%1").arg(count)) == nullptr;
        });
    }
    // The areas start at row 1 here, not 0: rows 1 and 3 choose a1 and a3. Waiting for the dialog
    // to go at the end keeps the next tap from landing on it.
    void chooseAreas(std::initializer_list<int> rows)
    {
        ASSERT_TRUE(tap(QStringLiteral("boothEditArea")));
        ASSERT_TRUE(until([&] { settle(); return onScreen(QStringLiteral("boothTitleSelectedDialog")) != nullptr; }));
        for (int row : rows)
            ASSERT_TRUE(tap(QStringLiteral("boothTitleSelectedBox_%1").arg(row))) << row;
        ASSERT_TRUE(tap(QStringLiteral("boothTitleSelectedDetermine")));
        ASSERT_TRUE(until([&] { settle(); return onScreen(QStringLiteral("boothTitleSelectedDialog")) == nullptr; }));
    }
    // The print settings on the kitchen stalls, none there yet.
    void openKitchenStalls()
    {
        openPrintSettings();
        ASSERT_FALSE(HasFatalFailure());
        // The stalls are on the second tab, and the kitchen kind is the second choice there; both
        // are counted from 0.
        ASSERT_TRUE(tap(QStringLiteral("configManagerTab_1")));
        ASSERT_TRUE(until([&] { settle(); return onScreen(QStringLiteral("boothManager")) != nullptr; }));
        ASSERT_TRUE(tap(QStringLiteral("boothSelector_1")));
        ASSERT_TRUE(kitchenTiles(0));
    }
    // The open editor's picker of the shop's goods, its goods in.
    void openGoodsPicker()
    {
        ASSERT_TRUE(tap(QStringLiteral("boothGoodsSource_0")));
        // Waits for the first goods row, so the shop needs at least one goods that can be read.
        ASSERT_TRUE(until([&] {
            settle();
            return onScreen(QStringLiteral("boothMenuDetailRow0")) != nullptr && !RequestLoading::isShown();
        }));
    }
    // Goods rows are counted from 0, unlike the areas: rows 0 and 2 are the goods a and c. The
    // choice reaches the editor through the picker's save button.
    void chooseShopGoods(std::initializer_list<int> rows)
    {
        openGoodsPicker();
        ASSERT_FALSE(HasFatalFailure());
        for (int row : rows)
            ASSERT_TRUE(tap(QStringLiteral("boothMenuDetailRowMark%1").arg(row))) << row;
        ASSERT_TRUE(tap(QStringLiteral("boothMenuDetailSave")));
        ASSERT_TRUE(until([&] { settle(); return onScreen(QStringLiteral("boothMenuDetailPage")) == nullptr; }));
    }
    void chooseCopies(const char *menu, int copies)
    {
        ASSERT_TRUE(tap(QString::fromLatin1(menu)));
        // Several copies menus can hold a row of the same name, so the visible one is taken. It is
        // looked up anew at each call, which lets the click use the row as it is after the scene
        // has settled.
        const auto row = [&]() -> QQuickItem * {
            for (QQuickItem *item : harness->findAll(QStringLiteral("copiesRow_%1").arg(copies)))
                if (item->isVisible())
                    return item;
            return nullptr;
        };
        ASSERT_TRUE(harness->waitFor([&] { return row() != nullptr; }));
        ASSERT_TRUE(harness->settleScene());
        ASSERT_TRUE(harness->click(row()));
        settle();
    }
};

} // namespace

// A shop manager on the stalls tab adds a kitchen stall with its name, two areas, two of the shop's
// goods and the copies of a ticket, sees its tile, edits it, and deletes it after the confirmation.
// A goods the reader refuses is one row the stall's goods picker cannot list: the group's other goods
// are listed, and the picker says how many could not be read.
TEST_F(BoothStallFlowTest, aGoodsThatCannotBeReadLeavesTheOthersInTheGoodsPicker)
{
    // A reference into the fixture's own goods, so the change below is what the server answers
    // with. It has to be made before the picker asks for its list.
    TableJson &goods = goodsGroups[0]["goodsLists"];
    // Taken before the bad entry goes in: 3 goods can be read, while the server will send 4
    // entries.
    const int readable = int(goods.size());
    // A plain string where an object belongs, put between the first and the second goods, so the
    // test shows that reading goes on after the bad entry.
    goods.insert(goods.begin() + 1, TableJson("x"));
    openKitchenStalls();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tap(QStringLiteral("boothKitchenAddTile")));
    ASSERT_TRUE(editorReady("boothKitchenEdit"));
    // The toast is raised while the list loads, so opening the picker is the action that is
    // watched. The number in the message is the count of refused rows, here 1.
    const QString told = toastAfter([&] { openGoodsPicker(); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(told, Messages::text("list_rows_unreadable", {QStringLiteral("1")}));
    // Looked up only now, with the picker open. The checks that follow go from the controller to
    // the group to its goods, each one needed before the next can be read.
    const auto *picker = qobject_cast<BoothEditMenuDetailLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(BoothEditMenuDetailLogic::typeName)));
    ASSERT_NE(picker, nullptr);
    ASSERT_FALSE(picker->groupList().isEmpty());
    ASSERT_TRUE(picker->groupList().first().goodsLists.has_value());
    // The size alone is compared: the three goods that can be read, without the fourth entry.
    EXPECT_EQ(int(picker->groupList().first().goodsLists->size()), readable);
    ToastOverlay::instance().dismiss();
    noWarnings();
    closeRoot();
}

// One stall is followed through its whole life on the fake server. What the editor sends when
// adding is stored, comes back when the tile is tapped, is sent again with one change, and is
// deleted at the end, so each part depends on the one before.
TEST_F(BoothStallFlowTest, AManagerAddsEditsAndDeletesAKitchenStall)
{
    openKitchenStalls();
    ASSERT_FALSE(HasFatalFailure());

    // Adding.
    ASSERT_TRUE(tap(QStringLiteral("boothKitchenAddTile")));
    ASSERT_TRUE(editorReady("boothKitchenEdit"));
    EXPECT_EQ(shownText("boothEditTitle"), Messages::text("newBuilt") + QStringLiteral(" ") + Messages::text("print_kitchenSlot"));
    QQuickItem *name = onScreen(QStringLiteral("boothEditNameInput"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(harness->click(name));
    ASSERT_TRUE(harness->typeText(name, QStringLiteral("Cold dishes")));
    chooseAreas({1, 3});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shownText("boothEditAreaText"), QStringLiteral("大厅 Hall/露台 Terrace"));
    chooseShopGoods({0, 2});
    ASSERT_FALSE(HasFatalFailure());
    // The editor's controller holds the ids as soon as the picker is saved, before anything goes
    // to the server.
    EXPECT_EQ(editLogic()->storeSpuIds(), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    // Changes only the first template, t-k1, to three copies; t-k2 is left alone, so the request
    // below shows one chosen number and one default.
    chooseCopies("boothKitchenTicketsCopies_0", 3);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shownText("copiesText"), Messages::text("print_copy_three"));
    ASSERT_TRUE(tap(QStringLiteral("boothEditDetermine")));
    ASSERT_TRUE(kitchenTiles(1));
    EXPECT_EQ(ToastOverlay::instance().text(), Messages::text("print_successfullySavedToast"));
    EXPECT_EQ(shownText("boothKitchenTileName_0"), QStringLiteral("Cold dishes"));
    const TableJson added = lastBody(kAddStall);
    EXPECT_EQ(added["stallName"], "Cold dishes");
    EXPECT_EQ(added["stallType"], "1");
    // The id is sent empty and given by the server; the edit below finds it as "s-1".
    EXPECT_EQ(added["stallId"], "");
    // "2" goes with a list of chosen areas. The fake server takes "1" to mean all areas and would
    // then ignore the list.
    EXPECT_EQ(added["areaIdsAll"], "2");
    EXPECT_EQ(added["areaIds"], TableJson::array({"a1", "a3"}));
    EXPECT_EQ(added["spuIds"], TableJson::array({"a", "c"}));
    // The copies travel as strings by ticket id: "3" was chosen above, and "2" is the number the
    // template t-k2 brings with it.
    EXPECT_EQ(added["ticketMaps"], TableJson({{"t-k1", "3"}, {"t-k2", "2"}}));
    EXPECT_EQ(added["orderOrigin"].size(), 11u) << "a new stall takes every order source";

    // Editing: the stored values come back; merging switched on is sent with the rest kept.
    ASSERT_TRUE(tap(QStringLiteral("boothKitchenTile_0")));
    ASSERT_TRUE(editorReady("boothKitchenEdit"));
    EXPECT_EQ(shownText("boothEditTitle"), Messages::text("edit") + QStringLiteral(" ") + Messages::text("print_kitchenSlot"));
    EXPECT_EQ(shownText("boothEditNameInput"), QStringLiteral("Cold dishes"));
    EXPECT_EQ(shownText("boothEditAreaText"), QStringLiteral("大厅 Hall/露台 Terrace"));
    ASSERT_TRUE(tap(QStringLiteral("boothEditMerge")));
    // The list needs time to open, so its entries are awaited before they are counted.
    ASSERT_TRUE(harness->waitFor([&] {
        for (QQuickItem *item : harness->findAll(QStringLiteral("selectedItemDropEntry")))
            if (item->isVisible())
                return true;
        return false;
    }));
    QList<QQuickItem *> entries;
    for (QQuickItem *item : harness->findAll(QStringLiteral("selectedItemDropEntry")))
        if (item->isVisible())
            entries << item;
    // Merging offers two entries, and the second switches it on; it is sent as mergeSameGoods "1".
    ASSERT_EQ(entries.size(), 2);
    ASSERT_TRUE(harness->click(entries[1]));
    settle();
    EXPECT_EQ(shownText("boothEditMergeText"), Messages::text("merge_trolley"));
    ASSERT_TRUE(tap(QStringLiteral("boothEditDetermine")));
    // The count is 1 as before, so a save that wrongly added a second stall would be caught here.
    ASSERT_TRUE(kitchenTiles(1));
    const TableJson updated = lastBody(kUpdateStall);
    EXPECT_EQ(updated["stallId"], "s-1");
    EXPECT_EQ(updated["stallName"], "Cold dishes");
    EXPECT_EQ(updated["mergeSameGoods"], "1");
    // Nothing but merging was touched, so areas, goods and copies must equal those of the first
    // save. A value lost in loading would show up here as a difference.
    EXPECT_EQ(updated["areaIds"], TableJson::array({"a1", "a3"}));
    EXPECT_EQ(updated["spuIds"], TableJson::array({"a", "c"}));
    EXPECT_EQ(updated["ticketMaps"], TableJson({{"t-k1", "3"}, {"t-k2", "2"}}));

    // Deleting, after the confirmation.
    ASSERT_TRUE(tap(QStringLiteral("boothKitchenTileDelete_0")));
    ASSERT_TRUE(until([&] { settle(); return onScreen(QStringLiteral("alertConfirm")) != nullptr; }));
    // The scene is settled before the requests are counted, so a delete sent too early has had
    // time to show.
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kDeleteStall)).size(), 0) << "nothing goes before the confirmation";
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/configManager")) << "the delete button opens no editor";
    ASSERT_TRUE(tap(QStringLiteral("alertConfirm")));
    // With the only stall deleted, the list must come back with the add tile alone.
    ASSERT_TRUE(kitchenTiles(0));
    EXPECT_EQ(lastBody(kDeleteStall)["stallId"], "s-1");
    // Looks at the server's own list as well as the screen: the id sent was the one stored, and no
    // other stall is left.
    EXPECT_TRUE(stalls.empty());
    noWarnings();
}
