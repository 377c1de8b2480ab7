// The reverse settlement's reason dialog through its two openers on the dialog stage, against the
// fake merchant server: the built-in reasons and the shop's own without repeats, the chip and text
// rules, what each kind of order sends and yields, a refused request, the fast-food answer shown
// in the records' list, and its pictures in both languages.
#include "dialog_stage_fixture.h"

#include "module/order_detail/order_detail_dialog_utils.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_reverse_dialog_state.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQuickItem>
#include <QTest>
#include "shared_process.h"

namespace reverse_dialog_test {

const QString kRemarks = QStringLiteral("shop/shopManage/v1/shopRemarkList");
const QString kDineIn = QStringLiteral("/shop/tessaryBusi/v1/reversePostOrder");
const QString kFastFood = QStringLiteral("/shop/tessaryBusi/v1/reverseOrder");
constexpr int kRecordsOwner = 9221;

template <class T> struct Answer {
    bool done = false;
    std::optional<T> value;
};

QCoro::Task<> awaitDineIn(QString id, std::shared_ptr<Answer<ReversePostOrderModel>> out)
{
    out->value = co_await OrderDetailDialogUtils::showDinnerOrderReverseDialog(std::move(id), QStringLiteral("2"));
    out->done = true;
}

QCoro::Task<> awaitFastFood(QString id, std::shared_ptr<Answer<FastFoodReverseOrderModel>> out)
{
    out->value = co_await OrderDetailDialogUtils::showFastFoodOrderReverseDialog(std::move(id), QStringLiteral("1"));
    out->done = true;
}

class ReverseDialogTest : public FeatureStageTest {
protected:
    ReverseDialogTest() : FeatureStageTest("order_detail") {}
    void TearDown() override
    {
        ControllerRegistry::instance().releaseOwner(kRecordsOwner);
        FeatureStageTest::TearDown();
    }
    // The shop's reverse reasons, one of which repeats a built-in text.
    void shopReasons()
    {
        const std::string repeated = Messages::text("reverse_reason_change_payment_type").toStdString();
        server.setReply(kRemarks, FakeReply::envelope("00", QString(),
                                                      Json{{"rows", {{{"remarkTypeId", "SRT2022030700000012"},
                                                                      {"shopRemarks", Json::array({{{"remark", "客人加菜"}},
                                                                                                   {{"remark", repeated}},
                                                                                                   {{"remark", "收银员点错单"}}})}}}}}));
        QCoro::waitFor(LocalRemarkLogic::to()->getRemark());
    }
    OrderReverseDialogState *state() const
    {
        QQuickItem *view = harness->find(QStringLiteral("orderReverseDialog"));
        return view ? view->property("reverseState").value<OrderReverseDialogState *>() : nullptr;
    }
    int selected() const { return state() ? state()->selectedIndex() : -2; }
    void clearCustom()
    {
        QQuickItem *field = harness->find(QStringLiteral("reverseCustomReason"));
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        while (!field->property("text").toString().isEmpty())
            QTest::keyClick(harness->window(), Qt::Key_Backspace);
        harness->processEvents();
    }
    void noWarnings()
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }
    void pictureIn(const char *language, const char *country)
    {
        load(language, country);
        shopReasons();
        auto answer = std::make_shared<Answer<ReversePostOrderModel>>();
        awaitDineIn(QStringLiteral("B1"), answer);
        ASSERT_TRUE(shown("reverseReason4"));
        snapshotIn("module/order_detail", "order_reverse_dialog", language, country);
        noWarnings();
        tap("reverseClose");
        ASSERT_TRUE(harness->waitFor([&] { return answer->done; }));
        EXPECT_FALSE(answer->value);
    }
};

