// The credit customer form as a manager fills it, against the fake merchant server and the test
// key pair: the save with its encrypted password, the limit field's filters, the checks in order,
// a failed key request, edit mode; and the form's pictures in both languages.
#include "credit_customer_replies.h"
#include "dialog_stage_fixture.h"
#include "log_capture.h"
#include "merchant_replies.h"
#include "test_rsa_key_pair.h"

#include "module/account_manager/account_manager_dialog_utils.h"
#include "shared_process.h"

using namespace credit_replies;

namespace {
const QString keyPath = QStringLiteral("shop/userLogin/v1/genKeyAndRandom");
const QString addPath = QStringLiteral("order/orderSale/v1/addCreditUser");
const QString modifyPath = QStringLiteral("order/orderSale/v1/modifyCreditUser");
} // namespace

// Drives the form through its fields and buttons: a test calls load(), then open(), fills in the
// fields, confirms or cancels, and waits with closed(outcome) before it reads what the server
// received. `successes` counts the runs of the callback handed to the entry.
struct AddAccounterFormTest : FeatureStageTest {
    AddAccounterFormTest() : FeatureStageTest("account_manager") {}
    int successes = 0;
    std::shared_ptr<EntryOutcome> outcome = std::make_shared<EntryOutcome>();

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // The reply carries the public half of the test pair, so a test can decrypt the password
        // the form sends and look for "R-77" in it.
        server.setReply(keyPath, FakeReply::envelope("00", "ok",
                                                     {{"publicKey", TestRsaKeyPair::shared().publicKeyBase64().toStdString()},
                                                      {"randomId", "RID"},
                                                      {"randomNum", "R-77"}}));
        server.setReply(addPath, FakeReply::envelope("00", "ok"));
        server.setReply(modifyPath, FakeReply::envelope("00", "ok"));
    }
    // Without a row the form adds a customer, with one it edits that customer. The outcome is not
    // renewed here, so a test that opens the form more than once has to put in a new one first.
    void open(std::optional<CreditUserList> row = std::nullopt)
    {
        runVoidEntry(AccountManagerDialogUtils::showAddAccountDialog([this] { ++successes; }, std::move(row)), outcome);
        ASSERT_TRUE(shown("addAccounterDialog"));
        ASSERT_TRUE(harness->settleScene());
    }
    // typeKeys adds to what a field already holds, so these values come out as written only on an
    // empty form. The limit is in whole units: 1200 is sent as 120000 fen.
    void fillCustomer()
    {
        typeKeys("addAccounterNameInput", QStringLiteral("Li"));
        typeKeys("addAccounterMobileInput", QStringLiteral("13912345678"));
        typeKeys("addAccounterLimitInput", QStringLiteral("1200"));
    }
    void fillPassword(const QString &password, const QString &confirmation)
    {
        tap("addAccounterNeedPasswordText");
        // The password fields are hidden until the option is on, so typing has to wait for them.
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("addAccounterPassword"))->isVisible(); }));
        typeKeys("addAccounterPasswordInput", password);
        typeKeys("addAccounterConfirmationInput", confirmation);
    }
    // The save's requests in order (the country picker loads its countries besides).
    QStringList saveRequests() const
    {
        QStringList paths;
        for (const CapturedRequest &request : server.requests())
            for (const QString &path : {keyPath, addPath, modifyPath})
                if (request.path.endsWith(path))
                    paths << path;
        return paths;
    }
    Json body(const QString &path) const
    {
        const auto sent = server.requestsTo(path);
        // With no request sent this gives a null Json, so a comparison fails plainly instead of
        // last() being called on an empty list.
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }
};

