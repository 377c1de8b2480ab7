// A shop manager in the credit back office through the program's wiring and the real page, against
// the fake merchant server: credit switched on from the enable view, the customer list searched,
// reset and paged, a customer created through its form, a customer deleted after its question, a
// customer's debt repaid in cash, the gated orders tab, the way back; and the page's pictures in
// both languages.
#include "../../../module/account_manager/credit_bill_replies.h"
#include "../../../module/account_manager/credit_customer_replies.h"
#include "dialog_stage_fixture.h"
#include "merchant_replies.h"
#include "recording_permission_gate.h"
#include "fake_file_dialog_service.h"

#include "module/account_manager/account_manager_providers.h"
#include "module/account_manager/account_orders_providers.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QFile>
#include <QQuickItem>
#include "shared_process.h"

using namespace credit_replies;

namespace {
// Every customer's bills as the orders tab lists them.
FakeReply ordersReply()
{
    Json rows = Json::array();
    rows.push_back({{"creditOrderId", "C1"}, {"creditUserName", "王五"}, {"mobile", "13912345678"}, {"type", "1"},
                    {"creditAmount", 123000}, {"discountAmount", 0}, {"repayAmount", 0}, {"refundAmount", 0},
                    {"busiOrderId", {"SO202612010001", "SO202612010002", "SO202612010003"}},
                    {"operateTime", "2026-12-01 12:30:00"}});
    rows.push_back({{"creditOrderId", "C2"}, {"creditUserName", "Alex Wang"}, {"mobile", "13800001111"},
                    {"type", "2"}, {"creditAmount", 77000}, {"discountAmount", 325}, {"repayAmount", 76675},
                    {"refundAmount", 0}, {"repaymentName", "现金"}, {"busiOrderId", {"SO202612020007"}},
                    {"operateTime", "2026-12-02 09:15:00"}});
    rows.push_back({{"creditOrderId", "C3"}, {"creditUserName", "李四"}, {"mobile", "13700002222"}, {"type", "3"},
                    {"creditAmount", 5000}, {"discountAmount", 0}, {"repayAmount", 0}, {"refundAmount", 5000},
                    {"busiOrderId", Json::array()}, {"operateTime", "2026-12-03 18:45:10"}});
    return FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", 3}});
}
const QString ordersExportPath = QStringLiteral("order/orderSale/v1/exportCreditListList");
} // namespace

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
        server.setReply(customerInfoPath, firstCustomerInfo());
        server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 2));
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
    // The bill list's requests answered and laid out, as for the customer list below.
    bool billsRequested(qsizetype count)
    {
        return harness->waitFor([&] {
            return server.requestsTo(billPath).size() >= count && merchantRepliesPending() == 0
                   && OverlayManager::instance().count() == 0;
        }) && harness->settleScene();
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

TEST_F(AccountManagerFlowTest, aManagerRepaysACustomersDebtInCashAndTheListReloads)
{
    PayTypeInfo cash;
    cash.id = QStringLiteral("PM1");
    cash.paymentName = QStringLiteral("现金");
    cash.paymentType = QStringLiteral("1");
    CommonDataManager::instance().updateRePaymentList(
        std::make_shared<CommonDataManager::PayTypeList>(CommonDataManager::share({cash})));
    server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 2));
    server.setReply(repayPath, FakeReply::envelope("00", "ok", {{"detail", {{"creditOrderId", "B1"}, {"payStatus", "2"}}}}));
    load();
    openPage();
    enableCredit();
    tap("accountRepay_0");
    ASSERT_TRUE(shown("accountRepaymentDialog"));
    ASSERT_TRUE(shown("repayBill_1"));
    ASSERT_TRUE(harness->settleScene());
    tap("repayBill_0");
    tap("repayBill_1");
    // The method from the selector's menu.
    QQuickItem *selector = harness->find(QStringLiteral("selectPaymentMenu"));
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(harness->click(selector->findChild<QQuickItem *>(QStringLiteral("menuButtonFace"))));
    ASSERT_TRUE(shown("selectPaymentItem_0"));
    ASSERT_TRUE(harness->settleScene());
    tap("selectPaymentItem_0");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("repayPaymentName") == QStringLiteral("现金"); }));

    server.setReply(listPath, customerPage(0, 12, 12, "还后"));
    const qsizetype before = listRequests();
    tap("repayConfirm");
    ASSERT_TRUE(gone("accountRepaymentDialog"));
    ASSERT_TRUE(listRequested(before + 1));
    const Json sent = lastBody("order/orderSale/v1/creditRepayment");
    EXPECT_EQ(sent["creditUserId"], "U0");
    EXPECT_EQ(sent["creditOrderIdList"], Json::parse(R"(["B1","B2"])"));
    EXPECT_EQ(sent["totalAmount"], "2000");
    EXPECT_EQ(sent["cashierType"], "1");
    EXPECT_EQ(sent["authCode"], nullptr);
    EXPECT_FALSE(lastBody("order/orderSale/v1/creditUserList").contains("nameOrMobile"));
    EXPECT_TRUE(harness->waitFor([&] { return textOf("accountRow_0_cell0") == QStringLiteral("还后0"); }));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::debtOpen, StaffPermissionType::debtReturn}));
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
    CommonDataManager::instance().updateRePaymentList(nullptr);
}

