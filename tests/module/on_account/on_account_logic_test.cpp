// The on-account pieces without their views: the per-table memory of credit customers, the
// amount keypad key by key with its confirm checks, and the search / password keypad.

#include "pub/widget/dialog/pay/pay_test_fixture.h"

#include "intl/messages.h"
#include "module/on_account/on_account_dialog_states.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "shared_process.h"

using ::testing::Return;

namespace {

CreditDetail customer(const char *id, std::optional<qint64> available = std::nullopt)
{
    CreditDetail d;
    d.creditUserId = QString::fromLatin1(id);
    d.userName = QStringLiteral("User ") + QString::fromLatin1(id);
    d.creditLimitAvailable = available;
    return d;
}

QString idOf(const std::optional<CreditDetail> &d) { return d ? d->creditUserId.value_or(QString()) : QStringLiteral("<none>"); }

struct OnAccountLogicTest : PayDialogTest {
    SearchOnAccountLogic &logic() { return *SearchOnAccountLogic::to(); }
    // The dine-in checkout is open on that table.
    void onTable(const char *tableId)
    {
        openDineIn();
        ON_CALL(*dineIn, memberTableId()).WillByDefault(Return(std::optional<QString>(QString::fromLatin1(tableId))));
    }
    QString lastToast() const { return toasts.messages().isEmpty() ? QString() : toasts.messages().last(); }
    static QString text(const char *key) { return Messages::text(QString::fromLatin1(key)); }
};

} // namespace

// The customer each table chose: the first entry of a table counts, one delete removes only it,
// none asks nothing and changes nothing (the choice included).
TEST_F(OnAccountLogicTest, thePerTableMemoryKeepsTheFirstEntryOfATable)
{
    struct Step {
        const char *what;
        std::function<void(SearchOnAccountLogic &)> act;
        const char *tableAsked;   // nullptr: none
        const char *expected;     // the customer answered, "<none>"
        const char *selected;     // the choice afterwards
    };
    const Step steps[] = {
        {"nothing remembered", [](SearchOnAccountLogic &) {}, "T1", "<none>", "<none>"},
        {"none asks nothing", [](SearchOnAccountLogic &l) { l.changeSelect(customer("C9")); }, nullptr, "<none>", "C9"},
        {"none deletes nothing", [](SearchOnAccountLogic &l) { l.deleteCreditDetailEntity(std::nullopt); }, nullptr,
         "<none>", "C9"},
        {"first entry of T1", [this](SearchOnAccountLogic &l) { onTable("T1"); l.addCreditDetailEntityList(customer("C1")); },
         "T1", "C1", "C9"},
        {"second entry of T1 stays behind", [](SearchOnAccountLogic &l) { l.addCreditDetailEntityList(customer("C2")); },
         "T1", "C1", "C9"},
        {"another table", [](SearchOnAccountLogic &) {}, "T2", "<none>", "C9"},
        {"one delete removes the older entry and the choice",
         [](SearchOnAccountLogic &l) { l.deleteCreditDetailEntity(QStringLiteral("T1")); }, "T1", "C2", "<none>"},
        {"a second delete removes the other",
         [](SearchOnAccountLogic &l) { l.deleteCreditDetailEntity(QStringLiteral("T1")); }, "T1", "<none>", "<none>"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act(logic());
        const std::optional<QString> table =
            s.tableAsked ? std::optional<QString>(QString::fromLatin1(s.tableAsked)) : std::nullopt;
        EXPECT_EQ(idOf(logic().getCreditDetailEntityByTableId(table)), QString::fromLatin1(s.expected));
        EXPECT_EQ(idOf(logic().selectCreditDetail()), QString::fromLatin1(s.selected));
    }
    EXPECT_TRUE(logic().creditDetailEntityList().isEmpty());
}

// Without an open dine-in checkout the entry is kept under the empty table id.
TEST_F(OnAccountLogicTest, anEntryWithoutATableIsKeptUnderTheEmptyId)
{
    logic().addCreditDetailEntityList(customer("C1"));
    ASSERT_EQ(logic().creditDetailEntityList().size(), 1);
    EXPECT_EQ(logic().creditDetailEntityList().first().tableId, QString());
    EXPECT_EQ(idOf(logic().getCreditDetailEntityByTableId(QString())), "C1");
}

// The amount keypad: prefill from the amount due and the customer's credit, the key rules and
// the checks of confirm (automatic money unit off: two decimals).
TEST_F(OnAccountLogicTest, theAmountKeypadCases)
{
    struct KeyCase {
        const char *name;
        qint64 due;
        std::optional<qint64> available; // none: no customer chosen
        QString prefilled;
        QStringList keys;                // "c" clear, "b" backspace, "q100" a quick amount
        QString text;
        std::optional<qint64> confirmed; // none: refused with `toast`
        const char *toast;
    };
    const KeyCase cases[] = {
        {"due within the credit", 2000, 4500, "20.00", {}, "20.00", 2000, nullptr},
        {"credit below the due", 5000, 3000, "30.00", {}, "30.00", 3000, nullptr},
        {"two decimals take no more digits", 5000, 3000, "30.00", {"5", "00"}, "30.00", 3000, nullptr},
        {"0 then 5 stays 0", 5000, 9000, "50.00", {"c", "0", "5"}, "0", std::nullopt, "tips_inputCreditAmount_equal0"},
        {"0 . 5 gives 0.5", 5000, 9000, "50.00", {"c", "0", ".", "5"}, "0.5", 50, nullptr},
        {"12.3 and 00 give 12.30", 5000, 9000, "50.00", {"c", "1", "2", ".", "3", "00"}, "12.30", 1230, nullptr},
        {"a first point is ignored", 5000, 9000, "50.00", {"c", ".", "7"}, "7", 700, nullptr},
        {"a second point is ignored", 5000, 9000, "50.00", {"c", "7", ".", ".", "5"}, "7.5", 750, nullptr},
        {"00 first is ignored", 5000, 9000, "50.00", {"c", "00", "3"}, "3", 300, nullptr},
        {"backspace to empty", 5000, 9000, "50.00", {"b", "b", "b", "b", "b", "b"}, "", std::nullopt,
         "credit_inputCreditAmount"},
        {"quick 100 above the due", 2000, 50000, "20.00", {"q100"}, "100", std::nullopt,
         "tips_inputCreditAmount_greater_payable"},
        {"quick 20 within", 5000, 50000, "50.00", {"q20"}, "20", 2000, nullptr},
        {"above the available credit", 5000, 1000, "10.00", {"c", "2", "0"}, "20", std::nullopt,
         "tips_inputCreditAmount_greater_available"},
        {"due 0", 0, 4500, "0.00", {}, "0.00", std::nullopt, "tips_inputCreditAmount_equal0"},
        {"no customer", 2000, std::nullopt, "0", {}, "0", std::nullopt, "tips_inputCreditAmount_equal0"},
    };
    MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        logic().changeSelect(c.available ? std::optional<CreditDetail>(customer("C1", c.available)) : std::nullopt);
        PayNumberKeyBoardLogic keypad;
        keypad.setPayAccount(c.due, false);
        EXPECT_EQ(keypad.amountText(), c.prefilled);
        for (const QString &key : c.keys) {
            if (key == QLatin1String("c"))
                keypad.clear();
            else if (key == QLatin1String("b"))
                keypad.removeLast();
            else if (key.startsWith(u'q'))
                keypad.quickAmount(key.mid(1));
            else
                keypad.changeNum(key);
        }
        EXPECT_EQ(keypad.amountText(), c.text);
        const qsizetype before = toasts.messages().size();
        EXPECT_EQ(keypad.check(), c.confirmed);
        if (c.toast) {
            ASSERT_EQ(toasts.messages().size(), before + 1);
            EXPECT_EQ(lastToast(), text(c.toast));
        } else {
            EXPECT_EQ(toasts.messages().size(), before);
        }
    }
}

