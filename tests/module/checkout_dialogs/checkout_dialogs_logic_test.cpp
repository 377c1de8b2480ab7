// The checkout dialogs' rules on their controllers, without rendering: round-off options, the
// custom amount's keys, the menu's placement, the invoice amounts, the activity conflicts and the
// order way against the fake merchant server.

#include "module/checkout_dialogs/manual_wipe.h"
#include "module/checkout_dialogs/marketing_campaigns_state.h"
#include "module/checkout_dialogs/open_voice_state.h"
#include "module/checkout_dialogs/set_advance_order_type_state.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/checkout_dialogs/checkout_dialog_ports.h"
#include "net/net_test_fixture.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/user_info_manager.h"
#include "recording_toast_presenter.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

using Json = nlohmann::ordered_json;

// Looks the text up when called, so Messages::install() must have run first. Expected values come
// from the same table as the real ones, so the tests hold in whichever language is installed.
QString wipeTr(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// The last two flags say whether the activity combines with a member and with manual discounts:
// "1" for yes, "0" for no. A "0" is what lets conflictsOf report something.
CashierActListEntityData wipeActivity(const char *id, const char *name, const char *unionVip, const char *unionManual)
{
    CashierActListEntityData a;
    a.activityId = QString::fromLatin1(id);
    a.activityName = QString::fromUtf8(name);
    a.activityTypeName = QStringLiteral("满减");
    a.isUnionVip = QString::fromLatin1(unionVip);
    a.isUnionManual = QString::fromLatin1(unionManual);
    return a;
}

// The kind decides whether the discount counts as a conflict: "h21" does, "w2" does not. The
// uniqueId is what a conflict hands on for the removal.
DiscountInfo activityBillDiscount(const char *kind, const char *name, const char *uniqueId)
{
    DiscountInfo d;
    d.discountType = QString::fromLatin1(kind);
    d.discountTypeDesc = QString::fromUtf8(name);
    d.uniqueId = QString::fromLatin1(uniqueId);
    return d;
}

// Both amounts are in fen and optional, so a row can lack payAmount and fall back on amount, or
// lack both and count as 0 while still being a line.
PayRowsInfo voicePayRow(const char *type, const char *name, std::optional<qint64> payAmount, std::optional<qint64> amount = {})
{
    PayRowsInfo row;
    row.payType = QString::fromLatin1(type);
    row.paymentName = QString::fromUtf8(name);
    row.payAmount = payAmount;
    row.amount = amount;
    return row;
}

} // namespace

// ---- round-off ----

TEST(ManualWipeOptions, RowsFollowTheRemaindersOfTheAmount)
{
    Messages::install();
    using manual_wipe::Option;
    struct WipeCase {
        qint64 amount;
        QList<Option> rows;
    };
    // The custom row has no amount of its own and ends each list, also when no remainder is left
    // to offer.
    const Option custom{QStringLiteral("4"), std::nullopt};
    // Rows "1", "2" and "3" carry the amount modulo 10, 100 and 1000 fen: 5678 gives 8, 78 and
    // 678. A row is dropped when its remainder is zero, as for 1200, or repeats the row before:
    // 3402 leaves 2 both modulo 10 and modulo 100, so "2" is missing.
    const QList<WipeCase> cases = {
        {5678, {{"1", 8}, {"2", 78}, {"3", 678}, custom}},
        {1234, {{"1", 4}, {"2", 34}, {"3", 234}, custom}},
        {3402, {{"1", 2}, {"3", 402}, custom}},
        {1205, {{"1", 5}, {"3", 205}, custom}},
        {1230, {{"2", 30}, {"3", 230}, custom}},
        {1200, {{"3", 200}, custom}},
        {2000, {custom}},
        {0, {custom}},
    };
    for (const WipeCase &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(manual_wipe::options(c.amount), c.rows);
    }
    // The row texts: the option, the symbol and the amount in yuan without trailing zeros.
    const QList<Option> rows = manual_wipe::options(5678);
    QStringList texts;
    for (const Option &o : rows)
        texts << manual_wipe::optionText(o);
    EXPECT_EQ(texts, (QStringList{Messages::text("manualWipeOptionWithAmount", {wipeTr("manualWipeFen"), "￥", "0.08"}),
                                  Messages::text("manualWipeOptionWithAmount", {wipeTr("manualWipeJiao"), "￥", "0.78"}),
                                  Messages::text("manualWipeOptionWithAmount", {wipeTr("manualWipeYuan"), "￥", "6.78"}),
                                  wipeTr("manualWipeCustomAmount")}));
    // 50 and 300 fen end in zeros, which the amounts from 5678 do not, so these two show the
    // trimming: "0.5" and "3", not "0.50" and "3.00".
    EXPECT_EQ(manual_wipe::optionText({QStringLiteral("2"), 50}),
              Messages::text("manualWipeOptionWithAmount", {wipeTr("manualWipeJiao"), "￥", "0.5"}));
    EXPECT_EQ(manual_wipe::optionText({QStringLiteral("3"), 300}),
              Messages::text("manualWipeOptionWithAmount", {wipeTr("manualWipeYuan"), "￥", "3"}));
}