// The built-in reasons come first, then the shop's own that repeat none of them, the first chosen.
// Typing deselects the chips, clearing the text chooses the first again, and a chip tapped while
// text is there is what goes out.
TEST_F(ReverseDialogTest, TheReasonsAndHowOneIsChosen)
{
    load();
    shopReasons();
    auto answer = std::make_shared<Answer<ReversePostOrderModel>>();
    awaitDineIn(QStringLiteral("B1"), answer);
    ASSERT_TRUE(shown("reverseReason4"));
    ASSERT_NE(state(), nullptr);
    EXPECT_EQ(state()->reasonTexts(),
              (QStringList{Messages::text("reverse_reason_modify_goods_info"), Messages::text("reverse_reason_change_payment_type"),
                           Messages::text("reverse_reason_settle_refund_goods"), QStringLiteral("客人加菜"),
                           QStringLiteral("收银员点错单")}));
    EXPECT_EQ(harness->find(QStringLiteral("reverseReason5")), nullptr);
    EXPECT_EQ(selected(), 0);

    struct Step {
        const char *name;
        std::function<void()> act;
        int selected;
        QString remark;
    };
    const Step steps[] = {
        {"tap the fourth", [&] { tap("reverseReason3"); }, 3, QStringLiteral("客人加菜")},
        {"type a reason", [&] { typeKeys("reverseCustomReason", QStringLiteral(" late")); }, -1, QStringLiteral(" late")},
        {"clear it", [&] { clearCustom(); }, 0, Messages::text("reverse_reason_modify_goods_info")},
        {"type again", [&] { typeKeys("reverseCustomReason", QStringLiteral("x")); }, -1, QStringLiteral("x")},
        {"tap a chip over the text", [&] { tap("reverseReason4"); }, 4, QStringLiteral("收银员点错单")},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(selected(), s.selected);
        EXPECT_EQ(state()->remark(), s.remark);
    }
    // The server names the reopened order: only then does the dialog close with its answer.
    server.setReply(kDineIn, FakeReply::envelope("00", "ok", Json{{"busiOrderId", "B1"}}));
    tap("reverseConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return answer->done; }));
    EXPECT_EQ(lastBody("/shop/tessaryBusi/v1/reversePostOrder"), Json::parse(R"({"busiOrderId":"B1","remark":"收银员点错单"})"));
    noWarnings();
}

// A dine-in order yields the server's answer; a refused request leaves the dialog open with its
// reason for another try.
TEST_F(ReverseDialogTest, ADineInOrderYieldsTheReopenedTable)
{
    load();
    server.enqueueReply(kDineIn, FakeReply::envelope("E1001", "订单状态已变更"));
    server.setReply(kDineIn, FakeReply::envelope("00", "ok", Json{{"busiOrderId", "B1"}, {"tableId", "T8"}, {"areaId", "A1"},
                                                                  {"codeDesc", "A08"}, {"guestNum", 4}}));
    auto answer = std::make_shared<Answer<ReversePostOrderModel>>();
    awaitDineIn(QStringLiteral("B1"), answer);
    ASSERT_TRUE(shown("reverseReason2"));
    tap("reverseReason2");
    tap("reverseConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kDineIn).size() == 1 && !harness->find(QStringLiteral("requestLoading")); }));
    harness->processEvents();
    EXPECT_FALSE(answer->done);
    EXPECT_EQ(selected(), 2);
    tap("reverseConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return answer->done; }));
    ASSERT_TRUE(answer->value);
    EXPECT_EQ(answer->value->tableId, QStringLiteral("T8"));
    EXPECT_EQ(answer->value->codeDesc, QStringLiteral("A08"));
    EXPECT_EQ(answer->value->guestNum, 4);
    EXPECT_EQ(lastBody("/shop/tessaryBusi/v1/reversePostOrder")["remark"], Messages::text("reverse_reason_settle_refund_goods").toStdString());
    noWarnings();
}

// A fast-food answer shows the selected (second) row of the records as reopened, in place: unpaid,
// reverse-settled, no income and no source; the other rows stay as they were.
TEST_F(ReverseDialogTest, AFastFoodAnswerReopensTheSelectedRowInPlace)
{
    load();
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(QString::fromLatin1(OrderDetailMainLogic::typeName), QString(), kRecordsOwner);
    auto *records = qobject_cast<OrderDetailMainLogic *>(registry.find(QString::fromLatin1(OrderDetailMainLogic::typeName)));
    ASSERT_NE(records, nullptr);
    const Json rows = Json::array({{{"goodOrderNo", "N1"}, {"status", "3"}, {"amt", "10.00"}, {"orderIncome", "10.00"}},
                                   {{"goodOrderNo", "N2"}, {"status", "3"}, {"amt", "20.00"}, {"orderIncome", "20.00"},
                                    {"showOrderSource", "a"}, {"shortCode", "102"}},
                                   {{"goodOrderNo", "N3"}, {"status", "3"}, {"amt", "30.00"}}});
    const auto reply = OrderDetailMainEntity::fromJson(Json{{"rows", rows}});
    ASSERT_TRUE(reply);
    records->applyReply(true, *reply);
    records->selectRow(1);
    const QList<DetailMainEntity> before = records->orderList();
    server.setReply(kFastFood, FakeReply::envelope("00", "ok", Json{{"detail", {{"busiOrderId", "B2"}}}}));

    auto answer = std::make_shared<Answer<FastFoodReverseOrderModel>>();
    awaitFastFood(QStringLiteral("B2"), answer);
    ASSERT_TRUE(shown("reverseConfirm"));
    tap("reverseConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return answer->done; }));
    ASSERT_TRUE(answer->value && answer->value->detail);
    EXPECT_EQ(answer->value->detail->busiOrderId, QStringLiteral("B2"));
    EXPECT_EQ(answer->value->retCode, QStringLiteral("00"));
    EXPECT_EQ(lastBody("/shop/tessaryBusi/v1/reverseOrder")["busiOrderId"], "B2");

    const QList<DetailMainEntity> &after = records->orderList();
    ASSERT_EQ(after.size(), 3);
    DetailMainEntity expected = before.at(1);
    expected.status = QStringLiteral("1");
    expected.amt = QStringLiteral("0");
    expected.reverseOrderFlag = QStringLiteral("1");
    expected.orderIncome.reset();
    expected.showOrderSource.reset();
    EXPECT_EQ(after.at(1).toJson(), expected.toJson());
    EXPECT_EQ(after.at(0).toJson(), before.at(0).toJson());
    EXPECT_EQ(after.at(2).toJson(), before.at(2).toJson());
    ASSERT_TRUE(records->selectedOrder());
    EXPECT_EQ(records->selectedOrder()->toJson(), expected.toJson());
    noWarnings();
}

// Without any reason to choose and nothing typed, confirming says so and sends nothing.
TEST_F(ReverseDialogTest, NoReasonSendsNothing)
{
    OrderReverseDialogState bare;
    QCoro::waitFor(bare.confirm());
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("reverse_order_empty_reason_tips")});
    EXPECT_TRUE(server.requestsTo(kDineIn).isEmpty());
    EXPECT_TRUE(server.requestsTo(kFastFood).isEmpty());
}

// The reasons are translated when the remark presets are first made: one picture a process.
TEST_F(ReverseDialogTest, WithTheShopsReasonsInChinese) { pictureIn("zh", "CN"); }
TEST_F(ReverseDialogTest, WithTheShopsReasonsInEnglish) { pictureIn("en", "US"); }

} // namespace reverse_dialog_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ReverseDialogTest);
