// The deposit records tab on the fake merchant server: the first page and the selected deposit's
// detail, a row tap, the filter bar's choices and its one-second search, the pull-up pages, the
// actions of a received deposit behind their rights, and the date dialog opened from the bar.
// Pictures at 1920 x 1080 in both languages.

#include "deposit_records_fixture.h"

#include "intl/messages_controller.h"

#include "module/earnest_money/detail/earnest_money_detail_list_detail_view_state.h"
#include "module/earnest_money/detail/earnest_money_detail_list_view_state.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;
using R = FakeDepositRecords;

class EarnestMoneyDetailViewsTest : public DepositRecordsTabTest {
protected:
    void SetUp() override
    {
        DepositRecordsTabTest::SetUp();
        records.deposits = Json::array({R::row("0001", "1"), R::row("0002", "2", 0), R::row("0003", "9"),
                                        R::row("0004", "3", 0), R::row("0005", "4", 0)});
        records.details[QStringLiteral("0001")] =
            R::detailOf("0001", "1", "2",
                        Json::array({R::entry("1", 10000), R::entry("2", 3000, "订金抵扣"), R::entry("3", 1000, "订金抵扣"),
                                     R::entry("4", 1400, "微信支付"), R::entry("5", 4600, ""), R::entry("8", 1)}));
        records.details[QStringLiteral("0002")] =
            R::detailOf("0002", "2", "1", Json::array({R::entry("1", 5000, "现金支付", "1"), R::entry("2", 5000, "订金抵扣")}));
        records.details[QStringLiteral("0003")] = R::detailOf("0003", "9", "7", Json::array());
    }
    EarnestMoneyDetailListViewState *listState() const
    {
        QQuickItem *view = harness->find(QStringLiteral("earnestMoneyDetailListView"));
        return view ? qobject_cast<EarnestMoneyDetailListViewState *>(view->property("listState").value<QObject *>()) : nullptr;
    }
    EarnestMoneyDetailListDetailViewState *detailState() const
    {
        QQuickItem *view = harness->find(QStringLiteral("earnestMoneyDetailListDetailView"));
        return view ? qobject_cast<EarnestMoneyDetailListDetailViewState *>(view->property("detailState").value<QObject *>())
                    : nullptr;
    }
    QString baseValue(int line) const { return detailState()->baseLines().at(line).toMap().value("value").toString(); }
    // Taps row `index` and waits for the detail it asks for.
    void tapRow(int index)
    {
        const int before = requests(R::detail);
        tap(("earnestMoneyDetailRow_" + std::to_string(index)).c_str());
        ASSERT_TRUE(harness->waitFor([&] { return requests(R::detail) == before + 1; }));
        ASSERT_TRUE(settled());
    }
    // Picks option `index` in the drop-down `menu` and waits for the query it starts.
    void pick(const char *menu, int index)
    {
        const int before = requests(R::list);
        tap(menu);
        const QString item = QStringLiteral("menuItem_%1").arg(index);
        ASSERT_TRUE(shown(item.toLatin1().constData()));
        ASSERT_TRUE(harness->settleScene());
        ASSERT_TRUE(harness->click(item)) << index;
        ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 1; }));
        ASSERT_TRUE(settled());
    }
    // Lets go of the list pulled past its end.
    void pullUp()
    {
        QQuickItem *refresher = harness->find(QStringLiteral("earnestMoneyDetailRefresher"));
        ASSERT_NE(refresher, nullptr);
        listState()->refresherHelp()->setFooterArmed(true);
        QMetaObject::invokeMethod(refresher, "pullEnded");
        ASSERT_TRUE(settled());
    }
    int dialogCount() const
    {
        int count = 0;
        for (const NavEntry &e : AppNavigator::instance().stack())
            count += e.dialog ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(EarnestMoneyDetailViewsTest, theTabLoadsItsFirstPageSelectsTheFirstDepositAndARowTapLoadsThatOne)
{
    openTab();
    // The first page of the last 7 days, every status and creator, and the creators once.
    ASSERT_EQ(requests(R::list), 1);
    EXPECT_EQ(lastBody(R::list).dump(), Json({{"offset", 0}, {"limit", 20}, {"queryParam", nullptr},
                                              {"startTime", "2025-03-04 00:00:00"}, {"endTime", "2025-03-10 23:59:59"},
                                              {"status", nullptr}, {"createUser", nullptr}})
                                            .dump());
    EXPECT_EQ(requests(R::staff), 1);
    EXPECT_EQ(lastBody(R::detail)["depositId"], "0001");
    ASSERT_EQ(listState()->rows().size(), 5);
    EXPECT_EQ(listState()->selectedIndex(), 0);
    const QVariantMap unknown = listState()->rows().at(2).toMap();
    EXPECT_EQ(unknown.value("statusText").toString(), QStringLiteral("--"));
    EXPECT_FALSE(unknown.value("tagged").toBool());
    EXPECT_EQ(listState()->rows().at(0).toMap().value("balance").toString(), QStringLiteral("￥46"));

    // A received deposit of earnest money: ten lines, one block a history entry (the unknown kind
    // only its separator), and both actions.
    ASSERT_TRUE(detailState()->hasDetail());
    ASSERT_EQ(detailState()->baseLines().size(), 10);
    EXPECT_EQ(baseValue(0), QStringLiteral("DJ0001"));
    EXPECT_EQ(baseValue(5), Messages::text("earnest_money_detail_search_status_receive_title"));
    EXPECT_EQ(baseValue(6), Messages::text("earnest_money_earnest_title"));
    const QVariantList blocks = detailState()->blocks();
    ASSERT_EQ(blocks.size(), 6);
    EXPECT_EQ(blocks.at(1).toMap().value("lines").toList().at(2).toMap().value("label").toString(),
              Messages::text("earnest_money_detail_list_detail_consumption_time_title"));
    EXPECT_EQ(blocks.at(3).toMap().value("lines").toList().size(), 6);
    EXPECT_TRUE(blocks.at(5).toMap().value("title").toString().isEmpty());
    EXPECT_TRUE(blocks.at(5).toMap().value("lines").toList().isEmpty());
    EXPECT_TRUE(visible("earnestMoneyDetailActions"));

    // A used deposit shows its detail without actions; a tap on the selected row loads it again.
    tapRow(1);
    EXPECT_EQ(lastBody(R::detail)["depositId"], "0002");
    EXPECT_EQ(listState()->selectedIndex(), 1);
    EXPECT_EQ(baseValue(6), Messages::text("earnest_money_deposit_title"));
    EXPECT_FALSE(visible("earnestMoneyDetailActions"));
    tapRow(1);
    EXPECT_EQ(lastBody(R::detail)["depositId"], "0002");

    // An unknown status and kind read "--", and no actions.
    tapRow(2);
    EXPECT_EQ(baseValue(5), QStringLiteral("--"));
    EXPECT_EQ(baseValue(6), QStringLiteral("--"));
    EXPECT_FALSE(visible("earnestMoneyDetailActions"));
}

TEST_F(EarnestMoneyDetailViewsTest, theRecordsTabWithADepositOfEveryHistoryKindInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        closeTab();
        openTab(language, country);
        ASSERT_TRUE(visible("earnestMoneyDetailActions"));
        snapshotIn(kPictures, "deposit_records", language, country);
        // The rest of the history, scrolled to its end.
        QQuickItem *scroller = harness->find(QStringLiteral("earnestMoneyDetailScroller"));
        ASSERT_NE(scroller, nullptr);
        const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
        ASSERT_GT(end, 0) << "the history is longer than the panel";
        scroller->setProperty("contentY", end);
        snapshotIn(kPictures, "deposit_records_history_end", language, country);
    }
}

