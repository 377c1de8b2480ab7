// A shop manager on the order records page through the program's wiring and the real page,
// against the fake merchant server: the page opened from the title bar's orders entry once the
// right is granted, the first order selected and shown, another row tapped, the tabs, scrolling to
// the next page and not past the last one, and the page's pictures.
#include "dialog_stage_fixture.h"
#include "order_records_pictures.h"

#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/common_data_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/navigation/routers.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "utils/common_utils.h"

#include <QQuickItem>

namespace records_flow {

const QString kRecordsListPath = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");

class RecordsGate final : public StaffPermissionGate {
public:
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return true;
    }
};

// A page of `count` rows numbered from `first`, of `total` matching orders.
nlohmann::ordered_json recordsPage(int first, int count, int total)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = first; i < first + count; ++i)
        rows.push_back({{"goodOrderNo", "NO" + std::to_string(i)}, {"shortCode", std::to_string(100 + i)},
                        {"status", i % 2 ? "4" : "3"}, {"orderAmount", "12.00"}, {"orderTime", "2026-12-28 10:00:00"}});
    return {{"rows", rows}, {"detail", {{"orderNum", total}, {"totalAmt", "12.00"}}}, {"total", total}};
}

struct OrderRecordsFlowTest : DialogStageTest {
    RecordsGate gate;
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._shopType = QStringLiteral("2");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        auto payments = CommonDataManager::instance().shopPaymentList();
        payments->clear();
        auto cash = std::make_shared<PayTypeInfo>();
        cash->id = QStringLiteral("P1");
        cash->paymentName = QStringLiteral("Cash");
        payments->append(cash);
        // Each selected order's detail, its id numbered by the request, so that a test sees that
        // the reply of the latest request has been shown (and its loading indicator is gone).
        server.setResponder([this](const CapturedRequest &request) -> std::optional<FakeReply> {
            if (!request.path.endsWith(QLatin1String("orderH5Detail")))
                return std::nullopt;
            const std::string id = "D" + std::to_string(++detailRequests);
            return FakeReply::envelope("00", "ok", {{"detail", {{"busiOrderId", id}, {"no", id}}}});
        });
    }
    bool latestDetailShown()
    {
        return harness->waitFor([&] {
            OrderDetailGoodsLogic *detail = OrderDetailGoodsLogic::to();
            return detail && detail->shownBusiOrderId() == QStringLiteral("D%1").arg(detailRequests)
                   && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    int detailRequests = 0;
    int listRequests() const { return int(server.requestsTo(kRecordsListPath).size()); }
    void TearDown() override
    {
        KeyboardProviders::instance().visibility()->hide();
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    void answer(int first, int count, int total)
    {
        server.enqueueReply(kRecordsListPath, FakeReply::envelope("00", "ok", recordsPage(first, count, total)));
    }
    // The records page where the route table finds it, under the stage's dialogs; on the stage
    // that load() made (which leaves the route stack at "/": the route is opened after it).
    void openPage()
    {
        const QUrl url = Routers::viewUrl(QStringLiteral("OrderDetailMain"));
        ASSERT_FALSE(url.isEmpty());
        harness->rootObject()->setProperty("pageSource", url);
        ASSERT_TRUE(shown("orderDetailMain"));
    }
    int tabs() const
    {
        int n = 0;
        while (harness->find(QStringLiteral("orderDetailTab_%1").arg(n)))
            ++n;
        return n;
    }
    void snapshot(const char *name, const char *language, const char *country)
    {
        order_records_pictures::snapshot(*harness, name, language, country);
    }
    void noWarnings() const { order_records_pictures::noWarnings(*harness); }
};

TEST_F(OrderRecordsFlowTest, FromTheTitleBarToTheFirstOrderAnotherRowAndTheNextPage)
{
    load();
    CashierMainTitleBarLogic bar;
    bar.tap(QStringLiteral("orders"));
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/orderDetailMain"); }));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderQuery});
    ASSERT_NE(OrderDetailMainLogic::to(), nullptr);

    answer(0, 20, 25);
    openPage();
    OrderDetailMainLogic *logic = OrderDetailMainLogic::to();
    ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 20; }));
    const QQuickItem *page = harness->find(QStringLiteral("orderDetailMain"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tabs(), OrderDetailMainLogic::tabCount());

    // The first order is selected and its detail shown.
    ASSERT_TRUE(latestDetailShown());
    EXPECT_EQ(logic->selectedOrderNo(), "NO0");
    EXPECT_EQ(textOf("orderDetailNumber"), "  #D1");
    EXPECT_FALSE(harness->find(QStringLiteral("orderDetailEmpty"))->isVisible());

    // Another row; the tap also puts the on-screen keyboard away.
    KeyboardProviders::instance().visibility()->show();
    tap("orderRecordRow_1");
    EXPECT_FALSE(KeyboardProviders::instance().visibility()->isVisible());
    EXPECT_EQ(logic->selectedOrderNo(), "NO1");
    ASSERT_TRUE(latestDetailShown());
    EXPECT_EQ(textOf("orderDetailNumber"), "  #D2");

    // Scrolled to the end with 20 of 25 loaded: the next page; at 25 of 25 nothing more.
    answer(20, 5, 25);
    auto *list = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("orderRecordList")));
    ASSERT_NE(list, nullptr);
    const int before = listRequests();
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 25; }));
    const nlohmann::ordered_json second = lastBody("shop/tessaryBusi/v1/listCashierOrder");
    EXPECT_EQ(second["offset"], 20);
    EXPECT_EQ(listRequests(), before + 1);
    harness->processEvents();
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    harness->processEvents();
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    harness->processEvents();
    EXPECT_EQ(listRequests(), before + 1) << "every order is loaded";

    // The last seven days, from the head bar's range.
    answer(0, 2, 2);
    tap("orderRecordRange");
    ASSERT_TRUE(shown("orderSelectDateDialog"));
    tap("form_7day");
    tap("orderSelectDateConfirm");
    ASSERT_TRUE(gone("orderSelectDateDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 2; }));
    ASSERT_TRUE(latestDetailShown());
    const nlohmann::ordered_json week = lastBody("shop/tessaryBusi/v1/listCashierOrder");
    EXPECT_EQ(week["offset"], 0);
    EXPECT_EQ(QString::fromStdString(week["beginTime"].get<std::string>()),
              CommonUtils::getDayStrByStep(7) + QStringLiteral(" 00:00:00"));

    // Filtered by a payment method.
    answer(0, 1, 1);
    tap("orderRecordMoreScreen");
    ASSERT_TRUE(shown("orderScreenDialog"));
    tap("orderScreenPayment_0");
    tap("orderScreenConfirm");
    ASSERT_TRUE(gone("orderScreenDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 1; }));
    ASSERT_TRUE(latestDetailShown());
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/listCashierOrder")["paymentList"], nlohmann::ordered_json({"Cash"}));

    // The delivery tab: its list, from the first page, with the conditions reset.
    answer(0, 0, 0);
    tap("orderDetailTab_1");
    ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 0; }));
    EXPECT_FALSE(logic->isDineInTab());
    const nlohmann::ordered_json delivery = lastBody("shop/tessaryBusi/v1/listCashierOrder");
    EXPECT_TRUE(delivery["showOrderSourceList"].is_null());
    EXPECT_EQ(delivery["paymentList"], nlohmann::ordered_json::array()) << "the tab resets the conditions";
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("orderDetailTabContent_1"))->property("item").value<QObject *>(); }));
    ASSERT_TRUE(harness->waitFor([&] {
        for (QQuickItem *empty : harness->findAll(QStringLiteral("orderDetailEmpty")))
            if (empty->isVisible())
                return true;
        return false;
    }));

    // The way back.
    tap("orderDetailBack");
    EXPECT_NE(AppNavigator::instance().currentRoute(), "/orderDetailMain");
    noWarnings();
}

