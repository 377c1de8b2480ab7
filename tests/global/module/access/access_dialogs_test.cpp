// The goods-storage page's take-out, clean-up and settings dialogs through the program's wiring:
// what they list, how the counts step, what confirm sends, what closing clears, and the settings'
// writes; with their pictures at 1920 x 1080 in both languages.

#include "access_page_fixture.h"

#include <QFont>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;


// Opens each dialog from the goods-storage page by tapping items found by name, then compares the
// text on screen, the manager's state and the requests the faked server recorded. SetUp gives the
// rights and rows first, and each test opens its own page on them. The language loops come first,
// for the pictures, and their last pass leaves a page open on which the rest of the test goes on,
// so the order of the languages and of the closing steps matters.
class AccessDialogsTest : public AccessPageTest {
protected:
    void SetUp() override
    {
        AccessPageTest::SetUp();
        grant({"goodsStoreQuery", "goodsStoreTakeOut", "goodsStoreDelete", "goodsStoreSettingOpt"});
        // The second argument decides the actions an order offers: o1 with "1" gets the take-out
        // button, o2 with "3" the expired clean-up, so one set of rows serves both dialogs.
        storage.orderRows = Json::array({FakeStorageReplies::order("o1", "1"), FakeStorageReplies::order("o2", "3", "李华")});
        // The middle line has 0 left and is not listed, so row 0 is line a with 4 and row 1 is
        // line c with 1.5. The fraction tests a step larger than what is left above the minimum.
        storage.lineRows["o1"] = Json::array({FakeStorageReplies::line("a", "精酿啤酒", "4"),
                                              FakeStorageReplies::line("b", "干红葡萄酒", "0"),
                                              FakeStorageReplies::line("c", "威士忌", "1.5", "支")});
        storage.lineRows["o2"] = Json::array({FakeStorageReplies::line("d", "精酿啤酒", "6"),
                                              FakeStorageReplies::line("e", "干红葡萄酒", "0"),
                                              FakeStorageReplies::line("f", "威士忌", "2.5", "支")});
    }
    // The index is the row in the dialog, counted after the lines with nothing left are dropped,
    // not the place in lineRows.
    QString count(int line) const { return textOf(QStringLiteral("accessTakeoutCount_%1").arg(line).toLatin1()); }
    // A failed ASSERT in here returns from this helper only; the calling test is marked failed but
    // runs on.
    void tapName(const QString &name)
    {
        ASSERT_TRUE(harness->click(name)) << name.toStdString();
        harness->processEvents();
    }
};

} // namespace

TEST_F(AccessDialogsTest, TakeOutListsWhatRemainsStepsWithinItRefusesNothingTickedAndClosingClearsIt)
{
    // The English pass comes last, and its page stays open with the dialog closed for the steps
    // after the loop.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        closePage();
        openManagement(language, country);
        tap("accessTakeOutButton");
        ASSERT_TRUE(shown("accessTakeoutGoodsView"));
        ASSERT_TRUE(shown("accessTakeoutRow_1"));
        EXPECT_FALSE(harness->find(QStringLiteral("accessTakeoutRow_2")));
        snapshotIn(kPictures, "access_take_out", language, country);
        tap("accessTakeoutClose");
        ASSERT_TRUE(gone("accessTakeoutGoodsView"));
    }

    tap("accessTakeOutButton");
    ASSERT_TRUE(shown("accessTakeoutGoodsView"));
    // One tap and the counts both rows must show after it, so a step that also moved the other row
    // would be seen.
    struct Step {
        const char *button;
        const char *line0;
        const char *line1;
    };
    // Each entry goes on from the one before, so the order is part of the test. Row 0 goes 4, 3,
    // 2, 1 and stays at 1, then climbs back and stays at 4. In row 1 a minus from 1.5 would give
    // 0.5 and shows 1; a plus from 1 would give 2 and shows 1.5.
    const Step steps[] = {
        {"accessTakeoutMinus_0", "3", "1.5"}, {"accessTakeoutMinus_0", "2", "1.5"}, {"accessTakeoutMinus_0", "1", "1.5"},
        {"accessTakeoutMinus_0", "1", "1.5"}, {"accessTakeoutPlus_0", "2", "1.5"},  {"accessTakeoutPlus_0", "3", "1.5"},
        {"accessTakeoutPlus_0", "4", "1.5"},  {"accessTakeoutPlus_0", "4", "1.5"},  {"accessTakeoutMinus_1", "4", "1"},
        {"accessTakeoutPlus_1", "4", "1.5"},  {"accessTakeoutPlus_1", "4", "1.5"},
    };
    for (const Step &s : steps) {
        tap(s.button);
        EXPECT_EQ(count(0), QString::fromLatin1(s.line0)) << s.button;
        EXPECT_EQ(count(1), QString::fromLatin1(s.line1)) << s.button;
    }

    // Stepping the counts ticks no line, so confirm still has nothing to send and the request
    // count must not move.
    const int before = requests(FakeStorageReplies::takeOut);
    tap("accessTakeoutConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("access_selectAtLeastOne")));
    EXPECT_EQ(requests(FakeStorageReplies::takeOut), before);

    tap("accessTakeoutRow_0");
    // Row 0 is ticked already: select-all has to end with both rows ticked, not flip each one.
    tap("accessTakeoutSelectAll");
    EXPECT_TRUE(manager()->isTakeOutAllSelected());
    // The waiter is handed straight to the manager, without the staff choice dialog.
    StaffInfo waiter;
    waiter.staffId = QStringLiteral("w-7");
    waiter.staffName = QStringLiteral("小李");
    manager()->changeSelectStaffInfo(waiter);
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("accessRemarkInput")), QStringLiteral("abc")));
    EXPECT_EQ(textOf("accessRemarkCounter"), QStringLiteral("3/50"));
    // Only the start is compared, as the label puts " >" after the name.
    EXPECT_TRUE(textOf("accessTakeoutWaiterName").startsWith(QStringLiteral("小李")));

    // Closing by the close mark clears the ticks, the waiter and the remark.
    tap("accessTakeoutClose");
    ASSERT_TRUE(gone("accessTakeoutGoodsView"));
    tap("accessTakeOutButton");
    // The checks below need the reopened dialog with its rows, since they read its fields as well
    // as the manager's state.
    ASSERT_TRUE(shown("accessTakeoutRow_1"));
    EXPECT_FALSE(manager()->isTakeOutAllSelected());
    EXPECT_FALSE(manager()->takeOutStaff());
    EXPECT_EQ(textOf("accessRemarkCounter"), QStringLiteral("0/50"));
    EXPECT_EQ(textOf("accessTakeoutWaiterName"), QStringLiteral(" >"));
    // The all-selected flag is already false when a single line is unticked, so each line is
    // checked by itself.
    for (const auto &line : manager()->takeOutGoodsList())
        EXPECT_NE(line.isSelect, true);
}

