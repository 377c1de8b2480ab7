// The verify tab's controller and code fields against the fake merchant server and the fake
// clock: which platforms count as bound, when a code field hands its code to the server, and
// what a prepare leaves for the confirm view.
#include "module/vouches_verify/vouches_verify_code_field.h"
#include "module/vouches_verify/vouches_verify_logic.h"

#include "dialog_stage_fixture.h"
#include "log_capture.h"
#include "pub/manager/user_info_manager.h"

#include <QSignalSpy>
#include <array>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Both paths start with a slash, and the helpers below hand them to the fake server unchanged, for
// setting a reply as well as for counting requests.
constexpr const char *statusPath = "/shop/shopManage/v1/queryGroupPurchaseStatus";
constexpr const char *preparePath = "/marketing/coupon-verify/v1/appPrepare";

// Gives each case its own controller and a login for shop S100, the id the status query has to
// carry in its body. The controller is a member with an initializer, so it is built together with
// the fixture, before SetUp has saved that login.
class VouchesVerifyLogicTest : public FeatureStageTest {
protected:
    VouchesVerifyLogicTest() : FeatureStageTest("vouches_verify") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S100");
        UserInfoManager::instance().saveLoginInfo(login);
    }
    void TearDown() override
    {
        // The controller has to go before the base takes the stage down. Left to the destructor it
        // would live on until after TearDown, past the server and clock it works with.
        logic.reset();
        FeatureStageTest::TearDown();
    }
    // Takes the text of a JSON array and wraps it as the rows member of a success envelope, so
    // "[]" becomes {"rows":[]}. The reply stands until the next call replaces it.
    void answerStatus(const char *rows)
    {
        server.setReply(QString::fromLatin1(statusPath),
                        FakeReply::envelope("00", "ok", Json::parse(std::string(R"({"rows":)") + rows + "}")));
    }
    // The status reply has come and refreshed the right pane.
    void askStatus()
    {
        // The spy is attached before the call that asks, so a refresh emitted early is counted
        // too. A failed ASSERT leaves only this helper, and the case that called it runs on with
        // the failure recorded.
        QSignalSpy refreshed(logic.get(), &VouchesVerifyLogic::rightViewRefreshed);
        logic->platformRowsBuilt();
        ASSERT_TRUE(until([&] { return !refreshed.isEmpty(); }));
    }
    // Counts what the server has recorded so far, so a case that loops has to clear the requests
    // first.
    qsizetype prepares() const { return server.requestsTo(QString::fromLatin1(preparePath)).size(); }

    std::unique_ptr<VouchesVerifyLogic> logic = std::make_unique<VouchesVerifyLogic>();
};

} // namespace

TEST_F(VouchesVerifyLogicTest, aPlatformIsBoundAtItsFirstRowWithStatusOneAndOneQueryServesAllRows)
{
    struct Case {
        const char *name;
        const char *rows;
        // The position is the index given to fromIndex, which differs from the server's code:
        // index 3 is code "6" and index 4 is code "7".
        std::array<bool, 5> bound; // Meituan, Douyin, Kuaishou, Taobao, Alipay
    };
    // In the last case code "3" comes with status "2" and stays unbound, since only "1" counts.
    // Codes "1", "6" and "7" set indexes 0, 3 and 4, which gives {true, false, false, true, true}.
    const Case cases[] = {
        {"no rows: nothing bound", "[]", {false, false, false, false, false}},
        {"a row of \"0\" then \"1\" counts as bound",
         R"([{"groupPurchaseType":"2","bindStatus":"0"},{"groupPurchaseType":"2","bindStatus":"1"}])",
         {false, true, false, false, false}},
        {"each platform by its own code",
         R"([{"groupPurchaseType":"1","bindStatus":"1"},{"groupPurchaseType":"3","bindStatus":"2"},
             {"groupPurchaseType":"6","bindStatus":"1"},{"groupPurchaseType":"7","bindStatus":"1"}])",
         {true, false, false, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A controller asks for the bindings once, so every case needs a new one. With the old one
        // the second case would be judged by the first case's rows.
        logic = std::make_unique<VouchesVerifyLogic>();
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(logic->isCheckBindGroupVouches(VouchesVerifyMerch::fromIndex(i))) << "before any reply";
        server.clearRequests();
        answerStatus(c.rows);
        askStatus();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(logic->isCheckBindGroupVouches(VouchesVerifyMerch::fromIndex(i)), c.bound[size_t(i)]) << i;
        // With the call inside askStatus this makes three reports of built rows. The events are
        // then processed, so that a second query, if one were sent, could still show up in the
        // count.
        logic->platformRowsBuilt();
        logic->platformRowsBuilt();
        harness->processEvents();
        EXPECT_EQ(server.requestsTo(QString::fromLatin1(statusPath)).size(), 1) << "one query for all five rows";
        // The list names all five codes whatever the shop has bound, and the shop id comes from
        // the login saved in SetUp.
        EXPECT_EQ(lastBody(statusPath), Json::parse(R"({"shopId":"S100","groupPurchaseTypeList":["1","2","3","6","7"]})"));
    }
    // A failed query keeps the rows it had.
    logic = std::make_unique<VouchesVerifyLogic>();
    answerStatus(R"([{"groupPurchaseType":"1","bindStatus":"1"}])");
    askStatus();
    server.setReply(QString::fromLatin1(statusPath), FakeReply::envelope("E1", "busy"));
    // The query is called directly because platformRowsBuilt would not send a second one. waitFor
    // turns the event loop until the coroutine has ended, so the checks below see the state after
    // the refusal.
    QCoro::waitFor(logic->queryGroupPurchaseStatus());
    EXPECT_TRUE(logic->isCheckBindGroupVouches(VouchesVerifyMerchType::meituan));
    EXPECT_EQ(logic->getMerchUnbindTips(VouchesVerifyMerchType::zfb), Messages::text("vouchers_verify_bind_zfb"));
    // An index outside 0 to 4 gives Meituan, the platform at index 0, on either side of the range.
    EXPECT_EQ(VouchesVerifyMerch::fromIndex(7), VouchesVerifyMerchType::meituan);
    EXPECT_EQ(VouchesVerifyMerch::fromIndex(-1), VouchesVerifyMerchType::meituan);
}

