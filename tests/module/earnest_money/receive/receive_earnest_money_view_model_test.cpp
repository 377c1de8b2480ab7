// Receiving a deposit below the form: the records of the flow, the starting state, and one receive
// attempt against the fake merchant server: the request body, each answer of the placing, the
// status queries and cancellations of both waiting dialogs, and that the outcome arrives once.
#include "feature_stage.h"
#include "log_capture.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "module/earnest_money/receive/place_deposit_order_model.h"
#include "module/earnest_money/receive/receive_earnest_money_main_state.h"
#include "module/earnest_money/cash_wait_pay_dialog_state.h"
#include "module/earnest_money/receive/receive_earnest_money_view_model.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "net/repository_hooks.h"
#include "pub/entity/login/login_response_entity.h"
#include "intl/messages.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "pub/widget/navigation/app_navigator.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QSignalSpy>

namespace receive_earnest_money_view_model_test {

using Json = nlohmann::ordered_json;

// Drives one receive view model against scripted server replies and a fake clock, and judges it by
// the requests posted, the dialogs standing on the navigator's stack and the bools its callback
// appended to outcomes. place() sends an order and blocks until the placing coroutine returns; a
// payment still waiting is then carried on through the waiting dialog's state object, which
// cashWait() takes from the stack. A reply has to be scripted before the step that triggers its
// request, and an earlier query has to be finished before its reply is swapped. The navigator,
// toasts and server log outlast a round of a table, so the loops close dialogs themselves and
// either clear the rest or count on.
const QString placePath = QStringLiteral("shop/tessaryBusi/v1/placeDepositOrder");
const QString queryPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositOrderPayStatus");
const QString closePath = QStringLiteral("shop/tessaryBusi/v1/closeDepositOrder");

// The keys come back in written order only because Json is ordered_json; plain nlohmann::json
// would sort them by name and an order check would prove nothing.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

TEST(ReceiveDepositRecords, readAndWriteTheirKeysInOrderAndTheKindsKeepTheirCodes)
{
    // Each key has a distinct value, so a field read from the wrong key shows up in the round
    // trip.
    const Json placed = {{"depositId", "D1"}, {"payId", "P1"}, {"payStatus", "1"}, {"retCode", "00"}, {"retMsg", "ok"}};
    const auto model = PlaceDepositOrderModel::fromJson(placed);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->payStatus, QStringLiteral("1"));
    // Comparing the dumped text checks key order, values and JSON types together: a payStatus
    // written as the number 1 would differ from "1".
    EXPECT_EQ(model->toJson().dump(), placed.dump());
    // An empty record still writes its full set of keys in the same order; a value that is missing
    // does not drop its key.
    EXPECT_EQ(keysOf(PlaceDepositOrderModel().toJson()), keysOf(placed));

    // In this record the ret fields come first, while in the deposit record above they come last,
    // so the two orders cannot be shared.
    const Json opened = {{"retCode", "00"}, {"retMsg", "ok"}, {"busiOrderId", "B9"}};
    const auto table = TableOpenCashierModel::fromJson(opened);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->busiOrderId, QStringLiteral("B9"));
    EXPECT_EQ(table->toJson().dump(), opened.dump());
    EXPECT_EQ(keysOf(TableOpenCashierModel().toJson()), keysOf(opened));

    EXPECT_EQ(ReceiveEarnestDepositTypes::deposit.value, QLatin1String("1"));
    EXPECT_EQ(ReceiveEarnestDepositTypes::earnest.value, QLatin1String("2"));
    // fromValue gives an optional: a known code yields the matching type, and "3", which neither
    // type carries, yields an empty one instead of falling back to deposit.
    EXPECT_EQ(ReceiveEarnestDepositTypes::fromValue(QStringLiteral("2")), ReceiveEarnestDepositTypes::earnest);
    EXPECT_FALSE(ReceiveEarnestDepositTypes::fromValue(QStringLiteral("3")).has_value());
}

// Builds one payment method. All four arguments are C strings, so a swapped pair would still
// compile: the order is id, payment type, cashier-show flag, name. Only the name is decoded as
// UTF-8, since Latin-1 would garble the Chinese names.
std::shared_ptr<PayTypeInfo> method(const char *id, const char *type, const char *show, const char *name)
{
    auto m = std::make_shared<PayTypeInfo>();
    m->id = QString::fromLatin1(id);
    m->paymentType = QString::fromLatin1(type);
    m->cashierShow = QString::fromLatin1(show);
    m->paymentName = QString::fromUtf8(name);
    return m;
}