TEST_F(AccountManagerFlowTest, aManagerSearchesOpensACustomersDetailAndRepaysFromIt)
{
    load();
    openPage();
    enableCredit();
    const qsizetype before = listRequests();
    typeKeys("accountSearchInput", QStringLiteral("13910000000"));
    tap("accountSearch");
    ASSERT_TRUE(listRequested(before + 1));
    tap("accountDetail_0");
    ASSERT_TRUE(shown("accountPeopleDetailView"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("accountDetailName").endsWith(QStringLiteral("客户0")); }));
    ASSERT_TRUE(shown("accountDetailBill_1"));
    EXPECT_EQ(textOf("accountDetailMobile"), Messages::text("label_value").arg(Messages::text("phoneNumber"), QStringLiteral("139****0000")));
    EXPECT_EQ(textOf("accountDetailFigure_2"), QStringLiteral("￥123.45"));
    EXPECT_EQ(textOf("accountDetailBill_0_cell1"), Messages::text("pending_consumption"));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList")["creditUserId"], "U0");

    tap("accountDetailRepay");
    ASSERT_TRUE(shown("accountRepaymentDialog"));
    ASSERT_TRUE(shown("repayBill_0"));
    ASSERT_TRUE(listRequested(0));
    EXPECT_EQ(textOf("repayDebt"), Messages::text("has_debt_amount") + QStringLiteral(":￥123.45"));
    tap("repayCancel");
    ASSERT_TRUE(gone("accountRepaymentDialog"));
    tap("accountDetailBack");
    ASSERT_TRUE(shown("accountManagerPeopleView"));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::debtOpen, StaffPermissionType::debtDetail,
                                                      StaffPermissionType::debtReturn}));
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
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
    ASSERT_TRUE(listRequested(0));
    tap("accountManagerBack");
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() != QLatin1String("/accountManagerView"); }));
    EXPECT_EQ(accountManagerShowProvider().state(), 0);
}

