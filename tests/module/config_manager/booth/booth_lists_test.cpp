// The stall tab of the print settings page on the print settings' own stage, with only the merchant
// server and the permission answers faked: the lists' tile texts, the kind selectors, the rights
// asked before an editor opens, deleting a stall; and the stall option dialog with its controller.

#include "module/config_manager/print_settings_fixture.h"

#include "module/config_manager/booth/booth_cashier_edit_logic.h"
#include "module/config_manager/booth/booth_cashier_logic.h"
#include "module/config_manager/booth/booth_kitchen_logic.h"
#include "module/config_manager/booth/booth_tag_logic.h"
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Both paths lack a leading slash because the responder matches them with endsWith, so whatever
// stands before them in the request path does not matter.
constexpr const char *kBoothListStall = "shop/busiConfig/v1/listStall";
constexpr const char *kBoothDeleteStall = "shop/busiConfig/v1/deleteStall";

using Json = nlohmann::ordered_json;

// The merchant server's stalls: the list answers those of the asked kind, a delete removes the
// stall of the sent id.
class BoothListsTest : public PrintSettingsStageTest {
protected:
    // The responder reads the stalls member when a request arrives, not when it is installed. A
    // test may therefore fill or change the stalls after SetUp, and the next list request sees the
    // change.
    void SetUp() override
    {
        PrintSettingsStageTest::SetUp();
        signInAs();
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            // An empty body becomes an empty object, because parsing an empty string would throw
            // inside the responder.
            const Json body = r.body.isEmpty() ? Json::object() : Json::parse(r.bodyText().toStdString());
            if (r.path.endsWith(QLatin1String(kBoothListStall))) {
                // Rows keep the order of the stalls member, so a tile's index is the stall's
                // position among those of its kind. With c1, k1 and l1 in the member, k1 is
                // kitchen tile 0.
                Json rows = Json::array();
                for (const Json &s : stalls)
                    if (s.value("stallType", std::string()) == body.value("stallType", std::string()))
                        rows.push_back(s);
                return FakeReply::envelope("00", "ok", {{"rows", rows}});
            }
            if (r.path.endsWith(QLatin1String(kBoothDeleteStall))) {
                // The survivors are collected in a second array and assigned afterwards, so the
                // array is not changed while it is being walked.
                Json kept = Json::array();
                for (const Json &s : stalls)
                    if (s.value("stallId", std::string()) != body.value("stallId", std::string()))
                        kept.push_back(s);
                stalls = kept;
                // The stall is already gone from the fake server here, even when the answer is
                // held. Holding delays only the moment at which the page learns of the deletion.
                return holdDelete ? FakeReply::held(FakeReply::envelope("00", "ok")) : FakeReply::envelope("00", "ok");
            }
            if (r.path.endsWith(QLatin1String("shop/busiConfig/v1/listPrintDevice")))
                return FakeReply::envelope("00", "ok", {{"total", 0}, {"rows", Json::array()}});
            return std::nullopt;
        });
    }
    // The print settings page on its stall tab, the cashier list loaded.
    void openStalls(const char *language = "zh", const char *country = "CN")
    {
        // The controllers of an earlier opening are gone with their counts.
        requestsBefore = requests(kBoothListStall);
        // The request count above has to be taken before this call, since opening the page sends
        // list requests. If 4 were sent earlier and the page sends 1, settled() compares the
        // answered loads with 5 - 4 = 1.
        openPage(language, country, {{QStringLiteral("currentIndex"), 1}});
        // A failed ASSERT in this helper returns from the helper only; the calling test carries on
        // with its next statement.
        ASSERT_TRUE(shown("boothManager"));
        ASSERT_TRUE(shown("boothCashierAddTile"));
        ASSERT_TRUE(settled());
    }
    // Every stall list request has been answered and drawn.
    bool settled()
    {
        // The count alone would also match at 0 == 0, before a load has begun, so a true result
        // does not prove that one was started. Callers first open the page or tap a selector.
        return IdleClock::runPaced(clock, [&] {
            return answered() == requests(kBoothListStall) - requestsBefore
                   && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    // Sums the answered loads over the three list controllers. A kind whose controller has not
    // been created adds nothing, so the sum can be compared with the requests of a page that has
    // loaded only some kinds.
    static int answered()
    {
        int n = 0;
        for (const char *type : {"BoothCashierLogic", "BoothKitchenLogic", "BoothTagLogic"})
            if (ControllerRegistry::instance().isCreated(QString::fromLatin1(type)))
                if (auto *logic = qobject_cast<BoothListLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(type))))
                    n += logic->loadsAnswered();
        return n;
    }
    // Position 0 is the cashier list, 1 the kitchen list and 2 the label list, the same digits as
    // stallType. The tap reloads the list even if that kind is already shown, so the wait covers a
    // new request.
    void showKind(int position)
    {
        tap(QStringLiteral("boothSelector_%1").arg(position).toLatin1().constData());
        ASSERT_TRUE(settled());
    }
    // Fields in more are written last and replace a base field of the same key. A field left out
    // stays absent from the stall, which is a different input from an empty array: c1 in the
    // summary test has empty areaInfos, c2 has none.
    static Json stall(const char *id, const char *name, const char *type, Json more = Json::object())
    {
        Json s = {{"stallId", id}, {"stallName", name}, {"stallType", type}};
        for (auto it = more.begin(); it != more.end(); ++it)
            s[it.key()] = it.value();
        return s;
    }

    Json stalls = Json::array();
    // Set before the delete is confirmed, it keeps the delete unanswered until releaseHeld().
    bool holdDelete = false;
    // Number of list requests sent before the current page was opened; settled() subtracts it
    // because the server's record runs across openings while the controllers' counts start again.
    int requestsBefore = 0;
};

