// The refund controller on the fake merchant server: what it offers, how the selection is counted
// and priced, the steppers' limits, the three refund bodies, the reason and print flags, and one
// request at a time.
#include "golden_file.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/order_detail/refund_dialog_logic.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/widget/text_editing_controller.h"

#include <QCoro/QCoroTask>

#include <limits>

namespace refund_logic_test {

using Json = nlohmann::ordered_json;
const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString kFees = QStringLiteral("shop/tessaryBusi/v1/orderFee");
const QString kFull = QStringLiteral("shop/tessaryBusi/v1/orderRefund");
const QString kPart = QStringLiteral("shop/tessaryBusi/v1/partRefund");
const QString kDelivery = QStringLiteral("/shop/tessaryBusi/v1/JDPartRefundOrder");
const QString kRemarks = QStringLiteral("shop/shopManage/v1/shopRemarkList");

// Two units of 650 with one add-on of which one unit of 150 is left, and a fee of 300.
Json standardGoods()
{
    return Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"}, {"skuNum", 2}, {"payPrice", "650"},
                         {"supplies", Json::array({{{"goodsId", "A1"}, {"spuName", "加蛋"}, {"skuNum", 2},
                                                    {"refundNum", 1}, {"payPrice", 150}}})}}});
}
Json standardFees()
{
    return Json::array({{{"feeId", "F1"}, {"remark", "餐位费"}, {"feeNum", 1}, {"payPrice", "300"}}});
}

struct RefundLogicTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<RefundDialogLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        logic.reset();
        PipelineTest::TearDown();
    }
    void answer(const Json &goods, const std::optional<Json> &fees = standardFees())
    {
        server.setReply(kGoods, FakeReply::envelope("00", QString(), Json{{"rows", goods}}));
        if (fees)
            server.setReply(kFees, FakeReply::envelope("00", QString(), Json{{"detail", {{"orderFeeItemVOList", *fees}}}}));
    }
    void reasons(const Json &presets)
    {
        server.setReply(kRemarks, FakeReply::envelope("00", QString(),
                                                      Json{{"rows", {{{"remarkTypeId", "SRT2022030700000007"},
                                                                      {"shopRemarks", presets}}}}}));
        QCoro::waitFor(LocalRemarkLogic::to()->getRemark());
    }
    // An order with more left to refund than any selection here comes to.
    static OrderDetailDialogs::RefundInputs order()
    {
        OrderDetailDialogs::RefundInputs inputs;
        inputs.orderNo = QStringLiteral("BO1");
        inputs.refundableAmount = std::numeric_limits<qint64>::max();
        return inputs;
    }
    static OrderDetailDialogs::RefundInputs printChoices(QVariant offered, QVariant goodsDefault)
    {
        OrderDetailDialogs::RefundInputs inputs = order();
        inputs.isShowPrintRefund = std::move(offered);
        inputs.isSelectRefundGoods = std::move(goodsDefault);
        return inputs;
    }
    RefundDialogLogic &open(const OrderDetailDialogs::RefundInputs &inputs = order())
    {
        logic = std::make_unique<RefundDialogLogic>(inputs);
        const int expected = inputs.deliveryType.isEmpty() ? 2 : 1;
        EXPECT_TRUE(until([&] {
            return int(server.requestsTo(kGoods).size() + server.requestsTo(kFees).size()) >= expected
                   && logic->revision() >= expected;
        }));
        return *logic;
    }
    // Confirms tab `tab`; the number of completions it reported.
    int commit(int tab)
    {
        int successes = 0;
        QCoro::waitFor(logic->commitRefundInfo([&successes](bool ok) { successes += ok ? 1 : 0; }, tab));
        return successes;
    }
    Json lastBody(const QString &path) const
    {
        const auto sent = server.requestsTo(path);
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }
};