TEST(ManualWipeOptions, TheMenuStaysInsideTheWindow)
{
    // With a unit of 1.0, one unit is one pixel of this 1080 x 608 window, so the expected figures
    // can be read directly.
    const QSizeF window(1080, 608);
    struct PlaceCase {
        const char *name;
        QPointF tap;
        QSizeF overlay;
        qreal top;
        qreal right;
    };
    // The menu's top is the tap's y plus 22, and its right margin is the width minus the tap's x
    // minus 8: (500, 200) gives 222 and 1080 - 500 - 8 = 572. A top of 590 + 22 = 612 is pulled up
    // to 608 - 147 = 461, and a negative margin, as for x = 1075, becomes 0. A default QSizeF is
    // invalid, so there the top stays at 612 and the margin is 0.
    const QList<PlaceCase> cases = {
        {"middle", {500, 200}, window, 222, 572},
        {"near the bottom", {500, 590}, window, 608 - 147, 572},
        {"near the right edge", {1075, 200}, window, 222, 0},
        {"eight units from the right edge", {1072, 200}, window, 222, 0},
        {"an overlay that cannot be measured", {500, 590}, QSizeF(), 612, 0},
    };
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(c.name);
        const manual_wipe::Placement p = manual_wipe::placement(c.tap, c.overlay, 1.0);
        EXPECT_DOUBLE_EQ(p.top, c.top);
        EXPECT_DOUBLE_EQ(p.right, c.right);
    }
    // Units scale with the window: at 1920 px one unit is 1920 / 1080 px.
    const qreal unit = 1920.0 / 1080.0;
    // Both limits apply here: the offsets grow with the unit too, so the margin would be 10 - 8 *
    // 1.78, below zero, and the top would pass the lowest place allowed.
    const manual_wipe::Placement wide = manual_wipe::placement({1910, 1070}, QSizeF(1920, 1080), unit);
    EXPECT_DOUBLE_EQ(wide.top, 1080 - 147 * unit);
    EXPECT_DOUBLE_EQ(wide.right, 0);
}

