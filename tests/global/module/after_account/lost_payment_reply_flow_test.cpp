// A payment of the dine-in checkout (a whole bill or a split bill) whose reply never comes, for
// every pay kind, through the program's start wiring and root view against the fake merchant
// server and the fake clock: the payment reaches the server once, the checkout asks about it by
// its request id on its wait dialog's schedule, and ends paid once with no failure dialog left,
// or, when no answer comes for the whole schedule, keeps the payment as unresolved: the time-out
// tells the cashier how to check, the bill shows the payment when it is opened again, and a new
// payment of the bill is refused until its outcome is known.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "idle_clock.h"
#include "merchant_replies.h"
#include "screenshot.h"

#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "net/api_client_manager.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/printer/printer_manager.h"
#include "pub/service/pending_payment_book.h"
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"
#include "post_order_paths.h"
#include "global/module/lost_scan_reply_table.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "truncated_texts.h"

#include <QPointer>

namespace {

using LostJson = nlohmann::ordered_json;

enum class LostRoad { dineIn, splitBill };
enum class LostKind { cash, scan, memberBalance, points, onAccount, cardTerminal, voucher };
// How many answers to the status questions are lost: the first, the first two, or every one.
enum class LostTimes { once, twice, wholeSchedule };

struct LostCase {
    LostRoad road;
    LostKind kind;
    LostTimes times;
    bool freshConnection;
};

const char *lostRoadName(LostRoad road) { return road == LostRoad::dineIn ? "dineIn" : "splitBill"; }
const char *lostKindName(LostKind kind)
{
    switch (kind) {
    case LostKind::cash: return "cash";
    case LostKind::scan: return "scan";
    case LostKind::memberBalance: return "memberBalance";
    case LostKind::points: return "points";
    case LostKind::onAccount: return "onAccount";
    case LostKind::cardTerminal: return "cardTerminal";
    case LostKind::voucher: return "voucher";
    }
    return "";
}
const char *lostTimesName(LostTimes times)
{
    switch (times) {
    case LostTimes::once: return "lostOnce";
    case LostTimes::twice: return "lostTwice";
    case LostTimes::wholeSchedule: return "lostForTheWholeSchedule";
    }
    return "";
}

std::string lostCaseName(const testing::TestParamInfo<LostCase> &info)
{
    const LostCase &c = info.param;
    return std::string(lostRoadName(c.road)) + "_" + lostKindName(c.kind) + "_" + lostTimesName(c.times) + "_"
           + (c.freshConnection ? "fresh" : "keptAlive");
}

std::vector<LostCase> allLostCases()
{
    std::vector<LostCase> cases;
    for (LostRoad road : {LostRoad::dineIn, LostRoad::splitBill})
        for (LostKind kind : {LostKind::cash, LostKind::scan, LostKind::memberBalance, LostKind::points,
                              LostKind::onAccount, LostKind::cardTerminal, LostKind::voucher})
            for (LostTimes times : {LostTimes::once, LostTimes::twice, LostTimes::wholeSchedule})
                for (bool fresh : {true, false})
                    cases.push_back({road, kind, times, fresh});
    return cases;
}

// The number of status questions a whole wait asks: the dine-in wait dialog asks on each tick while
// its counter stays above the quiet count; the scan-pay wait dialog asks once when the payment is
// handed to it and then at each second its rule names, until it gives up.
int wholeScheduleQuestions(bool scan)
{
    if (!scan)
        return WaitPaymentDialogState::startCount - WaitPaymentDialogState::lastQuietCount - 1;
    int questions = 1;
    for (int c = 1; ScanPayWaitDialogState::stepFor(c) != ScanPayWaitDialogState::Step::timeout; ++c)
        if (ScanPayWaitDialogState::stepFor(c) == ScanPayWaitDialogState::Step::query)
            ++questions;
    return questions;
}

constexpr qint64 lostBillTotal = 8650;
constexpr qint64 lostPaidAmount = 5000;

struct LostPaymentReplyTest : TableRootViewTest {
    bool split = false;
    int questionsLost = 0;
    bool paidOnServer = false;
    std::string requestPayId;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"finishOrder", "orderAddNewGoods", "finishOrderDebtPending", "finishOrderGroupPurchase"});
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
        AfterAccountCashierLogic::_isScanPaying = false;
        AfterAccountCashierLogic::_lastPaidRequestPayId.clear();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setResponder([this](const CapturedRequest &r) { return answer(r); });
    }
    void TearDown() override
    {
        server.setResponder({});
        closeRoot();
        PrinterManager::instance().resetPrinterList({});
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    LostJson paidRow() const
    {
        LostJson row = {{"amount", lostPaidAmount}, {"payId", "P1"}, {"orderPayId", "O-P1"}, {"payType", "1"},
                        {"payStatus", "2"}, {"busiOrderId", "B12"}, {"paymentName", "pay"}, {"requestPayId", requestPayId}};
        if (split)
            row["billId"] = "bill-1";
        return row;
    }
    LostJson preview() const
    {
        const LostJson line = {{"itemId", "i-1"}, {"skuName", "宫保鸡丁 Kung Pao"}, {"price", lostBillTotal}, {"num", 1},
                               {"spuType", "0"}};
        LostJson bill = {{"busiOrderId", "B12"}, {"goodsList", LostJson::array({line})}, {"totalGoodsAmount", lostBillTotal},
                         {"goodsAmount", lostBillTotal}, {"totalAmount", lostBillTotal}};
        if (split) {
            bill["aABillFlag"] = "1";
            bill["billModelList"] = LostJson::array({{{"billId", "bill-1"}, {"billName", "1"}, {"totalAmount", lostBillTotal},
                                                      {"billAmount", lostBillTotal}, {"goodsAmount", lostBillTotal},
                                                      {"payStatus", "0"}, {"goodsList", LostJson::array({line})}}});
            bill["allocatedBill"] = {{"goodsList", LostJson::array()}};
        }
        return bill;
    }
    // The server: the payment is taken and its reply lost; the status questions lose their
    // answers as the case says and then find the payment paid.
    std::optional<FakeReply> answer(const CapturedRequest &r)
    {
        if (r.path.endsWith(previewPath))
            return FakeReply::envelope("00", "ok", preview());
        if (r.path.endsWith(listPath)) {
            LostJson rows = paidOnServer ? LostJson::array({paidRow()}) : LostJson::array();
            LostJson list = {{"payList", rows}};
            if (split && paidOnServer)
                list["billPayList"] = LostJson::array({{{"billId", "bill-1"}, {"billName", "1"}, {"payList", rows}}});
            return FakeReply::envelope("00", "ok", list);
        }
        if (r.path.endsWith(payPath)) {
            requestPayId = LostJson::parse(r.body.toStdString()).value("requestPayId", std::string());
            return FakeReply::drop();
        }
        if (r.path.endsWith(resultPath)) {
            if (questionsLost > 0) {
                --questionsLost;
                return FakeReply::drop();
            }
            paidOnServer = true;
            return FakeReply::envelope("00", "ok", {{"payResponse", paidRow()}});
        }
        return std::nullopt;
    }
    void openCheckout()
    {
        answerTables(TableJson::array({areaRow("A1", "大厅", TableJson::array({tableRow("T12", "C12", "2", "A1",
            split ? TableJson{{"busiOrderId", "B12"}, {"aABillFlag", "1"}} : TableJson{{"busiOrderId", "B12"}})}))}));
        enterTableScreen();
        const int lists = int(server.requestsTo(listPath).size());
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
        ASSERT_TRUE(until([&] { return int(server.requestsTo(listPath).size()) > lists; }));
        ASSERT_TRUE(harness->waitFor([&] { return !pageSliding(QStringLiteral("afterAccountCashier")); }, 10000));
        settle();
    }
    // The root view in Chinese with the checkout of table C12 open.
    AfterAccountCashierLogic *openChineseCheckout()
    {
        language("zh", "CN");
        loadRoot();
        openCheckout();
        return AfterAccountCashierLogic::to();
    }
    static PayTypeInfo payMethod(const char *id, const char *type, const char *name)
    {
        PayTypeInfo m;
        m.id = QString::fromLatin1(id);
        m.paymentType = QString::fromLatin1(type);
        m.paymentName = QString::fromUtf8(name);
        m.cashBoxOpen = QStringLiteral("0");
        return m;
    }
    // Sends one payment of the kind as its flow sends it once its dialogs are answered.
    void pay(AfterAccountCashierLogic *checkout, LostKind kind)
    {
        using Options = AfterAccountCashierLogic::PayOptions;
        Options options;
        const QString request = QStringLiteral("C1-1700000000000-") + QString::number(int(kind));
        switch (kind) {
        case LostKind::scan:
            checkout->scanCodePay(QStringLiteral("286912345678901234"), lostPaidAmount, payMethod("s1", "2", "扫码"));
            return;
        case LostKind::cash:
            options.payType = PayType::cash;
            checkout->postOrderPay(CashierType::cash, lostPaidAmount, payMethod("c1", "1", "现金"), request, options);
            return;
        case LostKind::memberBalance:
            options.payType = PayType::member;
            checkout->postOrderPay(CashierType::member, lostPaidAmount, payMethod("m1", "3", "会员"), request, options);
            return;
        case LostKind::points:
            options.payType = PayType::jifen;
            options.scoreToAmt = lostPaidAmount;
            options.useScore = 500;
            checkout->postOrderPay(CashierType::member, 0, payMethod("m1", "3", "会员"), request, options);
            return;
        case LostKind::onAccount:
            options.payType = PayType::onAccount;
            options.creditUserId = QStringLiteral("cu-1");
            options.token = QStringLiteral("tok-credit");
            checkout->postOrderPay(CashierType::onAccount, lostPaidAmount, payMethod("k1", "8", "挂账"), request, options);
            return;
        case LostKind::cardTerminal:
            options.payType = PayType::ems;
            checkout->postOrderPay(CashierType::ems, lostPaidAmount, payMethod("e1", "10", "EMS"), request, options);
            return;
        case LostKind::voucher:
            options.payType = PayType::voucher;
            options.couponCode = QStringLiteral("123456789012");
            options.couponNum = 1;
            options.couponInfo = QStringLiteral("{}");
            checkout->postOrderPay(CashierType::voucher, lostPaidAmount, payMethod("v1", "5", "美团"), request, options);
            return;
        }
    }
    bool anyOpen(std::initializer_list<const char *> views) const
    {
        for (const char *view : views)
            if (!dialogs(QString::fromLatin1(view)).isEmpty())
                return true;
        return false;
    }
    QString scanDialogContent() const
    {
        const QList<NavEntry> open = dialogs(QStringLiteral("WaitPayDialog2"));
        if (open.isEmpty())
            return QString();
        QObject *state = open.first().arguments.value(QStringLiteral("dialogState")).value<QObject *>();
        return state ? state->property("content").toString() : QString();
    }
};

