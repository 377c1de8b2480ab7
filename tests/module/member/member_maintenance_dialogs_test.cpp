// The member maintenance dialogs of the back office (points adjustment, cancellation) opened
// through their dialog entries, drawn on a plain stage at 1920 x 1080, against the fake merchant
// server.

#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/edit_score_state.h"
#include "module/member/member_cancel_state.h"
#include "module/member/member_details_state.h"
#include "module/member/member_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/app_toast.h"

#include <QKeyEvent>

using repotest::json;

namespace {

const QUrl maintenanceStage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
const QString kMaintenanceScorePath = QStringLiteral("vip/memberMgt/v1/updateMemberScore");
const QString kMaintenanceQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kMaintenanceCancelPath = QStringLiteral("vip/memberMgt/v1/cancelMember");

// The back-office member list under the cancellation dialog: counts its reloads.
class MaintenanceMemberList : public QObject {
    Q_OBJECT
public:
    // Static because the registry's factory makes the object and the test keeps no pointer to it.
    // The count outlives a test, so whoever reads it sets it to 0 first.
    static inline int reloads = 0;
    // Invokable, so it can be reached by name without knowing this class. A call with false is not
    // counted.
    Q_INVOKABLE void fetchApi(bool refresh)
    {
        if (refresh)
            ++reloads;
    }
};

// Reads the text in the language active at the time of the call, so an expected value has to be
// fetched after a locale switch, not before it.
QString scoreText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// A member detail record as the details dialog hands it over; no points when `score` is negative.
QString scoreMember(qint64 score, const char *tel = "13800138000", const char *cardNo = "C7788")
{
    // An empty phone or card number stays in the record as an empty text; the key is not left out.
    json data{{"memberId", "VM7"}, {"countryDialCode", "86"}, {"tel", tel}, {"cardNo", cardNo}};
    // A score of 0 is written as a real balance; a negative one leaves the key out altogether,
    // which stands for a member without recorded points.
    if (score >= 0)
        data["score"] = score;
    return QString::fromStdString(json{{"code", "00"}, {"data", data}}.dump());
}

// Stage for both dialogs: a 1920 x 1080 window with the fake server behind it and a toast recorder
// in front. Tests open a dialog, act on it by object name and settle after each action, then
// compare what is on screen with the requests the server received.
class MemberMaintenanceTest : public MemberStageTest {
protected:
    void SetUp() override
    {
        MemberStageTest::SetUp();
        Messages::install();
        AppNavigator::instance().start(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        harness = std::make_unique<QmlHarness>();
        // The engine joins the messages controller before the stage is loaded. The tests switch
        // the locale through that controller and expect texts already on screen to follow.
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        // The scale gets the same width as the window; the stored screenshots depend on both.
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(maintenanceStage)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&ownToasts);
        // Accepting is the default reply. A test that needs a refusal replaces it after SetUp and
        // before it confirms.
        server.setReply(kMaintenanceScorePath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    }
    void TearDown() override
    {
        // Open dialogs are closed while their engine still exists; then the harness goes, and the
        // base fixture is torn down last.
        OverlayManager::instance().closeAll();
        harness.reset();
        MemberStageTest::TearDown();
    }
    void settle()
    {
        // A plain processEvents() does not deliver the deletions queued by deleteLater(), so they
        // are sent explicitly. Without this a closed dialog could still be found by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness->processEvents();
    }
    // Settles even when the click found no target, and reports that with false; callers wrap it in
    // ASSERT_TRUE.
    bool tap(const char *name)
    {
        const bool done = harness->click(QString::fromLatin1(name));
        settle();
        return done;
    }
    // Opens the points dialog for VM7 and digs its state object out of the dialog's scoreState
    // property. The result is null when the dialog did not appear or the property holds another
    // type, so it has to be checked before use. The state belongs to the dialog and must not be
    // used once that has closed.
    EditScoreState *open(const QString &entity)
    {
        MemberDialogs::EditScoreInputs inputs;
        inputs.memberId = QStringLiteral("VM7");
        inputs.entity = entity;
        DialogUtils::open(MemberDialogs::editScore, std::move(inputs));
        settle();
        QQuickItem *dialog = harness->find(QStringLiteral("editScoreDialog"));
        return dialog ? qobject_cast<EditScoreState *>(dialog->property("scoreState").value<QObject *>()) : nullptr;
    }
    bool isOpen() const { return harness->find(QStringLiteral("editScoreDialog")) != nullptr; }
    // Types into the points input as the keyboard does, one key at a time.
    void type(const QString &text)
    {
        QQuickItem *input = harness->find(QStringLiteral("editScoreInput"));
        ASSERT_NE(input, nullptr);
        // The key events go to the window, which passes them to the item with active focus.
        input->forceActiveFocus();
        for (const QChar c : text) {
            // The key code is 0, so the character travels in the event's text alone. Sending them
            // singly lets the input filter judge each intermediate text, as it would with a real
            // keyboard.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(harness->window(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(harness->window(), &release);
        }
        settle();
    }
    QString shown(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        // A missing item gives <missing> and not an empty text, so a check for an empty field
        // cannot pass because the item is absent.
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    // The reason typed in the remark dialog that the custom box opens.
    void typeCustomReason(const QString &text)
    {
        // A fatal assert in a helper leaves just the helper; the calling test is marked failed but
        // goes on.
        ASSERT_TRUE(tap("editScoreCustomReason"));
        QQuickItem *field = harness->find(QStringLiteral("customRemarkField"));
        ASSERT_NE(field, nullptr);
        // The text is set directly, without key events, so mixed Chinese and Latin text needs no
        // input method.
        field->setProperty("text", text);
        ASSERT_TRUE(tap("customRemarkConfirm"));
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("customWholeRemarkDialog")); }));
        settle();
    }
    // Waits for the alert to appear and answers false when it does not come in time.
    bool alertShown()
    {
        return harness->waitFor([&] { return harness->find(QStringLiteral("simpleAlertDialog")) != nullptr; });
    }
    void noWarnings()
    {
        // Taking the warnings also clears them. Each one is added as a non-fatal failure, so a run
        // lists them all.
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }

    // Held by pointer so that TearDown can destroy it ahead of the base fixture's own teardown.
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(MemberMaintenanceTest, thePointsInputTakesSevenDigitsAndNoLeadingZero)
{
    struct Case {
        const char *typed, *previous, *kept;
    } const cases[] = {
        {"0", "", ""},           {"10", "1", "10"},         {"1234567", "123456", "1234567"},
        {"12345678", "1234567", "1234567"}, {"12a", "12", "12"}, {"-5", "", ""}, {"1.5", "1", "1"},
    };
    // The filter gets the whole new text and the last accepted one, and a refused text falls back
    // to the latter in full: "12345678" has eight digits, so "1234567" stays. A sign, a letter or
    // a decimal point is refused in the same way.
    for (const Case &c : cases)
        EXPECT_EQ(EditScoreState::filterPoints(QString::fromLatin1(c.typed), QString::fromLatin1(c.previous)),
                  QString::fromLatin1(c.kept))
            << c.typed;

    // Through the view, as typed.
    EditScoreState *state = open(scoreMember(120));
    ASSERT_NE(state, nullptr);
    // It starts on deduct, empty, with the first of the three reasons chosen.
    EXPECT_FALSE(state->adding());
    EXPECT_EQ(state->points(), QString());
    EXPECT_EQ(state->presets(),
              (QStringList{scoreText("exchange_goods"), scoreText("instore_activities"), scoreText("negotiate_adjustments")}));
    EXPECT_EQ(state->reason(), scoreText("exchange_goods"));
    // The zero is refused as a leading digit, which leaves the field empty for the next step.
    type(QStringLiteral("0"));
    EXPECT_EQ(shown("editScoreInput"), QString());
    // Key by key: "1" is taken, "1x" falls back to "1", and the zero is then allowed because it no
    // longer leads, giving "10".
    type(QStringLiteral("1x0"));
    EXPECT_EQ(shown("editScoreInput"), QStringLiteral("10"));
    // "10" leaves room for five more digits: 2, 3, 4, 5 and 6 make "1023456", and the 7 would be
    // the eighth.
    type(QStringLiteral("234567"));
    EXPECT_EQ(state->points(), QStringLiteral("1023456"));
    EXPECT_EQ(shown("editScoreInput"), QStringLiteral("1023456"));
    noWarnings();
}