// An empty string stands for a printer without a name: it becomes an entry that has only a
// deviceId. {"P1", "", "P2"} thus gives three printers of which two can be named.
Json boothPrinters(std::initializer_list<const char *> names)
{
    Json out = Json::array();
    for (const char *n : names)
        out.push_back(*n ? Json{{"deviceName", n}} : Json{{"deviceId", "x"}});
    return out;
}

} // namespace

// The summary of each list: names joined by "、" (unnamed entries skipped), and each kind's
// fallback when nothing is named; in English, so that the kitchen's untranslated "无" shows.
TEST_F(BoothListsTest, TileSummariesJoinNamesOrFallBackPerKind)
{
    stalls = Json::array(
        {stall("c1", "前台", "0", {{"deviceInfos", boothPrinters({"P1", "", "P2"})}, {"areaInfos", Json::array()},
                                   {"ticketMaps", {{{"ticketName", "结账单"}}, {{"ticketName", "预结单"}}}}}),
         stall("c2", "吧台", "0", {{"ticketMaps", {{{"ticketId", "t"}}}}}),
         stall("k1", "热菜", "1", {{"areaInfos", {{{"areaName", "大厅"}}, {{"areaId", "a2"}}, {{"areaName", "包间"}}}}}),
         stall("k2", "凉菜", "1", {{"deviceInfos", boothPrinters({"", ""})}}),
         stall("l1", "奶茶", "2", {{"deviceInfos", boothPrinters({"L1"})}}),
         stall("l2", "果茶", "2")});
    load("en", "US");
    // A null printers means that printersFallback is expected. The badge counts printers, named or
    // not, so it can be above zero beside a fallback text.
    struct Expected {
        const char *printers;
        QString printersFallback;
        QString areas;
        QString tickets;
        int badge;
    };
    const QString none = Messages::text("none");
    const QString notHave = Messages::text("dangKou_notHave");
    const QString allAreas = Messages::text("print_allRegions");
    struct Case {
        BoothListLogic *logic;
        QList<Expected> rows;
    };
    // The to() calls create the controllers while this array is built, in the order cashier,
    // kitchen, label, and the wait below is for their three loads. For c1 the unnamed printer is
    // missing from "P1、P2" but counted in the badge of 3; k2 has two unnamed printers, hence the
    // fallback text with a badge of 2.
    const Case cases[] = {
        {BoothCashierLogic::to(),
         {{"P1、P2", {}, allAreas, QStringLiteral("结账单、预结单"), 3}, {nullptr, none, allAreas, none, 0}}},
        {BoothKitchenLogic::to(),
         {{nullptr, QStringLiteral("无"), QStringLiteral("大厅、包间"), notHave, 0},
          {nullptr, QStringLiteral("无"), allAreas, notHave, 2}}},
        {BoothTagLogic::to(), {{"L1", {}, allAreas, notHave, 1}, {nullptr, notHave, allAreas, notHave, 0}}},
    };
    ASSERT_TRUE(harness->waitFor([&] { return answered() >= 3; }));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.logic->kindCode().toStdString());
        // Has to be an ASSERT: with a differing count the row checks below would compare the wrong
        // stalls.
        ASSERT_EQ(c.logic->getItemCount(), c.rows.size());
        for (int i = 0; i < int(c.rows.size()); ++i) {
            const Expected &e = c.rows.at(i);
            EXPECT_EQ(c.logic->getPrintMachines(i), e.printers ? QString::fromUtf8(e.printers) : e.printersFallback);
            EXPECT_EQ(c.logic->getAreas(i), e.areas);
            EXPECT_EQ(c.logic->getTickets(i), e.tickets);
            EXPECT_EQ(c.logic->getPrintMachinesNum(i), e.badge);
        }
        // Outside the list: the fallbacks and no printers.
        EXPECT_EQ(c.logic->getPrintMachinesNum(int(c.rows.size())), 0);
        EXPECT_EQ(c.logic->getAreas(-1), allAreas);
        EXPECT_EQ(c.logic->getPrintMachines(99), c.logic->fallbacks().printers);
    }
    EXPECT_EQ(BoothKitchenLogic::to()->fallbacks().printers, QStringLiteral("无"));
    // The label controller was created last, so the last list request must carry its kind.
    EXPECT_EQ(lastBody("/shop/busiConfig/v1/listStall").value("stallType", std::string()), "2");
}