TEST_F(AccountManagerFlowTest, aManagerFiltersTheOrdersAndExportsThemToTheChosenFile)
{
    auto dialog = std::make_shared<FakeFileDialogService>();
    FileDialogService::setService(dialog);
    server.setReply(billPath, ordersReply());
    const QByteArray sheet("\xD0\xCF\x11\xE0 credit orders");
    server.setReply(ordersExportPath, FakeReply::text(sheet, "application/vnd.ms-excel"));
    load();
    openPage();
    enableCredit();
    tap("accountManagerTab_1");
    ASSERT_TRUE(shown("accountOrdersBill_2"));
    ASSERT_TRUE(listRequested(0));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList"),
              Json::parse(R"({"limit":20,"offset":0,"userType":"1","startTime":null,"endTime":null})"));
    EXPECT_EQ(textOf("accountOrdersBill_0_cell0"), QStringLiteral("王五"));
    EXPECT_EQ(textOf("accountOrdersNumbers_0_label"), QStringLiteral("3笔"));
    EXPECT_EQ(textOf("accountOrdersNumbers_1_label"), QStringLiteral("SO202612020007"));

    // Three order numbers open their list; one opens nothing.
    tap("accountOrdersNumbers_0");
    ASSERT_TRUE(harness->waitFor([&] { QQuickItem *row = harness->find(QStringLiteral("accountOrdersNumbers_0_order2"));
                                       return row && row->isVisible(); }));
    EXPECT_EQ(textOf("accountOrdersNumbers_0_order1"), QStringLiteral("SO202612010002"));
    tap("accountOrdersNumbers_0_order1");
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("accountOrdersNumbers_0_order1"))->isVisible(); }))
        << "choosing a number closes the list";

    // The repayments of one customer: the type waits for "search".
    const qsizetype before = server.requestsTo(billPath).size();
    tap("accountOrdersType");
    QObject *menu = harness->find(QStringLiteral("accountOrdersType"))->property("menu").value<QObject *>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return menu->property("unroll").toReal() >= 1.0; }));
    // Item 2 of "vip_all_transaction_types", "pending_consumption", "pending_repayment", "debtor_refund".
    ASSERT_TRUE(harness->click(harness->find(QStringLiteral("menuItem_2"))));
    ASSERT_TRUE(harness->waitFor([&] { return accountManagerSelectProvider().state().type == QLatin1String("2"); }));
    EXPECT_EQ(server.requestsTo(billPath).size(), before);
    typeKeys("accountOrdersSearchInput", QStringLiteral(" 138 "));
    tap("accountOrdersSearch");
    ASSERT_TRUE(billsRequested(before + 1));
    const Json searched = lastBody("order/orderSale/v1/creditListList");
    EXPECT_EQ(searched["type"], "2");
    EXPECT_EQ(searched["nameOrMobile"], "138");

    // The export to a file in the temp home, with the filters on screen.
    const QString target = home.path() + QStringLiteral("/credit.xls");
    dialog->answerPath(target);
    tap("accountOrdersExport");
    ASSERT_TRUE(harness->waitFor([&] { return QFile::exists(target); }));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::debtExport);
    EXPECT_EQ(lastBody("order/orderSale/v1/exportCreditListList"), Json::parse(R"({"type":"2","nameOrMobile":"138"})"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), sheet);

    // "reset" drops text, type and range.
    tap("accountOrdersReset");
    ASSERT_TRUE(billsRequested(before + 2));
    EXPECT_EQ(textOf("accountOrdersSearchInput"), QString());
    EXPECT_EQ(harness->find(QStringLiteral("accountOrdersType"))->property("shownText").toString(),
              Messages::text("vip_all_transaction_types"));
    EXPECT_FALSE(lastBody("order/orderSale/v1/creditListList").contains("type"));
    FileDialogService::setService(nullptr);
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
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
        tap("accountDetail_0");
        ASSERT_TRUE(shown("accountDetailBill_1"));
        ASSERT_TRUE(harness->waitFor([&] { return textOf("accountDetailName").endsWith(QStringLiteral("客户0")); }));
        ASSERT_TRUE(listRequested(0));
        snapshotIn("module/account_manager", "account_detail", language, country);
        tap("accountDetailBack");
        ASSERT_TRUE(shown("accountRow_0"));
        ASSERT_TRUE(listRequested(0));
        server.setReply(listPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}, {"total", 0}}));
        tap("accountReset");
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("accountNoData"))->isVisible(); }));
        snapshotIn("module/account_manager", "account_customers_empty", language, country);
        server.setReply(listPath, customerPage(0, 12, 12));
        server.setReply(billPath, ordersReply());
        tap("accountManagerTab_1");
        ASSERT_TRUE(shown("accountOrdersBill_2"));
        ASSERT_TRUE(listRequested(0));
        // A whole range in the time box, as the picker leaves it.
        accountManagerSelectProvider().changeSelectTime({QStringLiteral("2026-12-01 00:00:00"),
                                                        QStringLiteral("2026-12-31 23:59:59"), 30});
        snapshotIn("module/account_manager", "account_orders", language, country);
        server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 2));
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccountManagerFlowTest);
