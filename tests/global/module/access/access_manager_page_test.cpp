// The goods-storage page through the program's wiring: the management tab behind its gate, the
// order cards and the selected order, the actions by status, the records with their see-all
// link and detail, the time-range dialog, and the pictures at 1920 x 1080 in both languages.

#include "access_page_fixture.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;


// Checks the page against three orders of different status and two records of different length:
// which cards, buttons and empty states show, what the record detail lists and which range the
// date dialog sends. manyGoodsRecord builds a record with as many goods lines as asked, numbered
// from 1 so that they differ, and SetUp hands two of them to the first order. Each test opens the
// page after the rows and rights are set, since opening it loads them. The date test builds on its
// own earlier steps: the range one part leaves in the manager is the start of the next.
Json manyGoodsRecord(int lines)
{
    Json skuList = Json::array();
    for (int i = 1; i <= lines; ++i)
        skuList.push_back({{"skuName", "精酿啤酒" + std::to_string(i)}, {"num", "2"}, {"unitName", "瓶"}});
    return {{"createTime", "2025-08-01 12:00:00"}, {"optType", "1"}, {"skuList", skuList}, {"createUser", "店长"},
            {"staffName", "小李"}, {"remark", "生日聚会存酒"}};
}

class AccessManagerPageTest : public AccessPageTest {
protected:
    void SetUp() override
    {
        AccessPageTest::SetUp();
        grant({"goodsStoreQuery", "goodsStoreTakeOut", "goodsStoreAllOrderRenew", "goodsStoreDelete"});
        storage.storeRows = Json::array({{{"storeId", "st-1"}, {"storeName", "吧台"}}});
        // One order for each status the page tells apart: card 0 is expired ("3"), card 1 in
        // storage ("1") and card 2 retrieved ("2").
        storage.orderRows = Json::array({FakeStorageReplies::order("o1", "3"),
                                         FakeStorageReplies::order("o2", "1", "李华"),
                                         FakeStorageReplies::order("o3", "2", "张三")});
        storage.lineRows["o1"] = Json::array({FakeStorageReplies::line("a", "精酿啤酒", "4"),
                                              FakeStorageReplies::line("b", "干红葡萄酒", "0"),
                                              FakeStorageReplies::line("c", "威士忌", "0.5", "支")});
        // The only line has 0 left, so the take-out button shows for this order but has nothing to
        // list.
        storage.lineRows["o2"] = Json::array({FakeStorageReplies::line("d", "精酿啤酒", "0")});
        // Fourteen lines are more than the ten a record shows and three are fewer, so one row has
        // the see-all link and the other has not.
        storage.recordRows["o1"] = Json::array({manyGoodsRecord(14), manyGoodsRecord(3)});
    }
};

} // namespace

TEST_F(AccessManagerPageTest, TheManagementTabOpensBehindItsGateAndShowsTheOrdersActionsByStatus)
{
    openManagement();
    ASSERT_TRUE(shown("accessOrderCard_2"));
    // Nothing was tapped yet: the first order is selected when the list loads.
    EXPECT_EQ(manager()->selectStoreOrder()->storeOrderId, QStringLiteral("o1"));
    EXPECT_TRUE(textOf("accessManagerRightCustomer").startsWith(QStringLiteral("王小明 +86-138")));
    // An expired order can be cleaned up or renewed, but not taken out.
    EXPECT_TRUE(visible("accessExpiredCleanButton"));
    EXPECT_TRUE(visible("accessRenewalButton"));
    EXPECT_FALSE(visible("accessTakeOutButton"));

    // An order in storage offers only take-out; with nothing left the tips dialog opens instead.
    tap("accessOrderCard_1");
    ASSERT_TRUE(settled());
    EXPECT_EQ(manager()->selectStoreOrder()->storeOrderId, QStringLiteral("o2"));
    // The buttons change after the selection, so the new one is waited for before the old one is
    // checked.
    ASSERT_TRUE(harness->waitFor([&] { return visible("accessTakeOutButton"); }));
    EXPECT_FALSE(visible("accessRenewalButton"));
    tap("accessTakeOutButton");
    ASSERT_TRUE(shown("tipsDialog"));
    // The take-out dialog must not have been made at all; a hidden one would fail here.
    EXPECT_FALSE(harness->find(QStringLiteral("accessTakeoutGoodsView")));

    tap("tipsButton");
    ASSERT_TRUE(gone("tipsDialog"));

    // A retrieved order offers nothing.
    tap("accessOrderCard_2");
    ASSERT_TRUE(settled());
    // The container of all the actions is hidden, which covers each button in it.
    EXPECT_FALSE(visible("accessDepositActions"));

    // The tab with an expired order, in both languages.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        closePage();
        openManagement(language, country);
        ASSERT_TRUE(shown("accessOrderCard_2"));
        snapshotIn(kPictures, "access_management_expired", language, country);
    }
}

