// A split order paid bill by bill through the program's start wiring and root view at 1920 x
// 1080, against the fake merchant server holding the order's bills and payments, the fake clock,
// no automatic finish, and a printer sink: a pay tile refuses while goods are on no bill; cash
// pays bill 1, a scanned code pays bill 2 and is polled to paid; the settle bar pays zero for the
// bill of 0, names it and finishes once; the receipt the server then pushes is printed.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "counter_devices.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "recording_toast_presenter.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/topic_apis.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/print/print_info.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "utils/app_clock.h"
#include "post_order_paths.h"

#include <QPointer>

namespace {

using FlowJson = nlohmann::ordered_json;


// The server's side of one split order: three bills, the lines on no bill, and the payments
// taken, each answered from what came before.
struct SplitOrder {
    // The bill has no amount field of its own; preview() takes it from the price of its single
    // goods line.
    struct Bill {
        std::string id;
        std::string name;
        FlowJson line;
    };
    std::vector<Bill> bills;
    // Lines put here reach the page through allocatedBill and goodsList in preview(), but their
    // prices are not added to the total.
    FlowJson unassigned = FlowJson::array();
    // A vector keeps the payments in the order they were taken. The bill id is held beside the row
    // so that paidOn() and payList() can match on it without reading the JSON.
    std::vector<std::pair<std::string, FlowJson>> payments; // billId -> payment row
    // Raised before use, so the ids run P1, P2, P3 in the order the pay requests arrive.
    int paymentCount = 0;

