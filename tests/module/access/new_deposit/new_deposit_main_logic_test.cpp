// The new deposit's controller against the fake merchant server: the goods lines (newest first,
// never merged, the whole-bottle steppers, the total), the checks before sending in their order,
// the storage period's date on the fake clock and the request body.

#include "../access_manager_fixture.h"
#include "golden_file.h"

#include "module/access/new_deposit/new_deposit_main_logic.h"
#include "net/local/sp_keys.h"

#include <vector>
#include "shared_process.h"

namespace {

// A dot in the quantity decides the line's kind: "0.5" gets type "2", an opened bottle, while "2"
// gets type "1", a whole one. The sku id is built from the name alone, so entries made with the
// default name all share one id; that is what lets the tests show that equal goods stay on
// separate lines.
StoreSkuList entry(const char *num, const char *name = "精酿啤酒")
{
    const QString text = QString::fromLatin1(num);
    return StoreSkuList{QStringLiteral("sku-") + QString::fromUtf8(name), QStringLiteral("spu-1"), QString::fromUtf8(name),
                        QStringLiteral("瓶"), text.contains(u'.') ? QStringLiteral("2") : QStringLiteral("1"), text};
}

class NewDepositMainLogicTest : public AccessManagerTest {
protected:
    // The controller is deleted before the base fixture tears down, so it is gone by the time that
    // runs. Deleting null is harmless when a test never made one.
    void TearDown() override
    {
        delete deposit;
        deposit = nullptr;
        AccessManagerTest::TearDown();
    }
    // Stored values and the store list must be set before this call, because the tests expect the
    // first load to have picked them up. The signal is connected before onInit() so that an update
    // sent during that call is not missed.
    void makeDeposit()
    {
        deposit = new NewDepositMainLogic();
        bool loaded = false;
        const QMetaObject::Connection link =
            QObject::connect(deposit, &NewDepositMainLogic::updated, deposit, [&loaded] { loaded = true; });
        deposit->onInit();
        ASSERT_TRUE(until([&] { return loaded; }));
        // The lambda holds a reference to the local flag, so it must not stay connected once this
        // function returns; later updates would write to a dead variable.
        QObject::disconnect(link);
    }
    // The quantities of the lines, top first.
    QStringList nums() const
    {
        QStringList out;
        for (const StoreSkuList &line : deposit->storeSkuList())
            out << line.storeNum;
        return out;
    }
    // Waits until the country is written, so a controller made afterwards can read it. Without a
    // length the phoneNumLength key is left out altogether, not stored as null.
    void storeCountry(const char *dialCode, std::optional<int> length)
    {
        Json country = {{"countryDialCode", dialCode}};
        if (length)
            country["phoneNumLength"] = *length;
        ASSERT_TRUE(QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::selectCountry), country)));
    }

    // Owned by the fixture and null until makeDeposit() runs.
    NewDepositMainLogic *deposit = nullptr;
};

} // namespace

