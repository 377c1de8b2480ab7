// A shop manager in the credit back office through the program's wiring and the real page, against
// the fake merchant server: credit switched on from the enable view, the customer list searched,
// reset and paged, a customer created through its form, a customer deleted after its question, the gated orders tab, the way back; and
// the page's pictures in both languages.
#include "../../../module/account_manager/credit_customer_replies.h"
#include "dialog_stage_fixture.h"
#include "merchant_replies.h"
#include "recording_permission_gate.h"

#include "module/account_manager/account_manager_providers.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>
#include "shared_process.h"

using namespace credit_replies;

struct AccountManagerFlowTest : DialogStageTest {
    RecordingPermissionGate gate;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._creditStatus = QStringLiteral("0");
        server.setReply(listPath, customerPage(0, 12, 12));
        server.setReply(QStringLiteral("shop/shopManage/v1/openCredit"), FakeReply::envelope("00", "ok"));
        server.setReply(QStringLiteral("order/orderSale/v1/deletedCreditUser"), FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    // The page as the More page's tile opens it.
    void openPage()
    {
        AppNavigator::instance().push(QStringLiteral("/accountManagerView"));
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/accountManagerView"); }));
        ASSERT_NE(ControllerRegistry::instance().find(QStringLiteral("AccountManagerViewLogic")), nullptr);
        const QUrl url = Routers::viewUrl(QStringLiteral("AccountManagerView"));
        ASSERT_FALSE(url.isEmpty());
        harness->rootObject()->setProperty("pageSource", url);
        ASSERT_TRUE(shown("accountManagerView"));
    }
    void enableCredit()
    {
        ASSERT_TRUE(shown("openCreditView"));
        tap("openCreditButton");
        ASSERT_TRUE(shown("accountRow_0"));
        ASSERT_TRUE(harness->waitFor([] { return merchantRepliesPending() == 0 && OverlayManager::instance().count() == 0; }));
        ASSERT_TRUE(harness->settleScene());
    }
    qsizetype listRequests() const { return server.requestsTo(listPath).size(); }
    bool listRequested(qsizetype count)
    {
        // The reply taken, its loading overlay gone and the rows laid out again.
        return harness->waitFor([&] {
            return listRequests() >= count && merchantRepliesPending() == 0 && OverlayManager::instance().count() == 0;
        }) && harness->settleScene();
    }
};

TEST_F(AccountManagerFlowTest, aManagerEnablesCreditSearchesResetsAndDeletesACustomer)
{
    load();
    openPage();
    enableCredit();
    EXPECT_TRUE(ShopManager::instance().isCredit());
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/openCredit")).size(), 1);
    EXPECT_EQ(textOf("accountRow_0_cell0"), QStringLiteral("客户0"));
    EXPECT_EQ(textOf("accountRow_0_cell2"), QStringLiteral("￥1000"));

    // A search sends the text without its blanks; a blank one sends an empty text.
    qsizetype before = listRequests();
    typeKeys("accountSearchInput", QStringLiteral("  139 "));
    tap("accountSearch");
    ASSERT_TRUE(listRequested(before + 1));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditUserList")["nameOrMobile"], "139");
    before = listRequests();
    tap("accountReset");
    ASSERT_TRUE(listRequested(before + 1));
    EXPECT_FALSE(lastBody("order/orderSale/v1/creditUserList").contains("nameOrMobile"));
    EXPECT_EQ(textOf("accountSearchInput"), QString());
    before = listRequests();
    typeKeys("accountSearchInput", QStringLiteral("   "));
    tap("accountSearch");
    ASSERT_TRUE(listRequested(before + 1));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditUserList")["nameOrMobile"], "");

    // Rows offer repay and delete only where the server allows them.
    EXPECT_TRUE(harness->find(QStringLiteral("accountRepay_0"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("accountRepay_1"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("accountDelete_1"))->isVisible());
    EXPECT_TRUE(harness->find(QStringLiteral("accountDelete_3"))->isVisible());

    // Delete asks first: the other button posts nothing, the confirm posts and reloads unfiltered.
    const QString deletePath = QStringLiteral("order/orderSale/v1/deletedCreditUser");
    tap("accountDelete_3");
    ASSERT_TRUE(shown("alertDialog"));
    EXPECT_EQ(textOf("alertContent"), Messages::text("confirm_delete_debtor"));
    tap("alertCancel");
    ASSERT_TRUE(gone("alertDialog"));
    EXPECT_TRUE(server.requestsTo(deletePath).isEmpty());
    before = listRequests();
    tap("accountDelete_3");
    ASSERT_TRUE(shown("alertDialog"));
    tap("alertConfirm");
    ASSERT_TRUE(gone("alertDialog"));
    ASSERT_TRUE(listRequested(before + 1));
    ASSERT_EQ(server.requestsTo(deletePath).size(), 1);
    EXPECT_EQ(lastBody("order/orderSale/v1/deletedCreditUser"), Json::parse(R"({"creditUserId":"U3"})"));
    const Json reload = lastBody("order/orderSale/v1/creditUserList");
    EXPECT_FALSE(reload.contains("nameOrMobile"));
    EXPECT_EQ(reload["offset"], 0);
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::debtOpen, StaffPermissionType::debtDelete,
                                                      StaffPermissionType::debtDelete}));
}

