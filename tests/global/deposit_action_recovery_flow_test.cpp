// The deposit actions that move money (a deposit received, refunded, transferred to income or used
// at a checkout) are
// kept in the settings store from before their request leaves until an answer settles them; a
// program killed while the request was on its way finds the record after the next login, looks
// the deposit up and tells the manager what the server shows. Through the program's wiring
// (AppStart::installServices, the deposit view models, the login's home step) against the fake
// merchant server; the kill is a real SIGKILL of this program started again as a child.

#include "global/recovery_flow_fixture.h"

#include "fake_deposit_records.h"
#include "module/earnest_money/cash_wait_pay_dialog_state.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/earnest_money/receive/receive_earnest_money_view_model.h"
#include "module/login/login_logic.h"
#include "net/local/sp_manager.h"
#include "pub/entity/codes/deposit_record_codes.h"
#include "pub/entity/deposit/earnest_money_list_deposit_model.h"
#include "pub/provider/currency_symbol.h"
#include "pub/service/money_action_book.h"
#include "screenshot.h"

#include <QDir>
#include <QPointer>
#include <QProcess>

namespace deposit_action_recovery_flow_test {

using Json = nlohmann::ordered_json;
using Kind = MoneyAction::Kind;

const QString placePath = QStringLiteral("shop/tessaryBusi/v1/placeDepositOrder");
const QString payStatusPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositOrderPayStatus");
const QString detailPath = QString::fromLatin1(FakeDepositRecords::detail);
const QString refundPath = QString::fromLatin1(FakeDepositRecords::refund);
const QString transferPath = QString::fromLatin1(FakeDepositRecords::transfer);
const char *const childEnv = "CASHIER_TEST_DEPOSIT_ACTION_CHILD";
const QString requestPayId = QStringLiteral("U1170000000000123");

// The action a case sends: a deposit received in cash or by scan, deposit 0001 refunded whole or
// in part, or transferred to income.
enum class Sent { receive, scanReceive, wholeRefund, partRefund, transfer };

const char *sentName(Sent sent)
{
    switch (sent) {
    case Sent::receive:
        return "receive";
    case Sent::scanReceive:
        return "scanReceive";
    case Sent::wholeRefund:
        return "wholeRefund";
    case Sent::partRefund:
        return "partRefund";
    case Sent::transfer:
        return "transfer";
    }
    return "";
}

std::optional<Sent> sentOf(const QByteArray &name)
{
    for (Sent sent : {Sent::receive, Sent::scanReceive, Sent::wholeRefund, Sent::partRefund, Sent::transfer})
        if (name == sentName(sent))
            return sent;
    return std::nullopt;
}

const QString &pathOf(Sent sent)
{
    if (sent == Sent::receive || sent == Sent::scanReceive)
        return placePath;
    return sent == Sent::transfer ? transferPath : refundPath;
}

// The record each action leaves: its kind, what it is on, its amount and what the manager knows it by.
struct KeptFields {
    const char *kind;
    QString target;
    qint64 amount;
    QString label;
};

KeptFields keptFieldsOf(Sent sent)
{
    switch (sent) {
    case Sent::receive:
        return {"depositReceive", requestPayId, 8880, QStringLiteral("现金")};
    case Sent::scanReceive:
        return {"depositReceive", requestPayId, 8880, QStringLiteral("微信")};
    case Sent::wholeRefund:
        return {"depositRefund", QStringLiteral("0001"), 4600, QStringLiteral("DJ0001")};
    case Sent::partRefund:
        return {"depositRefund", QStringLiteral("0001"), 1200, QStringLiteral("DJ0001")};
    case Sent::transfer:
        return {"depositTransfer", QStringLiteral("0001"), 4600, QStringLiteral("DJ0001")};
    }
    return {};
}

QString money(qint64 fen) { return CurrencySymbol::instance().getMoneyStr(fen); }

QString statusLabel(const char *code) { return Messages::text(DepositStatus::labelKey(QString::fromLatin1(code))); }

// Deposit 0001 as the server shows it now: its status and what is left of it.
Json depositNow(const char *status, qint64 remain)
{
    Json detail = FakeDepositRecords::detailOf("0001", status, "1", Json::array({FakeDepositRecords::entry("1", 10000)}));
    detail["baseInfo"]["remainAmount"] = remain;
    return detail;
}

FakeReply payStatus(const char *status)
{
    return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                               {{"depositId", "0001"}, {"payId", "P1"}, {"payStatus", status}});
}