// Each list on its page, in both languages: the stalls' tiles and the add tile.
TEST_F(BoothListsTest, EachListInBothLanguages)
{
    const Json printers = boothPrinters({"前台小票机", "后厨打印机"});
    stalls = Json::array(
        {stall("c1", "前台收银", "0", {{"deviceInfos", printers}, {"ticketMaps", {{{"ticketName", "结账单"}}, {{"ticketName", "预结单"}}, {{"ticketName", "会员充值单"}}}}}),
         stall("c2", "吧台", "0", {{"areaInfos", {{{"areaName", "大厅"}}}}}),
         stall("k1", "热菜档口", "1", {{"deviceInfos", boothPrinters({"后厨打印机"})}, {"areaInfos", {{{"areaName", "大厅"}}, {{"areaName", "包间"}}}},
                                       {"ticketMaps", {{{"ticketName", "制作单"}}}}}),
         stall("k2", "凉菜档口", "1"),
         stall("k3", "一个名字非常非常长的面点档口用来看省略号", "1", {{"ticketMaps", {{{"ticketName", "制作单"}}, {{"ticketName", "传菜单"}}, {{"ticketName", "划菜单"}}, {{"ticketName", "退菜单"}}}}}),
         stall("l1", "奶茶标签", "2", {{"deviceInfos", boothPrinters({"标签机"})}})});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openStalls(language, country);
        // Waiting for the last tile of the list ensures that the whole list is drawn before texts
        // are read and the picture is taken.
        ASSERT_TRUE(shown("boothCashierTile_1"));
        EXPECT_EQ(textOf("boothCashierTilePrinters_0"),
                  Messages::text("label_value").arg(Messages::text("print_printer"), QStringLiteral("前台小票机、后厨打印机")));
        // c1 has two printers, so the badge text is filled with 2.
        EXPECT_EQ(textOf("boothCashierTileBadge_0"), Messages::text("print_linked_printer", {QStringLiteral("2")}));
        snapshotIn("module/config_manager", "booth_cashier_list", language, country);
        showKind(1);
        ASSERT_TRUE(shown("boothKitchenTile_2"));
        // Tile 1 is k2, which has no deviceInfos. The expected "无" is a literal, not a message,
        // because the kitchen list shows it in English too.
        EXPECT_EQ(textOf("boothKitchenTilePrinters_1"), Messages::text("label_value").arg(Messages::text("print_printer"), QStringLiteral("无")));
        snapshotIn("module/config_manager", "booth_kitchen_list", language, country);
        showKind(2);
        ASSERT_TRUE(shown("boothTagTile_0"));
        snapshotIn("module/config_manager", "booth_label_list", language, country);
        // Closing ends the controllers together with their counts. If they lived on, answered()
        // would include this round's loads while the next baseline leaves them out, and settled()
        // could not match.
        closePage();
    }
}