// Select-all takes every line, add-on and fee at full quantity: 2×650 + 150 + 300 = 1750 and
// "allSelected" "1"; one unit fewer of the line sends 1100 and "0". Unticking select-all leaves
// every row unticked at its full quantity.
TEST_F(RefundLogicTest, SelectAllPricesEverythingAndLoweringALineClearsAllSelected)
{
    answer(standardGoods());
    open();
    EXPECT_EQ(logic->totalNum(), 4) << "the add-ons' refundable units count whether shown or not";
    EXPECT_FALSE(logic->allSelected());
    logic->selectedAll(true);
    EXPECT_EQ(logic->amount(), 1750);
    EXPECT_TRUE(logic->allSelected());
    EXPECT_EQ(logic->amountText(), QStringLiteral("17.50"));
    EXPECT_EQ(commit(1), 1);
    EXPECT_EQ(lastBody(kPart)["allSelected"], "1");
    EXPECT_EQ(lastBody(kPart)["amount"], 1750);

    logic->reduceGoodsBtn(0);
    EXPECT_FALSE(logic->selectedAllFlag());
    EXPECT_EQ(commit(1), 1);
    EXPECT_EQ(lastBody(kPart)["allSelected"], "0");
    EXPECT_EQ(lastBody(kPart)["amount"], 1100);
    EXPECT_EQ(lastBody(kPart)["refundGoods"], Json::parse(R"([{"goodsId":"G1","num":1,"itemId":null},
                                                              {"goodsId":"A1","num":1,"itemId":null}])"));

    logic->selectedAll(false);
    const QVariantList rows = logic->pageRows();
    ASSERT_EQ(rows.size(), 3);
    for (const QVariant &row : rows) {
        EXPECT_FALSE(row.toMap().value(QStringLiteral("checked")).toBool());
        EXPECT_NE(row.toMap().value(QStringLiteral("count")).toString(), QStringLiteral("0"));
    }
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("count")).toString(), QStringLiteral("2"));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("name")).toString(), Messages::text("flavouring") + "-加蛋");
}