TEST(ManualWipeAmount, KeysBuildTheEntryAndConfirmChecksTheAmount)
{
    Messages::install();
    struct KeyCase {
        const char *name;
        QStringList keys; // keys, "back", "clear"
        const char *entry;
        // Empty while nothing is entered, which differs from the 0 that "0." or "0" stands for.
        std::optional<qint64> fen;
    };
    // The entry is text in yuan and the value is in fen, so "57" is 5700. A leading zero is
    // replaced by the next digit. A single digit after two decimals is dropped, but "00" after one
    // decimal is taken whole: "1.500" still reads as 150.
    const QList<KeyCase> cases = {
        {"a point first", {"."}, "0.", 0},
        {"zero then five", {"0", "5"}, "5", 500},
        {"double zero on empty", {"00"}, "0", 0},
        {"double zero after zero", {"0", "00"}, "0", 0},
        {"a third decimal is refused", {"1", "2", ".", "3", "4", "5"}, "12.34", 1234},
        {"a second point is refused", {"1", ".", "5", "."}, "1.5", 150},
        {"double zero after one decimal", {"1", ".", "5", "00"}, "1.500", 150},
        {"backspace and clear", {"5", "6", "back", "7"}, "57", 5700},
        {"backspace on empty", {"back", "clear"}, "", std::nullopt},
        {"clear", {"5", "clear"}, "", std::nullopt},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        ManualWipeAmountState state;
        // 1000 yuan lies well above the largest entry in the table, 57 yuan, so the maximum plays
        // no part in these cases.
        state.setMaximum(100000);
        // The words "back" and "clear" go to their own methods and anything else to key(), which
        // keeps a case readable as one run of taps.
        for (const QString &k : c.keys) {
            if (k == QLatin1String("back"))
                state.backspace();
            else if (k == QLatin1String("clear"))
                state.clear();
            else
                state.key(k);
        }
        EXPECT_EQ(state.entry(), QString::fromLatin1(c.entry));
        EXPECT_EQ(state.value(), c.fen);
    }

    // The maximum is accepted, one fen more is refused, and so are 0 and "0.".
    RecordingToastPresenter toasts;
    // A second state with a tight maximum: the entry below comes to exactly 5678 fen.
    ManualWipeAmountState state;
    state.setMaximum(5678);
    for (const char *k : {"5", "6", ".", "7", "8"})
        state.key(QString::fromLatin1(k));
    EXPECT_TRUE(state.valid());
    // No dialog is passed, so what can be seen of confirm is its return value and the toast it
    // leaves on a refusal.
    EXPECT_TRUE(state.confirm(nullptr));
    // Swaps the last digit: 56.78 becomes 56.7 and then 56.79, which is 5679 fen against a maximum
    // of 5678.
    state.backspace();
    state.key(QStringLiteral("9"));
    EXPECT_FALSE(state.valid());
    EXPECT_FALSE(state.confirm(nullptr));
    // The point alone becomes "0.", worth 0 fen. That is below the maximum, so this refusal comes
    // from the rule that the amount must be above zero.
    state.clear();
    state.key(QStringLiteral("."));
    EXPECT_FALSE(state.confirm(nullptr));
    // setMaximum was not called here, and even one yuan is refused: the maximum has to be set
    // before an amount can be confirmed.
    ManualWipeAmountState none;
    none.key(QStringLiteral("1"));
    EXPECT_FALSE(none.confirm(nullptr));
    QStringList shown;
    for (const auto &t : toasts.toasts)
        shown << t.message;
    // Three toasts for the three refusals, 5679 fen, "0." and the entry without a maximum. The
    // accepted confirm adds none.
    EXPECT_EQ(shown, QStringList(3, wipeTr("manualWipeAmountInvalidToast")));
}

// ---- invoice ----

