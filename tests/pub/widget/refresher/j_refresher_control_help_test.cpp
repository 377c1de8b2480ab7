#include "pub/widget/refresher/j_refresher_control_help.h"

#include <gtest/gtest.h>
#include <QCoro/QCoroTask>
#include "shared_process.h"

namespace {
using State = JRefresherControlHelp::IndicatorState;

struct Pager {
    JRefresherControlHelp help;
    std::pair<int, int> request(bool refresh)
    {
        refresh ? help.beginRefresh() : help.beginLoad();
        QCoro::waitFor(help.requestData(refresh));
        return {help.offset(), help.pageNum()};
    }
};

TEST(JRefresherControlHelpTest, StartsAtTheFirstPage)
{
    JRefresherControlHelp help;
    EXPECT_TRUE(help.isRefresh());
    EXPECT_EQ(help.total(), 0);
    EXPECT_EQ(help.offset(), 0);
    EXPECT_EQ(help.pageNum(), 1);
    EXPECT_EQ(help.pageSize(), 20);
}

TEST(JRefresherControlHelpTest, PositionMovesOnlyAfterAnEventLoopStep)
{
    JRefresherControlHelp help;
    help.finishRefreshData(50);
    auto task = help.requestData(false);
    EXPECT_EQ(help.offset(), 0); // not yet: the step is posted
    QCoro::waitFor(std::move(task));
    EXPECT_EQ(help.offset(), 20);
}

TEST(JRefresherControlHelpTest, TwentyFiveRowsTakeTwoLoadMores)
{
    Pager p;
    EXPECT_EQ(p.request(true), std::pair(0, 1));
    p.help.requestDataSuccess(true, 25);
    EXPECT_EQ(p.help.headerState(), State::finished);
    EXPECT_EQ(p.request(false), std::pair(20, 2));
    p.help.requestDataSuccess(false, 25);
    EXPECT_EQ(p.help.footerState(), State::finished);
    EXPECT_EQ(p.help.footerTextKey(), "Load_complete");
    EXPECT_EQ(p.request(false), std::pair(40, 3));
    p.help.requestDataSuccess(false, 0);
    EXPECT_EQ(p.help.footerState(), State::noMore);
    EXPECT_EQ(p.help.footerTextKey(), "no_more");
    EXPECT_EQ(p.help.total(), 25); // kept from the last refresh
    // At or past the end the position stays and the load ends with no-more again.
    EXPECT_EQ(p.request(false), std::pair(40, 3));
    p.help.finishLoadData();
    EXPECT_EQ(p.help.footerState(), State::noMore);
    // A refresh starts over and lets the footer load again.
    EXPECT_EQ(p.request(true), std::pair(0, 1));
    p.help.requestDataSuccess(true, 25);
    EXPECT_EQ(p.help.footerState(), State::idle);
    EXPECT_EQ(p.help.footerTextKey(), "pull_up_more");
}

TEST(JRefresherControlHelpTest, EdgesOfTheTotal)
{
    Pager exact;
    exact.request(true);
    exact.help.requestDataSuccess(true, 20);
    EXPECT_EQ(exact.request(false), std::pair(20, 2));
    exact.help.requestDataSuccess(false, 0);
    EXPECT_EQ(exact.help.footerState(), State::noMore);

    Pager none;
    none.request(true);
    none.help.requestDataSuccess(true, 0);
    EXPECT_EQ(none.request(false), std::pair(0, 1));
    none.help.requestDataSuccess(false, 0);
    EXPECT_EQ(none.help.footerState(), State::noMore);
}

TEST(JRefresherControlHelpTest, FailuresRestoreAConsistentPosition)
{
    Pager p;
    p.request(true);
    p.help.requestDataSuccess(true, 100);
    EXPECT_EQ(p.request(false), std::pair(20, 2));
    p.help.requestDataFail();
    EXPECT_EQ(p.help.offset(), 0);
    EXPECT_EQ(p.help.pageNum(), 1);
    EXPECT_EQ(p.help.footerState(), State::finished); // the default result, not "failed"
    // The next pull asks for the same page again.
    EXPECT_EQ(p.request(false), std::pair(20, 2));

    // At the first page a failed load-more cannot step below it.
    Pager first;
    first.request(true);
    first.help.requestDataSuccess(true, 0);
    first.request(false);
    first.help.requestDataFail();
    EXPECT_EQ(first.help.offset(), 0);
    EXPECT_EQ(first.help.pageNum(), 1);

    // A failed refresh keeps the first page and finishes the refresh.
    Pager refresh;
    refresh.request(true);
    refresh.help.requestDataSuccess(true, 60);
    refresh.request(false);
    refresh.help.requestDataSuccess(false, 60);
    refresh.request(true);
    refresh.help.requestDataFail();
    EXPECT_EQ(refresh.help.offset(), 0);
    EXPECT_EQ(refresh.help.pageNum(), 1);
    EXPECT_EQ(refresh.help.headerState(), State::finished);
    EXPECT_EQ(refresh.help.total(), 60);
}

TEST(JRefresherControlHelpTest, APullStartsNoLoadWhileOneRunsAndNoLoadMoreAfterTheEnd)
{
    JRefresherControlHelp help;
    // A load the page started by itself (its first page) makes the list busy at once.
    auto first = help.requestData(true);
    EXPECT_TRUE(help.busy());
    EXPECT_FALSE(help.beginRefresh());
    EXPECT_FALSE(help.beginLoad());
    QCoro::waitFor(std::move(first));
    help.requestDataSuccess(true, 20);
    EXPECT_FALSE(help.busy());
    EXPECT_FALSE(help.footerKept()) << "no footer room before a load-more";

    // Pulled far enough, the footer says so; letting go starts one load and no second.
    help.setFooterArmed(true);
    EXPECT_EQ(help.footerTextKey(), "hand_update_more");
    ASSERT_TRUE(help.beginLoad());
    help.setFooterArmed(false);
    EXPECT_EQ(help.footerTextKey(), "loading");
    EXPECT_FALSE(help.beginLoad());
    EXPECT_FALSE(help.beginRefresh());
    QCoro::waitFor(help.requestData(false));
    help.requestDataSuccess(false, 0);
    EXPECT_EQ(help.footerState(), State::noMore);
    EXPECT_TRUE(help.footerKept());
    // Nothing more: pulling up is refused and the footer keeps saying so, even when pulled far.
    help.setFooterArmed(true);
    EXPECT_EQ(help.footerTextKey(), "no_more");
    EXPECT_FALSE(help.beginLoad());
    EXPECT_TRUE(help.beginRefresh());
    EXPECT_FALSE(help.lastLoadTime().isEmpty());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(JRefresherControlHelpTest);