// How lines are priced: a weighed line adds its price once, a line of 500 at count 3 adds 1500, a
// line offered only for its add-ons is neither sent nor priced, and a price that is no number
// counts 0.
TEST_F(RefundLogicTest, LinesArePricedByKindAndOnlyFromOneUnit)
{
    struct Case {
        const char *name;
        Json line;
        qint64 amount;
        int sentLines;
    };
    const Case cases[] = {
        {"weighed", {{"goodsId", "W1"}, {"skuNum", 1}, {"spuType", "2"}, {"payPrice", "1280"}}, 1280, 1},
        {"three of 500", {{"goodsId", "N1"}, {"skuNum", 3}, {"payPrice", "500"}}, 1500, 1},
        {"refunded weighed line with an add-on left",
         {{"goodsId", "W2"}, {"skuNum", 1}, {"refundNum", 1}, {"spuType", "2"}, {"payPrice", "1280"},
          {"supplies", Json::array({{{"goodsId", "A2"}, {"skuNum", 1}, {"payPrice", 100}}})}},
         100, 1},
        {"price not a number", {{"goodsId", "X1"}, {"skuNum", 2}, {"payPrice", "abc"}}, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        answer(Json::array({c.line}), Json::array());
        open();
        ASSERT_EQ(logic->refundGoods().size(), 1);
        logic->selectedAll(true);
        EXPECT_EQ(logic->amount(), c.amount);
        EXPECT_EQ(logic->selectedRefundGoods().size(), c.sentLines);
    }
}

// The three requests, each with its body in order: the whole order, a part with a padded reason
// text and the print flags, and a delivery order's part (no fees loaded, no print flags).
TEST_F(RefundLogicTest, TheThreeRefundBodies)
{
    reasons(Json::array({{{"remark", "菜品问题"}}, {{"remark", ""}}}));
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spRefundPrintGoods), QStringLiteral("1")));
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::spRefundPrintOrder), true));
    answer(standardGoods());
    OrderDetailDialogs::RefundInputs offered = printChoices(true, false);
    offered.refundableAmount = 2050;
    open(offered);
    ASSERT_EQ(logic->refundReasons().size(), 2);
    EXPECT_EQ(logic->refundReasons().at(1).title, QStringLiteral("--"));
    EXPECT_EQ(logic->selectedReason(), QStringLiteral("菜品问题"));
    EXPECT_EQ(logic->printRefundGoods(), std::optional<bool>(true)) << "the stored choice wins";
    EXPECT_EQ(logic->getRefundAmount(), QStringLiteral("￥20.5"));
    logic->remarkController()->setText(QStringLiteral("  客人不要了 "));
    EXPECT_EQ(commit(0), 1);
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/order_detail/refund_full_body.json"),
                                    QString::fromStdString(lastBody(kFull).dump(2))));

    logic->selectedGoodsItem(true, 0);
    logic->selectedOrderFeeItem(true, 0);
    logic->changePrintRefundGoods(false);
    EXPECT_EQ(commit(1), 1);
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/order_detail/refund_part_body.json"),
                                    QString::fromStdString(lastBody(kPart).dump(2))));
    EXPECT_EQ(LocalRepository::instance().readRefundPrintGoodsTicketFlag(), QStringLiteral("0"));

    server.clearRequests();
    answer(standardGoods(), std::nullopt);
    OrderDetailDialogs::RefundInputs delivery = order();
    delivery.orderNo = QStringLiteral("JD9");
    delivery.deliveryType = QStringLiteral("4");
    open(delivery);
    EXPECT_TRUE(server.requestsTo(kFees).isEmpty());
    logic->selectedSupItem(true, 0, 0);
    EXPECT_EQ(commit(1), 1);
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/order_detail/refund_delivery_body.json"),
                                    QString::fromStdString(lastBody(kDelivery).dump(2))));
    // The whole-order tab of a delivery order refunds everything that is left.
    EXPECT_EQ(commit(0), 1);
    EXPECT_EQ(lastBody(kDelivery)["allSelected"], "1");
    EXPECT_EQ(lastBody(kDelivery)["amount"], 1450);
    EXPECT_TRUE(toastTexts().isEmpty()) << "the dialog, not the controller, says the refund went through";
}

// Print flags: with the switches not offered nothing is printed whatever is stored; offered
// without a stored choice the order's default holds.
TEST_F(RefundLogicTest, PrintFlagsFollowTheOfferTheStoreAndTheDefault)
{
    struct Case {
        const char *name;
        OrderDetailDialogs::RefundInputs inputs;
        const char *stored;
        const char *sent;
    };
    const Case cases[] = {
        {"not offered", printChoices(QVariant(), true), "1", "0"},
        {"offered as false", printChoices(false, true), "1", "0"},
        {"offered, nothing stored", printChoices(true, true), "", "1"},
        {"offered, stored no", printChoices(true, true), "0", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spRefundPrintGoods), QString::fromLatin1(c.stored)));
        server.clearRequests();
        answer(standardGoods());
        open(c.inputs);
        EXPECT_EQ(commit(0), 1);
        EXPECT_EQ(lastBody(kFull)["isPrintRefundGoods"], c.sent);
        EXPECT_EQ(lastBody(kFull)["isPrintRefundOrder"], "0");
        EXPECT_EQ(lastBody(kFull)["remark"], "") << "no reasons, no text";
    }
}

