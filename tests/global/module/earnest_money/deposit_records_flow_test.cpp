// The deposit records through the program's wiring in its own root view, with only the merchant
// server faked: a manager opens the deposits page, the records tab behind its right shows the
// first page with its first deposit's detail, and a tap on another deposit shows that one.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "fake_deposit_records.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

namespace deposit_records_flow_test {

using R = FakeDepositRecords;

struct DepositRecordsFlowTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        records.deposits = TableJson::array({R::row("0001", "1"), R::row("0002", "3", 0)});
        records.details[QStringLiteral("0001")] = R::detailOf("0001", "1", "2", TableJson::array({R::entry("1", 10000)}));
        records.details[QStringLiteral("0002")] =
            R::detailOf("0002", "3", "1", TableJson::array({R::entry("1", 4600), R::entry("4", 4600)}));
        server.setResponder([this](const CapturedRequest &r) { return records.respond(r); });
        startSignedIn({"chargeDeposit", "queryDeposit"});
    }
    EarnestMoneyDetailViewModel *vm() const
    {
        return qobject_cast<EarnestMoneyDetailViewModel *>(
            ControllerRegistry::instance().find(QString::fromLatin1(EarnestMoneyDetailViewModel::typeName)));
    }
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    TableJson lastBody(const char *path) const
    {
        return TableJson::parse(server.requestsTo(QString::fromLatin1(path)).last().body.toStdString());
    }

    FakeDepositRecords records;
};

} // namespace deposit_records_flow_test

using namespace deposit_records_flow_test;

TEST_F(DepositRecordsFlowTest, theRecordsTabShowsTheFirstPageAndATappedDepositsDetail)
{
    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/earnestMoneyMain"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("earnestMoneyMain")) != nullptr; }));
    ASSERT_TRUE(until([&] { return !pageSliding(QStringLiteral("earnestMoneyMain")); }));
    settle();
    EXPECT_EQ(requests(R::list), 0) << "nothing is listed before the tab is opened";

    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyMainTab_1")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("earnestMoneyDetailRow_1")) != nullptr; }));
    ASSERT_TRUE(until([&] { return requests(R::detail) == 1 && vm() && vm()->state().detailModel.has_value(); }));
    EXPECT_EQ(requests(R::list), 1);
    EXPECT_EQ(lastBody(R::list)["offset"], 0);
    EXPECT_EQ(lastBody(R::detail)["depositId"], "0001");
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("earnestMoneyDetailActions")) != nullptr; }));

    ASSERT_TRUE(until([&] { return !vm()->state().refresherHelp->busy() && !onScreen(QStringLiteral("requestLoading")); }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyDetailRow_1")));
    ASSERT_TRUE(until([&] { return requests(R::detail) == 2; }));
    EXPECT_EQ(lastBody(R::detail)["depositId"], "0002");
    ASSERT_TRUE(until([&] {
        const auto &detail = vm()->state().detailModel;
        return detail && detail->baseInfo && detail->baseInfo->depositNo == QStringLiteral("DJ0002");
    }));
    settle();
    EXPECT_EQ(onScreen(QStringLiteral("earnestMoneyDetailActions")), nullptr) << "a refunded deposit offers nothing";

    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyMainBack")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() != QStringLiteral("/earnestMoneyMain"); }));
    noWarnings();
    closeRoot();
}