TEST_F(NewDepositMainLogicTest, TheGoodsLinesGoOnTopStepOnlyWholeBottlesAndTotalAsDecimals)
{
    stores = Json::array({FakeStorageReplies::store("st-1", "吧台"), FakeStorageReplies::store("st-2", "仓库")});
    makeDeposit();
    EXPECT_EQ(deposit->state().storeInfo->storeId, QStringLiteral("st-1")); // the first location preselected
    EXPECT_EQ(deposit->totalNum(), QStringLiteral("0"));

    struct Case {
        const char *name;
        std::vector<const char *> picked; // in pick order; the last picked is on top and selected
        // May be null, in which case the picks alone are checked.
        std::function<void(NewDepositMainLogic &)> act;
        QStringList nums;
        int selected;
        const char *total;
        bool maxToast;
    };
    const std::vector<Case> cases = {
        {"picks are never merged, newest on top", {"2", "0.25", "3"}, nullptr, {"3", "0.25", "2"}, 0, "5.25", false},
        {"plus stops at the maximum", {"99998"}, [](NewDepositMainLogic &l) { l.addGoodNum(); l.addGoodNum(); },
         {"99999"}, 0, "99999", true},
        {"a typed leading zero counts and steps", {"05"}, [](NewDepositMainLogic &l) { l.addStoreSkuListNum(0); },
         {"6"}, 0, "6", false},
        {"minus on one bottle typed as 01 removes it", {"4", "01"}, [](NewDepositMainLogic &l) { l.reduceGoodNum(); },
         {"4"}, 0, "4", false},
        {"minus on a row steps it down", {"3"}, [](NewDepositMainLogic &l) { l.reduceStoreSkuListNum(0); }, {"2"}, 0,
         "2", false},
        {"an opened bottle ignores both steppers", {"0.5"},
         [](NewDepositMainLogic &l) { l.addGoodNum(); l.reduceStoreSkuListNum(0); }, {"0.5"}, 0, "0.5", false},
        {"deleting the selected middle line selects the one above", {"1", "2", "0.5"},
         [](NewDepositMainLogic &l) { l.changeSelectIndex(1); l.deleteStoreSkuList(); }, {"0.5", "1"}, 0, "1.5", false},
        {"deleting the selected top line keeps the top", {"1", "2"}, [](NewDepositMainLogic &l) { l.deleteStoreSkuList(); },
         {"1"}, 0, "1", false},
        {"a row's delete under the selection keeps it on a line", {"1", "2"},
         [](NewDepositMainLogic &l) { l.changeSelectIndex(1); l.deleteStoreSku(1); }, {"2"}, 0, "2", false},
        {"the keypad's edit replaces the selected quantity", {"1", "2"},
         [](NewDepositMainLogic &l) { l.changeSelectIndex(1); l.editGoodNum(QStringLiteral("7")); }, {"2", "7"}, 1, "9",
         false},
        {"clear empties and resets the selection", {"1", "2"}, [](NewDepositMainLogic &l) { l.clearStoreSkuList(); }, {},
         0, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One controller serves all cases, so the lines and the toasts of the case before must go
        // first, or they would count towards this one's total and toast check.
        deposit->clearStoreSkuList();
        toasts.toasts.clear();
        for (const char *num : c.picked)
            deposit->addStoreSkuList(entry(num));
        EXPECT_EQ(deposit->selectIndex(), 0);
        if (c.act)
            c.act(*deposit);
        EXPECT_EQ(nums(), c.nums);
        EXPECT_EQ(deposit->selectIndex(), c.selected);
        EXPECT_EQ(deposit->totalNum(), QString::fromLatin1(c.total));
        // Compared in both directions: the toast must come at the maximum and must stay away in
        // the other cases.
        EXPECT_EQ(toastTexts().contains(t("tips_max_num")), c.maxToast);
    }
}

TEST_F(NewDepositMainLogicTest, TheChecksBeforeSendingComeOneByOneInTheirOrder)
{
    storeCountry("86", 11);
    // With no locations nothing can be preselected, which keeps the position check failing until
    // the last step picks a store by hand.
    stores = Json::array();
    makeDeposit();
    ASSERT_FALSE(deposit->state().storeInfo.has_value());
    EXPECT_EQ(deposit->dialCodeText(), QStringLiteral("+86"));

    // Each step fills one more field; the toast names what is still missing, never two at once.
    struct Step {
        std::function<void(NewDepositMainLogic &)> fill;
        QString toast; // empty: the form passes
    };
    // The steps build on each other and never undo a field, so their order is the order of the
    // checks. The first phone has 10 digits against the stored length of 11 and brings the length
    // toast; the second has 11 and lets the next check speak.
    const std::vector<Step> steps = {
        {nullptr, t("access_pleaseSelecteAccess")},
        {[](NewDepositMainLogic &l) { l.addStoreSkuList(entry("2")); }, t("access_phone")},
        {[](NewDepositMainLogic &l) { l.setCustomerPhone(QStringLiteral("1380000000")); },
         Messages::text(QStringLiteral("inputMaxPhoneNumToast"), {QStringLiteral("11")})},
        {[](NewDepositMainLogic &l) { l.setCustomerPhone(QStringLiteral("13800000000")); }, t("tips_deposit_days")},
        {[](NewDepositMainLogic &l) { l.setAccessDay(30); }, t("tips_deposit_position")},
        {[](NewDepositMainLogic &l) {
             StoreInfo store;
             store.storeId = QStringLiteral("st-9");
             l.changeSelectStoreInfo(store);
         },
         {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].fill)
            steps[i].fill(*deposit);
        // Cleared after the fill, so that only toasts from isSubmit() are compared.
        toasts.toasts.clear();
        EXPECT_EQ(deposit->isSubmit(), steps[i].toast.isEmpty());
        EXPECT_EQ(toastTexts(), steps[i].toast.isEmpty() ? QStringList() : QStringList{steps[i].toast});
    }

    // The length is checked only for the dial codes that have one fixed length.
    struct Dial {
        const char *code;
        std::optional<int> length;
        const char *phone;
        QString toast;
    };
    // Goods, days and position are still filled in from the steps above, so only the phone can
    // fail here. Seven digits for 852 miss its length of 8, yet three digits for 1 pass although a
    // length of 10 is given. 86 without a length accepts three digits too.
    const std::vector<Dial> dials = {
        {"852", 8, "1234567", Messages::text(QStringLiteral("inputMaxPhoneNumToast"), {QStringLiteral("8")})},
        {"853", 8, "12345678", {}},
        {"1", 10, "123", {}},
        {"86", std::nullopt, "123", {}},
    };
    for (const Dial &d : dials) {
        SCOPED_TRACE(d.code);
        CountryVoList country;
        country.countryDialCode = QString::fromLatin1(d.code);
        if (d.length)
            country.phoneNumLength = *d.length;
        deposit->changeCountry(country);
        deposit->setCustomerPhone(QString::fromLatin1(d.phone));
        toasts.toasts.clear();
        EXPECT_EQ(deposit->isSubmit(), d.toast.isEmpty());
        EXPECT_EQ(toastTexts(), d.toast.isEmpty() ? QStringList() : QStringList{d.toast});
    }

    // The phone keeps digits only, up to thirty.
    deposit->setCustomerPhone(QStringLiteral("13a8-0") + QString(40, u'9'));
    EXPECT_EQ(deposit->customerPhone(), QStringLiteral("1380") + QString(26, u'9'));
}

TEST_F(NewDepositMainLogicTest, ThePeriodCountsCalendarDaysAndTheBodyHasItsKeysInOrder)
{
    // Half an hour before midnight in a leap year's February: 9 days reach the 29th and 6 more
    // reach 6 March. The late hour must not shift the date.
    clock.setNow(QDateTime(QDate(2024, 2, 20), QTime(23, 30, 0)));
    // The empty dial code is stored before the controller is made; the last check of this test
    // expects the body to carry "86" in its place.
    storeCountry("", std::nullopt);
    stores = Json::array({FakeStorageReplies::store("st-1", "吧台")});
    makeDeposit();

    deposit->setAccessDay(15);
    EXPECT_EQ(deposit->state().expireTime, QStringLiteral("2024-03-06"));
    EXPECT_EQ(deposit->dayText(), QStringLiteral("15") + t("access_day") + "(" + t("access_deadline") + ":2024-03-06)");
    // Minus one means no end: the date is cleared, not merely hidden from the text.
    deposit->setAccessDay(-1);
    EXPECT_FALSE(deposit->state().expireTime.has_value());
    EXPECT_EQ(deposit->dayText(), t("PermanentlyValid"));

    // A waiter chosen, both switches off, a whole-bottle and an opened-bottle line, no dial code.
    deposit->setAccessDay(15);
    deposit->addStoreSkuList(entry("2"));
    deposit->addStoreSkuList(entry("0.5", "威士忌"));
    deposit->setCustomerName(QStringLiteral("王小明"));
    deposit->setCustomerPhone(QStringLiteral("13800000000"));
    deposit->setRemark(QStringLiteral("生日"));
    deposit->changeSelectStaffInfo(StaffInfo(QStringLiteral("小李"), QStringLiteral("staff-7")));
    deposit->changerPrintStoreTicket(false);
    deposit->changerPrintTagStoreTicket(false);
    // The body is compared as text indented by two, so the order of its keys counts as well as
    // their values.
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/access/new_deposit_body.json"),
                                    QString::fromStdString(deposit->buildRequest().toJson().dump(2))));

    // Permanent, no staff, the default switches.
    deposit->setAccessDay(-1);
    deposit->changeSelectStaffInfo(std::nullopt);
    deposit->changerPrintStoreTicket(true);
    // Being const, the body cannot gain a key through a lookup, so the null checks below rely on
    // expireTime and staffId being present with a null value.
    const Json body = deposit->buildRequest().toJson();
    EXPECT_EQ(body["isPerValidity"], "1");
    EXPECT_TRUE(body["expireTime"].is_null());
    EXPECT_TRUE(body["staffId"].is_null());
    EXPECT_EQ(body["isPrintStoreTicket"], "1");
    // Still "2", meaning off: only the other switch was turned back on, which shows that the two
    // are sent independently.
    EXPECT_EQ(body["isPrintTagStoreTicket"], "2");
    EXPECT_EQ(body["countryDialCode"], "86");
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(NewDepositMainLogicTest);