// GoogleTest constructs a new fixture for each TEST_F, so outcomes and lastPending start fresh per
// case. Rounds inside one case share them and have to clear outcomes themselves.
struct ReceiveDepositTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    // Held by pointer so that SetUp can create it after the login and payment list are in place,
    // and TearDown can destroy it before those are withdrawn.
    std::unique_ptr<ReceiveEarnestMoneyViewModel> vm;
    // One entry per call of the callback: empty means nothing reported yet, {true} paid, {false}
    // not paid. A list rather than a single bool makes a second report visible as a second entry.
    QList<bool> outcomes;
    // What placeDepositOrder returned in the latest place(): true while a dialog still waits and
    // the callback is yet to come, false when the attempt is over.
    bool lastPending = false;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        FeatureStage::install("earnest_money");
        // Gives the repositories a signed-in shop without a login request, so the server's log
        // holds no traffic for it.
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        // One entry for each way through the filter: C1 is shown cash, W1 and W2 are shown scan
        // methods, H1 is cash but has the show flag "0", V1 is shown but of type "3". The starting
        // state should keep C1, W1 and W2, in this order.
        CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{
            method("C1", "1", "1", "现金"), method("W1", "2", "1", "微信"), method("H1", "1", "0", "隐藏现金"),
            method("V1", "3", "1", "会员"), method("W2", "2", "1", "支付宝")});
        vm = std::make_unique<ReceiveEarnestMoneyViewModel>();
        // A page under the dialogs, as on the deposits page.
        AppNavigator::instance().push(QStringLiteral("/earnestMoneyMain"));
    }
    void TearDown() override
    {
        vm.reset();
        AppNavigator &nav = AppNavigator::instance();
        // The navigator is a singleton, so a dialog left open would be counted by the next case in
        // the same process. The loop takes dialogs from the top and stops at the first entry that
        // is a page.
        while (!nav.stack().isEmpty() && nav.stack().last().dialog)
            nav.closeDialog(nav.stack().last().id);
        // The hook sits in a singleton that outlives the fixture, so it is emptied here rather
        // than left to answer for later tests.
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    // Parses the index-th request sent to the path, counted since the log was last cleared. The
    // index has to be in range, so wait for or check the number of requests first. Parsing into
    // ordered_json keeps the key order as sent.
    Json body(const QString &path, int index) const
    {
        return Json::parse(server.requestsTo(path).at(index).body.toStdString());
    }
    // A complete cash order that the cases vary. The spaces around the customer name are
    // deliberate: the body test expects them unchanged. Type "2" is the earnest code, and pay type
    // "1" and id "C1" match the cash method installed in SetUp.
    static ReceiveEarnestMoneyViewModel::DepositOrder cashOrder()
    {
        ReceiveEarnestMoneyViewModel::DepositOrder o;
        o.customerPhoneCountryDialCode = QStringLiteral("852");
        o.customerPhoneNo = QStringLiteral("91234567");
        o.customerName = QStringLiteral(" 陈小姐 ");
        o.amount = 8880;
        o.type = QStringLiteral("2");
        o.requestPayId = QStringLiteral("U1170000000000123");
        o.payType = QStringLiteral("1");
        o.cashierType = QStringLiteral("1");
        o.paymentName = QStringLiteral("现金");
        o.paymentNameId = QStringLiteral("C1");
        return o;
    }
    // Only the payment fields differ from the cash order; customer, amount and request id stay the
    // same, so the query checks can expect the same requestPayId on both roads.
    static ReceiveEarnestMoneyViewModel::DepositOrder scanOrder()
    {
        ReceiveEarnestMoneyViewModel::DepositOrder o = cashOrder();
        o.payType = QStringLiteral("2");
        o.cashierType = QStringLiteral("2");
        o.authCode = QStringLiteral("287654321098765432");
        o.paymentName = QStringLiteral("微信");
        o.paymentNameId = QStringLiteral("W1");
        return o;
    }
    // Blocks until the placing coroutine returns, which is not the same as the payment being
    // decided. A scan order that has to wait does not fit here, because its dialog needs the fake
    // clock moved while the coroutine is suspended; the scan case starts that one itself. The
    // callback captures the fixture, so it may run only while the fixture lives.
    void place(ReceiveEarnestMoneyViewModel::DepositOrder order)
    {
        lastPending = QCoro::waitFor(vm->placeDepositOrder(std::move(order), [this](bool paid) { outcomes << paid; }));
    }
    // Matches the view's file name up to its first dot, so "CashWaitPayDialog" finds
    // CashWaitPayDialog.qml. The result is a snapshot in stack order: last() is the uppermost
    // match, and dialogs opened or closed later do not change it.
    static QList<NavEntry> dialogs(const QString &view)
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && e.source.fileName().section(u'.', 0, 0) == view)
                out << e;
        return out;
    }
    // The state of the open cash waiting dialog, as its view taps it.
    static CashWaitPayDialogState *cashWait()
    {
        // Gives null when no cash dialog is open or its argument holds another type. The state
        // object goes away with its dialog, so fetch it again, or guard it, after a step that may
        // close the dialog.
        const QList<NavEntry> open = dialogs(QStringLiteral("CashWaitPayDialog"));
        if (open.isEmpty())
            return nullptr;
        return qobject_cast<CashWaitPayDialogState *>(
            open.last().arguments.value(QStringLiteral("dialogState")).value<QObject *>());
    }
};