TEST_F(AccountManagerFlowTest, aManagerCreatesACustomerThroughTheFormAndTheListReloads)
{
    server.setReply(QStringLiteral("order/orderSale/v1/addCreditUser"), FakeReply::envelope("00", "ok"));
    load();
    openPage();
    enableCredit();
    const qsizetype before = listRequests();
    tap("accountCreate");
    ASSERT_TRUE(shown("addAccounterDialog"));
    ASSERT_TRUE(harness->settleScene());
    typeKeys("addAccounterNameInput", QStringLiteral("Zhao"));
    typeKeys("addAccounterMobileInput", QStringLiteral("13912345678"));
    typeKeys("addAccounterLimitInput", QStringLiteral("800"));
    server.setReply(listPath, customerPage(0, 13, 13));
    tap("addAccounterConfirm");
    ASSERT_TRUE(gone("addAccounterDialog"));
    ASSERT_TRUE(listRequested(before + 1));
    EXPECT_EQ(lastBody("order/orderSale/v1/addCreditUser"),
              Json::parse(R"({"userName":"Zhao","countryDialCode":"86","mobile":"13912345678","creditLimit":80000,"needPassword":"0"})"));
    EXPECT_FALSE(lastBody("order/orderSale/v1/creditUserList").contains("nameOrMobile"));
    EXPECT_TRUE(harness->waitFor([] { return accountManagerUserListProvider().state().size() == 13; }));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::debtOpen, StaffPermissionType::debtCreate}));
}

TEST_F(AccountManagerFlowTest, aRefusedRightKeepsTheListAndTheWayBackStartsTheNextVisitOnTheList)
{
    load();
    openPage();
    enableCredit();
    gate.grant = false;
    tap("accountManagerTab_1");
    ASSERT_TRUE(harness->waitFor([&] { return gate.asked.size() == 2; }));
    harness->processEvents();
    EXPECT_NE(harness->find(QStringLiteral("accountManagerPeopleView")), nullptr);
    // A refused detail changes nothing either.
    tap("accountDetail_0");
    ASSERT_TRUE(harness->waitFor([&] { return gate.asked.size() == 3; }));
    EXPECT_EQ(accountManagerShowProvider().state(), 0);

    gate.grant = true;
    tap("accountDetail_0");
    ASSERT_TRUE(harness->waitFor([] { return accountManagerShowProvider().state() == 1; }));
    ASSERT_TRUE(gone("accountManagerPeopleView"));
    tap("accountManagerBack");
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() != QLatin1String("/accountManagerView"); }));
    EXPECT_EQ(accountManagerShowProvider().state(), 0);
}

TEST_F(AccountManagerFlowTest, thePagesPictures)
{
    const std::pair<const char *, const char *> languages[] = {{"zh", "CN"}, {"en", "US"}};
    for (const auto &[language, country] : languages) {
        ShopManager::instance()._creditStatus = QStringLiteral("0");
        load(language, country);
        openPage();
        ASSERT_TRUE(shown("openCreditView"));
        snapshotIn("module/account_manager", "account_enable", language, country);
        enableCredit();
        snapshotIn("module/account_manager", "account_customers", language, country);
        server.setReply(listPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}, {"total", 0}}));
        tap("accountReset");
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("accountNoData"))->isVisible(); }));
        snapshotIn("module/account_manager", "account_customers_empty", language, country);
        server.setReply(listPath, customerPage(0, 12, 12));
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccountManagerFlowTest);