TEST(OpenVoiceAmounts, OnlyCashAndTheThreeScanWalletsAreInvoicedLessTheChange)
{
    // A shop that shows money with two decimals.
    MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    struct VoiceCase {
        const char *name;
        std::optional<QList<PayRowsInfo>> rows;
        std::optional<qint64> remain;
        // How many rows are kept as invoice lines, counted apart from the amount because a kept
        // row may be worth 0.
        int lines;
        qint64 amount;
    };
    // Pay types "1", "3", "4" and "5" are kept, "6" and "8" are not. In the first case 5000 + 3000
    // - 500 = 7500, with the 1000 on account left out. When no row is kept the change is not
    // subtracted either, so the amount is 0 and not -300.
    const QList<VoiceCase> cases = {
        {"cash, WeChat and on account with change",
         QList<PayRowsInfo>{voicePayRow("1", "现金", 5000), voicePayRow("3", "微信", 3000), voicePayRow("8", "挂账", 1000)}, -500, 2, 7500},
        {"cash and member balance", QList<PayRowsInfo>{voicePayRow("1", "现金", 3000), voicePayRow("6", "会员余额", 2000)}, std::nullopt, 1, 3000},
        {"cash with twenty yuan change", QList<PayRowsInfo>{voicePayRow("1", "现金", 10000)}, -2000, 1, 8000},
        {"amount in place of a missing payAmount", QList<PayRowsInfo>{voicePayRow("4", "支付宝", std::nullopt, 1200), voicePayRow("5", "银联", std::nullopt)}, 0, 2, 1200},
        {"member balance only", QList<PayRowsInfo>{voicePayRow("6", "会员余额", 2000)}, -300, 0, 0},
        {"no rows", std::nullopt, -300, 0, 0},
    };
    for (const VoiceCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenVoiceState::invoiceRowsOf(c.rows).size(), c.lines);
        EXPECT_EQ(OpenVoiceState::invoiceAmount(c.rows, c.remain), c.amount);
    }
    // The sign stands before the currency symbol. A missing change gives an empty text, not a zero
    // amount.
    EXPECT_EQ(OpenVoiceState::getRemainMoney(-500), QStringLiteral("-￥5.00"));
    EXPECT_EQ(OpenVoiceState::getRemainMoney(std::nullopt), QString());

    OpenVoiceState view;
    // Cases are picked by position, 0 here and 4 below, so a case inserted before them changes
    // what this part checks.
    view.setPayRows(QVariant::fromValue(cases[0].rows.value()));
    view.setRemainMoney(-500);
    ASSERT_TRUE(view.invoiceable());
    const QVariantList rows = view.invoiceRows();
    ASSERT_EQ(rows.size(), 2);
    // The second kept row is the WeChat payment of 3000 fen. Positions count kept rows, not the
    // rows passed in.
    EXPECT_EQ(rows[1].toMap().value("amountText").toString(), QStringLiteral("￥30.00"));
    EXPECT_EQ(view.changeText(), QStringLiteral("-￥5.00"));
    EXPECT_EQ(view.totalText(), QStringLiteral("￥75.00"));
    // Not invoiceable: no lines, but the change line still shows.
    view.setPayRows(QVariant::fromValue(cases[4].rows.value()));
    // Only the pay rows were replaced: the change of -500 set earlier is still held, which is why
    // the change line can show without invoice lines.
    EXPECT_FALSE(view.invoiceable());
    EXPECT_TRUE(view.invoiceRows().isEmpty());
    EXPECT_TRUE(view.showChange());
}

// ---- activities ----

namespace {
// Puts a fake in place as the current quick-meal checkout. It is registered by address, so
// TearDown has to withdraw it before the member is destroyed.
class CheckoutActivityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Messages::install();
        CheckoutPorts::setQuickMealCheckout(&order);
        // Return holds its own copy of the list, so changing `activities` later in a test would
        // not reach the fake.
        ON_CALL(order, cashierActivities()).WillByDefault(Return(activities));
    }
    void TearDown() override { CheckoutPorts::clearQuickMealCheckout(&order); }

    // The first combines with members and manual discounts, the second with neither. The third has
    // an empty id, so opening with an empty current id must not be taken for a match with it.
    QList<CashierActListEntityData> activities = {wipeActivity("a1", "全场9折", "1", "1"),
                                                  wipeActivity("a2", "会员日", "0", "0"),
                                                  wipeActivity("", "no id", "1", "1")};
    NiceMock<DialogsQuickMealPort> order;
};
} // namespace

