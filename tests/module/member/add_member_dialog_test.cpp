// The add-or-edit member dialog opened through its dialog kind on a plain stage at 1920 x 1080,
// against the fake merchant server with its test key: the checks of "determine", the bodies of the
// add and update requests, the levels, and what follows a successful add.

#include "member_stage_fixture.h"
#include "net/network_repository_fixture.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/add_member_logic.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_details_state.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_information_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/country_code_notifier.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QCryptographicHash>
#include <QJSValue>
#include <QSignalSpy>

using repotest::json;

namespace {

// Opens the dialog in a QML harness, fills it with clicks and typed keys, reads its state back
// from the dialog's "logic" object and checks the JSON bodies the fake server has recorded. SetUp
// prepares the server replies, so a case changes one of them before it calls open(), which waits
// for the level list. confirmAndSend() or a tap on the confirm button then ends the form. The
// server keeps its record through the rows of a table, so helpers and cases compare request counts
// taken before the action instead of expecting an empty record.
const QUrl addMemberStage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
const QString kAddPath = QStringLiteral("vip/memberMgt/v1/addMember");
const QString kUpdatePath = QStringLiteral("vip/memberMgt/v1/updateMember");
const QString kLevelsPath = QStringLiteral("vip/memberMgt/v1/listMemberLevel");
const QString kAddQueryPath = QStringLiteral("vip/memberMgt/v1/queryMember");
const QString kKeyPath = QStringLiteral("shop/userLogin/v1/genKeyAndRandom");

// The back-office member list under the dialog: counts its reloads.
class AddMemberListProbe : public QObject {
    Q_OBJECT
public:
    // Static because the registry builds the probe through a factory and a case holds no pointer
    // to it. It would carry over between cases in one process, so SetUp sets it back to zero.
    static inline int reloads = 0;
    // A call with refresh false is let through uncounted, so the counter stands for full reloads
    // of the list.
    Q_INVOKABLE void fetchApi(bool refresh)
    {
        if (refresh)
            ++reloads;
    }
};

// Expected texts are looked up at the moment of the comparison rather than spelled out, because
// shoot() changes the locale in the middle of a case.
QString addText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// Returns the keys in the order the json type iterates them. The list expected for an anonymous
// card is not alphabetical, so that check also pins the order of the fields and needs a json type
// that keeps insertion order.
std::vector<std::string> keysOf(const json &body)
{
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// The phone field's dial-code menu gets no country list, as when its call does not answer: these
// cases are about the member's own fields.
class NoCountryList final : public CountryListSource {
public:
    // Finishes without awaiting anything, so no request for countries reaches the server's record.
    // The dialog then stays on its default, 86 with eleven digits, and a case that wants another
    // code hands it to chooseCountry() itself.
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override { co_return std::nullopt; }
};

class AddMemberDialogTest : public MemberStageTest {
protected:
    // The order carries meaning: the country source is replaced before any dialog exists, the
    // harness is built before its engine is passed to the messages, and the server replies are in
    // place before a case can open the dialog.
    void SetUp() override
    {
        MemberStageTest::SetUp();
        CountryCodeNotifier::setDefaultSource(std::make_shared<NoCountryList>());
        Messages::install();
        AppNavigator::instance().start(QStringLiteral("/"));
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        harness = std::make_unique<QmlHarness>();
        // Done before the stage is loaded, so the engine is already known to the messages when the
        // first QML item is created.
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        // ScreenScale is a singleton with a width of its own; it gets the same 1920 as the harness
        // window so that scaled sizes fit the window in the screenshots.
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(addMemberStage)) << harness->lastErrors().join('\n').toStdString();
        // From here on the toasts land in ownToasts, where the cases read them. A refused form
        // shows itself there and nowhere in the server's record.
        AppToast::setPresenter(&ownToasts);
        keyReply();
        levels({{"L1", "金卡 Gold"}, {"L2", "银卡 Silver"}});
        // The id in this answer matters: the case that adds a member for a sale expects the
        // following member query to ask for this same VM9.
        server.setReply(kAddPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                      json{{"data", {{"memberId", "VM9"}}}}));
        server.setReply(kUpdatePath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
        ControllerRegistry::registerFactory(QStringLiteral("VipManagerMemberListLogic"), [] { return new AddMemberListProbe(); });
        ControllerRegistry::instance().put(QStringLiteral("VipManagerMemberListLogic"), QString(),
                                           ControllerRegistry::appOwner);
        ControllerRegistry::instance().find(QStringLiteral("VipManagerMemberListLogic"));
        // Zeroed after the probe has been registered and looked up, so what counts is what the
        // case itself causes.
        AddMemberListProbe::reloads = 0;
    }
    // Overlays are closed while the harness that shows them is still alive. The harness goes next,
    // then the stub country source, and the base fixture last, since it was set up first.
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        harness.reset();
        CountryCodeNotifier::setDefaultSource(nullptr);
        MemberStageTest::TearDown();
    }
    // Replaces the reply of the level list, so a case may call it again, but it has to do so
    // before open(). Row order is kept and matters: without a choice the dialog takes the first
    // row, L1 with the default list.
    void levels(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        json data = json::array();
        for (const auto &[id, name] : rows)
            data.push_back({{"levelId", id}, {"name", name}});
        server.setReply(kLevelsPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"data", data}}));
    }
    // Deferred deletions are delivered explicitly because processEvents() does not deliver those
    // posted at the current loop level. Without this a closed dialog could stay in the item tree
    // and isOpen() would still find it.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness->processEvents();
    }
    // Settles even when the click fails, then reports the click's result, so a missing button
    // shows up in the caller's ASSERT_TRUE or EXPECT_TRUE.
    bool tap(const char *name)
    {
        const bool done = harness->click(QString::fromLatin1(name));
        settle();
        return done;
    }
    // Asks whether the item exists, not whether it is visible. A dialog therefore counts as open
    // until it has been destroyed, which is why the close buttons are pressed through tap() with
    // its settle().
    bool isOpen() const { return harness->find(QStringLiteral("addMemberDialog")) != nullptr; }
    // Opens the dialog as a caller does and waits for the levels to be loaded.
    AddMemberLogic *open(MemberDialogs::AddMemberInputs inputs = {})
    {
        DialogUtils::open(MemberDialogs::addMember, std::move(inputs));
        settle();
        QQuickItem *dialog = harness->find(QStringLiteral("addMemberDialog"));
        // Null when there is no dialog or its logic has another type; callers assert on that. The
        // pointer is borrowed: the logic is released with the dialog and must not be used after a
        // close.
        AddMemberLogic *logic =
            dialog ? qobject_cast<AddMemberLogic *>(dialog->property("logic").value<QObject *>()) : nullptr;
        if (logic)
            harness->waitFor([&] { return !logic->levelNameList().isEmpty(); });
        settle();
        return logic;
    }
    // Types into a field as the keyboard does, one key at a time.
    void type(const char *field, const QString &text)
    {
        // The named item is a wrapper and its "input" property holds the item that takes the keys.
        // Text goes in after what is already there, and an empty text types nothing. A failed
        // ASSERT here leaves this helper but not the calling test, as it returns void.
        QQuickItem *box = harness->find(QString::fromLatin1(field));
        ASSERT_NE(box, nullptr) << field;
        ASSERT_TRUE(harness->typeText(box->property("input").value<QQuickItem *>(), text));
        settle();
    }
    json lastBody(const QString &path) const
    {
        // Gives the most recent body, or a null json when nothing was sent to the path.
        const auto sent = server.requestsTo(path);
        return sent.empty() ? json() : json::parse(sent.back().bodyText().toStdString());
    }
    // "determine", then the dialog closes and the request is sent.
    json confirmAndSend(const QString &path)
    {
        // Counted before the tap, so requests from earlier table rows cannot satisfy the wait
        // below. The checks are EXPECT and not ASSERT because a fatal assertion needs a function
        // that returns void.
        const auto before = server.requestsTo(path).size();
        EXPECT_TRUE(tap("addMemberConfirm"));
        EXPECT_TRUE(harness->waitFor([&] { return !isOpen(); }));
        // Holds whether the request went out before or after the dialog was seen closed, since it
        // compares with the count from before the tap.
        EXPECT_TRUE(harness->waitFor([&] { return server.requestsTo(path).size() > before; }));
        return lastBody(path);
    }
    // Compares the present state in two locales; "add_anonymous" gives add_anonymous_zh_CN.png and
    // add_anonymous_en_US.png. The loop ends on en/US and does not switch back, so later steps of
    // the case run in that locale.
    void shoot(const char *name)
    {
        for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
            MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
            settle();
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/member/%1_%2_%3.png")
                                                .arg(QString::fromLatin1(name), QString::fromLatin1(language),
                                                     QString::fromLatin1(country)),
                                            0.02));
        }
    }
    // Turns the QML warnings collected so far into failures. Cases call it as their last step, so
    // warnings raised while a dialog closes are included.
    void noWarnings()
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }

    // Held by pointer so that TearDown can destroy the stage and its engine before the base
    // fixture is taken down.
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(AddMemberDialogTest, theChecksOfDetermineComeInOrderAndKeepTheForm)
{
    // Card type 0 is the real-name card and 1 the anonymous one. A row uses tel for type 0 or
    // cardNo for type 1, never both, and phoneLength is read just when dialCode is set.
    struct Case {
        const char *name;
        int cardType;
        const char *dialCode; // nullptr: the shop's default
        int phoneLength;
        const char *tel, *cardNo, *amount;
        bool password;
        const char *pwd;
        QString toast; // empty: sent
    } const cases[] = {
        {"ten digits for 86", 0, nullptr, 0, "1380013800", "", "", false, "", Messages::text("inputMaxPhoneNumToast", {"11"})},
        {"empty phone for 86", 0, nullptr, 0, "", "", "", false, "", Messages::text("inputMaxPhoneNumToast", {"11"})},
        {"eleven digits for 86", 0, nullptr, 0, "13800138000", "", "", false, "", {}},
        {"853 with seven", 0, "853", 7, "6612345", "", "", false, "", {}},
        {"852 short", 0, "852", 8, "6612345", "", "", false, "", Messages::text("inputMaxPhoneNumToast", {"8"})},
        {"62 with an empty phone", 0, "62", 12, "", "", "", false, "", {}},
        {"anonymous card of four", 1, nullptr, 0, "", "1234", "", false, "", addText("input_5_30")},
        {"anonymous card of five", 1, nullptr, 0, "", "12345", "", false, "", {}},
        {"switch on without a password", 0, nullptr, 0, "13800138000", "", "", true, "", addText("tips_six_psw")},
        {"five-digit password", 1, nullptr, 0, "", "12345", "", true, "24681", addText("tips_six_psw")},
        {"a lone point", 1, nullptr, 0, "", "12345", ".", false, "", addText("vip_amount_invalid")},
    };
    // The length rule depends on the country: ten digits or none are refused for 86, which wants
    // eleven, and seven are refused for 852, which wants eight. The same seven pass for 853, and
    // 62 lets an empty phone through although its length is 12. A card number of four characters
    // is refused, five pass.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ownToasts.toasts.clear();
        const auto before = server.requestsTo(kAddPath).size();
        // A fresh dialog per row: a refused row cancels its form and a sent row closes it, so no
        // input reaches the next one.
        AddMemberLogic *logic = open();
        ASSERT_NE(logic, nullptr);
        // Checked on each opening, so a code chosen by an earlier row, such as 853, must not
        // survive into the next dialog.
        EXPECT_EQ(logic->countryDialCode(), QStringLiteral("86"));
        EXPECT_EQ(logic->phoneNumLength(), 11);
        if (c.cardType == 1) {
            ASSERT_TRUE(tap("addMemberAnonymousCard"));
        }
        // Given straight to the logic because the menu has no countries to pick from. It comes
        // before the phone is typed, so the number is entered under the chosen length.
        if (c.dialCode)
            logic->chooseCountry({{QStringLiteral("countryDialCode"), QString::fromLatin1(c.dialCode)},
                                  {QStringLiteral("phoneNumLength"), c.phoneLength}});
        if (c.cardType == 0)
            type("addMemberTel", QString::fromLatin1(c.tel));
        else
            type("addMemberCardNo", QString::fromLatin1(c.cardNo));
        // Written to the logic directly, past the input field, so the lone point reaches the check
        // behind the confirm button whatever the field itself would accept.
        logic->actualAmount = QString::fromLatin1(c.amount);
        // The switch comes before the password, because switching it off clears payPwd and the
        // toggle should not get a chance to touch the value under test.
        if (c.password)
            logic->changeusePassword();
        logic->payPwd = QString::fromLatin1(c.pwd);
        if (!c.toast.isEmpty()) {
            ASSERT_TRUE(tap("addMemberConfirm"));
            // Compares the whole list, so a refused form must give exactly one toast: the first
            // failing check ends the pass.
            EXPECT_EQ(ownToasts.messages(), QStringList{c.toast});
            EXPECT_TRUE(isOpen());
            EXPECT_EQ(server.requestsTo(kAddPath).size(), before);
            ASSERT_TRUE(tap("addMemberCancel"));
            EXPECT_FALSE(isOpen());
            continue;
        }
        const json body = confirmAndSend(kAddPath);
        EXPECT_EQ(ownToasts.messages(), QStringList());
        if (c.cardType == 0) {
            // For the 62 row this means an empty string in the body, not null. An anonymous card
            // sends null here, which the next case checks.
            EXPECT_EQ(body["tel"], c.tel);
        }
    }
    noWarnings();
}

