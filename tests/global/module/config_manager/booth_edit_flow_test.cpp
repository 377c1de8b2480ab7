// The three stall editors in the program's root view, through the program's wiring with only the
// merchant server faked: each editor new and filled, in both languages; the kitchen editor's
// fields following the print method; the copies of the receipts and what a save sends.
#include "booth_edit_flow_fixture.h"

#include "intl/messages.h"

#include <gtest/gtest.h>

namespace {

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
    if (more.is_object())
        for (auto it = more.begin(); it != more.end(); ++it)
            s[it.key()] = it.value();
    return s;
}

struct BoothEditorsTest : BoothEditFlowTest {
    void SetUp() override
    {
        BoothEditFlowTest::SetUp();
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
        std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({0, 0});
            const QPointF pb = b->mapToScene({0, 0});
            return std::abs(pa.y() - pb.y()) > 30 ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList out;
        for (QQuickItem *item : items)
            out << item->objectName().replace(QStringLiteral("AfterArea"), QString());
        return out;
    }
    // The entry at that place of the open drop-down list.
    bool tapDropEntry(int index)
    {
        QList<QQuickItem *> entries;
        for (QQuickItem *item : harness->findAll(QStringLiteral("selectedItemDropEntry")))
            if (item->isVisible())
                entries << item;
        return index < entries.size() && harness->click(entries[index]);
    }
    void back()
    {
        ASSERT_TRUE(tap(QStringLiteral("boothEditBack")));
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
        ASSERT_FALSE(HasFatalFailure());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.picture);
            openEditor(c.route, c.page, c.kind, c.stallId, c.name);
            ASSERT_FALSE(HasFatalFailure());
            const bool filled = *c.stallId != 0;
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
                EXPECT_EQ(shownText("boothEditAreaText"), Messages::text("dangKou_pleaseSelectThePrintingArea"));
            }
            picture(QString::fromLatin1(c.picture) + QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang),
                                                                                   QString::fromLatin1(country)));
            back();
            ASSERT_FALSE(HasFatalFailure());
        }
        noWarnings();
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
    // The hidden fields keep their values: goods order descending and merged before the switch.
    ASSERT_TRUE(tap(QStringLiteral("boothEditSort")));
    ASSERT_TRUE(tapDropEntry(1));
    settle();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(tap(QStringLiteral("boothEditPrintType")));
        QObject *menu = onScreen(QStringLiteral("boothEditPrintType"))->property("menu").value<QObject *>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(harness->waitFor([&] { return menu->property("unroll").toReal() >= 1.0; })) << "the methods did not open";
        ASSERT_TRUE(harness->click(harness->find(QStringLiteral("menuItem_%1").arg(c.method))));
        // The choice counts once the menu has rolled up.
        ASSERT_TRUE(harness->waitFor([&] { return !menu->property("visible").toBool(); }));
        settle();
        EXPECT_EQ(editLogic()->printType(), QString::number(c.method));
        EXPECT_EQ(shownFields().join(QLatin1Char(',')).toStdString(), c.fields.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(editLogic()->orderSort(), QStringLiteral("2"));
    }
    noWarnings();
}