class DepositActionRecoveryTest : public RecoveryFlowTest {
protected:
    void SetUp() override
    {
        RecoveryFlowTest::SetUp();
        deposits.details.insert(QStringLiteral("0001"), depositNow("1", 4600));
        server.setResponder([this](const CapturedRequest &r) { return deposits.respond(r); });
    }
    void TearDown() override
    {
        records.reset();
        receiving.reset();
        RecoveryFlowTest::TearDown();
    }

    // The records tab with deposit 0001 (received, 46.00 left) selected and its detail shown.
    EarnestMoneyDetailViewModel &showDeposit()
    {
        records = std::make_unique<EarnestMoneyDetailViewModel>();
        const auto row = EarnestMoneyListDepositModel::Rows::fromJson(FakeDepositRecords::row("0001", "1"));
        EXPECT_TRUE(row.has_value());
        records->changeSelectedDetailListModel(*row);
        EXPECT_TRUE(until([&] { return records->shownDepositId() == QStringLiteral("0001"); }));
        return *records;
    }

    static ReceiveEarnestMoneyViewModel::DepositOrder cashOrder()
    {
        ReceiveEarnestMoneyViewModel::DepositOrder o;
        o.customerPhoneCountryDialCode = QStringLiteral("86");
        o.customerPhoneNo = QStringLiteral("13912345678");
        o.amount = 8880;
        o.type = QStringLiteral("1");
        o.requestPayId = requestPayId;
        o.payType = QStringLiteral("1");
        o.cashierType = QStringLiteral("1");
        o.paymentName = QStringLiteral("现金");
        o.paymentNameId = QStringLiteral("C1");
        return o;
    }
    // Its customer's pay code is never kept.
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

    // Sends the action; the task runs until its answer is handled.
    QCoro::Task<bool> send(Sent sent)
    {
        switch (sent) {
        case Sent::receive:
            receiving = std::make_unique<ReceiveEarnestMoneyViewModel>();
            return receiving->placeDepositOrder(cashOrder(), [](bool) {});
        case Sent::scanReceive:
            receiving = std::make_unique<ReceiveEarnestMoneyViewModel>();
            return receiving->placeDepositOrder(scanOrder(), [](bool) {});
        case Sent::wholeRefund:
            return showDeposit().refundDeposit(QStringLiteral("0001"), QStringLiteral("1"), std::nullopt,
                                               QStringLiteral("顾客取消"), QStringLiteral("1"));
        case Sent::partRefund:
            return showDeposit().refundDeposit(QStringLiteral("0001"), QStringLiteral("0"), 1200,
                                               QStringLiteral("顾客取消"), QStringLiteral("1"));
        case Sent::transfer:
            return showDeposit().transferDeposit(QStringLiteral("0001"));
        }
        return showDeposit().transferDeposit(QString());
    }

    static QList<MoneyAction> kept() { return MoneyActionBook::all(); }
    static void forgetAll()
    {
        for (const MoneyAction &action : MoneyActionBook::all())
            QCoro::waitFor(MoneyActionBook::forget(action.actionId));
    }
    static void keep(MoneyAction::Kind kind, const QString &target, qint64 amount, const QString &label)
    {
        MoneyAction action = MoneyActionBook::action(kind, target, amount);
        action.label = label;
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(action)));
    }

    FakeDepositRecords deposits;
    std::unique_ptr<EarnestMoneyDetailViewModel> records;
    std::unique_ptr<ReceiveEarnestMoneyViewModel> receiving;
};

} // namespace deposit_action_recovery_flow_test

using namespace deposit_action_recovery_flow_test;