TEST_F(AccessDialogsTest, CleanUpSendsEachTickedLinesWholeRemainderWithTheRemarkAndCloses)
{
    // English goes first and is cancelled; the Chinese pass leaves its dialog open, and the
    // confirm below works on that one.
    for (const auto &[language, country] : {std::pair{"en", "US"}, std::pair{"zh", "CN"}}) {
        closePage();
        openManagement(language, country);
        tap("accessOrderCard_1");
        // Selecting the card loads the order's own lines, and the actions follow its status, so
        // the button is waited for before it is tapped.
        ASSERT_TRUE(settled());
        ASSERT_TRUE(harness->waitFor([&] { return visible("accessExpiredCleanButton"); }));
        tap("accessExpiredCleanButton");
        ASSERT_TRUE(shown("accessExpiredCleanView"));
        ASSERT_TRUE(shown("accessExpiredCleanRow_1"));
        EXPECT_FALSE(harness->find(QStringLiteral("accessExpiredCleanRow_2")));
        // Two lines are listed out of three, which makes the height 320.
        EXPECT_EQ(manager()->getExpiredCleanViewHeight(), 260 + 60);
        snapshotIn(kPictures, "access_expired_clean", language, country);
        if (QString::fromLatin1(language) == QLatin1String("en")) {
            tap("accessExpiredCleanCancel");
            ASSERT_TRUE(gone("accessExpiredCleanView"));
        }
    }
    tapName(QStringLiteral("accessExpiredCleanSelectAll"));
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("accessRemarkInput")), QStringLiteral("expired")));
    // Taken before confirm, so that the list reload that follows the clean-up can be told from the
    // loads of opening the page.
    const int lists = requests(FakeStorageReplies::orders);
    ASSERT_TRUE(noLoading());
    tap("accessExpiredCleanConfirm");
    ASSERT_TRUE(gone("accessExpiredCleanView"));
    const Json sent = lastBody(FakeStorageReplies::cleanup);
    EXPECT_EQ(sent["storeOrderId"], "o2");
    // Line e has 0 left and is not sent. The others go with all they hold, as strings: "6" and
    // "2.5". Comparing ordered JSON also compares the order of the keys.
    EXPECT_EQ(sent["storeSkuList"], Json::parse(R"([{"skuName":"精酿啤酒","cleanupNum":"6","storeSkuId":"d"},
                                                     {"skuName":"威士忌","cleanupNum":"2.5","storeSkuId":"f"}])"));
    EXPECT_EQ(sent["remark"], "expired");
    EXPECT_TRUE(toastTexts().contains(Messages::text("access_cleanupSuccessful")));
    ASSERT_TRUE(settled());
    EXPECT_GT(requests(FakeStorageReplies::orders), lists);
}

