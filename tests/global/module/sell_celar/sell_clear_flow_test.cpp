// The sold-out page in the program's own root view, through the program's wiring with only the
// merchant server faked: a manager opens it from its route, looks at the groups with their badges
// and a sold-out card, moves between groups, searches by pinyin and opens a goods item's stock
// dialog. Pictures at 1920 x 1080 in both languages.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "screenshot.h"

namespace {

const QString kSoldOutGroupsPath = QStringLiteral("shop/goodsManage/v1/listSkuSelection");
const QString kStockLimitPath = QStringLiteral("shop/goodsManage/v1/listSkuStockNotNull");
const QString kSoldOutRoute = QStringLiteral("/sellClearView");

TableJson soldOutCard(const char *sku, const char *name, const char *pinyin, TableJson stock, const char *type = "0",
               const char *spec = "")
{
    return {{"skuId", sku},     {"spuId", std::string("spu-") + sku}, {"spuName", name}, {"skuName", name},
            {"spuPinyinCode", pinyin}, {"unitName", "份"}, {"spuType", type}, {"propValue", spec},
            {"latestStockNum", std::move(stock)}};
}

TableJson soldOutCatalogue()
{
    return TableJson::array(
        {{{"groupId", "G1"},
          {"groupName", "热菜 Hot dishes"},
          {"stockIsNotNullNum", 2},
          {"goodsLists", TableJson::array({soldOutCard("k1", "宫保鸡丁", "gbjd", 0),
                                           soldOutCard("k2", "鱼香肉丝", "yxrs", 3, "0", "大份 Large"),
                                           soldOutCard("k3", "称重虾", "czx", nullptr, "2"),
                                           soldOutCard("k4", "双人套餐", "srtc", nullptr, "3")})}},
         {{"groupId", "G2"},
          {"groupName", "主食 Staples"},
          {"stockIsNotNullNum", 0},
          {"goodsLists", TableJson::array({soldOutCard("k5", "米饭", "mf", nullptr), soldOutCard("k1", "宫保鸡丁", "gbjd", 0)})}},
         {{"groupId", "G3"}, {"groupName", "饮品 Drinks"}}});
}

TableJson stockLimitRows()
{
    return TableJson::array({{{"skuId", "k1"}, {"skuName", "宫保鸡丁"}, {"spuId", "spu-k1"}, {"spuType", "0"},
                              {"unitName", "份"}, {"latestStockNum", 0}, {"isAutoLoad", "0"}},
                             {{"skuId", "k2"}, {"skuName", "鱼香肉丝"}, {"spuId", "spu-k2"}, {"spuType", "2"},
                              {"unitName", "份"}, {"latestStockNum", 3}, {"isAutoLoad", "1"}}});
}

struct SellClearFlowTest : TableRootViewTest {
    SellClearLogic *logic = nullptr;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"soldOut", "sellClearGoods", "sellClearCancel"});
        server.setReply(kSoldOutGroupsPath, FakeReply::envelope("00", "ok", {{"rows", soldOutCatalogue()}}));
        server.setReply(kStockLimitPath, FakeReply::envelope("00", "ok", {{"rows", stockLimitRows()}}));
    }
    void openPage()
    {
        loadRoot();
        AppNavigator::instance().push(kSoldOutRoute);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearView")) != nullptr; }));
        logic = qobject_cast<SellClearLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(SellClearLogic::typeName)));
        ASSERT_NE(logic, nullptr) << "the route's binding makes the controller";
        ASSERT_TRUE(until([&] {
            settle();
            return logic->stockCount() == 2 && logic->netState()->stateValue() == int(StateType::loaded)
                && onScreen(QStringLiteral("sellClearCard_0_0")) != nullptr;
        }));
        // The page has slid in: its right-hand controls are on the screen.
        ASSERT_TRUE(until([&] { return !pageSliding(QStringLiteral("sellClearView")); }));
        settle();
    }
    QString shownText(const QString &name) const
    {
        QQuickItem *item = onScreen(name);
        return item ? item->property("text").toString() : QStringLiteral("<not on screen>");
    }
    void typeSearch(const QString &text)
    {
        QQuickItem *input = onScreen(QStringLiteral("sellClearSearchInput"));
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    void picture(const QString &name)
    {
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/sell_celar/") + name + QStringLiteral(".png"), 0.01))
            << name.toStdString();
    }
};

} // namespace