TEST_F(ReceiveDepositTest, theStartingStateTakesTheStoredCountryAndTheShownCashAndScanMethods)
{
    struct Case {
        const char *name;
        std::optional<Json> stored;
        const char *dialCode;
        qint64 length;
    };
    // The second and third rows store a length of 8 and still expect 11: without a dial code the
    // stored country is dropped as a whole, so a length of one country is never paired with the
    // code of another.
    const Case cases[] = {
        {"nothing stored", std::nullopt, "86", 11},
        {"no dial code", Json{{"countryName", "香港"}, {"phoneNumLength", 8}}, "86", 11},
        {"an empty dial code", Json{{"countryDialCode", ""}, {"phoneNumLength", 8}}, "86", 11},
        {"Hong Kong", Json{{"countryDialCode", "852"}, {"countryName", "香港"}, {"phoneNumLength", 8}}, "852", 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::selectCountry), *c.stored));
        else
            QCoro::waitFor(SpManager::remove(QString::fromLatin1(SpKeys::selectCountry)));
        // build() is called anew each round because it reads the stored country at that moment;
        // the view model made in SetUp keeps the state it started with.
        const ReceiveEarnestMoneyState state = ReceiveEarnestMoneyViewModel::build();
        EXPECT_EQ(state.selectCountryVoList.countryDialCode, QString::fromLatin1(c.dialCode));
        EXPECT_EQ(state.selectCountryVoList.phoneNumLength, c.length);
        EXPECT_EQ(state.depositType, ReceiveEarnestDepositTypes::deposit);
        // The order counts as well as the content: positions in this list are what
        // changeDepositTypeAt takes, so index 1 has to be earnest.
        EXPECT_EQ(state.depositTypeList,
                  (QList<ReceiveEarnestDepositType>{ReceiveEarnestDepositTypes::deposit, ReceiveEarnestDepositTypes::earnest}));
        QStringList ids;
        for (const PayTypeInfo &m : state.payTypeList)
            ids << m.id.value_or(QString());
        EXPECT_EQ(ids, (QStringList{"C1", "W1", "W2"}));
    }
    // V1 has its show flag set, so the list can come out empty only because of its type.
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{method("V1", "3", "1", "会员")});
    EXPECT_TRUE(ReceiveEarnestMoneyViewModel::build().payTypeList.isEmpty()) << "no cash or scan method: no tiles";
}

TEST_F(ReceiveDepositTest, choosingWhatIsChosenChangesNothing)
{
    // The view model was built with no country stored, so it stands at deposit, dial code 86 and
    // length 11. Both first calls choose what is already there and must not emit.
    QSignalSpy changed(vm.get(), &ReceiveEarnestMoneyViewModel::changed);
    vm->changeDepositType(ReceiveEarnestDepositTypes::deposit);
    CountryVoList china;
    china.countryDialCode = QStringLiteral("86");
    china.phoneNumLength = 13; // the dial code decides: the same country
    vm->areaCodeChange(china);
    EXPECT_EQ(changed.size(), 0);
    // The 13 that came with the same dial code was ignored together with the call.
    EXPECT_EQ(vm->phoneNumLength(), 11);

    vm->changeDepositTypeAt(1);
    CountryVoList uk;
    uk.countryDialCode = QStringLiteral("44");
    vm->areaCodeChange(uk);
    // One signal for each real change: the type, then the country. A signal per changed field
    // would give more than two.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(vm->state().depositType, ReceiveEarnestDepositTypes::earnest);
    EXPECT_EQ(vm->depositTypeIndex(), 1);
    EXPECT_EQ(vm->countryDialCode(), QStringLiteral("44"));
    EXPECT_EQ(vm->state().depositTypeList.size(), 2) << "the lists are carried over";
}

