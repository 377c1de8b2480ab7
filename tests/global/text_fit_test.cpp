// Every page of the route table, drawn by the program's root view at 1920 x 1080 for a signed-in
// cashier against the fake merchant server, fits its texts in each of the seventeen interface
// languages: nothing elided, wider than its box, broken inside a word or drawn below the smallest
// text size. Each page is opened once and switched through the languages by the program's own
// retranslation, so the check costs seconds, not a start per language. The route table is walked
// in a few parts, each a case of its own: the whole walk under the sanitizers is over a minute of
// CPU, which a loaded machine would stretch past a case's time limit.

#include "module/after_payment_home/table/table_root_view_fixture.h"

#include "event_wait.h"
#include "fake_deposit_records.h"
#include "module/config/cart_ports.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/table/table_info.h"

#include "intl/messages.h"
#include "pub/res/theme.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "pub/widget/navigation/routers.h"
#include "screenshot.h"
#include "text_fit.h"

#include <algorithm>

namespace {

// Pages the check leaves out: the splash leads on to the login by itself, the web page and the
// camera scan draw no texts of the program's tables.
const QStringList kNotChecked = {QStringLiteral("/"), QStringLiteral("/web"), QStringLiteral("/payQrScan"),
                                 QStringLiteral("/managerQrScan")};

constexpr int kParts = 4;

struct TextFitPagesTest : TableRootViewTest, ::testing::WithParamInterface<int> {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({});
        loadRoot();
    }
};

} // namespace

