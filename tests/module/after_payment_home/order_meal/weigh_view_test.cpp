// The weighed-goods body drawn offscreen at 1920 x 1080: in the option dialog opened from the
// ordering page (normal and continuous weighing) and in the modify-weight frame; any QML warning
// fails a test. References in zh_CN and en_US under tests/data/module/options/.

#include "ordering_options_fixture.h"

#include "intl/messages_controller.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "module/options/options_weight_specification_practice_body_state.h"
#include "net/local/sp_keys.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>
#include <QTest>
#include "shared_process.h"

namespace {

// Loads the weighing body in real QML, taps its keys, and checks the drawn picture together with
// the cart or session behind it. One QML source shows the ordering page with an overlay layer for
// its dialogs, the other a panel bound to the weighSession context property. A case prepares its
// data first, with openCart() or modifySession, and then calls load(). After that it reaches items
// by name through visible(), textOf() and tap(), and ends its look at the screen with shots() and
// noWarnings().
const QByteArray weighScreenQml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.Options
import Cashier.DineIn
import Cashier.DineInCheckout
Item {
    width: 1920
    height: 1080
    AfterOrderMeal { anchors.fill: parent }
    OverlayLayer { anchors.fill: parent; z: 50000 }
}
)";

// The checkout's modify-weight dialog frames the same body with its own tag.
const QByteArray weighModifyQml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.Options
import Cashier.DineIn
import Cashier.DineInCheckout
Rectangle {
    width: 1920
    height: 1080
    color: "#66000000"
    OptionsPanelFrame {
        anchors.centerIn: parent
        title: qsTrId("specificationWeight")
        OptionsSpecificationPracticeWeigh {
            anchors.fill: parent
            session: weighSession
            dialogTag: "AccountCheckoutModifyWeighDialog"
            isAccountModify: true
        }
    }
}
)";

