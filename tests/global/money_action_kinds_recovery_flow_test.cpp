// The back-office money actions beside the order refund: a credit customer's repayment, a member
// recharge (cash or scan), the shift handover and the reverse settlement (after a restart). Each is kept in the settings store from before
// its request leaves until an answer settles it; a program killed while the request was on its
// way finds it after the next login, asks the server what it shows now and tells the manager.
// Through the program's wiring (AppStart::installServices, the real controllers, the recharge and
// scan dialogs, the login's home step) against the fake merchant server; the kill is a real
// SIGKILL of this program started again as a child.

#include "global/recovery_flow_fixture.h"
#include "log_capture.h"

#include "module/account_manager/account_repayment_logic.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/login/login_logic.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_recharge_state.h"
#include "net/local/sp_manager.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/manager/common_data_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "screenshot.h"

#include <QDir>
#include <QProcess>

#include <algorithm>

namespace {

using KindJson = nlohmann::ordered_json;

const QString kindBillsPath = QStringLiteral("order/orderSale/v1/creditListList");
const QString kindRepayPath = QStringLiteral("order/orderSale/v1/creditRepayment");
const QString kindCustomerPath = QStringLiteral("order/orderSale/v1/queryCreditUserInfo");
const QString kindMemberPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kindRulesPath = QStringLiteral("vip/memberMgt/v1/getMemberRecharge");
const QString kindTemplatesPath = QStringLiteral("marketing/market-coupon/v1/listCouponTemplate");
const QString kindRechargePath = QStringLiteral("shop/tessaryBusi/v1/vipRecharge");
const QString kindHandoverPath = QStringLiteral("report/tessaryReport/v1/handoverShift");
const QString kindShiftPath = QStringLiteral("report/tessaryReport/v1/queryHandoverShiftList");
const QString kindOrderPath = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const char *const kindChildEnv = "CASHIER_TEST_MONEY_KIND_CHILD";

// The road through which the cashier sends the action.
enum class Road { cashRepayment, scanRepayment, cashRecharge, scanRecharge, handover };

struct KindAction {
    const char *name;
    Road road;
    const char *kind;  // the record's kind
    QString path;      // the action's request
    const char *target; // what the record names: the customer, the member, the shift
    qint64 amount;
};

// Bill B1 of customer U0 (12.30 to repay), a custom recharge of 36.80 to member VM8, shift SL-9.
const std::vector<KindAction> &kindActions()
{
    static const std::vector<KindAction> all = {
        {"cash repayment", Road::cashRepayment, "repayment", kindRepayPath, "U0", 1230},
        {"scan repayment", Road::scanRepayment, "repayment", kindRepayPath, "U0", 1230},
        {"cash recharge", Road::cashRecharge, "recharge", kindRechargePath, "VM8", 3680},
        {"scan recharge", Road::scanRecharge, "recharge", kindRechargePath, "VM8", 3680},
        {"handover", Road::handover, "handover", kindHandoverPath, "SL-9", 0},
    };
    return all;
}

bool scans(Road road) { return road == Road::scanRepayment || road == Road::scanRecharge; }

// The bound of a wait for events on a loaded machine: a dialog, its requests and a restart's
// look-ups go at the speed of their events, this only stops a wait that would never end.
constexpr int kindWaitMs = 60000;

class MoneyActionKindsTest : public RecoveryFlowTest {
protected:
    void SetUp() override
    {
        RecoveryFlowTest::SetUp();
        offerCashAndScanForMoneyActions();
        server.setReply(kindBillsPath,
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                            {{"rows", {{{"creditOrderId", "B1"}, {"creditUserId", "U0"}, {"creditAmount", 1230},
                                                        {"remainRepaidAmount", 1230}, {"status", "2"}, {"type", "1"}}}},
                                             {"total", 1}}));
        server.setReply(kindMemberPath, memberShowing(12000));
        server.setReply(kindRulesPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                           {{"data", {{"rechargeRuleDTOList", KindJson::array()}}}}));
        server.setReply(kindTemplatesPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                               {{"data", {{"items", KindJson::array()}}}}));
    }
    void TearDown() override
    {
        closeDialogs();
        repayment.reset();
        handover.reset();
        withdrawMoneyActionMethods();
        RecoveryFlowTest::TearDown();
    }

    // Starts the action as the cashier does, up to the request (a scan road reads its code in the
    // scan dialog); the task ends once its controller is done with the answer.
    QCoro::Task<> start(const KindAction &action)
    {
        std::optional<QCoro::Task<>> task;
        switch (action.road) {
        case Road::cashRepayment:
        case Road::scanRepayment: {
            repayment = openRepaymentOfU0(action.road == Road::cashRepayment ? 0 : 1);
            task = repayment->confirmTask();
            break;
        }
        case Road::cashRecharge:
        case Road::scanRecharge: {
            MemberRechargeState *state = openRecharge();
            if (!state) {
                ADD_FAILURE() << "the recharge dialog did not open";
                return [] () -> QCoro::Task<> { co_return; }();
            }
            state->tapPayment(action.road == Road::cashRecharge ? 0 : 1);
            state->amount = QStringLiteral("36.80");
            task = state->submit();
            break;
        }
        case Road::handover:
            handover = std::make_unique<ChangeShiftMingDetailLogic>();
            handover->setShiftList(ShiftList(std::nullopt, 1766880249000, QStringLiteral("SL-9")));
            task = handover->runHandover();
            break;
        }
        if (scans(action.road))
            typeScanCode(kindWaitMs);
        return std::move(*task);
    }

    // The recharge dialog of member VM8, its member and rules in.
    MemberRechargeState *openRecharge() { return openMemberRecharge(QStringLiteral("VM8"), kindRulesPath, kindWaitMs); }

    // The server's answer that takes the action.
    static FakeReply taken(const KindAction &action)
    {
        switch (action.road) {
        case Road::cashRepayment:
        case Road::scanRepayment:
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"detail", {{"creditOrderId", "B1"}, {"payStatus", "2"}}}});
        case Road::cashRecharge:
        case Road::scanRecharge:
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"detail", {{"busiOrderId", "RO1"}, {"payId", "PY1"}, {"payStatus", "2"}}}});
        case Road::handover:
            break;
        }
        return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"));
    }
    // A scan the server still waits for the customer to confirm.
    static FakeReply waiting(const KindAction &action)
    {
        if (action.road == Road::scanRepayment)
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"detail", {{"creditOrderId", "B1"}, {"payStatus", "1"}}}});
        return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                   {{"detail", {{"busiOrderId", "RO1"}, {"payId", "PY1"}, {"payStatus", "1"}}}});
    }

    static FakeReply customerShowing(qint64 owed)
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"creditUserId", "U0"}, {"userName", "客户0"}, {"creditLimitUsed", owed}}}});
    }
    static FakeReply memberShowing(qint64 balance)
    {
        return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                   {{"data", {{"memberId", "VM8"}, {"tel", "13800138000"}, {"countryDialCode", "86"},
                                              {"cardType", "0"}, {"name", "王小明"}, {"balanceSum", balance},
                                              {"cardNo", "C8"}}}});
    }
    static FakeReply shiftShowing(const char *status)
    {
        return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                   {{"detail", {{"handoverShiftList", {{"shiftListId", "SL-9"}, {"shiftName", "早班"},
                                                                       {"createUserName", "王小明"}, {"shiftStatus", status}}}}}});
    }

    // What a kind is looked up by after a restart, and the key of the request that names it.
    static QString lookUpPath(const char *kind)
    {
        const std::string k = kind;
        return k == "repayment" ? kindCustomerPath
               : k == "recharge" ? kindMemberPath
               : k == "reverse"  ? kindOrderPath
                                 : kindShiftPath;
    }
    static const char *lookUpKey(const char *kind)
    {
        const std::string k = kind;
        return k == "repayment" ? "creditUserId" : k == "recharge" ? "memberId" : k == "reverse" ? "goodOrderNo" : "shiftListId";
    }
    // Order NO8 (id BO1, or another order's id) as the server shows it after a reverse settlement:
    // "1" waits to be paid again.
    static FakeReply orderShowing(const char *status, const char *busiOrderId = "BO1")
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"busiOrderId", busiOrderId}, {"goodOrderNo", "NO8"}, {"status", status}}}});
    }

    static void forgetAll()
    {
        for (const MoneyAction &action : MoneyActionBook::all())
            QCoro::waitFor(MoneyActionBook::forget(action.actionId));
    }
    static void keep(MoneyAction::Kind kind, const char *target, qint64 amount)
    {
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(MoneyActionBook::action(kind, QString::fromLatin1(target), amount))));
    }
    static QString money(qint64 fen) { return CurrencySymbol::instance().getMoneyStr(fen); }
    // The message of the notice on top, once the login's look-ups have all been answered.
    std::optional<QString> noticeMessage()
    {
        DialogActions *alert = nullptr;
        if (!until(
                [&] {
                    stage.processEvents();
                    for (const NavEntry &e : nav().stack())
                        if (e.dialog && e.source.toString().contains(QLatin1String("AlertControllerDialog")))
                            alert = qobject_cast<DialogActions *>(
                                e.arguments.value(QStringLiteral("actions")).value<QObject *>());
                    return alert != nullptr;
                },
                kindWaitMs))
            return std::nullopt;
        return alert->texts().value(QStringLiteral("message")).toString();
    }
    // Settles what is left on the stage: the dialogs closed, their controllers gone.
    void clearStage()
    {
        closeDialogs();
        stage.processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        repayment.reset();
        handover.reset();
    }

    std::unique_ptr<AccountRepaymentLogic> repayment;
    std::unique_ptr<ChangeShiftMingDetailLogic> handover;
};