struct LostPaymentReplyTable : LostPaymentReplyTest, testing::WithParamInterface<LostCase> {};

// What the scanned-payment table asks of the dine-in checkout.
struct DineInScanRoad : LostPaymentReplyTest {
    static inline const QString &payPath = ::payPath;
    static inline const QString &statusPath = ::resultPath;
    static inline const QString revokePath = QStringLiteral("shop/tessaryBusi/v1/revokePostOrderPay");
    static constexpr const char *idKey = "orderPayId";
    static constexpr const char *namedId = "O-P9";

    QPointer<AfterAccountCashierLogic> checkout;
    QStringList toastsSeen;

    void openBill()
    {
        checkout = openChineseCheckout();
        ASSERT_TRUE(checkout);
    }
    void scanPay() { pay(checkout, LostKind::scan); }
    FakeReply statusReply(const char *status)
    {
        LostJson row = paidRow();
        row["payId"] = "P9";
        row["orderPayId"] = namedId;
        row["payStatus"] = status;
        if (std::string(status) == "2")
            paidOnServer = true;
        return FakeReply::envelope("00", "ok", {{"payResponse", row}});
    }
    std::optional<FakeReply> otherReply(const CapturedRequest &r) { return answer(r); }
    static QStringList dialogViews() { return lost_scan::openDialogViews(); }
    static QObject *scanState() { return lost_scan::scanPayDialogState(); }
    // The root view's toasts, as they are seen at each look.
    QStringList shownToasts()
    {
        if (ToastOverlay::instance().visible() && (toastsSeen.isEmpty() || toastsSeen.last() != ToastOverlay::instance().text()))
            toastsSeen << ToastOverlay::instance().text();
        return toastsSeen;
    }
    bool tapOn(const QString &name) { return tap(name); }
    int payRows() const { return checkout ? int(checkout->payList.size()) : -1; }
    bool runOnEvents(const std::function<bool()> &done, qint64 fakeMs)
    {
        return IdleClock::runOnEvents(clock, done, merchantRepliesPending, fakeMs);
    }
    static int pendingReplies() { return merchantRepliesPending(); }
};

