// The authorisation dialog drawn in the overlay layer, driven by taps and keys, against the fake
// merchant server; the SMS count-down runs on the fake clock.
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "module/staff_permission/state/staff_permission_view_model.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/country_code_notifier.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"
#include "test_rsa_key_pair.h"
#include "utils/device_info_util.h"

#include <QCryptographicHash>
#include <QCoro/QCoroTask>

namespace {

using Json = nlohmann::ordered_json;
// Opens the authorisation dialog through guardedDelete(), a coroutine that waits for the dialog's
// answer, and then acts as the cashier by clicking and typing into QML items found by name.
// Results are read from the view model, the recorded toasts and the bodies the fake server
// received, while runs and answered tell how the gate decided. A test calls load() before
// openGate(), because the dialog needs the stage's overlay layer. Encrypted fields are opened with
// the shared test key pair, whose public half the server hands out in SetUp().
const QUrl stageUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
// The server hands this out with the public key, and the tests expect it again at the end of the
// decrypted fields.
const QString randomNum = QStringLiteral("R42");

// Answers at once without suspending and counts its calls, so a test can tell a list that was kept
// from one that was fetched again.
class ScriptedCountries final : public CountryListSource {
public:
    std::optional<ListAvailableCountriesEntity> reply;
    int calls = 0;
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override
    {
        ++calls;
        co_return reply;
    }
};

// A length of std::nullopt leaves the country without a length rule, so numbers under it are
// neither cut nor refused for their length.
CountryVoList country(const char *name, const char *dial, std::optional<qint64> length)
{
    CountryVoList c;
    c.countryName = QString::fromUtf8(name);
    c.countryDialCode = QString::fromLatin1(dial);
    c.phoneNumLength = length;
    return c;
}

// A guarded operation: runs once each time the gate lets it.
QCoro::Task<> guardedDelete(int *runs, bool *answered)
{
    const QString title = Messages::text(StaffPermissionTypes::titleKey(StaffPermissionType::printerDelete));
    // Suspends here until the dialog is answered. Closing the dialog without authorisation also
    // resumes it, with false: answered is then set while runs stays as it was.
    if (co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::printerDelete))
        ++*runs;
    *answered = true;
}

class StaffPermissionViewTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        countries = std::make_shared<ScriptedCountries>();
        // The reply must hold an entity before its list can be filled. The order of the rows
        // matters, since a later test picks Singapore by its index 2.
        countries->reply = ListAvailableCountriesEntity{};
        countries->reply->countryVoList = QList<CountryVoList>{country("中国", "86", 11), country("中国香港", "852", 8),
                                                               country("Singapore", "65", std::nullopt)};
        // The fixture keeps its own share of the source, so a test can still read calls after
        // handing it over.
        CountryCodeNotifier::setDefaultSource(countries);
        LoginResponseEntity record;
        record.userId = QStringLiteral("U1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
        // The manager is a singleton and outlives each test, so menu data cached by an earlier one
        // would otherwise still be there.
        StaffPermissionMenuManager::instance().clearCacheMemoryMenuData();
        DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_S1_00112233445566778899aabbccddeeff");
        // The client encrypts with this public key and the tests hold the private half, which is
        // how decrypted() can look into the sent fields.
        server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                            Json{{"publicKey", TestRsaKeyPair::shared().publicKeyBase64().toStdString()},
                                                 {"randomId", "id-1"},
                                                 {"randomNum", randomNum.toStdString()}}));
        server.setReply(QStringLiteral("shop/smsEmail/v1/sendSmsCode"), FakeReply::envelope(QStringLiteral("00")));
    }
    void TearDown() override
    {
        // A dialog still open answers its guarded operation now, while the counters it writes
        // are alive.
        OverlayManager::instance().closeAll();
        // There is no harness when a test failed before load() or, as the last test does, reset it
        // itself.
        if (harness)
            harness->processEvents();
        // Objects released with deleteLater() are not freed by a plain processEvents() call here,
        // so their delete events are sent explicitly. This happens before the harness goes, while
        // the engine they belong to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
        CountryCodeNotifier::setDefaultSource(nullptr);
        PipelineTest::TearDown();
    }
    void load(QSize size = {1920, 1080})
    {
        // Every call builds a new window and engine, so a test may load several times. The ASSERT
        // below leaves only this function, not the test that called it.
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize(size);
        // The window, the screen scale and the dialog size are three separate settings and have to
        // agree before the scene loads, otherwise the dialog is laid out for another size than the
        // window has.
        ScreenScale::instance().setWindowWidth(size.width());
        DialogUtils::setScreenSize(QSizeF(size));
        ASSERT_TRUE(harness->load(stageUrl)) << harness->lastErrors().join('\n').toStdString();
        // The stage's overlay layer takes the toasts over when it comes up, as the root view
        // does; this test reads them from the recorder.
        AppToast::setPresenter(&toasts);
        harness->processEvents();
    }
    StaffPermissionViewModel *viewModel() const
    {
        // Gives nullptr when no dialog is in the scene, so the tests also use it to check whether
        // the dialog is open.
        QQuickItem *view = harness->find(QStringLiteral("staffPermissionView"));
        return view ? qobject_cast<StaffPermissionViewModel *>(view->property("logic").value<QObject *>()) : nullptr;
    }
    QString text(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        // A missing item gives a visible marker rather than an empty string, so it cannot pass for
        // an item with empty text.
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    QQuickItem *inputOf(const char *row) const
    {
        QQuickItem *r = harness->find(QString::fromLatin1(row));
        return r ? r->property("input").value<QQuickItem *>() : nullptr;
    }
    // Types digits or letters into the input of a row, key by key, as the keyboard does.
    void type(const char *row, const QString &keys)
    {
        // Key events go to the window and reach whatever has the focus, so the input is focused
        // first. Text already in the field stays and the keys add to it. toLatin1() turns other
        // characters into 0, so only Latin-1 keys work.
        QQuickItem *input = inputOf(row);
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        for (const QChar c : keys)
            QTest::keyClick(harness->window(), c.toLatin1());
        harness->processEvents();
    }
    void openGate()
    {
        // The task is not kept: the coroutine runs up to its wait for the dialog and ends later,
        // when the dialog is answered. Neither counter is reset here, so a test that opens the
        // gate twice clears answered itself and reads runs as a running total.
        guardedDelete(&runs, &answered);
        harness->processEvents();
        ASSERT_NE(viewModel(), nullptr);
    }
    bool listOpen() const
    {
        QQuickItem *area = harness->find(QStringLiteral("areaSelectViewNew"));
        return area && area->property("listOpen").toBool();
    }
    Json lastAuthBody() const
    {
        // Looks at the newest request only and gives a null JSON when none was sent.
        const auto sent = server.requestsTo(QStringLiteral("shop/userLogin/v1/loginAuth"));
        return sent.isEmpty() ? Json() : Json::parse(sent.last().body.toStdString());
    }
    static std::string decrypted(const Json &body, const char *key)
    {
        // The key must be in the body, because operator[] on a const JSON object cannot add a
        // missing one.
        return TestRsaKeyPair::shared().decrypt(QString::fromStdString(body[key].get<std::string>())).toStdString();
    }
    static std::string digest(const char *secret)
    {
        // The expected form is the SHA-256 digest in upper-case hex; lower case would not match
        // the decrypted field.
        return QCryptographicHash::hash(secret, QCryptographicHash::Sha256).toHex().toUpper().toStdString();
    }

    TempHome home;
    RecordingToastPresenter toasts;
    std::shared_ptr<ScriptedCountries> countries;
    std::unique_ptr<QmlHarness> harness;
    int runs = 0;
    bool answered = false;
};