// The record is in the store when the action reaches the server, holds what identifies it and its
// amount, and stays only when the answer does not settle it: a lost or unreadable reply, or (for a
// deposit received) a payment still open.
TEST_F(DepositActionRecoveryTest, aDepositActionIsKeptFromBeforeItLeavesUntilAnAnswerSettlesIt)
{
    struct Case {
        const char *name;
        Sent sent;
        FakeReply reply;
        bool keptAfter;
    };
    const FakeReply refused = FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no"));
    const FakeReply lost = FakeReply::drop();
    const FakeReply unreadable = FakeReply::text("<html>busy</html>");
    const FakeReply taken = FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"));
    const std::vector<Case> cases = {
        {"receive, paid", Sent::receive, payStatus("2"), false},
        {"receive, not paid", Sent::receive, payStatus("3"), false},
        {"receive, waiting to be paid", Sent::receive, payStatus("0"), true},
        {"receive, refused by the server", Sent::receive, refused, false},
        {"receive, the reply is lost", Sent::receive, lost, true},
        {"receive, the reply cannot be read", Sent::receive, unreadable, true},
        {"scan receive, paid", Sent::scanReceive, payStatus("2"), false},
        {"scan receive, refused by the server", Sent::scanReceive, refused, false},
        {"scan receive, the reply cannot be read", Sent::scanReceive, unreadable, true},
        {"whole refund, refunded", Sent::wholeRefund, taken, false},
        {"whole refund, refused by the server", Sent::wholeRefund, refused, false},
        {"whole refund, the reply is lost", Sent::wholeRefund, lost, true},
        {"whole refund, the reply cannot be read", Sent::wholeRefund, unreadable, true},
        {"part refund, refunded", Sent::partRefund, taken, false},
        {"part refund, the reply is lost", Sent::partRefund, lost, true},
        {"transfer, transferred", Sent::transfer, taken, false},
        {"transfer, refused by the server", Sent::transfer, refused, false},
        {"transfer, the reply is lost", Sent::transfer, lost, true},
        {"transfer, the reply cannot be read", Sent::transfer, unreadable, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeDialogs();
        forgetAll();
        server.clearRequests();
        const QString path = pathOf(c.sent);
        std::optional<Json> keptOnArrival;
        // The look-up that follows an answer that settles nothing finds the server unable to tell.
        bool arrived = false;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(payStatusPath))
                return payStatus("0");
            if (arrived && r.path.endsWith(detailPath))
                return FakeReply::withStatus(503);
            if (!r.path.endsWith(path))
                return deposits.respond(r);
            arrived = true;
            const auto stored = SpManager::getObjectList(QString::fromLatin1(MoneyActionBook::settingsKey));
            if (stored && stored->size() == 1)
                keptOnArrival = stored->front();
            return c.reply;
        });
        // An answer that may hide a payment waits in the scan-pay dialog, which turns to waiting
        // on the clock.
        Pending<bool> sending = start(send(c.sent));
        ASSERT_TRUE(until([&] {
            if (!sending.done())
                clock.advance(100);
            return sending.done();
        }));
        ASSERT_EQ(server.requestsTo(path).size(), 1);
        ASSERT_TRUE(keptOnArrival.has_value());
        const KeptFields expected = keptFieldsOf(c.sent);
        EXPECT_EQ((*keptOnArrival)["kind"], expected.kind);
        EXPECT_EQ((*keptOnArrival)["target"], expected.target.toStdString());
        EXPECT_EQ((*keptOnArrival)["amount"], expected.amount);
        EXPECT_EQ((*keptOnArrival)["label"], expected.label.toStdString());
        EXPECT_EQ((*keptOnArrival)["shopId"], "S1");
        EXPECT_FALSE((*keptOnArrival)["actionId"].get<std::string>().empty());
        EXPECT_EQ(keptOnArrival->dump().find("287654321098765432"), std::string::npos) << "no pay code";
        EXPECT_EQ(kept().size(), c.keptAfter ? 1 : 0);
    }
    closeDialogs();
}