// Every stepper stops at its limit with its own toast and keeps the count; a fee-only order
// leaves select-all disabled, and an empty selection is refused without a request.
TEST_F(RefundLogicTest, SteppersStopAtTheirLimitsAndEmptySelectionsAreRefused)
{
    answer(standardGoods());
    open();
    struct Case {
        const char *name;
        std::function<void()> step;
        std::function<qint64()> count;
        qint64 expected;
        const char *toast;
    };
    RefundDialogLogic &l = *logic;
    const auto goods = [&l] { return l.refundGoods().at(0).selectedNum; };
    const auto addOn = [&l] { return l.refundGoods().at(0).refundSupplies->at(0).selectedNum; };
    const auto fee = [&l] { return l.orderFeeList().at(0).selectedNum; };
    const Case cases[] = {
        {"goods above", [&l] { l.addGoodsBtn(0); }, goods, 2, "alreadyTheMore"},
        {"goods down", [&l] { l.reduceGoodsBtn(0); }, goods, 1, nullptr},
        {"goods below", [&l] { l.reduceGoodsBtn(0); }, goods, 1, "alreadyTheFewest"},
        {"add-on above", [&l] { l.addSupBtn(0, 0); }, addOn, 1, "noMoreTips"},
        {"add-on below", [&l] { l.reduceSupBtn(0, 0); }, addOn, 1, "noLessTips"},
        {"fee above", [&l] { l.addFeeItemBtn(0); }, fee, 1, "alreadyTheMore"},
        {"fee below", [&l] { l.reduceFeeItemBtn(0); }, fee, 1, "alreadyTheFewest"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        c.step();
        EXPECT_EQ(c.count(), c.expected);
        EXPECT_EQ(toastTexts(), c.toast ? QStringList{Messages::text(c.toast)} : QStringList());
    }
    EXPECT_TRUE(logic->hasGoods());

    toasts.toasts.clear();
    EXPECT_EQ(commit(1), 0);
    EXPECT_TRUE(server.requestsTo(kPart).isEmpty());
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("refund_choose_what_to_refund")});

    server.clearRequests();
    answer(Json::array());
    open();
    EXPECT_FALSE(logic->hasGoods());
    EXPECT_EQ(logic->orderFeeList().size(), 1);
    EXPECT_EQ(logic->totalNum(), 1);
}

// Clearing select-all unticks every row for good: a later step of any stepper shows no row ticked
// that the refund leaves out (a fee kept its tick though it was no longer selected).
TEST_F(RefundLogicTest, ClearingSelectAllLeavesNoRowTickedThatIsNotRefunded)
{
    answer(standardGoods());
    open();
    logic->selectedAll(true);
    logic->selectedAll(false);
    logic->pageRows();
    logic->reduceGoodsBtn(0);
    const QVariantList rows = logic->pageRows();
    ASSERT_EQ(rows.size(), 3);
    for (const QVariant &row : rows) {
        SCOPED_TRACE(row.toMap().value(QStringLiteral("kind")).toString().toStdString());
        EXPECT_FALSE(row.toMap().value(QStringLiteral("checked")).toBool());
    }
    EXPECT_EQ(logic->amount(), 0);

    // Ticked again by hand, the fee joins the refund at once.
    logic->selectedOrderFeeItem(true, 0);
    EXPECT_TRUE(logic->pageRows().at(2).toMap().value(QStringLiteral("checked")).toBool());
    EXPECT_EQ(logic->amount(), 300);
}