using DineInScanLostReplyTest = lost_scan::LostScanReplyTable<DineInScanRoad>;

} // namespace

TEST_P(LostPaymentReplyTable, IsAskedAboutByItsRequestIdUntilItsOutcomeIsKnown)
{
    const LostCase c = GetParam();
    const bool scan = c.kind == LostKind::scan;
    split = c.road == LostRoad::splitBill;
    questionsLost = c.times == LostTimes::once ? 0 : c.times == LostTimes::twice ? 1 : 1000;
    language("zh", "CN");
    loadRoot();
    openCheckout();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    ASSERT_EQ(checkout->aaPayBillFlag(), split);
    if (c.freshConnection)
        ApiClientManager::_resetForTests();

    pay(checkout, c.kind);
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 1 && !requestPayId.empty(); }));
    // The wait that follows shows that the payment is being checked.
    ASSERT_TRUE(until([&] { return scan ? scanDialogContent() == QStringLiteral("waiting")
                                        : !dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }))
        << scanDialogContent().toStdString();
    if (split) {
        EXPECT_EQ(LostJson::parse(server.requestsTo(payPath).first().body.toStdString())["billId"], "bill-1");
    }

    if (c.times == LostTimes::wholeSchedule) {
        // No answer for the whole wait: the cashier is told to check, and the payment stays kept.
        ASSERT_TRUE(IdleClock::runOnEvents(clock, [&] {
            return scan ? scanDialogContent() == QStringLiteral("timeout")
                        : !dialogs(QStringLiteral("PayQueryTimeoutDialog")).isEmpty();
        }, merchantRepliesPending, 120000));
        settle();
        EXPECT_EQ(int(server.requestsTo(resultPath).size()), wholeScheduleQuestions(scan));
        for (const CapturedRequest &question : server.requestsTo(resultPath))
            EXPECT_EQ(LostJson::parse(question.body.toStdString())["requestPayId"], requestPayId);
        bool kept = false;
        for (const PendingPayment &p : PendingPaymentBook::all())
            kept = kept || p.requestPayId.toStdString() == requestPayId;
        EXPECT_TRUE(kept) << "the payment of unknown outcome is no longer kept";
        EXPECT_TRUE(checkout->payList.isEmpty());
        EXPECT_EQ(server.requestsTo(payPath).size(), 1);
        noWarnings();
        return;
    }

    // Each question is answered (or lost) before the clock moves on to the wait's next tick.
    ASSERT_TRUE(IdleClock::runOnEvents(clock, [&] {
        return checkout && checkout->payList.size() == 1 && checkout->paidAmount == lostPaidAmount
               && !anyOpen({"AfterWaitPaymentDialog", "WaitPayDialog2", "PayFailedDialog"});
    }, merchantRepliesPending, 120000)) << "open: " << dialogs(QStringLiteral("PayFailedDialog")).size() << " failed, "
                << dialogs(QStringLiteral("AfterWaitPaymentDialog")).size() << " waiting, "
                << scanDialogContent().toStdString();
    settle();
    // Asked by the request id: once when only the payment's reply was lost, twice when the first
    // answer was lost too, and no more once the payment was found.
    const int asked = int(server.requestsTo(resultPath).size());
    EXPECT_EQ(asked, c.times == LostTimes::once ? 1 : 2);
    for (const CapturedRequest &question : server.requestsTo(resultPath))
        EXPECT_EQ(LostJson::parse(question.body.toStdString())["requestPayId"], requestPayId);
    IdleClock::runOnEvents(clock, [] { return false; }, merchantRepliesPending, 3000);
    EXPECT_EQ(int(server.requestsTo(resultPath).size()), asked);
    EXPECT_EQ(server.requestsTo(payPath).size(), 1);
    EXPECT_EQ(checkout->payList.size(), 1);
    EXPECT_EQ(checkout->paidAmount, lostPaidAmount);
    EXPECT_FALSE(anyOpen({"AfterWaitPaymentDialog", "WaitPayDialog2", "PayFailedDialog", "PayQueryTimeoutDialog"}));
    EXPECT_TRUE(PendingPaymentBook::all().isEmpty());
    noWarnings();
}

