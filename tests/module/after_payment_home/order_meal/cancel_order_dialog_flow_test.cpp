// The cancel-the-order dialog over the dine-in road, opened through its DialogUtils entry on the
// dialog stage with dine-in stood up on what it uses: the reason posted to the fake merchant server, and the
// customer screen and the price display the road's hooks leave after a cancelled order.

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/config/order_meal_hooks.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "pub/entity/table/table_info.h"
#include "dialog_stage_fixture.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QCoro/QCoroTask>

namespace {

std::shared_ptr<TableInfo> checkoutTable(const char *status, const char *order)
{
    auto table = std::make_shared<TableInfo>();
    table->tableId = QStringLiteral("T-12");
    table->tableStatus = QString::fromLatin1(status);
    table->busiOrderId = QString::fromLatin1(order);
    return table;
}

class CancelOrderDialogFlowTest : public FeatureStageTest {
protected:
    CancelOrderDialogFlowTest() : FeatureStageTest("after_payment_home") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // The customer screen and the price display, as installed, seen from outside.
        OrderMealHooks &hooks = OrderMealHooks::instance();
        ASSERT_TRUE(hooks.resetPriceDisplay);
        std::function<void()> realReset = hooks.resetPriceDisplay;
        hooks.resetPriceDisplay = [this, realReset] {
            ++priceResets;
            realReset();
        };
        hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &arguments) {
            customerScreen << method + QLatin1Char(':') + arguments.value(QStringLiteral("page")).toString();
        };
    }
    bool selected(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->property("selected").toBool();
    }
    // What the last tap queued has run: a check that nothing more happens comes after this.
    void settle() { ASSERT_TRUE(harness->settleEvents()); }
    std::shared_ptr<EntryOutcome> openCancel(std::shared_ptr<TableInfo> table)
    {
        auto outcome = std::make_shared<EntryOutcome>();
        CheckoutDialogs::CancelTheOrderInputs inputs;
        inputs.tableInfo = QVariant::fromValue(table);
        runEntry(DialogUtils::open(CheckoutDialogs::cancelTheOrder, std::move(inputs)), outcome);
        EXPECT_TRUE(shown("cancelOrderConfirm"));
        return outcome;
    }
    int priceResets = 0;
    QStringList customerScreen;
};

} // namespace

TEST_F(CancelOrderDialogFlowTest, CancellingATableOrderPostsTheChosenReasonAndClosesWithTrue)
{
    load();
    // No presets on the server: the four built-in reasons, the first chosen.
    auto outcome = openCancel(checkoutTable("2", "BO-77"));
    EXPECT_EQ(textOf("cancelOrderChip3"), Messages::text("order_cancel_reason3"));
    EXPECT_TRUE(selected("cancelOrderChip0"));
    // Typing deselects every chip; a chip tapped afterwards is the reason, the text stays.
    typeKeys("cancelOrderField", QStringLiteral("late"));
    EXPECT_FALSE(selected("cancelOrderChip0"));
    tap("cancelOrderChip1");
    EXPECT_TRUE(selected("cancelOrderChip1"));
    EXPECT_EQ(textOf("cancelOrderField"), QStringLiteral("late"));
    tap("cancelOrderConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    EXPECT_TRUE(outcome->value->toBool());
    const Json body = lastBody("shop/tessaryBusi/v1/cancelPostOrder");
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"busiOrderId", "remark", "deviceId"}));
    EXPECT_EQ(body["busiOrderId"], "BO-77");
    EXPECT_EQ(QString::fromStdString(body["remark"].get<std::string>()), Messages::text("order_cancel_reason1"));
    EXPECT_EQ(customerScreen, QStringList{"subDisplayPage:0"});
    EXPECT_EQ(priceResets, 1);

    // Over the table screen it closes with true all the same; the price display is left alone.
    AppNavigator::instance().replaceAll(QStringLiteral("/table"));
    harness->processEvents();
    auto overTables = openCancel(checkoutTable("2", "BO-78"));
    tap("cancelOrderConfirm");
    ASSERT_TRUE(closed(overTables));
    EXPECT_EQ(overTables->value.value_or(QVariant()).toBool(), true);
    EXPECT_EQ(priceResets, 1);
    EXPECT_EQ(customerScreen.size(), 2);
}

TEST_F(CancelOrderDialogFlowTest, AnOpenTableIsClosedAndAMissingOrderSendsNothing)
{
    load();
    auto open = openCancel(checkoutTable("1", ""));
    typeKeys("cancelOrderField", QStringLiteral("wrong table"));
    tap("cancelOrderConfirm");
    ASSERT_TRUE(closed(open));
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/closeTable")["tableId"], "T-12");
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/closeTable")["remark"], "wrong table");

    // Waiting to be settled without an order id: nothing goes out and the dialog stays.
    auto noOrder = openCancel(checkoutTable("2", ""));
    tap("cancelOrderConfirm");
    settle();
    EXPECT_FALSE(noOrder->done);
    EXPECT_TRUE(server.requestsTo("shop/tessaryBusi/v1/cancelPostOrder").isEmpty());
    // A refusal keeps it open too; "cancel" then closes it without a result.
    tap("cancelOrderCancel");
    ASSERT_TRUE(closed(noOrder));
    EXPECT_FALSE(noOrder->value);
    auto refused = openCancel(checkoutTable("2", "BO-9"));
    server.setReply("shop/tessaryBusi/v1/cancelPostOrder", FakeReply::envelope("E2", "order paid"));
    tap("cancelOrderConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo("shop/tessaryBusi/v1/cancelPostOrder").isEmpty(); }));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("order paid")); })) << "the refusal has come back";
    settle();
    EXPECT_FALSE(refused->done);
    EXPECT_EQ(toastTexts(), QStringList{"order paid"});
    // Only the closed table reset the price display.
    EXPECT_EQ(priceResets, 1);
}

