// The temporary goods dialog against the fake merchant server, opened through its real entry on
// the dialog stage; the number dialog's rules; the drop-down view. References in zh_CN and en_US
// under tests/data/module/temp_goods/.

#include "module/options/options_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/temp_goods/add_temp_product_logic.h"
#include "module/temp_goods/cashier_dialog_utils.h"
#include "module/temp_goods/custom_num_dialog_state.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>
#include <QTest>
#include "shared_process.h"

namespace {

using TempJson = nlohmann::ordered_json;
const QUrl tempStageUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));

// Runs a dialog's task and raises the flag when it ends. The task is moved into this coroutine's
// frame and the flag is shared, so both stay alive while the dialog is open. QCoro tasks start at
// once and run on after their handle is dropped, so a caller may ignore the returned task and
// watch the flag instead.
QCoro::Task<> tempRunDialog(QCoro::Task<> task, std::shared_ptr<bool> done)
{
    co_await std::move(task);
    *done = true;
}

// Fixture for the cases with a scene. A case calls load() first, which makes the harness, and then
// openDialog(), which needs the stage in place. The helpers find items by object name and process
// events after each click, so a case can check the outcome on its next line.
class TempGoodsTest : public OptionsTest {
protected:
    void installWiring() override { FeatureStage::install("temp_goods"); }
    void SetUp() override
    {
        OptionsTest::SetUp();
        // openDialog() waits for exactly two groups, three units and three stalls. A row added to
        // or taken from these replies needs the same change there.
        server.setReply("shop/goodsManage/v1/listGoodsGroup",
                        FakeReply::envelope("00", "ok", {{"rows", {{{"groupId", "G7"}, {"groupName", "Fish"}},
                                                                    {{"groupId", "G8"}, {"groupName", "Soup"}}}}}));
        // The units cover three outcomes: the English dialog starts on Pieces, the Chinese case
        // posts U2 (份), and a decimal number moves the choice to U9 (斤).
        server.setReply("shop/goodsManage/v1/listGoodsUnit",
                        FakeReply::envelope("00", "ok", {{"rows", {{{"unitId", "U1"}, {"unitName", "Pieces"}},
                                                                    {{"unitId", "U2"}, {"unitName", "份"}},
                                                                    {{"unitId", "U9"}, {"unitName", "斤"}}}}}));
        server.setReply("shop/busiConfig/v1/listStall",
                        FakeReply::envelope("00", "ok", {{"rows", {{{"stallId", "S2"}, {"stallName", "Hot kitchen"}},
                                                                    {{"stallId", "S5"}, {"stallName", "Bar"}},
                                                                    {{"stallId", "S9"}, {"stallName", "Labels"}}}}}));
        // The detail of this reply is the new goods' id. The query that follows must ask for SPU1,
        // which the first case checks.
        server.setReply("shop/goodsManage/v1/createGoodsNew", FakeReply::envelope("00", "ok", {{"detail", "SPU1"}}));
        server.setReply("shop/goodsSearch/v1/queryGoodsSpu", readBack());
    }
    // Overlays and pages are closed while the harness still exists, because their items live in
    // its scene. The harness is tested for null, since a case can end before load() has made one.
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        if (harness)
            harness->processEvents();
        // processEvents() does not reliably deliver deleteLater() requests outside an event loop,
        // so they are sent by hand. Items waiting for deletion then go before the engine that made
        // them is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
        OptionsTest::TearDown();
    }
    // The goods as the server gives it back after creation. It holds no price, number or remark,
    // so what the cases find of these on the cart line was carried over from the dialog. The sku
    // id comes from here.
    static FakeReply readBack()
    {
        return FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "SPU1"}, {"spuName", "Fish head"}, {"groupId", "G7"},
                                                            {"unitName", "斤"}, {"skuList", {{{"skuId", "SKU1"}}}}}}});
    }
    // Applies the language before the scene is loaded, so the first texts are already in it, and
    // adds the new engine to the messages controller for later switches. The window, the scale and
    // the dialog size get the same 1920 by 1080; if they differed, the layout and the reference
    // pictures would no longer agree.
    void load(const char *language, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        ASSERT_TRUE(harness->load(tempStageUrl)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
    // Opens the dialog through its entry and waits for the three lists.
    AddTempProductLogic &openDialog(const char *groupType = "1")
    {
        // A new flag for this opening. A coroutine left from an earlier dialog holds the earlier
        // flag and cannot mark this one as closed.
        closedFlag = std::make_shared<bool>(false);
        tempRunDialog(CashierDialogUtils::showAddTempProductDialog(QStringLiteral("G7"), QStringLiteral("Fish"),
                                                                   QString::fromLatin1(groupType)),
                      closedFlag);
        // The logic is looked up straight after the call, with no wait: the entry runs up to its
        // first suspension inside the call and must have registered the logic by then.
        AddTempProductLogic *logic = AddTempProductLogic::to();
        EXPECT_NE(logic, nullptr);
        harness->waitFor([&] {
            return logic->stallNameList().size() == 3 && logic->unitNameList().size() == 3
                   && logic->groupNameList().size() == 2;
        });
        harness->processEvents();
        return *logic;
    }
    // Gives the first item of that name that is shown and has a width, or null. Several items can
    // share an object name, and hidden ones are passed over, so a null result also serves as the
    // sign that a dialog has closed.
    QQuickItem *visible(const char *name) const
    {
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    // Keeps the order of findAll(), which the cases rely on when they pick a menu entry by index.
    QList<QQuickItem *> allVisible(const char *name) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                out << item;
        return out;
    }
    void tap(const char *name)
    {
        QQuickItem *item = visible(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(harness->click(item)) << name;
        harness->processEvents();
    }
    void tapItem(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(harness->click(item));
        harness->processEvents();
    }
    // A missing item gives a marker instead of an empty string, so a comparison with an empty text
    // cannot pass just because the item is not there.
    QString textOf(const char *name) const
    {
        QQuickItem *item = visible(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    // Types on the number dialog and confirms it.
    void typeNumber(const char *row, const char *keys)
    {
        // The row opens the dialog, and the keys exist once it is visible, hence the wait before
        // the first tap.
        tap(row);
        ASSERT_TRUE(harness->waitFor([&] { return visible("customNumDialog") != nullptr; }));
        // Each character names its key: "38.8" taps customNumKey_3, customNumKey_8, customNumKey_.
        // and customNumKey_8.
        for (const char *k = keys; *k; ++k) {
            const std::string name = std::string("customNumKey_") + *k;
            tap(name.c_str());
        }
        tap("customNumConfirm");
        // A text that cannot be confirmed leaves the dialog open, so this wait fails for input
        // such as "0.".
        ASSERT_TRUE(harness->waitFor([&] { return visible("customNumDialog") == nullptr; }));
        harness->processEvents();
    }
    // Waits until the scene has settled before grabbing it, so a running animation does not spoil
    // the comparison. The name and the suffix form the file name: add_temp_product_stalls with en
    // gives add_temp_product_stalls_en.png.
    void shot(const char *name, const char *suffix)
    {
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/temp_goods/%1_%2.png").arg(QString::fromLatin1(name),
                                                                                        QString::fromLatin1(suffix)),
                                        0.02))
            << name << " " << suffix;
    }
    // Turns each QML warning into a failure of its own with its text, so one run shows them all.
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    // The creation requests the server has received so far. Their count is how the cases prove
    // that a goods was created once.
    QList<CapturedRequest> creations() const { return server.requestsTo("shop/goodsManage/v1/createGoodsNew"); }
    QList<CapturedRequest> readBacks() const { return server.requestsTo("shop/goodsSearch/v1/queryGoodsSpu"); }

    // Null until load() runs; TearDown() destroys it before the base fixture is taken down.
    std::unique_ptr<QmlHarness> harness;
    std::shared_ptr<bool> closedFlag;
};

} // namespace