TEST_F(StaffPermissionViewTest, aRefusedAuthorisationKeepsTheDialogAndAnAcceptedOneRunsTheOperationOnce)
{
    MessagesController::instance().applyLocale("zh", "CN");
    load();
    openGate();
    EXPECT_EQ(text("staffPermissionTips"),
              Messages::text("account_authorization_tips", {Messages::text("account_authorization_printerDelete"),
                                                            Messages::text("account_authorization_account_password")}));
    EXPECT_TRUE(inputOf("staffUserNameField")->hasActiveFocus());

    // The checks in order, each with its toast and no server call.
    ASSERT_TRUE(harness->click("staffPermissionConfirm"));
    harness->processEvents();
    type("staffUserNameField", "13800138000");
    ASSERT_TRUE(harness->click("staffPermissionConfirm"));
    harness->processEvents();
    // One toast for each click: the first stops at the empty account and never reaches the
    // password check, the second gets past the account and stops at the password.
    EXPECT_EQ(toasts.messages(), (QStringList{Messages::text("account_not_empty"), Messages::text("password_not_empty")}));
    // Not even the one-time key is asked for until the input checks have passed.
    EXPECT_EQ(server.requestCount(), 0);

    type("staffPasswordField", "pw1");
    struct Reply {
        const char *name;
        Json payload;
    };
    // Both replies carry the success code "00" in their envelope. The decision lies in the
    // payload, and a missing success field counts as a refusal just like false.
    for (const Reply &reply : {Reply{"success false", Json{{"success", false}}}, Reply{"success absent", Json::object()}}) {
        SCOPED_TRACE(reply.name);
        // The wait below ends at the first toast, so one left from the round before would end it
        // too early.
        toasts.toasts.clear();
        server.setReply(QStringLiteral("shop/userLogin/v1/loginAuth"),
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), reply.payload));
        const int before = int(server.requestsTo(QStringLiteral("shop/userLogin/v1/loginAuth")).size());
        ASSERT_TRUE(harness->click("staffPermissionConfirm"));
        ASSERT_TRUE(until([&] { return !toasts.toasts.empty(); }));
        EXPECT_EQ(server.requestsTo(QStringLiteral("shop/userLogin/v1/loginAuth")).size(), before + 1);
        EXPECT_EQ(toasts.messages(), QStringList{Messages::text("account_authorization_not_permission_tips")});
        EXPECT_TRUE(toasts.toasts.front().center);
        EXPECT_NE(viewModel(), nullptr) << "the dialog stays open";
        EXPECT_FALSE(answered);
    }

    // The request: account mode, the password under the one-time key, the operation's code.
    const Json body = lastAuthBody();
    EXPECT_EQ(body["loginType"], "1");
    EXPECT_EQ(body["loginName"], "13800138000");
    // The password field decrypts to the digest of "pw1" followed by "R42". Account mode has no
    // SMS code, so encryptedCode holds "R42" alone.
    EXPECT_EQ(decrypted(body, "loginPwd"), digest("pw1") + randomNum.toStdString());
    EXPECT_EQ(decrypted(body, "encryptedCode"), randomNum.toStdString());
    EXPECT_EQ(body["resourceCode"], "printerDelete");
    EXPECT_EQ(body["shopId"], "S1");
    // No country was saved in this test, and the dialog then starts with 86.
    EXPECT_EQ(body["countryDialCode"], "86");
    EXPECT_EQ(body["platCode"], "CASHIER");

    toasts.toasts.clear();
    server.setReply(QStringLiteral("shop/userLogin/v1/loginAuth"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json{{"success", true}}));
    ASSERT_TRUE(harness->click("staffPermissionConfirm"));
    ASSERT_TRUE(until([&] { return answered; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("account_authorization_permission_success_tips")});
    // The view leaves through a deferred delete, so each round of the wait delivers those events
    // before it looks again.
    EXPECT_TRUE(harness->waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return harness->find(QStringLiteral("staffPermissionView")) == nullptr;
    }));

    // Not remembered: the next attempt asks again.
    answered = false;
    openGate();
    OverlayManager::instance().closeByTag(QStringLiteral("staffPermission"), false);
    harness->processEvents();
    EXPECT_TRUE(answered);
    // The close answered the gate with false, so the total stays at the one run from before.
    EXPECT_EQ(runs, 1);
}