// The search and password keypad: the search takes 4 digits at least, the password exactly 6
// (a seventh is dropped), backspace on nothing leaves nothing, and the keyboard's keys act like
// the on-screen ones.
TEST_F(OnAccountLogicTest, theSearchAndPasswordKeypadRules)
{
    SearchOnAccountDialogState search;
    search.setType(QStringLiteral("1"));
    search.removeLast();
    EXPECT_EQ(search.inputText(), QString());
    search.determine();
    EXPECT_EQ(lastToast(), text("tips_credit_phone_num"));
    for (const char *d : {"5", "6", "7"})
        search.appendDigit(QString::fromLatin1(d));
    search.determine();
    EXPECT_EQ(lastToast(), text("credit_input4phone"));
    EXPECT_TRUE(search.handleKey(QStringLiteral("8"), QString()));
    EXPECT_FALSE(search.handleKey(QStringLiteral("a"), QString()));
    EXPECT_FALSE(search.handleKey(QString(), QStringLiteral("Enter")));
    EXPECT_EQ(search.shownText(), "5678");
    for (int i = 0; i < 5; ++i)
        search.appendDigit(QStringLiteral("1"));
    EXPECT_EQ(search.inputText().size(), 9) << "the search has no upper limit";
    EXPECT_TRUE(search.handleKey(QString(), QStringLiteral("Backspace")));
    EXPECT_TRUE(search.handleKey(QString(), QStringLiteral("Delete")));
    EXPECT_EQ(search.inputText(), "5678111");

    SearchOnAccountDialogState password;
    password.setType(QStringLiteral("2"));
    password.determine();
    EXPECT_EQ(lastToast(), text("passwordHint"));
    for (const char *d : {"1", "2", "3", "4", "5"})
        password.appendDigit(QString::fromLatin1(d));
    password.determine();
    EXPECT_EQ(lastToast(), text("credit_input6password"));
    password.appendDigit(QStringLiteral("6"));
    EXPECT_TRUE(password.handleKey(QStringLiteral("7"), QString()));
    EXPECT_EQ(password.inputText(), "123456");
    EXPECT_EQ(password.shownText(), "******");
    password.clear();
    EXPECT_TRUE(password.isEmpty());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OnAccountLogicTest);