// The whole path in one case: typing the name, price and number, choosing stalls, creating the
// goods, reading it back and adding it to the cart as a weighed line.
TEST_F(TempGoodsTest, aFishHeadByWeightGoesToTheDineInCart)
{
    TestDineInCart &cart = openCart();
    load("en", "US");
    AddTempProductLogic &logic = openDialog();
    ASSERT_NE(visible("addTempProductDialog"), nullptr);
    EXPECT_EQ(logic.unitNameText(), QStringLiteral("Pieces"));
    EXPECT_EQ(logic.groupNameText(), QStringLiteral("Fish"));

    QQuickItem *name = visible("tempNameInput");
    ASSERT_NE(name, nullptr);
    // Key events go to the window and reach whichever item has the active focus, so the input must
    // take it before the first key.
    name->forceActiveFocus();
    for (const char c : std::string("Fish head"))
        QTest::keyClick(harness->window(), c);
    harness->processEvents();
    EXPECT_EQ(logic.name(), QStringLiteral("Fish head"));

    typeNumber("tempPriceRow", "38.8");
    EXPECT_EQ(textOf("tempPriceText"), QStringLiteral("38.8"));
    // The row shows yuan while the logic keeps fen as text: 38.8 × 100 gives "3880", the value
    // posted below.
    EXPECT_EQ(logic.salePriceFen(), QStringLiteral("3880"));
    // The fraction matters here. 2.25 cannot be a count of pieces, so the unit moves from Pieces
    // to 斤, and this decides the posted unit id and the kind of cart line.
    typeNumber("tempNumRow", "2.25");
    EXPECT_EQ(textOf("tempNumText"), QStringLiteral("2.25"));
    EXPECT_EQ(logic.unitNameText(), QStringLiteral("斤")) << "a decimal number weighs";

    // Two stalls from the multiple-choice menu; it stays open and checks both.
    QQuickItem *stallDrop = visible("tempStallDrop");
    ASSERT_NE(stallDrop, nullptr);
    tapItem(stallDrop->findChild<QQuickItem *>(QStringLiteral("selectedItemDropButton")));
    ASSERT_TRUE(harness->waitFor([&] { return allVisible("selectedItemDropEntry").size() == 3; }));
    // Entries 0 and 1 are Hot kitchen (S2) and Bar (S5). They come back as the bracketed names in
    // the text and as the ids S2 and S5 in the posted printArea.
    tapItem(allVisible("selectedItemDropEntry")[0]);
    tapItem(allVisible("selectedItemDropEntry")[1]);
    EXPECT_TRUE(stallDrop->property("popupOpen").toBool());
    EXPECT_EQ(allVisible("selectedItemDropCheck").size(), 2);
    EXPECT_EQ(logic.chosenStallText(), QStringLiteral("[Hot kitchen, Bar]"));
    shot("add_temp_product_stalls", "en");
    // The language changes while the dialog and its menu are open, so the second picture also
    // proves that texts already on screen are translated again.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    harness->processEvents();
    shot("add_temp_product_stalls", "zh");
    noWarnings();
    // The multiple-choice menu is still open at this point, so Escape comes before the tap on the
    // button.
    harness->pressKey(Qt::Key_Escape);

    tap("addTrolley");
    // The flag rises when the dialog's task has ended. Both requests must have been answered by
    // then, so the counts below are final.
    ASSERT_TRUE(harness->waitFor([&] { return *closedFlag; }, 5000));
    ASSERT_EQ(creations().size(), 1);
    // Compared as text, not as parsed JSON, so the order of the keys and the quotes around the
    // numbers are checked too. U9 stands here because of the decimal number.
    EXPECT_EQ(creations()[0].bodyText(),
              QStringLiteral(R"({"spuName":"Fish head","groupId":"G7","goodsUnitId":"U9","salePropertyList":[{"salePrice":"3880"}],"printArea":["S2","S5"],"spuType":"4","status":"1","isPrint":"1"})"));
    ASSERT_EQ(readBacks().size(), 1);
    EXPECT_EQ(TempJson::parse(readBacks()[0].bodyText().toStdString())["spuId"], "SPU1");
    ASSERT_EQ(cart.goodsList.size(), 1);
    const GoodsInfo &line = cart.goodsList[0];
    EXPECT_EQ(line.skuId, QStringLiteral("SKU1"));
    // A weighed goods becomes one line of number 1 with the amount in its weight. Its spuType on
    // the line, "2", differs from the "4" posted at creation.
    EXPECT_EQ(line.spuType, QStringLiteral("2"));
    EXPECT_EQ(line.num, 1);
    EXPECT_EQ(line.goodsWeight, 2.25);
    const QVariantMap row = cart.rows()[0].toMap();
    EXPECT_EQ(row.value("quantityText").toString(), QStringLiteral("*2.25"));
    // The line's price is unit price times weight: 38.80 × 2.25 = 87.30.
    EXPECT_EQ(row.value("showPriceText").toString(), QStringLiteral("￥87.30"));
}