// The body keeps the order of its keys and its texts as typed; the table's order id goes along
// only when given.
TEST_F(ReceiveDepositTest, thePlacingBodyCarriesTheOrderAsTyped)
{
    // A standing reply serves both placings. Status "2" is paid, so neither order opens a waiting
    // dialog, and place() can be used even for the scan order.
    server.setReply(placePath, FakeReply::envelope("00", "ok", {{"depositId", "D1"}, {"payId", "P1"}, {"payStatus", "2"}}));
    place(cashOrder());
    ReceiveEarnestMoneyViewModel::DepositOrder table = scanOrder();
    table.busiOrderId = QStringLiteral("B77");
    table.remark = QStringLiteral("包间");
    place(table);
    ASSERT_EQ(server.requestsTo(placePath).size(), 2);
    // The whole text is compared so that an extra, missing or moved key fails. Texts left unset go
    // out as "", while the unset table order id goes out as null with its key present; the amount
    // stays a number.
    EXPECT_EQ(body(placePath, 0).dump(),
              (Json{{"customerPhoneCountryDialCode", "852"}, {"customerPhoneNo", "91234567"}, {"customerName", " 陈小姐 "},
                    {"paperVoucherNo", ""}, {"amount", 8880}, {"type", "2"}, {"remark", ""}, {"busiOrderId", nullptr},
                    {"requestPayId", "U1170000000000123"}, {"payType", "1"}, {"authCode", ""}, {"cashierType", "1"},
                    {"paymentName", "现金"}, {"paymentNameId", "C1"}})
                  .dump());
    // Checks just fields in which the table order differs from the first one.
    const Json second = body(placePath, 1);
    EXPECT_EQ(second["busiOrderId"], "B77");
    EXPECT_EQ(second["authCode"], "287654321098765432");
    EXPECT_EQ(second["cashierType"], "2");
    EXPECT_EQ(second["remark"], "包间");
    EXPECT_EQ(outcomes, (QList<bool>{true, true}));
    EXPECT_TRUE(dialogs(QStringLiteral("PendingDialog")).isEmpty()) << "a paid deposit needs no dialog";
}

