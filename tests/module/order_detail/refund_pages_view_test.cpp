// The two tab pages of the refund dialog on the real controller and the fake merchant server, as
// the dialog holds them: the whole-order amount, the partial rows with their steppers and boxes,
// select-all and its disabled face, the empty list, and their pictures in both languages.
#include "dialog_stage_fixture.h"

#include "module/order_detail/refund_dialog_logic.h"
#include "shared_process.h"

namespace refund_pages_test {

using Json = nlohmann::ordered_json;

const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString kFees = QStringLiteral("shop/tessaryBusi/v1/orderFee");

// The page in a card of the refund dialog's size on a 1920 x 1080 screen.
QByteArray host(const char *page)
{
    return QByteArray(R"(import QtQuick
import Cashier.Kit
import Cashier.OrderDetail
Rectangle {
    required property RefundDialogLogic refundLogic
    width: 1920; height: 1080
    color: Theme.surfacePage
    Rectangle {
        anchors.centerIn: parent
        width: ScreenScale.w(760); height: ScreenScale.w(420)
        radius: ScreenScale.w(8)
        color: Theme.white
        )") + page + R"( { anchors.fill: parent; logic: refundLogic }
    }
})";
}

class RefundPagesTest : public FeatureStageTest {
protected:
    RefundPagesTest() : FeatureStageTest("order_detail") {}
    void TearDown() override
    {
        harness.reset();
        logic.reset();
        FeatureStageTest::TearDown();
    }
    void answer(const Json &goods, const Json &fees)
    {
        server.setReply(kGoods, FakeReply::envelope("00", QString(), Json{{"rows", goods}}));
        server.setReply(kFees, FakeReply::envelope("00", QString(), Json{{"detail", {{"orderFeeItemVOList", fees}}}}));
    }
    // The controller of one opening, as the dialog's kind makes it.
    RefundDialogLogic &controller()
    {
        harness.reset();
        OrderDetailDialogs::RefundInputs inputs;
        inputs.orderNo = QStringLiteral("BO1");
        inputs.refundableAmount = 2450;
        logic = std::make_unique<RefundDialogLogic>(inputs);
        EXPECT_TRUE(until([&] { return logic->revision() >= 2; }));
        return *logic;
    }
    std::unique_ptr<RefundDialogLogic> logic;
    void show(const char *page, const char *language = "zh", const char *country = "CN")
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        harness->setInitialProperties({{QStringLiteral("refundLogic"), QVariant::fromValue(logic.get())}});
        ASSERT_TRUE(harness->loadData(host(page))) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
    }
    QString face(const char *box) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(box));
        return item ? item->property("face").toString() : QStringLiteral("<missing>");
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    void picture(const char *name, const char *language, const char *country)
    {
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/order_detail/%1_%2_%3.png")
                                            .arg(QString::fromLatin1(name), QString::fromLatin1(language),
                                                 QString::fromLatin1(country)),
                                        0.01));
    }
};

Json goodsWithAddOn()
{
    return Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面 Beef noodles"}, {"skuNum", 3},
                         {"refundNum", 1}, {"payPrice", "500"},
                         {"supplies", Json::array({{{"goodsId", "A1"}, {"spuName", "加蛋"}, {"skuNum", 2}, {"payPrice", 100}}})}},
                        {{"goodsId", "G2"}, {"spuName", "可乐"}, {"skuNum", 1}, {"refundNum", 1}, {"payPrice", "300"},
                         {"supplies", Json::array({{{"goodsId", "A2"}, {"spuName", "冰"}, {"skuNum", 1}, {"payPrice", 50}}})}}});
}