TEST_F(StaffPermissionViewTest, aHongKongNumberIsCutToEightDigitsAndTheCountdownRunsOnTheClock)
{
    // The saved country is read when the dialog opens, so it has to be stored before openGate();
    // the +852 prefix then shows without any choice in the list.
    QCoro::waitFor(SpManager::putObject(QStringLiteral("selectCountry"), country("中国香港", "852", 8).toJson()));
    MessagesController::instance().applyLocale("zh", "CN");
    load({1080, 608});
    openGate();
    EXPECT_EQ(text("prefixText"), QStringLiteral("+852 ▾"));
    ASSERT_TRUE(harness->click("smsCodeTab"));
    harness->processEvents();
    EXPECT_TRUE(viewModel()->isSmsMode());
    // Nine digits are typed and the rule for 852 allows eight, so the last one is dropped. The
    // controller and the visible input are both checked, since they could drift apart.
    type("staffUserNameField", "912345678");
    EXPECT_EQ(viewModel()->userNameController()->text(), QStringLiteral("91234567"));
    EXPECT_EQ(inputOf("staffUserNameField")->property("text").toString(), QStringLiteral("91234567"));
    EXPECT_EQ(text("staffGetCode"), Messages::text("getCode"));

    ASSERT_TRUE(harness->click("staffGetCode"));
    ASSERT_TRUE(until([&] { return viewModel()->countdownRunning(); }));
    const auto sms = server.requestsTo(QStringLiteral("shop/smsEmail/v1/sendSmsCode"));
    ASSERT_EQ(sms.size(), 1);
    // Compared as raw text, so the order of the fields counts as well as their values.
    EXPECT_EQ(sms[0].bodyText(), QStringLiteral(R"({"mobile":"91234567","busiType":"MC02","countryDialCode":"852"})"));
    EXPECT_TRUE(toasts.messages().contains(Messages::text("SMSVerificationCodeToast")));

    // The countdown starts at 60, so 25 seconds leave 35.
    clock.advance(25 * 1000);
    harness->processEvents();
    EXPECT_EQ(text("staffGetCode"), QStringLiteral("35s"));
    EXPECT_FALSE(harness->find(QStringLiteral("staffGetCode"))->property("tappable").toBool());
    harness->click("staffGetCode");
    // The click above only tests the disabled button. Calling the task directly tests that the
    // view model itself also refuses while the countdown runs.
    QCoro::waitFor(viewModel()->sendSmsCodeTask());
    harness->processEvents();
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/smsEmail/v1/sendSmsCode")).size(), 1) << "no second request";

    // 25 and 35 seconds make 60 ticks, which brings the label to "0s" but does not release the
    // button. The next tick does, and sets the count back to 60 for another round.
    clock.advance(35 * 1000);
    harness->processEvents();
    EXPECT_EQ(text("staffGetCode"), QStringLiteral("0s"));
    EXPECT_FALSE(viewModel()->sendMsgIsEnable());
    clock.advance(1000); // the 61st tick
    harness->processEvents();
    EXPECT_TRUE(viewModel()->sendMsgIsEnable());
    EXPECT_TRUE(harness->find(QStringLiteral("staffGetCode"))->property("tappable").toBool());
    EXPECT_EQ(text("staffGetCode"), Messages::text("reacquire"));
    EXPECT_EQ(viewModel()->timeCount(), 60);
    EXPECT_FALSE(viewModel()->countdownRunning());

    // Seven digits break the length rule: toast with the length, nothing sent.
    toasts.toasts.clear();
    viewModel()->userNameController()->setText(QStringLiteral("9123456"));
    ASSERT_TRUE(harness->click("staffGetCode"));
    harness->processEvents();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("inputMaxPhoneNumToast", {"8"})});
    // Still 1, the request from before the countdown: the refused number added none.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/smsEmail/v1/sendSmsCode")).size(), 1);
}