// One action of the table a case: each has a case's time of its own.
class MoneyActionKindsEachTest : public MoneyActionKindsTest, public ::testing::WithParamInterface<size_t> {};

} // namespace

// The record is in the store when the action reaches the server, and goes once the server has
// answered: it took the action or refused it. A reply that was lost or could not be read, or a
// scan the server still waits for, leaves it kept.
TEST_P(MoneyActionKindsEachTest, isKeptFromBeforeItLeavesUntilAnAnswerSettlesIt)
{
    struct Case {
        const KindAction &action;
        const char *answer;
        FakeReply reply;
        bool keptAfter;
    };
    const KindAction &action = kindActions().at(GetParam());
    std::vector<Case> cases = {
        {action, "taken", taken(action), false},
        {action, "refused", FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("不行")), false},
        {action, "lost", FakeReply::drop(), true},
        {action, "unreadable", FakeReply::text("<html>busy</html>"), true},
    };
    if (scans(action.road))
        cases.push_back({action, "still waited for", waiting(action), true});
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.action.name) + ", " + c.answer);
        clearStage();
        forgetAll();
        server.clearRequests();
        std::optional<KindJson> keptOnArrival;
        // The look-up that follows an answer that settles nothing finds the server unable to tell.
        bool arrived = false;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (arrived && r.path.endsWith(lookUpPath(c.action.kind)))
                return FakeReply::withStatus(503);
            if (!r.path.endsWith(c.action.path))
                return std::nullopt;
            arrived = true;
            const auto kept = SpManager::getObjectList(QString::fromLatin1(MoneyActionBook::settingsKey));
            if (kept && kept->size() == 1)
                keptOnArrival = kept->front();
            return c.reply;
        });
        QCoro::waitFor(start(c.action));
        server.setResponder(nullptr);
        ASSERT_EQ(server.requestsTo(c.action.path).size(), 1);
        ASSERT_TRUE(keptOnArrival.has_value());
        EXPECT_EQ((*keptOnArrival)["kind"], c.action.kind);
        EXPECT_EQ((*keptOnArrival)["target"], c.action.target);
        EXPECT_EQ((*keptOnArrival)["amount"], c.action.amount);
        EXPECT_EQ((*keptOnArrival)["shopId"], "S1");
        EXPECT_FALSE((*keptOnArrival)["actionId"].get<std::string>().empty());
        EXPECT_EQ(MoneyActionBook::all().size(), c.keptAfter ? 1 : 0);
    }
}