// Ticking select-all ticks every row at its full count; unticking one row unticks only it and the
// select-all box; the footer follows each step (one unit of 500 and two add-ons of 100: 7.00).
TEST_F(RefundPagesTest, PartialRowsFollowSelectAllTheBoxesAndTheSteppers)
{
    answer(goodsWithAddOn(), Json::array({{{"feeId", "F1"}, {"remark", "餐位费"}, {"feeNum", 2}, {"payPrice", "200"}}}));
    RefundDialogLogic &logic = controller();
    show("PartRefundPage");
    // Line, its add-on, the fully refunded line, its add-on, the fee.
    ASSERT_TRUE(shown("partRefundRow4"));
    EXPECT_EQ(textOf("partRefundRefundable0"), QStringLiteral("*2"));
    EXPECT_EQ(textOf("partRefundRefundable2"), QString()) << "a refunded line shows no quantity";
    EXPECT_FALSE(harness->find(QStringLiteral("partRefundBox2"))->isVisible());
    EXPECT_TRUE(harness->find(QStringLiteral("partRefundBox3"))->isVisible()) << "its add-on can still go";

    tap("partRefundSelectAll");
    ASSERT_TRUE(harness->waitFor([&] { return face("partRefundBox4") == QLatin1String("check"); }));
    EXPECT_EQ(face("partRefundSelectAll"), QStringLiteral("check"));
    EXPECT_EQ(textOf("partRefundCount4"), QStringLiteral("2"));
    tap("partRefundBox4");
    ASSERT_TRUE(harness->waitFor([&] { return face("partRefundSelectAll") == QLatin1String("uncheck"); }));
    EXPECT_EQ(face("partRefundBox4"), QStringLiteral("uncheck"));
    EXPECT_EQ(face("partRefundBox0"), QStringLiteral("check"));

    tap("partRefundSelectAll"); // ticks all again
    tap("partRefundSelectAll"); // and clears them
    ASSERT_TRUE(harness->waitFor([&] { return face("partRefundBox0") == QLatin1String("uncheck"); }));
    tap("partRefundBox0");
    tap("partRefundReduce0");
    tap("partRefundBox1");
    ASSERT_TRUE(harness->waitFor([&] { return logic.amount() == 700; }));
    EXPECT_EQ(textOf("partRefundAmount"), Messages::text("refundAmount") + QStringLiteral(":7.00"));
    noWarnings();
}

// Nothing left to refund: one row saying so and a disabled select-all box; fees alone are listed
// with their steppers while select-all stays disabled.
TEST_F(RefundPagesTest, EmptyAndFeeOnlyOrders)
{
    answer(Json::array(), Json::array());
    controller();
    show("PartRefundPage");
    ASSERT_TRUE(shown("partRefundNothing"));
    EXPECT_EQ(face("partRefundSelectAll"), QStringLiteral("disabled"));
    tap("partRefundSelectAll");
    EXPECT_EQ(face("partRefundSelectAll"), QStringLiteral("disabled"));

    answer(Json::array(), Json::array({{{"feeId", "F1"}, {"remark", "餐位费"}, {"feeNum", 1}, {"payPrice", "200"}}}));
    controller();
    show("PartRefundPage");
    ASSERT_TRUE(shown("partRefundRow0"));
    EXPECT_TRUE(harness->find(QStringLiteral("partRefundAdd0"))->isVisible());
    EXPECT_EQ(face("partRefundSelectAll"), QStringLiteral("disabled"));
    noWarnings();
}

// Both pages in each language, as a shop manager sees them.
TEST_F(RefundPagesTest, BothPagesInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        answer(goodsWithAddOn(), Json::array({{{"feeId", "F1"}, {"remark", "餐位费"}, {"feeNum", 2}, {"payPrice", "200"}}}));
        RefundDialogLogic &logic = controller();
        show("AllRefundPage", language, country);
        ASSERT_TRUE(shown("allRefundAmount"));
        EXPECT_EQ(textOf("allRefundAmount"), QStringLiteral("￥24.5"));
        picture("refund_all_page", language, country);
        noWarnings();
        logic.selectedGoodsItem(true, 0);
        logic.selectedSupItem(true, 0, 0);
        show("PartRefundPage", language, country);
        ASSERT_TRUE(shown("partRefundRow4"));
        picture("refund_part_page", language, country);
        noWarnings();
    }
}

} // namespace refund_pages_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(RefundPagesTest);