INSTANTIATE_TEST_SUITE_P(EveryKindOnTheDineInRoads, LostPaymentReplyTable, testing::ValuesIn(allLostCases()),
                         lostCaseName);

// A cash payment whose outcome stayed unknown after the whole wait: opening the bill again asks
// about it once more, and a new payment of the bill is refused until its outcome is known.
TEST_F(LostPaymentReplyTest, AnUnresolvedPaymentIsShownWhenTheBillOpensAndANewOneIsRefused)
{
    questionsLost = 1000;
    QPointer<AfterAccountCashierLogic> checkout = openChineseCheckout();
    ASSERT_TRUE(checkout);
    pay(checkout, LostKind::cash);
    ASSERT_TRUE(IdleClock::runOnEvents(clock, [&] { return !dialogs(QStringLiteral("PayQueryTimeoutDialog")).isEmpty(); },
                                       merchantRepliesPending, 120000));
    const std::string lostRequest = requestPayId;
    // The cashier leaves the time-out and the failure, and the bill.
    while (AppNavigator::instance().stack().last().dialog)
        AppNavigator::instance().pop();
    AppNavigator::instance().pop();
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    settle();

    // Opened again: the payment is asked about again by its request id.
    const int asked = int(server.requestsTo(resultPath).size());
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                  {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }));
    EXPECT_EQ(dialogs(QStringLiteral("AfterWaitPaymentDialog")).first().arguments.value(QStringLiteral("requestPayId"))
                  .toString().toStdString(), lostRequest);
    ASSERT_TRUE(IdleClock::runOnEvents(clock, [&] { return !dialogs(QStringLiteral("PayQueryTimeoutDialog")).isEmpty(); },
                                       merchantRepliesPending, 120000));
    EXPECT_GT(int(server.requestsTo(resultPath).size()), asked);
    EXPECT_EQ(LostJson::parse(server.requestsTo(resultPath).last().body.toStdString())["requestPayId"], lostRequest);
    while (AppNavigator::instance().stack().last().dialog)
        AppNavigator::instance().pop();
    settle();

    // A new payment of the bill is refused while the payment's outcome is unknown (in each
    // language): nothing is sent, the cashier is told why and the payment is asked about again.
    checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    for (const char *lang : {"zh", "en"}) {
        language(lang, lang == std::string("zh") ? "CN" : "US");
        settle();
        const int askedBefore = int(server.requestsTo(resultPath).size());
        ToastOverlay::instance().dismiss();
        pay(checkout, LostKind::cash);
        ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }));
        ASSERT_TRUE(until([] {
            return ToastOverlay::instance().visible()
                   && ToastOverlay::instance().text() == Messages::text("unresolvedPaymentRefused");
        })) << ToastOverlay::instance().text().toStdString();
        EXPECT_TRUE(dialogs(QStringLiteral("CancelDialog")).isEmpty());
        ASSERT_TRUE(IdleClock::runOnEvents(clock, [&] { return int(server.requestsTo(resultPath).size()) > askedBefore; },
                                           merchantRepliesPending, 120000));
        EXPECT_EQ(LostJson::parse(server.requestsTo(resultPath).last().body.toStdString())["requestPayId"], lostRequest);
        EXPECT_EQ(server.requestsTo(payPath).size(), 1) << "a payment was sent while another was unresolved";
        while (AppNavigator::instance().stack().last().dialog)
            AppNavigator::instance().pop();
        settle();
    }
    EXPECT_FALSE(PendingPaymentBook::all().isEmpty());
    noWarnings();
}

