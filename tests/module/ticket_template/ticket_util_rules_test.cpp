// The element rules the template editor asks: statuses and dividers, which columns may be hidden
// again, the shared-row rule of the goods line, and the unit and currency decoration of the
// preview, over the template and preview fixtures.

#include "intl/messages.h"
#include "module/ticket_template/ticket_text_styles.h"
#include "pub/entity/print/ticket_content.h"
#include "pub/printer/ticket_util.h"
#include "pub/res/theme.h"

#include <QFile>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Text = std::optional<QString>;

// The open check only records a failure and does not stop the test, so the parse below still runs
// on whatever could be read; the file name in the message tells which fixture was at fault.
entity::Json readTicketFixture(const char *name)
{
    QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/ticket_template/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return entity::Json::parse(file.readAll().toStdString());
}

// Holds the parsed template groups and the preview rows side by side, because the modify rules
// need both: the element with its flags and the rows it is printed in. Pointers handed out by
// element() lead into groups, so the fixture has to outlive them and groups must not change while
// they are in use.
struct TicketFixture {
    QList<TicketContentDetail> groups;
    QList<QList<ContentList>> rows;

    TicketFixture(const char *templateFile, const char *previewFile)
    {
        auto content = TicketContent::fromJson(readTicketFixture(templateFile));
        auto preview = TicketPreview::fromJson(readTicketFixture(previewFile));
        // A constructor cannot use the fatal ASSERT macros, so this check only records the failure
        // and the two guards below keep an absent part from being dereferenced. The lists then
        // stay empty.
        EXPECT_TRUE(content && content->detail && preview);
        if (content && content->detail)
            groups = *content->detail;
        if (preview)
            rows = preview->detail;
    }
    // Searches the groups in their order and returns the first element with that column name,
    // skipping groups that have no element list. An unknown column fails the test here and yields
    // null, which the rules under test take as "no element".
    const ConfigList *element(const char *column) const
    {
        for (const TicketContentDetail &g : groups)
            if (g.configList)
                for (const ConfigList &c : *g.configList)
                    if (c.columnName == QLatin1String(column))
                        return &c;
        ADD_FAILURE() << "no element " << column;
        return nullptr;
    }
};

// Keeps null apart from empty: a null pointer becomes an absent value, while "" becomes a present,
// empty string. The tables below rely on that to try both.
Text txt(const char *s) { return s ? Text(QString::fromUtf8(s)) : std::nullopt; }

} // namespace

TEST(TicketUtilRules, CodesOfStatusDividerAlignmentAndSize)
{
    struct Case {
        const char *code;
        bool active, divider, left, right, large, big;
    };
    // The same code is read by six independent rules, so one row shows its meaning for each. "2",
    // for instance, is a divider, aligns right and is big but not large, while "3" is both large
    // and big. Only "1" is active, and neither null nor empty satisfies a single rule.
    const Case cases[] = {
        {nullptr, false, false, false, false, false, false},
        {"", false, false, false, false, false, false},
        {"0", false, false, true, false, false, false},
        {"1", true, true, false, false, false, false},
        {"2", false, true, false, true, false, true},
        {"3", false, true, false, false, true, true},
    };
    for (const Case &c : cases) {
        const Text code = txt(c.code);
        // A std::string must not be built from a null pointer, so the null case gets a name of its
        // own for the failure message.
        const std::string what = c.code ? c.code : "null";
        EXPECT_EQ(TicketUtil::isConfigActive(code), c.active) << what;
        EXPECT_EQ(TicketUtil::isDivideLine(code), c.divider) << what;
        EXPECT_EQ(TicketUtil::textAlignLeft(code), c.left) << what;
        EXPECT_EQ(TicketUtil::textAlignRight(code), c.right) << what;
        EXPECT_EQ(TicketUtil::fontSizeLarge(code), c.large) << what;
        EXPECT_EQ(TicketUtil::fontSizeBig(code), c.big) << what;
    }
}