TEST_P(TextFitPagesTest, everyPageFitsItsTextsInEveryLanguage)
{
    TextFitCheck check;
    const QList<RouteDef> &pages = Routers::getPages();
    for (qsizetype i = GetParam(); i < qsizetype(pages.size()); i += kParts) {
        const RouteDef &route = pages[i];
        if (kNotChecked.contains(route.name))
            continue;
        SCOPED_TRACE(route.name.toStdString());
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        AppNavigator::instance().replaceAll(route.name);
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(harness->settleScene());
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(route.name, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << route.name.toStdString() << ": " << w.toStdString();
    }
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

INSTANTIATE_TEST_SUITE_P(Part, TextFitPagesTest, ::testing::Range(0, kParts));

namespace {

// The longest goods name of the fixtures: a cart line that must wrap, not run under its figures.
constexpr const char *kLongGoodsName = "宫保鸡丁配花生米和干辣椒 Kung pao chicken with roasted peanuts and dried chillies";

// The longest-named goods, given free and packed to take away: the operation panels show their
// longest captions ("cancel the gift", "cancel take-away").
GoodsInfo longLine()
{
    GoodsInfo line;
    line.spuId = QStringLiteral("chicken");
    line.skuId = QStringLiteral("sku-chicken");
    line.groupId = QStringLiteral("G1");
    line.skuName = QString::fromUtf8(kLongGoodsName);
    line.spuType = QStringLiteral("0");
    line.num = 2;
    line.price = 3800;
    line.isPackage = QStringLiteral("1");
    CashierGoodsDiscount gift;
    gift.discountType = QString(DiscountType::gift);
    line.cashierGoodsDiscount = gift;
    return line;
}

struct FullState;

struct TextFitStatesTest : TextFitPagesTest {
    FakeDepositRecords deposits;
    // What the route is opened with besides the state's own arguments.
    QVariantMap arguments;

    bool shown(const char *name) const
    {
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible())
                return true;
        return false;
    }
    // The server prices nothing: every calculation of the cart fails with the server's own long
    // text, so the cart shows its failed total, the reason and the retry button.
    void calculationsFail()
    {
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/orderView"),
                        FakeReply::envelope("99", "库存不足，请减少数量后重试 Not enough stock: lower the quantity and try again"));
    }
    // Besides the system's methods, one the shop made itself: its tile carries the "custom" badge
    // under its icon. Read again as a login reads them.
    void shopMadeMethodAndCalculationsFail()
    {
        calculationsFail();
        TableJson rows = shopPaymentRows();
        rows.push_back({{"id", "u1"}, {"paymentType", "1"}, {"paymentName", "食堂饭卡 Canteen card"}, {"cashierShow", "1"},
                        {"source", "1"}, {"status", "1"}, {"cashBoxOpen", "0"}});
        server.setReply(QStringLiteral("shop/shopManage/v1/shopPaymentList"), FakeReply::envelope("00", "ok", {{"rows", rows}}));
        QCoro::waitFor(ProgressDialogLogic::queryPaymentList());
    }
    // The deposits' records, open to the cashier: a deposit still to use and one refunded, the
    // staff of the creator filter with a long name.
    void depositRecords()
    {
        grant({"chargeDeposit", "queryDeposit"});
        using R = FakeDepositRecords;
        deposits.deposits = TableJson::array({R::row("0001", "1"), R::row("0002", "3", 0)});
        deposits.details[QStringLiteral("0001")] = R::detailOf("0001", "1", "2", TableJson::array({R::entry("1", 10000)}));
        deposits.details[QStringLiteral("0002")] =
            R::detailOf("0002", "3", "1", TableJson::array({R::entry("1", 4600), R::entry("4", 4600)}));
        deposits.staffRows.push_back({{"staffId", "s3"}, {"staffName", "欧阳晓明 Alexandra Montgomery"}});
        server.setResponder([this](const CapturedRequest &r) { return deposits.respond(r); });
    }
    // The records tab, chosen by its tab as a cashier does.
    void openDepositRecords()
    {
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("earnestMoneyMainTab_1")) != nullptr && !pageSliding(QStringLiteral("earnestMoneyMain")); }));
        ASSERT_TRUE(tap(QStringLiteral("earnestMoneyMainTab_1")));
    }
    // A table's bill at the dine-in checkout: the longest-named dish given free, a packed one and
    // a discounted one, the whole order discounted, a remark.
    void tableBill()
    {
        grant({"orderAddNewGoods", "orderPrintPreTicket"});
        const auto line = [](const char *id, const char *name, TableJson extra) {
            TableJson row = {{"itemId", id}, {"skuName", name}, {"price", 3800}, {"num", 1}, {"spuType", "0"}};
            row.update(extra);
            return row;
        };
        const TableJson lines = TableJson::array(
            {line("i1", kLongGoodsName, {{"cashierGoodsDiscount", {{"discountType", "11"}}}}),
             line("i2", "扬州炒饭 Yangzhou fried rice with shrimps", {{"isPackage", "1"}, {"num", 2}}),
             line("i3", "凉拌黄瓜 Smashed cucumber salad", {{"cashierGoodsDiscount", {{"discountType", "6"}}}})});
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"),
                        FakeReply::envelope("00", "ok", {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 12160},
                                                         {"goodsAmount", 15200}, {"totalAmount", 12160}, {"orderDiscountAmount", 3040},
                                                         {"remark", "少辣，不要香菜 Less spicy, no coriander"}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"), FakeReply::envelope("00", "ok", {{"payList", TableJson::array()}}));
        arguments.insert(QStringLiteral("tableKey"),
                         QVariant::fromValue(std::make_shared<TableInfo>(QStringLiteral("A1"), QStringLiteral("B12"), QStringLiteral("C12"), 3, 4,
                                                                         QStringLiteral("T12"), QStringLiteral("2"))));
    }
    void nothingMore() {}
    // Opens the page of `state` and brings it into that state through the program's own roads:
    // what the fake server answers, then what the cashier does on the page once it is open; the
    // toasts the filling brought (the failed calculation's) go, as they do for a cashier.
    void openInItsFullestState(const FullState &state);
    // The pay-first counter: a long-named goods in the cart, its total failed.
    void fillCounterCart()
    {
        ASSERT_TRUE(until([] { return SellingCartPorts::payFirst() != nullptr; }));
        SellingCartPorts::payFirst()->addGoodsList(longLine());
    }
    // The fast-food counter: a long-named goods put in its cart as the goods browser's line
    // builder puts it, its total failed.
    void fillFastFoodCart()
    {
        ASSERT_TRUE(until([] { return SellingCartPorts::fastFood() != nullptr; }));
        SellingCartPorts::fastFood()->addGoodsToTrolley(longLine(), false);
        SellingCartPorts::fastFood()->goodsCalculate();
    }
};

