// The goods editor in the program's own root view, through the program's wiring with only the
// merchant server faked: a manager adds an ordinary goods in a classification, edits it, is
// refused a save that misses a value, and looks at the editor for new ordinary and weighed goods
// and for a goods of three variants, in both languages.
#include "global/module/commodity_manager/editor_flow_fixture.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_commodity/options/add_attach_logic.h"
#include "module/commodity_manager/add_commodity/specifications/add_specifications_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>

#include <algorithm>
#include "shared_process.h"

namespace {

// Each path keys both the canned reply and the later lookup of what was sent, so one constant
// keeps the two in step. A test that sets a reply and counts requests must use the same text for
// both.
const QString editorDetailPath = QStringLiteral("shop/goodsManage/v1/queryGoodsDetail");
const QString editorCreatePath = QStringLiteral("shop/goodsManage/v1/createGoodsNew");
const QString editorModifyPath = QStringLiteral("shop/goodsManage/v1/modifyGoods");
const QString editorSpuPath = QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu");
// The tests also read this path's request count as a sign that the goods page has reloaded, since
// the page fetches its list through it.
const QString editorListPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString editorPageRoute = QStringLiteral("/commodityManagerMainPage");

// One classification holding one goods, which is why openPage() can wait for a non-empty group
// list and why editGoods(0) means P1. The ids G1 and P1 are the same ones editorDetailOf() answers
// with, so tile and detail describe one goods. The price here is text in yuan, while the detail
// carries 2850 for the same goods.
TableJson editorCatalogue()
{
    return TableJson::array({{{"groupId", "G1"},
                              {"groupName", "热菜 Hot dishes"},
                              {"goodsLists", TableJson::array({{{"spuId", "P1"}, {"spuName", "红烧肉 Braised pork"},
                                                                {"priceRange", "28.50"}, {"unitName", "份"},
                                                                {"saleStatus", "1"}, {"spuType", "0"}}})}}});
}

// Builds the detail record around the variants a test passes in; everything else stays fixed. The
// number of entries decides what the editor shows: one entry fills the price fields, three bring
// up the table instead. The list is taken by value and moved into the record, so callers can hand
// over a temporary.
TableJson editorDetailOf(TableJson skus)
{
    return {{"spuId", "P1"}, {"spuName", "红烧肉 Braised pork"}, {"groupId", "G1"}, {"groupName", "热菜 Hot dishes"},
            {"goodsUnitId", "U1"}, {"goodsUnitName", "份"}, {"spuType", "0"}, {"status", "1"}, {"isPrint", "1"},
            {"isShowInPhone", "1"}, {"changeDiscount", "1"}, {"isVariablePrice", "0"}, {"spuPinyinCode", "HSR"},
            {"spuBoxNum", "1"}, {"printArea", TableJson::array({{{"stallId", "S1"}, {"stallName", "热厨 Hot kitchen"}}})},
            {"salePropertyList", std::move(skus)}};
}

// The tests reach the editor in two ways. openPage() puts the goods page on screen first, for
// cases that edit from a tile or watch the page reload; openNew() opens the dialog directly, and
// after a plain loadRoot() there is no page under it. Both end in shownEditor(), which yields the
// dialog's controller for reading state that the screen does not show.
struct AddCommodityFlowTest : EditorFlowTest {
    void SetUp() override
    {
        // This override replaces the inherited set-up, so the base has to be called by hand, and
        // before the sign-in and the canned reply below.
        TableRootViewTest::SetUp();
        // Both fields are inherited rather than declared here, so they are set before any test
        // body runs a helper of the base fixture.
        bodyName = QStringLiteral("addCommodityBody");
        picturePrefix = QStringLiteral("editor");
        startSignedIn({"goodsQuery", "goodsUpdate", "goodsAdd"});
        // The list is answered before any test loads the root, because openPage() waits until the
        // page has at least one group. A test that needs another catalogue has to replace this
        // reply before it opens the page.
        server.setReply(editorListPath, FakeReply::envelope("00", "ok", {{"rows", editorCatalogue()}}));
    }

    // The page, as the More page opens it.
    CommodityManagerMainLogic *openPage()
    {
        // The order matters: the root must be loaded before a route can be pushed, and the page
        // must be on screen before its controller is looked up in the registry.
        loadRoot();
        AppNavigator::instance().push(editorPageRoute);
        EXPECT_TRUE(until([&] { return onScreen(QStringLiteral("commodityManagerMainPage")) != nullptr; }));
        auto *page = qobject_cast<CommodityManagerMainLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(CommodityManagerMainLogic::typeName)));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The
        // leading test of page keeps the lambda from following a null pointer, and the null is
        // returned for the caller's own ASSERT to stop on.
        EXPECT_TRUE(page && until([&] { return !page->groups().isEmpty(); }));
        settle();
        return page;
    }
    // The editor as the goods type chooser's cards open it.
    AddCommodityLogic *openNew(std::optional<int> spuType)
    {
        // No spuId is filled in, which is what makes this a new goods: the first test checks that
        // no detail is requested after opening this way.
        CommodityManagerDialogs::GoodsEditorInputs inputs;
        inputs.groupId = QStringLiteral("G1");
        inputs.groupName = QStringLiteral("热菜 Hot dishes");
        inputs.isGroup = QStringLiteral("1");
        // With nullopt the field keeps the default of the inputs type, so the ordinary case also
        // covers opening without any type. The tests pass 2 for a weighed goods; switching weighed
        // off later leaves 0.
        if (spuType)
            inputs.spuType = *spuType;
        DialogUtils::open(CommodityManagerDialogs::addCommodity, std::move(inputs));
        return shownEditor();
    }
    // Used after every way of opening the editor. It returns null when the dialog does not appear
    // or its controller is of another type, so each caller has to check the result before using
    // it.
    AddCommodityLogic *shownEditor()
    {
        if (!until([&] { return onScreen(QStringLiteral("addCommodityDialog")) != nullptr; }))
            return nullptr;
        settle();
        // The item is looked up again after settling, so the controller is read from the dialog as
        // it stands once its opening is over.
        QQuickItem *dialog = onScreen(QStringLiteral("addCommodityDialog"));
        // The property is read as a plain QObject and then cast, so a controller of a different
        // class gives null and fails the next check instead of being used as the wrong type.
        auto *editor = qobject_cast<AddCommodityLogic *>(dialog->property("logic").value<QObject *>());
        EXPECT_NE(editor, nullptr) << "the dialog shows the controller its kind made";
        EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("AddCommodityLogic")))
            << "the controller is the dialog's own, not the registry's";
        return editor;
    }
    // The goods on the server: its detail, the change accepted, its record fetched again.
    void answerEdit()
    {
        server.setReply(editorDetailPath,
                        FakeReply::envelope("00", "ok",
                                            {{"detail", editorDetailOf(TableJson::array({{{"salePrice", 2850}, {"skuBarcode", "6901"}}}))}}));
        server.setReply(editorModifyPath, FakeReply::envelope("00", "ok"));
        // The name differs on purpose from the one in the detail reply. When the cache later holds
        // this name, it must have come from the fetch after the save and not from the detail
        // loaded when the editor opened.
        server.setReply(editorSpuPath, FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "P1"}, {"spuName", "红烧肉 新"}}}}));
    }
    bool editorOpen() const { return onScreen(QStringLiteral("addCommodityDialog")) != nullptr; }
    // The item exists in the editor and is not hidden (wherever the body is scrolled).
    bool shown(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        // An item that does not exist counts as not shown, just like a hidden one. QQuickItem
        // reports its effective visibility, so an item under a hidden parent is not shown either.
        return item && item->isVisible();
    }
    // Gives the newest body sent to the path, so in a test with several saves it has to be read
    // before the next one. With nothing sent it gives a null value, which is why the callers check
    // the request count or the success toast first.
    TableJson lastBody(const QString &path) const
    {
        const auto sent = server.requestsTo(path);
        return sent.isEmpty() ? TableJson() : TableJson::parse(sent.last().body.toStdString());
    }
};

