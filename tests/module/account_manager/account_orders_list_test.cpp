// The credit orders list against the fake merchant server: what each search sends (the type only
// once searched, a blank text as none), "reset", the paging offsets, the bill cells with their
// order numbers, and the gated export with its proposed name, its body and its file.
#include "credit_bill_replies.h"
#include "dialog_stage_fixture.h"
#include "fake_file_dialog_service.h"
#include "merchant_replies.h"
#include "recording_permission_gate.h"

#include "module/account_manager/account_manager_detail_logic.h"
#include "module/account_manager/account_orders_providers.h"

#include <QFile>
#include <QRegularExpression>

using namespace credit_replies;

namespace {
// Takes the credit orders list through search, reset, paging, display and export, and compares the
// bodies sent and the cells shown with fixed values. The filters sit in the select provider, the
// logic turns them into a search or an export, the list provider loads the rows, and the logic
// shapes those rows into cells. Permission and file dialog are replaced for the length of each
// case. Loads that the logic starts by itself are awaited with settled(), while list loads and
// exports that hand back a task are awaited directly.
const QString exportPath = QStringLiteral("order/orderSale/v1/exportCreditListList");

FakeReply ordersPage(int first, int count, int total)
{
    Json rows = Json::array();
    // The first index and the count shape only the rows; the total is passed on as given. So
    // ordersPage(60, 0, 45) is an empty page that still reports 45 bills.
    for (int i = first; i < first + count; ++i)
        rows.push_back({{"creditOrderId", "C" + std::to_string(i)}, {"creditUserName", "客户"}, {"type", "1"}});
    return FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", total}});
}
} // namespace

struct AccountOrdersListTest : FeatureStageTest {
    AccountOrdersListTest() : FeatureStageTest("account_manager") {}
    RecordingPermissionGate gate;
    // The fixture keeps its own pointer to the dialog, to script the next answer and to read the
    // recorded calls.
    std::shared_ptr<FakeFileDialogService> dialog = std::make_shared<FakeFileDialogService>();
    AccountManagerDetailListProvider &list = accountManagerDetailListProvider();

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        FileDialogService::setService(dialog);
        // A standing reply, so that a load started by the logic is answered without each case
        // having to script it.
        server.setReply(billPath, ordersPage(0, 2, 2));
    }
    void TearDown() override
    {
        FileDialogService::setService(nullptr);
        // The gate is a member of this fixture and registered by plain pointer, so it must be
        // withdrawn before it is destroyed.
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    // Waits for every list request sent so far to be answered and taken.
    bool settled() { return until([&] { return merchantRepliesPending() == 0 && !list.pager()->busy(); }); }
    Json billBody() const { return lastBody("order/orderSale/v1/creditListList"); }
    QString target() const { return home.path() + QStringLiteral("/orders.xls"); }
};

TEST_F(AccountOrdersListTest, aChosenTypeIsSentOnlyAtTheNextSearchAndResetClearsEveryFilter)
{
    AccountManagerDetailLogic logic;
    // A type is chosen before the opening on purpose: the first body would contain it if start()
    // did not clear the filters.
    accountManagerSelectProvider().changeSelectType(QStringLiteral("3"));
    logic.start();
    ASSERT_TRUE(settled());
    // The whole body is compared, so it matters that an unset time is sent as null while an unset
    // type or search text has no key at all.
    EXPECT_EQ(billBody(), Json::parse(R"({"limit":20,"offset":0,"userType":"1","startTime":null,"endTime":null})"))
        << "an opening starts from cleared filters";

    // Item i of the drop-down; each search sends what was chosen, item 0 no type at all.
    const std::pair<int, const char *> items[] = {{2, "2"}, {1, "1"}, {3, "3"}, {0, nullptr}};
    // Item 0 comes last, right after item 3, so it must also remove a type that the search before
    // it had sent.
    for (const auto &[item, code] : items) {
        SCOPED_TRACE(item);
        const qsizetype before = server.requestsTo(billPath).size();
        logic.chooseType(item);
        // A load that choosing had queued would get its chance to run here; without this the
        // unchanged count would prove little.
        QCoreApplication::processEvents();
        EXPECT_EQ(server.requestsTo(billPath).size(), before) << "choosing alone loads nothing";
        logic.search(QStringLiteral("   "));
        // The new request is awaited by count first, because settled() can already be true before
        // the search has sent anything.
        ASSERT_TRUE(until([&] { return server.requestsTo(billPath).size() == before + 1; }));
        ASSERT_TRUE(settled());
        const Json body = billBody();
        EXPECT_EQ(body.contains("type"), code != nullptr);
        if (code) {
            EXPECT_EQ(body["type"], code);
        }
        EXPECT_FALSE(body.contains("nameOrMobile")) << "blanks count as no text";
    }

    accountManagerSelectProvider().changeSelectTime({QStringLiteral("2026-12-01 00:00:00"),
                                                    QStringLiteral("2026-12-31 23:59:59"), 30});
    EXPECT_EQ(logic.timeText(), QStringLiteral("2026-12-01 00:00:00 ～ 2026-12-31 23:59:59"));
    logic.chooseType(1);
    // The text is trimmed before it is sent: " 139 " arrives as "139".
    logic.search(QStringLiteral(" 139 "));
    ASSERT_TRUE(settled());
    EXPECT_EQ(billBody(), Json::parse(R"({"limit":20,"offset":0,"userType":"1","startTime":"2026-12-01 00:00:00",
                                         "endTime":"2026-12-31 23:59:59","type":"1","nameOrMobile":"139"})"));

    bool cleared = false;
    // reset() does two things that are checked apart: it emits searchCleared, and it loads the
    // list again with a body equal to that of a fresh opening.
    QObject::connect(&logic, &AccountManagerDetailLogic::searchCleared, [&] { cleared = true; });
    logic.reset();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(cleared);
    EXPECT_EQ(billBody(), Json::parse(R"({"limit":20,"offset":0,"userType":"1","startTime":null,"endTime":null})"));
    EXPECT_EQ(logic.timeText(), Messages::text("select_time"));
    EXPECT_EQ(accountManagerSelectProvider().state().dayIndex, 0);
}