// A selector's tap shows its kind and reloads that list; a tap on the kind already shown reloads
// it and keeps the page. A failed load leaves only the add tile.
TEST_F(BoothListsTest, SelectorTapsSwitchAndReload)
{
    stalls = Json::array({stall("c1", "前台", "0"), stall("k1", "热菜", "1")});
    openStalls();
    ASSERT_TRUE(shown("boothCashierTile_0"));
    QQuickItem *pages = harness->find(QStringLiteral("boothPages"));
    ASSERT_NE(pages, nullptr);
    // Counts the list requests for kind "1" alone, since the total would also rise with cashier
    // loads. Each comparison adds 0 or 1.
    const auto kitchenLoads = [&] {
        int n = 0;
        for (const CapturedRequest &r : server.requestsTo(QString::fromLatin1(kBoothListStall)))
            n += Json::parse(r.bodyText().toStdString()).value("stallType", std::string()) == "1";
        return n;
    };
    const int before = kitchenLoads();
    showKind(1);
    EXPECT_EQ(pages->property("currentIndex").toInt(), 1);
    // Switching to the kitchen has to cause at least one new load, while the repeated tap further
    // down must cause exactly one.
    EXPECT_GT(kitchenLoads(), before);
    ASSERT_TRUE(shown("boothKitchenTile_0"));
    // The check also passes when the kitchen scope has no active focus, provided the cashier scope
    // has given up its focus.
    EXPECT_TRUE(harness->find(QStringLiteral("boothScope_1"))->hasActiveFocus()
                || !harness->find(QStringLiteral("boothScope_0"))->property("focus").toBool());

    // The server lost its kitchen stall: tapping the kitchen selector again reloads in place.
    stalls = Json::array({stall("c1", "前台", "0")});
    const int again = kitchenLoads();
    showKind(1);
    EXPECT_EQ(pages->property("currentIndex").toInt(), 1);
    EXPECT_EQ(kitchenLoads(), again + 1);
    EXPECT_TRUE(gone("boothKitchenTile_0"));
    EXPECT_TRUE(shown("boothKitchenAddTile"));
}

// The rights each tile asks before its kind's editor route opens, in order; a refusal opens
// nothing.
TEST_F(BoothListsTest, OpeningAnEditorAsksTheRightsOfItsKind)
{
    stalls = Json::array({stall("c1", "前台", "0"), stall("k1", "热菜", "1"), stall("l1", "奶茶", "2")});
    using T = StaffPermissionType;
    // The asked list is complete and ordered: it is compared as a whole when the rights are
    // granted, and its first entry alone is expected when they are refused.
    struct Case {
        int kind;
        const char *tile;
        QList<T> asked;
        const char *route;
        const char *stallId;
        const char *stallName;
        const char *ticketType;
    };
    // All three kinds hand their stall to the same edit controller and differ in the route and
    // ticket type. The add tiles expect an empty id and name, so the values of a stall edited
    // earlier must be cleared. The label list's add tile is the one that asks two rights.
    const Case cases[] = {
        {0, "boothCashierTile_0", {T::stallUpdate}, "/boothCashierEdit", "c1", "前台", "0"},
        {0, "boothCashierAddTile", {T::stallSave}, "/boothCashierEdit", "", "", "0"},
        {1, "boothKitchenTile_0", {T::stallUpdate}, "/boothKitchenEdit", "k1", "热菜", "1"},
        {1, "boothKitchenAddTile", {T::stallSave}, "/boothKitchenEdit", "", "", "1"},
        {2, "boothTagTile_0", {T::stallUpdate}, "/boothTagEdit", "l1", "奶茶", "2"},
        {2, "boothTagAddTile", {T::stallUpdate, T::stallSave}, "/boothTagEdit", "", "", "2"},
    };
    // Six tiles, each granted and refused, make twelve runs, and each run opens and closes the
    // page so that no route or controller state carries over.
    for (const bool granted : {true, false})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.tile) + (granted ? " granted" : " refused"));
            openStalls();
            showKind(c.kind);
            ASSERT_TRUE(shown(c.tile));
            // The editor the page registered still holds another stall.
            BoothCashierEditLogic *editor = BoothCashierEditLogic::to();
            // These leftovers make both outcomes visible: a granted tap must overwrite them, a
            // refused one must leave "old" in place.
            editor->setStallId(QStringLiteral("old"));
            editor->setStallName(QStringLiteral("旧档口"));
            gate.grant = granted;
            // Cleared directly before the tap, so that rights asked while the page opened do not
            // count as the tile's.
            gate.asked.clear();
            const QStringList routesBefore = AppNavigator::instance().names();
            tap(c.tile);
            if (granted) {
                ASSERT_TRUE(harness->waitFor([&] { return AppNavigator::instance().names().last() == QLatin1String(c.route); }));
                EXPECT_EQ(gate.asked, c.asked);
                // The list's stall reaches the editor the route finds.
                EXPECT_EQ(BoothCashierEditLogic::to(), editor);
                EXPECT_EQ(editor->stallId(), QString::fromUtf8(c.stallId));
                EXPECT_EQ(editor->stallName(), QString::fromUtf8(c.stallName));
                EXPECT_EQ(editor->boothTicketType(), QString::fromLatin1(c.ticketType));
            } else {
                // The first refusal ends it.
                ASSERT_TRUE(harness->waitFor([&] { return !gate.asked.isEmpty(); }));
                // Gives a wrongly started follow-up, such as a second question or a route, the
                // chance to run before the checks that nothing more happened.
                harness->processEvents();
                // For the label list's add tile this is stallUpdate alone; stallSave must not be
                // asked after the refusal.
                EXPECT_EQ(gate.asked, QList<T>{c.asked.first()});
                EXPECT_EQ(AppNavigator::instance().names(), routesBefore);
                EXPECT_EQ(editor->stallId(), QStringLiteral("old"));
            }
            // The next run opens its page before it sets the answer, so the refusal must not last
            // beyond this one.
            gate.grant = true;
            closePage();
        }
}

