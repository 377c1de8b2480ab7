// The checkout dialogs and the temporary goods dialog at the pay-first counter, on the counter's
// own feature stage, through the "/home" binding and the dialogs' real entries,
// against the fake merchant server. Where only the bill's side matters, a stand-in put by the same
// binding lists its discount entries and counts the zero-amount finishes asked of it.

#include "advance_fixture.h"

#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "log_capture.h"
#include "module/advance_payment_home/logic/advance_checkout_dialog_calls.h"
#include "module/config/cashier_order_way_logic.h"
#include "module/checkout_dialogs/marketing_campaigns_state.h"
#include "module/temp_goods/add_temp_product_logic.h"
#include "module/temp_goods/cashier_dialog_utils.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "qml/qml_harness.h"

#include <QSignalSpy>
#include "shared_process.h"

namespace {

using DialogsJson = nlohmann::ordered_json;
// The stage is read from the test data directory compiled in as CASHIER_TEST_DATA_DIR, so it does
// not depend on the directory the test is run from.
const QUrl advanceStageUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));

// It is a QObject because the controller registry's factories make QObjects, and an
// AdvanceBillPort so that the checkout dialogs can reach it as the bill. Its pay list is empty, no
// deposit is used and no order is being finished, so nothing here locks the cart while a dialog
// changes it.
class AdvanceDialogsBill final : public QObject, public AdvanceBillPort {
public:
    // Filled by the test before it asks for conflicts; discountList() hands it out as it stands at
    // that moment.
    QList<DiscountInfo> discounts;
    int zeroFinishes = 0;
    QString busiOrderId() const override { return QString(); }
    void updateBusiOrderId(const QString &) override {}
    void addPayList(const PayRowsInfo &) override {}
    void setPayListByIndex(const PayRowsInfo &) override {}
    void removePayListByPayId(const QString &) override {}
    void addNonFinalPayList(const PayRowsInfo &) override {}
    bool payListIsEmpty() const override { return true; }
    bool isCancelPayment() const override { return false; }
    void setCancelPayment(bool) override {}
    bool isFinishingOrder() const override { return false; }
    void voicePayPlay(std::optional<qint64>, const std::optional<QString> &, const std::optional<QString> &) override {}
    void updateDiscount(const OrderDiscount &) override {}
    bool hasUsedDeposits() const override { return false; }
    void takeCartCalculation(const ReturnGoodsCalculateDetail &) override {}
    // The optional always holds a list: with no entries it answers an empty list, not "no list".
    std::optional<QList<DiscountInfo>> discountList() const override { return discounts; }
    void finishZeroAmountOrder() override { ++zeroFinishes; }
};

// The name goes through fromUtf8 because the tests pass Chinese text, which fromLatin1 would
// garble; the kind and the id are plain ASCII.
DiscountInfo advanceDiscount(const char *kind, const char *name, const char *uniqueId)
{
    DiscountInfo d;
    d.discountType = QString::fromLatin1(kind);
    d.discountTypeDesc = QString::fromUtf8(name);
    d.uniqueId = QString::fromLatin1(uniqueId);
    return d;
}

// Lets a test start a dialog and go on driving it while the dialog is still open. The task is
// taken by value and the flag is shared, so both live in the coroutine's frame and outlast the
// caller's statement. The flag turns true after the awaited task has ended; if that task throws,
// it stays false.
QCoro::Task<> advanceRunDialog(QCoro::Task<> task, std::shared_ptr<bool> done)
{
    co_await std::move(task);
    *done = true;
}

// A field left out and a field sent as null count as the same. The contains() check has to come
// first, since operator[] on a const JSON object must not be used with a missing key.
bool absentIn(const DialogsJson &body, const char *key) { return !body.contains(key) || body[key].is_null(); }

class AdvanceDialogsFlowTest : public AdvanceTest {
protected:
    // Set in the constructor because AdvanceTest::SetUp() reads it: with false, SetUp() returns
    // before it registers its own bill and cart, and the "/home" route makes the controllers
    // instead.
    AdvanceDialogsFlowTest() { manualBinding = false; }