TEST_F(AddMemberDialogTest, anAnonymousCardOpensWithItsAmountsInFenAndAnEncryptedPassword)
{
    MemberDialogs::AddMemberInputs inputs;
    inputs.tel = QString();
    AddMemberLogic *logic = open(inputs);
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(tap("addMemberAnonymousCard"));
    type("addMemberCardNo", QStringLiteral("8800123"));
    // The amounts, points and password belong to the folded part, so it has to be unfolded before
    // they can be typed into.
    ASSERT_TRUE(tap("addMemberMore"));
    type("addMemberActualAmount", QStringLiteral("8.05"));
    // A third decimal cannot be typed.
    type("addMemberActualAmount", QStringLiteral("1"));
    EXPECT_EQ(logic->actualAmount, QStringLiteral("8.05"));
    type("addMemberPresentAmount", QStringLiteral("0.3"));
    type("addMemberScore", QStringLiteral("12"));
    ASSERT_TRUE(tap("addMemberPasswordSwitch"));
    type("addMemberPassword", QStringLiteral("246810"));
    type("addMemberRemark", QStringLiteral("VIP"));
    shoot("add_anonymous");

    const json body = confirmAndSend(kAddPath);
    // Fields without a value are listed too: for an add they are part of the body. payPwd comes
    // last and is there because the password switch is on.
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"orgNo", "merchId", "shopId", "registerType", "registerResource", "tel",
                                                      "sex", "address", "birthday", "name", "countryDialCode", "cardType",
                                                      "cardNo", "remark", "actualAmount", "presentAmount", "score",
                                                      "growth", "levelId", "payPwd"}));
    // Typed yuan become whole fen: 8.05 gives 805, and 0.3 gives 30, not 3. Neither has an exact
    // binary form, so a conversion that cuts off a double could end up one fen short.
    EXPECT_EQ(body["actualAmount"], 805);
    EXPECT_EQ(body["presentAmount"], 30);
    EXPECT_EQ(body["score"], 12);
    // A field left alone is sent as an explicit null. The body is const here, and operator[] on a
    // const json object requires the key to exist.
    EXPECT_TRUE(body["growth"].is_null());
    for (const char *key : {"tel", "sex", "birthday", "name", "countryDialCode"})
        EXPECT_TRUE(body[key].is_null()) << key;
    EXPECT_EQ(body["cardType"], 1);
    EXPECT_EQ(body["cardNo"], "8800123");
    EXPECT_EQ(body["remark"], "VIP");
    // No level was picked, so the first one loaded is sent.
    EXPECT_EQ(body["levelId"], "L1");
    // The password travels as the upper-case hex SHA-256 digest with R42 appended, encrypted as a
    // whole. The test decrypts payPwd with the test key pair and compares the plain text.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash("246810", QCryptographicHash::Sha256).toHex().toUpper());
    EXPECT_EQ(repotest::keyPair().decrypt(QString::fromStdString(body["payPwd"].get<std::string>())),
              digest + QStringLiteral("R42"));
    // Back-office add: the list reloads once the server has answered.
    EXPECT_TRUE(harness->waitFor([] { return AddMemberListProbe::reloads == 1; }));
    noWarnings();
}