TEST_F(AddAccounterFormTest, aNewCustomerWithAPasswordIsSavedWithTheKeyOfThatSaveAndNoSecretIsLogged)
{
    // Created before load(), so the capture covers the whole run up to the checks at the end.
    LogCapture log;
    load();
    open();
    EXPECT_EQ(textOf("addAccounterTitle"), Messages::text("add_account_people"));
    EXPECT_FALSE(harness->find(QStringLiteral("addAccounterPassword"))->isVisible());
    fillCustomer();
    fillPassword(QStringLiteral("908172"), QStringLiteral("908172"));
    tap("addAccounterConfirm");
    ASSERT_TRUE(closed(outcome));

    EXPECT_EQ(saveRequests(), (QStringList{keyPath, addPath}));
    const Json saved = body(addPath);
    // Gathered in the order the body holds them, so the comparison fixes the order of the fields
    // too, and shows that a new customer goes out without a creditUserId.
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"userName", "countryDialCode", "mobile", "creditLimit", "needPassword", "password"}));
    EXPECT_EQ(saved["userName"], "Li");
    EXPECT_EQ(saved["countryDialCode"], "86");
    EXPECT_EQ(saved["mobile"], "13912345678");
    EXPECT_EQ(saved["creditLimit"], 120000);
    EXPECT_EQ(saved["needPassword"], "1");
    const QString cipher = QString::fromStdString(saved["password"].get<std::string>());
    // What was encrypted is the password followed directly by the random number of the key reply:
    // "908172" + "R-77".
    EXPECT_EQ(TestRsaKeyPair::shared().decrypt(cipher), QStringLiteral("908172R-77"));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(toastTexts().contains(Messages::text("create_success")));
    EXPECT_TRUE(log.matching(QStringLiteral("908172")).isEmpty());
    EXPECT_TRUE(log.matching(cipher).isEmpty());
    // Looking for the first 40 characters also finds a key that was logged only in part.
    EXPECT_TRUE(log.matching(TestRsaKeyPair::shared().publicKeyBase64().left(40)).isEmpty());
}

TEST_F(AddAccounterFormTest, theLimitKeepsWholeUnitsOfAtMostSevenDigitsWithoutALeadingZero)
{
    load();
    open();
    // The point is dropped and the digits close up, so "9.75" becomes 975, not 9; leading zeros
    // go, and an eighth digit is not taken. "500" has to stay last, because the save below sends
    // what the loop leaves in the field.
    const std::pair<const char *, const char *> cases[] = {
        {"0045", "45"}, {"9.75", "975"}, {"0123", "123"}, {"12345678", "1234567"}, {"500", "500"}};
    for (const auto &[typed, kept] : cases) {
        QQuickItem *input = harness->find(QStringLiteral("addAccounterLimitInput"));
        ASSERT_NE(input, nullptr);
        input->setProperty("text", QString());
        // Setting the text from code does not emit textEdited, which Qt keeps for user input. It
        // is invoked by hand so that the form learns of the emptied field.
        QMetaObject::invokeMethod(input, "textEdited");
        typeKeys("addAccounterLimitInput", QString::fromLatin1(typed));
        EXPECT_EQ(textOf("addAccounterLimitInput"), QString::fromLatin1(kept)) << typed;
    }
    // What is kept is what goes out, in fen.
    typeKeys("addAccounterNameInput", QStringLiteral("Li"));
    typeKeys("addAccounterMobileInput", QStringLiteral("13912345678"));
    tap("addAccounterConfirm");
    ASSERT_TRUE(closed(outcome));
    // The 500 left by the last case, times 100.
    EXPECT_EQ(body(addPath)["creditLimit"], 50000);
    EXPECT_EQ(body(addPath)["needPassword"], "0");
    // With the option off the body has no password field at all, and no key is requested.
    EXPECT_FALSE(body(addPath).contains("password"));
    EXPECT_TRUE(server.requestsTo(keyPath).isEmpty());
}

TEST_F(AddAccounterFormTest, aChosenCountryEmptiesTheNumberAndItsLengthBoundsTheNextOne)
{
    load();
    open();
    // Twelve digits typed, eleven kept: the bound that holds before a country is chosen.
    typeKeys("addAccounterMobileInput", QStringLiteral("139123456789"));
    EXPECT_EQ(textOf("addAccounterMobileInput"), QStringLiteral("13912345678"));
    QObject *logic = harness->find(QStringLiteral("addAccounterDialog"))->property("logic").value<QObject *>();
    ASSERT_NE(logic, nullptr);
    const std::pair<QVariantMap, const char *> countries[] = {
        {{{QStringLiteral("countryDialCode"), QStringLiteral("852")}, {QStringLiteral("phoneNumLength"), 8}}, "85212345"},
        // A country without its own length falls back to 11 digits, one without a code to 86.
        {{}, "13912345678"},
    };
    for (const auto &[country, kept] : countries) {
        QMetaObject::invokeMethod(logic, "chooseCountry", Q_ARG(QVariantMap, country));
        harness->processEvents();
        EXPECT_EQ(textOf("addAccounterMobileInput"), QString());
        // Swaps the first three digits for those of the expected number and types twelve in all.
        // For 852 that is "852123456789", cut at 8 digits to "85212345"; for the empty country it
        // is "139123456789", cut at 11.
        typeKeys("addAccounterMobileInput", QStringLiteral("139123456789").replace(0, 3, QString::fromLatin1(kept).left(3)));
        EXPECT_EQ(textOf("addAccounterMobileInput"), QString::fromLatin1(kept));
    }
    // The empty country came last, so the 852 chosen before it has given way to the default.
    EXPECT_EQ(logic->property("countryDialCode").toString(), QStringLiteral("86"));
}

