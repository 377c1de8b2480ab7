// The ordering page with its operation panel and the option dialogs drawn offscreen at
// 1920 x 1080 above the overlay layer, as the root view draws them; any QML warning fails a test.
// References in zh_CN and en_US under tests/data/module/options/.

#include "ordering_options_fixture.h"

#include "intl/messages_controller.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>
#include <QTest>
#include "shared_process.h"

namespace {

const QByteArray optionsScreenQml = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.DineIn
Item {
    width: 1920
    height: 1080
    AfterOrderMeal { anchors.fill: parent }
    OverlayLayer { anchors.fill: parent; z: 50000 }
}
)";

class OptionsViewTest : public OrderingOptionsTest {
protected:
    void SetUp() override
    {
        OrderingOptionsTest::SetUp();
        ControllerRegistry::instance().put(QString::fromLatin1(OrderMealOperationPanelLogic::typeName), QString(),
                                           routeOwner);
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        if (harness) {
            harness->processEvents();
            harness.reset();
        }
        OrderingOptionsTest::TearDown();
    }
    void language(const char *lang, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        if (harness)
            harness->processEvents();
    }
    void loadScreen()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->loadData(optionsScreenQml, QUrl(QStringLiteral("qrc:/Cashier/options_test.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
    }
    OrderMealOperationPanelLogic &panel() { return *OrderMealOperationPanelLogic::to(); }
    QQuickItem *visible(const char *name) const
    {
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    QList<QQuickItem *> allVisible(const char *name) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                out << item;
        return out;
    }
    void shots(const char *name)
    {
        for (const auto &[lang, country, suffix] :
             {std::tuple{"zh", "CN", "zh"}, std::tuple{"en", "US", "en"}}) {
            language(lang, country);
            harness->processEvents();
            QTest::qWait(20);
            harness->processEvents();
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/options/%1_%2.png").arg(QString::fromLatin1(name),
                                                                                         QString::fromLatin1(suffix)),
                                            0.02))
                << name << " " << suffix;
        }
        language("zh", "CN");
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    GoodsInfo noodle(const char *sku = "n-s") const
    {
        GoodsInfo line = optionsFixtureLine("noodle", sku);
        line.skuName = QStringLiteral("牛肉面 Beef noodles");
        return line;
    }

    std::unique_ptr<QmlHarness> harness;
};

} // namespace

TEST_F(OptionsViewTest, specificationsPracticesAndAddOnsAsAWaiterPicksThem)
{
    openCart({noodle()});
    loadScreen();
    QQuickItem *spec = visible("specButton");
    ASSERT_NE(spec, nullptr);
    ASSERT_TRUE(harness->click(spec));
    harness->processEvents();
    ASSERT_NE(visible("optionsSpecificationPracticeMain"), nullptr);
    // The panel stands at the right edge of the operation column, over the goods.
    QQuickItem *dialog = visible("optionsSpecificationPracticeMain");
    EXPECT_NEAR(dialog->mapToScene(QPointF(0, 0)).x(), 1920.0 * 357 / 1080, 2.0);
    EXPECT_NEAR(dialog->width(), 1920.0 * 724 / 1080, 1.0);

    // The second size, a hot spice and two eggs.
    QList<QQuickItem *> skus = allVisible("skuBox");
    ASSERT_EQ(skus.size(), 2);
    ASSERT_TRUE(harness->click(skus[1]));
    QList<QQuickItem *> methods = allVisible("methodBox");
    ASSERT_EQ(methods.size(), 4);
    ASSERT_TRUE(harness->click(methods[1]));
    // The add-ons lie below the fold: the waiter scrolls the list down.
    QQuickItem *list = visible("optionsList");
    ASSERT_NE(list, nullptr);
    list->setProperty("contentY", std::max(0.0, list->property("contentHeight").toDouble() - list->height()));
    harness->processEvents();
    QList<QQuickItem *> plus = allVisible("attachPlus");
    ASSERT_EQ(plus.size(), 3);
    ASSERT_TRUE(harness->click(plus[0]));
    ASSERT_TRUE(harness->click(allVisible("attachPlus")[0]));
    harness->processEvents();
    AfterShoppingTrolleyLogic &cart = *AfterShoppingTrolleyLogic::to();
    EXPECT_EQ(cart.goodsList[0].skuId, QStringLiteral("n-l"));
    ASSERT_TRUE(cart.goodsList[0].attachList.has_value());
    ASSERT_FALSE(cart.goodsList[0].attachList->isEmpty());
    EXPECT_EQ(cart.goodsList[0].attachList->at(0).num, 2);
    const QVariantMap row = cart.rows()[0].toMap();
    EXPECT_TRUE(row.value("methodText").toString().contains(QStringLiteral("特辣 Hot")));
    EXPECT_TRUE(row.value("attachText").toString().contains(QStringLiteral("煎蛋 Egg")));
    // 1600 + 100 + 2 x 200
    EXPECT_EQ(cart.cartAmount, 2100);
    shots("specifications");
    noWarnings();

    // Confirm closes; the line keeps every choice.
    ASSERT_TRUE(harness->click(visible("optionsConfirm")));
    harness->processEvents();
    EXPECT_EQ(visible("optionsSpecificationPracticeMain"), nullptr);
    EXPECT_FALSE(panel().specPanelOpen);
}

TEST_F(OptionsViewTest, theCloseIconRefusesWhileARequiredGroupIsEmpty)
{
    openCart({noodle()});
    loadScreen();
    panel().openSpecificationMethod(false);
    harness->processEvents();
    ASSERT_TRUE(harness->click(visible("optionsClose")));
    harness->processEvents();
    EXPECT_NE(visible("optionsSpecificationPracticeMain"), nullptr);
    EXPECT_TRUE(panel().specPanelOpen);
    noWarnings();
}

