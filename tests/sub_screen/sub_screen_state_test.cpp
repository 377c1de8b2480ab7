// The customer screen's state as the main window's messages change it: every message goes in as
// a line of the link, through the window's real handler, and the payment page's reset runs on the
// fake clock.

#include "fake_clock.h"
#include "global/app_start.h"
#include "pub/provider/currency_symbol.h"
#include "global/sub_window_manager.h"
#include "intl/messages_controller.h"
#include "log_capture.h"
#include "pub/manager/shop_manager.h"
#include "sub_screen/sub_screen_widget_state.h"
#include "sub_screen/sub_window_channel.h"
#include "temp_home.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Builds the configuration map from pairs; a repeated key keeps its last value. An empty list
// gives a configuration that is present but has no display type, which differs from no
// configuration at all.
QVariantMap config(std::initializer_list<std::pair<QString, QVariant>> fields)
{
    QVariantMap c;
    for (const auto &[k, v] : fields)
        c.insert(k, v);
    return c;
}

// A cart of two lines: a set meal (count 3, an item of count 2) and a weighed line.
QVariantMap cart()
{
    // The count of an item is per set meal, so two here in a meal ordered three times must be
    // shown as 6.
    const QVariantMap item{{QStringLiteral("skuName"), QStringLiteral("可乐")}, {QStringLiteral("num"), 2}};
    const QVariantMap setMeal{{QStringLiteral("skuName"), QStringLiteral("套餐A")},
                              {QStringLiteral("num"), 3},
                              {QStringLiteral("price"), 1000},
                              {QStringLiteral("spuType"), QStringLiteral("3")},
                              {QStringLiteral("spuImage"), QStringLiteral("https://img.example/a.png")},
                              {QStringLiteral("fixedSkuList"), QVariantList{item}}};
    // Has a weight and no image. The weight replaces the count in the row's text, and the missing
    // image gives an empty picture when this line is the one pictured.
    const QVariantMap weighed{{QStringLiteral("skuName"), QStringLiteral("苹果")},
                              {QStringLiteral("num"), 1},
                              {QStringLiteral("price"), 800},
                              {QStringLiteral("spuType"), QStringLiteral("2")},
                              {QStringLiteral("goodsWeight"), 1.25}};
    // The amounts are in hundredths and agree with each other: 3 x 1000 + 1.25 x 800 = 4000, then
    // 4000 - 500 + 200 = 3700 to pay. The goods number 4 is 3 meals plus 1 weighed line. The
    // service fee of 0 is there to check that its row is left out.
    return {{QStringLiteral("goodsList"), QVariantList{setMeal, weighed}},
            {QStringLiteral("allStatisticGoods"),
             QVariantMap{{QStringLiteral("allGoodsNum"), 4}, {QStringLiteral("allOriginalPriceSum"), 4000},
                         {QStringLiteral("allDiscountPriceTotalSum"), 500}}},
            {QStringLiteral("packageFee"), 200},
            {QStringLiteral("serviceFee"), 0},
            {QStringLiteral("orderRealAmt"), 3700}};
}

// Holds one customer screen state connected to a channel. The helpers encode a message and feed it
// to the channel, and the tests then read the state's getters. Each test gets a new fixture, but
// the singletons behind it, such as the currency symbol, outlive it and must be put back.
class SubScreenStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An earlier test in the same process may have left another symbol; nullopt brings back
        // the default ￥.
        CurrencySymbol::instance().setCodeEntity(std::nullopt);
        // Records each requested locale as language_COUNTRY, so a test can see the request without
        // the application's language changing.
        state.setLocaleSwitch([this](const QString &l, const QString &c) { locales << l + QLatin1Char('_') + c; });
        // From here on the state hears the channel; a message sent before this would not reach it.
        state.initState(&channel);
    }
    void send(const QString &method, const QVariantMap &arguments = {})
    {
        // Encodes with the main window's own encoder, so the arguments pass through the text form
        // and the parser as on the real link. Each call has a new id, starting at 1.
        channel.handleLine(SubWindowManager::encode(method, arguments, ++callId));
    }
    void configure(const QVariantMap &c) { send(QStringLiteral("subConfigJson"), {{QStringLiteral("subConfigJson"), c}}); }
    void page(int p, const QVariantMap &more = {})
    {
        QVariantMap a = more;
        // Inserted after the copy, so p wins over a page that might already be in the extra
        // arguments.
        a.insert(QStringLiteral("subDisplayPage"), p);
        send(QStringLiteral("subDisplayPage"), a);
    }
    void goods() { send(QStringLiteral("goodsList"), cart()); }
    void member(const QString &name, const QString &level)
    {
        send(QStringLiteral("vipInfo"), {{QStringLiteral("name"), name}, {QStringLiteral("level"), level}});
    }

    TempHome home;
    // Declared before the channel and the state, so the fake clock exists before them and is
    // destroyed after them.
    FakeClock clock;
    SubWindowChannel channel{1, {}};
    SubScreenWidgetState state;
    QStringList locales;
    int callId = 0;
};

} // namespace