TEST_F(AddAccounterFormTest, theChecksRunInOrderAndEachStopsTheSaveWithItsToast)
{
    load();
    open();
    // Each step mends the fault of the one before and meets the next check.
    const std::pair<std::function<void()>, const char *> steps[] = {
        {[] {}, "please_enter_account_people"},
        // A name of blanks is a name.
        {[&] { typeKeys("addAccounterNameInput", QStringLiteral("  ")); }, "phoneNumberHint"},
        {[&] { typeKeys("addAccounterMobileInput", QStringLiteral("13912345678")); }, "please_enter_account_quota"},
        {[&] {
             // The password checks apply only with the option on, so this step also turns it on to
             // reach them.
             typeKeys("addAccounterLimitInput", QStringLiteral("100"));
             tap("addAccounterNeedPassword");
         },
         "passwordHint"},
        {[&] { typeKeys("addAccounterPasswordInput", QStringLiteral("12345")); }, "tips_six_psw"},
        {[&] {
             // The field still holds "12345", so one more key makes it "123456" and the length
             // check passes; the confirmation "654321" then differs from it.
             typeKeys("addAccounterPasswordInput", QStringLiteral("6"));
             typeKeys("addAccounterConfirmationInput", QStringLiteral("654321"));
         },
         "password_not_consistent"},
    };
    for (const auto &[step, toast] : steps) {
        step();
        // Cleared after the step and before the tap, so the one toast expected comes from this
        // confirmation.
        toasts.toasts.clear();
        tap("addAccounterConfirm");
        ASSERT_TRUE(harness->waitFor([&] { return !toasts.toasts.empty(); })) << toast;
        EXPECT_EQ(toastTexts(), QStringList{Messages::text(toast)});
        EXPECT_NE(harness->find(QStringLiteral("addAccounterDialog")), nullptr) << toast;
    }
    // Not even the key was asked for: the checks come before the first request.
    EXPECT_EQ(saveRequests(), QStringList());
    EXPECT_EQ(textOf("addAccounterNameInput"), QStringLiteral("  "));
}

TEST_F(AddAccounterFormTest, aFailedKeyRequestPostsNothingAndKeepsTheFormOpen)
{
    server.setReply(keyPath, FakeReply::envelope("99", "no key"));
    load();
    open();
    fillCustomer();
    fillPassword(QStringLiteral("908172"), QStringLiteral("908172"));
    tap("addAccounterConfirm");
    // Waits for the reply as well as the request; before the reply is in, the absence of a save
    // would prove nothing.
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(keyPath).size() == 1 && merchantRepliesPending() == 0; }));
    // The button comes back after the failure, so the manager can try again with the fields as
    // they were.
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("addAccounterConfirm"))->isEnabled(); }));
    EXPECT_TRUE(server.requestsTo(addPath).isEmpty());
    EXPECT_NE(harness->find(QStringLiteral("addAccounterDialog")), nullptr);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(textOf("addAccounterNameInput"), QStringLiteral("Li"));
}

TEST_F(AddAccounterFormTest, editingPrefillsWholeUnitsLocksThePhoneAndSendsThePasswordOptionAsSet)
{
    load();
    CreditUserList row;
    row.creditUserId = QStringLiteral("U7");
    row.userName = QStringLiteral("Wang");
    row.mobile = QStringLiteral("85212345");
    row.countryDialCode = QStringLiteral("852");
    // In fen; the field shows it as 500 and the save below sends 50000 again.
    row.creditLimit = QStringLiteral("50000");
    row.needPassword = QStringLiteral("1");
    open(row);
    EXPECT_EQ(textOf("addAccounterTitle"), Messages::text("edit_account_people"));
    EXPECT_EQ(textOf("addAccounterLimitInput"), QStringLiteral("500"));
    EXPECT_EQ(textOf("addAccounterMobileInput"), QStringLiteral("85212345"));
    // The phone number is locked when editing, yet it still goes out with the save.
    EXPECT_FALSE(harness->find(QStringLiteral("addAccounterMobileInput"))->isEnabled());
    EXPECT_TRUE(harness->find(QStringLiteral("addAccounterPassword"))->isVisible());
    EXPECT_EQ(textOf("addAccounterPasswordInput"), QString());

    // The stored password is never shown, so the option on asks for a new one.
    tap("addAccounterConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return !toasts.toasts.empty(); }));
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("passwordHint")});
    // Turning the option off lifts the demand for a password, and the save goes out with
    // needPassword "0" and no password field.
    tap("addAccounterNeedPassword");
    tap("addAccounterConfirm");
    ASSERT_TRUE(closed(outcome));
    // The body of an edit is that of a new customer plus the creditUserId, and it goes to the
    // modify path alone.
    EXPECT_EQ(body(modifyPath), Json::parse(R"({"userName":"Wang","countryDialCode":"852","mobile":"85212345",
        "creditLimit":50000,"needPassword":"0","creditUserId":"U7"})"));
    EXPECT_TRUE(server.requestsTo(addPath).isEmpty());
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(toastTexts().contains(Messages::text("commodity_editSuccess")));
}