TEST_F(AddMemberDialogTest, anAddWhosePasswordKeyIsRefusedSendsNothing)
{
    // Replaces the good key reply from SetUp. The password cannot be encrypted without the key, so
    // the add has to stop before its own request.
    server.setReply(kKeyPath, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("key refused")));
    AddMemberLogic *logic = open();
    ASSERT_NE(logic, nullptr);
    type("addMemberTel", QStringLiteral("13800138000"));
    ASSERT_TRUE(tap("addMemberMore"));
    ASSERT_TRUE(tap("addMemberPasswordSwitch"));
    type("addMemberPassword", QStringLiteral("246810"));
    ASSERT_TRUE(tap("addMemberConfirm"));
    ASSERT_TRUE(harness->waitFor([&] { return !isOpen(); }));
    // The dialog closes before the key has been answered, so its closing proves nothing yet.
    // Waiting for the key request and a toast makes sure the refusal has been handled.
    ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo(kKeyPath).empty() && !ownToasts.toasts.empty(); }));
    // Gives an add request that should not exist the time to show up; without it the emptiness
    // check could pass just by being early.
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_TRUE(server.requestsTo(kAddPath).empty()) << "no member is added without its password";
    EXPECT_EQ(AddMemberListProbe::reloads, 0);
    noWarnings();
}

