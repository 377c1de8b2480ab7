// A back-office refund is kept in the settings store from before its request leaves until an
// answer settles it; a program killed while the request was on its way finds it after the next
// login, looks the order up and tells the manager what the server shows. Through the program's
// wiring (AppStart::installServices, the refund controller, the login's home step) against the
// fake merchant server; the kill is a real SIGKILL of this program started again as a child.

#include "global/recovery_flow_fixture.h"
#include "log_capture.h"

#include "module/login/login_logic.h"
#include "module/order_detail/refund_dialog_logic.h"
#include "net/local/sp_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/service/money_action_book.h"
#include "screenshot.h"

#include <QDir>
#include <QProcess>

namespace {

using ActionJson = nlohmann::ordered_json;

const QString actionGoodsPath = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString actionFeesPath = QStringLiteral("shop/tessaryBusi/v1/orderFee");
const QString actionFullRefundPath = QStringLiteral("shop/tessaryBusi/v1/orderRefund");
const QString actionPartRefundPath = QStringLiteral("shop/tessaryBusi/v1/partRefund");
const QString actionOrderDetailPath = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const char *const actionChildEnv = "CASHIER_TEST_MONEY_ACTION_CHILD";

class MoneyActionRecoveryTest : public RecoveryFlowTest {
protected:
    void TearDown() override
    {
        refund.reset();
        RecoveryFlowTest::TearDown();
    }

    // The refund controller of order BO1: one line of 2 × 650 and a fee of 300.
    RefundDialogLogic &openRefund()
    {
        server.setReply(actionGoodsPath,
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            ActionJson{{"rows", {{{"goodsId", "G1"}, {"spuName", "牛肉面"},
                                                                  {"skuNum", 2}, {"payPrice", "650"}}}}}));
        server.setReply(actionFeesPath,
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            ActionJson{{"detail", {{"orderFeeItemVOList",
                                                                    {{{"feeId", "F1"}, {"remark", "餐位费"},
                                                                      {"feeNum", 1}, {"payPrice", "300"}}}}}}}));
        // An order with more left to refund than its goods and fee come to.
        OrderDetailDialogs::RefundInputs inputs;
        inputs.orderNo = QStringLiteral("BO1");
        inputs.refundableAmount = 1'000'000;
        refund = std::make_unique<RefundDialogLogic>(inputs);
        EXPECT_TRUE(until([&] { return refund->revision() >= 2; }));
        return *refund;
    }

    static QList<MoneyAction> keptActions() { return MoneyActionBook::all(); }
    static void forgetAll()
    {
        for (const MoneyAction &action : MoneyActionBook::all())
            QCoro::waitFor(MoneyActionBook::forget(action.actionId));
    }

    static FakeReply orderShowing(qint64 refunded)
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"busiOrderId", "BO1"}, {"status", "4"}, {"refundAmount", refunded}}}});
    }
    static QString money(qint64 fen) { return CurrencySymbol::instance().getMoneyStr(fen); }

    std::unique_ptr<RefundDialogLogic> refund;
};

} // namespace

// The record is in the store when the refund reaches the server (for the whole order and for a
// part of it), and stays only when the answer was lost or could not be read.
TEST_F(MoneyActionRecoveryTest, aRefundIsKeptFromBeforeItLeavesUntilAnAnswerSettlesIt)
{
    struct Case {
        const char *name;
        int tab;
        FakeReply reply;
        bool keptAfter;
    };
    const std::vector<Case> cases = {
        {"whole order, refunded", 0, FakeReply::envelope(QStringLiteral("00")), false},
        {"whole order, refused by the server", 0, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no")), false},
        {"whole order, the reply is lost", 0, FakeReply::drop(), true},
        {"whole order, the reply cannot be read", 0, FakeReply::text("<html>busy</html>"), true},
        {"part, refunded", 1, FakeReply::envelope(QStringLiteral("00")), false},
        {"part, the reply is lost", 1, FakeReply::drop(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forgetAll();
        server.clearRequests();
        RefundDialogLogic &logic = openRefund();
        if (c.tab == 1)
            logic.selectedGoodsItem(true, 0);
        const QString path = c.tab == 0 ? actionFullRefundPath : actionPartRefundPath;
        std::optional<ActionJson> keptOnArrival;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(path))
                return std::nullopt;
            const auto kept = SpManager::getObjectList(QString::fromLatin1(MoneyActionBook::settingsKey));
            if (kept && kept->size() == 1)
                keptOnArrival = kept->front();
            return c.reply;
        });
        QCoro::waitFor(logic.commitRefundInfo(nullptr, c.tab));
        server.setResponder(nullptr);
        ASSERT_EQ(server.requestsTo(path).size(), 1);
        ASSERT_TRUE(keptOnArrival.has_value());
        EXPECT_EQ((*keptOnArrival)["kind"], "refund");
        EXPECT_EQ((*keptOnArrival)["target"], "BO1");
        EXPECT_EQ((*keptOnArrival)["shopId"], "S1");
        EXPECT_FALSE((*keptOnArrival)["actionId"].get<std::string>().empty());
        EXPECT_EQ(keptActions().size(), c.keptAfter ? 1 : 0);
    }
}