// Each answer of the placing: paid and not paid end at once; waiting opens the cash dialog; a
// refusal shows the server's message and ends silently; an unknown status does nothing; a lost
// answer waits in the dialog with empty ids.
TEST_F(ReceiveDepositTest, eachPlacingAnswerEndsOrWaits)
{
    // An empty outcome means the callback was not called, which holds both for a refusal and for a
    // waiting dialog; the waiting flag tells those two apart.
    struct Case {
        const char *name;
        FakeReply reply;
        QList<bool> outcome;
        bool payFailed;
        bool waiting;
        const char *toast;
        // The deposit the waiting dialog asks about: the answer's, else none (asked by the request id).
        const char *depositId = "";
    };
    // An answer that may hide a payment (lost, unreadable, a success without a known status)
    // waits and asks, as one the server says is waiting does; only a decision or a refusal ends.
    const Case cases[] = {
        {"paid", FakeReply::envelope("00", "ok", {{"payStatus", "2"}}), {true}, false, false, nullptr},
        {"failed", FakeReply::envelope("00", "ok", {{"payStatus", "3"}}), {false}, true, false, nullptr},
        {"closed", FakeReply::envelope("00", "ok", {{"payStatus", "6"}}), {false}, true, false, nullptr},
        {"waiting", FakeReply::envelope("00", "ok", {{"depositId", "D1"}, {"payId", "P1"}, {"payStatus", "0"}}), {}, false, true,
         nullptr, "D1"},
        {"unknown status", FakeReply::envelope("00", "ok", {{"depositId", "D1"}, {"payStatus", "9"}}), {}, false, true, nullptr,
         "D1"},
        {"no status", FakeReply::envelope("00", "ok"), {}, false, true, nullptr},
        {"unreadable", FakeReply::text("<html>502 Bad Gateway</html>"), {}, false, true, nullptr},
        {"refused", FakeReply::envelope("EB0101", "定金单号重复"), {}, false, false, "定金单号重复"},
    };
    // The request log is not cleared between rounds, so the expected number of queries is a
    // running total. Four of the eight rows wait, which makes it 4 after the loop.
    int waits = 0;
    // The waiting dialog's own query finds the payment still waiting.
    server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", "1"}}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        toasts.toasts.clear();
        // Queued for this round's single placing, while the query reply set above the loop stands
        // for every round.
        server.enqueueReply(placePath, c.reply);
        place(cashOrder());
        waits += c.waiting ? 1 : 0;
        EXPECT_EQ(outcomes, c.outcome);
        EXPECT_EQ(dialogs(QStringLiteral("PayFailedDialog")).size(), c.payFailed ? 1 : 0);
        EXPECT_EQ(dialogs(QStringLiteral("CashWaitPayDialog")).size(), c.waiting ? 1 : 0);
        // Separates a refusal from a wait: both leave outcomes empty, but only the wait returns
        // true.
        EXPECT_EQ(lastPending, c.waiting) << "the outcome is still to come only while a dialog waits";
        EXPECT_EQ(toasts.messages(), c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList());
        if (c.waiting) {
            ASSERT_NE(cashWait(), nullptr);
            ASSERT_TRUE(cashWait()->state().payRowsInfo.has_value());
            EXPECT_EQ(cashWait()->state().payRowsInfo->depositId, QString::fromLatin1(c.depositId));
            EXPECT_EQ(cashWait()->state().payRowsInfo->amount, 8880);
            // The dialog asks for the status as soon as it waits.
            ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == waits && !cashWait()->queryRunning(); }));
        }
        // Closes this round's dialogs so that the counts of the next round start from zero. A
        // waiting dialog's query has been awaited by then and cannot slip into a later count.
        AppNavigator &nav = AppNavigator::instance();
        while (!nav.stack().isEmpty() && nav.stack().last().dialog)
            nav.closeDialog(nav.stack().last().id);
    }
    EXPECT_EQ(server.requestsTo(queryPath).size(), waits) << "only the waiting dialogs ask for the status";

    // A lost answer: the cash dialog queries by the request id with empty ids.
    outcomes.clear();
    // Restarts the count, so that index 0 below is the query of the lost attempt.
    server.clearRequests();
    server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", "1"}}));
    server.enqueueReply(placePath, FakeReply::drop());
    place(cashOrder());
    EXPECT_TRUE(outcomes.isEmpty());
    ASSERT_EQ(dialogs(QStringLiteral("CashWaitPayDialog")).size(), 1);
    ASSERT_NE(cashWait(), nullptr);
    ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == 1; }));
    // The missing ids are sent as empty strings, not null, with the request id of the order as the
    // one value that identifies the payment.
    EXPECT_EQ(body(queryPath, 0), (Json{{"depositId", ""}, {"payId", ""}, {"requestPayId", "U1170000000000123"}}));
}