TEST_F(AccountOrdersListTest, offsetsFollowTheTotalAndTheSearchTextStaysWithTheNextPages)
{
    server.enqueueReply(billPath, ordersPage(0, 20, 45));
    server.enqueueReply(billPath, ordersPage(20, 20, 45));
    server.enqueueReply(billPath, ordersPage(40, 5, 45));
    server.enqueueReply(billPath, ordersPage(60, 0, 45));
    AccountManagerDetailLogic logic;
    QCoro::waitFor(list.getList(true, QStringLiteral("王")));
    // The third of these loads goes past the end. With 45 rows already in, it still asks for
    // offset 60, and the empty page adds nothing.
    for (int i = 0; i < 3; ++i)
        QCoro::waitFor(list.getList(false, QStringLiteral("王")));
    QList<int> offsets;
    for (const CapturedRequest &sent : server.requestsTo(billPath)) {
        const Json body = Json::parse(sent.bodyText().toStdString());
        offsets << body["offset"].get<int>();
        EXPECT_EQ(body["nameOrMobile"], "王");
    }
    EXPECT_EQ(offsets, (QList<int>{0, 20, 40, 60}));
    // The logic reads its bills from the shared list provider, so pages loaded directly through
    // the provider show up here.
    EXPECT_EQ(logic.bills().size(), 45);
    // The end of the list shows in the pager's footer state; the provider itself did not refuse
    // the load beyond the total.
    EXPECT_EQ(list.pager()->footerState(), JRefresherControlHelp::IndicatorState::noMore);
}

