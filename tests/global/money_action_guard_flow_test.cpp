// Every back-office money action under one rule, through the program's wiring (AppStart's
// services, the real controllers and dialogs) against the fake merchant server: an answer that may
// hide a success (lost, unreadable, a success without a known status) keeps the action's record,
// looks it up at once and sends nothing more on that target until a look-up has answered; the
// server's refusal and its answer settle the record; and an action whose record cannot be kept (a
// full disk) is not sent at all.

#include "global/recovery_flow_fixture.h"

#include "fake_deposit_records.h"
#include "module/account_manager/account_repayment_logic.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "module/earnest_money/earnest_money_dialog_state.h"
#include "module/member/member_dialogs.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/member/member_recharge_state.h"
#include "module/order_detail/order_reverse_dialog_state.h"
#include "module/order_detail/refund_dialog_logic.h"
#include "net/local/sp_manager.h"
#include "pub/entity/deposit/earnest_money_list_deposit_model.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/manager/common_data_manager.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages_controller.h"
#include "screenshot.h"
#include "small_disk.h"
#include "temp_home.h"

#include <QCoro/QCoroSignal>

#include <algorithm>

namespace money_action_guard_flow_test {

using Json = nlohmann::ordered_json;

// The actions that move money, each sent as the cashier sends it.
enum class Act {
    wholeRefund,
    partRefund,
    repayment,
    scanRecharge,
    handover,
    depositRefund,
    depositTransfer,
    dineInReverse,
    fastFoodReverse,
    depositUse,
    depositRelease,
};

struct Action {
    const char *name;
    Act act;
    const char *kind;   // the kept record's kind
    QString path;       // the action's request
    QString lookUpPath; // what the kept record is looked up by
    const char *target; // what the record names
    qint64 amount;      // what the request asks for, in fen
    const char *label = nullptr; // what the manager knows it by, where the row checks it
};

const std::vector<Action> &actions()
{
    static const std::vector<Action> all = {
        {"whole refund", Act::wholeRefund, "refund", QStringLiteral("shop/tessaryBusi/v1/orderRefund"),
         QStringLiteral("shop/tessaryBusi/v1/orderH5Detail"), "BO1", 4500},
        {"part refund", Act::partRefund, "refund", QStringLiteral("shop/tessaryBusi/v1/partRefund"),
         QStringLiteral("shop/tessaryBusi/v1/orderH5Detail"), "BO1", 1300},
        {"credit repayment", Act::repayment, "repayment", QStringLiteral("order/orderSale/v1/creditRepayment"),
         QStringLiteral("order/orderSale/v1/queryCreditUserInfo"), "U0", 1230},
        {"member recharge", Act::scanRecharge, "recharge", QStringLiteral("shop/tessaryBusi/v1/vipRecharge"),
         QStringLiteral("vip/memberMgt/v1/queryMember"), "VM8", 3680},
        {"handover", Act::handover, "handover", QStringLiteral("report/tessaryReport/v1/handoverShift"),
         QStringLiteral("report/tessaryReport/v1/queryHandoverShiftList"), "SL-9", 0},
        {"deposit refund", Act::depositRefund, "depositRefund", QString::fromLatin1(FakeDepositRecords::refund),
         QString::fromLatin1(FakeDepositRecords::detail), "0001", 1200},
        {"deposit transfer", Act::depositTransfer, "depositTransfer", QString::fromLatin1(FakeDepositRecords::transfer),
         QString::fromLatin1(FakeDepositRecords::detail), "0001", 4600},
        // Order BO1 is shown in the order detail as number NO8, which its detail is asked for by.
        {"dine in reverse settlement", Act::dineInReverse, "reverse", QStringLiteral("shop/tessaryBusi/v1/reversePostOrder"),
         QStringLiteral("shop/tessaryBusi/v1/orderH5Detail"), "BO1", 0, "NO8"},
        {"fast food reverse settlement", Act::fastFoodReverse, "reverse", QStringLiteral("shop/tessaryBusi/v1/reverseOrder"),
         QStringLiteral("shop/tessaryBusi/v1/orderH5Detail"), "BO1", 0, "NO8"},
        // The deposit's balance before the use: the request names no amount.
        {"deposit use at the checkout", Act::depositUse, "depositUse", QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit"),
         QString::fromLatin1(FakeDepositRecords::detail), "0001", 4600, "DJ0001"},
        // Taken off the order again from the checkout's bill: the request names no amount.
        {"deposit release at the checkout", Act::depositRelease, "depositRelease",
         QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit"), QString::fromLatin1(FakeDepositRecords::detail), "0001", 0,
         "0001"},
    };
    return all;
}

enum class Answer { lost, unreadable, withoutStatus, refused, answered };

const char *answerName(Answer answer)
{
    switch (answer) {
    case Answer::lost:
        return "lost";
    case Answer::unreadable:
        return "unreadable";
    case Answer::withoutStatus:
        return "\"00\" without a status";
    case Answer::refused:
        return "refused";
    case Answer::answered:
        return "answered";
    }
    return "";
}

// The reply of the server to the action.
FakeReply replyOf(const Action &action, Answer answer)
{
    const QString ok = QStringLiteral("00");
    switch (answer) {
    case Answer::lost:
        return FakeReply::drop();
    case Answer::unreadable:
        return FakeReply::text("<html><body>502 Bad Gateway</body></html>");
    case Answer::refused:
        return FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("不行"));
    case Answer::withoutStatus:
        if (action.act == Act::scanRecharge)
            return FakeReply::envelope(ok, QStringLiteral("ok"), {{"detail", {{"busiOrderId", "RO1"}, {"payId", "PY1"}}}});
        return FakeReply::envelope(ok, QStringLiteral("ok"));
    case Answer::answered:
        break;
    }
    if (action.act == Act::repayment)
        return FakeReply::envelope(ok, QStringLiteral("ok"), {{"detail", {{"creditOrderId", "B1"}, {"payStatus", "2"}}}});
    if (action.act == Act::dineInReverse)
        return FakeReply::envelope(ok, QStringLiteral("ok"), {{"busiOrderId", "BO1"}, {"tableId", "T8"}, {"guestNum", 2}});
    if (action.act == Act::fastFoodReverse)
        return FakeReply::envelope(ok, QStringLiteral("ok"), {{"detail", {{"busiOrderId", "BO1"}}}});
    if (action.act == Act::scanRecharge)
        return FakeReply::envelope(ok, QStringLiteral("ok"),
                                   {{"detail", {{"busiOrderId", "RO1"}, {"payId", "PY1"}, {"payStatus", "2"}}}});
    return FakeReply::envelope(ok, QStringLiteral("ok"));
}