TEST_F(AddMemberDialogTest, aRealNameMemberSendsItsPersonAndTheFirstOfTwoLevelsOfOneName)
{
    // Two levels share one name while the menu hands back a name and no id. The choice is resolved
    // to the first match, L7, so L8 cannot be reached by its name.
    levels({{"L1", "普通 Basic"}, {"L7", "金卡 Gold"}, {"L8", "金卡 Gold"}});
    AddMemberLogic *logic = open();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->levelNameText(), QStringLiteral("普通 Basic"));
    QQuickItem *menu = harness->find(QStringLiteral("addMemberLevel"));
    ASSERT_NE(menu, nullptr);
    // Calls the menu's own callback with the chosen text, which stands in for opening the menu and
    // picking a row.
    QJSValue choose = menu->property("selectionAction").value<QJSValue>();
    choose.call({QJSValue(QStringLiteral("金卡 Gold"))});
    EXPECT_EQ(logic->levelId(), QStringLiteral("L7"));
    type("addMemberTel", QStringLiteral("13800138000"));
    type("addMemberName", QStringLiteral("韩梅梅 Han Meimei"));
    ASSERT_TRUE(tap("addMemberMore"));
    ASSERT_TRUE(tap("addMemberFemale"));
    // Set on the logic, so the case does not have to work a date picker.
    logic->setBirthday(QStringLiteral("1992-03-04"));
    type("addMemberAddress", QStringLiteral("人民路 1 号"));
    shoot("add_real_name_more");

    const json body = confirmAndSend(kAddPath);
    EXPECT_EQ(body["tel"], "13800138000");
    EXPECT_EQ(body["sex"], 2);
    EXPECT_EQ(body["name"], "韩梅梅 Han Meimei");
    EXPECT_EQ(body["birthday"], "1992-03-04");
    EXPECT_EQ(body["address"], "人民路 1 号");
    EXPECT_EQ(body["countryDialCode"], "86");
    EXPECT_EQ(body["cardType"], 0);
    EXPECT_EQ(body["levelId"], "L7");
    // Optional amounts left empty are present as null, whereas payPwd is missing altogether while
    // the password switch is off.
    for (const char *key : {"actualAmount", "presentAmount", "score", "growth"})
        EXPECT_TRUE(body[key].is_null()) << key;
    EXPECT_FALSE(body.contains("payPwd"));
    noWarnings();
}