// What the status queries decide: paid closes the dialog and reports true; not paid closes it,
// shows the failure and reports false; "NEB7003" closes the order as well; other answers and
// errors keep waiting. The outcome is reported once, however many queries answer.
TEST_F(ReceiveDepositTest, statusQueriesDecideOnceAndCloseTheirOwnDialog)
{
    struct Case {
        const char *name;
        FakeReply answer;
        QList<bool> outcome;
        bool open;
        bool payFailed;
        bool orderClosed;
    };
    // The table separates a decision from a mere lack of news: EB9999 leaves the dialog open with
    // nothing reported, while NEB7003 ends the attempt as not paid and also posts a close.
    const Case cases[] = {
        {"paid", FakeReply::envelope("00", "ok", {{"payStatus", "2"}}), {true}, false, false, false},
        {"failed", FakeReply::envelope("00", "ok", {{"payStatus", "4"}}), {false}, false, true, false},
        {"still waiting", FakeReply::envelope("00", "ok", {{"payStatus", "1"}}), {}, true, false, false},
        {"a query error", FakeReply::envelope("EB9999", "稍后再试"), {}, true, false, false},
        {"the status query failed", FakeReply::envelope("NEB7003", "查询失败"), {false}, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        toasts.toasts.clear();
        server.clearRequests();
        server.enqueueReply(placePath, FakeReply::envelope("00", "ok", {{"depositId", "D2"}, {"payId", "P2"}, {"payStatus", "1"}}));
        server.setReply(closePath, FakeReply::envelope("00", "ok"));
        // The dialog's first query, at once, finds the payment still waiting.
        server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", "1"}}));
        place(cashOrder());
        CashWaitPayDialogState *wait = cashWait();
        ASSERT_NE(wait, nullptr);
        // Becomes null when the state object is destroyed, which shows that the dialog is really
        // gone. After that the raw pointer must not be used.
        const QPointer<CashWaitPayDialogState> guard(wait);
        // The first query has to be finished before the reply is swapped below; otherwise it could
        // pick up the answer meant for the tapped one, and the round would decide a query early.
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == 1 && !wait->queryRunning(); }));
        // Another dialog opened above the waiting one stays: only the attempt's own dialog closes.
        PayDialogs::MessageInputs other;
        // With this dialog on top, closing whatever is uppermost would remove the wrong one; the
        // attempt has to close its dialog by its own id.
        DialogUtils::present(PayDialogs::iKnow, other);
        server.setReply(queryPath, c.answer);
        wait->checkPaymentResultTapped();
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == 2; }));
        // Waits for both effects, the report and the fate of the dialog. In rounds that stay open
        // the condition already holds, so the events processed next give a wrong late report the
        // chance to appear.
        ASSERT_TRUE(until([&] { return outcomes == c.outcome && guard.isNull() == !c.open; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(outcomes, c.outcome);
        EXPECT_EQ(dialogs(QStringLiteral("CashWaitPayDialog")).size(), c.open ? 1 : 0);
        EXPECT_EQ(dialogs(QStringLiteral("IKnowDialog")).size(), 1);
        EXPECT_EQ(dialogs(QStringLiteral("PayFailedDialog")).size(), c.payFailed ? 1 : 0);
        ASSERT_EQ(server.requestsTo(closePath).size(), c.orderClosed ? 1 : 0);
        if (c.orderClosed) {
            EXPECT_EQ(body(closePath, 0), (Json{{"depositId", "D2"}, {"payId", "P2"}}));
        }
        // Index 0 is the dialog's first query: it already carries both ids from the placing answer
        // besides the request id.
        EXPECT_EQ(body(queryPath, 0), (Json{{"depositId", "D2"}, {"payId", "P2"}, {"requestPayId", "U1170000000000123"}}));
        AppNavigator &nav = AppNavigator::instance();
        while (!nav.stack().isEmpty() && nav.stack().last().dialog)
            nav.closeDialog(nav.stack().last().id);
    }
}

// Cancelling a cash payment asks nothing, closes the order and then asks for the status at once:
// a payment made just before the cancel is reported paid, never both ways.
TEST_F(ReceiveDepositTest, cancellingCashClosesTheOrderAndLetsTheStatusDecide)
{
    struct Case {
        const char *name;
        const char *status;
        QList<bool> outcome;
    };
    // The cancel alone reports nothing. With "5" the query after it yields false, with "2" it
    // yields true although the user cancelled, and with "1" the outcome stays open.
    const Case cases[] = {{"closed", "5", {false}}, {"paid just before", "2", {true}}, {"not known yet", "1", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        server.clearRequests();
        server.enqueueReply(placePath, FakeReply::envelope("00", "ok", {{"depositId", "D3"}, {"payId", "P3"}, {"payStatus", "0"}}));
        server.setReply(closePath, FakeReply::envelope("00", "ok"));
        // The dialog's first query, at once, finds the payment still waiting.
        server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", "1"}}));
        place(cashOrder());
        ASSERT_NE(cashWait(), nullptr);
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == 1 && !cashWait()->queryRunning(); }));
        // Swapped only after the first query finished, so this status can reach only the query
        // that follows the cancel.
        server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", c.status}}));
        cashWait()->cancelTapped();
        ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == 2; }));
        ASSERT_TRUE(until([&] { return outcomes == c.outcome; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(outcomes, c.outcome);
        EXPECT_TRUE(dialogs(QStringLiteral("CancelScanPayAlertView")).isEmpty()) << "cash asks nothing";
        // The close is posted once in each round, including the one whose payment turns out to be
        // paid, since the status is asked only afterwards.
        ASSERT_EQ(server.requestsTo(closePath).size(), 1);
        EXPECT_EQ(body(closePath, 0), (Json{{"depositId", "D3"}, {"payId", "P3"}}));
        QStringList order;
        for (const CapturedRequest &r : server.requests())
            order << r.path.section(u'/', -1);
        // The log of a round reads place, query, close, query; mid(2) skips the first two and
        // leaves what the cancel caused.
        EXPECT_EQ(order.mid(2), (QStringList{"closeDepositOrder", "queryDepositOrderPayStatus"})) << "closed, then asked";
        AppNavigator &nav = AppNavigator::instance();
        while (!nav.stack().isEmpty() && nav.stack().last().dialog)
            nav.closeDialog(nav.stack().last().id);
    }
}

// The scan road: the scan dialog's code trimmed (none: empty); the scan-pay waiting dialog turns
// waiting 200 ms after it opened and queries with the answer's ids; cancelling asks first.
TEST_F(ReceiveDepositTest, theScanRoadWaitsInTheScanPayDialog)
{
    // Opened before the first scan so that the check at the end covers the scanned code, the
    // placing and the queries alike.
    LogCapture log;
    AppNavigator &nav = AppNavigator::instance();
    // Started rather than waited for: scanPay stays suspended until its dialog closes, and the
    // test itself has to close it.
    Pending<QString> none = start(vm->scanPay(8880));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ScanPayByTextFormDialog")).isEmpty(); }));
    EXPECT_EQ(dialogs(QStringLiteral("ScanPayByTextFormDialog")).first().arguments.value(QStringLiteral("amount")).toLongLong(), 8880);
    // The amount was fixed by the form, so the scan dialog must not offer to change it.
    EXPECT_FALSE(dialogs(QStringLiteral("ScanPayByTextFormDialog")).first().arguments.value(QStringLiteral("editPrice")).toBool());
    // Closed without a result, as when the user dismisses it; scanPay then returns an empty code.
    nav.closeDialog(dialogs(QStringLiteral("ScanPayByTextFormDialog")).first().id);
    EXPECT_EQ(none.wait(), QString());
    Pending<QString> read = start(vm->scanPay(8880));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("ScanPayByTextFormDialog")).isEmpty(); }));
    ScanResult scanned;
    // Spaces on both sides, as the trimmed code is expected back below.
    scanned.payCode = QStringLiteral("  287654321098765432 ");
    scanned.payMoney = 8880;
    nav.closeDialog(dialogs(QStringLiteral("ScanPayByTextFormDialog")).first().id, scanned.toVariant());
    EXPECT_EQ(read.wait(), QStringLiteral("287654321098765432"));

    server.enqueueReply(placePath, FakeReply::envelope("00", "ok", {{"depositId", "D4"}, {"payId", "P4"}, {"payStatus", "1"}}));
    server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", "1"}}));
    // The lambda takes its inputs as parameters because they are copied into the coroutine's
    // frame. Captures would live in the temporary lambda object, which is gone after this
    // statement while the coroutine is still suspended. The returned true says only that placing
    // has finished.
    Pending<bool> placing = start([](ReceiveEarnestMoneyViewModel *m, ReceiveEarnestMoneyViewModel::DepositOrder o,
                                     QList<bool> *out) -> QCoro::Task<bool> {
        ReceiveEarnestMoneyViewModel::PayCallback record = [out](bool paid) { *out << paid; };
        co_await m->placeDepositOrder(std::move(o), std::move(record));
        co_return true;
    }(vm.get(), scanOrder(), &outcomes));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("WaitPayDialog2")).isEmpty(); }));
    EXPECT_TRUE(server.requestsTo(queryPath).isEmpty()) << "loading until the event";
    // 199 ms must leave the placing suspended and the next 1 ms must release it, which pins the
    // delay to exactly 200 ms.
    clock.advance(199);
    EXPECT_FALSE(placing.done());
    clock.advance(1);
    EXPECT_TRUE(placing.wait());
    ASSERT_TRUE(until([&] { return server.requestsTo(queryPath).size() == 1; }));
    EXPECT_EQ(body(queryPath, 0), (Json{{"depositId", "D4"}, {"payId", "P4"}, {"requestPayId", "U1170000000000123"}}));

    // Cancel: asks "scan_pay_tips1"; keeping the payment posts nothing, cancelling closes the order.
    auto *state = qobject_cast<ScanPayWaitDialogState *>(
        dialogs(QStringLiteral("WaitPayDialog2")).first().arguments.value(QStringLiteral("dialogState")).value<QObject *>());
    ASSERT_NE(state, nullptr);
    state->cancelTapped();
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("CancelScanPayAlertView")).isEmpty(); }));
    // The answer false keeps the payment: the waiting dialog's state stays usable and is tapped
    // again below.
    nav.closeDialog(dialogs(QStringLiteral("CancelScanPayAlertView")).first().id, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requestsTo(closePath).isEmpty());
    server.setReply(closePath, FakeReply::envelope("00", "ok"));
    // Set before the second cancel, because the status is asked right after the close and has to
    // find "5" by then.
    server.setReply(queryPath, FakeReply::envelope("00", "ok", {{"payStatus", "5"}}));
    state->cancelTapped();
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("CancelScanPayAlertView")).isEmpty(); }));
    nav.closeDialog(dialogs(QStringLiteral("CancelScanPayAlertView")).first().id, true);
    // Compares the whole list, so the answer false to the first question cannot have added an
    // entry of its own.
    ASSERT_TRUE(until([&] { return outcomes == QList<bool>{false}; }));
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("WaitPayDialog2")).isEmpty(); }));
    EXPECT_EQ(body(closePath, 0), (Json{{"depositId", "D4"}, {"payId", "P4"}}));
    EXPECT_EQ(dialogs(QStringLiteral("PayFailedDialog")).size(), 1);

    // The order placed above carried both the code and the phone number, so both had the chance to
    // reach the log.
    const QString lines = log.lines().join(u'\n');
    EXPECT_FALSE(lines.contains(QStringLiteral("287654321098765432"))) << "the pay code never reaches a log line";
    EXPECT_FALSE(lines.contains(QStringLiteral("91234567"))) << "nor the phone number";
}