// Whether the answer may hide a success. A plain "00" is the whole answer of the actions whose
// reply carries no status; a charge to a payment code answers with its pay status, a reverse
// settlement with the reopened order.
bool mayHide(const Action &action, Answer answer)
{
    const bool answersWithStatus =
        action.act == Act::scanRecharge || action.act == Act::dineInReverse || action.act == Act::fastFoodReverse;
    return answer == Answer::lost || answer == Answer::unreadable || (answer == Answer::withoutStatus && answersWithStatus);
}

constexpr int guardWaitMs = 60000;

class MoneyActionGuardTest : public RecoveryFlowTest, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override
    {
        RecoveryFlowTest::SetUp();
        offerCashAndScanForMoneyActions();
        deposits.details.insert(QStringLiteral("0001"), depositNow());
    }
    void TearDown() override
    {
        clearStage();
        withdrawMoneyActionMethods();
        RecoveryFlowTest::TearDown();
    }

    static Json depositNow()
    {
        Json detail = FakeDepositRecords::detailOf("0001", "1", "1", Json::array({FakeDepositRecords::entry("1", 10000)}));
        detail["baseInfo"]["remainAmount"] = 4600;
        return detail;
    }

    // What the program reads around the actions, as the server has it.
    std::optional<FakeReply> around(const CapturedRequest &r)
    {
        const auto is = [&](const char *path) { return r.path.endsWith(QLatin1String(path)); };
        if (is("shop/tessaryBusi/v1/goodDetailsH5"))
            return FakeReply::envelope(QStringLiteral("00"), QString(),
                                       Json{{"rows", {{{"goodsId", "G1"}, {"spuName", "牛肉面"}, {"skuNum", 2}, {"payPrice", "650"}}}}});
        if (is("shop/tessaryBusi/v1/orderFee"))
            return FakeReply::envelope(QStringLiteral("00"), QString(), Json{{"detail", {{"orderFeeItemVOList", Json::array()}}}});
        if (is("shop/tessaryBusi/v1/orderH5Detail"))
            return FakeReply::envelope(QStringLiteral("00"), QString(),
                                       {{"detail", {{"busiOrderId", "BO1"}, {"status", "4"}, {"refundAmount", 0}}}});
        if (is("order/orderSale/v1/creditListList"))
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"rows", {{{"creditOrderId", "B1"}, {"creditUserId", "U0"}, {"creditAmount", 1230},
                                                   {"remainRepaidAmount", 1230}, {"status", "2"}, {"type", "1"}}}},
                                        {"total", 1}});
        if (is("order/orderSale/v1/queryCreditUserInfo"))
            return FakeReply::envelope(QStringLiteral("00"), QString(),
                                       {{"detail", {{"creditUserId", "U0"}, {"userName", "客户0"}, {"creditLimitUsed", 770}}}});
        if (is("vip/memberMgt/v1/queryMember"))
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"data", {{"memberId", "VM8"}, {"tel", "13800138000"}, {"countryDialCode", "86"},
                                                  {"cardType", "0"}, {"name", "王小明"}, {"balanceSum", 12000}, {"cardNo", "C8"}}}});
        if (is("vip/memberMgt/v1/getMemberRecharge"))
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"data", {{"rechargeRuleDTOList", Json::array()}}}});
        if (is("marketing/market-coupon/v1/listCouponTemplate"))
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"data", {{"items", Json::array()}}}});
        if (is("shop/tessaryBusi/v1/queryDepositListInPay"))
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"rows", Json::array({FakeDepositRecords::row("0001", "1")})}});
        if (is("report/tessaryReport/v1/queryHandoverShiftList"))
            return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                       {{"detail", {{"handoverShiftList", {{"shiftListId", "SL-9"}, {"shiftName", "早班"},
                                                                           {"createUserName", "王小明"}, {"shiftStatus", "0"}}}}}});
        return deposits.respond(r);
    }

    // Sends the action once as the cashier does (a scan reads its code in the scan dialog); the
    // task ends once its controller is done with the answer.
    QCoro::Task<> press(const Action &action)
    {
        std::optional<QCoro::Task<>> task;
        switch (action.act) {
        case Act::wholeRefund:
        case Act::partRefund: {
            OrderDetailDialogs::RefundInputs inputs;
            inputs.orderNo = QStringLiteral("BO1");
            inputs.refundableAmount = 4500;
            refund = std::make_unique<RefundDialogLogic>(inputs);
            EXPECT_TRUE(until([&] { return refund->revision() >= 2; }, guardWaitMs));
            if (action.act == Act::partRefund)
                refund->selectedGoodsItem(true, 0);
            opened = server.requestsTo(action.lookUpPath).size();
            task = refund->commitRefundInfo(nullptr, action.act == Act::partRefund ? 1 : 0);
            break;
        }
        case Act::repayment: {
            repayment = openRepaymentOfU0(0);
            opened = server.requestsTo(action.lookUpPath).size();
            task = repayment->confirmTask();
            break;
        }
        case Act::scanRecharge: {
            MemberRechargeState *state = openRecharge();
            if (!state) {
                ADD_FAILURE() << "the recharge dialog did not open";
                return []() -> QCoro::Task<> { co_return; }();
            }
            state->tapPayment(1);
            state->amount = QStringLiteral("36.80");
            opened = server.requestsTo(action.lookUpPath).size();
            task = state->submit();
            typeScanCode(guardWaitMs);
            break;
        }
        case Act::handover:
            handover = std::make_unique<ChangeShiftMingDetailLogic>();
            handover->setShiftList(ShiftList(std::nullopt, 1766880249000, QStringLiteral("SL-9")));
            opened = server.requestsTo(action.lookUpPath).size();
            task = handover->runHandover();
            break;
        case Act::depositRefund:
        case Act::depositTransfer: {
            records = std::make_unique<EarnestMoneyDetailViewModel>();
            const auto row = EarnestMoneyListDepositModel::Rows::fromJson(FakeDepositRecords::row("0001", "1"));
            EXPECT_TRUE(row.has_value());
            if (row)
                records->changeSelectedDetailListModel(*row);
            EXPECT_TRUE(until([&] { return records->shownDepositId() == QStringLiteral("0001"); }, guardWaitMs));
            opened = server.requestsTo(action.lookUpPath).size();
            if (action.act == Act::depositRefund)
                task = discard(records->refundDeposit(QStringLiteral("0001"), QStringLiteral("0"), 1200,
                                                      QStringLiteral("顾客取消"), QStringLiteral("1")));
            else
                task = discard(records->transferDeposit(QStringLiteral("0001")));
            break;
        }
        case Act::dineInReverse:
        case Act::fastFoodReverse:
            // Reopened from the order's detail, as the cashier does.
            showOrderDetail(QStringLiteral("NO8"));
            reverse = std::make_unique<OrderReverseDialogState>();
            reverse->start(nullptr, QStringLiteral("BO1"),
                           action.act == Act::fastFoodReverse ? QStringLiteral("1") : QStringLiteral("2"));
            opened = server.requestsTo(action.lookUpPath).size();
            task = reverse->confirm();
            break;
        case Act::depositUse: {
            // The deposit found and picked as the checkout's search does, then the confirmation's button.
            EXPECT_TRUE(QCoro::waitFor(EarnestMoneyConsumptionViewModel::instance().queryDepositListInPay(QStringLiteral("13900000001"))));
            deposit = std::make_unique<EarnestMoneyDialogState>();
            opened = server.requestsTo(action.lookUpPath).size();
            deposit->confirm(nullptr, QStringLiteral("BO1"), false);
            task = untilBound(deposit.get());
            break;
        }
        case Act::depositRelease: {
            // The bill's deposit row, as the dine-in checkout takes it off through its hook.
            opened = server.requestsTo(action.lookUpPath).size();
            const auto cancel = AfterAccountPayHooks::instance().earnestMoneyConsumptionCancel;
            EXPECT_TRUE(bool(cancel)) << "the wiring installs the release";
            if (cancel)
                task = discard(cancel(QStringLiteral("BO1"), QStringLiteral("0001")));
            else
                task = []() -> QCoro::Task<> { co_return; }();
            break;
        }
        }
        return std::move(*task);
    }
    static QCoro::Task<> discard(QCoro::Task<bool> task) { co_await std::move(task); }
    // The order detail page's controller, as its route binding puts it, showing order `number`.
    static constexpr int detailOwner = 1830;
    void showOrderDetail(const QString &number)
    {
        OrderDetailGoodsLogic::registerType();
        ControllerRegistry::instance().put(QString::fromLatin1(OrderDetailGoodsLogic::typeName), QString(), detailOwner);
        OrderDetailGoodsLogic *detail = OrderDetailGoodsLogic::to();
        ASSERT_NE(detail, nullptr);
        QCoro::waitFor(detail->fetch(number));
        ASSERT_TRUE(detail->orderDetail().has_value());
    }
    static QCoro::Task<> untilBound(EarnestMoneyDialogState *state)
    {
        while (state->binding())
            co_await qCoro(state, &EarnestMoneyDialogState::changed);
    }

    // Presses the action's confirm and waits until its controller is done; counts the look-ups
    // made from the press on (not those of opening its screen).
    void send(const Action &action)
    {
        QCoro::Task<> task = press(action);
        QCoro::waitFor(std::move(task));
        lookedUp += server.requestsTo(action.lookUpPath).size() - opened;
        // The next screen opens with what the server shows.
        arrived = false;
    }
    qsizetype opened = 0;
    qsizetype lookedUp = 0;
    // The action has reached the server in this press: until `lookUpAnswers`, the server cannot
    // tell what became of it.
    bool arrived = false;
    bool lookUpAnswers = false;

    MemberRechargeState *openRecharge()
    {
        return openMemberRecharge(QStringLiteral("VM8"), QStringLiteral("vip/memberMgt/v1/getMemberRecharge"), guardWaitMs);
    }

    // The messages of the alerts open now.
    QStringList alerts()
    {
        stage.processEvents();
        QStringList out;
        for (const NavEntry &e : nav().stack())
            if (e.dialog && e.source.toString().contains(QLatin1String("AlertControllerDialog")))
                if (auto *alert = qobject_cast<DialogActions *>(e.arguments.value(QStringLiteral("actions")).value<QObject *>()))
                    out << alert->texts().value(QStringLiteral("message")).toString();
        return out;
    }
    void clearStage()
    {
        closeDialogs();
        stage.processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        refund.reset();
        repayment.reset();
        handover.reset();
        records.reset();
        reverse.reset();
        deposit.reset();
        ControllerRegistry::instance().releaseOwner(detailOwner);
    }
    static void forgetAll()
    {
        for (const MoneyAction &action : MoneyActionBook::all())
            QCoro::waitFor(MoneyActionBook::forget(action.actionId));
    }
    static QStringList keptTargets()
    {
        QStringList out;
        for (const MoneyAction &action : MoneyActionBook::all())
            out << action.target;
        return out;
    }

    FakeDepositRecords deposits;
    std::unique_ptr<RefundDialogLogic> refund;
    std::unique_ptr<AccountRepaymentLogic> repayment;
    std::unique_ptr<ChangeShiftMingDetailLogic> handover;
    std::unique_ptr<EarnestMoneyDetailViewModel> records;
    std::unique_ptr<OrderReverseDialogState> reverse;
    std::unique_ptr<EarnestMoneyDialogState> deposit;
};