// Each row opens a new dialog, so no entry carries over from the row before.
TEST_F(MemberMaintenanceTest, theConfirmChecksPointsBalanceAndReasonBeforeSending)
{
    struct Case {
        qint64 balance; // negative: none recorded
        bool adding;
        const char *points;
        const char *toast; // nullptr: sent
    } const cases[] = {
        {120, false, "120", nullptr},
        {120, false, "121", "exchange_points_limit"},
        {-1, false, "1", "exchange_points_limit"},
        {-1, true, "7", nullptr},
        {120, false, "", "points_change_enter"},
    };
    // The limit is inclusive: 120 of 120 points may be deducted, 121 may not. Without recorded
    // points even a deduction of 1 is too much, while adding 7 passes because adding is not held
    // against the balance. An empty field has its own message.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.points);
        ownToasts.toasts.clear();
        // The server keeps its requests over all rows, so the count is compared with the one taken
        // here.
        const int before = int(server.requestsTo(kMaintenanceScorePath).size());
        EditScoreState *state = open(scoreMember(c.balance));
        ASSERT_NE(state, nullptr);
        // The dialog starts on deduct, so the switch is tapped just for the adding rows.
        if (c.adding) {
            ASSERT_TRUE(tap("editScoreAdd"));
        }
        EXPECT_EQ(state->adding(), c.adding);
        type(QString::fromLatin1(c.points));
        ASSERT_TRUE(tap("editScoreConfirm"));
        if (c.toast) {
            EXPECT_EQ(ownToasts.messages(), QStringList{scoreText(c.toast)});
            EXPECT_TRUE(isOpen());
            EXPECT_EQ(int(server.requestsTo(kMaintenanceScorePath).size()), before);
            // A failed check leaves the dialog open, so it is closed by hand before the next row
            // opens its own.
            ASSERT_TRUE(tap("editScoreCancel"));
            continue;
        }
        // An accepted change closes the dialog without a further tap. The reply arrives later,
        // hence the wait.
        ASSERT_TRUE(harness->waitFor([&] { return !isOpen(); }));
        EXPECT_EQ(ownToasts.messages(), QStringList{scoreText("exchange_success")});
        const auto sent = server.requestsTo(kMaintenanceScorePath);
        ASSERT_EQ(int(sent.size()), before + 1);
        const json body = json::parse(sent.back().bodyText().toStdString());
        EXPECT_EQ(body["memberId"], "VM7");
        // Adding is sent as "1" and deducting as "2".
        EXPECT_EQ(body["optType"], c.adding ? "1" : "2");
        // The points go out as a JSON string, exactly as typed; a number would not compare equal
        // here.
        EXPECT_EQ(body["score"], c.points);
        // The remark is the displayed text of the reason, not its message key. No reason was
        // tapped, so it is the first preset.
        EXPECT_EQ(body["remark"], scoreText("exchange_goods").toStdString());
    }
    noWarnings();
}