// A line or add-on the server reports as refunded more often than it was sold has nothing left to
// refund; it must not lower what "everything" is, or a part of the order would be sent as the
// whole of it ("allSelected" "1").
TEST_F(RefundLogicTest, OverRefundedLinesDoNotMakeAPartLookLikeTheWhole)
{
    struct Case {
        const char *name;
        Json goods;
        std::function<void(RefundDialogLogic &)> select;
        qint64 totalNum;
        const char *allSelected;
    };
    const Json overRefundedAddOn = Json::array(
        {{{"goodsId", "G1"}, {"skuNum", 2}, {"payPrice", "650"},
          {"supplies", Json::array({{{"goodsId", "A1"}, {"skuNum", 1}, {"refundNum", 2}, {"payPrice", 150}}})}}});
    const Json overRefundedLine = Json::array(
        {{{"goodsId", "G1"}, {"skuNum", 1}, {"refundNum", 2}, {"payPrice", "650"},
          {"supplies", Json::array({{{"goodsId", "A1"}, {"skuNum", 1}, {"payPrice", 150}}})}},
         {{"goodsId", "G2"}, {"skuNum", 1}, {"payPrice", "500"}}});
    const Case cases[] = {
        {"one of two units, beside an over-refunded add-on", overRefundedAddOn,
         [](RefundDialogLogic &l) {
             l.selectedGoodsItem(true, 0);
             l.reduceGoodsBtn(0);
         },
         2, "0"},
        {"both units, beside an over-refunded add-on", overRefundedAddOn,
         [](RefundDialogLogic &l) { l.selectedGoodsItem(true, 0); }, 2, "1"},
        {"the other line, beside an over-refunded line kept for its add-on", overRefundedLine,
         [](RefundDialogLogic &l) { l.selectedGoodsItem(true, 1); }, 2, "0"},
        {"select-all, beside an over-refunded line kept for its add-on", overRefundedLine,
         [](RefundDialogLogic &l) { l.selectedAll(true); }, 2, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        answer(c.goods, Json::array());
        open();
        EXPECT_EQ(logic->totalNum(), c.totalNum);
        c.select(*logic);
        EXPECT_EQ(commit(1), 1);
        EXPECT_EQ(lastBody(kPart)["allSelected"], c.allSelected);
    }
}

// Quantities and prices beyond any till (a broken reply) neither wrap nor stop the program: the
// counts and the amount stay at the largest number there is.
TEST_F(RefundLogicTest, AbsurdQuantitiesAndPricesDoNotWrapTheAmount)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    answer(Json::array({{{"goodsId", "G1"}, {"skuNum", most}, {"payPrice", "4"}},
                        {{"goodsId", "G2"}, {"skuNum", most}, {"payPrice", "1"}}}),
           Json::array({{{"feeId", "F1"}, {"feeNum", 1}, {"payPrice", std::to_string(most)}}}));
    open();
    EXPECT_EQ(logic->totalNum(), most);
    logic->selectedAll(true);
    EXPECT_EQ(logic->amount(), most);
    EXPECT_EQ(logic->selectedTotalNum(), most);
    EXPECT_EQ(commit(1), 1);
    EXPECT_EQ(lastBody(kPart)["amount"], most);
}

// Choosing a reason moves the tick; choosing the chosen one changes nothing.
TEST_F(RefundLogicTest, ChoosingAReasonMovesTheTick)
{
    reasons(Json::array({{{"remark", "A"}}, {{"remark", "B"}}}));
    answer(standardGoods());
    open();
    const int before = logic->revision();
    logic->changeSelectedRefundReason(QStringLiteral("A"));
    EXPECT_EQ(logic->revision(), before);
    logic->changeSelectedRefundReason(QStringLiteral("B"));
    EXPECT_EQ(logic->selectedReason(), QStringLiteral("B"));
    EXPECT_FALSE(logic->refundReasons().at(0).isSelect);
    EXPECT_TRUE(logic->refundReasons().at(1).isSelect);
}

// A confirm while a refund is under way sends nothing more; a failed one calls no completion and
// can be confirmed again.
TEST_F(RefundLogicTest, OneRefundAtATime)
{
    answer(standardGoods());
    open();
    logic->selectedAll(true);
    server.setReply(kPart, FakeReply::held(FakeReply::envelope("E9", "busy")));
    int successes = 0;
    QCoro::Task<> first = logic->commitRefundInfo([&successes](bool) { ++successes; }, 1);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    QCoro::waitFor(logic->commitRefundInfo([&successes](bool) { ++successes; }, 1));
    server.releaseHeld();
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(server.requestsTo(kPart).size(), 1);
    EXPECT_EQ(successes, 0);
    server.setReply(kPart, FakeReply::envelope("00", "ok"));
    EXPECT_EQ(commit(1), 1);
    EXPECT_EQ(server.requestsTo(kPart).size(), 2);
}

} // namespace refund_logic_test