    // The order matters: overlays and the counter page go first, then the objects they left for
    // later deletion, then the QML engine they lived in, and last the base fixture. The harness is
    // still null when a test failed before it was made.
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        if (harness)
            harness->processEvents();
        // processEvents() called outside a running event loop can leave deleteLater() objects
        // waiting, so they are flushed here while the engine still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
        AdvanceTest::TearDown();
    }
    // The dialog stage, then the counter entered as its route enters it; `withBill` puts the
    // bill's stand-in in the counter's binding.
    void enterCounter(bool withBill)
    {
        // The factory has to be in place before "/home" is pushed below, because the binding makes
        // the bill at that moment.
        if (withBill)
            ControllerRegistry::registerFactory(QStringLiteral("AdvanceBillLogic"), [this] {
                // The object is handed to the registry; `stand` is a plain pointer for looking at
                // it, and the test does not delete it.
                auto *made = new AdvanceDialogsBill;
                stand = made;
                return made;
            });
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        // The window, the screen scale and the dialog utilities each keep a size of their own, so
        // all three are given the same 1920 wide screen.
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        // A failing ASSERT leaves this helper alone, not the test that called it, which is why the
        // callers wrap enterCounter() in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(harness->load(advanceStageUrl)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        AppNavigator::instance().start(baseRoute());
        AppNavigator::instance().push(QStringLiteral("/home"));
        settle();
        harness->processEvents();
        ASSERT_NE(AdvanceShoppingTrolleyLogic::find(), nullptr);
        if (withBill) {
            ASSERT_NE(stand, nullptr);
        }
        // Taken last, so that calculations posted while the counter opened are not counted against
        // the dialog under test.
        orderViewsBefore = calculations().size();
    }
    // Waits for the object to turn up, since a presented dialog may need some rounds of events
    // before its items exist.
    bool shown(const char *name)
    {
        return harness->waitFor([&] { return harness->find(QString::fromLatin1(name)) != nullptr; });
    }
    // The counterpart of shown(): it waits until the name is no longer found, so checks made after
    // it run on a dialog that has left the stage.
    bool gone(const char *name)
    {
        return harness->waitFor([&] { return harness->find(QString::fromLatin1(name)) == nullptr; });
    }
    // A name that cannot be clicked is reported here, but the calling test runs on to its next
    // wait or check.
    void tap(const char *name)
    {
        ASSERT_TRUE(harness->click(QString::fromLatin1(name))) << name;
        harness->processEvents();
    }
    // The calculations posted since the counter opened.
    QList<DialogsJson> newCalculations() const { return calculations().mid(orderViewsBefore); }
    // `n` is the total since the counter opened, not since the last call: a test that has seen
    // calculated(1) asks for calculated(2) after the next change. The count must match exactly, so
    // two calculations where one is expected do not pass as "at least one".
    bool calculated(qsizetype n)
    {
        return harness->waitFor([&] { return newCalculations().size() == n; }) && newCalculations().size() == n;
    }

    std::unique_ptr<QmlHarness> harness;
    AdvanceDialogsBill *stand = nullptr;
    qsizetype orderViewsBefore = 0;
};

} // namespace

TEST_F(AdvanceDialogsFlowTest, AFreeOrderMakesTheCounterCartFreeAndTheBillFinishesIt)
{
    ASSERT_NO_FATAL_FAILURE(enterCounter(true));
    ASSERT_EQ(CheckoutPorts::payFirstDialogs(), &AdvanceCheckoutDialogCalls::instance()) << "installed at start";
    DialogUtils::present(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{});
    ASSERT_TRUE(shown("orderFreeConfirm"));
    // Chip 1 is picked instead of the first one, so the remark checked below,
    // order_cancel_reason1, shows that the tap counted.
    tap("orderFreeChip1");
    tap("orderFreeConfirm");
    ASSERT_TRUE(gone("orderFreeDialog"));
    EXPECT_EQ(cart().orderDiscount.discountType, QStringLiteral("10"));
    EXPECT_EQ(cart().orderDiscount.remark, tr("order_cancel_reason1"));
    // A free order is told by its type "10" alone: neither a rate nor a reduced amount goes with
    // it.
    EXPECT_FALSE(cart().orderDiscount.orderRate);
    EXPECT_FALSE(cart().orderDiscount.orderReduceAmt);
    EXPECT_EQ(stand->zeroFinishes, 1) << "the bill recalculates and pays the zero amount";
    EXPECT_TRUE(newCalculations().isEmpty()) << "the cart leaves the recalculation to the bill";
}