TEST_F(CheckoutActivityTest, ConflictsListTheMemberTheWholeDiscountAndManualGoodsDiscountsInBillOrder)
{
    // A phone on the order is what makes the member a conflict and sets removeMember.
    ON_CALL(order, memberPhone()).WillByDefault(Return(QStringLiteral("13800000000")));
    OrderDiscount rate;
    // Type "8" counts as a whole discount that conflicts; the free order further down has type
    // "10" and does not.
    rate.discountType = QStringLiteral("8");
    ON_CALL(order, orderDiscount()).WillByDefault(Return(rate));
    ON_CALL(order, billDiscounts())
        .WillByDefault(Return(QList<DiscountInfo>{activityBillDiscount("h21", "单品折扣", "u1"), activityBillDiscount("w2", "抹零", "u2"),
                                                  activityBillDiscount("h21", "单品减价", "u3")}));
    const ActivityConflicts c = SwitchMarketingCampaignsState::conflictsOf(activities[1], order);
    // The member and the whole discount take their names from the messages, the goods discounts
    // from their own description on the bill. The "w2" entry between the two "h21" ones is skipped
    // without disturbing their order.
    EXPECT_EQ(c.names, (QStringList{wipeTr("dialog_vipDiscount"), wipeTr("dialog_cashierWholeDiscount"),
                                    QStringLiteral("单品折扣"), QStringLiteral("单品减价")}));
    // Two ids for four names: the member and the whole discount have no id here and are carried by
    // the two flags instead.
    EXPECT_EQ(c.uniqueIds, (QStringList{"u1", "u3"}));
    EXPECT_TRUE(c.removeMember);
    EXPECT_TRUE(c.clearOrderDiscount);

    // No member, a free order as the whole discount and no manual goods discounts: nothing to ask.
    NiceMock<DialogsQuickMealPort> plain;
    // This second fake is not registered; conflictsOf reads the port it is given. Its unstubbed
    // memberPhone() returns gmock's default, an empty optional, which stands for an order without
    // a member.
    OrderDiscount free;
    free.discountType = QStringLiteral("10");
    ON_CALL(plain, orderDiscount()).WillByDefault(Return(free));
    const ActivityConflicts none = SwitchMarketingCampaignsState::conflictsOf(activities[1], plain);
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_FALSE(none.removeMember);
    // An activity that combines with everything voids nothing.
    EXPECT_TRUE(SwitchMarketingCampaignsState::conflictsOf(activities[0], order).names.isEmpty());
}

TEST_F(CheckoutActivityTest, OpeningSelectsTheCurrentActivityAndConfirmAppliesTheChoice)
{
    struct OpenCase {
        const char *current;
        // The position in the fake's activity list, or -1 when nothing is selected.
        int selected;
    };
    for (const OpenCase &c : {OpenCase{"a2", 1}, OpenCase{"gone", -1}, OpenCase{"", -1}}) {
        SCOPED_TRACE(c.current);
        SwitchMarketingCampaignsState state;
        // The source and the current id have to be set before onInit, which loads the activities
        // and looks the id up among them.
        state.setIsFromQuickMeal(true);
        state.setActId(QString::fromLatin1(c.current));
        state.onInit();
        EXPECT_EQ(state.selectedIndex(), c.selected);
    }

    // The current activity kept: nothing changes.
    SwitchMarketingCampaignsState same;
    same.setIsFromQuickMeal(true);
    same.setActId(QStringLiteral("a1"));
    same.onInit();
    // Expectations must stand before the apply they judge. Clearing them after each step leaves
    // the ON_CALL defaults alone, so the fake keeps answering with its activities.
    EXPECT_CALL(order, updateActId(_)).Times(0);
    // Waits until the coroutine has finished, so the calls have been made or left out by the time
    // they are verified.
    QCoro::waitFor(same.apply());
    ::testing::Mock::VerifyAndClearExpectations(&order);

    // Tapping the selected tile again leaves none: the activity is cleared.
    same.toggle(0);
    EXPECT_EQ(same.selectedIndex(), -1);
    // An empty optional tells the port to take the activity off, which differs from making no call
    // at all.
    EXPECT_CALL(order, updateActId(std::optional<QString>())).Times(1);
    QCoro::waitFor(same.apply());
    ::testing::Mock::VerifyAndClearExpectations(&order);

    // A new activity without conflicts is set at once.
    same.toggle(1);
    EXPECT_CALL(order, updateActId(std::optional<QString>(QStringLiteral("a2")))).Times(1);
    // "a2" combines with nothing, but this fake has no member and no discounts, so there is no
    // conflict and no question holds up the apply.
    EXPECT_CALL(order, clearOrderDiscount()).Times(0);
    QCoro::waitFor(same.apply());

    // The pay-first counter offers no activities of its own.
    SwitchMarketingCampaignsState counter;
    // isFromQuickMeal was left unset. The registered port does have activities, so the empty list
    // shows that they are not read from it in this case.
    counter.onInit();
    EXPECT_TRUE(counter.activities().isEmpty());
}