TEST_F(AddCommodityFlowTest, AManagerAddsAGoodsThenEditsIt)
{
    language("zh", "CN");
    // The page stays open under the editor for the whole test: its controller is needed again for
    // editGoods(0), and its list requests show the reloads.
    CommodityManagerMainLogic *page = openPage();
    ASSERT_TRUE(page);

    // A new goods in the page's classification.
    AddCommodityLogic *editor = openNew(std::nullopt);
    ASSERT_NE(editor, nullptr);
    // A QPointer turns null when its object is destroyed, so it can be asked later whether the
    // controller is gone. The plain pointer could not tell, and it is reassigned further down for
    // the second editor.
    const QPointer<AddCommodityLogic> made(editor);
    EXPECT_EQ(fieldText("addCommodityTitle"), Messages::text("commodity_addCommodity"));
    EXPECT_EQ(fieldText("groupChooserText"), QStringLiteral("热菜 Hot dishes")) << "preset from the classification";
    EXPECT_TRUE(server.requestsTo(editorDetailPath).isEmpty());
    type("nameInput", QStringLiteral("红烧肉"));
    // Nothing was typed into this field: it was filled from the name, one initial for each of the
    // three characters. The same value is expected in the request body below.
    EXPECT_EQ(fieldText("pinyinInput"), QStringLiteral("HSR"));
    // The third decimal is cut off rather than rounded: 28.505 leaves 28.50, not 28.51.
    type("salePriceInput", QStringLiteral("28.505"));
    EXPECT_EQ(fieldText("salePriceInput"), QStringLiteral("28.50")) << "two decimals at most";
    // The field empties itself, and the body sent on saving must carry null for the maximum, not
    // 0.
    type("saleMaxInput", QStringLiteral("0"));
    EXPECT_EQ(fieldText("saleMaxInput"), QString()) << "\"0\" is no limit";

    // No unit yet: refused, nothing sent, everything typed stays.
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
              Messages::text("commodity_setMustInput"));
    EXPECT_TRUE(server.requestsTo(editorCreatePath).isEmpty());
    // A refused save must leave the dialog and its contents alone, since the test goes on to fill
    // in the missing unit and saves the same editor.
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(fieldText("nameInput"), QStringLiteral("红烧肉"));
    EXPECT_EQ(fieldText("salePriceInput"), QStringLiteral("28.50"));

    // The unit chooser lists the shop's counted units; a tap chooses and closes it.
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsUnit"),
                    FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"unitId", "U1"}, {"unitName", "份"}}})}}));
    // The chooser sits in the scrolling body, so it is brought into view before the tap.
    reveal("unitChooserTap");
    ASSERT_TRUE(tap(QStringLiteral("unitChooserTap")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectTypeRow0")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("selectTypeRow0")));
    // The chooser has to be gone before anything in the editor is tapped again, otherwise the next
    // tap could land on the dialog above it.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commoditySelectTypeDialog")) == nullptr; }));
    settle();
    EXPECT_EQ(fieldText("unitChooserText"), QStringLiteral("份"));

    server.setReply(editorCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P1"}}));
    // The page has already fetched its list at least once, so the reload is measured against the
    // count taken just before the save. The later check asks for more than this, not for an exact
    // number.
    const int loads = int(server.requestsTo(editorListPath).size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
              Messages::text("commodity_addCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    // The refused attempt sent nothing, so exactly one request here covers both saves of this
    // editor.
    ASSERT_EQ(server.requestsTo(editorCreatePath).size(), 1);
    const TableJson created = lastBody(editorCreatePath);
    EXPECT_EQ(created["spuName"], "红烧肉");
    EXPECT_EQ(created["groupId"], "G1");
    EXPECT_EQ(created["goodsUnitId"], "U1");
    EXPECT_EQ(created["spuPinyinCode"], "HSR");
    // The body carries the price as a whole number of fen: 28.50 in the field becomes 28.50 × 100
    // = 2850.
    EXPECT_EQ(created["salePropertyList"][0]["salePrice"], 2850);
    EXPECT_TRUE(created["saleMaxNum"].is_null());
    EXPECT_TRUE(until([&] { return int(server.requestsTo(editorListPath).size()) > loads; })) << "the page reloads";
    EXPECT_TRUE(until([&] { return made.isNull(); })) << "the controller goes with its dialog";

    // Editing it from its tile: the detail once, the change, the cache entry renewed.
    answerEdit();
    // The toast of the creation is removed first, so the one read after the next save belongs to
    // the edit.
    ToastOverlay::instance().dismiss();
    settle();
    page->editGoods(0);
    editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    // The dialog appears before its detail has arrived, so the test waits for the loaded name
    // rather than for the dialog. Typing earlier could be overwritten by the reply.
    ASSERT_TRUE(until([&] { return fieldText("nameInput") == QStringLiteral("红烧肉 Braised pork"); }));
    settle();
    // This counts over the whole test, so it also shows that creating the goods above fetched no
    // detail.
    EXPECT_EQ(server.requestsTo(editorDetailPath).size(), 1);
    EXPECT_EQ(fieldText("addCommodityTitle"), Messages::text("commodity_editCommodity"));
    EXPECT_EQ(fieldText("salePriceInput"), QStringLiteral("28.50"));
    // The description is the one value changed. The others must come back in the request as they
    // were loaded, which the pinyin code stands for below.
    type("descriptionInput", QStringLiteral("慢炖"));
    const int loadsBeforeEdit = int(server.requestsTo(editorListPath).size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
              Messages::text("commodity_editCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    const TableJson changed = lastBody(editorModifyPath);
    EXPECT_EQ(changed["spuId"], "P1");
    EXPECT_EQ(changed["description"], "慢炖");
    EXPECT_EQ(changed["spuPinyinCode"], "HSR") << "a loaded value is sent unchanged";
    EXPECT_EQ(server.requestsTo(editorSpuPath).size(), 1);
    // The cache is shared by the whole program, so the entry is asked for by id as any other user
    // of it would. The pointer may be null, hence the ASSERT before its name is read.
    const CacheService::DetailPtr cached = CacheService::instance().queryGoodsDetailByMap(QStringLiteral("P1"));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->spuName, QStringLiteral("红烧肉 新"));
    EXPECT_TRUE(until([&] { return int(server.requestsTo(editorListPath).size()) > loadsBeforeEdit; }));
    // Checked while the root is still open, after the last step that could have raised a warning;
    // closing the root comes last in each test.
    noWarnings();
    closeRoot();
}

// A goods whose record says "crossedPrice": 0 has no crossed-out price: the field is empty and the
// goods saves, the 0 sent back as it came. A crossed-out price below the price is refused, and the
// refusal shows at once over the editor (clear of its buttons), not held until it closes.
TEST_F(AddCommodityFlowTest, ACrossedPriceOfZeroIsNoneAndARefusalShowsOverTheEditor)
{
    language("zh", "CN");
    CommodityManagerMainLogic *page = openPage();
    ASSERT_TRUE(page);
    // Here crossedPrice is present and 0, unlike in answerEdit() where the key is missing. The
    // reply stays in force, so the second opening below starts from the same record again.
    server.setReply(editorDetailPath,
                    FakeReply::envelope("00", "ok", {{"detail", editorDetailOf(TableJson::array({{{"salePrice", 2850}, {"crossedPrice", 0},
                                                                                                   {"skuBarcode", "6901"}}}))}}));
    server.setReply(editorModifyPath, FakeReply::envelope("00", "ok"));
    server.setReply(editorSpuPath, FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "P1"}, {"spuName", "红烧肉 Braised pork"}}}}));
    // Opens the goods from its tile and waits for the loaded name, since both halves of the test
    // need the detail in place before they act. The lambda returns a value, so it can use EXPECT
    // but not ASSERT, and the callers check the pointer.
    const auto openLoaded = [&] {
        page->editGoods(0);
        AddCommodityLogic *editor = shownEditor();
        EXPECT_TRUE(editor && until([&] { return fieldText("nameInput") == QStringLiteral("红烧肉 Braised pork"); }));
        settle();
        return editor;
    };
    ASSERT_NE(openLoaded(), nullptr);
    EXPECT_EQ(fieldText("crossedPriceInput"), QString()) << "0 is no crossed-out price";
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
              Messages::text("commodity_editCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    ASSERT_EQ(server.requestsTo(editorModifyPath).size(), 1);
    // The empty field must not turn the value into null: the number 0 that came with the detail is
    // what goes back.
    EXPECT_EQ(lastBody(editorModifyPath)["salePropertyList"][0]["crossedPrice"], 0) << "sent back as the server wrote it";

    ToastOverlay::instance().dismiss();
    settle();
    ASSERT_NE(openLoaded(), nullptr);
    // 10 yuan is 1000 fen, below the goods' price of 2850, so this crossed-out price has to be
    // refused.
    type("crossedPriceInput", QStringLiteral("10"));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
              Messages::text("commodity_croessedPriceNotBelowBasePrice"));
    // The one request is that of the first, accepted save, so an unchanged count means the refusal
    // stopped before the server.
    EXPECT_EQ(server.requestsTo(editorModifyPath).size(), 1) << "nothing sent";
    EXPECT_TRUE(editorOpen());
    QQuickItem *toast = harness->find(QStringLiteral("toast"));
    ASSERT_NE(toast, nullptr);
    // Full opacity is awaited as well as visibility, so the fading in is over before the position
    // is measured and the picture is taken.
    ASSERT_TRUE(until([&] { return toast->isVisible() && toast->opacity() == 1; })) << "seen while the editor is open";
    settle();
    // Toast and buttons have different parents, so their own coordinates cannot be compared; both
    // are brought into scene coordinates first.
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // From here to the end of the test this local name hides the fixture's shown() helper.
    const QRectF shown = sceneRect(toast);
    // The toast must lie wholly inside the 1920 by 1080 scene; a part over the edge fails.
    EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(shown));
    for (const char *button : {"addCommoditySave", "addCommodityClose"}) {
        QQuickItem *item = onScreen(QString::fromLatin1(button));
        ASSERT_NE(item, nullptr) << button;
        EXPECT_FALSE(shown.intersects(sceneRect(item))) << button;
    }
    // The picture is taken with the toast still up, so the dismissal has to stay below this line.
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/commodity_manager/editor_crossed_price_refused_zh_CN.png"), 0.01));
    ToastOverlay::instance().dismiss();
    noWarnings();
    closeRoot();
}

