// The checkout dialogs opened through their DialogUtils entries on the dialog stage, driven by
// taps against the fake merchant server and the checkout ports, and drawn at 1920 x 1080 in zh_CN
// and en_US.

#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/config/checkout_dialog_openers.h"
#include "module/checkout_dialogs/manual_wipe.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/checkout_dialogs/checkout_dialog_ports.h"
#include "pub/entity/table/table_info.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "dialog_stage_fixture.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoro/QCoroTask>
#include "shared_process.h"

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// Opens a kind's dialog and completes when the opening does (at once for a kind that does not wait).
template <class Inputs, class Result> QCoro::Task<> opening(const DialogKind<Inputs, Result> &kind, Inputs inputs)
{
    // The inputs are taken by value and live in the coroutine's frame while the dialog is open.
    // The kind is held by reference and has to outlive it. The dialog's result is dropped.
    co_await DialogUtils::open(kind, std::move(inputs));
}

// Builds a table with the given status and order id, for the dialog that receives its table as an
// input.
std::shared_ptr<TableInfo> checkoutTable(const char *status, const char *order)
{
    auto table = std::make_shared<TableInfo>();
    table->tableId = QStringLiteral("T-12");
    table->tableStatus = QString::fromLatin1(status);
    table->busiOrderId = QString::fromLatin1(order);
    return table;
}

// The middle activity combines with neither members nor manual discounts, so choosing tile 1 is
// what brings up the conflict question. The names mix both scripts, so one list serves the
// pictures in either language.
QList<CashierActListEntityData> viewActivities()
{
    QList<CashierActListEntityData> list;
    const char *names[] = {"全场9折 10% off", "会员日 Member day", "满100减20 20 off 100"};
    for (int i = 0; i < 3; ++i) {
        CashierActListEntityData a;
        a.activityId = QStringLiteral("act-%1").arg(i);
        a.activityName = QString::fromUtf8(names[i]);
        a.activityTypeName = QStringLiteral("折扣");
        a.isUnionVip = i == 1 ? QStringLiteral("0") : QStringLiteral("1");
        a.isUnionManual = i == 1 ? QStringLiteral("0") : QStringLiteral("1");
        list << a;
    }
    return list;
}

// Adds the checkout ports and a fixed money format to the dialog stage. These are process-wide, so
// what SetUp installs TearDown has to take back before the next case runs.
class CheckoutDialogsViewTest : public FeatureStageTest {
protected:
    CheckoutDialogsViewTest() : FeatureStageTest("checkout_dialogs") {}
    // The owner under which openDineIn registers its controller. Releasing this owner in TearDown
    // takes that controller out of the registry again.
    static constexpr int dineInOwner = 9049;
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // A shop that shows money with two decimals.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        CheckoutPorts::setQuickMealCheckout(&quickMeal);
        ON_CALL(quickMeal, cashierActivities()).WillByDefault(Return(viewActivities()));
    }
    void TearDown() override
    {
        CheckoutPorts::clearQuickMealCheckout(&quickMeal);
        // An empty provider replaces the lambda, so the two-decimal format does not carry over
        // into other tests of the same process.
        MoneyUnit::setAutoMoneyUnitProvider({});
        ControllerRegistry::instance().releaseOwner(dineInOwner);
        FeatureStageTest::TearDown();
    }
    // Also false when the item does not exist, so a false answer by itself does not show that the
    // item is there and unselected.
    bool selected(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->property("selected").toBool();
    }
    // What the last tap queued has run: a check that nothing more happens comes after this.
    void settle() { ASSERT_TRUE(harness->settleEvents()); }
    // Installs a factory for the fake, lets the registry create it, and looks it up again, since
    // the registry holds the instance. Call it before the step that needs the dine-in checkout.
    DialogsDineInPort &openDineIn()
    {
        ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"),
                                            [] { return new NiceMock<DialogsDineInPort>; });
        ControllerRegistry &registry = ControllerRegistry::instance();
        registry.put(QStringLiteral("AfterAccountCashierLogic"), QString(), dineInOwner);
        // The cast brings back the fake's own type, which EXPECT_CALL needs.
        return *dynamic_cast<DialogsDineInPort *>(registry.find(QStringLiteral("AfterAccountCashierLogic")));
    }
    void snapshot(const char *dialog, const char *language, const char *country)
    {
        snapshotIn("module/checkout_dialogs", dialog, language, country);
    }
    // Destroyed after TearDown has run, so the registered address stays valid until it is cleared.
    NiceMock<DialogsQuickMealPort> quickMeal;
};

} // namespace