// The tab opened in Chinese, the interface switched to English: the creator filter offers
// "all creators" in English, and choosing it still asks for every creator's deposits (the option
// made in Chinese is not taken for a creator of that name).
TEST_F(EarnestMoneyDetailViewsTest, theCreatorFilterFollowsASwitchOfTheLanguage)
{
    openTab();
    MessagesController::instance().changeLanguage(QStringLiteral("en"), QStringLiteral("US"));
    ASSERT_TRUE(harness->settleScene());
    const QString all = Messages::text("earnest_money_detail_search_staff_all_title");
    const QStringList offered = harness->find(QStringLiteral("earnestMoneyDetailStaffMenu"))->property("menuItems").toStringList();
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.first(), all);
    pick("earnestMoneyDetailStaffMenu", 1);
    EXPECT_EQ(lastBody(R::list)["createUser"], "cashier1");
    pick("earnestMoneyDetailStaffMenu", 0);
    EXPECT_EQ(lastBody(R::list)["createUser"], nullptr);
    EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyDetailStaffMenu"))->property("shownText").toString(), all);
    MessagesController::instance().changeLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
}

TEST_F(EarnestMoneyDetailViewsTest, theFilterBarsChoicesReachTheRequestAndTheSearchWaitsASecond)
{
    openTab();
    pick("earnestMoneyDetailStatusMenu", 2); // used
    EXPECT_EQ(lastBody(R::list)["status"], "2");
    pick("earnestMoneyDetailStaffMenu", 1); // cashier1, after all creators
    EXPECT_EQ(lastBody(R::list)["status"], "2");
    EXPECT_EQ(lastBody(R::list)["createUser"], "cashier1");
    pick("earnestMoneyDetailStaffMenu", 0); // all creators
    EXPECT_EQ(lastBody(R::list)["createUser"], nullptr);

    // Typing within a second queries once, with the last text.
    QQuickItem *field = harness->find(QStringLiteral("earnestMoneyDetailSearchInput"));
    const int before = requests(R::list);
    ASSERT_TRUE(harness->typeText(field, QStringLiteral("1390")));
    clock.advance(500);
    ASSERT_TRUE(harness->typeText(field, QStringLiteral("0")));
    clock.advance(999);
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(requests(R::list), before);
    clock.advance(1);
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(R::list)["queryParam"], "13900");

    // Query half a second after typing still has the text before it; the new one follows.
    ASSERT_TRUE(harness->typeText(field, QStringLiteral("1")));
    clock.advance(500);
    tap("earnestMoneyDetailQuery");
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 2; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(R::list)["queryParam"], "13900");
    clock.advance(500);
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 3; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(R::list)["queryParam"], "139001");

    // Reset: the field and both drop-downs cleared, null filters again, the last 7 days.
    tap("earnestMoneyDetailReset");
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 4; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(R::list)["queryParam"], nullptr);
    EXPECT_EQ(lastBody(R::list)["status"], nullptr);
    EXPECT_EQ(lastBody(R::list)["createUser"], nullptr);
    EXPECT_EQ(lastBody(R::list)["startTime"], "2025-03-04 00:00:00");
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyDetailStatusMenu"))->property("shownText").toString(),
              Messages::text("earnest_money_detail_search_status_all_title"));
    EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyDetailStaffMenu"))->property("shownText").toString(),
              Messages::text("earnest_money_detail_search_staff_all_title"));
    EXPECT_EQ(requests(R::staff), 1) << "a reset does not ask for the creators again";

    // Nothing found: only "no data" on both sides, and no pulling.
    records.deposits = Json::array();
    tap("earnestMoneyDetailQuery");
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == before + 5; }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(visible("earnestMoneyDetailListEmpty"));
    EXPECT_FALSE(visible("earnestMoneyDetailListHeader"));
    EXPECT_FALSE(visible("earnestMoneyDetailRefresher"));
    EXPECT_TRUE(visible("earnestMoneyDetailNoDetail"));
}