TEST_F(SubScreenStateTest, thePaymentPageHoldsThreeSecondsThenTheBannerComesBackEmpty)
{
    // Type "2" allows the order page, so the goods that follow move the screen from the banner to
    // page 1.
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("2")}}));
    goods();
    member(QStringLiteral("15866662468"), QStringLiteral("金卡"));
    send(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), 1}});
    send(QStringLiteral("orderRemark"), {{QStringLiteral("orderRemark"), QStringLiteral("少辣")}});
    ASSERT_EQ(state.page(), 1);

    page(2);
    EXPECT_EQ(state.page(), 2);
    EXPECT_TRUE(state.payLayerVisible());
    EXPECT_FALSE(state.orderLayerVisible());
    // A page request inside the hold changes the symbol and locale, not the page.
    clock.advance(1000);
    page(1, {{QStringLiteral("currencySymbol"), QStringLiteral("HK$")}, {QStringLiteral("languageCode"), QStringLiteral("en")},
             {QStringLiteral("countryCode"), QStringLiteral("US")}});
    EXPECT_EQ(state.page(), 2);
    EXPECT_EQ(CurrencySymbol::instance().symbol(), QStringLiteral("HK$"));
    EXPECT_EQ(locales, QStringList{QStringLiteral("en_US")});

    // With the 1000 ms above this makes 2999 ms since the payment page opened, one short of the
    // hold of 3000. The page request in between has not restarted the count.
    clock.advance(1999);
    EXPECT_EQ(state.page(), 2);
    clock.advance(1);
    // The reset goes to the banner, not to page 1, although page 1 was asked for during the hold:
    // that request is dropped, not remembered.
    EXPECT_EQ(state.page(), 0);
    EXPECT_FALSE(state.goods().has_value());
    EXPECT_EQ(state.vipInfo(), VipInfo{});
    // The selected line and the remark are not the reset's.
    EXPECT_EQ(state.selectedIndex(), 1);
    EXPECT_EQ(state.remark(), QStringLiteral("少辣"));
}

TEST_F(SubScreenStateTest, theBannerOnlyConfigurationShowsNoOrderButThePaymentPage)
{
    // A missing type and type "1" must behave alike: both mean that the order page is never
    // opened.
    for (const QVariantMap &c : {config({}), config({{QStringLiteral("orderDisplayType"), QStringLiteral("1")}})}) {
        SCOPED_TRACE(c.value(QStringLiteral("orderDisplayType")).toString().toStdString());
        configure(c);
        page(1);
        EXPECT_EQ(state.page(), 0);
        goods();
        EXPECT_EQ(state.page(), 0) << "the goods are kept but the banner stays";
        EXPECT_TRUE(state.hasGoods());
        EXPECT_FALSE(state.orderLayerVisible());
        // The payment page is exempt from the banner-only rule that refused page 1 above.
        page(2);
        EXPECT_EQ(state.page(), 2);
        EXPECT_TRUE(state.payLayerVisible());
        // Lets the hold run out, so the second configuration starts from the banner and not from a
        // payment page still showing.
        clock.advance(3000);
    }
}

TEST_F(SubScreenStateTest, goodsOnTheBannerOpenTheOrderPageAndOnThePaymentPageAreOnlyStored)
{
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("3")}}));
    goods();
    EXPECT_EQ(state.page(), 1);
    EXPECT_TRUE(state.orderLayerVisible());
    EXPECT_EQ(state.orderLayout(), QStringLiteral("img"));

    page(2);
    // An empty list is still a cart: it is stored, so goods() has a value while hasGoods() is
    // false. A message without the list clears the value altogether, as a later case checks.
    send(QStringLiteral("goodsList"), {{QStringLiteral("goodsList"), QVariantList{}}});
    EXPECT_EQ(state.page(), 2);
    EXPECT_FALSE(state.hasGoods());
    EXPECT_TRUE(state.goods().has_value());
    // Any page but 0 and 1 is the payment layer.
    clock.advance(3000);
    page(7);
    EXPECT_EQ(state.page(), 7);
    EXPECT_TRUE(state.payLayerVisible());
}