TEST_F(SellClearFlowTest, AManagerLooksAtTheSoldOutPageInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        openPage();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(shownText(QStringLiteral("sellClearTabBadgeText")), QStringLiteral("2"));
        EXPECT_TRUE(onScreen(QStringLiteral("sellClearCardSoldOut"))) << "the sold-out card carries its label";
        EXPECT_EQ(textIn(QStringLiteral("sellClearCard_0_1"), "sellClearCardResidue"),
                  Messages::text(QStringLiteral("sellClear_residue")) + QStringLiteral(" 3 份"));
        EXPECT_EQ(textIn(QStringLiteral("sellClearStockRow_0"), "sellClearStockTotal"), QStringLiteral("0"));
        EXPECT_EQ(textIn(QStringLiteral("sellClearStockRow_1"), "sellClearStockTotal"), QStringLiteral("-"));
        picture(QStringLiteral("page") + suffix);

        // Searching by pinyin in capitals: the goods of both groups, without the group bar.
        typeSearch(QStringLiteral("GBJD"));
        clock.advance(SellClearLogic::searchQuietMs);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearCard_-1_1")) != nullptr; }));
        EXPECT_EQ(onScreen(QStringLiteral("sellClearGroupBar")), nullptr);
        picture(QStringLiteral("search") + suffix);

        // "clear" brings the groups back once the emptied text has rested.
        ASSERT_TRUE(tap(QStringLiteral("sellClearSearchClear")));
        clock.advance(SellClearLogic::searchQuietMs);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearGroupBar")) != nullptr; }));
        EXPECT_EQ(shownText(QStringLiteral("sellClearSearchInput")), QString());

        noWarnings();
        closeRoot();
    }
}

TEST_F(SellClearFlowTest, TheArrowsMoveBetweenGroupsAndACardOpensItsStockDialog)
{
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tap(QStringLiteral("sellClearPrevious")));
    EXPECT_EQ(logic->selectIndex(), 0) << "nothing before the first group";
    ASSERT_TRUE(tap(QStringLiteral("sellClearNext")));
    ASSERT_TRUE(tap(QStringLiteral("sellClearNext")));
    ASSERT_TRUE(tap(QStringLiteral("sellClearNext")));
    EXPECT_EQ(logic->selectIndex(), 2) << "nothing after the last group";
    ASSERT_TRUE(tap(QStringLiteral("sellClearGroupChip_1")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("sellClearCard_1_0")) != nullptr; }));

    ASSERT_TRUE(tap(QStringLiteral("sellClearCard_1_1")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("PendingDialog")).isEmpty(); }));
    const NavEntry dialog = dialogs(QStringLiteral("PendingDialog")).first();
    EXPECT_EQ(dialog.arguments.value(QStringLiteral("dialogTitle")).toString(), QStringLiteral("SellClearDetailDialog"));
    AppNavigator::instance().remove(dialog.id);

    // A row of the stock-limit list opens the same dialog.
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("PendingDialog")).isEmpty(); }));
    ASSERT_TRUE(tap(QStringLiteral("sellClearStockRow_1")));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("PendingDialog")).isEmpty(); }));
    AppNavigator::instance().remove(dialogs(QStringLiteral("PendingDialog")).first().id);

    // The way back closes the page.
    ASSERT_TRUE(tap(QStringLiteral("sellClearBack")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() != kSoldOutRoute; }));
    noWarnings();
    closeRoot();
}