TEST(TicketUtilRules, ColumnsWithRulesOfTheirOwn)
{
    const QStringList hideable = {"skuNum",  "payAmount", "subtotal",       "payPrice", "goodsPrice",
                                  "goodsAmount", "packageName", "goodsTaxAmount", "taxFee", "taxRate",
                                  "unitName", "currencySymbol", "customText"};
    for (const QString &column : hideable)
        EXPECT_TRUE(TicketUtil::canCancelShow(column)) << column.toStdString();
    // "SKUNUM" differs from the allowed "skuNum" only in case, which pins the comparison as
    // case-sensitive.
    for (const char *column : {"skuName", "ticketName", "feeDetail", "barCode", "", "SKUNUM"})
        EXPECT_FALSE(TicketUtil::canCancelShow(txt(column))) << column;
    EXPECT_FALSE(TicketUtil::canCancelShow(std::nullopt));

    EXPECT_TRUE(TicketUtil::canAddTopSpace(txt("skuName")));
    EXPECT_FALSE(TicketUtil::canAddTopSpace(txt("skuNum")));
    EXPECT_FALSE(TicketUtil::canAddTopSpace(std::nullopt));

    // Both halves are needed: the type "4" with another column fails, and so does the package name
    // with type "1" or with no type.
    EXPECT_TRUE(TicketUtil::isComboMeal(txt("4"), txt("packageName")));
    EXPECT_FALSE(TicketUtil::isComboMeal(txt("4"), txt("skuName")));
    EXPECT_FALSE(TicketUtil::isComboMeal(txt("1"), txt("packageName")));
    EXPECT_FALSE(TicketUtil::isComboMeal(std::nullopt, txt("packageName")));

    const QStringList &money = TicketUtil::ticketMoneyConfigKeys();
    // Fatal on purpose: first() and last() below need a list that is not empty. The size and the
    // two ends pin the list without spelling out each key.
    ASSERT_EQ(money.size(), 17);
    EXPECT_EQ(money.first(), QStringLiteral("goodsAmount"));
    EXPECT_EQ(money.last(), QStringLiteral("chnCostAmount"));
    EXPECT_TRUE(TicketUtil::isShowMoneyUnit(txt("discountDetail")));
    EXPECT_FALSE(TicketUtil::isShowMoneyUnit(txt("skuNum")));
    EXPECT_FALSE(TicketUtil::isShowMoneyUnit(txt("")));
}

TEST(TicketUtilRules, AnElementOfTheGoodsLineFollowsTheGoodsName)
{
    const TicketFixture f("goods_template.json", "goods_preview.json");
    struct Case {
        const char *what;
        const ConfigList *element;
        bool size, bold, align;
    };
    // Uses the same column as the fixture's remark, which may change all three properties in the
    // table below. The refusal expected here therefore comes from the flags left unset, not from
    // the column or its row.
    ConfigList noFlags;
    noFlags.columnName = QStringLiteral("skuRemark");
    // Sets the size flag but neither a column name nor the other two flags, so the expected
    // answers are true for size and false for bold and alignment.
    ConfigList ownRowNoColumn;
    ownRowNoColumn.fontSizeModify = true;
    const Case cases[] = {
        {"the goods name follows its own flags", f.element("skuName"), true, true, true},
        {"the quantity shares the goods line: never on its own", f.element("skuNum"), false, false, false},
        {"the price has an alignment flag, still follows the goods name", f.element("goodsPrice"), false, false, false},
        {"a remark leads rows of its own: its flags", f.element("skuRemark"), true, true, true},
        {"the ticket name on its own row: its flags", f.element("ticketName"), true, true, true},
        {"an absent flag refuses whatever the row", &noFlags, false, false, false},
        {"no column: the flag alone", &ownRowNoColumn, true, false, false},
        {"no element", nullptr, false, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TicketUtil::canFontSizeModify(c.element, &f.rows), c.size) << c.what;
        EXPECT_EQ(TicketUtil::canFontBoldModify(c.element, &f.rows), c.bold) << c.what;
        EXPECT_EQ(TicketUtil::canTextAlignModify(c.element, &f.rows), c.align) << c.what;
    }
    // Without a preview, or in a column no row holds, the element's flag decides.
    EXPECT_TRUE(TicketUtil::canFontSizeModify(f.element("skuNum"), nullptr));
    // A copy, since element() gives read-only access to the fixture. The table above refuses
    // skuNum with these very rows, so changing nothing but the column name shows that the refusal
    // came from the shared row and not from the element's flag.
    ConfigList unseen = *f.element("skuNum");
    unseen.columnName = QStringLiteral("notInThePreview");
    EXPECT_TRUE(TicketUtil::canFontSizeModify(&unseen, &f.rows));
}