// The wait starts anew with every key, and the length is looked at when it runs out. Eight
// characters is the edge and is still held back.
TEST_F(VouchesVerifyLogicTest, theScanFieldSendsOnlyCodesLongerThanEightOneSecondAfterTheLastKey)
{
    load();
    struct Case {
        const char *name;
        const char *code;
        bool sent;
    };
    const Case cases[] = {
        {"seven characters", "1234567", false},
        {"eight characters", "12345678", false},
        {"eleven characters", "12345678901", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // The wait for a toast further down would be met at once by one left over from an earlier
        // case.
        toasts.toasts.clear();
        server.setReply(QString::fromLatin1(preparePath), FakeReply::envelope("E9", QStringLiteral("券码无效")));
        LogCapture log;
        VouchesVerifyCodeField field;
        // Scan mode is what makes the field send by itself after a pause. The keypad case leaves
        // it off and has to call verify.
        field.setScan(true);
        field.setLogic(logic.get());
        const QString code = QString::fromLatin1(c.code);
        // Eleven keys at 150 ms take 1650 ms, longer than the wait itself. A wait counted from the
        // first key would run out in the middle of the code.
        for (qsizetype n = 1; n <= code.size(); ++n) {
            field.edit(code.left(n));
            clock.advance(150);
        }
        // The loop has already let 150 ms pass since the last key. Another 849 ms makes 999, and
        // the single step below reaches 1000.
        clock.advance(1000 - 150 - 1);
        EXPECT_TRUE(log.matching(QStringLiteral("团购券核销vouchesCode:")).isEmpty()) << "still within the second";
        clock.advance(1);
        if (c.sent) {
            ASSERT_TRUE(until([&] { return prepares() == 1; }));
            // Source "1" is Meituan, the platform chosen from the start; the keypad case below
            // picks index 1 and sends "2".
            EXPECT_EQ(lastBody(preparePath), Json::parse(R"({"couponCode":"12345678901","source":"1"})"));
            const QStringList lines = log.matching(QStringLiteral("团购券核销vouchesCode:"));
            ASSERT_EQ(lines.size(), 1);
            // The first four and last four characters stay readable: 1234, then three stars for
            // 567, then 8901.
            EXPECT_TRUE(lines.first().contains(QStringLiteral("1234***8901"))) << lines.first().toStdString();
            EXPECT_TRUE(log.matching(QStringLiteral("12345678901")).isEmpty()) << "the code is never logged whole";
            ASSERT_TRUE(until([&] { return !ui.toasts.isEmpty() || !toasts.toasts.empty(); }));
            harness->processEvents();
            EXPECT_EQ(harness->find(QStringLiteral("vouchesVerifyConfirmView")), nullptr) << "a refused code opens nothing";
        } else {
            // A short code is dropped before the log line is written, so neither the log nor the
            // server hears of it.
            EXPECT_TRUE(log.matching(QStringLiteral("团购券核销vouchesCode:")).isEmpty());
            EXPECT_EQ(prepares(), 0);
        }
    }
}

// An edit or backspace that would empty a filled field is taken back the first time and goes
// through the second time. A reset is not held up by this rule and leaves nothing to bring back.
TEST_F(VouchesVerifyLogicTest, theChangeRuleConvertsFullWidthAndUndoesOneEmptying)
{
    struct Step {
        const char *action; // "edit:<text>", "key:<label>", "reset"
        const char *shows;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    // The text is compared after every step, so the states in between count as well. The label 00
    // adds two digits at once, "1" becoming "100", and an empty label adds nothing.
    const Case cases[] = {
        {"full-width letters and digits", {{"edit:ＡＢ１２", "AB12"}}},
        {"an emptying after a text is undone once", {{"edit:123", "123"}, {"edit:", "123"}, {"edit:", ""}}},
        {"backspace on one character brings it back once",
         {{"key:7", "7"}, {"key:backSpace", "7"}, {"key:backSpace", ""}}},
        {"keys append, 00 too", {{"key:1", "1"}, {"key:00", "100"}, {"key:", "100"}}},
        {"clear always empties", {{"key:5", "5"}, {"reset", ""}, {"key:backSpace", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VouchesVerifyCodeField field;
        for (const Step &step : c.steps) {
            // The table holds full-width letters, which take several bytes each in UTF-8; read as
            // Latin-1 they would come out as other characters.
            const QString action = QString::fromUtf8(step.action);
            if (action.startsWith(QLatin1String("edit:")))
                field.edit(action.mid(5));
            else if (action.startsWith(QLatin1String("key:")))
                field.key(action.mid(4));
            else
                field.reset();
            EXPECT_EQ(field.text(), QString::fromUtf8(step.shows)) << step.action;
        }
    }
}

TEST_F(VouchesVerifyLogicTest, aPlatformChangeEmptiesBothFieldsAndTheSamePlatformChangesNothing)
{
    QSignalSpy scan(logic.get(), &VouchesVerifyLogic::scanTextRefreshed);
    QSignalSpy input(logic.get(), &VouchesVerifyLogic::inputTextRefreshed);
    QSignalSpy left(logic.get(), &VouchesVerifyLogic::leftViewRefreshed);
    logic->selectMerch(0);
    // The sum is zero only if none of the three signals came, since index 0 is the choice a new
    // controller starts with.
    EXPECT_EQ(scan.size() + input.size() + left.size(), 0);
    logic->selectMerch(2);
    EXPECT_EQ(logic->selectedMerchIndex(), 2);
    EXPECT_EQ(scan.size(), 1);
    EXPECT_EQ(input.size(), 1);
    EXPECT_EQ(left.size(), 1);
    // This spy is made only after the platform change, so a refresh caused by that change does not
    // enter the counts below.
    QSignalSpy right(logic.get(), &VouchesVerifyLogic::rightViewRefreshed);
    // True stands for scanning, the mode a new controller has; false switches to typed input.
    logic->changeVerifyMode(true);
    EXPECT_TRUE(right.isEmpty()) << "the mode it has already";
    logic->changeVerifyMode(false);
    EXPECT_EQ(right.size(), 1);
    EXPECT_EQ(logic->verifyType(), VouchesVerifyType::input);
}

TEST_F(VouchesVerifyLogicTest, theKeypadVerifiesOnlyAFilledFieldAndAPrepareWithoutDataOpensTheConfirmView)
{
    load();
    // The confirm view finds the page's controller, as on the page.
    AppNavigator::instance().push(QStringLiteral("/vouchesVerifyMain"));
    // The case works with the controller that to() gives for the page, not with the fixture's own,
    // because the confirm view reads its count and title from there.
    VouchesVerifyLogic *page = VouchesVerifyLogic::to();
    ASSERT_NE(page, nullptr);
    VouchesVerifyCodeField field;
    field.setLogic(page);
    // Verifying an empty field ends in a centred hint.
    field.verify();
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text("vouchers_input_hint"));
    EXPECT_TRUE(toasts.toasts.front().center);

    page->selectMerch(1);
    server.setReply(QString::fromLatin1(preparePath), FakeReply::envelope("00", "ok"));
    field.key(QStringLiteral("123"));
    field.verify();
    ASSERT_TRUE(shown("vouchesVerifyConfirmView"));
    EXPECT_EQ(lastBody(preparePath), Json::parse(R"({"couponCode":"123","source":"2"})"))
        << "a typed code has no length rule";
    // The reply has no data to take a count from, so the count falls back to one use. The result
    // itself is there all the same, with only its inner data empty.
    EXPECT_EQ(page->verifyCount(), 1);
    ASSERT_TRUE(page->vouchesVerifyPrepare().has_value());
    EXPECT_FALSE(page->vouchesVerifyPrepare()->data.has_value());
    EXPECT_EQ(textOf("vouchesConfirmCount"), QStringLiteral("1"));
    EXPECT_EQ(field.text(), QStringLiteral("123")) << "the code stays until the confirm view closes";
    tap("vouchesConfirmCancel");
    // The first view must be gone before the next verify, or the wait for the second view would be
    // met by the first.
    ASSERT_TRUE(gone("vouchesVerifyConfirmView"));

    server.setReply(QString::fromLatin1(preparePath),
                    FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"count":3,"title":"双人餐"}})")));
    field.verify();
    ASSERT_TRUE(shown("vouchesVerifyConfirmView"));
    EXPECT_EQ(page->verifyCount(), 3) << "the view opens with every use chosen";
    EXPECT_EQ(textOf("vouchesConfirmTitle"), QStringLiteral("双人餐"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VouchesVerifyLogicTest);
