// The deposits at the checkouts, below the dialogs: the deposit record as the search answers it,
// the shared state's changes, and the view model's search, binding and choices against the fake
// merchant server.
#include "module/earnest_money/deposit_in_pay_model.h"
#include "module/earnest_money/earnest_money_consumption_utils.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "module/earnest_money/earnest_money_deposit_services.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "net/repository_hooks.h"
#include "pub/entity/login/login_response_entity.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include "shared_process.h"

namespace earnest_money_consumption_test {

using Json = nlohmann::ordered_json;

// Both the enqueued replies and the recorded requests are looked up by these paths, so each text
// must match the path the code under test calls, character for character.
const QString searchPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay");
const QString bindPath = QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit");
const QString unbindPath = QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit");

// Builds one row of a search answer with five of the thirteen keys. The rest stay absent, so a
// model read from it has no value for them, deductedAmount and createTime included.
Json deposit(const char *id, qint64 remain)
{
    // The std::string is needed because two C strings cannot be added: "D1" gives the number
    // "No.D1".
    return {{"depositId", id}, {"depositNo", std::string("No.") + id}, {"customerName", "王芳"},
            {"remainAmount", remain}, {"depositPayType", "1"}};
}

TEST(DepositInPayModel, readsAndWritesItsThirteenKeysInOrder)
{
    // ordered_json keeps keys in the order they are written here, so this literal is also the
    // expected order of the output. Plain nlohmann::json would sort the keys, and the comparisons
    // below could no longer see a changed order.
    const Json full = {{"depositId", "D1"}, {"depositNo", "N1"}, {"customerPhoneCountryDialCode", "86"},
                       {"customerPhoneNo", "13912345678"}, {"customerName", "王芳"}, {"paperVoucherNo", "P9"},
                       {"type", "1"}, {"totalAmount", 10000}, {"remainAmount", 4200}, {"remark", "生日宴"},
                       {"createTime", 1700000000000}, {"depositPayType", "1"}, {"depositPaymentName", "现金"}};
    const auto read = DepositInPayModel::fromJson(full);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->remainAmount, 4200);
    // The value is far beyond 32 bits, so a narrower field or conversion on the way would show up
    // here.
    EXPECT_EQ(read->createTime, 1700000000000);
    // Comparing the dumped texts is stricter than comparing values: key order counts, and the text
    // "1" differs from the number 1.
    EXPECT_EQ(read->toJson().dump(), full.dump());

    // An empty object is still a readable record. Its fields are absent rather than zero or empty,
    // which keeps "no remaining amount" apart from a remaining amount of 0.
    const auto empty = DepositInPayModel::fromJson(Json::object());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->remainAmount.has_value());
    EXPECT_FALSE(empty->depositId.has_value());
    // Writing the empty record must still produce every key, in the same order as the full one.
    // Only the keys are compared, so this says nothing about what stands in for an absent value.
    const Json written = empty->toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it)
        keys.push_back(it.key());
    std::vector<std::string> expected;
    for (auto it = full.begin(); it != full.end(); ++it)
        expected.push_back(it.key());
    EXPECT_EQ(keys, expected) << written.dump();

    // The checkout's copy keeps every field and takes the part the order uses.
    const TessaryDepositList entry = read->toDepositEntry(3000);
    // The argument becomes the deducted amount and the remaining amount is copied as it was: 3000
    // taken from 4200 still reads 4200 here, not 1200.
    EXPECT_EQ(entry.deductedAmount, 3000);
    EXPECT_EQ(entry.remainAmount, 4200);
    EXPECT_EQ(entry.depositPaymentName, QStringLiteral("现金"));
    EXPECT_EQ(entry.createTime, 1700000000000);

    const auto answer = QueryDepositListInPayModel::fromJson(Json{{"retCode", "00"}, {"retMsg", "ok"}});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->rows.has_value()) << "a missing list stays missing";
}

