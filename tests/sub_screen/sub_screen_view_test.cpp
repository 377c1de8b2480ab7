// The customer screen's pages at the customer window's size: the default banner, the four order
// layouts with a set meal, fees and a member, and the payment page; and their reference pictures.

#include "fake_clock.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages_controller.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "sub_screen/sub_screen_widget_state.h"
#include "sub_screen/sub_window_channel.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace {

QVariantMap orderCart()
{
    const QVariantMap method{{QStringLiteral("name"), QStringLiteral("少冰")}};
    const QVariantMap attach{{QStringLiteral("name"), QStringLiteral("珍珠")}, {QStringLiteral("num"), 1}, {QStringLiteral("price"), 200}};
    const QVariantMap drink{{QStringLiteral("skuName"), QStringLiteral("柠檬茶")}, {QStringLiteral("num"), 2},
                            {QStringLiteral("methodList"), QVariantList{method}}, {QStringLiteral("attachList"), QVariantList{attach}}};
    const QVariantMap fries{{QStringLiteral("skuName"), QStringLiteral("薯条")}, {QStringLiteral("num"), 1},
                            {QStringLiteral("remark"), QStringLiteral("多番茄酱")}};
    const QVariantMap setMeal{{QStringLiteral("skuName"), QStringLiteral("双人汉堡套餐")},
                              {QStringLiteral("num"), 1},
                              {QStringLiteral("price"), 5900},
                              {QStringLiteral("spuType"), QStringLiteral("3")},
                              {QStringLiteral("isPackage"), QStringLiteral("1")},
                              {QStringLiteral("fixedSkuList"), QVariantList{fries}},
                              {QStringLiteral("optionalSkuList"), QVariantList{drink}}};
    const QVariantMap noodles{{QStringLiteral("skuName"), QStringLiteral("Beef noodles")},
                              {QStringLiteral("languageSkuName"), QStringLiteral("红烧牛肉面")},
                              {QStringLiteral("num"), 2},
                              {QStringLiteral("price"), 2800},
                              {QStringLiteral("methodList"), QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("微辣")}},
                                                                        QVariantMap{{QStringLiteral("name"), QStringLiteral("加面")}}}},
                              {QStringLiteral("remark"), QStringLiteral("不要香菜")}};
    const QVariantMap gift{{QStringLiteral("skuName"), QStringLiteral("酸梅汤")},
                           {QStringLiteral("num"), 1},
                           {QStringLiteral("price"), 800},
                           {QStringLiteral("cashierGoodsDiscount"), QVariantMap{{QStringLiteral("discountType"), QStringLiteral("11")}}}};
    const QVariantMap apples{{QStringLiteral("skuName"), QStringLiteral("红富士苹果")},
                             {QStringLiteral("num"), 1},
                             {QStringLiteral("price"), 1200},
                             {QStringLiteral("spuType"), QStringLiteral("2")},
                             {QStringLiteral("goodsWeight"), 1.25}};
    return {{QStringLiteral("goodsList"), QVariantList{setMeal, noodles, gift, apples}},
            {QStringLiteral("allStatisticGoods"),
             QVariantMap{{QStringLiteral("allGoodsNum"), 5}, {QStringLiteral("allOriginalPriceSum"), 13800},
                         {QStringLiteral("allDiscountPriceTotalSum"), 1300}}},
            {QStringLiteral("serviceFee"), 500},
            {QStringLiteral("packageFee"), 200},
            {QStringLiteral("taxAmount"), 120},
            {QStringLiteral("orderRealAmt"), 13320}};
}

class SubScreenViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrencySymbol::instance().setCodeEntity(std::nullopt);
        state.setLocaleSwitch([](const QString &, const QString &) {});
        state.initState(&channel);
    }
    void load()
    {
        harness = std::make_unique<QmlHarness>();
        harness->setWindowSize(QSize(1920, 1080));
        harness->setInitialProperties({{QStringLiteral("channel"), QVariant::fromValue(&channel)},
                                       {QStringLiteral("subState"), QVariant::fromValue(&state)}});
        ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/sub_screen/SubWinApp.qml"))))
            << harness->lastErrors().join(QLatin1Char('\n')).toStdString();
        MessagesController::instance().addEngine(&harness->engine());
    }
    void send(const QString &method, const QVariantMap &arguments = {}) { state._handleMethodCallback(method, arguments); }
    void order(const QVariantMap &config)
    {
        send(QStringLiteral("subConfigJson"), {{QStringLiteral("subConfigJson"), config}});
        send(QStringLiteral("goodsList"), orderCart());
        send(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), 1}});
        send(QStringLiteral("vipInfo"), {{QStringLiteral("name"), QStringLiteral("15866662468")}, {QStringLiteral("level"), QStringLiteral("金卡会员")}});
        send(QStringLiteral("orderRemark"), {{QStringLiteral("orderRemark"), QStringLiteral("请尽快出餐")}});
    }
    bool shows(const char *name)
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    ::testing::AssertionResult shot(const QString &name, const QString &suffix)
    {
        if (!harness->settleScene())
            return ::testing::AssertionFailure() << "the screen did not come to rest";
        return Screenshot::compare(harness->grab(), QStringLiteral("sub_screen/%1_%2").arg(name, suffix), 0.01);
    }

    TempHome home;
    // The payment page's reset never fires on its own here.
    FakeClock clock;
    SubWindowChannel channel{1, {}};
    SubScreenWidgetState state;
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

TEST_F(SubScreenViewTest, eachLayoutShowsTheOrderTheMemberAndTheTotals)
{
    load();
    EXPECT_TRUE(shows("subBannerDefault"));
    EXPECT_FALSE(shows("subOrderLayer"));

    struct Case {
        const char *display;
        const char *style;
        const char *view;
    };
    for (const Case &c : {Case{"2", "0", "menuFullScreenWidget"}, Case{"2", "1", "menuHalfBannerScreenWidget"},
                          Case{"3", "0", "menuHalfImgWidget"}, Case{"4", "0", "subShopWidgetVyx"}}) {
        SCOPED_TRACE(c.view);
        order({{QStringLiteral("orderDisplayType"), QString::fromLatin1(c.display)},
               {QStringLiteral("orderCarouselStyle"), QString::fromLatin1(c.style)}});
        harness->processEvents();
        EXPECT_TRUE(shows(c.view));
        EXPECT_TRUE(shows("subOrderLayer"));
        ASSERT_NE(harness->find(QStringLiteral("shopVipName")), nullptr);
        EXPECT_EQ(harness->find(QStringLiteral("shopVipName"))->property("text").toString(), QStringLiteral("尾号:2468"));
        // Items, service fee, packing fee, tax, discount and the amount due.
        EXPECT_EQ(harness->findAll(QStringLiteral("subShopSummaryRow")).size(), 6);
        ASSERT_NE(harness->find(QStringLiteral("subShopGoodsListWidget")), nullptr);
        EXPECT_EQ(harness->find(QStringLiteral("subShopGoodsListWidget"))->property("count").toInt(), 4);
        EXPECT_TRUE(shows("subShopRemark"));
    }
    // Without a name the bar is hidden, even with a level.
    send(QStringLiteral("vipInfo"), {{QStringLiteral("level"), QStringLiteral("金卡会员")}});
    harness->processEvents();
    EXPECT_FALSE(shows("shopVipInfoWidget"));
}

TEST_F(SubScreenViewTest, screenshotsOfTheBannerTheOrderLayoutsAndThePaymentPage)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        const QString suffix = QStringLiteral("%1_%2.png").arg(QString::fromLatin1(language), QString::fromLatin1(country));
        send(QStringLiteral("subConfigJson"), {{QStringLiteral("subConfigJson"), QVariantMap{}}});
        load();
        EXPECT_TRUE(shot(QStringLiteral("banner"), suffix));
        for (const auto &[name, display, style] :
             {std::tuple{"order_full", "2", "0"}, {"order_half_banner", "2", "1"}, {"order_half_img", "3", "0"}, {"order_vyx", "4", "0"}}) {
            order({{QStringLiteral("orderDisplayType"), QString::fromLatin1(display)},
                   {QStringLiteral("orderCarouselStyle"), QString::fromLatin1(style)}});
            EXPECT_TRUE(shot(QString::fromLatin1(name), suffix)) << name;
        }
        send(QStringLiteral("subDisplayPage"), {{QStringLiteral("subDisplayPage"), 2}});
        EXPECT_TRUE(shot(QStringLiteral("pay"), suffix));
        harness.reset();
        // The payment page's reset of this round.
        send(QStringLiteral("subConfigJson"), {{QStringLiteral("subConfigJson"), QVariantMap{}}});
    }
}