// A payment whose reply was lost is found not paid (cash in the dine-in wait dialog, a scanned
// code in the scan-pay wait dialog): one payment-failed dialog is left, the payment is no longer
// kept, and the cashier pays again without being asked first.
TEST_F(LostPaymentReplyTest, APaymentFoundNotPaidLeavesOneFailureAndTheBillFreeToPayAgain)
{
    language("zh", "CN");
    loadRoot();
    openCheckout();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (r.path.endsWith(resultPath)) {
            LostJson row = paidRow();
            row["payStatus"] = "4";
            return FakeReply::envelope("00", "ok", {{"payResponse", row}});
        }
        return answer(r);
    });
    for (LostKind kind : {LostKind::cash, LostKind::scan}) {
        SCOPED_TRACE(lostKindName(kind));
        const int sentBefore = int(server.requestsTo(payPath).size());
        pay(checkout, kind);
        ASSERT_TRUE(until([&] { return int(server.requestsTo(payPath).size()) == sentBefore + 1; }));
        ASSERT_TRUE(IdleClock::runOnEvents(clock, [&] {
            return !anyOpen({"AfterWaitPaymentDialog", "WaitPayDialog2"}) && dialogs(QStringLiteral("PayFailedDialog")).size() == 1;
        }, merchantRepliesPending, 60000)) << dialogs(QStringLiteral("PayFailedDialog")).size() << " failed";
        settle();
        EXPECT_EQ(dialogs(QStringLiteral("PayFailedDialog")).size(), 1);
        EXPECT_TRUE(PendingPaymentBook::all().isEmpty());
        EXPECT_TRUE(checkout->payList.isEmpty());
        AppNavigator::instance().pop();
        settle();
    }
    // Nothing unresolved: the next payment goes without a question.
    pay(checkout, LostKind::cash);
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 3; }));
    EXPECT_TRUE(dialogs(QStringLiteral("CancelDialog")).isEmpty());
    noWarnings();
}