TEST_F(AccountOrdersListTest, billCellsShowTheirOrderNumbersAndARepaymentWithItsSign)
{
    Json rows = Json::array();
    // Amounts are whole fen: 1200 is shown as ￥12, 25 as ￥0.25, and the repaid 1175 as "- ￥11.75".
    rows.push_back({{"creditUserName", "王五"}, {"mobile", "13912345678"}, {"type", "2"}, {"creditAmount", 1200},
                    {"discountAmount", 25}, {"repayAmount", 1175}, {"refundAmount", 0}, {"repaymentName", "现金"},
                    {"busiOrderId", {"O1", "O2", "O3"}}, {"operateTime", "2026-12-01 10:00:00"}});
    rows.push_back({{"type", "1"}, {"creditAmount", 500}, {"repayAmount", 0}, {"busiOrderId", {"O9"}}});
    // A row with nothing but a type the list does not know must still give a bill, with blank
    // texts in place of the missing ones.
    rows.push_back({{"type", "7"}});
    server.setReply(billPath, FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", 3}}));
    AccountManagerDetailLogic logic;
    QCoro::waitFor(list.getList(true, QString()));
    const QVariantList bills = logic.bills();
    ASSERT_EQ(bills.size(), 3);
    const QVariantMap first = bills[0].toMap();
    // The ninth cell stays empty: the order numbers are handed over separately, as orderLabel,
    // manyOrders and orders.
    EXPECT_EQ(first["cells"].toStringList(),
              (QStringList{QStringLiteral("王五"), QStringLiteral("13912345678"), Messages::text("pending_repayment"),
                           QStringLiteral("￥12"), QStringLiteral("￥0.25"), QStringLiteral("- ￥11.75"), QStringLiteral("￥0"),
                           QStringLiteral("现金"), QString(), QStringLiteral("2026-12-01 10:00:00")}));
    // Several orders are labelled with their count and a unit word, while a single one, as in the
    // second row, is labelled with its own number.
    EXPECT_EQ(first["orderLabel"].toString(), QStringLiteral("3") + Messages::text("reverse_unit_word"));
    EXPECT_TRUE(first["manyOrders"].toBool());
    EXPECT_EQ(first["orders"].toStringList(), (QStringList{QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3")}));
    const QVariantMap second = bills[1].toMap();
    EXPECT_EQ(second["orderLabel"].toString(), QStringLiteral("O9"));
    EXPECT_FALSE(second["manyOrders"].toBool());
    // The minus goes only before an amount above zero; the blank in front of the symbol remains.
    EXPECT_EQ(second["cells"].toStringList()[5], QStringLiteral(" ￥0")) << "no sign before nothing repaid";
    const QVariantMap third = bills[2].toMap();
    EXPECT_EQ(third["cells"].toStringList()[2], QString()) << "an unknown type has no text";
    EXPECT_EQ(third["orderLabel"].toString(), QString());
}

TEST_F(AccountOrdersListTest, theExportIsGatedProposesAStampedNameAndPostsOnlyTheFiltersSet)
{
    AccountManagerDetailLogic logic;
    logic.start();
    ASSERT_TRUE(settled());

    gate.grant = false;
    QCoro::waitFor(logic.exportTask(QStringLiteral("139")));
    // The right is asked before the dialog opens, so a refusal ends the export with exactly one
    // question and no call to the dialog.
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::debtExport});
    EXPECT_TRUE(dialog->calls.isEmpty()) << "a refused right asks for no file";

    gate.grant = true;
    dialog->answerCancel();
    QCoro::waitFor(logic.exportTask(QStringLiteral("139")));
    ASSERT_EQ(dialog->calls.size(), 1);
    EXPECT_TRUE(dialog->calls.first().save);
    EXPECT_EQ(dialog->calls.first().title, Messages::text("pleaseSelectTheDirectoryToStoreTheFile"));
    const QString proposed = dialog->calls.first().proposedName;
    // The translated title is escaped, because it could hold characters with a meaning in a
    // pattern. Fourteen digits are the date and time without separators: 2026-12-01 10:00:00 would
    // give 20261201100000.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(Messages::text("debtor_detail"))
                                   + QStringLiteral("\\d{14}\\.xls$"))
                    .match(proposed)
                    .hasMatch())
        << proposed.toStdString();
    // The stamp is compared with the fixture's clock, which the digit pattern alone would not tie
    // it to.
    EXPECT_TRUE(proposed.contains(clock.now().toString(QStringLiteral("yyyyMMddHHmmss"))));
    EXPECT_EQ(server.requestsTo(exportPath).size(), 0) << "a cancelled save sends nothing";

    // The filters as last set count, whether or not a search applied them.
    const QByteArray sheet("\xD0\xCF\x11\xE0 credit rows");
    server.setReply(exportPath, FakeReply::text(sheet, "application/vnd.ms-excel"));
    // Unlike a search, an export sends no limit, offset or userType, and an unset time is left out
    // instead of sent as null. With no filter at all the body is an empty object.
    const struct {
        const char *text;
        int type;
        bool range;
        const char *body;
    } cases[] = {
        {"  ", 0, false, "{}"},
        {" 139 ", 2, false, R"({"type":"2","nameOrMobile":"139"})"},
        {"", 0, true, R"({"startTime":"2026-12-01 00:00:00","endTime":"2026-12-31 23:59:59"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        // Each round starts from cleared filters, or the type of the second would turn up in the
        // body of the third.
        accountManagerSelectProvider().initData();
        logic.chooseType(c.type);
        if (c.range)
            accountManagerSelectProvider().changeSelectTime({QStringLiteral("2026-12-01 00:00:00"),
                                                            QStringLiteral("2026-12-31 23:59:59"), 30});
        dialog->answerPath(target());
        QCoro::waitFor(logic.exportTask(QString::fromUtf8(c.text)));
        EXPECT_EQ(lastBody("order/orderSale/v1/exportCreditListList"), Json::parse(c.body));
        QFile saved(target());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), sheet);
        saved.close();
        // The file is removed so that the next round cannot pass on an old one, and so that the
        // refused export below starts with no file there.
        QFile::remove(target());
    }
    EXPECT_EQ(server.requestsTo(exportPath).first().header("accept-encoding"), "*");

    // A refusal in place of the sheet leaves no file.
    server.setReply(exportPath, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no right to export")));
    dialog->answerPath(target());
    // Earlier messages are dropped, so the text found below must come from the refused export.
    toasts.toasts.clear();
    QCoro::waitFor(logic.exportTask(QString()));
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(toastTexts().contains(Messages::text(QStringLiteral("export_failed_reason"), {QStringLiteral("no right to export")}))) << toastTexts().join('|').toStdString();
}