// Goes through the refusals one by one, then fails the read-back on purpose to show that a retry
// does not create the goods again.
TEST_F(TempGoodsTest, creationIsRefusedUntilNameStallAndUnitAreThereAndHappensOnce)
{
    openCart();
    load("zh", "CN");
    AddTempProductLogic &logic = openDialog("2");
    EXPECT_EQ(logic.groupId(), std::nullopt) << "another tab type presets no group";

    // An empty name and no price: only the name is asked for.
    QCoro::waitFor(logic.createGoods(false));
    // The checks stop at the first thing lacking: name, stall and price are all absent here, yet
    // one toast appears.
    EXPECT_EQ(toasts.messages(), QStringList{tr("tips_dishes_name")});
    // The Chinese characters and the quotation marks must survive the JSON escaping; the parsed
    // body is compared with the same name below.
    logic.setName(QStringLiteral("鱼头 \"Fish\" head"));
    logic.updateSalePrice(QStringLiteral("1250"));
    // The presenter collects every toast, so it is emptied to leave just the answer to the second
    // attempt.
    toasts.toasts.clear();
    QCoro::waitFor(logic.createGoods(false));
    EXPECT_EQ(toasts.messages(), QStringList{tr("tips_selected_stall")});
    EXPECT_TRUE(creations().isEmpty());

    // A stall chosen twice is chosen no more.
    logic.updateStall(1);
    logic.updateStall(1);
    EXPECT_TRUE(logic.chosenStallNames().isEmpty());
    // Entry 2 is the stall the goods is created with. The toggling above left none chosen, which
    // would have been refused again.
    logic.updateStall(2);
    logic.updateskuNum(QStringLiteral("3"));
    // Successive remarks add up instead of replacing each other: "a", "b" and the custom "c" reach
    // the cart line as "a,b,c".
    logic.updateRemark(QStringLiteral("a"));
    logic.updateRemark(QStringLiteral("b"));
    logic.updateCustomSingleRemark(QStringLiteral("c"));

    // The read-back fails first: the goods exists, so the second tap only reads it back.
    server.enqueueReply("shop/goodsSearch/v1/queryGoodsSpu", FakeReply::envelope("E9", "busy"));
    // The first call starts the creation and the second arrives while it is still running, so it
    // must be dropped. Waiting for isCreating() to turn false shows that the attempt is over and a
    // new one may begin.
    logic.addToTrolley(false);
    logic.addToTrolley(false);
    ASSERT_TRUE(harness->waitFor([&] { return readBacks().size() == 1 && !logic.isCreating(); }, 5000));
    EXPECT_EQ(creations().size(), 1) << "two quick taps create one goods";
    const TempJson body = TempJson::parse(creations()[0].bodyText().toStdString());
    EXPECT_EQ(body["spuName"], "鱼头 \"Fish\" head");
    // With no preset group the key is still posted, with null as its value.
    EXPECT_TRUE(body["groupId"].is_null());
    EXPECT_EQ(body["goodsUnitId"], "U2");
    // A failed read-back keeps the dialog open with its input, so the cashier can try again.
    EXPECT_FALSE(*closedFlag);

    // The queued failure is used up, so this query gets the normal reply from SetUp(). The
    // creation count stays at 1 while the read-backs go to 2: the id of the first attempt was
    // kept.
    logic.addToTrolley(false);
    ASSERT_TRUE(harness->waitFor([&] { return *closedFlag; }, 5000));
    EXPECT_EQ(creations().size(), 1);
    EXPECT_EQ(readBacks().size(), 2);
    const GoodsInfo &line = dineIn->goodsList[0];
    EXPECT_EQ(line.num, 3);
    // A whole number gives an ordinary line: the 3 goes into num and the weight stays 0, although
    // the read-back names 斤 as the unit.
    EXPECT_EQ(line.spuType, QStringLiteral("0"));
    EXPECT_EQ(line.goodsWeight, 0.0);
    EXPECT_EQ(line.price, 1250);
    EXPECT_EQ(line.remark, QStringLiteral("a,b,c"));
}