// A page brought into the state that shows the most of it, through the program's own roads:
// what the fake server answers, then what the cashier does on the page once it is open.
struct FullState {
    const char *view;
    const char *route;
    void (TextFitStatesTest::*prepare)();
    void (TextFitStatesTest::*fill)();
    // The item that shows once the page is in that state.
    const char *shows;
    QVariantMap arguments = {};
};

const FullState kFullStates[] = {
    {"counter cart whose total failed", "/home", &TextFitStatesTest::calculationsFail, &TextFitStatesTest::fillCounterCart, "trolleyCalculationFailed"},
    {"fast-food cart whose total failed", "/quickMealMain", &TextFitStatesTest::calculationsFail,
     &TextFitStatesTest::fillFastFoodCart, "quickMealCalculationFailed"},
    {"counter's paying view with a shop-made method", "/home", &TextFitStatesTest::shopMadeMethodAndCalculationsFail,
     &TextFitStatesTest::fillCounterCart, "payTypeIconCaption", {{QStringLiteral("dishes"), false}}},
    {"dine-in checkout with a bill", "/afterAccountCashier", &TextFitStatesTest::tableBill, &TextFitStatesTest::nothingMore,
     "afterAccountShoppingTrolley"},
    {"deposit records with their filters", "/earnestMoneyMain", &TextFitStatesTest::depositRecords,
     &TextFitStatesTest::openDepositRecords, "earnestMoneyDetailActions"},
};

void TextFitStatesTest::openInItsFullestState(const FullState &state)
{
    (this->*state.prepare)();
    for (auto it = state.arguments.begin(); it != state.arguments.end(); ++it)
        arguments.insert(it.key(), it.value());
    AppNavigator::instance().replaceAll(QString::fromLatin1(state.route), arguments);
    clock.advance(NetStateViewLogic::loadedDelayMs);
    ASSERT_TRUE(harness->settleScene());
    (this->*state.fill)();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(until([&] {
        harness->processEvents();
        return shown(state.shows);
    }));
    clock.advance(10 * ToastOverlay::defaultDurationMs);
    ASSERT_TRUE(harness->settleScene());
}

} // namespace