TEST(EarnestMoneyConsumptionState, copyWithKeepsWhatIsNotGivenAndClearsThePickOnlyWhenAsked)
{
    DepositInPayModel first;
    first.depositId = QStringLiteral("D1");
    DepositInPayModel second;
    second.depositId = QStringLiteral("D2");
    using Changes = EarnestMoneyConsumptionState::Changes;
    Changes pickFirst;
    pickFirst.depositInPayModel = first;
    // The starting point has a pick and is otherwise a default state: an empty list, cash as the
    // only and chosen refund method, and ticket printing on.
    const EarnestMoneyConsumptionState start = EarnestMoneyConsumptionState().copyWith(pickFirst);
    EXPECT_EQ(start.refundMethodList, QList<EarnestMoneyConsumptionRefundMethod>{EarnestMoneyRefundMethods::cash});
    EXPECT_EQ(start.refundMethod, EarnestMoneyRefundMethods::cash);
    EXPECT_TRUE(start.printEarnestRefundTicket);

    Changes list;
    list.orderList = QList<DepositInPayModel>{first, second};
    Changes pickSecond;
    pickSecond.depositInPayModel = second;
    // Starts from the second pick so that this one change carries both a new deposit and the
    // clearing flag; otherwise the case could not show which of them wins.
    Changes clear = pickSecond;
    // A deposit left out of the changes means "keep the current one", so removing the pick needs a
    // flag of its own.
    clear.depositInPayModelToNull = true;
    struct Case {
        const char *name;
        Changes changes;
        std::optional<QString> picked;
        int listed;
    };
    // Every case is applied to the same start, not to the previous result. That is why a listed
    // count of 0 means the start's empty list was kept.
    const Case cases[] = {
        {"nothing given", Changes(), QStringLiteral("D1"), 0},
        {"a list leaves the pick", list, QStringLiteral("D1"), 2},
        {"a new pick", pickSecond, QStringLiteral("D2"), 0},
        {"clearing wins over a pick", clear, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const EarnestMoneyConsumptionState next = start.copyWith(c.changes);
        // A state without a pick and a pick without an id both read as nullopt here; the deposits
        // used above all have ids, so nullopt can only mean the pick was cleared.
        EXPECT_EQ(next.depositInPayModel ? next.depositInPayModel->depositId : std::nullopt, c.picked);
        EXPECT_EQ(next.orderList.size(), c.listed);
        EXPECT_EQ(next.refundMethod, EarnestMoneyRefundMethods::cash);
    }
    Changes choice;
    choice.refundMethodList = QList<EarnestMoneyConsumptionRefundMethod>{EarnestMoneyRefundMethods::original,
                                                                         EarnestMoneyRefundMethods::cash};
    choice.refundMethod = EarnestMoneyRefundMethods::original;
    choice.printEarnestRefundTicket = false;
    const EarnestMoneyConsumptionState chosen = start.copyWith(choice);
    EXPECT_EQ(chosen.refundMethodList.size(), 2);
    EXPECT_EQ(chosen.refundMethod.value, QLatin1String("1"));
    EXPECT_FALSE(chosen.printEarnestRefundTicket);
    EXPECT_EQ(chosen.depositInPayModel->depositId, QStringLiteral("D1"));
    EXPECT_EQ(EarnestMoneyRefundMethods::cash.value, QLatin1String("2"));
}

// The view model is one instance for the whole process, so its state would leak from one test into
// the next. It is therefore reset on both sides of each test, and the process-wide login hook and
// toast presenter are taken back at the end.
struct EarnestMoneyViewModelTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // Runs the event loop until the coroutine finishes. A failed assertion here leaves SetUp
        // at once, and gtest then skips the test body but still runs TearDown.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        // The presenter is registered by address and belongs to this fixture, so TearDown must
        // unregister it before the fixture is destroyed.
        AppToast::setPresenter(&toasts);
        vm().resetForTest();
    }
    void TearDown() override
    {
        vm().resetForTest();
        AppToast::setPresenter(nullptr);
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    static EarnestMoneyConsumptionViewModel &vm() { return EarnestMoneyConsumptionViewModel::instance(); }
    // The index counts the requests to that one path from 0, in the order they were sent; requests
    // to other paths do not shift it.
    Json body(const QString &path, int index) const
    {
        return Json::parse(server.requestsTo(path).at(index).body.toStdString());
    }
    std::optional<QString> picked() const
    {
        const auto &p = vm().state().depositInPayModel;
        return p ? p->depositId : std::nullopt;
    }
};

// One hit is picked at once; several replace the list but leave the pick to the list dialog; an
// empty answer, a missing list or a failed call empty the list and clear the pick.
TEST_F(EarnestMoneyViewModelTest, aSearchReplacesTheListAndPicksOnlyASingleHit)
{
    struct Case {
        const char *name;
        FakeReply reply;
        bool found;
        int listed;
        std::optional<QString> picked;
    };
    // The order matters, because each search starts from the state the previous one left. "D1"
    // survives the two hits only because the first row picked it, and each empty or failed answer
    // follows a single hit so that there is a pick to clear.
    const Case cases[] = {
        {"one hit", FakeReply::envelope("00", "ok", {{"rows", {deposit("D1", 4200)}}}), true, 1, QStringLiteral("D1")},
        {"two hits keep the earlier pick", FakeReply::envelope("00", "ok", {{"rows", {deposit("D2", 100), deposit("D3", 200)}}}),
         true, 2, QStringLiteral("D1")},
        {"an empty list", FakeReply::envelope("00", "ok", {{"rows", Json::array()}}), false, 0, std::nullopt},
        {"one hit again", FakeReply::envelope("00", "ok", {{"rows", {deposit("D4", 4200)}}}), true, 1, QStringLiteral("D4")},
        {"no list", FakeReply::envelope("00", "ok"), false, 0, std::nullopt},
        {"one hit once more", FakeReply::envelope("00", "ok", {{"rows", {deposit("D5", 4200)}}}), true, 1, QStringLiteral("D5")},
        {"a refusal", FakeReply::envelope("99", "no such deposit"), false, 0, std::nullopt},
    };
    int sent = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.enqueueReply(searchPath, c.reply);
        // A new spy for each case starts at zero. The expected count of 1 means that list and pick
        // change in one step, so a listener never sees the new list with an outdated pick.
        QSignalSpy changed(&vm(), &EarnestMoneyConsumptionViewModel::changed);
        EXPECT_EQ(QCoro::waitFor(vm().queryDepositListInPay(QStringLiteral("1391"))), c.found);
        // This must stop the test on a mismatch, since the next line reads the request at sent -
        // 1.
        ASSERT_EQ(server.requestsTo(searchPath).size(), ++sent);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces. Comparing the whole body also proves that nothing but the search text is sent.
        EXPECT_EQ(body(searchPath, sent - 1), (Json{{"searchParam", "1391"}}));
        EXPECT_EQ(vm().state().orderList.size(), c.listed);
        EXPECT_EQ(picked(), c.picked);
        EXPECT_EQ(changed.size(), 1);
    }
    EXPECT_TRUE(ui.toasts.contains(QStringLiteral("no such deposit"))) << "the request shows the server's message";
}