// Runs the keypad rules on the state object alone, without a scene; each row of the table is one
// typing session.
TEST(CustomNumDialogStateTest, theTypedTextFollowsTheKeypadRules)
{
    Messages::install();
    RecordingToastPresenter toasts;
    // type "0" stands for a number and "1" for a price; the two have different upper limits. An
    // empty toast means that no toast may appear.
    struct Case {
        const char *type;
        const char *keys; // '<' is backspace
        const char *text;
        bool confirmable;
        const char *toast;
    };
    // A key that would break a rule is dropped and the text before it stays: "5000" stops at "500"
    // with a toast, while the third decimal of "1.259" and the second point of "1..2" go silently.
    // "0." cannot be confirmed but "7." can. In "12<<<" the third backspace meets an empty text
    // and does nothing.
    const QList<Case> cases{
        {"0", "5000", "500", true, "max_num_tips"},
        {"0", "07", "07", true, ""},
        {"0", "00", "0", true, ""},
        {"0", "0.", "0.", false, ""},
        {"0", ".", "", false, ""},
        {"0", "1.259", "1.25", true, ""},
        {"0", "1..2", "1.2", true, ""},
        {"0", "999.99", "999.99", true, ""},
        {"0", "7.", "7.", true, ""},
        {"1", "1000000", "100000", true, "max_price_tips"},
        {"1", "999999.99", "999999.99", true, ""},
        {"1", "12<<<", "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.keys);
        toasts.toasts.clear();
        // A fresh state for each row, so no text is carried over. The type is set before the first
        // key because the limits depend on it.
        CustomNumDialogState state;
        state.setType(QString::fromLatin1(c.type));
        for (const char *k = c.keys; *k; ++k) {
            if (*k == '<')
                state.deleteId();
            else
                state.setId(QString(QChar::fromLatin1(*k)));
        }
        EXPECT_EQ(state.inputText(), QString::fromLatin1(c.text));
        EXPECT_EQ(state.canConfirm(), c.confirmable);
        // The whole list is compared, so a toast shown twice fails as well as a missing one.
        EXPECT_EQ(toasts.messages(), *c.toast ? QStringList{Messages::text(QString::fromLatin1(c.toast))} : QStringList());
    }
}

TEST_F(TempGoodsTest, theNumberDialogThroughItsEntry)
{
    load("zh", "CN");
    for (const auto &[lang, country, suffix] : {std::tuple{"zh", "CN", "zh"}, std::tuple{"en", "US", "en"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        // Shared with the coroutine below, which writes to both when the dialog ends. If an
        // assertion leaves the case early, the coroutine still has valid targets.
        auto typed = std::make_shared<std::optional<QString>>();
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes both pointers by value. A coroutine copies its
        // parameters into its frame, but captures stay in the lambda object, which is gone at the
        // end of this statement while the dialog is still open.
        [](std::shared_ptr<std::optional<QString>> out, std::shared_ptr<bool> end) -> QCoro::Task<> {
            // Named locals live in the coroutine's frame, so the strings last as long as the
            // dialog is awaited.
            const QString mode = QStringLiteral("0");
            const QString value = QStringLiteral("1");
            const QString title = Messages::text(QStringLiteral("buy_num"));
            *out = co_await CashierDialogUtils::showCustomNumDialog(mode, value, title);
            *end = true;
        }(typed, done);
        ASSERT_TRUE(harness->waitFor([&] { return visible("customNumDialog") != nullptr; }));
        // The dialog opens with the value "1" and the first key replaces it: the keys 0, . and 5
        // end as "0.5", not "10.5".
        tap("customNumKey_0");
        tap("customNumKey_.");
        tap("customNumConfirm");
        EXPECT_FALSE(*done) << "0. cannot be confirmed";
        tap("customNumKey_5");
        EXPECT_EQ(textOf("customNumInput"), QStringLiteral("0.5"));
        shot("custom_num_dialog", suffix);
        tap("customNumClose");
        // done is checked before the value: an empty result means something only once the dialog
        // has really returned.
        ASSERT_TRUE(harness->waitFor([&] { return *done; }));
        EXPECT_FALSE(typed->has_value()) << "the close button gives nothing";
    }
    noWarnings();
}

// Tests the drop-down view by itself, in a small scene with a single-choice list of five and a
// multiple-choice list of nine.
TEST_F(TempGoodsTest, theDropDownHeightChecksAndController)
{
    load("zh", "CN");
    // Both views append the tapped index to the same picked list, so its order tells which view
    // reported what. The five texts hold "a" twice, at 0 and 3, and just the nine-entry view has a
    // controller.
    const QByteArray qml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.TempGoods
Item {
    width: 1920; height: 1080
    property var picked: []
    property SelectedMenuController menuController: SelectedMenuController {}
    SelectedItemDropView {
        objectName: "fiveDrop"; x: 100; y: 100; width: 300; height: 40
        dataList: ["a", "b", "c", "a", "e"]
        selectedList: ["a"]
        child: Component { Rectangle { color: "#EEEEEE" } }
        onSelected: function(i) { picked = picked.concat([i]) }
    }
    SelectedItemDropView {
        objectName: "nineDrop"; x: 600; y: 100; width: 300; height: 40
        isMultiple: true
        controller: menuController
        dataList: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
        child: Component { Rectangle { color: "#EEEEEE" } }
        onSelected: function(i) { picked = picked.concat([i]) }
    }
}
)";
    // Replaces the harness that load() made, since this case brings its own scene; the language
    // set by load() stays in force.
    harness = std::make_unique<QmlHarness>();
    harness->setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    ASSERT_TRUE(harness->loadData(qml, QUrl(QStringLiteral("qrc:/Cashier/drop_test.qml"))))
        << harness->lastErrors().join('\n').toStdString();
    harness->processEvents();
    QQuickItem *five = harness->find(QStringLiteral("fiveDrop"));
    QQuickItem *nine = harness->find(QStringLiteral("nineDrop"));
    ASSERT_NE(five, nullptr);
    ASSERT_NE(nine, nullptr);
    // The height does not grow in proportion to the entries: at the rate of the five-entry list,
    // nine would need about 367 (204 × 9 / 5), but the popup stops at 270 and the rest is reached
    // by scrolling.
    EXPECT_EQ(five->property("popupHeightUnits").toDouble(), 204);
    EXPECT_EQ(nine->property("popupHeightUnits").toDouble(), 270);

    // Equal texts are checked together; a single-choice tap checks its entry and closes.
    tapItem(five->findChild<QQuickItem *>(QStringLiteral("selectedItemDropButton")));
    ASSERT_TRUE(harness->waitFor([&] { return allVisible("selectedItemDropEntry").size() == 5; }));
    // selectedList holds one "a", yet two entries are checked, because an entry is matched by its
    // text and not by its index.
    EXPECT_EQ(allVisible("selectedItemDropCheck").size(), 2);
    tapItem(allVisible("selectedItemDropEntry")[2]);
    EXPECT_FALSE(five->property("popupOpen").toBool());
    EXPECT_EQ(five->property("selectedList").toStringList(), QStringList{QStringLiteral("c")});

    // Multiple choice: the checks move only through the controller; the long list scrolls.
    tapItem(nine->findChild<QQuickItem *>(QStringLiteral("selectedItemDropButton")));
    // Waits for some entry instead of nine, since the list is longer than its popup.
    ASSERT_TRUE(harness->waitFor([&] { return !allVisible("selectedItemDropEntry").isEmpty(); }));
    QQuickItem *list = visible("selectedItemDropList");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height());
    tapItem(allVisible("selectedItemDropEntry")[1]);
    EXPECT_TRUE(nine->property("popupOpen").toBool());
    // The tap is reported through onSelected, but the view checks nothing by itself; that is left
    // to the owner of the controller.
    EXPECT_TRUE(allVisible("selectedItemDropCheck").isEmpty());
    auto *controller = qvariant_cast<SelectedMenuController *>(harness->rootObject()->property("menuController"));
    ASSERT_NE(controller, nullptr);
    // The controller takes texts, not indexes. "4" was not tapped and is checked all the same, so
    // the controller alone decides.
    controller->setSelectedListText({QStringLiteral("2"), QStringLiteral("4")});
    harness->processEvents();
    EXPECT_EQ(allVisible("selectedItemDropCheck").size(), 2);
    // Index 2 came from the tap on "c" in the first view and index 1 from the tap on "2" in the
    // second.
    EXPECT_EQ(harness->rootObject()->property("picked").toList(), (QVariantList{2, 1}));
    noWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TempGoodsTest);