// The form's own rules beside the checks: the phone keypad's limit by country, the voucher number
// refusing Chinese letters, the trailing point of the amount, the cash name in the confirmation,
// and the remark brought into view 800 ms after it took the focus.
TEST_F(ReceiveDepositTest, theFormKeepsItsInputsToTheirRules)
{
    ReceiveEarnestMoneyMainState form;
    ASSERT_NE(form.viewModel(), nullptr) << "the form holds the shared receive state";
    struct Country {
        const char *dial;
        std::optional<qint64> length;
        int limit;
    };
    // The limit follows the country's length only in some cases: 852 gives 8 and 86 gives 11, but
    // 44 gives 30 although its length is 10, as does 853 without a length. Neighbouring rows need
    // different dial codes, since choosing the current one again is ignored.
    for (const Country &c : {Country{"852", 8, 8}, Country{"853", std::nullopt, 30}, Country{"44", 10, 30},
                             Country{"86", 11, 11}}) {
        SCOPED_TRACE(c.dial);
        CountryVoList country;
        country.countryDialCode = QString::fromLatin1(c.dial);
        country.phoneNumLength = c.length;
        form.viewModel()->areaCodeChange(country);
        EXPECT_EQ(form.phoneMaxLength(), c.limit);
    }
    // Takes the old and the edited text and returns what the field should hold; Latin letters and
    // digits pass.
    EXPECT_EQ(form.acceptPaperVoucherEdit(QStringLiteral("A1"), QStringLiteral("A1b")), QStringLiteral("A1b"));
    EXPECT_EQ(form.acceptPaperVoucherEdit(QStringLiteral("A1"), QStringLiteral("A1号")), QStringLiteral("A1"));
    // The result is not simply the old text: the Chinese letter already in "A单1" goes as well,
    // leaving "A1".
    EXPECT_EQ(form.acceptPaperVoucherEdit(QStringLiteral("A单1"), QStringLiteral("A单1号")), QStringLiteral("A1"));
    form.amount()->setText(QStringLiteral("12."));
    form.amountKeypadClosed();
    EXPECT_EQ(form.amount()->text(), QStringLiteral("12"));
    // A second close finds no trailing point and must not cut a digit.
    form.amountKeypadClosed();
    EXPECT_EQ(form.amount()->text(), QStringLiteral("12"));
    // Taken from the messages rather than written out, so the check holds in whichever language is
    // active.
    const QString cash = Messages::text("hc_cash");
    EXPECT_EQ(ReceiveEarnestMoneyMainState::confirmationName(cash + QStringLiteral("(前台)")), cash);
    // Shares a character with the Chinese word for cash but does not contain that name, so it
    // stays whole.
    EXPECT_EQ(ReceiveEarnestMoneyMainState::confirmationName(QStringLiteral("备用金")), QStringLiteral("备用金"));

    QSignalSpy intoView(&form, &ReceiveEarnestMoneyMainState::remarkIntoView);
    form.remarkFocused();
    // One millisecond short of the delay nothing may be emitted; the next one emits exactly once.
    clock.advance(799);
    EXPECT_EQ(intoView.size(), 0);
    clock.advance(1);
    EXPECT_EQ(intoView.size(), 1);
}

} // namespace receive_earnest_money_view_model_test