TEST_F(AdvanceDialogsFlowTest, WithoutABillTheFreeOrderIsRecalculatedAndLogged)
{
    // A counter whose binding holds no pay-first bill.
    ControllerRegistry::registerFactory(QStringLiteral("AdvanceBillLogic"), [] { return new QObject; });
    ASSERT_NO_FATAL_FAILURE(enterCounter(false));
    // The plain QObject registered above is no AdvanceBillPort, so the dialogs find no bill
    // although the binding did create a controller under that name.
    ASSERT_EQ(CheckoutPorts::advanceBill(), nullptr);
    LogCapture log;
    DialogUtils::present(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{});
    ASSERT_TRUE(shown("orderFreeConfirm"));
    // No chip is tapped this time, yet the request carries order_cancel_reason0: the first reason
    // is the one taken when the cashier picks none.
    tap("orderFreeConfirm");
    ASSERT_TRUE(gone("orderFreeDialog"));
    // With no bill to pay the zero amount, the cart has to send the calculation itself, and
    // exactly once.
    ASSERT_TRUE(calculated(1));
    EXPECT_EQ(log.matching(QStringLiteral("orderFree: no pay-first bill is open")).size(), 1);
    EXPECT_EQ(newCalculations()[0]["orderDiscount"]["discountType"], "10");
    EXPECT_EQ(newCalculations()[0]["orderDiscount"]["remark"], tr("order_cancel_reason0").toStdString());
}

TEST_F(AdvanceDialogsFlowTest, AnActivityDropsTheCounterConflictsWithoutRecalculatingThenSetsItOnce)
{
    ASSERT_NO_FATAL_FAILURE(enterCounter(true));
    // Three entries, of which two are expected as conflicts: the "h21" and "h23" goods discounts.
    // The "w2" entry is there to show that it is left out.
    stand->discounts = {advanceDiscount("h21", "单品折扣", "u-n-s"), advanceDiscount("w2", "抹零", "u-w"),
                        advanceDiscount("h23", "单品减价", "u-r-s")};
    AdvanceShoppingTrolleyLogic &counter = cart();
    GoodsInfo discounted = advanceLine("noodle", "n-s");
    // The same id as the bill's "h21" entry, which is how a removal by unique id finds this line.
    // No line is given "u-r-s", so removing that entry also covers an id without a matching line.
    discounted.uniqueId = QStringLiteral("u-n-s");
    CashierGoodsDiscount rate;
    rate.discountType = QStringLiteral("6");
    discounted.cashierGoodsDiscount = rate;
    counter.goodsList = {discounted, advanceLine("rice", "r-s")};
    counter.tel = QStringLiteral("13800000000");
    counter.name = QStringLiteral("Li");
    // Coupon, phone and name are all set so that the removals below can be seen to clear each of
    // them.
    counter.selectCouponEntity = CouponEntity(QStringLiteral("C1"), std::nullopt, std::nullopt);
    counter.orderDiscount.discountType = QStringLiteral("8");
    counter.orderDiscount.orderRate = 88;

    CashierActListEntityData memberDay;
    memberDay.activityId = QStringLiteral("a2");
    // "0" in both fields makes the activity clash with the member's benefits and with the
    // cashier's manual discounts, so both groups turn up in the names.
    memberDay.isUnionVip = QStringLiteral("0");
    memberDay.isUnionManual = QStringLiteral("0");
    CheckoutDialogCalls &calls = *CheckoutPorts::payFirstDialogs();
    const ActivityConflicts conflicts = SwitchMarketingCampaignsState::conflictsOf(memberDay, calls);
    // The names come in a fixed order: member, whole-order discount, then the bill's entries in
    // list order.
    EXPECT_EQ(conflicts.names, (QStringList{tr("dialog_vipDiscount"), tr("dialog_cashierWholeDiscount"),
                                            QStringLiteral("单品折扣"), QStringLiteral("单品减价")}));
    // Four names but two ids: the member and the whole-order discount have no id here and are
    // dropped by calls of their own, the other two by their unique id.
    EXPECT_EQ(conflicts.uniqueIds, (QStringList{"u-n-s", "u-r-s"}));

    // The removals as the switch dialog makes them once the cashier agreed: none recalculates.
    calls.clearMemberContact();
    calls.clearOrderDiscount();
    for (const QString &id : conflicts.uniqueIds)
        calls.removeFavourableByUniqueId(id);
    // Pending events are run first, so that a calculation queued by one of the removals would have
    // been posted before the list is checked.
    settle();
    EXPECT_TRUE(newCalculations().isEmpty());
    EXPECT_FALSE(counter.tel);
    EXPECT_FALSE(counter.name);
    EXPECT_FALSE(counter.selectCouponEntity);
    EXPECT_FALSE(counter.orderDiscount.discountType);
    EXPECT_FALSE(counter.goodsList[0].cashierGoodsDiscount);
    EXPECT_EQ(calls.memberPhone(), std::nullopt);
    EXPECT_FALSE(calls.orderDiscount().has_value());

    // The activity: the cashier's choice stands, and one calculation carries it.
    calls.updateActId(QStringLiteral("a2"));
    // The first calculation since the counter opened, which proves that the removals before it
    // sent none.
    ASSERT_TRUE(calculated(1));
    DialogsJson sent = newCalculations()[0];
    EXPECT_EQ(sent["actId"], "a2");
    // The hand-picked activity is sent with automatic choice off.
    EXPECT_EQ(sent["isUseAuto"], "0");
    EXPECT_TRUE(absentIn(sent, "tel"));
    EXPECT_TRUE(absentIn(sent["goodsInfo"][0], "cashierGoodsDiscount"));
    EXPECT_EQ(counter.actId, QStringLiteral("a2"));

    // The switch dialog of the counter lists nothing: "determine" clears the activity.
    CheckoutDialogs::SwitchMarketingCampaignsInputs inputs;
    inputs.actId = QStringLiteral("a2");
    DialogUtils::present(CheckoutDialogs::switchMarketingCampaigns, inputs);
    ASSERT_TRUE(shown("switchMarketingConfirm"));
    // Without a tile there is nothing to select, so confirming answers "no activity" although the
    // dialog was opened with "a2".
    EXPECT_EQ(harness->find(QStringLiteral("switchMarketingTile0")), nullptr);
    tap("switchMarketingConfirm");
    ASSERT_TRUE(gone("switchMarketingCampaignsDialog"));
    ASSERT_TRUE(calculated(2));
    EXPECT_TRUE(absentIn(newCalculations()[1], "actId"));
    EXPECT_FALSE(counter.actId);
}