// A deposit received whose payment was still open when the placing answered stays kept while the
// waiting dialog's status answers decide nothing, and goes once one decides it (paid or failed).
TEST_F(DepositActionRecoveryTest, aDepositReceivedGoesOnceItsPaymentIsDecided)
{
    for (const auto &[status, keptAfter] :
         std::vector<std::pair<const char *, bool>>{{"2", false}, {"4", false}, {"1", true}}) {
        SCOPED_TRACE(status);
        closeDialogs();
        forgetAll();
        server.clearRequests();
        const char *answer = "0";
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(placePath))
                return payStatus("0");
            if (r.path.endsWith(payStatusPath))
                return payStatus(answer);
            return deposits.respond(r);
        });
        ASSERT_TRUE(QCoro::waitFor(send(Sent::receive))) << "the waiting dialog follows the payment";
        QPointer<CashWaitPayDialogState> wait;
        ASSERT_TRUE(until([&] {
            pump();
            for (const NavEntry &e : nav().stack())
                if (e.dialog && e.source.toString().contains(QLatin1String("CashWaitPayDialog")))
                    wait = qobject_cast<CashWaitPayDialogState *>(
                        e.arguments.value(QStringLiteral("dialogState")).value<QObject *>());
            return wait && !server.requestsTo(payStatusPath).isEmpty() && !wait->queryRunning();
        }));
        EXPECT_EQ(kept().size(), 1) << "the opening query found it still waiting";
        answer = status;
        wait->checkPaymentResultTapped();
        ASSERT_TRUE(until([&] { return server.requestsTo(payStatusPath).size() == 2 && (!wait || !wait->queryRunning()); }));
        EXPECT_EQ(kept().size(), keptAfter ? 1 : 0);
        server.setResponder([this](const CapturedRequest &r) { return deposits.respond(r); });
    }
    closeDialogs();
}

// After the next login: each kept deposit action of this shop is looked up once, the manager told
// what the server shows, and the record forgotten once the server answered what it was asked;
// one that cannot be looked up (or whose payment is still open) stays for the next login.
TEST_F(DepositActionRecoveryTest, theNextLoginLooksAKeptDepositActionUpAndTellsTheManager)
{
    struct Case {
        const char *name;
        Kind kind;
        // The server's answer to the look-up: the payment's status, or the deposit's detail.
        FakeReply answer;
        QString message;
        bool keptAfter;
    };
    const QString cash = QStringLiteral("现金");
    const QString number = QStringLiteral("DJ0001");
    const FakeReply cannotAsk = FakeReply::withStatus(503);
    const FakeReply noSuchDeposit = FakeReply::envelope(QStringLiteral("99"), QStringLiteral("no such deposit"));
    const std::vector<Case> cases = {
        {"receive, paid", Kind::depositReceive, payStatus("2"),
         Messages::text("interrupted_deposit_receive_paid", {cash, money(8880), number, statusLabel("1"), money(4600)}),
         false},
        {"receive, not paid", Kind::depositReceive, payStatus("3"),
         Messages::text("interrupted_deposit_receive_not_paid", {cash, money(8880)}), false},
        {"receive, closed by the server", Kind::depositReceive,
         FakeReply::envelope(QStringLiteral("NEB7003"), QStringLiteral("closed")),
         Messages::text("interrupted_deposit_receive_not_paid", {cash, money(8880)}), false},
        {"receive, still waiting to be paid", Kind::depositReceive, payStatus("1"),
         Messages::text("interrupted_deposit_receive_under_way", {cash, money(8880)}), true},
        {"receive, the server cannot be asked", Kind::depositReceive, cannotAsk,
         Messages::text("interrupted_deposit_receive_unknown", {cash, money(8880)}), true},
        {"refund, refunded", Kind::depositRefund, FakeReply::envelope("00", "ok", depositNow("3", 0)),
         Messages::text("interrupted_deposit_refund_shown", {number, money(4600), statusLabel("3"), money(0)}), false},
        {"refund, the server cannot be asked", Kind::depositRefund, cannotAsk,
         Messages::text("interrupted_deposit_refund_unknown", {number, money(4600)}), true},
        {"transfer, not transferred", Kind::depositTransfer, FakeReply::envelope("00", "ok", depositNow("1", 4600)),
         Messages::text("interrupted_deposit_transfer_shown", {number, money(4600), statusLabel("1"), money(4600)}),
         false},
        {"transfer, the deposit cannot be read", Kind::depositTransfer, noSuchDeposit,
         Messages::text("interrupted_deposit_transfer_unknown", {number, money(4600)}), true},
        // Used at a checkout: the record holds the balance before the use.
        {"use, used up", Kind::depositUse, FakeReply::envelope("00", "ok", depositNow("2", 0)),
         Messages::text("interrupted_deposit_use_shown", {number, money(4600), statusLabel("2"), money(0)}), false},
        {"use, the server cannot be asked", Kind::depositUse, cannotAsk,
         Messages::text("interrupted_deposit_use_unknown", {number, money(4600)}), true},
        // Taken off an order: its status and balance now tell whether it is free again.
        {"release, back on the deposit", Kind::depositRelease, FakeReply::envelope("00", "ok", depositNow("1", 4600)),
         Messages::text("interrupted_deposit_release_shown", {number, statusLabel("1"), money(4600)}), false},
        {"release, the server cannot be asked", Kind::depositRelease, cannotAsk,
         Messages::text("interrupted_deposit_release_unknown", {number}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeDialogs();
        forgetAll();
        server.clearRequests();
        const bool receive = c.kind == Kind::depositReceive;
        keep(c.kind, receive ? requestPayId : QStringLiteral("0001"), receive ? 8880 : 4600, receive ? cash : number);
        MoneyAction other = MoneyActionBook::action(c.kind, QStringLiteral("0009"), 100);
        other.shopId = QStringLiteral("S9");
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(other)));
        const QString lookUp = receive ? payStatusPath : detailPath;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(lookUp))
                return c.answer;
            return deposits.respond(r);
        });

        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        const std::optional<QString> message = alertMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, c.message);
        const auto asked = bodies(lookUp);
        ASSERT_EQ(asked.size(), 1);
        if (receive) {
            EXPECT_EQ(asked[0]["requestPayId"], requestPayId.toStdString());
            EXPECT_EQ(server.requestsTo(placePath).size(), 0) << "nothing is received again";
        } else {
            EXPECT_EQ(asked[0]["depositId"], "0001");
            EXPECT_EQ(server.requestsTo(refundPath).size() + server.requestsTo(transferPath).size()
                          + server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit")).size()
                          + server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit")).size(),
                      0)
                << "nothing is refunded, transferred, used or released again";
        }
        QStringList left;
        for (const MoneyAction &action : kept())
            left << action.target;
        const QString target = receive ? requestPayId : QStringLiteral("0001");
        EXPECT_EQ(left, c.keptAfter ? QStringList({target, QStringLiteral("0009")}) : QStringList({QStringLiteral("0009")}));
        server.setResponder([this](const CapturedRequest &r) { return deposits.respond(r); });
    }
}

