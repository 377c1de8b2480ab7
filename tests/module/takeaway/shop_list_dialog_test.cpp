// The JD store list as the JD binding opens it: the search follows the typed JD name 3 s after the
// last key (on the fake clock), a store another shop has bound is chosen only once confirmed,
// "determine" first ends the typing, and without stores the search asks the server by store ID.
#include "dialog_stage_fixture.h"
#include "fake_clock.h"
#include "module/takeaway/takeaway_dialogs.h"

#include <QQuickItem>

namespace shop_list_dialog_test {

const QString kById = QStringLiteral("shop/shopManage/v1/queryJDShopById");

// An absent `boundBy` leaves the `shopName` key out, while "" stores the key with an empty name.
// The tests below rely on these being two different stores, so pass nothing for a store that no
// shop has bound.
QVariantMap jdStore(const char *id, const char *name, std::optional<const char *> boundBy = std::nullopt)
{
    QVariantMap store{{QStringLiteral("thirdShopId"), QString::fromUtf8(id)},
                      {QStringLiteral("thirdShopName"), QString::fromUtf8(name)}};
    // Tests that an argument was given, not that it has text: "" still gets its key.
    if (boundBy)
        store.insert(QStringLiteral("shopName"), QString::fromUtf8(*boundBy));
    return store;
}

// Each test opens the dialog with open(), drives it by keys, taps and clock steps, and reads the
// result from `outcome`.
struct ShopListDialogTest : FeatureStageTest {
    ShopListDialogTest() : FeatureStageTest("takeaway") {}
    FakeClock clock{QDateTime(QDate(2024, 6, 3), QTime(10, 0))};
    // Shared with the running entry, which fills it when the dialog closes: `done` tells that it
    // ended, `value` holds the chosen store or stays empty.
    std::shared_ptr<EntryOutcome> outcome = std::make_shared<EntryOutcome>();

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        AppClock::setSource(&clock);
    }
    void TearDown() override
    {
        FeatureStageTest::TearDown();
        // `clock` is a member and dies with the fixture, so the source must not point to it
        // afterwards. The base class is torn down first, while the fake clock still serves.
        AppClock::setSource(nullptr);
    }
    // ASSERT_TRUE needs a void function and leaves only this helper when it fails, not the test
    // that called it.
    void open(const QVariantList &stores, const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        TakeawayDialogs::ShopListInputs inputs;
        inputs.shopList = stores;
        runEntry(DialogUtils::open(TakeawayDialogs::shopList, std::move(inputs)), outcome);
        ASSERT_TRUE(shown("shopListDialog"));
    }
    QQuickItem *list() { return harness->find(QStringLiteral("listContent")); }
    // The list shows two or three rows at once: a row is scrolled into view to be read or tapped.
    void scrollTo(int row)
    {
        QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
        harness->processEvents();
    }
    // Reads the names row by row, since a list view keeps items only for rows near the visible
    // part. A store without a name gives an empty string, so the result has one entry per row.
    QStringList shownNames()
    {
        QStringList names;
        for (int row = 0; row < list()->property("count").toInt(); ++row) {
            scrollTo(row);
            names << textOf(QStringLiteral("listContentName_%1").arg(row).toLatin1().constData());
        }
        // Back to the top, so that what follows starts from the same position as after opening.
        scrollTo(0);
        return names;
    }
    // The index counts the rows now shown, not the stores handed in: with only J3 left by the
    // filter it is 0, not 2.
    int highlighted() { return harness->find(QStringLiteral("listContent"))->property("highlighted").toInt(); }
    QQuickItem *field() { return harness->find(QStringLiteral("shopListSearch")); }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// One store per case: not bound, bound by a named shop, bound with an empty shop name, and one
// with neither name nor binding.
const QVariantList kStores{jdStore("J1", "Nanshan One"), jdStore("J2", "Futian", "福田店"),
                           jdStore("J3", "Nanshan Two", ""), QVariantMap{{QStringLiteral("thirdShopId"), QStringLiteral("J4")}}};

TEST_F(ShopListDialogTest, TheFilterAppliesThreeSecondsAfterTheLastKeyOnly)
{
    open(kStores);
    const QStringList all{QStringLiteral("Nanshan One"), QStringLiteral("Futian"), QStringLiteral("Nanshan Two"), QString()};
    EXPECT_EQ(shownNames(), all);
    EXPECT_EQ(textOf("shopListHint"), QStringLiteral("请输入门店名称搜索"));

    struct Step {
        const char *keys;       // typed now ("\b" one backspace)
        qint64 thenMs;          // then the clock moves on by
        QStringList shown;      // and the list shows
    };
    // The steps build on each other, as the field keeps its text. After "Nan" and 2000 ms, "s"
    // starts a new wait: at 2999 ms nothing has changed, and the empty step adds the last 1 ms.
    const Step steps[] = {
        {"Nan", 2000, all},
        {"s", 2999, all},  // a key restarts the wait
        {"", 1, {QStringLiteral("Nanshan One"), QStringLiteral("Nanshan Two")}},
        {" T", 3000, {}},  // nothing matches "Nans T"
        {"\b\b\b\b\b\b", 3000, all},  // a cleared field shows every store again
        {"nan", 3000, {}},  // the test is case-sensitive
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.keys);
        for (const char *k = step.keys; *k; ++k) {
            if (*k == '\b') {
                // Key clicks go to the focused item, and an applied filter takes the focus from
                // the field.
                field()->forceActiveFocus();
                QTest::keyClick(harness->window(), Qt::Key_Backspace);
                harness->processEvents();
            } else {
                typeKeys("shopListSearch", QString(QLatin1Char(*k)));
            }
        }
        clock.advance(step.thenMs);
        harness->processEvents();
        EXPECT_EQ(shownNames(), step.shown);
    }
    // What the filter shows comes with the first of its stores chosen, and without focus.
    field()->forceActiveFocus();
    // Removes the "nan" left by the last step, so the field then holds "Two" alone. That matches
    // inside "Nanshan Two", not at its start.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(harness->window(), Qt::Key_Backspace);
    typeKeys("shopListSearch", QStringLiteral("Two"));
    clock.advance(3000);
    harness->processEvents();
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Nanshan Two")});
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FALSE(field()->hasActiveFocus());
    tap("shopListConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    EXPECT_EQ(outcome->value->toMap().value(QStringLiteral("thirdShopId")).toString(), QStringLiteral("J3"));
    noWarnings();
}

TEST_F(ShopListDialogTest, AStoreBoundElsewhereIsChosenOnlyOnceConfirmed)
{
    struct Case {
        int row;
        const char *answer;  // "" no question, else the button pressed
        int highlighted;     // the highlighted row afterwards
        const char *result;  // the store "determine" hands back
    };
    // Row 0 is highlighted on opening, so cancelling the question in the first case leaves J1
    // chosen.
    const Case cases[] = {
        {1, "alertCancel", 0, "J1"},
        {1, "alertConfirm", 1, "J2"},
        {2, "", 2, "J3"},  // an empty shop name asks nothing
        {0, "", 0, "J1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // A fresh outcome for each round, as the previous one is already done and holds a store.
        outcome = std::make_shared<EntryOutcome>();
        open(kStores);
        EXPECT_EQ(textOf("listContentBoundBy_1"), QStringLiteral("已被福田店绑定"));
        scrollTo(2);
        // The label depends on the key being there: J3 with its empty shop name shows it, J1
        // without the key does not.
        EXPECT_TRUE(harness->find(QStringLiteral("listContentBoundBy_2"))->isVisible());
        scrollTo(0);
        EXPECT_FALSE(harness->find(QStringLiteral("listContentBoundBy_0"))->isVisible());
        scrollTo(c.row);
        tap(QStringLiteral("listContentRow_%1").arg(c.row).toLatin1().constData());
        if (*c.answer) {
            ASSERT_TRUE(shown("alertDialog"));
            EXPECT_EQ(textOf("alertContent"), QStringLiteral("当前京东门店已被其他Tessary门店绑定，确定要绑定吗？"));
            tap(c.answer);
            ASSERT_TRUE(gone("alertDialog"));
        }
        EXPECT_EQ(highlighted(), c.highlighted);
        tap("shopListConfirm");
        ASSERT_TRUE(closed(outcome));
        ASSERT_TRUE(outcome->value);
        EXPECT_EQ(outcome->value->toMap().value(QStringLiteral("thirdShopId")).toString(), QString::fromLatin1(c.result));
        noWarnings();
    }
}

TEST_F(ShopListDialogTest, DetermineFirstEndsTheTypingAndWantsAStore)
{
    open(kStores);
    typeKeys("shopListSearch", QStringLiteral("x"));
    ASSERT_TRUE(field()->hasActiveFocus());
    tap("shopListConfirm");
    EXPECT_FALSE(field()->hasActiveFocus());
    EXPECT_FALSE(outcome->done) << "the first press only ends the typing";
    // Ending the typing does not drop the search: "x" still applies after the wait, matches no
    // store and leaves none chosen, so the second press only toasts.
    clock.advance(3000);
    harness->processEvents();
    EXPECT_TRUE(shownNames().isEmpty());
    tap("shopListConfirm");
    EXPECT_EQ(toastTexts(), QStringList{QStringLiteral("请选择要绑定京东外卖门店")});
    EXPECT_FALSE(outcome->done);
    tap("shopListCancel");
    ASSERT_TRUE(closed(outcome));
    // Closed without a value is how the caller tells a cancel from a choice.
    EXPECT_FALSE(outcome->value);
    noWarnings();
}

TEST_F(ShopListDialogTest, WithoutStoresTheSearchLooksTheStoreIdUp)
{
    open({});
    EXPECT_EQ(textOf("shopListHint"), QStringLiteral("请输入京东门店ID搜索"));
    tap("shopListSearchButton");
    EXPECT_TRUE(server.requestsTo(kById).isEmpty()) << "an empty search asks nothing";

    server.setReply(kById, FakeReply::envelope("00", QString(), Json{{"rows", {{{"thirdShopId", "J88"}, {"thirdShopName", "Bao'an"}}, {{"thirdShopId", "J89"}, {"thirdShopName", "Longhua"}}}}}));
    // The spaces around the ID are typed on purpose: the request below must carry "J88" without
    // them.
    typeKeys("shopListSearch", QStringLiteral("  J88 "));
    clock.advance(3000);
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(kById).isEmpty()) << "without stores typing changes nothing";
    tap("shopListSearchButton");
    ASSERT_TRUE(harness->waitFor([&] { return shownNames().size() == 2; }));
    EXPECT_EQ(lastBody("shop/shopManage/v1/queryJDShopById")["jdShopId"], "J88");
    // The list needs its own parentheses, or the macro would split it at the comma.
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Bao'an"), QStringLiteral("Longhua")}));

    // A reply without stores empties the list and keeps the store chosen before.
    server.setReply(kById, FakeReply::envelope("00", QString(), Json::object()));
    // Unlike a filter that matches nothing, this empty list does not clear the choice: J88, chosen
    // as the first row of the earlier reply without a tap, is what "determine" returns.
    tap("shopListSearchButton");
    ASSERT_TRUE(harness->waitFor([&] { return shownNames().isEmpty(); }));
    tap("shopListConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    EXPECT_EQ(outcome->value->toMap().value(QStringLiteral("thirdShopId")).toString(), QStringLiteral("J88"));
    noWarnings();
}

TEST_F(ShopListDialogTest, TheStoreListAsTheShopManagerSeesIt)
{
    const QVariantList stores{jdStore("J1", "京东便利 南山科技园店"), jdStore("J2", "京东便利 福田中心店", "福田店"),
                              jdStore("J3", "京东便利 宝安机场店")};
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        open(stores, language, country);
        snapshotIn("module/takeaway", "shop_list_dialog", language, country);
        noWarnings();
        // This test never confirms or cancels, so the dialog is closed and the route reset here
        // before the next language loads.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

} // namespace shop_list_dialog_test