// Deleting asks the right and the confirmation, then removes the stall by its id: a reload that
// arrives while the server deletes does not make it take another stall off the list.
TEST_F(BoothListsTest, ADeleteAfterAReloadRemovesTheRightStall)
{
    stalls = Json::array({stall("k1", "热菜", "1"), stall("k2", "凉菜", "1"), stall("k3", "面点", "1")});
    openStalls();
    showKind(1);
    ASSERT_TRUE(shown("boothKitchenTile_2"));

    // Refused: no confirmation. Cancelled: nothing sent.
    gate.grant = false;
    tap("boothKitchenTileDelete_1");
    // The absence of a dialog proves something only after pending events have run.
    harness->processEvents();
    EXPECT_TRUE(gone("alertConfirm"));
    gate.grant = true;
    tap("boothKitchenTileDelete_1");
    ASSERT_TRUE(shown("alertCancel"));
    // The question consists of the message, the stall's name and a full-width question mark, so it
    // also shows that tile 1 stands for "凉菜".
    EXPECT_EQ(textOf("alertContent"), Messages::text("print_confirm_delete") + QStringLiteral("凉菜？"));
    tap("alertCancel");
    EXPECT_TRUE(gone("alertCancel"));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kBoothDeleteStall)).isEmpty());

    // Someone else adds a stall before "凉菜": the list is reloaded while the delete is under way.
    holdDelete = true;
    tap("boothKitchenTileDelete_1");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    // The request must have reached the server before the stalls are changed, because the
    // responder removes k2 on its arrival. Changing them earlier would let it take out the k2 that
    // is put back below.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !server.requestsTo(QString::fromLatin1(kBoothDeleteStall)).isEmpty(); }));
    // Comparing the whole dump shows that the id is the only field sent.
    EXPECT_EQ(lastBody("/shop/busiConfig/v1/deleteStall").dump(), R"({"stallId":"k2"})");
    stalls.insert(stalls.begin(), stall("k0", "新档口", "1"));
    // The responder has already dropped k2, so it is put back to play a server that still lists
    // the stall while deleting it. The reload then returns k0, k1, k3, k2: position 1, where k2
    // was tapped, now holds k1.
    stalls.push_back(stall("k2", "凉菜", "1"));
    BoothKitchenLogic::to()->fetchApi();
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return BoothKitchenLogic::to()->getItemCount() == 4; }));
    server.releaseHeld();
    // The server still lists four stalls, so a count of 3 can come only from the controller taking
    // one off its own list when the answer arrives.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return BoothKitchenLogic::to()->getItemCount() == 3; }));
    QStringList left;
    for (const StallInfo &s : BoothKitchenLogic::to()->stalls())
        left << s.stallId.value_or(QString());
    // Removal by the tapped position would have taken k1 and left k0, k3, k2.
    EXPECT_EQ(left, (QStringList{"k0", "k1", "k3"}));
    EXPECT_TRUE(toastTexts().contains(Messages::text("print_successfullyDeletedToast")));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("boothKitchenTileName_1") == QStringLiteral("热菜"); }));
}