TEST_F(AddAccounterFormTest, aLimitLeftAsShownIsSavedAsStoredAndATypedOneAsTyped)
{
    load();
    struct Case {
        const char *name;
        const char *stored;
        const char *shown;
        int erase;          // characters taken off the shown limit
        const char *typed;  // then typed
        qint64 sent;
    };
    // The field shows less than is stored: 50050 fen appears as 500, and turning that back into
    // fen would give 50000 and lose 50. Likewise 1234567800 fen is 12345678 units, shown cut to
    // seven digits. An untouched limit therefore goes out as stored, and only a typed one is
    // computed from the field: 600 gives 60000.
    const Case cases[] = {
        {"a limit with a fraction, left as shown", "50050", "500", 0, "", 50050},
        {"a limit of more digits than the field holds, left as shown", "1234567800", "1234567", 0, "", 1234567800},
        {"a whole limit, left as shown", "50000", "500", 0, "", 50000},
        {"a limit typed anew", "50050", "500", 3, "600", 60000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, body(modifyPath) could return the previous case's request when the present
        // one sent none.
        server.clearRequests();
        outcome = std::make_shared<EntryOutcome>();
        CreditUserList row;
        row.creditUserId = QStringLiteral("U8");
        row.userName = QStringLiteral("Zhao");
        row.mobile = QStringLiteral("13800000008");
        row.countryDialCode = QStringLiteral("86");
        row.creditLimit = QString::fromLatin1(c.stored);
        row.needPassword = QStringLiteral("0");
        open(row);
        EXPECT_EQ(textOf("addAccounterLimitInput"), QString::fromLatin1(c.shown));
        // Typed behind the prefilled "Zhao". Editing another field must not make the limit count
        // as edited.
        typeKeys("addAccounterNameInput", QStringLiteral("Qi"));
        QQuickItem *limitInput = harness->find(QStringLiteral("addAccounterLimitInput"));
        ASSERT_NE(limitInput, nullptr);
        // The limit field gets the focus in every case, so merely entering it must not replace the
        // stored value either.
        limitInput->forceActiveFocus();
        for (int i = 0; i < c.erase; ++i)
            QTest::keyClick(harness->window(), Qt::Key_Backspace);
        typeKeys("addAccounterLimitInput", QString::fromLatin1(c.typed));
        tap("addAccounterConfirm");
        ASSERT_TRUE(closed(outcome));
        const Json sent = body(modifyPath);
        EXPECT_EQ(sent["userName"], "ZhaoQi");
        EXPECT_EQ(sent["creditLimit"], c.sent);
    }
}

TEST_F(AddAccounterFormTest, theFormsPictures)
{
    const std::pair<const char *, const char *> languages[] = {{"zh", "CN"}, {"en", "US"}};
    for (const auto &[language, country] : languages) {
        load(language, country);
        outcome = std::make_shared<EntryOutcome>();
        open();
        fillCustomer();
        // The confirmation is left shorter than the password on purpose; the form is cancelled, so
        // this never meets the check.
        fillPassword(QStringLiteral("908172"), QStringLiteral("9081"));
        // Takes the focus off the field typed last before the picture is made.
        harness->find(QStringLiteral("addAccounterDialog"))->forceActiveFocus();
        snapshotIn("module/account_manager", "account_form", language, country);
        tap("addAccounterCancel");
        ASSERT_TRUE(closed(outcome));
        // Checked in each language: cancelling neither runs the callback nor sends a request, even
        // with the form filled in.
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(saveRequests(), QStringList());
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AddAccounterFormTest);