    // With num fixed at 1, the price is also what the whole line costs.
    static FlowJson line(const char *id, const char *name, qint64 price)
    {
        return {{"itemId", id}, {"skuName", name}, {"price", price}, {"num", 1}, {"spuType", "0"}};
    }
    // Sums rows with payStatus "2" and no others, so a scanned code still waiting at "1" adds
    // nothing: bill-2 counts 0 until a result request turns its row to "2", then 3600.
    qint64 paidOn(const std::string &bill) const
    {
        qint64 sum = 0;
        for (const auto &[id, row] : payments)
            if (id == bill && row["payStatus"] == "2")
                sum += row["amount"].get<qint64>();
        return sum;
    }
    // Built afresh on every request from the current bills, unassigned lines and payments, so a
    // change a test makes to the order shows in the next answer.
    FlowJson preview() const
    {
        FlowJson list = FlowJson::array();
        FlowJson all = FlowJson::array();
        qint64 total = 0;
        for (const Bill &b : bills) {
            const qint64 amount = b.line["price"].get<qint64>();
            total += amount;
            all.push_back(b.line);
            // The amount > 0 test matters for the bill of 0: paidOn() >= 0 holds even with no
            // payment, and bill-3 would otherwise be reported as paid from the start. For bill-1,
            // 4200 >= 4200 gives "1" once the cash is taken.
            list.push_back({{"billId", b.id}, {"billName", b.name}, {"totalAmount", amount}, {"billAmount", amount},
                            {"goodsAmount", amount}, {"payStatus", amount > 0 && paidOn(b.id) >= amount ? "1" : "0"},
                            {"goodsList", FlowJson::array({b.line})}});
        }
        for (const FlowJson &l : unassigned)
            all.push_back(l);
        // The lines on no bill travel under allocatedBill. The three totals are the same sum over
        // the bills, here 4200 + 3600 + 0 = 7800.
        return {{"busiOrderId", "B12"}, {"aABillFlag", "1"}, {"billModelList", list},
                {"allocatedBill", {{"goodsList", unassigned}}}, {"goodsList", all},
                {"totalAmount", total}, {"goodsAmount", total}, {"totalGoodsAmount", total}};
    }
    // Gives the payments twice: flat in payList, and grouped by bill in billPayList. Both include
    // rows still waiting.
    FlowJson payList() const
    {
        FlowJson rows = FlowJson::array();
        FlowJson perBill = FlowJson::array();
        for (const Bill &b : bills) {
            FlowJson own = FlowJson::array();
            for (const auto &[id, row] : payments)
                if (id == b.id)
                    own.push_back(row);
            // A bill without a payment is left out of billPayList, so bill-3 appears there only
            // after its zero payment has been taken.
            if (!own.empty())
                perBill.push_back({{"billId", b.id}, {"billName", b.name}, {"payList", own}});
        }
        for (const auto &[id, row] : payments)
            rows.push_back(row);
        return {{"payList", rows}, {"billPayList", perBill}};
    }
    // Paths are matched by their ending, so whatever precedes the known path does not matter. A
    // request that is none of the four returns nullopt, meaning the order has no answer of its own
    // for it.
    std::optional<FakeReply> answer(const CapturedRequest &r)
    {
        if (r.path.endsWith(previewPath))
            return FakeReply::envelope("00", "ok", preview());
        if (r.path.endsWith(listPath))
            return FakeReply::envelope("00", "ok", payList());
        if (r.path.endsWith(payPath)) {
            const FlowJson body = FlowJson::parse(r.body.toStdString());
            // The scanned payment is the second request, so it becomes P2 and its orderPayId is
            // O-P2, which the test later looks for in the result request.
            const std::string id = "P" + std::to_string(++paymentCount);
            // A scanned code waits for the customer; the rest is taken at once.
            const bool scan = body.contains("authCode") && !body["authCode"].is_null();
            // The row uses payStatus "1" for waiting and "2" for paid, unlike a bill in preview(),
            // where "1" means covered. A missing amount or billId falls back to 0 or an empty
            // string, but a value of the wrong JSON type throws.
            FlowJson row = {{"payId", id}, {"orderPayId", "O-" + id}, {"amount", body.value("amount", qint64(0))},
                            {"payStatus", scan ? "1" : "2"}, {"payType", scan ? "3" : "1"}, {"busiOrderId", "B12"},
                            {"billId", body.value("billId", std::string())}, {"paymentName", scan ? "微信" : "现金"}};
            // Stored even while the code is still waiting, because the result request finds the
            // payment by searching this list.
            payments.emplace_back(body.value("billId", std::string()), row);
            return FakeReply::envelope("00", "ok", {{"payResponse", row}});
        }
        if (r.path.endsWith(resultPath)) {
            const FlowJson body = FlowJson::parse(r.body.toStdString());
            // The loop takes references so that the new status stays in the stored row; with
            // copies, paidOn() would go on counting 0 for the bill. The first result request for a
            // payment already reports it as paid.
            for (auto &[bill, row] : payments)
                if (row["orderPayId"] == body.value("orderPayId", std::string())) {
                    row["payStatus"] = "2";
                    return FakeReply::envelope("00", "ok", {{"payResponse", row}});
                }
            return FakeReply::envelope("99", "no such payment");
        }
        return std::nullopt;
    }
};

struct SplitPayFlowTest : TableRootViewTest {
    SplitOrder order;
    std::unique_ptr<RecordingToastPresenter> toasts;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"finishOrder", "orderAddNewGoods"});
        // No finish on its own once the order is covered: the settle bar finishes.
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
        // These two are static and outlive a single test, so they are put back to a clean start
        // before the page is opened.
        AfterAccountCashierLogic::_isScanPaying = false;
        AfterAccountCashierLogic::_lastPaidRequestPayId.clear();
        // Names go through fromUtf8 because they hold Chinese text; the ids and types are plain
        // ASCII, for which fromLatin1 is enough.
        auto method = [](const char *id, const char *name, const char *type) {
            auto m = std::make_shared<PayTypeInfo>();
            m->id = QString::fromLatin1(id);
            m->paymentName = QString::fromUtf8(name);
            m->paymentType = QString::fromLatin1(type);
            return m;
        };
        // The test finds its pay tiles by these names, so a name changed here must be changed in
        // the payTile() calls too.
        CommonDataManager::instance().updateAaShopPaymentList(
            CommonDataManager::PayTypeList{method("c1", "现金", "1"), method("s1", "扫码", "2")});
        // Prices are in hundredths: 4200 is what the cashier types as 42. Position in this list is
        // also the index the bill switcher uses, so bill-2 is billSwitcherItem_1.
        order.bills = {{"bill-1", "1", SplitOrder::line("i-1", "宫保鸡丁 Kung Pao", 4200)},
                       {"bill-2", "2", SplitOrder::line("i-2", "清蒸鲈鱼 Sea bass", 3600)},
                       {"bill-3", "3", SplitOrder::line("i-3", "米饭 Rice", 0)}};
        // Both lines cost 0, so taking them off the list later leaves the order total at 7800 and
        // changes nothing but whether goods are still unassigned.
        order.unassigned = FlowJson::array({SplitOrder::line("i-4", "可乐 Cola", 0), SplitOrder::line("i-5", "茶 Tea", 0)});
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        // The lambda reads the fixture's own order through this, so edits made in the test take
        // effect at once, and TearDown has to clear the responder before the fixture goes away.
        server.setResponder([this](const CapturedRequest &r) { return order.answer(r); });
        // The table row carries the same busiOrderId and aABillFlag as preview(), so the table and
        // the checkout speak of one order.
        answerTables(TableJson::array({areaRow("A1", "大厅", TableJson::array({tableRow("T12", "C12", "2", "A1",
                                                                                      {{"busiOrderId", "B12"}, {"aABillFlag", "1"}})}))}));
    }
    void TearDown() override
    {
        server.setResponder({});
        closeRoot();
        toasts.reset();
        // The printer list, payment list and money unit provider are process-wide, so they are
        // emptied here to keep this test's setup out of the next one.
        PrinterManager::instance().resetPrinterList({});
        CommonDataManager::instance().updateAaShopPaymentList({});
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    // Waits until the page has stopped sliding and the loading overlay is gone, so that a
    // following tap meets the page at rest. Returns false if that does not happen within the
    // limit.
    bool pageInPlace()
    {
        return harness->waitFor([&] { return !pageSliding(QStringLiteral("afterAccountCashier")) && !RequestLoading::isShown(); }, 10000);
    }
    // Bodies come in the order the requests were received, so at(1) on the pay path is the second
    // payment. A body that is not valid JSON throws.
    QList<FlowJson> bodies(const QString &path) const
    {
        QList<FlowJson> out;
        for (const CapturedRequest &r : server.requestsTo(path))
            out << FlowJson::parse(r.body.toStdString());
        return out;
    }
};

} // namespace