TEST_F(AddMemberDialogTest, anEditSendsOnlyWhatAnUpdateCarries)
{
    // isSetPwd here is the value expected in the request. The member given to the dialog has "1"
    // in all rows, so each starts with the password switch on.
    struct Case {
        const char *name;
        bool switchOff;
        const char *pwd;
        bool keyFails;
        const char *isSetPwd; // nullptr: nothing sent
        bool sendsPwd;
    } const cases[] = {
        {"switch on, no password", false, "", false, "1", false},
        {"switch turned off", true, "", false, "0", false},
        {"new password", false, "135790", false, "1", true},
        {"key refused", false, "135790", true, nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This reply stays on the server for the rest of the case, so the row that refuses the key
        // has to be the last one that needs a key.
        if (c.keyFails)
            server.setReply(kKeyPath, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("key refused")));
        const auto before = server.requestsTo(kUpdatePath).size();
        MemberDialogs::AddMemberInputs inputs;
        inputs.tel = QStringLiteral("13800138000");
        inputs.memberId = QStringLiteral("VM7");
        inputs.name = QStringLiteral("李雷");
        inputs.sex = 1;
        inputs.cardType = QStringLiteral("1");
        inputs.cardNo = QStringLiteral("C77881");
        inputs.levelId = QStringLiteral("L2");
        inputs.levelName = QStringLiteral("银卡 Silver");
        inputs.isSetPwd = QStringLiteral("1");
        AddMemberLogic *logic = open(inputs);
        ASSERT_NE(logic, nullptr);
        EXPECT_TRUE(logic->isEdit());
        EXPECT_TRUE(logic->usePassword());
        EXPECT_EQ(logic->levelNameText(), QStringLiteral("银卡 Silver")) << "a given level stays chosen";
        // The card type is fixed in an edit, so the tab for the other card is hidden. Balance and
        // points stay hidden as well, even with the optional fields unfolded below.
        EXPECT_FALSE(harness->find(QStringLiteral("addMemberRealNameCard"))->isVisible());
        EXPECT_EQ(harness->find(QStringLiteral("addMemberTitle"))->property("text").toString(), addText("vip_editMembers"));
        ASSERT_TRUE(tap("addMemberMore"));
        EXPECT_FALSE(harness->find(QStringLiteral("addMemberActualAmount"))->isVisible());
        EXPECT_FALSE(harness->find(QStringLiteral("addMemberScore"))->isVisible());
        if (c.switchOff) {
            // Puts a value in first; otherwise the password would be empty anyway and the check
            // after the tap would show nothing.
            logic->payPwd = QStringLiteral("999");
            ASSERT_TRUE(tap("addMemberPasswordSwitch"));
            EXPECT_EQ(logic->payPwd, QString()) << "turning the switch off clears the password";
        }
        type("addMemberPassword", QString::fromLatin1(c.pwd));
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address. One row is enough for the picture.
        if (c.name == std::string("switch on, no password"))
            shoot("edit_anonymous");
        ASSERT_TRUE(tap("addMemberConfirm"));
        ASSERT_TRUE(harness->waitFor([&] { return !isOpen(); })) << "the dialog closes before the answer";
        // A refused key ends in a toast instead of an update, so the request count must stay where
        // it was before this row.
        if (!c.isSetPwd) {
            ASSERT_TRUE(harness->waitFor([&] { return !ownToasts.toasts.empty(); }));
            EXPECT_EQ(server.requestsTo(kUpdatePath).size(), before);
            continue;
        }
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kUpdatePath).size() > before; }));
        const json body = lastBody(kUpdatePath);
        // isSetPwd tells the state of the switch and payPwd carries a new password. Switch on with
        // nothing typed sends "1" without payPwd, and switch off sends "0", also without it.
        EXPECT_EQ(body["isSetPwd"], c.isSetPwd);
        EXPECT_EQ(body.contains("payPwd"), c.sendsPwd);
        EXPECT_EQ(body["memberId"], "VM7");
        EXPECT_EQ(body["tel"], "13800138000");
        EXPECT_EQ(body["levelId"], "L2");
        // These fields belong to an add. In an update they have to be absent, and a null would
        // fail here.
        for (const char *key : {"cardType", "countryDialCode", "actualAmount", "presentAmount", "score", "growth"})
            EXPECT_FALSE(body.contains(key)) << key;
    }
    noWarnings();
}