// Each page that shows more once it holds something, in the state that shows the most of it, fits
// its texts in every language: opened once, filled once, switched through the languages.
TEST_P(TextFitStatesTest, everyPageInItsFullestStateFitsItsTextsInEveryLanguage)
{
    const FullState &state = kFullStates[GetParam()];
    SCOPED_TRACE(state.view);
    TextFitCheck check;
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    openInItsFullestState(state);
    if (HasFatalFailure())
        return;
    const QString view = QString::fromLatin1(state.route) + QStringLiteral(", ") + QString::fromUtf8(state.view);
    for (const Messages::Language &language : Messages::languages()) {
        MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
        ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
        check.look(view, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    for (const QString &w : harness->takeWarnings())
        ADD_FAILURE() << view.toStdString() << ": " << w.toStdString();
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

INSTANTIATE_TEST_SUITE_P(State, TextFitStatesTest, ::testing::Range(0, int(std::size(kFullStates))));

namespace {

// What the fixtures themselves write in Chinese (goods, staff, remarks, the server's reasons): a
// painted text holding one of them is the shop's data, not a text of the program's tables.
const QStringList kFixtureChinese = {QStringLiteral("宫保鸡丁"), QStringLiteral("扬州炒饭"), QStringLiteral("凉拌黄瓜"),
                                     QStringLiteral("少辣"),     QStringLiteral("库存不足"), QStringLiteral("食堂饭卡"),
                                     QStringLiteral("欧阳晓明")};
// The shop's payment methods as the fixture's server names them.
const QStringList kFixtureMethodNames = {QStringLiteral("现金"), QStringLiteral("扫码支付"), QStringLiteral("会员支付"),
                                         QStringLiteral("挂账")};

bool hasHan(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

// Every visible text item under `item`, as painted.
void paintedTexts(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant text = item->property("text");
    if (text.metaType() == QMetaType::fromType<QString>() && !text.toString().isEmpty())
        out << text.toString();
    for (QQuickItem *child : item->childItems())
        paintedTexts(child, out);
}

// The painted texts that still read as a Chinese text of the program's tables whose `table`
// translation says otherwise: left over from the language the page was opened in.
QStringList leftoverChinese(QQuickItem *root, const QString &table)
{
    const Messages::Table *chinese = Messages::instance().table(QStringLiteral("zh_CN"));
    const Messages::Table *other = Messages::instance().table(table);
    QStringList painted;
    paintedTexts(root, painted);
    QStringList found;
    for (const QString &text : std::as_const(painted)) {
        if (!hasHan(text) || kFixtureMethodNames.contains(text)
            || std::any_of(kFixtureChinese.begin(), kFixtureChinese.end(), [&](const QString &f) { return text.contains(f); }))
            continue;
        for (auto it = chinese->begin(); it != chinese->end(); ++it) {
            const QString &zh = it.value();
            if (!hasHan(zh) || other->value(it.key(), zh) == zh)
                continue;
            if (text == zh || (zh.size() >= 4 && text.contains(zh))) {
                found << QStringLiteral("\"%1\" (%2)").arg(text, it.key());
                break;
            }
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

// A page opened in Chinese and left open while the cashier switches the interface language draws
// every text in the new language, the ones its C++ state builds as well as its QML's.
TEST_P(TextFitStatesTest, aPageLeftOpenFollowsASwitchOfTheLanguage)
{
    const FullState &state = kFullStates[GetParam()];
    SCOPED_TRACE(state.view);
    MessagesController::instance().changeLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
    openInItsFullestState(state);
    if (HasFatalFailure())
        return;
    for (const auto &[language, country] : {std::pair{"en", "US"}, std::pair{"de", "DE"}}) {
        const QString table = QString::fromLatin1(language) + u'_' + QString::fromLatin1(country);
        MessagesController::instance().changeLanguage(QString::fromLatin1(language), QString::fromLatin1(country));
        ASSERT_TRUE(harness->settleScene()) << table.toStdString();
        const QStringList leftovers = leftoverChinese(harness->window()->contentItem(), table);
        EXPECT_TRUE(leftovers.isEmpty()) << table.toStdString() << " still shows: " << leftovers.join(QStringLiteral(", ")).toStdString();
    }
    MessagesController::instance().changeLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
    for (const QString &w : harness->takeWarnings())
        ADD_FAILURE() << state.view << ": " << w.toStdString();
}

// The settings page shows one section at a time beside its list: each section, chosen by a tap on
// its row as a cashier does, fits its texts in every language (the voice rows beside their
// switches, the printer and goods cards' actions, the store operation cards).
TEST_F(TextFitPagesTest, everySettingsSectionFitsItsTextsInEveryLanguage)
{
    // The sections' own reads answer empty, so that no failure message lies over the pictures.
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    TextFitCheck check;
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    AppNavigator::instance().replaceAll(QStringLiteral("/setUpMain"));
    clock.advance(NetStateViewLogic::loadedDelayMs);
    ASSERT_TRUE(harness->settleScene());
    QQuickItem *list = harness->find(QStringLiteral("setUpSectionList"));
    ASSERT_NE(list, nullptr);
    const int sections = list->property("count").toInt();
    EXPECT_GE(sections, 6);
    for (int i = 0; i < sections; ++i) {
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_TRUE(harness->settleScene());
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2 /* ListView.Contain */));
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *row = harness->find(QStringLiteral("setUpSection_%1").arg(i));
        if (!row)
            continue; // a section the edition leaves out
        ASSERT_TRUE(harness->click(row)) << i;
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(harness->settleScene());
        const QString view = QStringLiteral("/setUpMain section %1").arg(i);
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(view, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
            // The voice rows, whose descriptions are longest in German and French, as the page
            // shows them beside the section list.
            if (harness->find(QStringLiteral("voicePlaySetupMain"))
                && (language.table == QStringLiteral("de_DE") || language.table == QStringLiteral("fr_FR"))) {
                EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("global/set_up_voice_%1.png").arg(language.table), 0.01));
            }
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << view.toStdString() << ": " << w.toStdString();
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}