TEST_F(StaffPermissionViewTest, dialCode65HasNoLengthRuleAndTheSmsAuthorisationSendsTheCode)
{
    MessagesController::instance().applyLocale("zh", "CN");
    load({1080, 608});
    openGate();
    // The country list offers each country once, however often it opens; choosing one changes
    // the prefix and keeps the typed number.
    type("staffUserNameField", "1380013800012");
    EXPECT_EQ(viewModel()->userNameController()->text(), QStringLiteral("13800138000")) << "86: cut to 11";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(harness->click("fieldIcon"));
        harness->processEvents();
        // The list opens after the click has been handled, so the test waits for it before
        // counting rows.
        ASSERT_TRUE(harness->waitFor([&] { return listOpen(); }));
        EXPECT_EQ(harness->findAll(QStringLiteral("countryRow")).size(), 3);
        // A tap outside the list closes it.
        ASSERT_TRUE(harness->click("staffPermissionTitle"));
        harness->processEvents();
        EXPECT_FALSE(listOpen());
    }
    // The list was opened twice but its source was asked once, which is also why the rows stay at
    // three and do not double.
    EXPECT_EQ(countries->calls, 1);
    ASSERT_TRUE(harness->click("fieldIcon"));
    ASSERT_TRUE(harness->waitFor([&] { return listOpen(); }));
    // Index 2 is Singapore, the third row set in SetUp() and the one without a phone length.
    ASSERT_TRUE(harness->click(harness->findAll(QStringLiteral("countryRow")).at(2)));
    harness->processEvents();
    EXPECT_EQ(viewModel()->dialCode(), QStringLiteral("65"));
    EXPECT_EQ(text("prefixText"), QStringLiteral("+65 ▾"));
    EXPECT_EQ(viewModel()->userNameController()->text(), QStringLiteral("13800138000"));

    ASSERT_TRUE(harness->click("smsCodeTab"));
    type("staffUserNameField", "12345");
    // The typed digits follow the 11 already there. 65 has no length, so all 16 stay, where 86
    // would have cut them back to 11.
    EXPECT_EQ(viewModel()->userNameController()->text(), QStringLiteral("1380013800012345"));
    ASSERT_TRUE(harness->click("staffPermissionConfirm"));
    harness->processEvents();
    EXPECT_EQ(toasts.messages().last(), Messages::text("smscode_not_empty"));
    type("staffSmsCodeField", "8866");
    server.setReply(QStringLiteral("shop/userLogin/v1/loginAuth"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json{{"success", true}}));
    ASSERT_TRUE(harness->click("staffPermissionConfirm"));
    ASSERT_TRUE(until([&] { return answered; }));
    EXPECT_EQ(runs, 1);
    const Json body = lastAuthBody();
    EXPECT_EQ(body["loginType"], "2");
    EXPECT_EQ(body["loginName"], "1380013800012345");
    EXPECT_EQ(body["countryDialCode"], "65");
    // In SMS mode the code is sent twice: plain before the random number as "8866R42", and as its
    // digest before the random number in the password field. Account mode puts only the random
    // number into encryptedCode.
    EXPECT_EQ(decrypted(body, "encryptedCode"), "8866" + randomNum.toStdString());
    EXPECT_EQ(decrypted(body, "loginPwd"), digest("8866") + randomNum.toStdString());
}