TEST_F(MemberMaintenanceTest, aPresetChipIsTheRemarkAndARefusalKeepsTheDialog)
{
    // A code other than "00" makes this a refusal. It replaces the accepting reply from SetUp.
    server.setReply(kMaintenanceScorePath, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("积分不足")));
    // Empty phone and card number are shown as "-", whereas missing points leave their field
    // blank.
    EditScoreState *state = open(scoreMember(-1, "", ""));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(shown("editScorePhone"), QStringLiteral("-"));
    EXPECT_EQ(shown("editScoreCard"), QStringLiteral("-"));
    EXPECT_EQ(shown("editScorePoints"), QString());
    ASSERT_TRUE(tap("editScoreAdd"));
    type(QStringLiteral("7"));
    ASSERT_TRUE(tap("editScoreReason1"));
    // Choosing a reason releases the earlier one: the first preset was selected when the dialog
    // opened.
    EXPECT_TRUE(harness->find(QStringLiteral("editScoreReason1"))->property("selected").toBool());
    EXPECT_FALSE(harness->find(QStringLiteral("editScoreReason0"))->property("selected").toBool());
    ASSERT_TRUE(tap("editScoreConfirm"));
    ASSERT_TRUE(server.waitForRequests(1));
    // The request reaching the server does not mean the reply has been handled. Waiting for
    // sending() to end makes the check for the open dialog meaningful, as before that it would be
    // open in any case.
    ASSERT_TRUE(harness->waitFor([&] { return !state->sending(); }));
    settle();
    EXPECT_TRUE(isOpen()) << "a refusal keeps the entries for another try";
    const json body = json::parse(server.requestsTo(kMaintenanceScorePath).back().bodyText().toStdString());
    EXPECT_EQ(body["optType"], "1");
    EXPECT_EQ(body["score"], "7");
    EXPECT_EQ(body["remark"], scoreText("instore_activities").toStdString());
    EXPECT_EQ(state->points(), QStringLiteral("7"));
    ASSERT_TRUE(tap("editScoreClose"));
    EXPECT_FALSE(isOpen());
    noWarnings();
}