TEST_F(AdvanceDialogsFlowTest, TheOrderWayNeitherDropsTheCounterPlateAndTableOthersKeepThem)
{
    ASSERT_NO_FATAL_FAILURE(enterCounter(false));
    // setReply() is the standing answer for this path; enqueueReply() in the loop puts one refusal
    // ahead of it, used up by that round's request.
    server.setReply("shop/shopManage/v1/shopOrderConfig", FakeReply::envelope("00", "ok"));
    UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
    // Checked before to() is used, so that the spy watches the controller the binding made.
    ASSERT_TRUE(ControllerRegistry::instance().isCreated(QStringLiteral("CashierOrderWayLogic")))
        << "the /home binding makes it";
    QSignalSpy redraws(CashierOrderWayLogic::to(), &CashierOrderWayLogic::updated);
    AdvanceShoppingTrolleyLogic &counter = cart();
    TableInfo table;
    table.tableId = QStringLiteral("T1");

    // One round per row: the way that is tapped, whether the server takes it, and whether plate
    // and table survive.
    struct WayCase {
        const char *way;
        bool accepted;
        bool keepsPlate;
    };
    // The way runs from "1" to "3", stays at "3" when "4" is refused, and reaches "4" in the last
    // round. The two rounds with "4" differ only in the server's answer, so they show that plate
    // and table are dropped on acceptance, not on the tap.
    for (const WayCase &c : {WayCase{"3", true, true}, WayCase{"4", false, true}, WayCase{"4", true, false}}) {
        SCOPED_TRACE(std::string(c.way) + (c.accepted ? " accepted" : " refused"));
        // Filled anew in each round, so that no round depends on what the one before left in the
        // cart.
        counter.dishCode = QStringLiteral("A12");
        counter.tableId = QStringLiteral("T1");
        counter.tableInfo = table;
        const int redrawn = int(redraws.size());
        if (!c.accepted)
            server.enqueueReply("shop/shopManage/v1/shopOrderConfig", FakeReply::envelope("E7", "config locked"));
        DialogUtils::present(CheckoutDialogs::setAdvanceOrderType, CheckoutDialogs::QuickMealInputs{});
        ASSERT_TRUE(shown("orderWayDetermine"));
        // The joined string, such as "orderWay3", lives until the end of this statement, so its
        // c_str() is valid throughout tap().
        tap((std::string("orderWay") + c.way).c_str());
        tap("orderWayDetermine");
        ASSERT_TRUE(gone("setAdvanceOrderTypeDialog"));
        EXPECT_EQ(counter.dishCode.has_value(), c.keepsPlate);
        EXPECT_EQ(counter.tableInfo.has_value(), c.keepsPlate);
        // tableId is a plain string, so "dropped" means empty here, where the other two are
        // optionals.
        EXPECT_EQ(counter.tableId.isEmpty(), !c.keepsPlate);
        // A refusal must not redraw; an accepted way redraws exactly once.
        EXPECT_EQ(int(redraws.size()), redrawn + (c.accepted ? 1 : 0));
    }
    EXPECT_EQ(UserInfoManager::instance().cashierOrderWay, QStringLiteral("4"));
}