TEST_F(AddMemberDialogTest, anAddFromTheLookUpAttachesTheNewMemberToTheSale)
{
    server.setReply(kAddQueryPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                       json{{"data", {{"memberId", "VM9"}, {"tel", "13800138000"}}}}));
    for (const ShopBusinessModeType mode : {ShopBusinessModeType::fastFood, ShopBusinessModeType::dinner}) {
        SCOPED_TRACE(toString(mode).toStdString());
        ShopManager::instance()._shopBusinessModeType = mode;
        // The benefits logic is shared by both rounds. Without emptying it, the VM9 left by the
        // fast food round would satisfy the dine-in round's wait at once.
        MemberBenefitsLogic::to()->entity = DetailMemberEntity{};
        const auto queriesBefore = server.requestsTo(kAddQueryPath).size();
        MemberDialogs::AddMemberInputs inputs;
        inputs.tel = QStringLiteral("13800138000");
        // Marks the add as one made for the sale: the new member is then queried and attached, and
        // the back-office list is left alone.
        inputs.isLogin = true;
        AddMemberLogic *logic = open(inputs);
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(harness->find(QStringLiteral("addMemberTel"))->property("value").toString(), QStringLiteral("13800138000"));
        // Nothing is typed first, because the phone from the inputs already fills the field. The
        // add's answer supplies VM9, the query asks for it, and the queried member ends up in the
        // benefits.
        confirmAndSend(kAddPath);
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kAddQueryPath).size() > queriesBefore; }));
        EXPECT_EQ(lastBody(kAddQueryPath)["memberId"], "VM9");
        // The benefits hold the new member (fast food: before their update runs; dine-in: the bill's).
        ASSERT_TRUE(harness->waitFor([] {
            const DetailMemberEntity &entity = MemberBenefitsLogic::to()->entity;
            return entity.data && entity.data->memberId == QStringLiteral("VM9");
        }));
        if (mode == ShopBusinessModeType::dinner) {
            EXPECT_TRUE(MemberInformationLogic::to()->contains(QString())) << "added to the members of the bill";
        }
    }
    EXPECT_EQ(AddMemberListProbe::reloads, 0) << "an add for the sale does not reload the back-office list";
    noWarnings();
}