TEST_F(SubScreenStateTest, aConfigurationResetsTheOrderButKeepsTheRemark)
{
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("2")}}));
    send(QStringLiteral("orderRemark"), {{QStringLiteral("orderRemark"), QStringLiteral("打包")}});
    goods();
    member(QStringLiteral("Lucy"), QStringLiteral("VIP1"));
    send(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), 1}});

    // A new configuration goes further than the reset after payment: it also sets the selected
    // line back to 0. The remark survives both.
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("4")},
                      {QStringLiteral("showUnOrderImage"), QStringList{QStringLiteral("https://img.example/b.png")}}}));
    EXPECT_EQ(state.page(), 0);
    EXPECT_FALSE(state.goods().has_value());
    EXPECT_EQ(state.vipInfo(), VipInfo{});
    EXPECT_EQ(state.selectedIndex(), 0);
    EXPECT_EQ(state.remark(), QStringLiteral("打包"));
    EXPECT_EQ(state.orderLayout(), QStringLiteral("vyx"));
    EXPECT_EQ(state.showUnOrderImage(), QStringList{QStringLiteral("https://img.example/b.png")});

    // A configuration message without a configuration keeps the previous one.
    LogCapture log;
    // The value is a string where a map is expected, so it counts as missing: it is logged and the
    // old layout stays.
    send(QStringLiteral("subConfigJson"), {{QStringLiteral("subConfigJson"), QStringLiteral("x")}});
    EXPECT_EQ(state.orderLayout(), QStringLiteral("vyx"));
    EXPECT_FALSE(log.matching(QStringLiteral("副屏配置缺失")).isEmpty());
}

TEST_F(SubScreenStateTest, goodsBeforeAnyConfigurationAreLoggedAndNotStored)
{
    LogCapture log;
    goods();
    // Goods are dropped, not kept for later, so the main window has to send its configuration
    // first.
    EXPECT_FALSE(state.goods().has_value());
    EXPECT_EQ(state.page(), 0);
    EXPECT_FALSE(log.matching(QStringLiteral("副屏尚未收到配置")).isEmpty());
    // Nothing but the default banner before the first configuration, whatever arrives.
    page(1);
    // Even the payment page, which a banner-only configuration allows, stays hidden without a
    // configuration.
    page(2);
    EXPECT_FALSE(state.orderLayerVisible());
    EXPECT_FALSE(state.payLayerVisible());
    EXPECT_FALSE(state.hasConfig());
}

// The reset must clear only the order that was paid for. Goods and a member that arrive during the
// hold belong to the next customer, so the reset spares them.
TEST_F(SubScreenStateTest, goodsAndAMemberSentAfterThePaymentPageSurviveItsReset)
{
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("2")}}));
    goods();
    member(QStringLiteral("Old"), QString());
    page(2);
    clock.advance(1500);
    // The next order starts while the payment page still shows.
    send(QStringLiteral("goodsList"), cart());
    member(QStringLiteral("New"), QStringLiteral("银卡"));
    // 1500 + 1500 = 3000 ms, so the reset happens here, counted from the opening of the payment
    // page and not from the newer messages.
    clock.advance(1500);
    EXPECT_EQ(state.page(), 0);
    EXPECT_TRUE(state.hasGoods());
    EXPECT_EQ(state.vipInfo().name, QStringLiteral("New"));
    // The new goods survive, but the reset still shows the banner; a page request is what brings
    // up the order again.
    page(1);
    EXPECT_EQ(state.page(), 1);
}

TEST_F(SubScreenStateTest, aGoodsListWithoutArgumentClearsTheShownGoods)
{
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("2")}}));
    goods();
    ASSERT_TRUE(state.hasGoods());
    // No list at all means that there is no cart any more. The rows must then come out empty
    // instead of reading a missing value.
    send(QStringLiteral("goodsList"));
    EXPECT_FALSE(state.goods().has_value());
    EXPECT_TRUE(state.goodsRows().isEmpty());
}