// A stall without an id is not sent to the server.
TEST_F(BoothListsTest, AStallWithoutIdIsNotDeleted)
{
    // Written out by hand because stall() puts a stallId into each stall it builds.
    stalls = Json::array({{{"stallName", "无号"}, {"stallType", "0"}}});
    openStalls();
    ASSERT_TRUE(shown("boothCashierTile_0"));
    tap("boothCashierTileDelete_0");
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return !toastTexts().isEmpty(); }));
    // The missing id appears in the toast as the literal word "null".
    EXPECT_EQ(toastTexts().last(), Messages::text("dangKou_theGearIDIs") + QStringLiteral("null"));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kBoothDeleteStall)).isEmpty());
    // The stall stays on the list, as nothing was deleted.
    EXPECT_EQ(BoothCashierLogic::to()->getItemCount(), 1);
}

// ---- the option dialog ----

namespace {

// Without an id the name serves as areaId, so options built from a name alone still have distinct
// ids as long as their names differ.
SelectedItemInfo boothOption(const QString &name, bool selected, const QString &id = QString())
{
    SelectedItemInfo item;
    item.areaId = id.isEmpty() ? name : id;
    item.name = name;
    item.selected = selected;
    return item;
}

// A missing mark reads as false, so this list does not tell an unset mark from an unticked one.
QList<bool> boothMarks(const QList<SelectedItemInfo> &items)
{
    QList<bool> out;
    for (const SelectedItemInfo &item : items)
        out << item.selected.value_or(false);
    return out;
}

} // namespace