// Binding and unbinding send both ids (missing ones as empty texts) and answer what the server
// said; the cancel entry point is the unbinding.
TEST_F(EarnestMoneyViewModelTest, bindingAndUnbindingAnswerTheServer)
{
    // Replies to one path are used up in the order they were queued: the first call is refused,
    // the second accepted.
    server.enqueueReply(bindPath, FakeReply::envelope("99", "deposit is used"));
    server.enqueueReply(bindPath, FakeReply::envelope("00", "ok"));
    EXPECT_FALSE(QCoro::waitFor(vm().orderBindDeposit(QStringLiteral("B1"), QStringLiteral("D1"))));
    // This call goes straight to the service instead of through the view model. Its null QString
    // must arrive as "" and not as a JSON null or a missing key.
    EXPECT_TRUE(QCoro::waitFor(EarnestMoneyDepositServices().orderBindDeposit(QString(), QStringLiteral("D1"))));
    EXPECT_EQ(body(bindPath, 0), (Json{{"busiOrderId", "B1"}, {"depositId", "D1"}}));
    EXPECT_EQ(body(bindPath, 1), (Json{{"busiOrderId", ""}, {"depositId", "D1"}}));

    server.enqueueReply(unbindPath, FakeReply::envelope("99", "locked"));
    server.enqueueReply(unbindPath, FakeReply::envelope("00", "ok"));
    EXPECT_FALSE(QCoro::waitFor(EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel(QStringLiteral("B2"), QString())));
    EXPECT_TRUE(QCoro::waitFor(EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel(QStringLiteral("B2"), QStringLiteral("D2"))));
    EXPECT_EQ(body(unbindPath, 0), (Json{{"busiOrderId", "B2"}, {"depositId", ""}}));
    EXPECT_EQ(body(unbindPath, 1), (Json{{"busiOrderId", "B2"}, {"depositId", "D2"}}));
}

// The choices change the state only when they differ; the counters read the picked deposit and
// the choice through their deposit services.
TEST_F(EarnestMoneyViewModelTest, choicesChangeTheStateOnlyWhenTheyDiffer)
{
    // Created before any change and used to the end: its later answers follow the view model's
    // state, so it holds no copy of the choices from its construction.
    EarnestMoneyDepositServices services;
    EXPECT_FALSE(services.chosenDeposit().has_value());
    EXPECT_EQ(services.depositRefundMethod(), QStringLiteral("2"));
    EXPECT_EQ(services.printEarnestRefundTicket(), true);

    QSignalSpy changed(&vm(), &EarnestMoneyConsumptionViewModel::changed);
    const QList<EarnestMoneyConsumptionRefundMethod> both{EarnestMoneyRefundMethods::original, EarnestMoneyRefundMethods::cash};
    // These three calls pass the values a reset state already has, so none of them may signal a
    // change.
    vm().changeRefundMethodList({EarnestMoneyRefundMethods::cash});
    vm().changeRefundMethod(EarnestMoneyRefundMethods::cash);
    vm().printEarnestRefundTicketChange(true);
    EXPECT_EQ(changed.size(), 0);
    // Now each value differs from the current one, and each call signals once, which makes 3.
    vm().changeRefundMethodList(both);
    vm().changeRefundMethod(EarnestMoneyRefundMethods::original);
    vm().printEarnestRefundTicketChange(false);
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(vm().state().refundMethodList, both);
    EXPECT_EQ(services.depositRefundMethod(), QStringLiteral("1"));
    EXPECT_EQ(services.printEarnestRefundTicket(), false);

    auto read = DepositInPayModel::fromJson(deposit("D7", 5000));
    ASSERT_TRUE(read);
    // The pick made here comes back through the service as a checkout entry, with the id and the
    // remaining 5000 carried over.
    vm().changeSelectedOrder(*read);
    const std::optional<TessaryDepositList> chosen = services.chosenDeposit();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->depositId, QStringLiteral("D7"));
    EXPECT_EQ(chosen->remainAmount, 5000);
    EXPECT_FALSE(chosen->deductedAmount.has_value()) << "the counter decides what the order uses";
}

} // namespace earnest_money_consumption_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(EarnestMoneyViewModelTest);