TEST_F(StaffPermissionViewTest, switchingModesAndReopeningStartAfresh)
{
    MessagesController::instance().applyLocale("zh", "CN");
    load({1080, 608});
    openGate();
    StaffPermissionViewModel *vm = viewModel();
    vm->userNameController()->setText(QStringLiteral("13800138000"));
    vm->passwordController()->setText(QStringLiteral("secret"));
    ASSERT_TRUE(harness->click("smsCodeTab"));
    EXPECT_TRUE(vm->passwordController()->text().isEmpty()) << "the password goes when leaving account mode";
    vm->smsCodeController()->setText(QStringLiteral("1234"));
    ASSERT_TRUE(harness->click("accountPasswordTab"));
    EXPECT_TRUE(vm->smsCodeController()->text().isEmpty());
    // Only the secrets are cleared on a switch; the user name survives both changes of mode.
    EXPECT_EQ(vm->userNameController()->text(), QStringLiteral("13800138000"));
    // A countdown in progress stops with the dialog; the next opening is fresh. (Timers of the
    // request pipeline may run beside it: the connection the code request leaves open has one
    // until it closes.)
    const int timersBefore = clock.activeTimers();
    ASSERT_TRUE(harness->click("smsCodeTab"));
    // The 11 digits entered above meet the rule for 86. A number of another length would be
    // stopped by a toast and the countdown would never start.
    ASSERT_TRUE(harness->click("staffGetCode"));
    ASSERT_TRUE(until([&] { return viewModel()->countdownRunning(); }));
    // Taken while the countdown runs, so that the check after the close can ask for exactly one
    // timer less. The count before the click gives only a lower bound, because the request brings
    // timers of its own.
    const int timersCounting = clock.activeTimers();
    EXPECT_GE(timersCounting, timersBefore + 1);
    // Watched before the close: the view model may go during it, and a pointer to a freed object
    // cannot be watched afterwards.
    QPointer<StaffPermissionViewModel> closedViewModel(vm);
    ASSERT_TRUE(OverlayManager::instance().closeByTag(QStringLiteral("staffPermission"), false));
    harness->processEvents();
    // The view model is freed by a deferred delete at the latest, so these events must be
    // delivered before the pointer and the timers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closedViewModel.isNull());
    EXPECT_EQ(clock.activeTimers(), timersCounting - 1);
    answered = false;
    openGate();
    // The dialog was closed in SMS mode with a number entered and the countdown running. A new one
    // starts in account mode, with an empty name and the button free under its first label, not
    // the one for asking again.
    EXPECT_FALSE(viewModel()->isSmsMode());
    EXPECT_TRUE(viewModel()->userNameController()->text().isEmpty());
    EXPECT_TRUE(viewModel()->sendMsgIsEnable());
    EXPECT_EQ(viewModel()->autoCodeText(), Messages::text("getCode"));
}

TEST_F(StaffPermissionViewTest, bothModesInChineseAndEnglish)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // The language is set before the scene loads, so the dialog is built with these texts from
        // the start.
        MessagesController::instance().applyLocale(language, country);
        load();
        openGate();
        viewModel()->userNameController()->setText(QStringLiteral("13800138000"));
        // The text was set in code and not typed, so the change handler is called by hand with the
        // same value.
        viewModel()->onUserNameChange(QStringLiteral("13800138000"));
        viewModel()->passwordController()->setText(QStringLiteral("secret"));
        // The picture is taken only once the scene has come to rest; a frame from the middle of a
        // change would differ from run to run.
        ASSERT_TRUE(harness->settleScene());
        const QString suffix = QStringLiteral("_%1_%2.png").arg(QString::fromLatin1(language), QString::fromLatin1(country));
        QImage shot = harness->grab();
        EXPECT_EQ(shot.size(), QSize(1920, 1080));
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/staff_permission/account") + suffix, 0.005));
        ASSERT_TRUE(harness->click("smsCodeTab"));
        ASSERT_TRUE(harness->settleScene());
        shot = harness->grab();
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/staff_permission/sms") + suffix, 0.005));
        // Closing the dialog answers the guarded operation of this round while its scene still
        // exists. Only then is the harness dropped, and the next round's load() builds a new one
        // in the other language.
        OverlayManager::instance().closeAll();
        harness.reset();
    }
}

} // namespace