class WeighViewTest : public OrderingOptionsTest {
protected:
    void SetUp() override
    {
        OrderingOptionsTest::SetUp();
        // The ids match the line that fish() builds, and so does the price of 2450. The steamed
        // practice costs 0 and the braised one 300, so an amount equal to weight times price shows
        // that no paid practice was added.
        auto detail = GoodsSpuEntityDetail::fromJson(nlohmann::ordered_json{
            {"spuId", "fish"}, {"spuName", "Sea bass"}, {"languageSpuName", "鲈鱼 Sea bass"}, {"spuType", "2"},
            {"unitId", "u-jin"}, {"unitName", "斤"}, {"unitRules", "500"},
            {"skuList", {{{"skuId", "fish-1"}, {"skuName", "Sea bass"}, {"salePrice", 2450}}}},
            {"spuMethodList",
             {{{"methodGroupName", "做法 Cooking"}, {"isMultipleSelection", "0"}, {"isRequired", "1"},
               {"methodLists",
                {{{"methodId", "m-steam"}, {"methodName", "清蒸 Steamed"}, {"methodPrice", "0"}},
                 {{"methodId", "m-braise"}, {"methodName", "红烧 Braised"}, {"methodPrice", "300"}}}}}}},
            {"spuAttachList",
             {{{"attachGroupName", "配菜 Sides"}, {"isRequired", "0"}, {"isRepeatSelection", "1"},
               {"attachVos",
                {{{"skuId", "a-tofu"}, {"skuName", "豆腐 Tofu"}, {"salePrice", 300}, {"spuId", "tofu"}},
                 {{"skuId", "a-rice"}, {"skuName", "米饭 Rice"}, {"salePrice", 200}, {"spuId", "rice2"}}}}}}}});
        ASSERT_TRUE(detail.has_value());
        CacheService::instance().addGoodsDetailByMap(QStringLiteral("fish"), *detail);
        ContinuousWeighProvider::instance().reset();
        // panel() dereferences the registered controller without a null check, so it has to be put
        // here before a case calls it.
        ControllerRegistry::instance().put(QString::fromLatin1(OrderMealOperationPanelLogic::typeName), QString(),
                                           routeOwner);
    }
    // The overlays are closed while the QML engine still lives, and one round of events lets the
    // items react. The harness goes next, before the base fixture takes down what the QML was
    // using.
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        if (harness) {
            harness->processEvents();
            harness.reset();
        }
        ContinuousWeighProvider::instance().reset();
        OrderingOptionsTest::TearDown();
    }
    static GoodsInfo fish()
    {
        GoodsInfo line = optionsFixtureLine("fish", "fish-1", "2");
        line.skuName = QStringLiteral("鲈鱼 Sea bass");
        line.price = 2450;
        line.goodsWeight = 1.2;
        return line;
    }
    // The translations, window size and session are set before the source is loaded, because the
    // bindings are evaluated during the load. A failed assertion here ends load() but not the
    // calling test.
    void load(const QByteArray &qml)
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        // Without a session the property stays undefined, which suits the ordering page source,
        // since it does not name weighSession.
        if (modifySession)
            harness->setContextProperty(QStringLiteral("weighSession"), modifySession.get());
        ASSERT_TRUE(harness->loadData(qml, QUrl(QStringLiteral("qrc:/Cashier/weigh_test.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
    }
    // Returns the first match that is shown and has a width, or null. Hidden items of the same
    // name are skipped, so null can also serve as proof that a dialog has gone.
    QQuickItem *visible(const char *name) const
    {
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    QString textOf(const char *name) const
    {
        QQuickItem *item = visible(name);
        return item ? item->property("text").toString() : QString();
    }
    // Events are processed after the click so that the next line of a test sees its effect.
    void tap(const char *name)
    {
        QQuickItem *item = visible(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(harness->click(item)) << name;
        harness->processEvents();
    }
    // Each name gives two pictures, for example weigh_normal_zh.png and weigh_normal_en.png. The
    // short wait between the two rounds of events gives the new texts time to be laid out before
    // the grab.
    void shots(const char *name)
    {
        for (const auto &[lang, country, suffix] : {std::tuple{"zh", "CN", "zh"}, std::tuple{"en", "US", "en"}}) {
            MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
            harness->processEvents();
            QTest::qWait(20);
            harness->processEvents();
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/options/%1_%2.png").arg(QString::fromLatin1(name),
                                                                                         QString::fromLatin1(suffix)),
                                            0.02))
                << name << " " << suffix;
        }
        // The language is global state, so it goes back to Chinese for the steps and cases that
        // follow.
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        harness->processEvents();
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    OrderMealOperationPanelLogic &panel() { return *OrderMealOperationPanelLogic::to(); }

    // Members are destroyed in reverse order, so the harness declared below goes before the
    // session its QML is bound to.
    std::unique_ptr<OptionsLineSession> modifySession;
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

TEST_F(WeighViewTest, theOptionDialogWeighsByKeypadAndConfirmsIntoTheCart)
{
    openCart({fish()});
    load(weighScreenQml);
    panel().openSpecificationMethod(false);
    harness->processEvents();
    ASSERT_NE(visible("optionsWeightSpecificationPracticeBody"), nullptr);
    EXPECT_EQ(textOf("weightText"), QStringLiteral("1.2"));
    // 1.2, 1., 1, then 0.
    for (int i = 0; i < 3; ++i)
        tap("weighKey_back");
    // The display stands at 0 here, and the typed 0 must not give 00: the keys read 0, 0., 0.7,
    // 0.75.
    for (const char *key : {"weighKey_0", "weighKey_.", "weighKey_7", "weighKey_5"})
        tap(key);
    EXPECT_EQ(textOf("weightText"), QStringLiteral("0.75"));
    // 0.75 times 2450 is 1837.5, and the half is dropped rather than rounded up: 18.37 on the
    // screen and 1837 in the cart below.
    EXPECT_EQ(textOf("weightAmount"), QStringLiteral("￥18.37"));
    tap("weighMethodBox");
    shots("weigh_normal");
    noWarnings();

    tap("weighConfirm");
    EXPECT_EQ(visible("optionsWeightSpecificationPracticeBody"), nullptr);
    AfterShoppingTrolleyLogic &cart = *AfterShoppingTrolleyLogic::to();
    // Still one line: confirming changes the selected line's weight from 1.2 to 0.75 instead of
    // adding a second line.
    ASSERT_EQ(cart.goodsList.size(), 1);
    EXPECT_EQ(cart.goodsList[0].goodsWeight, 0.75);
    ASSERT_TRUE(cart.goodsList[0].methodList.has_value());
    EXPECT_EQ(cart.goodsList[0].methodList->size(), 1);
    EXPECT_EQ(cart.rows()[0].toMap().value("quantityText").toString(), QStringLiteral("*0.75"));
    EXPECT_EQ(cart.cartAmount, 1837);
}

TEST_F(WeighViewTest, continuousWeighingFadesTheKeypad)
{
    // The switch is stored before the dialog opens, so the body is built with continuous weighing
    // already on.
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), true));
    openCart({fish()});
    load(weighScreenQml);
    panel().openSpecificationMethod(false);
    harness->processEvents();
    QQuickItem *keypad = visible("weighKeypad");
    ASSERT_NE(keypad, nullptr);
    // The opacity is a floating-point value, so it is compared with a small tolerance.
    EXPECT_NEAR(keypad->opacity(), 0.45, 0.001);
    EXPECT_EQ(textOf("weightText"), QStringLiteral("1.2"));
    shots("weigh_continuous");
    noWarnings();
}

TEST_F(WeighViewTest, theModifyFrameFadesThePracticesAndOffersTheTicket)
{
    // The session must exist before load(), which is where it is handed to the QML.
    modifySession = std::make_unique<OptionsLineSession>(fish());
    load(weighModifyQml);
    QQuickItem *ticket = visible("weighPrintProduction");
    ASSERT_NE(ticket, nullptr);
    EXPECT_TRUE(ticket->property("checked").toBool());
    tap("weighMethodBox");
    // fish() sets no practices, so an absent list after the tap shows that the tap changed
    // nothing.
    EXPECT_FALSE(modifySession->line.methodList.has_value()) << "practices are inert";
    shots("weigh_modify");
    noWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(WeighViewTest);