// The child's side of the test below; skipped in an ordinary run. Sends the action its
// environment names to a route that never answers, says where its store is once the server holds
// the request, and waits there to be killed.
TEST_F(DepositActionRecoveryTest, childSendsADepositActionThatNeverReturns)
{
    const std::optional<Sent> sent = sentOf(qgetenv(childEnv));
    if (!sent)
        GTEST_SKIP() << "runs only as a child of the deposit kill test";
    const QString path = pathOf(*sent);
    server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
        return r.path.endsWith(path) ? std::optional<FakeReply>(FakeReply::hang()) : deposits.respond(r);
    });
    auto sending = send(*sent);
    ASSERT_TRUE(until([&] { return server.requestsTo(path).size() == 1; }));
    std::printf("home: %s\n", qgetenv("HOME").constData());
    std::printf("requests of the action: %d\n", int(server.requestsTo(path).size()));
    std::printf("action on its way: %s\n", qPrintable(SpManager::preferencesFilePath()));
    std::fflush(stdout);
    QEventLoop().exec();
}

// kill -9 while each deposit action is on its way, then the next start: the notice says what the
// server shows of the deposit, after a single look-up, and the action is not sent again.
TEST_F(DepositActionRecoveryTest, aDepositActionCutByAKillIsToldAfterTheRestart)
{
    if (!qEnvironmentVariableIsEmpty(childEnv))
        GTEST_SKIP();
    struct Case {
        Sent sent;
        // What the server shows after the restart.
        FakeReply answer;
        QString message;
    };
    const std::vector<Case> cases = {
        {Sent::receive, payStatus("2"),
         Messages::text("interrupted_deposit_receive_paid",
                        {QStringLiteral("现金"), money(8880), QStringLiteral("DJ0001"), statusLabel("1"), money(4600)})},
        {Sent::wholeRefund, FakeReply::envelope("00", "ok", depositNow("3", 0)),
         Messages::text("interrupted_deposit_refund_shown", {QStringLiteral("DJ0001"), money(4600), statusLabel("3"), money(0)})},
        {Sent::transfer, FakeReply::envelope("00", "ok", depositNow("4", 0)),
         Messages::text("interrupted_deposit_transfer_shown", {QStringLiteral("DJ0001"), money(4600), statusLabel("4"), money(0)})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(sentName(c.sent));
        closeDialogs();
        forgetAll();
        QByteArray out;
        const std::optional<Json> taken = takeOverTheKilledChildsAction(
            QStringLiteral("DepositActionRecoveryTest.childSendsADepositActionThatNeverReturns"), childEnv,
            QString::fromLatin1(sentName(c.sent)), "action on its way: ", &out);
        ASSERT_TRUE(taken.has_value());
        EXPECT_TRUE(out.contains("requests of the action: 1\n")) << out.toStdString();
        const Json &record = *taken;
        const KeptFields expected = keptFieldsOf(c.sent);
        EXPECT_EQ(record["kind"], expected.kind);
        EXPECT_EQ(record["target"], expected.target.toStdString());

        server.clearRequests();
        const QString lookUp = c.sent == Sent::receive ? payStatusPath : detailPath;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(lookUp))
                return c.answer;
            return deposits.respond(r);
        });
        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        const std::optional<QString> message = alertMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, c.message);
        EXPECT_EQ(bodies(lookUp).size(), 1);
        EXPECT_EQ(server.requestsTo(pathOf(c.sent)).size(), 0) << "the action is not sent again";
        EXPECT_TRUE(kept().isEmpty());
        server.setResponder([this](const CapturedRequest &r) { return deposits.respond(r); });
    }
}