TEST_F(MemberMaintenanceTest, aDeletedCustomReasonLeavesNoReason)
{
    EditScoreState *state = open(scoreMember(300));
    ASSERT_NE(state, nullptr);
    // 50 of 300 points is a valid deduction, so at the end the missing reason is the one thing
    // that can stop the confirmation.
    type(QStringLiteral("50"));
    typeCustomReason(QStringLiteral("会员日 Member day"));
    EXPECT_TRUE(state->customReason());
    EXPECT_EQ(shown("editScoreCustomReasonText"), QStringLiteral("会员日 Member day"));
    // A custom reason takes the place of the presets: none of the three chips may stay selected.
    for (const char *chip : {"editScoreReason0", "editScoreReason1", "editScoreReason2"})
        EXPECT_FALSE(harness->find(QString::fromLatin1(chip))->property("selected").toBool()) << chip;

    // The locale is set before each picture and settled, so the result does not depend on the
    // language the test started in. The typed reason is not translated and reads the same in both.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    settle();
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/points_custom_reason_zh_CN.png"), 0.02));
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    settle();
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/points_custom_reason_en_US.png"), 0.02));

    // The box now asks to delete the reason; cancelling keeps it, confirming leaves none.
    ASSERT_TRUE(tap("editScoreCustomReason"));
    ASSERT_TRUE(alertShown());
    EXPECT_EQ(shown("simpleAlertMessage"), scoreText("confirmDelete"));
    ASSERT_TRUE(tap("simpleAlertCancel"));
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("simpleAlertDialog")); }));
    EXPECT_TRUE(state->customReason());
    ASSERT_TRUE(tap("editScoreCustomReason"));
    ASSERT_TRUE(alertShown());
    ASSERT_TRUE(tap("simpleAlertConfirm"));
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("simpleAlertDialog")); }));
    // Deleting the custom reason does not bring the first preset back; the choice stays empty
    // until the user makes a new one.
    EXPECT_EQ(state->reason(), QString());
    // Without a custom reason the box shows its own label again.
    EXPECT_EQ(shown("editScoreCustomReasonText"), scoreText("customReason"));
    ASSERT_TRUE(tap("editScoreConfirm"));
    EXPECT_EQ(ownToasts.messages(), QStringList{scoreText("select_exchange_reason")});
    // The reason is checked in the dialog, before a request is made.
    EXPECT_EQ(server.requestsTo(kMaintenanceScorePath).size(), 0);
    noWarnings();
}