TEST_F(SubScreenStateTest, argumentsOfTheWrongTypeAreLoggedAndChangeNothing)
{
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("2")}}));
    // A remark is set beforehand, so a refused remark that got through would be noticed as a
    // change from "r".
    send(QStringLiteral("orderRemark"), {{QStringLiteral("orderRemark"), QStringLiteral("r")}});
    struct Case {
        const char *method;
        QVariantMap arguments;
    };
    // Types are checked strictly, without conversion: "1" and 1.5 are no page, and a number is no
    // member name. The third case has a valid page and a bad symbol; the page must stay 0, so a
    // message is checked whole before any part of it is applied.
    const QList<Case> cases{
        {"subDisplayPage", {{QStringLiteral("subDisplayPage"), QStringLiteral("1")}}},
        {"subDisplayPage", {{QStringLiteral("subDisplayPage"), 1.5}}},
        {"subDisplayPage", {{QStringLiteral("subDisplayPage"), 1}, {QStringLiteral("currencySymbol"), 5}}},
        {"goodsIndex", {{QStringLiteral("selectedIndex"), QStringLiteral("2")}}},
        {"vipInfo", {{QStringLiteral("name"), 15866662468LL}}},
        {"orderRemark", {{QStringLiteral("orderRemark"), true}}},
        {"subSymbol", {{QStringLiteral("currencySymbol"), QVariantList{}}}},
        {"subLanguage", {{QStringLiteral("languageCode"), 1}}},
        {"goodsList", {{QStringLiteral("goodsList"), QStringLiteral("none")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        // A new capture for each case, so a line logged by an earlier case can't satisfy the check
        // below.
        LogCapture log;
        send(QString::fromLatin1(c.method), c.arguments);
        EXPECT_EQ(state.page(), 0);
        EXPECT_EQ(state.selectedIndex(), 0);
        EXPECT_EQ(state.vipInfo(), VipInfo{});
        EXPECT_EQ(state.remark(), QStringLiteral("r"));
        EXPECT_FALSE(state.goods().has_value());
        EXPECT_EQ(CurrencySymbol::instance().symbol(), QStringLiteral("￥"));
        EXPECT_TRUE(locales.isEmpty());
        EXPECT_FALSE(log.lines().isEmpty()) << "the refusal is logged";
    }
    // An unknown method is ignored; a selected line that is absent counts as 0.
    send(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), 2}});
    // The index was 2 just before, so the 0 below comes from this message and not from the initial
    // state.
    send(QStringLiteral("goodsIndex"), {});
    EXPECT_EQ(state.selectedIndex(), 0);
    send(QStringLiteral("somethingElse"), {{QStringLiteral("x"), 1}});
}

TEST(SubScreenRules, predicatesIntervalsAndTheMemberName)
{
    const std::optional<QString> none;
    struct Case {
        std::optional<QString> text;
        bool onlyBanner, fullScreen, img, onlyOrder;
    };
    // The columns after the text are banner only, full screen, image and order only. A missing
    // type is the one value that meets two rules at once, banner only and full screen; the other
    // values here meet exactly one.
    for (const Case &c : QList<Case>{{none, true, true, false, false},
                                     {QStringLiteral("1"), true, false, false, false},
                                     {QStringLiteral("0"), false, true, false, false},
                                     {QStringLiteral("3"), false, false, true, false},
                                     {QStringLiteral("4"), false, false, false, true}}) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(isOrderOnlyBanner(c.text), c.onlyBanner);
        EXPECT_EQ(isFullScreen(c.text), c.fullScreen);
        EXPECT_EQ(isOrderImg(c.text), c.img);
        EXPECT_EQ(isOnlyOrder(c.text), c.onlyOrder);
    }
    // Milliseconds for each interval code. An unknown code such as "9" falls back to the same 3000
    // as a missing one.
    for (const auto &[code, ms] : QList<std::pair<std::optional<QString>, int>>{
             {none, 3000}, {QStringLiteral("1"), 3000}, {QStringLiteral("2"), 5000}, {QStringLiteral("3"), 15000}, {QStringLiteral("9"), 3000}})
        EXPECT_EQ(getInterval(code), ms);
    // A name that reads as a whole number is treated as a phone number and cut to its last four
    // digits: 15866662468 gives 2468. A shorter one is shown whole, and a minus sign still counts
    // as part of a number, so -12345 gives 2345. Other names are shown unchanged.
    for (const auto &[name, shown] : QList<std::pair<std::optional<QString>, QString>>{
             {QStringLiteral("15866662468"), QStringLiteral("尾号:2468")},
             {QStringLiteral("123"), QStringLiteral("尾号:123")},
             {QStringLiteral("-12345"), QStringLiteral("尾号:2345")},
             {QStringLiteral("Lucy"), QStringLiteral("Lucy")},
             {none, QString()}})
        EXPECT_EQ(ShopVipInfoWidget::shownName(name), shown) << name.value_or(QString()).toStdString();
    VipInfo known{QStringLiteral("n"), QStringLiteral("l")};
    // The first argument replaces the level, not the name, which is carried over from the
    // original.
    EXPECT_EQ(known.copyWith(QStringLiteral("L2")), (VipInfo{QStringLiteral("n"), QStringLiteral("L2")}));
    VipInfoNotifier notifier;
    // The level comes first here and the name second, the reverse of the order in VipInfo.
    notifier.updateVipInfo(std::nullopt, QStringLiteral("only name"));
    EXPECT_EQ(notifier.value(), (VipInfo{QStringLiteral("only name"), std::nullopt}));
}