// The notice as the manager sees it on a 1920 x 1080 screen, one line per interrupted deposit
// action (a deposit received, a refund, a transfer the server could not be asked about):
// module/payment_recovery/interrupted_deposits_<language>.png; and the notice of two deposits
// taken off a bill, one the server shows and one it cannot be asked about:
// module/payment_recovery/interrupted_deposit_releases_<language>.png.
TEST_F(DepositActionRecoveryTest, theDepositNoticeLooksLikeItsReference)
{
    if (!qEnvironmentVariableIsEmpty(childEnv))
        GTEST_SKIP();
    for (const auto &[language, country] : std::vector<std::pair<const char *, const char *>>{
             {"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"en", "ES"}, {"fr", "FR"}, {"pt", "PT"}, {"ug", "CN"}}) {
        SCOPED_TRACE(language + std::string("_") + country);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        closeDialogs();
        forgetAll();
        server.clearRequests();
        keep(Kind::depositReceive, requestPayId, 8880, QStringLiteral("现金"));
        keep(Kind::depositRefund, QStringLiteral("0001"), 1200, QStringLiteral("DJ0001"));
        keep(Kind::depositTransfer, QStringLiteral("0002"), 4600, QStringLiteral("DJ0002"));
        keep(Kind::depositUse, QStringLiteral("0003"), 5000, QStringLiteral("DJ0003"));
        deposits.details.insert(QStringLiteral("0001"), depositNow("1", 3400));
        Json used = FakeDepositRecords::detailOf("0003", "2", "1", Json::array({FakeDepositRecords::entry("1", 5000)}));
        used["baseInfo"]["remainAmount"] = 0;
        deposits.details.insert(QStringLiteral("0003"), used);
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(payStatusPath))
                return payStatus("2");
            return deposits.respond(r);
        });
        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        ASSERT_TRUE(alertMessage().has_value());
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/payment_recovery/interrupted_deposits_%1_%2.png")
                                                          .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));

        closeDialogs();
        forgetAll();
        keep(Kind::depositRelease, QStringLiteral("0004"), 0, QStringLiteral("DJ0004"));
        keep(Kind::depositRelease, QStringLiteral("0005"), 0, QStringLiteral("DJ0005"));
        Json released = FakeDepositRecords::detailOf("0004", "1", "1", Json::array({FakeDepositRecords::entry("1", 2000)}));
        released["baseInfo"]["remainAmount"] = 2000;
        deposits.details.insert(QStringLiteral("0004"), released);
        deposits.details.remove(QStringLiteral("0005"));
        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        ASSERT_TRUE(alertMessage().has_value());
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/payment_recovery/interrupted_deposit_releases_%1_%2.png")
                                                          .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
        server.setResponder([this](const CapturedRequest &r) { return deposits.respond(r); });
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}