TEST_P(DineInScanLostReplyTest, IsShownAsBeingCheckedUntilItsOutcomeIsKnown)
{
    runCase();
    noWarnings();
}

INSTANTIATE_TEST_SUITE_P(OnTheDineInCheckout, DineInScanLostReplyTest, lost_scan::allModes, lost_scan::modeName);

// The scan-pay wait dialog of a payment whose reply was lost, as the cashier sees it over the
// dine-in checkout in each language: it says that the payment is being checked, its texts whole.
TEST_F(LostPaymentReplyTest, TheCheckingStateAsTheCashierSeesIt)
{
    questionsLost = 1000;
    QPointer<AfterAccountCashierLogic> checkout = openChineseCheckout();
    ASSERT_TRUE(checkout);
    pay(checkout, LostKind::scan);
    ASSERT_TRUE(until([&] { return scanDialogContent() == QStringLiteral("waiting"); }));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"en", "ES"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        settle();
        ASSERT_EQ(shownText("waitPayWaitingTitle"), Messages::text("scanPayChecking"));
        QQuickItem *card = onScreen(QStringLiteral("waitPayDialog2"));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(truncatedTexts(card).isEmpty()) << truncatedTexts(card).join(u'\n').toStdString();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/after_account/lost_reply_checking_")
                                                             + QString::fromLatin1(lang) + u'_' + QString::fromLatin1(country)
                                                             + QStringLiteral(".png"), 0.02));
    }
    // The close mark's warning, as the cashier reads it before the dialog closes.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        settle();
        ASSERT_TRUE(tap(QStringLiteral("waitPayCloseMark")));
        ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("CancelDialog")).isEmpty(); }));
        settle();
        ASSERT_EQ(shownText("cancelDialogMessage"), Messages::text("unresolvedPaymentCloseWarning"));
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/after_account/lost_reply_close_warning_")
                                                             + QString::fromLatin1(lang) + u'_' + QString::fromLatin1(country)
                                                             + QStringLiteral(".png"), 0.02));
        // Declined: the wait dialog stays.
        ASSERT_TRUE(tap(QStringLiteral("cancelDialogCancel")));
        ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("CancelDialog")).isEmpty(); }));
        EXPECT_FALSE(dialogs(QStringLiteral("WaitPayDialog2")).isEmpty());
    }
    noWarnings();
}