TEST_F(CheckoutDialogsViewTest, TheCloseOrderDialogWithoutAnOrderDetailPostsAnEmptyIdAndCloses)
{
    // Puts the stage up; finding and tapping items needs it, so each test starts this way.
    load();
    // Shared between the test and the running entry, which marks it done once the dialog's
    // coroutine completes.
    auto outcome = std::make_shared<EntryOutcome>();
    runVoidEntry(opening(CheckoutDialogs::closeOrder, NoDialogInputs{}), outcome);
    ASSERT_TRUE(shown("closeOrderConfirm"));
    // The server refuses with "E3", yet the dialog closes: here closing does not depend on
    // acceptance. The reply must be in place before the tap that sends the request.
    server.setReply("shop/tessaryBusi/v1/closeOrder", FakeReply::envelope("E3", "closed already"));
    tap("closeOrderConfirm");
    ASSERT_TRUE(closed(outcome));
    const Json body = lastBody("shop/tessaryBusi/v1/closeOrder");
    // Without an order the field is still sent, as an empty string.
    EXPECT_EQ(body["busiOrderId"], "");
    // No chip was tapped, so the first reason is what the dialog sends by default.
    EXPECT_EQ(QString::fromStdString(body["remark"].get<std::string>()), Messages::text("order_cancel_reason0"));
}