TEST_F(SubScreenStateTest, theRowsShowCountsWeightsItemsAndOnlyTheFeesThatAreThere)
{
    // The expected labels are Chinese, so the locale is fixed before any row is read.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    configure(config({{QStringLiteral("orderDisplayType"), QStringLiteral("3")}}));
    goods();
    // The cart has two rows, so 9 is deliberately out of range.
    send(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), 9}});
    const QVariantList rows = state.goodsRows();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap setMeal = rows[0].toMap();
    EXPECT_EQ(setMeal.value(QStringLiteral("quantityText")).toString(), QStringLiteral("*3"));
    // 2 in the item times 3 set meals.
    EXPECT_EQ(setMeal.value(QStringLiteral("items")).toList().first().toMap().value(QStringLiteral("quantityText")).toString(),
              QStringLiteral("*6"));
    // The weight is shown although the line's count is 1.
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*1.25"));
    // An index beyond the last line highlights none and pictures the last line.
    EXPECT_FALSE(setMeal.value(QStringLiteral("selected")).toBool());
    EXPECT_FALSE(rows[1].toMap().value(QStringLiteral("selected")).toBool());
    // The last line is the weighed one, which has no image, so the picture is empty rather than
    // that of the set meal.
    EXPECT_EQ(state.selectedImage(), QString());
    send(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), 0}});
    EXPECT_EQ(state.selectedImage(), QStringLiteral("https://img.example/a.png"));

    QStringList summary;
    for (const QVariant &r : state.summaryRows())
        summary << r.toMap().value(QStringLiteral("label")).toString() + QLatin1Char('=') + r.toMap().value(QStringLiteral("amount")).toString();
    // No service fee row for 0, no tax row without tax; the discount has its minus.
    // Amounts in the shop's money style (whole yuan here).
    EXPECT_EQ(summary, (QStringList{QStringLiteral("商品(共4项)=￥40"), QStringLiteral("打包费=￥2"),
                                    QStringLiteral("优惠=-￥5"), QStringLiteral("应付=￥37")}));
}

// The amounts follow the shop's decimal display that comes with the configuration, as on the
// cashier's screen: "0" keeps two decimals, "1" drops trailing zeros.
TEST_F(SubScreenStateTest, theConfigurationBringsTheShopsDecimalDisplay)
{
    AppStart::installServices();
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    struct Case {
        const char *decimalPoint;
        const char *toPay;
        const char *total;
    };
    // The amount to pay of 1650 and the total of 4000 show both effects: with "1" the first loses
    // one zero (16.50 to 16.5), the second its whole fraction (40.00 to 40).
    for (const Case c : {Case{"0", "$16.50", "$40.00"}, Case{"1", "$16.5", "$40"}}) {
        SCOPED_TRACE(c.decimalPoint);
        CurrencySymbol::instance().setCodeEntity(QStringLiteral("$"));
        // The decimal setting travels beside the configuration in the same message, not inside it.
        send(QStringLiteral("subConfigJson"),
             {{QStringLiteral("subConfigJson"), config({{QStringLiteral("orderDisplayType"), QStringLiteral("3")}})},
              {QStringLiteral("decimalPoint"), QString::fromLatin1(c.decimalPoint)}});
        QVariantMap priced = cart();
        // Replaces only the amount to pay. The total still comes from the cart's statistics, so it
        // stays at 4000.
        priced.insert(QStringLiteral("orderRealAmt"), 1650);
        send(QStringLiteral("goodsList"), priced);
        QStringList summary;
        for (const QVariant &r : state.summaryRows())
            summary << r.toMap().value(QStringLiteral("label")).toString() + QLatin1Char('=') + r.toMap().value(QStringLiteral("amount")).toString();
        // Stops the test here if there are no rows, since first() and last() must not be called on
        // an empty list.
        ASSERT_FALSE(summary.isEmpty());
        EXPECT_EQ(summary.first(), QStringLiteral("merchandise(Total 4 items)=") + QString::fromLatin1(c.total));
        EXPECT_EQ(summary.last(), QStringLiteral("To pay=") + QString::fromLatin1(c.toPay));
    }
    // The shop manager outlives the fixture and SetUp does not touch it, so the decimal setting is
    // left at "1", the style that the whole-yuan amounts of the previous case rely on.
    ShopManager::instance().decimalPoint = QStringLiteral("1");
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SubScreenStateTest);
