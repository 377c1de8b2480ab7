// The member look-up, selection and pay-password dialogs opened through their dialog kinds,
// drawn on a plain stage at 1920 x 1080, against the fake merchant server.

#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_password_logic.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/app_toast.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTest>

using repotest::json;

namespace {

// The macro is joined to the path by literal concatenation, so the build must define it as a
// quoted string.
const QUrl memberStage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
const QString kMemberListPath = QStringLiteral("vip/memberMgt/v1/listSimpleMember");
const QString kMemberQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kMemberCheckPath = QStringLiteral("vip/memberMgt/v1/checkMemberPayPwd");

// Looks the text up in the language in force at the call, so an expected text taken before a
// language change would not match what is shown after it.
QString memberText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

json memberMatch(const char *id, const char *name, const char *tel)
{
    return json{{"memberId", id}, {"name", name}, {"tel", tel}, {"countryDialCode", "86"}};
}

// Each case drives real dialogs by their QML object names: a tap or key goes to the harness
// window, settle() lets the result take effect, and then item properties, toasts and the fake
// server's requests are read. The dialogs and singletons live outside the fixture, so SetUp and
// TearDown put them in order around each case.
class MemberDialogsTest : public MemberStageTest {
protected:
    void SetUp() override
    {
        MemberStageTest::SetUp();
        Messages::install();
        AppNavigator::instance().start(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        // The scale is told the same width as the window above; the two must agree, or the dialogs
        // would be laid out for another size than the one grabbed.
        ScreenScale::instance().setWindowWidth(1920);
        // Loading comes before the presenter is set: the stage installs its own toast layer as it
        // loads, and would replace a presenter set earlier.
        ASSERT_TRUE(harness->load(memberStage)) << harness->lastErrors().join('\n').toStdString();
        // The stage's toast layer took the toasts over; the test reads them.
        AppToast::setPresenter(&ownToasts);
    }
    void TearDown() override
    {
        // Open dialogs are closed while the engine that drew them still exists; only then is the
        // harness destroyed, and the base fixture goes last.
        OverlayManager::instance().closeAll();
        harness.reset();
        MemberStageTest::TearDown();
    }

    // Switches the language in place, also under an open dialog, and keeps it until the next call.
    // A screenshot named after a locale must follow the matching call.
    void language(const char *lang, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        settle();
    }
    void settle()
    {
        // Objects released with deleteLater() are not removed by a plain processEvents() at this
        // loop level, so their deletion is forced first. Without it a closed dialog could still be
        // found by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness->processEvents();
    }
    // A key press sent to the window, as the keyboard sends it.
    void key(int code, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event goes straight to the window object, so no real keyboard focus from the desktop
        // is needed. Code and text are passed separately because a handler may read either one.
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(harness->window(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
        QCoreApplication::sendEvent(harness->window(), &release);
        settle();
    }
    bool tap(const QString &name)
    {
        // The click's outcome is kept and returned after settling, so callers can assert that the
        // named item was really there to tap.
        const bool done = harness->click(name);
        settle();
        return done;
    }
    QString shownText(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        // A missing item gives a marker instead of an empty string, so a failed comparison tells
        // "not there" from "there but empty".
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    // The controller made for the open password dialog.
    MemberPasswordLogic *passwordLogic() const
    {
        // Null when no password dialog is open or its "logic" property holds something else. The
        // pointer belongs to the open dialog, so do not use it after the dialog closes.
        QQuickItem *dialog = harness->find(QStringLiteral("memberPasswordDialog"));
        return dialog ? qobject_cast<MemberPasswordLogic *>(dialog->property("logic").value<QObject *>()) : nullptr;
    }
    // The dialog's answer is not awaited, since the cases watch the screen and the server instead.
    // A failed ASSERT here leaves only this helper, not the calling case.
    void openLookup()
    {
        MemberDialogs::InquiryInputs inputs;
        DialogUtils::open(MemberDialogs::memberInquiry, std::move(inputs));
        settle();
        ASSERT_NE(harness->find(QStringLiteral("memberInquiryDialog")), nullptr);
    }
    void shot(const QString &name)
    {
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/") + name + QStringLiteral(".png"),
                                        0.02))
            << name.toStdString();
    }
    void noWarnings()
    {
        // ADD_FAILURE does not stop the case, so every warning taken is reported, not just the
        // first.
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }

    LogCapture logs;
    std::unique_ptr<QmlHarness> harness;
};

// Follows the display from its hint text through three digits and back to empty, confirming at
// both lengths. Each refusal has its own toast, and neither reaches the server nor closes the
// dialog.
TEST_F(MemberDialogsTest, theKeypadEditsTheTextAndShortTextsSendNothing)
{
    openLookup();
    EXPECT_EQ(shownText("memberInquiryText"), memberText("scanSearchVip"));
    // Backspace and clear on an empty display change nothing.
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryBackspace")));
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryClear")));
    // The blank key can be tapped but adds no character, so the hint must still be showing.
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryKey_blank9")));
    EXPECT_EQ(shownText("memberInquiryText"), memberText("scanSearchVip"));

    for (const char *k : {"1", "2", "3"})
        ASSERT_TRUE(tap(QStringLiteral("memberInquiryKey_") + QLatin1String(k)));
    // "123" is three characters, one below the minimum of four.
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryConfirm")));
    EXPECT_EQ(ownToasts.messages(), QStringList{memberText("inputVipCodeOrPhoneMin4")});
    EXPECT_TRUE(ownToasts.toasts.back().center);
    EXPECT_EQ(server.requestCount(), 0);

    ASSERT_TRUE(tap(QStringLiteral("memberInquiryClear")));
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryConfirm")));
    // last() is used because the toast for the short text is still in the list; an empty text gets
    // a different message.
    EXPECT_EQ(ownToasts.messages().last(), memberText("inputVipCodeOrPhone"));
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_NE(harness->find(QStringLiteral("memberInquiryDialog")), nullptr) << "the dialog stays";
    noWarnings();
}

// The keys are 5, 6, a, Return, 7, 8. Only the digits count, from the main row or the keypad,
// which leaves "5678".
TEST_F(MemberDialogsTest, hardwareDigitsAppendAndLettersAndEnterDoNot)
{
    openLookup();
    key(Qt::Key_5, QStringLiteral("5"));
    key(Qt::Key_6, QStringLiteral("6"), Qt::KeypadModifier);
    key(Qt::Key_A, QStringLiteral("a"));
    key(Qt::Key_Return, QStringLiteral("\r"));
    key(Qt::Key_7, QStringLiteral("7"), Qt::KeypadModifier);
    key(Qt::Key_8, QStringLiteral("8"));
    EXPECT_EQ(shownText("memberInquiryText"), QStringLiteral("5678"));
    EXPECT_EQ(server.requestCount(), 0) << "Enter does not search";
    // Backspace and Delete each take one character off the end: "5678" becomes "567" and then
    // "56".
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    key(Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(shownText("memberInquiryText"), QStringLiteral("56"));

    // The text stays in the look-up controller when the dialog is cancelled.
    key(Qt::Key_7, QStringLiteral("7"));
    key(Qt::Key_8, QStringLiteral("8"));
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryCancel")));
    EXPECT_EQ(harness->find(QStringLiteral("memberInquiryDialog")), nullptr);
    // A new dialog shows the old text, which proves that the text is held outside the dialog.
    openLookup();
    EXPECT_EQ(shownText("memberInquiryText"), QStringLiteral("5678"));
    noWarnings();
}

// Pauses are counted per reason, so the dialog must release exactly what it took. A count left at
// 1 after closing would keep the scan paused for this reason.
TEST_F(MemberDialogsTest, theDialogPausesMemberBlindScanWhileOpen)
{
    GlobalScanManager &scan = GlobalScanManager::instance();
    openLookup();
    EXPECT_EQ(scan.pauseCount(BlindScanPauseReason::memberInquiryDialog), 1);
    ASSERT_TRUE(tap(QStringLiteral("memberInquiryClose")));
    EXPECT_EQ(scan.pauseCount(BlindScanPauseReason::memberInquiryDialog), 0);
}

// Walks the whole path: typed digits, list request, selection dialog, then a query for the chosen
// member. The second row is chosen because the first is selected to begin with, so confirming the
// default could not pass for a real choice.
TEST_F(MemberDialogsTest, twoMatchesOpenTheSelectionAndConfirmingTheSecondQueriesIt)
{
    server.setReply(kMemberListPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                               json{{"data", json::array({memberMatch("VM1", "Li Lei", "13800000001"),
                                                                          memberMatch("VM2", "Han Meimei", "13800000002"),
                                                                          memberMatch("VM3", "Wang Fang", "13800000003")})}}));
    // Both replies are in place before the search, because the confirmation of the selection sends
    // the second request by itself.
    server.setReply(kMemberQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", {{"memberId", "VM2"}}}}));
    openLookup();
    for (const char *k : {"1", "3", "8", "0"})
        ASSERT_TRUE(tap(QStringLiteral("memberInquiryKey_") + QLatin1String(k)));
    language("zh", "CN");
    shot(QStringLiteral("lookup_typed_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("lookup_typed_en_US"));

    ASSERT_TRUE(tap(QStringLiteral("memberInquiryConfirm")));
    // The reply arrives asynchronously, so the case waits for the selection dialog to appear
    // before it reads anything.
    ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("selectMemberDialog")) != nullptr; }));
    settle();
    const auto sent = server.requestsTo(kMemberListPath);
    ASSERT_EQ(sent.size(), 1);
    // The digits tapped one by one, 1, 3, 8 and 0, must arrive as a single text.
    EXPECT_EQ(json::parse(sent[0].bodyText().toStdString())["searchParam"], "1380");
    EXPECT_EQ(harness->find(QStringLiteral("memberInquiryDialog")), nullptr) << "the look-up closed";
    EXPECT_TRUE(harness->find(QStringLiteral("selectMemberRow_0"))->property("selected").toBool());
    shot(QStringLiteral("select_three_en_US"));
    language("zh", "CN");
    shot(QStringLiteral("select_three_zh_CN"));

    // Selection is exclusive: taking row 1 must clear row 0, which both rows are checked for.
    ASSERT_TRUE(tap(QStringLiteral("selectMemberRow_1")));
    EXPECT_FALSE(harness->find(QStringLiteral("selectMemberRow_0"))->property("selected").toBool());
    EXPECT_TRUE(harness->find(QStringLiteral("selectMemberRow_1"))->property("selected").toBool());
    ASSERT_TRUE(tap(QStringLiteral("selectMemberConfirm")));
    // The count covers the whole case: one list search and one member query.
    ASSERT_TRUE(server.waitForRequests(2));
    const auto queried = server.requestsTo(kMemberQueryPath);
    ASSERT_EQ(queried.size(), 1);
    EXPECT_EQ(json::parse(queried[0].bodyText().toStdString())["memberId"], "VM2");
    settle();
    EXPECT_EQ(harness->find(QStringLiteral("selectMemberDialog")), nullptr);
    noWarnings();
}

// An answer without matches closes the look-up, whether data is missing or an empty array, and
// shows a translated message. A failure code keeps it open and shows the server's own text.
TEST_F(MemberDialogsTest, searchOutcomesByReply)
{
    struct Case {
        const char *name;
        FakeReply reply;
        QString toast;
        // Whether the look-up dialog is still open after the reply.
        bool lookupStays;
    };
    const QList<Case> cases{
        {"no member list", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")), memberText("notSearchMember"), false},
        {"empty member list", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", json::array()}}),
         memberText("notSearchMember"), false},
        {"server error", FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("系统繁忙")), QStringLiteral("系统繁忙"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each round, since the check below expects exactly one toast.
        ownToasts.toasts.clear();
        server.setReply(kMemberListPath, c.reply);
        openLookup();
        for (const char *k : {"5", "6", "7", "8"})
            ASSERT_TRUE(tap(QStringLiteral("memberInquiryKey_") + QLatin1String(k)));
        ASSERT_TRUE(tap(QStringLiteral("memberInquiryConfirm")));
        ASSERT_TRUE(until([&] { return !ownToasts.toasts.empty(); }));
        settle();
        EXPECT_EQ(ownToasts.messages(), QStringList{c.toast});
        EXPECT_EQ(harness->find(QStringLiteral("memberInquiryDialog")) != nullptr, c.lookupStays);
        // The reply emptied the search text whatever it said.
        if (c.lookupStays) {
            EXPECT_EQ(shownText("memberInquiryText"), memberText("scanSearchVip"));
            // Closed by hand because the error left it open, so no dialog remains for a following
            // round.
            ASSERT_TRUE(tap(QStringLiteral("memberInquiryCancel")));
        }
    }
}

TEST_F(MemberDialogsTest, theEmptyLookupInBothLanguages)
{
    openLookup();
    language("zh", "CN");
    shot(QStringLiteral("lookup_empty_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("lookup_empty_en_US"));
    noWarnings();
}

// Lets a case open the dialog and go on typing while the answer is pending. A QCoro task starts at
// once and runs on to its first wait even if the returned task is dropped. The answer is written
// through the pointers, so both variables must live until the dialog closes.
QCoro::Task<> runPasswordDialog(std::optional<bool> *result, bool *done)
{
    MemberDialogs::PasswordInputs inputs;
    inputs.memberId = QStringLiteral("VM1");
    *result = co_await DialogUtils::open(MemberDialogs::memberPassword, std::move(inputs));
    *done = true;
}

// The password goes 12345, then 123456 with the 7 dropped, then 12345 after Backspace, and 123459
// when it is verified. Digits come from both keyboard and keypad, so the two must edit the same
// text.
TEST_F(MemberDialogsTest, thePasswordTakesSixDigitsMaskedAndTheServerChecksThem)
{
    keyReply(QStringLiteral("R5"));
    server.setReply(kMemberCheckPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    std::optional<bool> result;
    bool done = false;
    runPasswordDialog(&result, &done);
    settle();
    ASSERT_NE(harness->find(QStringLiteral("memberPasswordDialog")), nullptr);
    // A QPointer turns null when its object is deleted, which is how the end of the case sees that
    // the controller is gone.
    QPointer<MemberPasswordLogic> logic = passwordLogic();
    ASSERT_NE(logic, nullptr);
    // The keypad item exists from the start but is hidden, so visibility is tested, not presence.
    EXPECT_FALSE(harness->find(QStringLiteral("customNumKeyboardDialog"))->isVisible());

    // Five digits: "verification" sends nothing.
    for (const char *d : {"1", "2", "3", "4", "5"})
        key(d[0], QString::fromLatin1(d));
    // A letter is ignored, so five stars remain and not six.
    key(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(shownText("memberPasswordText"), QStringLiteral("*****"));
    ASSERT_TRUE(tap(QStringLiteral("memberPasswordVerify")));
    // Five digits are one short, so verifying must stop before any request is made.
    EXPECT_EQ(server.requestCount(), 0);

    // The keypad opens on a tap on the box; the seventh digit is dropped.
    ASSERT_TRUE(tap(QStringLiteral("memberPasswordBox")));
    EXPECT_TRUE(harness->find(QStringLiteral("customNumKeyboardDialog"))->isVisible());
    ASSERT_TRUE(tap(QStringLiteral("digitPadKey_6")));
    ASSERT_TRUE(tap(QStringLiteral("digitPadKey_7")));
    // Read from the controller because the display shows only stars, which could not tell which
    // digit was dropped.
    EXPECT_EQ(logic->password(), QStringLiteral("123456"));
    language("zh", "CN");
    shot(QStringLiteral("password_masked_keypad_zh_CN"));
    language("en", "US");
    shot(QStringLiteral("password_masked_keypad_en_US"));
    // One Backspace removes one digit; the eye shows the digits.
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    ASSERT_TRUE(tap(QStringLiteral("memberPasswordEye")));
    EXPECT_EQ(shownText("memberPasswordText"), QStringLiteral("12345"));
    // Brings the text back to six digits, 123459, without which the verification below would send
    // nothing.
    ASSERT_TRUE(tap(QStringLiteral("digitPadKey_9")));

    ASSERT_TRUE(tap(QStringLiteral("memberPasswordVerify")));
    // done is set after result, so once it is true the answer can be read.
    ASSERT_TRUE(until([&] { return done; }));
    EXPECT_EQ(result, std::optional<bool>(true));
    const auto sent = server.requestsTo(kMemberCheckPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(json::parse(sent[0].bodyText().toStdString())["memberId"], "VM1");
    // The controller, with the typed password, went with the dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(logic.isNull());
    noWarnings();
}

// A refusal is not an answer: the dialog stays open with its six digits and the awaiting coroutine
// does not resume. Only the close icon ends it, with false.
TEST_F(MemberDialogsTest, aRefusedPasswordKeepsTheDialogAndTheCloseIconAnswersFalse)
{
    keyReply();
    server.setReply(kMemberCheckPath, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("密码错误")));
    std::optional<bool> result;
    bool done = false;
    runPasswordDialog(&result, &done);
    settle();
    // The digit's character serves as its key code, because Qt's codes for the digit keys equal
    // their ASCII values: '1' is 0x31, and so is Qt::Key_1.
    for (const char *d : {"1", "2", "3", "4", "5", "6"})
        key(d[0], QString::fromLatin1(d));
    ASSERT_TRUE(tap(QStringLiteral("memberPasswordVerify")));
    ASSERT_TRUE(server.waitForRequests(2));
    MemberPasswordLogic *logic = passwordLogic();
    ASSERT_NE(logic, nullptr);
    // A request that has reached the server has not been answered yet. Waiting for checking() to
    // drop makes sure the refusal was handled before the dialog's state is judged.
    ASSERT_TRUE(until([&] { return !logic->checking(); }));
    settle();
    EXPECT_FALSE(done);
    EXPECT_EQ(logic->password(), QStringLiteral("123456"));
    ASSERT_TRUE(tap(QStringLiteral("memberPasswordClose")));
    ASSERT_TRUE(until([&] { return done; }));
    // Closing gives a real false, not an empty optional, so a caller can tell it from a dialog
    // still waiting.
    EXPECT_EQ(result, std::optional<bool>(false));
    // The capture is a fixture member, so it covers the whole case, from typing to the refused
    // check.
    EXPECT_TRUE(logs.matching(QStringLiteral("123456")).isEmpty()) << "the password is never logged";
}

} // namespace