TEST_F(CheckoutDialogsViewTest, TheRoundOffMenuReportsAKindOrACustomAmount)
{
    load();
    // Collects each choice as "kind/amount", so the number of calls, their order and their
    // arguments are checked in one comparison.
    QStringList chosen;
    const auto onSelect = [&chosen](const QString &kind, qint64 amount) {
        chosen << kind + QLatin1Char('/') + QString::number(amount);
    };
    auto first = std::make_shared<EntryOutcome>();
    // 3402 leaves 2 fen both modulo 10 and modulo 100, so the menu has rows 1, 3 and 4 but no row
    // 2.
    runVoidEntry(manual_wipe::showManualWipeOptionPopup(nullptr, QPointF(900, 400), onSelect, 3402), first);
    ASSERT_TRUE(shown("manualWipeOption1"));
    EXPECT_EQ(harness->find(QStringLiteral("manualWipeOption2")), nullptr);
    tap("manualWipeOption3");
    ASSERT_TRUE(closed(first));
    // A fixed row reports its kind with an amount of 0, although the row itself shows 4.02 yuan.
    // The kind alone tells the receiver what to wipe.
    EXPECT_EQ(chosen, QStringList{"3/0"});

    // Custom: the menu closes before the keypad opens, so nothing of it stays drawn over the
    // keypad's dim layer; closing the keypad wipes nothing; an amount is the choice.
    auto custom = std::make_shared<EntryOutcome>();
    // A tap close to the bottom right corner makes both placement limits apply: no right margin,
    // and a top 147 units above the lower edge.
    runVoidEntry(manual_wipe::showManualWipeOptionPopup(nullptr, QPointF(1910, 1075), onSelect, 5678), custom);
    ASSERT_TRUE(shown("manualWipeOption4"));
    QQuickItem *menu = harness->find(QStringLiteral("manualWipeOptionPanel"));
    // The panel's top right corner in scene coordinates, which joins its right margin and its top
    // in one point.
    const QPointF corner = menu->mapToScene(QPointF(menu->width(), 0));
    // A pixel of tolerance covers rounding in the scaled layout.
    EXPECT_NEAR(corner.x(), 1920, 1);
    EXPECT_NEAR(corner.y(), 1080 - ScreenScale::scaled(147), 1);
    tap("manualWipeOption4");
    ASSERT_TRUE(shown("manualWipeAmountDialog"));
    EXPECT_TRUE(gone("manualWipeOptionPanel")) << "the menu stays under the dialog";
    tap("manualWipeAmountClose");
    ASSERT_TRUE(gone("manualWipeAmountDialog"));
    ASSERT_TRUE(closed(custom));
    EXPECT_EQ(chosen, QStringList{"3/0"}) << "closed without an amount: nothing wiped";
    // A fresh outcome is needed: the previous one is already done, so closed() would succeed at
    // once for the new opening.
    custom = std::make_shared<EntryOutcome>();
    runVoidEntry(manual_wipe::showManualWipeOptionPopup(nullptr, QPointF(1910, 1075), onSelect, 5678), custom);
    ASSERT_TRUE(shown("manualWipeOption4"));
    tap("manualWipeOption4");
    ASSERT_TRUE(shown("manualWipeKey_determine"));
    EXPECT_TRUE(gone("manualWipeOptionPanel"));
    // The confirm key answers every tap, so it never takes a disabled look: blue with a white
    // label also while the entry is empty.
    {
        QQuickItem *determine = harness->find(QStringLiteral("manualWipeKey_determine"));
        const QColor face = determine->property("color").value<QColor>();
        // Saturation above one half rules out a grey face, and the hue check ties it to blue while
        // leaving the exact shade open.
        EXPECT_GT(face.saturationF(), 0.5) << face.name().toStdString();
        EXPECT_NEAR(face.hueF(), QColor("#1678F2").hueF(), 0.05) << face.name().toStdString();
        auto *label = determine->findChild<QQuickItem *>(QStringLiteral("manualWipeKeyDetermineLabel"));
        // Stops here when the label is missing, before its color is read through the pointer.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::white));
    }
    // Enters 5679 yuan, or 567900 fen, far above the order's 5678 fen. The confirm key therefore
    // answers with a toast and the keypad stays open.
    for (const char *key : {"manualWipeKey_5", "manualWipeKey_6", "manualWipeKey_7", "manualWipeKey_9"})
        tap(key);
    tap("manualWipeKey_determine");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("manualWipeAmountInvalidToast")});
    // Without this the next digits would be added to the refused entry.
    tap("manualWipeKey_clear");
    // The point first gives "0.", then 7 and 8 make "0.78", and the 9 is dropped as a third
    // decimal. The choice is thus 78 fen.
    for (const char *key : {"manualWipeKey_.", "manualWipeKey_7", "manualWipeKey_8", "manualWipeKey_9"})
        tap(key);
    EXPECT_EQ(textOf("manualWipeAmountEntry"), QStringLiteral("￥ 0.78"));
    tap("manualWipeKey_determine");
    ASSERT_TRUE(closed(custom));
    // The custom kind carries its amount in fen, unlike the fixed row before it. The refused
    // confirm in between left no entry.
    EXPECT_EQ(chosen, (QStringList{"3/0", "4/78"}));
    EXPECT_TRUE(gone("manualWipeOptionPanel"));
}