TEST_F(MemberMaintenanceTest, theCancellationBirthdayKeepsTheDate)
{
    struct Case {
        std::optional<QString> text;
        const char *shown;
    } const cases[] = {
        {std::nullopt, ""},
        {QString(), ""},
        {QStringLiteral("1990-05-17 00:00:00"), "1990-05-17"},
        {QStringLiteral("1990-05-17"), "1990-05-17"},
        {QStringLiteral("05-17"), "05-17"},
    };
    // An absent and a null text both give an empty one. A time after the date is cut off, so
    // "1990-05-17 00:00:00" becomes "1990-05-17"; a birthday without a year passes unchanged.
    for (const Case &c : cases)
        EXPECT_EQ(MemberCancelState::getBirthdayTime(c.text), QString::fromLatin1(c.shown));
}

TEST_F(MemberMaintenanceTest, theCancellationShowsTheMemberAndARefusalKeepsItOpen)
{
    ControllerRegistry::registerFactory(QStringLiteral("VipManagerMemberListLogic"), [] { return new MaintenanceMemberList(); });
    ControllerRegistry::instance().put(QStringLiteral("VipManagerMemberListLogic"), QString(), ControllerRegistry::appOwner,
                                       true);
    // The list is on screen: its page has made its controller.
    ControllerRegistry::instance().find(QStringLiteral("VipManagerMemberListLogic"));
    // The counter is static and may hold calls from before, so it starts at 0 here, after the
    // controller was looked up.
    MaintenanceMemberList::reloads = 0;
    server.setReply(kMaintenanceQueryPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"data",
                                              {{"memberId", "VM7"},
                                               {"tel", "13800138000"},
                                               {"name", "李雷 Li Lei"},
                                               {"balanceSum", 12345},
                                               {"balanceActual", 10000},
                                               {"balancePresent", 2345},
                                               {"levelName", "金卡 Gold"},
                                               {"score", 120},
                                               {"growth", 56},
                                               {"birthday", "1990-05-17 00:00:00"},
                                               {"sex", "2"},
                                               {"shopName", "一号店 Shop 1"},
                                               {"createTime", 1766880000000},
                                               {"address", "人民路 1 号 1 People Rd"}}}}));
    // The first confirmation is to be refused; the accepting reply is set further down, before the
    // second try.
    server.setReply(kMaintenanceCancelPath, FakeReply::envelope(QStringLiteral("E2"), QStringLiteral("会员有未完成订单")));
    MemberDialogs::CancelInputs inputs;
    inputs.memberId = QStringLiteral("VM7");
    DialogUtils::open(MemberDialogs::memberCancel, std::move(inputs));
    settle();
    ASSERT_NE(harness->find(QStringLiteral("memberCancelDialog")), nullptr);
    ASSERT_TRUE(server.waitForRequests(1));
    // Filled by the polling lambda and used after it. The row is looked up again on every poll,
    // because it may not exist until the query's reply has been shown.
    QQuickItem *birthdayRow = nullptr;
    ASSERT_TRUE(harness->waitFor([&] {
        birthdayRow = harness->find(QStringLiteral("memberCancelRow4"));
        // Waiting for the date text, and not just for the row, makes sure the reply has arrived
        // before the other cells are compared. The time part of the record is cut off.
        return birthdayRow && birthdayRow->property("value1").toString() == QStringLiteral("1990-05-17");
    }));
    // The record's sex "2" is shown as the female text.
    EXPECT_EQ(birthdayRow->property("value2").toString(), scoreText("vip_female"));
    EXPECT_EQ(harness->find(QStringLiteral("memberCancelRow5"))->property("value1").toString(), scoreText("vip_yes"));
    EXPECT_EQ(harness->find(QStringLiteral("memberCancelRow0"))->property("value2").toString(), QStringLiteral("李雷 Li Lei"));
    EXPECT_EQ(json::parse(server.requestsTo(kMaintenanceQueryPath).back().bodyText().toStdString())["memberId"], "VM7");

    // Each label ends in its language's colon.
    const auto label = [&] { return harness->find(QStringLiteral("memberCancelRow0"))->property("label1").toString(); };
    // The colon differs by language: full-width in Chinese, a no-break space before it in French,
    // a plain one in English. label() looks the row up anew on each call, so it reads the text
    // after the switch.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    settle();
    EXPECT_EQ(label(), QStringLiteral("会员手机号："));
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/cancellation_zh_CN.png"), 0.02));
    MessagesController::instance().applyLocale(QStringLiteral("fr"), QStringLiteral("FR"));
    settle();
    EXPECT_EQ(label(), QStringLiteral("Mobile du membre\u00A0:"));
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    settle();
    EXPECT_EQ(label(), QStringLiteral("Member phone:"));
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/member/cancellation_en_US.png"), 0.02));

    // A refusal keeps the dialog for another try; success toasts, reloads the list and closes.
    ASSERT_TRUE(tap("memberCancelConfirm"));
    // The count includes the query made on opening, so the cancellation is the second request.
    ASSERT_TRUE(server.waitForRequests(2));
    settle();
    // The next two checks expect that nothing happened. All pending events are worked off first,
    // so a late close or reload would be noticed.
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_NE(harness->find(QStringLiteral("memberCancelDialog")), nullptr);
    EXPECT_EQ(MaintenanceMemberList::reloads, 0);
    server.setReply(kMaintenanceCancelPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    ASSERT_TRUE(tap("memberCancelConfirm"));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("memberCancelDialog")) == nullptr; }));
    // One reload for the accepted try, none for the refused one.
    EXPECT_EQ(MaintenanceMemberList::reloads, 1);
    EXPECT_EQ(ownToasts.messages().last(), scoreText("vip_loggedOutSuccessfullyToast"));
    // The success toast has to be placed in the centre, which its text alone would not show.
    EXPECT_TRUE(ownToasts.toasts.back().center);
    const json body = json::parse(server.requestsTo(kMaintenanceCancelPath).back().bodyText().toStdString());
    EXPECT_EQ(body["memberId"], "VM7");
    noWarnings();
}

