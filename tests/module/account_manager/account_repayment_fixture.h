/*
 * Puts the dialog into a known state for each test: SetUp fills the method list and sets the
 * replies, and open() runs the entry, finds the dialog and leaves its logic object in `logic`. In
 * the tests load() comes first, then open(), then taps and typing. The waiting helpers work on the
 * server's running count of requests, so a caller passes the count it expects, usually one more
 * than before. The method list sits in a singleton that outlives the test, which is why TearDown
 * clears it.
 */
#pragma once

// The repayment dialog on the credit back office's own stage, against the fake merchant server: a
// customer's two open bills and the two repayment methods (cash, scan), the dialog opened through
// its entry with its first page of bills in, and the requests it sends counted.

#include "credit_bill_replies.h"
#include "dialog_stage_fixture.h"
#include "merchant_replies.h"

#include "module/account_manager/account_manager_dialog_utils.h"
#include "module/account_manager/account_repayment_logic.h"
#include "module/account_manager/repayment_providers.h"
#include "pub/manager/common_data_manager.h"

namespace account_repayment {

using namespace credit_replies;

inline PayTypeInfo method(const char *id, const char *name, const char *type)
{
    PayTypeInfo info;
    info.id = QString::fromLatin1(id);
    info.paymentName = QString::fromUtf8(name);
    info.paymentType = QString::fromLatin1(type);
    return info;
}

struct AccountRepaymentTest : FeatureStageTest {
    AccountRepaymentTest() : FeatureStageTest("account_manager") {}
    int repaid = 0;
    // Shared with the running entry; open() puts in a new one, so a second opening is not judged
    // by the outcome of the first.
    std::shared_ptr<EntryOutcome> outcome = std::make_shared<EntryOutcome>();
    AccountRepaymentLogic *logic = nullptr;
    PayStyleSelectProvider &pay = payStyleSelectProvider();

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // The order counts: choosePayType(0) in the tests picks PM1, and its type "1" is what goes
        // out as cashierType.
        CommonDataManager::instance().updateRePaymentList(std::make_shared<CommonDataManager::PayTypeList>(
            CommonDataManager::share({method("PM1", "现金", "1"), method("PM2", "扫码", "2")})));
        server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 2));
        server.setReply(repayPath, FakeReply::envelope("00", "ok", {{"detail", {{"creditOrderId", "B1"}, {"payStatus", "2"}}}}));
    }
    void TearDown() override
    {
        CommonDataManager::instance().updateRePaymentList(nullptr);
        FeatureStageTest::TearDown();
    }
    static CreditUserList customer()
    {
        CreditUserList user;
        user.creditUserId = QStringLiteral("U0");
        user.userName = QStringLiteral("客户0");
        user.creditLimitUsed = QStringLiteral("12345");
        return user;
    }
    // The dialog opened for the customer, its first page of bills in.
    void open()
    {
        outcome = std::make_shared<EntryOutcome>();
        // Taken before the entry runs: on a second opening a wait for one request would be met by
        // the first opening's load.
        const qsizetype before = bills();
        runVoidEntry(AccountManagerDialogUtils::showRepaymentDialog(customer(), [this] { ++repaid; }), outcome);
        ASSERT_TRUE(shown("accountRepaymentDialog"));
        logic = qobject_cast<AccountRepaymentLogic *>(
            harness->find(QStringLiteral("accountRepaymentDialog"))->property("logic").value<QObject *>());
        ASSERT_NE(logic, nullptr);
        ASSERT_TRUE(loaded(before + 1));
    }
    qsizetype bills() const { return server.requestsTo(billPath).size(); }
    qsizetype repayments() const { return server.requestsTo(repayPath).size(); }
    bool loaded(qsizetype requests)
    {
        // The request count alone is not enough: the reply must be in and no overlay left before
        // the scene is settled and read.
        return harness->waitFor([&] {
            return bills() >= requests && merchantRepliesPending() == 0 && OverlayManager::instance().count() == 0;
        }) && harness->settleScene();
    }
    void confirmed(qsizetype requests)
    {
        tap("repayConfirm");
        // An exact count, so a double post never satisfies the wait.
        ASSERT_TRUE(harness->waitFor([&] { return repayments() == requests && !logic->busy(); }));
        harness->processEvents();
    }
    void typeReduction(const QString &text)
    {
        QQuickItem *input = harness->find(QStringLiteral("repayReductionInput"));
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        // Selecting and deleting first makes the new text replace the old; real key clicks then
        // run the field's own filter at each character.
        QTest::keySequence(harness->window(), QKeySequence::SelectAll);
        QTest::keyClick(harness->window(), Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
};

} // namespace account_repayment