TEST_F(CheckoutDialogsViewTest, TheFreeOrderReasonGoesToTheDineInCheckout)
{
    // Dinner mode, together with inputs that leave isFromQuickMeal unset, sends the reason to the
    // dine-in checkout and not to the quick-meal one.
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    load();
    DialogsDineInPort &dineIn = openDineIn();
    // present gives no task to follow here, so the test goes by which items are on the stage.
    DialogUtils::present(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{});
    ASSERT_TRUE(shown("orderFreeConfirm"));
    // The first reason is selected on opening, so the missing-reason case has to be brought about
    // by typing.
    EXPECT_TRUE(selected("orderFreeChip0"));
    // Typed then cleared: no reason left.
    typeKeys("orderFreeField", QStringLiteral("x"));
    // Typing already took the selection off the chip, and emptying the field does not bring it
    // back, so neither source gives a reason.
    QTest::keyClick(harness->window(), Qt::Key_Backspace);
    // Lets the key's effects reach the items before their state is read.
    harness->processEvents();
    EXPECT_FALSE(selected("orderFreeChip0"));
    tap("orderFreeConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("tips_mark_fist")});
    // WillOnce also demands exactly one call. It is set after the refused confirm, so it stands
    // for the second one.
    EXPECT_CALL(dineIn, orderFree(_)).WillOnce([](const OrderDiscount &d) {
        EXPECT_EQ(d.discountType, QStringLiteral("10"));
        EXPECT_EQ(d.remark, Messages::text("order_cancel_reason2"));
        // A free order carries neither a rate nor a reduction; its type "10" and the remark say it
        // all.
        EXPECT_FALSE(d.orderRate);
        EXPECT_FALSE(d.orderReduceAmt);
    });
    // The chip's number picks the message: chip 2 sends order_cancel_reason2.
    tap("orderFreeChip2");
    tap("orderFreeConfirm");
    EXPECT_TRUE(gone("orderFreeDialog"));
}

TEST_F(CheckoutDialogsViewTest, AConflictingActivityDropsTheMemberAndDiscountsOnlyWhenConfirmed)
{
    load();
    // A member, a whole discount of type "8" and two goods discounts make four conflicts, numbered
    // 0 to 3 in the question.
    ON_CALL(quickMeal, memberPhone()).WillByDefault(Return(QStringLiteral("13800000000")));
    OrderDiscount rate;
    rate.discountType = QStringLiteral("8");
    ON_CALL(quickMeal, orderDiscount()).WillByDefault(Return(rate));
    DiscountInfo goodsOne;
    goodsOne.discountType = QStringLiteral("h21");
    goodsOne.discountTypeDesc = QStringLiteral("单品折扣");
    goodsOne.uniqueId = QStringLiteral("line-1");
    // A copy keeps the "h21" type that makes it a manual goods discount; its own text and id let
    // each removal be told apart.
    DiscountInfo goodsTwo = goodsOne;
    goodsTwo.discountTypeDesc = QStringLiteral("单品改价");
    goodsTwo.uniqueId = QStringLiteral("line-2");
    ON_CALL(quickMeal, billDiscounts()).WillByDefault(Return(QList<DiscountInfo>{goodsOne, goodsTwo}));

    // Opens the dialog with the first activity as the current one. It can be used twice because
    // the refused round leaves the order as it was.
    const auto openSwitch = [&] {
        CheckoutDialogs::SwitchMarketingCampaignsInputs inputs;
        inputs.actId = QStringLiteral("act-0");
        inputs.isFromQuickMeal = true;
        DialogUtils::present(CheckoutDialogs::switchMarketingCampaigns, inputs);
        EXPECT_TRUE(shown("switchMarketingTile2"));
    };
    // Refused: nothing changes, and the switch dialog closes anyway.
    openSwitch();
    EXPECT_TRUE(harness->find(QStringLiteral("switchMarketingTile0"))->property("selected").toBool());
    // Tile 1 is the activity that combines with nothing, so confirming it has to ask first.
    tap("switchMarketingTile1");
    // Both ways of changing the member are barred, with and without a calculation, so a refusal
    // cannot drop it by either route.
    EXPECT_CALL(quickMeal, updateActId(_)).Times(0);
    EXPECT_CALL(quickMeal, updateTel(_, _, _)).Times(0);
    EXPECT_CALL(quickMeal, voucherUpdateTel()).Times(0);
    tap("switchMarketingConfirm");
    // Waits for the last of the four lines: the member is 0, the whole discount 1 and the goods
    // discounts 2 and 3.
    ASSERT_TRUE(shown("discountConflictLine3"));
    const QString lose = Messages::text("loseEffectiveness");
    EXPECT_EQ(textOf("discountConflictLine0"), Messages::text("dialog_vipDiscount") + lose);
    EXPECT_EQ(textOf("discountConflictLine1"), Messages::text("dialog_cashierWholeDiscount") + lose);
    EXPECT_EQ(textOf("discountConflictLine3"), QStringLiteral("单品改价") + lose);
    tap("discountConflictCancel");
    ASSERT_TRUE(gone("switchMarketingCampaignsDialog"));
    ::testing::Mock::VerifyAndClearExpectations(&quickMeal);

    // Confirmed: the removals without recalculation, then the one activity set.
    openSwitch();
    tap("switchMarketingTile1");
    {
        ::testing::InSequence order;
        // The member goes without a calculation of its own: the activity prices the order once.
        EXPECT_CALL(quickMeal, voucherUpdateTel());
        // The InSequence object ties the five expectations of this block to their order, so
        // setting the activity before the last removal would fail.
        EXPECT_CALL(quickMeal, clearOrderDiscount());
        // Goods discounts are removed one by one by their ids, in the order of the bill.
        EXPECT_CALL(quickMeal, removeFavourableByUniqueId(QStringLiteral("line-1")));
        EXPECT_CALL(quickMeal, removeFavourableByUniqueId(QStringLiteral("line-2")));
        EXPECT_CALL(quickMeal, updateActId(std::optional<QString>(QStringLiteral("act-1"))));
    }
    tap("switchMarketingConfirm");
    ASSERT_TRUE(shown("discountConflictConfirm"));
    tap("discountConflictConfirm");
    ASSERT_TRUE(gone("switchMarketingCampaignsDialog"));
}

TEST_F(CheckoutDialogsViewTest, TheInvoiceListsItsPaymentsAndLeavesClosingToTheConfirmAction)
{
    load();
    // Starts with three default rows, filled by position below. Type "8" is the one that cannot be
    // invoiced: 5000 + 3000 less 500 change leaves the 7500 fen of the total.
    QList<PayRowsInfo> rows(3);
    const char *types[] = {"1", "3", "8"};
    const char *names[] = {"现金", "微信", "挂账"};
    const qint64 amounts[] = {5000, 3000, 1000};
    for (int i = 0; i < 3; ++i) {
        rows[i].payType = QString::fromLatin1(types[i]);
        rows[i].paymentName = QString::fromUtf8(names[i]);
        rows[i].payAmount = amounts[i];
    }
    int confirms = 0;
    auto outcome = std::make_shared<EntryOutcome>();
    checkout_dialogs::OpenVoiceOptions options;
    options.remainMoney = -500;
    options.negativeDes = QStringLiteral("不开票");
    // Captured by reference, like the confirm count, so both have to outlive the dialog that calls
    // their lambdas.
    int negatives = 0;
    options.negative = [&negatives] { ++negatives; };
    runVoidEntry(checkout_dialogs::showOpenVoiceDialog(rows, [&confirms] { ++confirms; }, QStringLiteral("开票"), options),
                      outcome);
    ASSERT_TRUE(shown("openVoiceConfirm"));
    EXPECT_TRUE(shown("openVoiceRow1"));
    // The third payment has no line at all, and the two kept rows are numbered 0 and 1.
    EXPECT_EQ(harness->find(QStringLiteral("openVoiceRow2")), nullptr);
    EXPECT_EQ(textOf("openVoiceChange"), QStringLiteral("-￥5.00"));
    EXPECT_EQ(textOf("openVoiceTotal"), QStringLiteral("￥75.00"));
    tap("openVoiceConfirm");
    // Gives a wrongly closing dialog the chance to do so before the outcome is read as still open.
    settle();
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(outcome->done);
    // Cancel, unlike confirm, closes the dialog as well as running its action.
    tap("openVoiceCancel");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(negatives, 1);

    // Nothing to invoice: the notice and one "I know" that closes it.
    QList<PayRowsInfo> balance(1);
    // Member balance is not invoiced, so the dialog turns into a notice although a payment exists.
    // No options are passed this time.
    balance[0].payType = QStringLiteral("6");
    balance[0].payAmount = 2000;
    auto notice = std::make_shared<EntryOutcome>();
    runVoidEntry(checkout_dialogs::showOpenVoiceDialog(balance, [] {}, QStringLiteral("开票")), notice);
    ASSERT_TRUE(shown("openVoiceIKnow"));
    EXPECT_EQ(textOf("openVoiceNote"), Messages::text("current_order_not_support_invoice"));
    tap("openVoiceIKnow");
    ASSERT_TRUE(closed(notice));
}

TEST_F(CheckoutDialogsViewTest, TheOrderWayChosenOnTheFastFoodScreenIsPostedAndApplied)
{
    load();
    // Set before opening, because the dialog takes its preselected way from here.
    UserInfoManager::instance().cashierOrderWay = QStringLiteral("2");
    CheckoutDialogs::QuickMealInputs fastFood;
    fastFood.isFromQuickMeal = true;
    DialogUtils::present(CheckoutDialogs::setAdvanceOrderType, fastFood);
    ASSERT_TRUE(shown("orderWay4"));
    EXPECT_TRUE(selected("orderWay2"));
    tap("orderWay4");
    EXPECT_TRUE(selected("orderWay4"));
    // Set before the tap, since the port is told while the save runs and the dialog closes after
    // it.
    EXPECT_CALL(quickMeal, applyCashierOrderWay(QStringLiteral("4")));
    tap("orderWayDetermine");
    ASSERT_TRUE(gone("setAdvanceOrderTypeDialog"));
    EXPECT_EQ(lastBody("shop/shopManage/v1/shopOrderConfig")["shopBusiConfigRequest"], Json({{"cashierOrderWay", "4"}}));
    EXPECT_EQ(UserInfoManager::instance().cashierOrderWay, QStringLiteral("4"));

    // "cancel" sends nothing and keeps the way.
    DialogUtils::present(CheckoutDialogs::setAdvanceOrderType, CheckoutDialogs::QuickMealInputs{});
    ASSERT_TRUE(shown("orderWay1"));
    // A tap changes just the selection inside the dialog; sending and storing wait for the confirm
    // button.
    tap("orderWay1");
    tap("orderWayCancel");
    ASSERT_TRUE(gone("setAdvanceOrderTypeDialog"));
    // The count includes the request of the first round, so 1 means that cancelling added none.
    EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopOrderConfig").size(), 1);
    EXPECT_EQ(UserInfoManager::instance().cashierOrderWay, QStringLiteral("4"));
}

// The pay keypad asks about one activity by its name through the opener its wiring installs:
// the answer comes back as the button said.
TEST_F(CheckoutDialogsViewTest, TheKeypadsQuestionOnAConflictingActivityShowsItsNameAndGivesTheAnswer)
{
    load();
    const struct {
        const char *button;
        // Optional, so a question that ended without an answer differs from both yes and no.
        std::optional<bool> answer;
    } cases[] = {{"discountConflictConfirm", true}, {"discountConflictCancel", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        auto outcome = std::make_shared<EntryOutcome>();
        std::optional<bool> answer;
        // The pointer goes in as a parameter, not as a capture. The lambda is a temporary that is
        // gone after this statement, and a coroutine suspended in the dialog would then read a
        // dead capture, while parameters are kept in its frame. `answer` itself lives until the
        // outcome is closed.
        runVoidEntry([](std::optional<bool> *out) -> QCoro::Task<> {
            *out = co_await CheckoutDialogOpeners::askDiscountConflict(QStringLiteral("满100减20"));
        }(&answer),
                     outcome);
        ASSERT_TRUE(shown("discountConflictLine0"));
        EXPECT_EQ(textOf("discountConflictLine0"), QStringLiteral("满100减20") + Messages::text("loseEffectiveness"));
        // One activity name gives one line, so there is no second.
        EXPECT_EQ(harness->find(QStringLiteral("discountConflictLine1")), nullptr);
        tap(c.button);
        ASSERT_TRUE(closed(outcome));
        EXPECT_EQ(answer, c.answer);
    }
    // The goods list's activity tags, through its opener too.
    CheckoutDialogOpeners::showMarketingTags({QStringLiteral("第二份半价"), QStringLiteral("新品")});
    // Tiles count from 0, so two tags end at tile 1 and there is no tile 2.
    ASSERT_TRUE(shown("viewMarketingTile1"));
    EXPECT_EQ(harness->find(QStringLiteral("viewMarketingTile2")), nullptr);
    tap("viewMarketingClose");
    EXPECT_TRUE(gone("viewMarketingCampaignsDialog"));
    // None of the dialogs opened here may leave a warning behind.
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

TEST_F(CheckoutDialogsViewTest, TheClearTableConfirmationRunsTheOpenersAction)
{
    load();
    auto outcome = std::make_shared<EntryOutcome>();
    int runs = 0;
    // The action gets the dialog's handle and decides about closing. This one closes on its second
    // run, so the first tap shows that confirming does not close by itself.
    runVoidEntry(checkout_dialogs::showCleanTableDialog(QStringLiteral("清台"), QStringLiteral("确定清台吗？"),
                                                             [&runs](const DialogHandle &handle) {
                                                                 if (++runs == 2)
                                                                     handle.close();
                                                             }),
                      outcome);
    ASSERT_TRUE(shown("cleanTableConfirm"));
    tap("cleanTableConfirm");
    // Without this the check below could pass just because a close was still queued.
    settle();
    EXPECT_FALSE(outcome->done);
    tap("cleanTableConfirm");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(runs, 2);
}

// Every dialog at 1920 x 1080 in both languages: module/checkout_dialogs/<dialog>_<lang>.png.
TEST_F(CheckoutDialogsViewTest, EveryDialogLooksLikeItsReference)
{
    // Each pass loads a new stage in one language and takes the full set of pictures.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        // Closes what is open, goes back to the root route and handles the events that follow, so
        // nothing of one dialog is left in the next picture.
        const auto closeAll = [&] {
            OverlayManager::instance().closeAll();
            AppNavigator::instance().replaceAll(QStringLiteral("/"));
            harness->processEvents();
        };
        // Opens one dialog, waits for the named item and takes the picture. It then closes the
        // dialog from outside, without checking an answer.
        const auto open = [&](QCoro::Task<> task, const char *waitFor, const char *picture) {
            auto outcome = std::make_shared<EntryOutcome>();
            runVoidEntry(std::move(task), outcome);
            // A failed assertion leaves just this lambda, so the remaining dialogs of the pass are
            // still drawn. The picture's name in the message tells which one failed.
            ASSERT_TRUE(shown(waitFor)) << picture;
            snapshot(picture, language, country);
            closeAll();
        };
        CheckoutDialogs::CancelTheOrderInputs cancelInputs;
        cancelInputs.tableInfo = QVariant::fromValue(checkoutTable("2", "BO-1"));
        open(opening(CheckoutDialogs::cancelTheOrder, cancelInputs), "cancelOrderChip3", "cancel_the_order");
        open(opening(CheckoutDialogs::closeOrder, NoDialogInputs{}), "closeOrderChip3", "close_order");
        CheckoutDialogs::CleanTableInputs cleanInputs;
        // Title and content come from the opener and not from the messages, so the test has to
        // choose them by language.
        cleanInputs.title = QString::fromUtf8(qstrcmp(language, "zh") == 0 ? "清台" : "Clear table");
        cleanInputs.content = QString::fromUtf8(qstrcmp(language, "zh") == 0 ? "确定清台吗？" : "Clear this table?");
        open(opening(CheckoutDialogs::cleanTable, cleanInputs), "cleanTableConfirm", "clean_table");
        open(opening(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{}), "orderFreeChip3", "order_free");
        CheckoutDialogs::SwitchMarketingCampaignsInputs switchInputs;
        // Makes the middle tile the current one, so the picture includes a selected tile.
        switchInputs.actId = QStringLiteral("act-1");
        switchInputs.isFromQuickMeal = true;
        open(opening(CheckoutDialogs::switchMarketingCampaigns, switchInputs), "switchMarketingTile2", "switch_marketing");
        CheckoutDialogs::MarketingTagsInputs tagInputs;
        tagInputs.marketingTags = QStringList{"第二份半价 Second half price", "满100减20", "新品 New"};
        open(opening(CheckoutDialogs::viewMarketingCampaigns, tagInputs), "viewMarketingTile2", "view_marketing");
        CheckoutDialogs::DiscountConflictInputs conflictInputs;
        conflictInputs.names = QStringList{Messages::text("dialog_vipDiscount"), "单品折扣 Item discount"};
        open(opening(CheckoutDialogs::discountConflict, conflictInputs), "discountConflictLine1", "discount_conflict");
        // The dialog preselects the way held here, so the picture depends on setting it first.
        UserInfoManager::instance().cashierOrderWay = QStringLiteral("3");
        open(opening(CheckoutDialogs::setAdvanceOrderType, CheckoutDialogs::QuickMealInputs{}), "orderWay4", "order_way");

        // The invoice, the round-off menu and its keypad through their own entries.
        QList<PayRowsInfo> rows(2);
        // Cash of 5000 and a wallet payment of 3000 fen, both of types that can be invoiced; with
        // the change of -500 the picture's total comes to 75.00 yuan.
        rows[0].payType = QStringLiteral("1");
        rows[0].paymentName = QString::fromUtf8(qstrcmp(language, "zh") == 0 ? "现金" : "Cash");
        rows[0].payAmount = 5000;
        rows[1].payType = QStringLiteral("3");
        rows[1].paymentName = QString::fromUtf8(qstrcmp(language, "zh") == 0 ? "微信" : "WeChat Pay");
        rows[1].payAmount = 3000;
        checkout_dialogs::OpenVoiceOptions voiceOptions;
        voiceOptions.remainMoney = -500;
        voiceOptions.negativeDes = Messages::text("cancel");
        // An empty action is enough, since the dialog is drawn but its buttons are not tapped.
        voiceOptions.negative = [] {};
        auto voice = std::make_shared<EntryOutcome>();
        runVoidEntry(checkout_dialogs::showOpenVoiceDialog(rows, [] {}, Messages::text("determine"), voiceOptions), voice);
        ASSERT_TRUE(shown("openVoiceTotal"));
        snapshot("open_voice", language, country);
        closeAll();
        auto menu = std::make_shared<EntryOutcome>();
        // 5678 has three different remainders, so all four rows are drawn. The tap point is far
        // enough from the edges that neither placement limit applies. No choice is made, so the
        // callback can stay empty.
        runVoidEntry(manual_wipe::showManualWipeOptionPopup(nullptr, QPointF(1500, 600), {}, 5678), menu);
        ASSERT_TRUE(shown("manualWipeOption4"));
        snapshot("manual_wipe_options", language, country);
        // The keypad is reached through the menu's custom row, which also passes on the maximum of
        // 5678 fen.
        tap("manualWipeOption4");
        ASSERT_TRUE(shown("manualWipeKey_determine"));
        // Fills the entry with "1.5", an amount below that maximum, so the keypad is drawn in use
        // and not empty.
        tap("manualWipeKey_1");
        tap("manualWipeKey_.");
        tap("manualWipeKey_5");
        snapshot("manual_wipe_amount", language, country);
        closeAll();
        // Drops the stage of this language, so the next pass loads its own.
        harness.reset();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutDialogsViewTest);