TEST_F(SplitPayFlowTest, BillsArePaidOneByOneSettledOnceAndTheReceiptPrinted)
{
    plugPrinter();
    language("zh", "CN");
    loadRoot();
    enterTableScreen();
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                  {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
    // Item 2 is the third bill, counted from zero; seeing it together with the cash tile shows
    // that both the bills and the payment methods have arrived.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("billSwitcherItem_2")) != nullptr && payTile(QStringLiteral("现金")); }));
    ASSERT_TRUE(pageInPlace());
    settle();
    // A QPointer turns null if the checkout object is destroyed, which is why the waiting lambdas
    // below test it before reading its amounts.
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    toasts = std::make_unique<RecordingToastPresenter>();

    // Two lines on no bill: the tile refuses and nothing is sent.
    ASSERT_TRUE(harness->click(payTile(QStringLiteral("现金"))));
    settle();
    ASSERT_FALSE(toasts->messages().isEmpty());
    // The "2" is the number of unassigned lines, not a bill name or an amount.
    EXPECT_EQ(toasts->messages().last(), Messages::text(QStringLiteral("aa_not_split_to_pay"), {QStringLiteral("2")}));
    EXPECT_TRUE(server.requestsTo(payPath).isEmpty());

    // Every line on a bill now; bill 1 is current. Cash typed "42" pays it.
    order.unassigned = FlowJson::array();
    // Changing the order on the server side does not reach the page by itself; this fetch brings
    // it over, and waitFor blocks until it has completed.
    QCoro::waitFor(checkout->preOrderInfo());
    settle();
    ASSERT_TRUE(AaPayProviders::instance().aaPayGoodsList().isEmpty());
    EXPECT_EQ(AaPayProviders::instance().billSwitchBarIndex(), 0);
    ASSERT_TRUE(harness->click(payTile(QStringLiteral("现金"))));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("payOrderCrashConfirm")) != nullptr; }));
    settle();
    // Cleared first so that the typed digits make up the whole amount, whatever the field held
    // when it opened.
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashClear")));
    for (const QChar digit : QStringLiteral("42"))
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_") + digit));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 1; }));
    EXPECT_EQ(bodies(payPath).at(0)["amount"], 4200);
    EXPECT_EQ(bodies(payPath).at(0)["billId"], "bill-1");
    // The request having been sent is not enough: the page must also have taken in the payment,
    // both as a paid sum and as a per-bill row, before the next bill is chosen.
    ASSERT_TRUE(until([&] {
        settle();
        return checkout && checkout->paidAmount == 4200 && !checkout->billPayList.isEmpty();
    }));
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty());

    // Bill 2: the scan dialog offers its own 3600; the code waits and is polled to paid.
    ASSERT_TRUE(pageInPlace());
    ASSERT_TRUE(tap(QStringLiteral("billSwitcherItem_1")));
    settle();
    ASSERT_EQ(AaPayProviders::instance().billSwitchBarIndex(), 1);
    ASSERT_TRUE(harness->click(payTile(QStringLiteral("扫码"))));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ScanPayByTextFormDialog")).isEmpty(); }));
    const NavEntry scan = dialogs(QStringLiteral("ScanPayByTextFormDialog")).last();
    EXPECT_EQ(scan.arguments.value(QStringLiteral("amount")).toLongLong(), 3600);
    // Closing the dialog with this result stands in for a customer's code being scanned; no
    // scanner device takes part.
    AppNavigator::instance().closeDialog(
        scan.id, QVariantMap{{QStringLiteral("payCode"), QStringLiteral("134567890123456789")},
                             {QStringLiteral("payMoney"), qint64(3600)}});
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 2; }));
    const FlowJson scanBody = bodies(payPath).at(1);
    EXPECT_EQ(scanBody["authCode"], "134567890123456789");
    EXPECT_EQ(scanBody["amount"], 3600);
    // The unpaid rest of the order is also 7800 - 4200 = 3600, so it is the billId that ties this
    // payment to bill 2.
    EXPECT_EQ(scanBody["billId"], "bill-2");
    // Polling runs on the fake clock, so each pass moves it on by 1000 and lets events run;
    // without the advance the wait would not see the payment completed. The target is 4200 + 3600
    // = 7800.
    ASSERT_TRUE(until([&] {
        clock.advance(1000);
        harness->processEvents();
        return checkout && checkout->paidAmount == 7800 && checkout->unpaidAmount() == 0;
    }));
    // The number of polls is left open; what counts is that there was one and that it asked for
    // the second payment.
    ASSERT_FALSE(server.requestsTo(resultPath).isEmpty());
    EXPECT_EQ(bodies(resultPath).at(0)["orderPayId"], "O-P2");
    settle();
    settle();
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty()) << "bill 3 has no payment yet";

    // The settle bar: a zero payment for bill 3, the alert naming it, one finish after "I know".
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("ScanPayByTextFormDialog")).isEmpty(); }));
    ASSERT_TRUE(pageInPlace());
    ASSERT_TRUE(tap(QStringLiteral("aaBillSettleButton")));
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 3; }));
    EXPECT_EQ(bodies(payPath).at(2)["billId"], "bill-3");
    // Without an authCode the fake server marks this payment as paid at once, so no polling
    // follows.
    EXPECT_EQ(bodies(payPath).at(2)["amount"], 0);
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("alertConfirm")) != nullptr; }));
    settle();
    bool named = false;
    // More than one alertContent item may be found, so a match on any of them will do. The text
    // carries the bill's name in brackets, "3", not its id "bill-3".
    for (QQuickItem *t : harness->findAll(QStringLiteral("alertContent")))
        named = named || t->property("text").toString() == Messages::text(QStringLiteral("aa_bill_auto_pay"), {QStringLiteral("[3]")});
    EXPECT_TRUE(named);
    EXPECT_EQ(onScreen(QStringLiteral("alertConfirm"))->property("text").toString(), Messages::text(QStringLiteral("dialog_iKnow")));
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty()) << "not before the cashier acknowledged";
    ASSERT_TRUE(tap(QStringLiteral("alertConfirm")));
    ASSERT_TRUE(until([&] { return !server.requestsTo(finishPostOrderPath).isEmpty(); }));
    settle();
    settle();
    // The wait above ends at the first finish request; the two settles after it give a second one
    // time to show up before the count is checked.
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
    EXPECT_EQ(bodies(finishPostOrderPath).at(0)["busiOrderId"], "B12");

    // The server pushes the receipt as the broker delivers it; the printer prints it.
    PrintContent receipt = PrintJobBuilder::job({{PrintJobBuilder::text(QStringLiteral("合计 Total"), QStringLiteral("78.00"))}});
    receipt.printId = QStringLiteral("p-receipt");
    receipt.flowId = QStringLiteral("f-receipt");
    receipt.deviceId = QStringLiteral("d1");
    receipt.printTime = AppClock::currentMSecsSinceEpoch();
    receipt.printNum = 1;
    nlohmann::ordered_json wire = receipt.toJson();
    wire["msgType"] = "1";
    // The message is handed straight to the routing step, so no broker connection is needed for it
    // to take the path of a pushed message.
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), QByteArray::fromStdString(wire.dump()));
    // A request to this path is the sign that the print job has been reported, so the printer's
    // bytes are read only after it.
    const QString flowPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
    // The printer and the flow report answer in real time: fake time goes no faster than that.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !server.requestsTo(flowPath).isEmpty(); }));
    QString printed;
    // The output of all connections is joined, so the check does not depend on which connection
    // carried the receipt.
    for (int i = 0; i < printer->connectionCount(); ++i)
        printed += PrinterDump::escPos(printer->connectionBytes(i));
    EXPECT_TRUE(printed.contains(QStringLiteral("78.00"))) << printed.toStdString();
    noWarnings();
}