// After the next login: each kept refund of this shop is looked up once, the manager told in one
// notice, and the record forgotten once the server answered; one that cannot be looked up stays.
TEST_F(MoneyActionRecoveryTest, theNextLoginLooksAKeptRefundUpAndTellsTheManager)
{
    struct Case {
        const char *name;
        FakeReply answer;
        bool shown;
        bool keptAfter;
    };
    const std::vector<Case> cases = {
        {"the server shows the refund", orderShowing(1600), true, false},
        {"the server cannot be asked", FakeReply::withStatus(503), false, true},
    };
    LogCapture logs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        closeDialogs();
        forgetAll();
        server.clearRequests();
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(MoneyActionBook::action(MoneyAction::Kind::refund,
                                                                                   QStringLiteral("BO1"), 1600))));
        MoneyAction other = MoneyActionBook::action(MoneyAction::Kind::refund, QStringLiteral("X1"), 100);
        other.shopId = QStringLiteral("S9");
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(other)));
        server.setReply(actionOrderDetailPath, c.answer);

        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        const std::optional<QString> message = alertMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, c.shown ? Messages::text("interrupted_refund_shown", {QStringLiteral("BO1"), money(1600), money(1600)})
                                    : Messages::text("interrupted_refund_unknown", {QStringLiteral("BO1"), money(1600)}));
        const auto asked = bodies(actionOrderDetailPath);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0]["goodOrderNo"], "BO1");
        QStringList left;
        for (const MoneyAction &action : keptActions())
            left << action.target;
        EXPECT_EQ(left, c.keptAfter ? QStringList({QStringLiteral("BO1"), QStringLiteral("X1")})
                                    : QStringList({QStringLiteral("X1")}));
        // A look-up the server could not answer is logged; an answered one is not.
        EXPECT_EQ(logs.matching(QStringLiteral("未决资金操作: 退款 BO1 暂无法查询")).size(), c.keptAfter ? 1 : 0);
    }
}

// The child's side of the test below; skipped in an ordinary run. Sends a whole refund of BO1 to
// a route that never answers, says where its store is once the server holds the request, and
// waits there to be killed.
TEST_F(MoneyActionRecoveryTest, childSendsARefundThatNeverReturns)
{
    if (qEnvironmentVariableIsEmpty(actionChildEnv))
        GTEST_SKIP() << "runs only as a child of the refund kill test";
    RefundDialogLogic &logic = openRefund();
    server.setReply(actionFullRefundPath, FakeReply::hang());
    auto sending = logic.commitRefundInfo(nullptr, 0);
    ASSERT_TRUE(until([&] { return server.requestsTo(actionFullRefundPath).size() == 1; }));
    std::printf("home: %s\n", qgetenv("HOME").constData());
    std::printf("refund on its way: %s\n", qPrintable(SpManager::preferencesFilePath()));
    std::fflush(stdout);
    QEventLoop().exec();
}

// kill -9 while the refund is on its way, then the next start: the notice says what the server
// shows of the order, after a single look-up.
TEST_F(MoneyActionRecoveryTest, aRefundCutByAKillIsToldAfterTheRestart)
{
    if (!qEnvironmentVariableIsEmpty(actionChildEnv))
        GTEST_SKIP();
    const std::optional<ActionJson> taken = takeOverTheKilledChildsAction(
        QStringLiteral("MoneyActionRecoveryTest.childSendsARefundThatNeverReturns"), actionChildEnv, QStringLiteral("1"),
        "refund on its way: ");
    ASSERT_TRUE(taken.has_value());
    const ActionJson &record = *taken;
    EXPECT_EQ(record["kind"], "refund");
    EXPECT_EQ(record["target"], "BO1");
    const qint64 amount = record["amount"].get<qint64>();
    // The child sent a whole refund: its record holds what the order had left to refund.
    EXPECT_EQ(amount, 1'000'000);

    server.clearRequests();
    server.setReply(actionOrderDetailPath, orderShowing(amount));
    LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
    const std::optional<QString> message = alertMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, Messages::text("interrupted_refund_shown", {QStringLiteral("BO1"), money(amount), money(amount)}));
    EXPECT_EQ(bodies(actionOrderDetailPath).size(), 1);
    EXPECT_TRUE(keptActions().isEmpty());
}

// The notice as the manager sees it on a 1920 x 1080 screen, one line per interrupted refund:
// module/payment_recovery/interrupted_refunds_<language>.png.
TEST_F(MoneyActionRecoveryTest, theNoticeLooksLikeItsReference)
{
    if (!qEnvironmentVariableIsEmpty(actionChildEnv))
        GTEST_SKIP();
    for (const auto &[language, country] : std::vector<std::pair<const char *, const char *>>{
             {"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"en", "ES"}}) {
        SCOPED_TRACE(language + std::string("_") + country);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        closeDialogs();
        forgetAll();
        server.clearRequests();
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(
            MoneyActionBook::action(MoneyAction::Kind::refund, QStringLiteral("BO1"), 1600))));
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(
            MoneyActionBook::action(MoneyAction::Kind::refund, QStringLiteral("BO2"), 2180))));
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(actionOrderDetailPath))
                return std::nullopt;
            return r.bodyText().contains("BO1") ? orderShowing(1600) : FakeReply::withStatus(503);
        });
        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        ASSERT_TRUE(alertMessage().has_value());
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/payment_recovery/interrupted_refunds_%1_%2.png")
                                                          .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
        server.setResponder(nullptr);
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}