TEST_F(AddCommodityFlowTest, TheEditorFollowsTheGoodsTypeAndLooksRightInBothLanguages)
{
    language("zh", "CN");
    // The goods page is not opened here: the editor stands on the root view alone, which is enough
    // because it gets its classification from the inputs.
    loadRoot();

    AddCommodityLogic *editor = openNew(std::nullopt);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(shown("addSpecLink"));
    EXPECT_TRUE(shown("saleMaxInput"));
    pictures("new_ordinary");
    // Cancel closes without a request.
    const int requests = int(server.requests().size());
    ASSERT_TRUE(tap(QStringLiteral("addCommodityCancel")));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    EXPECT_EQ(int(server.requests().size()), requests);

    // Weighed: no variants link, a minimum weight that takes a point, no maximum.
    editor = openNew(2);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(shown("addSpecLink"));
    EXPECT_FALSE(shown("saleMaxInput"));
    pictures("new_weighed");
    // Typed after the first picture, so that one shows the weighed editor with its minimum still
    // empty and the next one shows it filled.
    type("saleMinInput", QStringLiteral("0.5"));
    EXPECT_EQ(fieldText("saleMinInput"), QStringLiteral("0.5"));
    pictures("new_weighed_purchase");
    reveal("weighedSwitchButton");
    // Switching weighed off brings them back.
    ASSERT_TRUE(tap(QStringLiteral("weighedSwitchButton")));
    // The type goes from 2 to 0 in the same open editor, so the fields must follow the state as it
    // changes and not just the type given on opening.
    EXPECT_EQ(editor->state().spuType, 0);
    EXPECT_TRUE(shown("addSpecLink"));
    EXPECT_TRUE(shown("saleMaxInput"));
    // A status of neither code shows off; a tap sets on sale.
    editor->setStatus(5);
    reveal("statusSwitchButton");
    // The controller was given 5 directly, a value the switch itself does not set. The switch has
    // to read it as off, and the tap then replaces it with 1 instead of toggling from 5.
    EXPECT_FALSE(harness->find(QStringLiteral("statusSwitchButton"))->property("value").toBool());
    ASSERT_TRUE(tap(QStringLiteral("statusSwitchButton")));
    EXPECT_EQ(editor->state().status, 1);
    reveal("nameInput");
    // This closes by the close button, where the ordinary editor above was left by Cancel, so both
    // ways out are covered.
    ASSERT_TRUE(tap(QStringLiteral("addCommodityClose")));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));

    // A goods of three variants: the read-only table.
    server.setReply(editorDetailPath,
                    FakeReply::envelope("00", "ok",
                                        {{"detail", editorDetailOf(TableJson::array(
                                                        {{{"propertyName", "小份 Small"}, {"salePrice", 1800}, {"vipPrice", 1600},
                                                          {"latestStockNum", 20}, {"skuBarcode", "6901"}},
                                                         {{"propertyName", "中份 Medium"}, {"salePrice", 2400}},
                                                         {{"propertyName", "大份 Large"}, {"salePrice", 2850},
                                                          {"crossedPrice", 3200}, {"skuBarcode", "6903"}}}))}}));
    // openNew() does not fit here, as it presets a classification for a new goods. With just the
    // id given, name, classification and variants come from the detail reply.
    CommodityManagerDialogs::GoodsEditorInputs inputs;
    inputs.spuId = QStringLiteral("P1");
    DialogUtils::open(CommodityManagerDialogs::addCommodity, std::move(inputs));
    editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    // The wait is on the controller's state because the single price field, which other tests look
    // at, is hidden for this goods.
    ASSERT_TRUE(until([&] { return editor->state().salePropertyList.size() == 3; }));
    settle();
    EXPECT_FALSE(shown("salePriceInput")) << "several variants show the table";
    // The variants carry different optional values: the first has a member price, a stock and a
    // barcode, the second a name and price alone, the third a crossed-out price and a barcode. The
    // picture thus covers rows with and without them.
    pictures("edit_three_variants");
    harness->pressKey(Qt::Key_Escape);
    noWarnings();
    closeRoot();
}