TEST_F(AddMemberDialogTest, theMemberDetailsOpenTheEditWithTheMember)
{
    StaffPermissionHelper::setGate(nullptr);
    ResourceList right;
    right.resourceCode = QStringLiteral("vipUpdate");
    // The old permission data are cleared first, so the menu holds vipUpdate alone when edit() is
    // called.
    StaffPermissionManager::instance().clearData();
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu({right});
    server.setReply(kAddQueryPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"data", {{"memberId", "VM7"}, {"tel", "13800138000"}, {"name", "李雷"},
                                                       {"sex", "2"}, {"cardType", "0"}, {"isSetPwd", "1"}}}}));
    // The member is loaded before edit(), since the dialog is filled from what the details hold.
    // The server sends sex and cardType as the strings "2" and "0"; the dialog's logic has them as
    // the numbers 2 and 0.
    MemberDetailsState details;
    details.setMemberId(QStringLiteral("VM7"));
    details.loadMember();
    ASSERT_TRUE(harness->waitFor([&] { return details.loaded(); }));
    details.edit();
    ASSERT_TRUE(harness->waitFor([&] { return isOpen(); }));
    settle();
    QQuickItem *dialog = harness->find(QStringLiteral("addMemberDialog"));
    // A QPointer turns null when its object is destroyed, so the release can be checked at the
    // end, where a raw pointer would dangle.
    QPointer<AddMemberLogic> logic = qobject_cast<AddMemberLogic *>(dialog->property("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->isEdit());
    EXPECT_EQ(logic->tel, QStringLiteral("13800138000"));
    EXPECT_EQ(logic->sex(), 2);
    EXPECT_EQ(logic->cardType(), 0);
    EXPECT_TRUE(logic->usePassword());
    EXPECT_EQ(harness->find(QStringLiteral("addMemberTelText"))->property("text").toString(), QStringLiteral("13800138000"));
    EXPECT_FALSE(harness->find(QStringLiteral("addMemberTel"))->isVisible()) << "the phone is read-only";
    ASSERT_TRUE(tap("addMemberClose"));
    EXPECT_FALSE(isOpen());
    // tap() delivers deferred deletions before it processes events, and that processing may post
    // new ones. They are delivered here, ahead of the check that the logic is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(logic.isNull()) << "released with the dialog";
    noWarnings();
}

} // namespace