TEST_F(MemberMaintenanceTest, theMemberDetailsOpenBothDialogsWithTheMember)
{
    // The program's gate, answering from the login's rights.
    StaffPermissionHelper::setGate(nullptr);
    QList<ResourceList> rights;
    for (const char *code : {"vipDestroy", "vipAdjustPoints"}) {
        ResourceList right;
        right.resourceCode = QString::fromLatin1(code);
        rights << right;
    }
    // Rights held from before are cleared first, so the two codes above are the ones the gate
    // finds.
    StaffPermissionManager::instance().clearData();
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
    server.setReply(kMaintenanceQueryPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"data", {{"memberId", "VM7"}, {"tel", "13800138000"}, {"countryDialCode", "86"},
                                                       {"cardNo", "C7788"}, {"score", 40}}}}));
    // The details state is used without its view: it gets the id, loads the record, and then opens
    // the dialogs itself.
    MemberDetailsState details;
    details.setMemberId(QStringLiteral("VM7"));
    details.loadMember();
    // Both dialogs are opened from the loaded record, so the test waits for it before calling
    // either method.
    ASSERT_TRUE(harness->waitFor([&] { return details.loaded(); }));

    details.exchangePoints();
    ASSERT_TRUE(harness->waitFor([&] { return isOpen(); }));
    settle();
    // The phone is put together from the dial code and the number: "86" and "13800138000" give
    // "+86 13800138000".
    EXPECT_EQ(shown("editScorePhone"), QStringLiteral("+86 13800138000"));
    EXPECT_EQ(shown("editScorePoints"), QStringLiteral("40"));
    ASSERT_TRUE(tap("editScoreCancel"));

    details.cancelMembership();
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("memberCancelDialog")) != nullptr; }));
    // The cancellation dialog is handed the member's id, whereas the points dialog shows values of
    // the loaded record.
    EXPECT_EQ(harness->find(QStringLiteral("memberCancelDialog"))->property("memberId").toString(), QStringLiteral("VM7"));
    ASSERT_TRUE(tap("memberCancelCancel"));
    noWarnings();
}

} // namespace

#include "member_maintenance_dialogs_test.moc"