// After the next login: each kept action of this shop is looked up once, the manager told in one
// notice what the server shows, and the record forgotten; one that cannot be looked up stays.
TEST_F(MoneyActionKindsTest, theNextLoginLooksEachKindUpAndTellsTheManager)
{
    struct Case {
        const char *name;
        MoneyAction::Kind kind;
        const char *target;
        qint64 amount;
        FakeReply answer;
        QString notice;
        bool keptAfter;
        // What the manager knows it by, and what the look-up names (the target when not given).
        const char *label = "";
        const char *asked = nullptr;
    };
    const std::vector<Case> cases = {
        {"repayment, the customer as the server has them", MoneyAction::Kind::repayment, "U0", 1230, customerShowing(770),
         Messages::text("interrupted_repayment_shown", {QStringLiteral("客户0"), money(1230), money(770)}), false},
        {"repayment, the server cannot be asked", MoneyAction::Kind::repayment, "U0", 1230, FakeReply::withStatus(503),
         Messages::text("interrupted_repayment_unknown", {money(1230)}), true},
        {"recharge, the member as the server has them", MoneyAction::Kind::recharge, "VM8", 3680, memberShowing(15680),
         Messages::text("interrupted_recharge_shown", {QStringLiteral("王小明"), money(3680), money(15680)}), false},
        {"recharge, the server cannot be asked", MoneyAction::Kind::recharge, "VM8", 3680, FakeReply::withStatus(503),
         Messages::text("interrupted_recharge_unknown", {money(3680)}), true},
        {"handover, the shift handed over", MoneyAction::Kind::handover, "SL-9", 0, shiftShowing("1"),
         Messages::text("interrupted_handover_done", {QStringLiteral("早班")}), false},
        {"handover, the shift still open", MoneyAction::Kind::handover, "SL-9", 0, shiftShowing("0"),
         Messages::text("interrupted_handover_open", {QStringLiteral("早班")}), false},
        {"handover, the server cannot be asked", MoneyAction::Kind::handover, "SL-9", 0, FakeReply::withStatus(503),
         Messages::text("interrupted_handover_unknown"), true},
        // A reverse settlement names the order's id; its detail is asked for by the order's number.
        {"reverse settlement, the order reopened", MoneyAction::Kind::reverse, "BO1", 0, orderShowing("1"),
         Messages::text("interrupted_reverse_reopened", {QStringLiteral("NO8")}), false, "NO8", "NO8"},
        {"reverse settlement, the order still settled", MoneyAction::Kind::reverse, "BO1", 0, orderShowing("4"),
         Messages::text("interrupted_reverse_not_reopened", {QStringLiteral("NO8")}), false, "NO8", "NO8"},
        {"reverse settlement, the answer is about another order", MoneyAction::Kind::reverse, "BO1", 0,
         orderShowing("1", "BO7"), Messages::text("interrupted_reverse_unknown", {QStringLiteral("NO8")}), true, "NO8", "NO8"},
        {"reverse settlement, the server cannot be asked", MoneyAction::Kind::reverse, "BO1", 0, FakeReply::withStatus(503),
         Messages::text("interrupted_reverse_unknown", {QStringLiteral("NO8")}), true, "NO8", "NO8"},
    };
    LogCapture logs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        clearStage();
        forgetAll();
        server.clearRequests();
        MoneyAction action = MoneyActionBook::action(c.kind, QString::fromLatin1(c.target), c.amount);
        action.label = QString::fromUtf8(c.label);
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(action)));
        MoneyAction other = MoneyActionBook::action(c.kind, QStringLiteral("X1"), 100);
        other.shopId = QStringLiteral("S9");
        ASSERT_TRUE(QCoro::waitFor(MoneyActionBook::keep(other)));
        const char *kind = c.kind == MoneyAction::Kind::repayment  ? "repayment"
                           : c.kind == MoneyAction::Kind::recharge ? "recharge"
                           : c.kind == MoneyAction::Kind::reverse  ? "reverse"
                                                                   : "handover";
        server.setReply(lookUpPath(kind), c.answer);

        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        const std::optional<QString> message = noticeMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, c.notice);
        const auto asked = bodies(lookUpPath(kind));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0][lookUpKey(kind)], c.asked ? c.asked : c.target);
        QStringList left;
        for (const MoneyAction &action : MoneyActionBook::all())
            left << action.target;
        EXPECT_EQ(left, c.keptAfter ? QStringList({QString::fromLatin1(c.target), QStringLiteral("X1")})
                                    : QStringList({QStringLiteral("X1")}));
        // A look-up the server could not answer is logged; an answered one is not.
        const char *word = c.kind == MoneyAction::Kind::repayment  ? "还款"
                           : c.kind == MoneyAction::Kind::recharge ? "充值"
                           : c.kind == MoneyAction::Kind::reverse  ? "反结账"
                                                                   : "交班";
        EXPECT_EQ(logs.matching(QStringLiteral("未决资金操作: %1 %2 暂无法查询").arg(QString::fromUtf8(word), QString::fromLatin1(c.target))).size(),
                  c.keptAfter ? 1 : 0);
    }
}