// The editor's scroll bar runs in a lane of its own beside the rows: nothing of the rows (a hint,
// a value, an arrow, a switch) lies under it, however far the body is scrolled, for a new ordinary
// goods and a weighed one; the pictures show the bar in its lane.
TEST_F(AddCommodityFlowTest, TheScrollBarHasALaneOfItsOwnBesideTheRows)
{
    language("zh", "CN");
    loadRoot();
    // The empty optional is spelled with its type because both pairs in the braced list must have
    // one type; std::nullopt would give the first pair a different one and the loop would not
    // compile.
    for (const auto &[spuType, picture] : {std::pair{std::optional<int>(), "scroll_lane_ordinary"},
                                           std::pair{std::optional<int>(2), "scroll_lane_weighed"}}) {
        // Adds the picture's name to each failure message, as both passes run the same lines.
        SCOPED_TRACE(picture);
        ASSERT_NE(openNew(spuType), nullptr);
        expectTheScrollBarsLaneClear("addCommodityScrollBar", "addCommodityRows");
        pictures(picture);
        // The editor must be gone before the next pass, or shownEditor() would find this one and
        // not wait for the new one.
        ASSERT_TRUE(tap(QStringLiteral("addCommodityCancel")));
        ASSERT_TRUE(until([&] { return !editorOpen(); }));
    }
    noWarnings();
    closeRoot();
}