class MoneyActionGuardPictureTest : public MoneyActionGuardTest {};

} // namespace money_action_guard_flow_test

using namespace money_action_guard_flow_test;

// One action a case, each answer a row: the requests at the fake server, the notices on the
// screen and the kept record after the first press, and after the presses that follow.
TEST_P(MoneyActionGuardTest, anAnswerThatMayHideASuccessHoldsTheActionUntilALookUpAnswers)
{
    const Action &action = actions().at(GetParam());
    const QString unknown = Messages::text("money_action_unclear_unknown");
    const QString checked = Messages::text("money_action_unclear_checked");
    for (Answer answer : {Answer::lost, Answer::unreadable, Answer::withoutStatus, Answer::refused, Answer::answered}) {
        SCOPED_TRACE(std::string(action.name) + ", " + answerName(answer));
        const bool hidden = mayHide(action, answer);
        clearStage();
        forgetAll();
        server.clearRequests();
        arrived = false;
        lookUpAnswers = false;
        std::optional<Json> keptOnArrival;
        lookedUp = 0;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(action.path)) {
                arrived = true;
                const auto kept = SpManager::getObjectList(QString::fromLatin1(MoneyActionBook::settingsKey));
                if (kept && kept->size() == 1)
                    keptOnArrival = kept->front();
                return replyOf(action, answer);
            }
            if (arrived && !lookUpAnswers && r.path.endsWith(action.lookUpPath))
                return FakeReply::withStatus(503);
            return around(r);
        });
        const auto lookUps = [&] { return lookedUp; };

        send(action);
        ASSERT_EQ(server.requestsTo(action.path).size(), 1);
        ASSERT_TRUE(keptOnArrival.has_value()) << "kept before it left";
        EXPECT_EQ((*keptOnArrival)["kind"], action.kind);
        EXPECT_EQ((*keptOnArrival)["target"], action.target);
        EXPECT_EQ((*keptOnArrival)["amount"], action.amount) << "the amount the request asks for";
        if (action.label) {
            EXPECT_EQ((*keptOnArrival)["label"], action.label);
        }
        EXPECT_EQ(lookUps(), hidden ? 1 : 0) << "looked up at once";
        EXPECT_EQ(keptTargets(), hidden ? QStringList{QString::fromLatin1(action.target)} : QStringList());
        if (hidden) {
            EXPECT_TRUE(until([&] { return !alerts().isEmpty(); }, guardWaitMs));
        }
        EXPECT_EQ(alerts(), hidden ? QStringList{unknown} : QStringList());
        if (answer == Answer::answered)
            continue;

        clearStage();
        if (hidden) {
            // Pressed again while the outcome is unknown: nothing goes out, the record is asked
            // about instead. The server answers now: the record goes and the cashier is told.
            lookUpAnswers = true;
            send(action);
            EXPECT_EQ(server.requestsTo(action.path).size(), 1) << "not sent again";
            EXPECT_EQ(lookUps(), 2);
            if (action.kind == std::string("reverse")) {
                EXPECT_EQ(Json::parse(server.requestsTo(action.lookUpPath).last().body.toStdString())["goodOrderNo"], action.label);
            }
            EXPECT_TRUE(keptTargets().isEmpty());
            EXPECT_TRUE(until([&] { return !alerts().isEmpty(); }, guardWaitMs));
            EXPECT_EQ(alerts(), QStringList{checked});
            clearStage();
        }
        // The outcome known (or the server refused): the next press sends.
        send(action);
        EXPECT_EQ(server.requestsTo(action.path).size(), 2);
        server.setResponder(nullptr);
    }
}