// onItemChange: "all" ticks and unticks everything, the last option ticks "all", unticking one
// unticks it; without an "all" entry (or one under another name) the boxes are independent.
TEST(BoothTitleSelectedDialogLogicTest, ItemChangesFollowTheAllRule)
{
    // This test has no fixture to set up the messages, and the name of the "all" entry is read
    // from them on the next line.
    Messages::install();
    const QString all = Messages::text("quanBu");
    struct Change {
        int index;
        std::optional<bool> value;
    };
    struct Case {
        const char *name;
        QList<SelectedItemInfo> items;
        QList<Change> changes;
        QList<bool> marks;
        int count;
    };
    // With an "all" entry the options move up by one: o0 sits at index 1. That entry starts
    // unticked even if all options are ticked, which is why several cases tick index 0 first.
    const auto opts = [&](bool withAll, QList<bool> marks, const QString &allName = QString()) {
        QList<SelectedItemInfo> out;
        if (withAll)
            out << boothOption(allName.isEmpty() ? all : allName, false, QStringLiteral("0"));
        for (int i = 0; i < marks.size(); ++i)
            out << boothOption(QStringLiteral("o%1").arg(i), marks.at(i));
        return out;
    };
    // The count leaves out the "all" entry. In "unticking one unticks all", index 0 ticks all four
    // boxes, then index 2 clears o1 and "all", leaving o0 and o2: 2. Under the name "Everything"
    // the first entry is an ordinary box despite its id "0", so it is counted. An index outside
    // the list does not even bring "all" up to date: the single ticked option leaves it unticked.
    const Case cases[] = {
        {"the last option ticks all", opts(true, {true, true, false}), {{3, true}}, {true, true, true, true}, 3},
        {"unticking one unticks all", opts(true, {true, true, true}), {{0, true}, {2, false}}, {false, true, false, true}, 2},
        {"all ticks every option", opts(true, {false, true, false}), {{0, true}}, {true, true, true, true}, 3},
        {"unticking all unticks every option", opts(true, {true, true, true}), {{0, true}, {0, false}},
         {false, false, false, false}, 0},
        {"a missing value unticks", opts(true, {true, true, true}), {{0, true}, {1, std::nullopt}},
         {false, false, true, true}, 2},
        {"no all entry: plain boxes", opts(false, {false, true}), {{0, true}, {1, false}}, {true, false}, 1},
        {"another name is no all entry", opts(true, {false, false}, QStringLiteral("Everything")), {{0, true}, {1, true}},
         {true, true, false}, 2},
        {"outside the list: nothing", opts(true, {true}), {{5, true}}, {false, true}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoothTitleSelectedDialogLogic logic;
        // A separate list is passed in, so that the check at the end can tell whether the
        // controller's changes reached the caller's options.
        QList<SelectedItemInfo> callers = c.items;
        logic.setData(callers, QStringLiteral("区域"));
        for (const Change &change : c.changes)
            logic.onItemChange(change.value, change.index);
        EXPECT_EQ(boothMarks(logic.itemList()), c.marks);
        EXPECT_EQ(logic.selectedCount(), c.count);
        // The caller's options stay as they were.
        EXPECT_EQ(boothMarks(callers), boothMarks(c.items));
    }
    BoothTitleSelectedDialogLogic logic;
    // The count must be right from setData on, before a box has been changed.
    logic.setData(opts(true, {true, false, true}), QStringLiteral("t"));
    EXPECT_EQ(logic.selectedCount(), 2);
    EXPECT_EQ(logic.title(), QStringLiteral("t"));
}

namespace {

class BoothTitleSelectedDialogTest : public FeatureStageTest {
protected:
    BoothTitleSelectedDialogTest() : FeatureStageTest("config_manager") {}
    // Call it after load(), because the name of the first entry comes from the messages. Index 1,
    // "大厅", is the one ticked option.
    QList<SelectedItemInfo> areas()
    {
        return {boothOption(Messages::text("quanBu"), false, QStringLiteral("0")), boothOption(QStringLiteral("大厅"), true, QStringLiteral("a1")),
                boothOption(QStringLiteral("包间"), false, QStringLiteral("a2")), boothOption(QStringLiteral("露台"), false, QStringLiteral("a3"))};
    }
    // Returns while the dialog is still open. The outcome is shared with the running entry, which
    // fills it in later, so callers wait for closed() before reading it.
    std::shared_ptr<EntryOutcome> open(QList<SelectedItemInfo> items, const QString &title)
    {
        auto outcome = std::make_shared<EntryOutcome>();
        runEntry(BoothTitleSelectedDialogLogic::choose(std::move(items), title), outcome);
        return outcome;
    }
    // No value means the dialog was closed without a choice, which is kept apart from a returned
    // list in which nothing is ticked.
    static std::optional<QList<SelectedItemInfo>> chosen(const EntryOutcome &outcome)
    {
        if (!outcome.value)
            return std::nullopt;
        return outcome.value->value<QList<SelectedItemInfo>>();
    }
};

} // namespace

// "determine" hands back the whole list with its marks, nothing ticked included; the close mark,
// "cancel" and a tap outside hand back nothing, even after boxes were ticked.
TEST_F(BoothTitleSelectedDialogTest, DetermineReturnsTheListAndEveryOtherCloseNothing)
{
    load();
    // Registers the controller that the dialog takes its list and title from; without it there
    // would be no boxes to tap.
    BoothTitleSelectedDialogLogic::to();
    struct Case {
        const char *name;
        QList<const char *> ticks;
        const char *close;
        std::optional<QList<bool>> result;
    };
    // The areas start with index 1 ticked. Tapping box 1 therefore unticks the last mark and must
    // still return a list, while tapping box 0 ticks all four. A null close stands for the tap
    // outside.
    const Case cases[] = {
        {"determine with nothing ticked", {"boothTitleSelectedBox_1"}, "boothTitleSelectedDetermine",
         QList<bool>{false, false, false, false}},
        {"determine after all", {"boothTitleSelectedBox_0"}, "boothTitleSelectedDetermine", QList<bool>{true, true, true, true}},
        {"close mark", {"boothTitleSelectedBox_2"}, "boothTitleSelectedClose", std::nullopt},
        {"cancel", {"boothTitleSelectedBox_0"}, "boothTitleSelectedCancel", std::nullopt},
        {"tap outside", {"boothTitleSelectedBox_3"}, nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<SelectedItemInfo> callers = areas();
        auto outcome = open(callers, QStringLiteral("打印区域"));
        ASSERT_TRUE(shown("boothTitleSelectedDialog"));
        EXPECT_EQ(textOf("boothTitleSelectedTitle"), QStringLiteral("打印区域"));
        for (const char *box : c.ticks) {
            ASSERT_TRUE(shown(box));
            tap(box);
        }
        // The point (10, 10) is in the window's top left corner, outside the dialog.
        if (c.close)
            tap(c.close);
        else
            QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ASSERT_TRUE(closed(outcome));
        EXPECT_TRUE(gone("boothTitleSelectedDialog"));
        const auto result = chosen(*outcome);
        // An ASSERT, because the expected marks are dereferenced below whenever a result is
        // present.
        ASSERT_EQ(result.has_value(), c.result.has_value());
        if (result) {
            EXPECT_EQ(boothMarks(*result), *c.result);
            ASSERT_EQ(result->size(), callers.size());
            // The entries must come back with their own ids and names in the old order, not just
            // with the right marks.
            EXPECT_EQ(result->at(1).areaId, QStringLiteral("a1"));
            EXPECT_EQ(result->at(3).name, QStringLiteral("露台"));
        }
    }
}

// With no controller registered the dialog shows an empty list of its own, and even "determine"
// leaves the caller's options alone.
TEST_F(BoothTitleSelectedDialogTest, WithoutARegisteredControllerItCountsAsCancelled)
{
    load("en", "US");
    // The case depends on this state, so the test stops if a controller is already registered.
    ASSERT_FALSE(BoothTitleSelectedDialogLogic::isRegistered());
    auto outcome = open(areas(), QStringLiteral("Areas"));
    ASSERT_TRUE(shown("boothTitleSelectedDialog"));
    // The title passed to open() does not show either: like the options, it reaches the dialog
    // through the registered controller.
    EXPECT_EQ(textOf("boothTitleSelectedTitle"), QString());
    EXPECT_EQ(harness->find(QStringLiteral("boothTitleSelectedRow_0")), nullptr);
    tap("boothTitleSelectedDetermine");
    ASSERT_TRUE(closed(outcome));
    EXPECT_FALSE(outcome->value.has_value());
}

TEST_F(BoothTitleSelectedDialogTest, PicturesInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        load(language, country);
        BoothTitleSelectedDialogLogic::to();
        auto outcome = open(areas(), Messages::text("print_area"));
        // The last row is awaited so that the picture holds the full list.
        ASSERT_TRUE(shown("boothTitleSelectedRow_3"));
        snapshotIn("module/config_manager", "booth_option_dialog", language, country);
        tap("boothTitleSelectedCancel");
        // The entry has to finish before the stage it runs on is torn down below; the next
        // language then loads a new one.
        ASSERT_TRUE(closed(outcome));
        harness.reset();
    }
}

// Through the stall editor's area row: its areas change only on "determine"; without a registered
// dialog controller even "determine" leaves them as they were.
TEST_F(BoothTitleSelectedDialogTest, TheEditorsAreasChangeOnlyOnDetermine)
{
    load();
    BoothCashierEditLogic *editor = BoothCashierEditLogic::to();
    struct Case {
        const char *name;
        bool registered;
        const char *close;
        QList<bool> marks;
    };
    // In this order: the dialog controller is registered from the second case on.
    const Case cases[] = {
        {"unregistered determine", false, "boothTitleSelectedDetermine", {false, true, false, false}},
        {"cancel", true, "boothTitleSelectedCancel", {false, true, false, false}},
        {"determine", true, "boothTitleSelectedDetermine", {true, true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.registered)
            BoothTitleSelectedDialogLogic::to();
        // Sets the areas back to one ticked entry, so that a case does not depend on the marks
        // left by the one before.
        editor->setAreaItems(areas());
        auto done = std::make_shared<EntryOutcome>();
        // This entry yields no value of its own; what was chosen can be seen only in the editor's
        // areas afterwards.
        runVoidEntry(editor->dealPrintDialog(), done);
        ASSERT_TRUE(shown("boothTitleSelectedDialog"));
        // The unregistered dialog has no rows, so there is no box to wait for or tap.
        if (c.registered) {
            ASSERT_TRUE(shown("boothTitleSelectedRow_3"));
            tap("boothTitleSelectedBox_0");
        }
        tap(c.close);
        ASSERT_TRUE(closed(done));
        // Both registered cases tick "all" in the dialog. After "cancel" the editor keeps {false,
        // true, false, false}, after "determine" it holds four ticked areas.
        EXPECT_EQ(boothMarks(editor->areaItems()), c.marks);
    }
}