// ---- order way ----

namespace {
// Adds the quick-meal port and a known order way to the fake server's fixture. Its parts go up
// after the base and come down before it.
class CheckoutOrderWayTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        // Accepts each request that has no reply of its own; the refusal below replaces this for
        // one path.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        CheckoutPorts::setQuickMealCheckout(&order);
        // The manager is a singleton that outlives the test, so the starting way is set each time.
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
    }
    void TearDown() override
    {
        CheckoutPorts::clearQuickMealCheckout(&order);
        PipelineTest::TearDown();
    }
    NiceMock<DialogsQuickMealPort> order;
};
} // namespace

TEST_F(CheckoutOrderWayTest, AnAcceptedWayIsStoredAndAppliedARefusedOneChangesNothing)
{
    SetAdvanceOrderTypeState state;
    state.setProperty("isFromQuickMeal", true);
    state.onInit();
    // onInit took the way from UserInfoManager; choosing another changes the state alone until
    // save succeeds.
    EXPECT_EQ(state.cashierOrderWay(), QStringLiteral("1"));
    state.setCashierOrderWay(QStringLiteral("4"));

    EXPECT_CALL(order, applyCashierOrderWay(QStringLiteral("4"))).Times(1);
    // save yields true when the server accepts the way. The port call expected above has to happen
    // within it.
    EXPECT_TRUE(start(state.save()).wait());
    const auto sent = server.requestsTo("shop/shopManage/v1/shopOrderConfig");
    ASSERT_EQ(sent.size(), 1);
    const Json body = Json::parse(sent.last().bodyText().toStdString());
    EXPECT_EQ(body.at("group"), "MO");
    // Compares the whole object, so an extra setting sent along with the way would fail.
    EXPECT_EQ(body.at("shopBusiConfigRequest"), Json({{"cashierOrderWay", "4"}}));
    EXPECT_TRUE(body.contains("shopId"));
    EXPECT_TRUE(body.contains("merchId"));
    EXPECT_EQ(UserInfoManager::instance().cashierOrderWay, QStringLiteral("4"));
    ::testing::Mock::VerifyAndClearExpectations(&order);

    // A reply set for a path goes before the default one, and the code "E7" makes it a refusal.
    server.setReply("shop/shopManage/v1/shopOrderConfig", FakeReply::envelope("E7", "config locked"));
    state.setCashierOrderWay(QStringLiteral("2"));
    EXPECT_CALL(order, applyCashierOrderWay(_)).Times(0);
    EXPECT_FALSE(start(state.save()).wait());
    // Still the "4" of the first save, although the state now has "2" chosen: a way is stored
    // after acceptance.
    EXPECT_EQ(UserInfoManager::instance().cashierOrderWay, QStringLiteral("4"));
    // The server's own message is the single toast, so the accepted save before it showed none.
    EXPECT_EQ(ui.toasts, QStringList{"config locked"});
}