// A weighed goods' minimum weight takes as many decimals as the saving check accepts: 1.2345 typed
// keeps 1.234, which is sent; a text the check refuses is toasted and nothing is sent.
TEST_F(AddCommodityFlowTest, AWeighedGoodsKeepsAndSendsAMinimumOfThreeDecimals)
{
    language("zh", "CN");
    loadRoot();
    // One reply serves all cases: it stays set, and the refused cases must not reach it.
    server.setReply(editorCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    // What the field shows and what the save accepts are separate checks. 1.2345 is cut to 1.234
    // and sent so. The texts "1." and ".5" stay in the field as typed but are refused, having no
    // digit after or before the point.
    const struct {
        const char *typed;
        const char *shown;
        std::optional<double> sent; // none: refused with the toast
    } cases[] = {{"1.2345", "1.234", 1.234}, {"2", "2", 2.0}, {"1.", "1.", std::nullopt}, {".5", ".5", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        AddCommodityLogic *editor = openNew(2);
        ASSERT_NE(editor, nullptr);
        // Name, price and unit are filled for every case, so that a refusal can come from nothing
        // but the minimum weight.
        type("nameInput", QStringLiteral("苹果"));
        type("salePriceInput", QStringLiteral("12"));
        // The unit is set on the controller directly, which leaves out the chooser and its
        // request; the first test goes through the chooser itself.
        editor->setGoodsUnitId(QStringLiteral("U2"), QStringLiteral("斤"));
        type("saleMinInput", QString::fromLatin1(c.typed));
        EXPECT_EQ(fieldText("saleMinInput"), QString::fromLatin1(c.shown));
        // The fake server keeps the requests of earlier cases, so each case compares with the
        // count at its own start: one more when accepted, the same when refused.
        const qsizetype sent = server.requestsTo(editorCreatePath).size();
        if (c.sent) {
            EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
                      Messages::text("commodity_addCommoditySuccess"));
            ASSERT_TRUE(until([&] { return !editorOpen(); }));
            ASSERT_EQ(server.requestsTo(editorCreatePath).size(), sent + 1);
            // Compared as written text, so the form of the number counts as well as its value.
            EXPECT_EQ(lastBody(editorCreatePath)["saleMinWeight"].dump(), TableJson(*c.sent).dump());
        } else {
            EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
                      Messages::text("sale_min_weight_err"));
            EXPECT_EQ(server.requestsTo(editorCreatePath).size(), sent);
            // A refused save leaves the editor open, so unlike an accepted one it has to be closed
            // by hand before the next case opens its own.
            EXPECT_TRUE(editorOpen());
            reveal("nameInput");
            ASSERT_TRUE(tap(QStringLiteral("addCommodityClose")));
            ASSERT_TRUE(until([&] { return !editorOpen(); }));
        }
        // Without this the toast of one case could be taken for that of the next.
        ToastOverlay::instance().dismiss();
        settle();
    }
    noWarnings();
    closeRoot();
}

TEST_F(AddCommodityFlowTest, AManagerEditsTheVariantsOfANewGoods)
{
    language("zh", "CN");
    loadRoot();
    AddCommodityLogic *editor = openNew(std::nullopt);
    ASSERT_NE(editor, nullptr);
    // Kept as a lambda so it can be handed to until() as it is and also be called directly.
    const auto variantsOpen = [&] { return onScreen(QStringLiteral("selectSpecificationsDialog")) != nullptr; };
    // An ASSERT that fails in here ends the lambda, not the test. That is why the callers check
    // the dialog's controller or its items again before relying on them.
    const auto openVariants = [&] {
        reveal("addSpecLink");
        ASSERT_TRUE(tap(QStringLiteral("addSpecLink")));
        ASSERT_TRUE(until(variantsOpen));
        settle();
    };
    // The variants dialog's own controller, on this editor.
    const auto variantsLogic = [&]() -> AddSpecificationsLogic * {
        // Looked up afresh on each call because the dialog is opened twice and each opening has a
        // controller of its own. With the dialog closed the result is null.
        QQuickItem *dialog = onScreen(QStringLiteral("selectSpecificationsDialog"));
        return dialog ? qobject_cast<AddSpecificationsLogic *>(dialog->property("logic").value<QObject *>()) : nullptr;
    };

    // One variant: no name row, no delete marks; the stock row asks for the goods' name first.
    openVariants();
    const QPointer<AddSpecificationsLogic> firstVariants(variantsLogic());
    ASSERT_FALSE(firstVariants.isNull());
    // The variants dialog must work on the very editor that opened it, compared here by pointer.
    EXPECT_EQ(onScreen(QStringLiteral("selectSpecificationsDialog"))->property("editor").value<QObject *>(), editor);
    EXPECT_FALSE(shown("specNameInput"));
    EXPECT_FALSE(shown("specificationDelete0"));
    EXPECT_EQ(fieldText("specStockText"), Messages::text("commodity_noLimit"));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("specStockTap"))); }),
              Messages::text("commodity_firstInputCommodityName"));
    // The toast alone would not prove the refusal, so the stock dialog must be absent as well.
    EXPECT_TRUE(dialogs(QStringLiteral("StockEditNewDialog")).isEmpty());
    // An added variant and a changed price are dropped by the back arrow.
    ASSERT_TRUE(tap(QStringLiteral("specificationAdd")));
    type("specSalePriceInput", QStringLiteral("9"));
    ASSERT_TRUE(tap(QStringLiteral("selectSpecificationsBack")));
    ASSERT_TRUE(until([&] { return !variantsOpen(); }));
    // The dialog works on its own copy of the variants: the back arrow leaves the editor with its
    // single variant and a price of 0, although a second one had been added and 9 typed.
    EXPECT_EQ(editor->state().salePropertyList.size(), 1);
    EXPECT_EQ(editor->state().spec0().salePrice, 0);
    EXPECT_TRUE(until([&] { return firstVariants.isNull(); })) << "the controller goes with its dialog";
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("AddSpecificationsLogic")));

    // Three variants with names and prices; the second one the default.
    type("nameInput", QStringLiteral("奶茶"));
    openVariants();
    // The goods starts with one variant, so two taps make three.
    ASSERT_TRUE(tap(QStringLiteral("specificationAdd")));
    ASSERT_TRUE(tap(QStringLiteral("specificationAdd")));
    EXPECT_TRUE(shown("specNameInput"));
    // The first and the last tile are checked: once there are several, even the variant the goods
    // began with can be deleted.
    EXPECT_TRUE(shown("specificationDelete0") && shown("specificationDelete2"));
    const std::pair<const char *, const char *> typed[] = {{"小杯 Small", "12.5"}, {"中杯 Medium", "15"}, {"大杯 Large", "18"}};
    // The dialog has one set of fields for whichever variant is selected, so each tile is tapped
    // before its values are typed. The names hold Chinese and need UTF-8; the prices are plain
    // ASCII.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tap(QStringLiteral("specificationTile%1").arg(i)));
        type("specNameInput", QString::fromUtf8(typed[i].first));
        type("specSalePriceInput", QString::fromLatin1(typed[i].second));
    }
    // Saving with the third's name erased refuses and selects it.
    QQuickItem *nameField = onScreen(QStringLiteral("specNameInput"));
    ASSERT_NE(nameField, nullptr);
    // Key presses go to the item with active focus, so the name field must have it before the
    // Backspaces are sent.
    nameField->forceActiveFocus();
    // One Backspace for each character: "大杯 Large" is 8 characters long, so 8 presses empty the
    // field. The third variant is still selected from the loop above, so it is the one that loses
    // its name.
    for (qsizetype i = QString::fromUtf8(typed[2].first).size(); i > 0; --i)
        harness->pressKey(Qt::Key_Backspace);
    settle();
    EXPECT_EQ(fieldText("specNameInput"), QString());
    // The first tile is selected before saving, so that index 2 afterwards can be the work of the
    // refusal alone. Without this tap the third would already be selected.
    ASSERT_TRUE(tap(QStringLiteral("specificationTile0")));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("specSaveBack"))); }),
              Messages::text("commodity_formNameNotEmpty"));
    EXPECT_TRUE(variantsOpen());
    ASSERT_NE(variantsLogic(), nullptr);
    EXPECT_EQ(variantsLogic()->selectIndex(), 2);
    type("specNameInput", QString::fromUtf8(typed[2].first));
    // The second tile has to be selected first, because the default switch and the member price
    // act on the selected variant; the refusal had left the third one selected.
    ASSERT_TRUE(tap(QStringLiteral("specificationTile1")));
    ASSERT_TRUE(tap(QStringLiteral("specDefaultSwitch")));
    type("specVipPriceInput", QStringLiteral("13"));
    // The refusal's toast is cleared so that it does not appear in the picture.
    ToastOverlay::instance().dismiss();
    settle();
    pictures("variants_three");

    ASSERT_TRUE(tap(QStringLiteral("specSaveBack")));
    ASSERT_TRUE(until([&] { return !variantsOpen(); }));
    const QList<RequestSaleProperty> &specs = editor->state().salePropertyList;
    ASSERT_EQ(specs.size(), 3);
    EXPECT_TRUE(editor->state().isVariousSpec);
    EXPECT_EQ(specs[0].propertyName, QStringLiteral("小杯 Small"));
    // Prices were typed in yuan and are held in fen: 12.5 becomes 1250, 15 becomes 1500 and the
    // member price 13 becomes 1300.
    EXPECT_EQ(specs[0].salePrice, 1250);
    EXPECT_EQ(specs[1].salePrice, 1500);
    EXPECT_EQ(specs[1].vipPrice, 1300);
    EXPECT_EQ(specs[1].isDefault, 1);
    EXPECT_EQ(specs[2].propertyName, QStringLiteral("大杯 Large"));
    EXPECT_FALSE(shown("salePriceInput")) << "several variants show the table";
    harness->pressKey(Qt::Key_Escape);
    noWarnings();
    closeRoot();
}