// The child's side of the test below; skipped in an ordinary run. Sends the action its
// environment names to a route that never answers, says where its store is once the server holds
// the request, and waits there to be killed.
TEST_F(MoneyActionKindsTest, childSendsAnActionThatNeverReturns)
{
    if (qEnvironmentVariableIsEmpty(kindChildEnv))
        GTEST_SKIP() << "runs only as a child of the kill test";
    const KindAction &action = kindActions().at(qEnvironmentVariableIntValue(kindChildEnv) - 1);
    server.setReply(action.path, FakeReply::hang());
    auto sending = start(action);
    ASSERT_TRUE(until([&] { return server.requestsTo(action.path).size() == 1; }, kindWaitMs));
    std::printf("home: %s\n", qgetenv("HOME").constData());
    std::printf("action on its way: %s\n", qPrintable(SpManager::preferencesFilePath()));
    std::fflush(stdout);
    QEventLoop().exec();
}

// kill -9 while each action is on its way, then the next start: the notice says what the server
// shows now, after a single look-up, and the action is not sent again.
TEST_P(MoneyActionKindsEachTest, cutByAKillIsToldAfterTheRestart)
{
    if (!qEnvironmentVariableIsEmpty(kindChildEnv))
        GTEST_SKIP();
    {
        const size_t i = GetParam();
        const KindAction &action = kindActions()[i];
        const std::optional<KindJson> taken = takeOverTheKilledChildsAction(
            QStringLiteral("MoneyActionKindsTest.childSendsAnActionThatNeverReturns"), kindChildEnv, QString::number(i + 1),
            "action on its way: ");
        ASSERT_TRUE(taken.has_value());
        const KindJson &record = *taken;
        EXPECT_EQ(record["kind"], action.kind);
        EXPECT_EQ(record["target"], action.target);
        EXPECT_EQ(record["amount"], action.amount);

        server.clearRequests();
        QString notice;
        const std::string kind = action.kind;
        if (kind == "repayment") {
            server.setReply(kindCustomerPath, customerShowing(770));
            notice = Messages::text("interrupted_repayment_shown", {QStringLiteral("客户0"), money(1230), money(770)});
        } else if (kind == "recharge") {
            server.setReply(kindMemberPath, memberShowing(15680));
            notice = Messages::text("interrupted_recharge_shown", {QStringLiteral("王小明"), money(3680), money(15680)});
        } else {
            server.setReply(kindShiftPath, shiftShowing("1"));
            notice = Messages::text("interrupted_handover_done", {QStringLiteral("早班")});
        }
        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        const std::optional<QString> message = noticeMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, notice);
        EXPECT_EQ(bodies(lookUpPath(action.kind)).size(), 1);
        EXPECT_EQ(server.requestsTo(action.path).size(), 0) << "the action is not sent again";
        EXPECT_TRUE(MoneyActionBook::all().isEmpty());
    }
}