TEST_F(EarnestMoneyDetailViewsTest, pullingUpLoadsTheNextPagesUntilTheTotalAndPullingDownTheFirstAgain)
{
    records.deposits = R::rows(45);
    openTab();
    ASSERT_EQ(listState()->rows().size(), 20);
    tapRow(3);
    pullUp();
    EXPECT_EQ(lastBody(R::list)["offset"], 20);
    EXPECT_EQ(listState()->rows().size(), 40);
    EXPECT_EQ(listState()->selectedIndex(), 3) << "a load-more keeps the selection";
    pullUp();
    EXPECT_EQ(lastBody(R::list)["offset"], 40);
    EXPECT_EQ(listState()->rows().size(), 45);
    // The next page holds nothing: the list stays, and the footer says there is no more.
    pullUp();
    EXPECT_EQ(lastBody(R::list)["offset"], 60);
    EXPECT_EQ(listState()->rows().size(), 45);
    EXPECT_EQ(listState()->refresherHelp()->footerState(), JRefresherControlHelp::IndicatorState::noMore);
    const int loads = requests(R::list);
    pullUp();
    EXPECT_EQ(requests(R::list), loads) << "nothing more is asked for";

    QQuickItem *refresher = harness->find(QStringLiteral("earnestMoneyDetailRefresher"));
    refresher->setProperty("headerArmed", true);
    QMetaObject::invokeMethod(refresher, "pullEnded");
    ASSERT_TRUE(harness->waitFor([&] { return requests(R::list) == loads + 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(R::list)["offset"], 0);
    EXPECT_EQ(listState()->rows().size(), 20);
    EXPECT_EQ(selectedId(), QStringLiteral("0001"));
}

TEST_F(EarnestMoneyDetailViewsTest, refundAndTransferOpenTheirDialogsOnlyWithTheirRights)
{
    struct Case {
        const char *button;
        std::initializer_list<const char *> rights;
        bool opens;
    };
    const Case cases[] = {
        {"earnestMoneyDetailRefund", {}, false},
        {"earnestMoneyDetailRefund", {"refundDeposit"}, true},
        {"earnestMoneyDetailTransfer", {"refundDeposit"}, false},
        {"earnestMoneyDetailTransfer", {"transferDeposit"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.opens ? " granted" : " refused"));
        grant(c.rights);
        closeTab();
        openTab();
        ASSERT_TRUE(visible("earnestMoneyDetailActions"));
        tap(c.button);
        if (c.opens) {
            ASSERT_TRUE(harness->waitFor([&] { return dialogCount() == 1; }));
            EXPECT_FALSE(harness->find(QStringLiteral("staffPermissionView")));
        } else {
            // The gate asks for an authorising staff member; closing it opens nothing.
            ASSERT_TRUE(shown("staffPermissionView"));
            OverlayManager::instance().closeAll();
            ASSERT_TRUE(gone("staffPermissionView"));
            ASSERT_TRUE(harness->settleEvents());
            EXPECT_EQ(dialogCount(), 0);
        }
    }
}