TEST_F(AdvanceDialogsFlowTest, ATemporaryGoodsGoesToTheCounterCart)
{
    ASSERT_NO_FATAL_FAILURE(enterCounter(false));
    server.setReply("shop/goodsManage/v1/listGoodsGroup",
                    FakeReply::envelope("00", "ok", {{"rows", {{{"groupId", "G7"}, {"groupName", "Fish"}}}}}));
    server.setReply("shop/goodsManage/v1/listGoodsUnit",
                    FakeReply::envelope("00", "ok", {{"rows", {{{"unitId", "U1"}, {"unitName", "份"}}}}}));
    server.setReply("shop/busiConfig/v1/listStall",
                    FakeReply::envelope("00", "ok", {{"rows", {{{"stallId", "S2"}, {"stallName", "Hot kitchen"}}}}}));
    // Creating the goods answers just the id "SPU1"; the SKU that ends up in the cart, "SKU1",
    // comes from the goods search reply below.
    server.setReply("shop/goodsManage/v1/createGoodsNew", FakeReply::envelope("00", "ok", {{"detail", "SPU1"}}));
    server.setReply("shop/goodsSearch/v1/queryGoodsSpu",
                    FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "SPU1"}, {"spuName", "Fish head"},
                                                                 {"groupId", "G7"}, {"unitName", "份"},
                                                                 {"skuList", {{{"skuId", "SKU1"}}}}}}}));
    auto closed = std::make_shared<bool>(false);
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and keeps running
    // without its Task object, and `closed` tells when it has ended.
    advanceRunDialog(CashierDialogUtils::showAddTempProductDialog(QStringLiteral("G7"), QStringLiteral("Fish"),
                                                                  QStringLiteral("1")),
                     closed);
    AddTempProductLogic *logic = AddTempProductLogic::to();
    ASSERT_NE(logic, nullptr);
    // The stalls and units arrive from the server after the dialog opens; updateStall(0) needs the
    // stall list to be there.
    ASSERT_TRUE(harness->waitFor([&] { return logic->stallNameList().size() == 1 && logic->unitNameList().size() == 1; }));
    logic->setName(QStringLiteral("Fish head"));
    logic->updateSalePrice(QStringLiteral("3880"));
    logic->updateskuNum(QStringLiteral("2"));
    logic->updateStall(0);
    logic->addToTrolley(false);
    // The flag is set once the dialog's task is over, by which time the goods has been created,
    // read back and put in the cart.
    ASSERT_TRUE(harness->waitFor([&] { return *closed; }, 5000));
    ASSERT_EQ(cart().goodsList.size(), 1);
    EXPECT_EQ(cart().goodsList[0].skuId, QStringLiteral("SKU1"));
    EXPECT_EQ(cart().goodsList[0].num, 2);
    // The price typed as the text "3880" reaches the line as the number 3880, without scaling.
    EXPECT_EQ(cart().goodsList[0].price, 3880);
    ASSERT_TRUE(calculated(1)) << "the counter prices the new line on the server";
    EXPECT_EQ(newCalculations()[0]["goodsInfo"][0]["skuId"], "SKU1");
    // Shows that the cart was reached through a port that had been wired, not through one left
    // unset.
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("PayFirstCartPort")));
}

// Each case runs in a process of its own: in the g++ build, the temporary-goods case crashes in its
// tear-down (a page's delegates destroyed after something they point to) when it follows the other
// cases in one process under load; alone it passes.
