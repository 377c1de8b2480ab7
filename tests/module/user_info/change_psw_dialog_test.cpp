// The change-password dialog: what the new-password inputs keep of a typed text, the six checks in
// their order, and the dialog opened through its entry against the fake merchant server.
#include "module/user_info/password/change_psw_dialog_logic.h"
#include "module/user_info/user_info_dialogs.h"

#include "dialog_stage_fixture.h"
#include "pub/manager/user_info_manager.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

constexpr auto changePswPath = "shop/userManage/v1/updatePwd";

TEST(ChangePswDialogLogicTest, theNewPasswordKeepsOnlyTheAllowedCharacters)
{
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("drawer 77:ok"), QStringLiteral("drawer77ok")},
        {QStringLiteral("+,-./*~!@#$%^&()_|<>;=\"?￥"), QStringLiteral("+,-./*~!@#$%^&()_|<>;=\"?￥")},
        {QStringLiteral("密码Ab1\t'`[]{}:\\"), QStringLiteral("Ab1")},
        {QStringLiteral("ＡＢ１２"), QString()},
    };
    for (const auto &[typed, kept] : cases)
        EXPECT_EQ(ChangePswDialogLogic::filterPassword(typed), kept) << typed.toStdString();
}

// The checks run in order on the trimmed inputs; only the first failure shows, as its toast.
TEST(ChangePswDialogLogicTest, theFirstFailingCheckIsTheOnlyToast)
{
    struct Case {
        const char *name;
        QString current, fresh, verify;
        const char *toast; // nullptr: every check passes
    };
    const QString twentyOne = QStringLiteral("abcdefghij0123456789k");
    const std::vector<Case> cases{
        {"current only blanks", "   ", "ABCDEFGH", "ABCDEFGH", "dialog_currentPasswordNotEmpty"},
        {"new empty", "Shop2024x", "", "drawer77ok", "dialog_makeSureNewPasswordNotEmpty"},
        {"confirmation empty", "Shop2024x", "drawer77ok", "", "dialog_makeSureNewPasswordNotEmpty"},
        {"differ", "Shop2024x", "drawer77ok", "drawer77oK", "dialog_passwordInputInconsistency"},
        {"equal to the current", "Shop2024x", "Shop2024x", "Shop2024x", "dialog_newAndOldpasswordSame"},
        {"letters only", "Shop2024x", "ABCDEFGH", "ABCDEFGH", "dialog_inputPasswordRules"},
        {"digits only", "Shop2024x", "12345678", "12345678", "dialog_inputPasswordRules"},
        {"seven", "Shop2024x", "abc1234", "abc1234", "dialog_inputPasswordRules"},
        {"twenty-one", "Shop2024x", twentyOne, twentyOne, "dialog_inputPasswordRules"},
        {"eight mixed", "Shop2024x", "abcd1234", "abcd1234", nullptr},
        {"twenty mixed", " Shop2024x ", twentyOne.left(20), twentyOne.left(20), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingToastPresenter toasts;
        ChangePswDialogLogic logic;
        logic.setCurrentPwd(c.current);
        logic.setNewPwd(c.fresh);
        logic.setVerifyNewPwd(c.verify);
        EXPECT_EQ(logic._checkValidate(), c.toast == nullptr);
        if (c.toast) {
            ASSERT_EQ(toasts.toasts.size(), 1u);
            EXPECT_EQ(toasts.toasts.front().message, Messages::text(QString::fromLatin1(c.toast)));
        } else {
            EXPECT_TRUE(toasts.toasts.empty());
        }
    }
}

class ChangePswDialogTest : public FeatureStageTest {
protected:
    ChangePswDialogTest() : FeatureStageTest("user_info") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        LoginResponseEntity login;
        login.userId = QStringLiteral("staff-7");
        UserInfoManager::instance().saveLoginInfo(login);
    }
    std::shared_ptr<EntryOutcome> open()
    {
        auto outcome = std::make_shared<EntryOutcome>();
        NoDialogInputs inputs;
        runVoidEntry(DialogUtils::open(UserInfoDialogs::changePassword, std::move(inputs)), outcome);
        EXPECT_TRUE(shown("changePswDialog"));
        logic = harness->find(QStringLiteral("changePswDialog"))->property("logic").value<QObject *>();
        return outcome;
    }
    QPointer<QObject> logic;
};

// The cashier types the current password and the new one twice (a blank and a colon typed in the
// new one are dropped), shows them with the eyes, and the server changes it: the body names the
// staff member, the toast says so and the dialog closes.
TEST_F(ChangePswDialogTest, theTypedPasswordsGoToTheServerAndTheDialogClosesOnSuccess)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        load(language, country);
        auto outcome = open();
        snapshotIn("module/user_info", "change_psw_dialog", language, country);
        tap("changePswCancel");
        EXPECT_TRUE(closed(outcome));
    }
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(changePswPath)).size(), 0);

    auto outcome = open();
    typeKeys("currentPwdField", QStringLiteral(" Shop2024x"));
    typeKeys("newPwdField", QStringLiteral("drawer 77:ok"));
    typeKeys("verifyNewPwdField", QStringLiteral("drawer77ok"));
    EXPECT_EQ(textOf("newPwdField"), QStringLiteral("drawer77ok"));
    EXPECT_EQ(harness->find(QStringLiteral("newPwdField"))->property("echoMode").toInt(), 2); // masked
    tap("newPwdEye");
    tap("verifyNewPwdEye");
    EXPECT_EQ(harness->find(QStringLiteral("newPwdField"))->property("echoMode").toInt(), 0);
    EXPECT_EQ(harness->find(QStringLiteral("currentPwdField"))->property("echoMode").toInt(), 2);

    // The server refuses first: the dialog stays with the inputs as typed.
    server.enqueueReply(QString::fromLatin1(changePswPath), FakeReply::envelope(QStringLiteral("99"), QStringLiteral("原密码错误")));
    tap("changePswDetermine");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(changePswPath)).size() == 1; }));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("原密码错误")); }));
    EXPECT_FALSE(outcome->done);
    EXPECT_EQ(textOf("verifyNewPwdField"), QStringLiteral("drawer77ok"));

    server.enqueueReply(QString::fromLatin1(changePswPath), FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    tap("changePswDetermine");
    EXPECT_TRUE(closed(outcome));
    EXPECT_EQ(lastBody(changePswPath), Json({{"staffId", "staff-7"}, {"oldPwd", "Shop2024x"}, {"newPwd", "drawer77ok"}}));
    EXPECT_TRUE(toastTexts().contains(Messages::text(QStringLiteral("dialog_editPasswordSuccess"))));
    // The opening's controller, with the typed passwords, went with its dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(logic.isNull());
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

} // namespace