TEST_F(AddCommodityFlowTest, AManagerArrangesTheGoodsAddOnsAndPractices)
{
    language("zh", "CN");
    // Both libraries are answered before the root loads. Their prices are text in fen, so "150" is
    // 1.5 yuan and "375" is 3.75.
    server.setReply(QStringLiteral("shop/goodsManage/v1/listAttachGroup"),
                    FakeReply::envelope("00", "ok",
                                        {{"rows", TableJson::array({{{"attachGroupId", "A1"}, {"attachGroupName", "小料 Toppings"},
                                                                     {"attachVos", TableJson::array(
                                                                                       {{{"attachName", "珍珠 Pearls"}, {"attachPrice", "0"},
                                                                                         {"attachSpuId", "P1"}, {"attachSkuId", "K1"}},
                                                                                        {{"attachName", "椰果 Coconut"}, {"attachPrice", "150"},
                                                                                         {"attachSpuId", "P2"}, {"attachSkuId", "K2"}}})}}})}}));
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsMethodGroup"),
                    FakeReply::envelope("00", "ok",
                                        {{"rows", TableJson::array({{{"methodGroupId", "M1"}, {"methodGroupName", "辣度 Spice"},
                                                                     {"methodLists", TableJson::array(
                                                                                         {{{"methodId", "m1"}, {"methodName", "微辣 Mild"}, {"methodPrice", "0"}},
                                                                                          {{"methodId", "m2"}, {"methodName", "特辣 Hot"}, {"methodPrice", "375"}}})}}})}}));
    loadRoot();
    AddCommodityLogic *editor = openNew(std::nullopt);
    ASSERT_NE(editor, nullptr);
    // The add-ons are built by hand and given to the editor, so the tab opens on a goods that
    // already has them. The group starts as not required, with neither option marked as default.
    RequestAttachSpu addOns;
    addOns.attachGroupId = QStringLiteral("A1");
    addOns.attachGroupName = QStringLiteral("小料 Toppings");
    addOns.isRequired = QStringLiteral("0");
    addOns.isRepeatSelection = QStringLiteral("1");
    RequestAttachSpu::Attach pearls;
    pearls.attachName = QStringLiteral("珍珠 Pearls");
    pearls.attachPrice = QStringLiteral("0");
    pearls.attachSpuId = QStringLiteral("P1");
    // This field holds the same text that the library reply carries as attachSkuId, K1 here and K2
    // for the second option.
    pearls.sortNum = QStringLiteral("K1");
    pearls.isDefault = QStringLiteral("0");
    // A copy of the first option, so it takes over the "0" for the default mark; the other four
    // fields are replaced below.
    RequestAttachSpu::Attach coconut = pearls;
    coconut.attachName = QStringLiteral("椰果 Coconut");
    coconut.attachPrice = QStringLiteral("150");
    coconut.attachSpuId = QStringLiteral("P2");
    coconut.sortNum = QStringLiteral("K2");
    addOns.attachVos = QList<RequestAttachSpu::Attach>{pearls, coconut};
    editor->setAttach(QList<RequestAttachSpu>{addOns});

    // The add-on tab: the goods' group, prices, a default mark and the order changed, then saved.
    reveal("attachChooserTap");
    ASSERT_TRUE(tap(QStringLiteral("attachChooserTap")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectAttachDialogOption1")) != nullptr; }));
    settle();
    // A price of "0" is shown as the word for free rather than as an amount, and "150" appears as
    // 1.5 without a trailing zero, unlike the two decimals of the price fields.
    EXPECT_EQ(fieldText("selectAttachDialogOptionPrice0"), Messages::text("commodity_free"));
    EXPECT_EQ(fieldText("selectAttachDialogOptionPrice1"), QStringLiteral("￥1.5"));
    ASSERT_TRUE(tap(QStringLiteral("selectAttachDialogOptionDefault1")));
    ASSERT_TRUE(tap(QStringLiteral("selectAttachDialogRequiredSwitch")));
    pictures("attach_tab");
    // A long-press drag of the first row onto the second (the press is held for real time, so the
    // drop is handed to the controller as the row's drop does).
    auto *addOnTab = qobject_cast<AddAttachLogic *>(
        onScreen(QStringLiteral("selectAttachDialog"))->property("logic").value<QObject *>());
    ASSERT_NE(addOnTab, nullptr);
    // Moves the first row to the second place, so the order pearls, coconut becomes coconut,
    // pearls.
    addOnTab->moveOption(0, 1);
    settle();
    EXPECT_EQ(fieldText("selectAttachDialogOptionPrice0"), QStringLiteral("￥1.5"));
    ASSERT_TRUE(tap(QStringLiteral("selectAttachDialogSaveBack")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectAttachDialog")) == nullptr; }));
    // The list is optional in the editor's state. Falling back to an empty one lets the size check
    // fail cleanly when nothing was handed over.
    const QList<RequestAttachSpu> saved = editor->state().attachSpuList.value_or(QList<RequestAttachSpu>());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].isRequired, QStringLiteral("1"));
    ASSERT_EQ(saved[0].attachVos->size(), 2);
    EXPECT_EQ(saved[0].attachVos->at(0).attachName, QStringLiteral("椰果 Coconut")) << "dragged below";
    // The mark was set while this option stood in the second row and must have moved with it, so
    // it belongs to the option and not to the position.
    EXPECT_EQ(saved[0].attachVos->at(0).isDefault, QStringLiteral("1"));

    // The practice tab without groups: only the add tile; the back arrow hands nothing over.
    reveal("methodChooserTap");
    ASSERT_TRUE(tap(QStringLiteral("methodChooserTap")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectMethodDialogAdd")) != nullptr; }));
    settle();
    EXPECT_FALSE(shown("selectMethodDialogPanel"));
    ASSERT_TRUE(tap(QStringLiteral("selectMethodDialogBack")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectMethodDialog")) == nullptr; }));
    // The optional must still be unset, which differs from holding an empty list: the back arrow
    // hands over nothing at all.
    EXPECT_FALSE(editor->state().methodGroupList);

    // From the library: one practice of the shop's group, ticked and saved, then handed over.
    ASSERT_TRUE(tap(QStringLiteral("methodChooserTap")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectMethodDialogAdd")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("selectMethodDialogAdd")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodDialogOption1")) != nullptr; }));
    settle();
    EXPECT_EQ(fieldText("addMethodDialogWholeGroupText"), Messages::text("commodity_thisGroupAllSelected"));
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogOption1")));
    pictures("method_library");

    // A new practice group: an empty name is refused; the library is fetched before it closes.
    const QString groupPath = QStringLiteral("shop/goodsManage/v1/createGoodsMethod");
    const QString optionPath = QStringLiteral("shop/goodsManage/v1/createMethodOption");
    // Creating answers with no data, so the new entries can reach the library only through the
    // list that is fetched afterwards.
    server.setReply(groupPath, FakeReply::envelope("00", "ok"));
    server.setReply(optionPath, FakeReply::envelope("00", "ok"));
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogNewGroup")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodGroupDialogName")) != nullptr; }));
    settle();
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addMethodGroupDialogDetermine"))); }),
              Messages::text("commodity_inputMethodOptionalName"));
    EXPECT_TRUE(server.requestsTo(groupPath).isEmpty());
    type("addMethodGroupDialogName", QStringLiteral("Sauce"));
    ToastOverlay::instance().dismiss();
    settle();
    pictures("method_new_group");
    // The new group comes back without practices, as it would right after being created. It stands
    // second in the list, which gives it the index 1 used below.
    const TableJson sauceGroup = {{"methodGroupId", "M2"}, {"methodGroupName", "Sauce"}, {"methodLists", TableJson::array()}};
    // The fake server does not change its list when a group is created, so the reply that includes
    // the new group has to be in place before the tap that confirms it.
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsMethodGroup"),
                    FakeReply::envelope("00", "ok",
                                        {{"rows", TableJson::array({{{"methodGroupId", "M1"}, {"methodGroupName", "辣度 Spice"},
                                                                     {"methodLists", TableJson::array(
                                                                                         {{{"methodId", "m1"}, {"methodName", "微辣 Mild"}, {"methodPrice", "0"}},
                                                                                          {{"methodId", "m2"}, {"methodName", "特辣 Hot"}, {"methodPrice", "375"}}})}},
                                                                    sauceGroup})}}));
    ASSERT_TRUE(tap(QStringLiteral("addMethodGroupDialogDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodGroupDialog")) == nullptr; }));
    ASSERT_EQ(server.requestsTo(groupPath).size(), 1);
    EXPECT_EQ(lastBody(groupPath)["methodGroupName"], "Sauce");
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodDialogGroup1")) != nullptr; }));

    // A practice priced 3.75 in the new group goes out in fen, as text.
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogGroup1")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodDialogNewOption")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogNewOption")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodOptionDialogName")) != nullptr; }));
    settle();
    type("addMethodOptionDialogName", QStringLiteral("Soy"));
    // The price is cut to 3.75, not rounded to 3.76, and goes out as the text "375".
    type("addMethodOptionDialogPrice", QStringLiteral("3.755"));
    EXPECT_EQ(fieldText("addMethodOptionDialogPrice"), QStringLiteral("3.75")) << "two decimals at most";
    pictures("method_new_option");
    // The list is replaced once more, now with the new practice in the second group, and again
    // before the confirming tap that leads to the refresh.
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsMethodGroup"),
                    FakeReply::envelope("00", "ok",
                                        {{"rows", TableJson::array({{{"methodGroupId", "M1"}, {"methodGroupName", "辣度 Spice"},
                                                                     {"methodLists", TableJson::array(
                                                                                         {{{"methodId", "m1"}, {"methodName", "微辣 Mild"}, {"methodPrice", "0"}},
                                                                                          {{"methodId", "m2"}, {"methodName", "特辣 Hot"}, {"methodPrice", "375"}}})}},
                                                                    {{"methodGroupId", "M2"}, {"methodGroupName", "Sauce"},
                                                                     {"methodLists", TableJson::array({{{"methodId", "s1"}, {"methodName", "Soy"},
                                                                                                         {"methodPrice", "375"}}})}}})}}));
    ASSERT_TRUE(tap(QStringLiteral("addMethodOptionDialogDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodOptionDialog")) == nullptr; }));
    ASSERT_EQ(server.requestsTo(optionPath).size(), 1);
    const TableJson option = lastBody(optionPath);
    EXPECT_EQ(option["methodGroupId"], "M2");
    EXPECT_EQ(option["methodName"], "Soy");
    EXPECT_EQ(option["methodPrice"], "375");
    // The refresh re-marked the library: the earlier tick is gone; tick both again.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodDialogOption0")) != nullptr; }));
    // The new group is still the one shown, so option 0 is Soy. The first group is opened after it
    // for its option 1, which makes the order of ticking the reverse of the library's.
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogOption0")));
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogGroup0")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodDialogOption1")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogOption1")));
    ASSERT_TRUE(tap(QStringLiteral("addMethodDialogSave")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addMethodDialog")) == nullptr; }));
    // The library hands its ticks to the practice tab, not to the editor. The editor receives them
    // when the tab is saved, so the state is read after that second save.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectMethodDialogOption0")) != nullptr; }));
    EXPECT_EQ(fieldText("selectMethodDialogOptionPrice0"), QStringLiteral("￥3.75"));
    ASSERT_TRUE(tap(QStringLiteral("selectMethodDialogSaveBack")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectMethodDialog")) == nullptr; }));
    const QList<RequestMethodGroup> practices = editor->state().methodGroupList.value_or(QList<RequestMethodGroup>());
    // Soy in the second group was ticked first, yet the first group leads the list, so the order
    // does not follow the taps.
    ASSERT_EQ(practices.size(), 2) << "in library order";
    EXPECT_EQ(practices[0].methodGroupId, QStringLiteral("M1"));
    EXPECT_EQ(practices[0].isRequired, QStringLiteral("1")) << "a group new to the goods is required";
    EXPECT_EQ(practices[0].isMultipleSelection, QStringLiteral("0"));
    // Just the ticked practice is taken over, not the whole group: the first group has two in the
    // library and one here.
    ASSERT_EQ(practices[0].methodLists->size(), 1);
    EXPECT_EQ(practices[0].methodLists->at(0).methodId, QStringLiteral("m2"));
    // The library gave this price as the text "375"; in the goods it is a number.
    EXPECT_EQ(practices[0].methodLists->at(0).price, 375);
    EXPECT_EQ(practices[1].methodGroupId, QStringLiteral("M2"));
    ASSERT_EQ(practices[1].methodLists->size(), 1);
    EXPECT_EQ(practices[1].methodLists->at(0).methodName, QStringLiteral("Soy"));

    // The goods saved with its name, price, unit and two labels: the new goods' body carries the
    // add-ons and practices as arranged, in their order.
    type("nameInput", QStringLiteral("奶茶"));
    // Name, price and unit are what the save still needs; the add-ons and practices were arranged
    // before them and must survive the typing.
    type("salePriceInput", QStringLiteral("12"));
    // The unit list is answered just before the chooser is opened, which is when it is needed.
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsUnit"),
                    FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"unitId", "U1"}, {"unitName", "杯"}}})}}));
    reveal("unitChooserTap");
    ASSERT_TRUE(tap(QStringLiteral("unitChooserTap")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectTypeRow0")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("selectTypeRow0")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commoditySelectTypeDialog")) == nullptr; }));
    server.setReply(QStringLiteral("shop/goodsManage/v1/listGoodsTag"),
                    FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"tagId", "T1"}, {"tagName", "新品"}},
                                                                               {{"tagId", "T2"}, {"tagName", "辣"}},
                                                                               {{"tagId", "T3"}, {"tagName", "招牌"}}})}}));
    settle();
    reveal("labelChooserTap");
    ASSERT_TRUE(tap(QStringLiteral("labelChooserTap")));
    // The wait is for the last of the three rows, so the whole list is there before the taps.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectTypeRow2")) != nullptr; }));
    settle();
    // The third label is tapped before the first, yet text and request give the first one first:
    // they follow the order of the list, not of the taps. Unlike the unit chooser, this one stays
    // open after a tap, so that several can be chosen, and closes on the confirming button.
    ASSERT_TRUE(tap(QStringLiteral("selectTypeRow2")));
    ASSERT_TRUE(tap(QStringLiteral("selectTypeRow0")));
    ASSERT_TRUE(tap(QStringLiteral("selectTypeDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commoditySelectTypeDialog")) == nullptr; }));
    settle();
    EXPECT_EQ(fieldText("labelChooserText"), QStringLiteral("新品,招牌"));
    server.setReply(editorCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addCommoditySave"))); }),
              Messages::text("commodity_addCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    ASSERT_EQ(server.requestsTo(editorCreatePath).size(), 1);
    const TableJson created = lastBody(editorCreatePath);
    EXPECT_EQ(created["spuName"], "奶茶");
    EXPECT_EQ(created["goodsUnitId"], "U1");
    // The request carries the labels' ids, while the field in the editor shows their names.
    EXPECT_EQ(created["spuTags"], TableJson({"T1", "T3"}));
    ASSERT_EQ(created["attachSpuList"].size(), 1u);
    EXPECT_EQ(created["attachSpuList"][0]["isRequired"], "1");
    ASSERT_EQ(created["attachSpuList"][0]["attachVos"].size(), 2u);
    // The order after the move is what the server gets: coconut first, then pearls, the reverse of
    // how they were given to the editor.
    EXPECT_EQ(created["attachSpuList"][0]["attachVos"][0]["attachName"], "椰果 Coconut");
    EXPECT_EQ(created["attachSpuList"][0]["attachVos"][1]["attachName"], "珍珠 Pearls");
    ASSERT_EQ(created["methodGroupList"].size(), 2u);
    EXPECT_EQ(created["methodGroupList"][0]["methodGroupId"], "M1");
    EXPECT_EQ(created["methodGroupList"][1]["methodGroupId"], "M2");
    EXPECT_EQ(created["methodGroupList"][1]["methodLists"][0]["methodName"], "Soy");
    noWarnings();
    closeRoot();
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AddCommodityFlowTest);