#include "add_member_dialog_test.moc"
#include "shared_process.h"

// Both cards start with their optional fields folded; the form's close step empties its ten
// texts (the password among them) and takes the keyboard focus from every field.
TEST_F(AddMemberDialogTest, theCardsStartFoldedAndClosingEmptiesTheForm)
{
    AddMemberLogic *logic = open();
    ASSERT_NE(logic, nullptr);
    // For each card: its tab, the view behind it, and a field from the view's folded part.
    struct Card {
        const char *tab, *view, *folded;
    } const cards[] = {{"addMemberAnonymousCard", "anonymousView", "addMemberActualAmount"},
                       {"addMemberRealNameCard", "realNameView", "addMemberBirthday"}};
    for (const Card &card : cards) {
        SCOPED_TRACE(card.view);
        ASSERT_TRUE(tap(card.tab));
        QQuickItem *view = harness->find(QString::fromLatin1(card.view));
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->property("showMore").toBool());
        QQuickItem *folded = harness->find(QString::fromLatin1(card.folded));
        // Accepts a folded field that has not been created as well as one that exists but is
        // hidden.
        EXPECT_TRUE(!folded || !folded->isVisible());
    }
    type("addMemberTel", QStringLiteral("13900000005"));
    type("addMemberName", QStringLiteral("韩梅梅"));
    // Any non-empty text would do. Together with the typed phone and name this fills all ten
    // texts, so one that onClose() misses shows up below.
    for (QString *text : {&logic->address, &logic->remark, &logic->actualAmount, &logic->presentAmount, &logic->score,
                          &logic->growth, &logic->cardNo, &logic->payPwd})
        *text = QStringLiteral("7");
    // Attached before onClose(), since a spy records just the signals sent after its creation.
    QSignalSpy unfocused(logic, &AddMemberLogic::focusCleared);
    // Called by hand while the dialog is still open: the texts are read from the logic afterwards,
    // and closing the dialog would release it. The real close follows at the end.
    logic->onClose();
    for (const QString &text : {logic->tel, logic->address, logic->name, logic->remark, logic->actualAmount,
                                logic->presentAmount, logic->score, logic->growth, logic->cardNo, logic->payPwd})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_EQ(unfocused.size(), 1);
    ASSERT_TRUE(tap("addMemberClose"));
    EXPECT_FALSE(isOpen());
    noWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AddMemberDialogTest);