// The page with a paid order, and a tab without orders, in each language, as a shop manager sees them.
// Figures of a broken reply are no money: the totals and the rows show "--" for them, never a
// number made of them, and the sound figures beside them as ever.
TEST_F(OrderRecordsFlowTest, FiguresThatAreNoMoneyShowDashes)
{
    load();
    AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
    nlohmann::ordered_json rows = nlohmann::ordered_json::array(
        {{{"goodOrderNo", "NO0"}, {"status", "3"}, {"orderTime", "2026-12-28 10:00:00"},
          {"orderAmount", "12.50"}, {"discountAmount", "300"}, {"refundAmt", "1e30"}, {"orderIncome", "NaN"}}});
    nlohmann::ordered_json summary = {{"orderNum", 1},       {"orderAmount", "1e30"},     {"discountAmt", "NaN"},
                                      {"refundAmt", "Infinity"}, {"totalAmt", "-1e-30"}, {"averagePrice", "12.5"}};
    server.enqueueReply(kRecordsListPath, FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", summary}, {"total", 1}}));
    openPage();
    OrderDetailMainLogic *logic = OrderDetailMainLogic::to();
    ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 1; }));
    const auto shownTotal = [&](const char *key) {
        QQuickItem *item = harness->find(QStringLiteral("orderTotals_") + QString::fromLatin1(key));
        return item ? item->property("shownText").toString() : QStringLiteral("<missing>");
    };
    const auto label = [](const char *key, bool colon) { return Messages::text(key) + (colon ? QStringLiteral(":") : QString()); };
    ASSERT_TRUE(harness->waitFor([&] { return shownTotal("totalOrderAmount") == label("totalOrderAmount", false) + "--"; }));
    EXPECT_EQ(shownTotal("totalDiscountAmount"), label("totalDiscountAmount", true) + "--");
    EXPECT_EQ(shownTotal("totalRefundAmount"), label("totalRefundAmount", true) + "--");
    EXPECT_EQ(shownTotal("totalAmountOfIncome"), label("totalAmountOfIncome", true) + "--");
    EXPECT_EQ(shownTotal("customerUnitPrice"),
              label("customerUnitPrice", true) + CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(1250));
    const QVariantMap row = logic->rowAt(0);
    EXPECT_EQ(row.value(QStringLiteral("orderAmountText")).toString(), "--");
    EXPECT_EQ(row.value(QStringLiteral("discountAmountText")).toString(), IntFormating::currencyFormatWithDef(300));
    EXPECT_EQ(row.value(QStringLiteral("refundAmtText")).toString(), "--");
    EXPECT_EQ(row.value(QStringLiteral("orderIncomeText")).toString(), "--");
    noWarnings();
}

TEST_F(OrderRecordsFlowTest, ThePageInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
        answer(0, 3, 3);
        openPage();
        OrderDetailMainLogic *logic = OrderDetailMainLogic::to();
        ASSERT_NE(logic, nullptr);
        ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 3; }));
        ASSERT_TRUE(latestDetailShown());
        snapshot("order_records_page", language, country);
        // The pick-up tab without orders: the empty detail.
        answer(0, 0, 0);
        tap("orderDetailTab_2");
        ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 0 && logic->selectedOrderNo().isEmpty(); }));
        snapshot("order_records_empty", language, country);
        noWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
}

} // namespace records_flow