TEST_F(AccessManagerPageTest, WithoutTheRightTheTabStaysAndWithNoOrdersBothSidesShowTheirEmptyState)
{
    // No rights at all. The page is then opened step by step instead of through openManagement, so
    // that the tap on the management tab is the test's own and its refusal can be seen.
    grant({});
    load();
    AppNavigator::instance().push(QStringLiteral("/accessManagerMain"));
    harness->rootObject()->setProperty(
        "pageSource", QUrl(QStringLiteral("qrc:/Cashier/Access/module/access/manager/AccessManagerMain.qml")));
    ASSERT_TRUE(shown("accessManagerMain"));
    tap("accessManagerTab_1");
    // The index is 0 before the tap as well, so events have to settle first; otherwise a late
    // switch of the tab would be missed.
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(manager()->initialIndex(), 0);
    // Whatever the refused tap left open is closed before the page, so that the second half starts
    // without it.
    OverlayManager::instance().closeAll();
    closePage();

    grant({"goodsStoreQuery"});
    // Replaces the three orders of SetUp and has to come before the page loads its list.
    storage.orderRows = Json::array();
    openManagement();
    EXPECT_TRUE(visible("accessOrderListEmpty"));
    EXPECT_TRUE(visible("accessManagerRightEmpty"));
    EXPECT_FALSE(visible("accessManagerRightHeader"));
}

TEST_F(AccessManagerPageTest, ARecordOfFourteenLinesShowsTenAndTheLinkWhoseDetailListsAll)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        closePage();
        openManagement(language, country);
        tap("accessManagerRightTab_1");
        ASSERT_TRUE(shown("accessRecordRow_1"));
        // The cell holds one goods line per text line, so splitting at the line breaks counts
        // them: 14 in the record, 10 shown.
        EXPECT_EQ(textOf("accessRecordCell_0_2").split(u'\n').size(), 10);
        EXPECT_TRUE(visible("accessRecordSeeAll_0"));
        EXPECT_FALSE(visible("accessRecordSeeAll_1"));
        snapshotIn(kPictures, "access_records", language, country);

        tap("accessRecordSeeAll_0");
        ASSERT_TRUE(shown("accessRecordGoodsDetail"));
        // The detail takes the whole record, not the ten lines of the cell.
        EXPECT_EQ(manager()->recordDetailRows().size(), 14);
        snapshotIn(kPictures, "access_record_detail", language, country);
        tap("accessRecordGoodsDetailIKnow");
        ASSERT_TRUE(gone("accessRecordGoodsDetail"));
    }
}

TEST_F(AccessManagerPageTest, TheDateDialogRecognisesPresetsRefusesAnEndBeforeTheStartAndKeepsTheRangeOnClose)
{
    for (const auto &[language, country] : {std::pair{"en", "US"}, std::pair{"zh", "CN"}}) {
        closePage();
        openManagement(language, country);
        tap("accessTimeRange");
        ASSERT_TRUE(shown("accessDateSelectView"));
        // The page opens with a start of 2025-02-20, six months before 2025-08-20, and the dialog
        // has to find the matching preset by itself.
        QQuickItem *six = harness->find(QStringLiteral("accessDatePreset_6"));
        ASSERT_NE(six, nullptr);
        EXPECT_TRUE(six->property("chosen").toBool());
        snapshotIn(kPictures, "access_date_select", language, country);
        // The dialog is left without confirming, so the range stays as it was for the next pass.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
    closePage();
    openManagement();
    tap("accessTimeRange");
    ASSERT_TRUE(shown("accessDateSelectView"));

    // The close mark keeps the manager's range.
    tap("accessDatePreset_1");
    // The preset tapped changes only the dialog's own range. Had it reached the manager, the start
    // would be 2025-07-20.
    tap("accessDateSelectClose");
    ASSERT_TRUE(gone("accessDateSelectView"));
    EXPECT_EQ(manager()->startTimeStr(), QStringLiteral("2025-02-20 00:00:00"));

    // The last month's range lights its preset; confirming sends it.
    manager()->updateStarAndEndTime(QStringLiteral("2025-07-20 00:00:00"), QStringLiteral("2025-08-20 23:59:59"));
    // Setting the range reloads the orders; that must be over before the requests are counted
    // below.
    ASSERT_TRUE(settled());
    tap("accessTimeRange");
    ASSERT_TRUE(shown("accessDateSelectView"));
    EXPECT_TRUE(harness->find(QStringLiteral("accessDatePreset_1"))->property("chosen").toBool());
    // Counted before the preset is tapped: picking one may send nothing, and confirm sends exactly
    // one request.
    const int before = requests(FakeStorageReplies::orders);
    tap("accessDatePreset_3");
    tap("accessDateConfirm");
    ASSERT_TRUE(gone("accessDateSelectView"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(requests(FakeStorageReplies::orders), before + 1);
    // Three months back from 2025-08-20, at the start of the day.
    EXPECT_EQ(lastBody(FakeStorageReplies::orders)["startTime"], "2025-05-20 00:00:00");

    // An end before the start is refused at confirm and the dialog stays.
    tap("accessTimeRange");
    ASSERT_TRUE(shown("accessDateSelectView"));
    tap("accessDateEnd");
    ASSERT_TRUE(shown("accessDatePicker"));
    QQuickItem *picker = harness->find(QStringLiteral("accessDatePicker"));
    // The picker's signal is raised directly, without turning its wheels. The end becomes
    // 2025-01-01, before the start of 2025-05-20 confirmed above.
    QMetaObject::invokeMethod(picker, "picked", Q_ARG(QString, QStringLiteral("2025-01-01 23:59")));
    harness->processEvents();
    tap("accessDateConfirm");
    EXPECT_TRUE(toastTexts().contains(Messages::text("endTimeCannotBeEarlierThanBeginTime")));
    // The refusal leaves the dialog open, so the user can correct the range.
    EXPECT_TRUE(visible("accessDateSelectView"));
    snapshotIn(kPictures, "access_date_select_picker", "zh", "CN");
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccessManagerPageTest);