TEST_F(OptionsViewTest, theAddOnPanel)
{
    GoodsInfo line = noodle();
    line.attachList = QList<AttachInfo>{AttachInfo(QStringLiteral("牛肉 Beef"), 800, QStringLiteral("a-beef"), QStringLiteral("beef"))};
    openCart({line});
    loadScreen();
    ASSERT_TRUE(harness->click(visible("attachButton")));
    harness->processEvents();
    ASSERT_NE(visible("optionsReinforced"), nullptr);
    EXPECT_EQ(allVisible("methodBox").size(), 0);
    EXPECT_EQ(allVisible("attachCard").size(), 3);
    shots("add_ons");
    noWarnings();
}

TEST_F(OptionsViewTest, aSetMealWithItsStatusTexts)
{
    openCart({optionsFixtureLine("combo", "combo-1", "3")});
    AfterShoppingTrolleyLogic::to()->goodsList[0].languageSkuName = QStringLiteral("午市套餐 Lunch set");
    loadScreen();
    panel().openSpecificationMethod(false);
    harness->processEvents();
    QList<QQuickItem *> cards = allVisible("optionalCard");
    ASSERT_EQ(cards.size(), 5);
    ASSERT_TRUE(harness->click(cards[1]));
    ASSERT_TRUE(harness->click(allVisible("packagePlus")[1]));
    harness->processEvents();
    QStringList statuses;
    for (QQuickItem *s : allVisible("groupStatus"))
        statuses << s->property("text").toString();
    EXPECT_EQ(statuses, (QStringList{tr("available_select") + "1" + tr("sellClear_unit_name"),
                                     tr("owe") + "1" + tr("sellClear_unit_name")}));
    EXPECT_EQ(allVisible("fixedCard").size(), 2);
    shots("set_meal");
    noWarnings();
}

TEST_F(OptionsViewTest, theRemarkPanelWithPresets)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const char *type : {"SRT2022030700000004", "SRT2022030700000001"}) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const char *r : {"少冰 No ice", "少盐 Less salt", "不要葱 No onion", "打包 Pack", "加辣 Spicy", "先上 First", "后上 Later"})
            list.push_back({{"remark", r}, {"remarkTypeId", type}});
        rows.push_back({{"remarkTypeId", type}, {"shopRemarks", list}});
    }
    server.setReply("shop/shopManage/v1/shopRemarkList", FakeReply::envelope("00", "ok", {{"rows", rows}}));
    QCoro::waitFor(LocalRemarkLogic::to()->getRemark());
    GoodsInfo line = noodle();
    line.remark = QStringLiteral("少盐 Less salt,");
    openCart({line});
    loadScreen();
    ASSERT_TRUE(harness->click(visible("remarkButton")));
    harness->processEvents();
    ASSERT_NE(visible("optionsRemark"), nullptr);
    QList<QQuickItem *> chips = allVisible("remarkContainer");
    ASSERT_EQ(chips.size(), 7);
    EXPECT_TRUE(chips[1]->property("chosen").toBool());
    ASSERT_TRUE(harness->click(chips[0]));
    harness->processEvents();
    EXPECT_EQ(visible("remarkCounter")->property("text").toString(), QStringLiteral("23/50"));
    shots("remark");

    // The remark box opens the on-screen keyboard at the panel's foot: its keys type at the box's
    // cursor (here the end), a preset ticked in between stays, and collapse puts it away.
    QObject *remarkState = visible("optionsRemark")->property("remarkState").value<QObject *>();
    ASSERT_NE(remarkState, nullptr);
    const auto remarkText = [&] { return remarkState->property("text").toString(); };
    EXPECT_EQ(visible("remarkKeyboard"), nullptr);
    ASSERT_TRUE(harness->click(visible("remarkInput")));
    ASSERT_NE(visible("remarkKeyboard"), nullptr);
    const QString before = remarkText();
    for (const char *key : {"vkKey_a", "vkKey_b"})
        ASSERT_TRUE(harness->click(visible(key))) << key;
    EXPECT_EQ(remarkText(), before + QStringLiteral("ab"));
    EXPECT_EQ(visible("remarkInput")->property("text").toString(), remarkText());
    shots("remark_keyboard");
    ASSERT_TRUE(harness->click(visible("vkKey_collapse")));
    EXPECT_EQ(visible("remarkKeyboard"), nullptr);
    ASSERT_TRUE(harness->click(allVisible("remarkContainer")[2]));
    const QString ticked = remarkText();
    EXPECT_TRUE(ticked.contains(QStringLiteral("不要葱 No onion"))) << ticked.toStdString();
    ASSERT_TRUE(harness->click(visible("remarkInput")));
    ASSERT_NE(visible("remarkKeyboard"), nullptr);
    ASSERT_TRUE(harness->click(visible("vkKey_c")));
    EXPECT_EQ(remarkText(), ticked + QStringLiteral("c"));
    noWarnings();
}

TEST_F(OptionsViewTest, batchModeShowsOnlyItsThreeButtons)
{
    openCart({noodle(), noodle("n-l")});
    loadScreen();
    ASSERT_NE(visible("normalColumn"), nullptr);
    ASSERT_TRUE(harness->click(visible("batchButton")));
    harness->processEvents();
    EXPECT_EQ(visible("normalColumn"), nullptr);
    ASSERT_NE(visible("batchColumn"), nullptr);
    EXPECT_EQ(visible("panelGoodsNum")->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(visible("batchButton")->findChild<QQuickItem *>("operationPanelButtonCaption")->property("text").toString(),
              tr("dinner_cancel_batch_operation_title"));
    shots("batch");
    noWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OptionsViewTest);