TEST_F(AccessDialogsTest, SettingsLoadOnceWriteEachChangeAndShowTheServersValueAfterARefusal)
{
    // The switch is on and the reminder is choice 3; the label, the marked row and the state after
    // the refusal below all come from these two values.
    storage.smsDetail = {{"storeSmsConfig", "1"}, {"storeTempSmsConfig", "3"}};
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        closePage();
        openManagement(language, country);
        // Taken anew in each pass, so that every opening of the dialog has to load exactly once.
        const int loads = requests(FakeStorageReplies::smsQuery);
        tap("accessSettingButton");
        ASSERT_TRUE(shown("accessSetDialog"));
        // The request is counted before its answer reaches the label, so both are waited for; the
        // find keeps textOf from being asked before the label exists.
        ASSERT_TRUE(harness->waitFor([&] {
            return requests(FakeStorageReplies::smsQuery) == loads + 1
                && harness->find(QStringLiteral("dropText"))
                && textOf("dropText") == Messages::text("access_threeSendSMS");
        }));
        // Filling the fields from the server's answer must not count as a change by the user and
        // write it back.
        EXPECT_EQ(requests(FakeStorageReplies::smsModify), 0);
        snapshotIn(kPictures, "access_settings", language, country);

        // The reminder list opens under its field in the theme's type, at least as large as the
        // field's text, the current choice marked.
        tap("accessSetReminder");
        QObject *menu = harness->find(QStringLiteral("accessSetReminder"))->property("menu").value<QObject *>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(harness->waitFor([&] { return menu->property("opened").toBool() && harness->find(QStringLiteral("dropRow_7")); }));
        const QFont field = harness->find(QStringLiteral("dropText"))->property("font").value<QFont>();
        QQuickItem *reminder = harness->find(QStringLiteral("accessSetReminder"));
        QQuickItem *first = harness->find(QStringLiteral("dropRow_0"));
        QQuickItem *last = harness->find(QStringLiteral("dropRow_7"));
        // Both points are mapped to the scene, because the list and the field have different
        // parents: the first row's top may not lie above the field's bottom edge.
        EXPECT_GE(first->mapToScene(QPointF(0, 0)).y(), reminder->mapToScene(QPointF(0, reminder->height())).y())
            << "the list leaves its field in sight";
        EXPECT_LE(last->mapToScene(QPointF(0, last->height())).y(), harness->window()->height()) << "the list fits";
        for (int i = 0; i < 8; ++i) {
            QQuickItem *row = harness->find(QStringLiteral("dropRow_%1").arg(i));
            ASSERT_NE(row, nullptr) << i;
            const QFont font = row->property("font").value<QFont>();
            EXPECT_EQ(font.family(), field.family()) << i;
            EXPECT_GE(font.pixelSize(), field.pixelSize()) << i;
            // Rows count from 0 and match the stored value, so "3" marks row 3 and no other.
            EXPECT_EQ(row->property("checked").toBool(), i == 3) << i;
        }
        snapshotIn(kPictures, "access_settings_reminders", language, country);
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(harness->waitFor([&] { return !menu->property("visible").toBool(); }));
        // Only the Chinese pass closes the dialog; the English one leaves it open for the writes
        // below.
        if (QString::fromLatin1(language) == QLatin1String("zh")) {
            tap("accessSetClose");
            ASSERT_TRUE(gone("accessSetDialog"));
        }
    }
    // The settings' controller is the open dialog's own, not one of the app-wide registry.
    EXPECT_EQ(ControllerRegistry::instance().find(QStringLiteral("AccessSetLogic")), nullptr);
    ASSERT_TRUE(shown("accessSetDialog"));
    // The controller is reached through the dialog's property, as the registry does not hold it.
    QObject *logic = harness->find(QStringLiteral("accessSetDialog"))->property("logic").value<QObject *>();
    ASSERT_NE(logic, nullptr);
    // The 5-day reminder.
    QMetaObject::invokeMethod(logic, "pickOption", Q_ARG(int, 5));
    ASSERT_TRUE(harness->waitFor([&] { return requests(FakeStorageReplies::smsModify) == 1; }));
    Json sent = lastBody(FakeStorageReplies::smsModify);
    // Type "2" carries the reminder and type "1" the switch, so each change is written alone:
    // choice 5 goes out as "2" with "5", and turning the switch off as "1" with "0".
    EXPECT_EQ(sent["smsConfigType"], "2");
    EXPECT_EQ(sent["smsConfigValue"], "5");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("dropText") == Messages::text("access_fiveSendSMS"); }));
    ASSERT_TRUE(noLoading());

    // A refused switch goes back to what the server holds.
    storage.refuse << QString::fromLatin1(FakeStorageReplies::smsModify);
    // The refused write must be followed by one more query, which is where the value shown
    // afterwards comes from.
    const int loads = requests(FakeStorageReplies::smsQuery);
    tap("accessSetSmsSwitch");
    ASSERT_TRUE(harness->waitFor([&] { return requests(FakeStorageReplies::smsQuery) == loads + 1; }));
    sent = lastBody(FakeStorageReplies::smsModify);
    EXPECT_EQ(sent["smsConfigType"], "1");
    EXPECT_EQ(sent["smsConfigValue"], "0");
    // The tap had turned the switch off; the reloaded "1" turns it on again.
    ASSERT_TRUE(harness->waitFor([&] { return logic->property("smsOpen").toBool(); }));
    // The fake still answers with the 3 set at the top, as the accepted 5 did not change
    // smsDetail. The label going back to three shows that the whole answer is taken over, not just
    // the switch.
    EXPECT_EQ(textOf("dropText"), Messages::text("access_threeSendSMS"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccessDialogsTest);