// A full disk: the action's record cannot be kept, so the action is not sent, and the cashier is
// told so; nothing is kept.
TEST_P(MoneyActionGuardTest, anActionWhoseRecordCannotBeKeptIsNotSent)
{
    const Action &action = actions().at(GetParam());
    server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (r.path.endsWith(action.path))
            return replyOf(action, Answer::answered);
        return around(r);
    });
    SmallDisk disk(TempHome::supportDir(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk cannot be mounted here (" << disk.error.toStdString() << ")";
    disk.fill();
    toasts.toasts.clear();
    QCoro::waitFor(press(action));
    EXPECT_TRUE(server.requestsTo(action.path).isEmpty()) << "not sent without its record";
    EXPECT_TRUE(toasts.messages().contains(Messages::text("money_action_not_kept"))) << toasts.messages().join(u'|').toStdString();
    EXPECT_TRUE(MoneyActionBook::all().isEmpty());
    disk.release();
    server.setResponder(nullptr);
}

// The two notices as the cashier sees them over the refund on a 1920 x 1080 screen, after a lost
// answer the server cannot tell about yet, and after the look-up the next press makes:
// module/payment_recovery/money_action_unclear_<unknown|checked>_<language>.png.
TEST_F(MoneyActionGuardPictureTest, theNoticesLookLikeTheirReferences)
{
    const Action &action = actions().front();
    for (const auto &[language, country] : std::vector<std::pair<const char *, const char *>>{{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        clearStage();
        forgetAll();
        arrived = false;
        lookUpAnswers = false;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(action.path)) {
                arrived = true;
                return FakeReply::drop();
            }
            if (arrived && !lookUpAnswers && r.path.endsWith(action.lookUpPath))
                return FakeReply::withStatus(503);
            return around(r);
        });
        for (const char *notice : {"unknown", "checked"}) {
            SCOPED_TRACE(notice);
            lookUpAnswers = std::string(notice) == "checked";
            send(action);
            ASSERT_TRUE(until([&] { return !alerts().isEmpty(); }, guardWaitMs));
            ASSERT_TRUE(stage.settleScene());
            EXPECT_TRUE(Screenshot::compare(stage.grab(),
                                            QStringLiteral("module/payment_recovery/money_action_unclear_%1_%2_%3.png")
                                                .arg(QString::fromLatin1(notice), QString::fromLatin1(language),
                                                     QString::fromLatin1(country)),
                                            0.01));
            clearStage();
        }
        server.setResponder(nullptr);
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

INSTANTIATE_TEST_SUITE_P(Actions, MoneyActionGuardTest, ::testing::Range<size_t>(0, actions().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             std::string name = actions().at(info.param).name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