// The notice as the manager sees it on a 1920 x 1080 screen, one line per interrupted action:
// module/payment_recovery/interrupted_actions_<language>.png.
TEST_F(MoneyActionKindsTest, theNoticeOfEachKindLooksLikeItsReference)
{
    if (!qEnvironmentVariableIsEmpty(kindChildEnv))
        GTEST_SKIP();
    for (const auto &[language, country] : std::vector<std::pair<const char *, const char *>>{
             {"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"en", "ES"}, {"ar", "SA"}}) {
        SCOPED_TRACE(language + std::string("_") + country);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        clearStage();
        forgetAll();
        server.clearRequests();
        keep(MoneyAction::Kind::repayment, "U0", 1230);
        keep(MoneyAction::Kind::recharge, "VM8", 3680);
        keep(MoneyAction::Kind::handover, "SL-9", 0);
        server.setReply(kindCustomerPath, customerShowing(770));
        server.setReply(kindMemberPath, FakeReply::withStatus(503));
        server.setReply(kindShiftPath, shiftShowing("0"));
        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        ASSERT_TRUE(noticeMessage().has_value());
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), QStringLiteral("module/payment_recovery/interrupted_actions_%1_%2.png")
                                                          .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

INSTANTIATE_TEST_SUITE_P(Actions, MoneyActionKindsEachTest, ::testing::Range<size_t>(0, 5),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             std::string name = kindActions().at(info.param).name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