TEST(TicketUtilRules, QuantitiesAndAmountsGetTheirUnitOrSymbol)
{
    Messages::install();
    // The expected unit is taken from the installed messages instead of being written out, so a
    // change of its wording does not break the table.
    const QString unit = Messages::text("sellClear_unit_name");
    struct Case {
        const char *what;
        const char *column;
        const char *text;
        bool unitShown, currencyShown;
        bool decorated;
        QString shown;
    };
    // Each row names the switch that matters for its column: skuNum heeds the unit switch, the
    // amounts heed the currency switch, and the other one is often set the opposite way to prove
    // it is ignored. The quantity keeps its own blanks and gets one more before the unit, so " 3 "
    // ends in two blanks and the unit. "Paid:" counts as decorated, yet its text comes back
    // unchanged because no digit follows.
    const Case cases[] = {
        {"a whole quantity between blanks", "skuNum", " 3 ", true, false, true, QStringLiteral(" 3  ") + unit},
        {"a weight never", "skuNum", "2.5", true, true, false, QStringLiteral("2.5")},
        {"the unit switch off", "skuNum", "3", false, true, false, QStringLiteral("3")},
        {"an amount gets the symbol in front", "goodsAmount", "36.00", false, true, true, QStringLiteral("\uFFE536.00")},
        {"after every colon", "payAmount", "x:4:6", false, true, true, QStringLiteral("x:\uFFE54:\uFFE56")},
        {"a text without digits stays", "payAmount", "Paid:", false, true, true, QStringLiteral("Paid:")},
        {"the currency switch off", "payAmount", "4.00", true, false, false, QStringLiteral("4.00")},
        {"not a money column", "skuName", "12", true, true, false, QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TicketUtil::canShowUnitOrMoneyUnit(txt(c.column), c.currencyShown, txt(c.text), c.unitShown), c.decorated)
            << c.what;
        // A null QString marks a row that checks only the yes-or-no rule; an empty but non-null
        // text would still be compared.
        if (!c.shown.isNull()) {
            // Passes the table's expected decision, not the result of the call above, so a wrong
            // decision there does not also make this text check fail.
            EXPECT_EQ(TicketUtil::getUnit(c.decorated, txt(c.column), txt(c.text)), c.shown) << c.what;
        }
    }
    // Passing a symbol replaces the default one seen in the table, and it goes in after the colon
    // in the same way.
    EXPECT_EQ(TicketUtil::getAmountWithCurrencySymbol(txt("Total:8"), true, QStringLiteral("HK$")), QStringLiteral("Total:HK$8"));
    EXPECT_EQ(TicketUtil::getSkuNumWithUnit(std::nullopt, false), QString());
    EXPECT_FALSE(TicketUtil::containsNumber(std::nullopt));
    EXPECT_TRUE(TicketUtil::containsNumber(txt("a1")));
}

TEST(TicketUtilRules, PreviewAndChipTextStyles)
{
    struct Case {
        int height, width;
        qreal size;
    };
    // Width counts only together with height: 1x2 stays at 12 like 1x1, whereas 2x1 gives 18 and
    // 2x2 gives 20.
    for (const Case &c : {Case{1, 1, 12}, Case{2, 1, 18}, Case{2, 2, 20}, Case{1, 2, 12}}) {
        const TextStyle style = TicketTextStyles::getTextStyle(true, false, c.height, c.width);
        EXPECT_EQ(style.fontSize, c.size) << c.height << "x" << c.width;
        EXPECT_EQ(style.fontWeight, 700);
        EXPECT_EQ(style.color, Theme::textPrimary());
    }
    EXPECT_EQ(TicketTextStyles::getTextStyle(false, true, 1, 1).color, Theme::accentInk());
    EXPECT_EQ(TicketTextStyles::getTextStyle(false, true, 1, 1).fontWeight, 400);
    // The second flag turns the text white on top of the first; the first alone gives the accent
    // ink, and with neither the text has the primary colour.
    EXPECT_EQ(TicketTextStyles::getConfigTextStyle(true, true).color, Theme::white());
    EXPECT_EQ(TicketTextStyles::getConfigTextStyle(true, false).color, Theme::accentInk());
    EXPECT_EQ(TicketTextStyles::getConfigTextStyle(false, false).color, Theme::textPrimary());
    EXPECT_EQ(TicketTextStyles::getConfigTextStyle(false, false).fontSize, 15);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TicketUtilRules);
