// A shop manager reads orders on the records page through the program's wiring and the real
// views, against the fake merchant server: a paid dine-in order of a shop that allows reverse
// checkout and issues invoices (two rows of operations, the tip, the operation log), a paid
// takeaway order (its delivery section with the copy of the customer, reverse between refund and
// reprint), a cancelled order without operations, and a reload that finds nothing, which leaves
// the empty state.
#include "dialog_stage_fixture.h"
#include "order_records_pictures.h"
#include "text_fit.h"

#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/routers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>

namespace detail_pane_flow {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

Json row(const char *no, const char *status)
{
    return {{"goodOrderNo", no}, {"shortCode", "100"}, {"status", status}, {"orderAmount", "45.00"},
            {"orderTime", "2026-12-28 10:00:00"}};
}

// The detail of each listed order, by the number the request names.
Json detailOf(const std::string &no)
{
    Json goods = Json::array({{{"spuName", "牛肉面"}, {"skuNum", 2}}, {{"spuName", "可乐"}, {"skuNum", 1}}});
    Json d = {{"goodOrderNo", no}, {"busiOrderId", "B-" + no}, {"tableCode", "A08"}, {"orderTime", "2026-12-28 10:00:00"},
              {"orderAmount", 4500}, {"totalAmount", 4500}, {"refundAmount", 0}, {"goodsDetailVOList", goods},
              {"paymentNameVoList", Json::array({{{"paymentName", "现金"}, {"paymentAmount", "45.00"}}})}};
    if (no == "DINE") {
        d.update({{"serviceType", "1"}, {"no", "0012"}, {"status", "3"}, {"checkoutType", "2"}, {"electronicInvoice", "1"}});
    } else if (no == "AWAY") {
        d.update({{"serviceType", "3"}, {"no", "0013"}, {"status", "3"}, {"checkoutType", "1"}, {"electronicInvoice", "0"},
                  {"userDeliveryVO", {{"userName", "Li Lei"}, {"userPhone", "13800000000"}, {"address", "8 Harbour Road"}}},
                  {"vipName", "Li Lei"}, {"userMobile", "13800000000"}, {"countryDialCode", "86"}, {"showOrderSource", "a"},
                  {"paySource", "2"},
                  // A weighed line with tags and a struck price, a gift, and a set meal with a chosen item.
                  {"goodsDetailVOList",
                   Json::array({{{"spuName", "牛肉面"}, {"spuType", "2"}, {"skuNum", 1}, {"skuWeight", "0.5kg"}, {"salePrice", "3000"},
                                 {"totalPrice", "2500"}, {"incomeAmount", "2500"}, {"tagList", {"招牌", "辣"}}, {"produceMethod", "加辣"}},
                                {{"spuName", "可乐"}, {"isFreeGoods", "1"}, {"skuNum", 1}, {"salePrice", "500"}, {"totalPrice", "500"},
                                 {"incomeAmount", "0"}, {"remark", "少冰"}},
                                {{"spuName", "双人套餐"}, {"spuType", "3"}, {"isPackage", "1"}, {"isRefund", "1"}, {"skuNum", 1},
                                 {"salePrice", "2000"}, {"totalPrice", "2000"}, {"incomeAmount", "2000"},
                                 {"fixedSkuList", Json::array({{{"skuName", "汉堡"}, {"num", 2}, {"produceMethod", "不要洋葱"}},
                                                               {{"skuName", "薯条"}, {"num", 1}}})},
                                 {"optionalSkuList", Json::array({{{"skuName", "雪碧"}, {"num", 1}, {"remark", "去冰"}}})}}})}});
    } else {
        d.update({{"serviceType", "2"}, {"status", "2"}, {"checkoutType", "1"}, {"electronicInvoice", "1"}});
    }
    return d;
}

struct OrderDetailPaneFlowTest : DialogStageTest {
    GrantingGate gate;
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._shopType = QStringLiteral("2");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        ShopBusiConfigDto config;
        config.reverseFlag = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        server.setReply(kList, FakeReply::envelope("00", "ok", {{"rows", Json::array({row("DINE", "3"), row("AWAY", "3"), row("GONE", "2")})},
                                                                 {"detail", {{"orderNum", 3}}}, {"total", 3}}));
        server.setResponder([](const CapturedRequest &request) -> std::optional<FakeReply> {
            const Json body = Json::parse(request.bodyText().toStdString(), nullptr, false);
            if (request.path.endsWith(QLatin1String("orderH5Detail")))
                return FakeReply::envelope("00", "ok", {{"detail", detailOf(body.value("goodOrderNo", ""))}});
            if (request.path.endsWith(QLatin1String("listOperationLog"))) {
                Json rows = Json::array();
                if (body.value("busiOrderId", "") == "B-DINE")
                    rows = Json::array({{{"optTime", "2026-12-28 10:00:00"}, {"optUser", "Wang"}, {"optDevice", "POS-1"},
                                         {"optContent", "下单"}},
                                        {{"optTime", "2026-12-28 10:05:00"}, {"optUser", "Wang"}, {"optContent", "结账"}}});
                return FakeReply::envelope("00", "ok", {{"rows", rows}});
            }
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    void openRecords(const char *language, const char *country)
    {
        load(language, country);
        CashierMainTitleBarLogic bar;
        bar.tap(QStringLiteral("orders"));
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/orderDetailMain"); }));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
        ASSERT_TRUE(shown("orderDetailMain"));
    }
    // The order of that list number is shown with its log answered.
    bool showing(const char *no, int logRows)
    {
        const QString id = QStringLiteral("B-%1").arg(QLatin1String(no));
        return harness->waitFor([&] {
            OrderDetailGoodsLogic *detail = OrderDetailGoodsLogic::to();
            return detail && detail->shownBusiOrderId() == id
                   && int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/listOperationLog")).size()) >= 1
                   && detail->operationLogRows().size() == logRows && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    bool visible(const char *name) const
    {
        const QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    QStringList rowButtons(int index) const
    {
        QQuickItem *rowItem = harness->find(QStringLiteral("orderDetailRow_%1").arg(index));
        QStringList names;
        if (!rowItem || !rowItem->isVisible())
            return names;
        QList<QQuickItem *> items = rowItem->childItems();
        std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        for (QQuickItem *item : items)
            if (item->isVisible() && !item->objectName().isEmpty())
                names << item->objectName();
        return names;
    }
    // The detail scrolled to its end, where the log and the delivery section are.
    void scrollDetailToEnd()
    {
        QQuickItem *content = harness->find(QStringLiteral("orderDetailContent"));
        ASSERT_NE(content, nullptr);
        const qreal end = content->property("contentHeight").toReal() - content->height();
        content->setProperty("contentY", std::max<qreal>(0, end));
    }
    void snapshot(const char *name, const char *language, const char *country)
    {
        order_records_pictures::snapshot(*harness, name, language, country);
    }
    void noWarnings() const { order_records_pictures::noWarnings(*harness); }
};

// The detail as a reader from the right sees it in Arabic and Uyghur: mirrored, the first button of
// a row at the right.
TEST_F(OrderDetailPaneFlowTest, TheDetailMirroredInRightToLeftLanguages)
{
    for (const auto &[language, country] : {std::pair{"ug", "CN"}, std::pair{"ar", "SA"}}) {
        SCOPED_TRACE(language);
        openRecords(language, country);
        ASSERT_TRUE(showing("DINE", 2));
        // Sorted by where they stand from the left: the row reads from the right.
        EXPECT_EQ(rowButtons(0), (QStringList{QStringLiteral("orderDetailRight"), QStringLiteral("orderDetailLeft")}));
        EXPECT_EQ(rowButtons(1), (QStringList{QStringLiteral("orderDetailReverse"), QStringLiteral("orderDetailInvoice")}));
        snapshot("order_detail_dine_in_reverse", language, country);
        noWarnings();
    }
}

TEST_F(OrderDetailPaneFlowTest, TheDetailOfEachOrderWithItsSectionsLogAndOperations)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openRecords(language, country);

        // The paid dine-in order with invoice: refund and reprint, then invoice and reverse, the tip.
        ASSERT_TRUE(showing("DINE", 2));
        EXPECT_EQ(textOf("orderDetailNumber"), Messages::text("tangShiDingDan") + QStringLiteral("  #0012"));
        EXPECT_EQ(textOf("orderDetailHead_tableCode"), Messages::text("tableNumberOrPlateNumber") + QStringLiteral(":A08"));
        EXPECT_EQ(rowButtons(0), (QStringList{QStringLiteral("orderDetailLeft"), QStringLiteral("orderDetailRight")}));
        EXPECT_EQ(rowButtons(1), (QStringList{QStringLiteral("orderDetailInvoice"), QStringLiteral("orderDetailReverse")}));
        EXPECT_TRUE(visible("orderDetailReverseTip"));
        EXPECT_TRUE(visible("orderDetailLog"));
        EXPECT_TRUE(visible("orderDetailLogRow_1"));
        EXPECT_TRUE(visible("orderDetailBaseInfo"));
        EXPECT_FALSE(visible("orderDetailAddress"));
        snapshot("order_detail_dine_in_reverse", language, country);
        scrollDetailToEnd();
        snapshot("order_detail_dine_in_log", language, country);

        // The takeaway order: its delivery section, reverse between refund and reprint, no log.
        tap("orderRecordRow_1");
        ASSERT_TRUE(showing("AWAY", 0));
        ASSERT_TRUE(harness->waitFor([&] { return visible("orderDetailAddress"); }));
        EXPECT_EQ(rowButtons(0), (QStringList{QStringLiteral("orderDetailLeft"), QStringLiteral("orderDetailReverse"),
                                              QStringLiteral("orderDetailRight")}));
        EXPECT_TRUE(rowButtons(1).isEmpty());
        EXPECT_TRUE(visible("orderDetailReverseTip"));
        EXPECT_FALSE(visible("orderDetailLog"));
        // Reverse asks the reverse checkout for the shown order.
        QSignalSpy reverse(OrderDetailGoodsLogic::to(), &OrderDetailGoodsLogic::reverseRequested);
        tap("orderDetailReverse");
        EXPECT_EQ(reverse.count(), 1);
        snapshot("order_detail_takeaway", language, country);
        // Its goods lines: the weighed one with tags, the gift, the set meal with its items.
        {
            QQuickItem *content = harness->find(QStringLiteral("orderDetailContent"));
            QQuickItem *goods = harness->find(QStringLiteral("orderDetailProductInfo"));
            ASSERT_TRUE(content && goods);
            QQuickItem *sections = content->property("contentItem").value<QQuickItem *>();
            content->setProperty("contentY", goods->mapToItem(sections, QPointF(0, 0)).y());
            EXPECT_TRUE(visible("orderDetailPackageItem_2"));
            snapshot("order_detail_takeaway_goods", language, country);
        }
        scrollDetailToEnd();
        snapshot("order_detail_takeaway_address", language, country);
        // Its delivery heading copies the customer for the courier, and says so.
        EXPECT_EQ(textOf("orderDetailAddressValue_deliveryAddress"), QStringLiteral("8 Harbour Road"));
        EXPECT_EQ(textOf("orderDetailAddressValue_orderNotes"), QStringLiteral("--"));
        QGuiApplication::clipboard()->clear();
        tap("orderDetailAddressCopy");
        ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("copy_address_success")); }));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Li Lei 13800000000 8 Harbour Road"));

        // A cancelled order offers nothing, not even its invoice.
        tap("orderRecordRow_2");
        ASSERT_TRUE(showing("GONE", 0));
        EXPECT_FALSE(visible("orderDetailBottomBar"));
        EXPECT_EQ(textOf("orderDetailNumber"), Messages::text("pickUpOrder") + QStringLiteral("  #--"));

        // A reload that finds no rows clears the selection: "noData", not the stale order.
        server.setReply(kList, FakeReply::envelope("00", "ok", {{"rows", Json::array()}, {"detail", {{"orderNum", 0}}}, {"total", 0}}));
        OrderDetailMainLogic::to()->load(true, false);
        ASSERT_TRUE(harness->waitFor([] { return OrderDetailMainLogic::to()->rowCount() == 0; }));
        EXPECT_TRUE(OrderDetailGoodsLogic::to()->hasOrder()) << "the controller keeps its last order";
        ASSERT_TRUE(harness->waitFor([&] { return visible("orderDetailEmpty"); }));
        EXPECT_FALSE(visible("orderDetailContent"));
        noWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        server.setReply(kList, FakeReply::envelope("00", "ok", {{"rows", Json::array({row("DINE", "3"), row("AWAY", "3"), row("GONE", "2")})},
                                                                 {"detail", {{"orderNum", 3}}}, {"total", 3}}));
        server.clearRequests();
    }
}

// Both orders with the most operations, in every interface language: the dine-in order's two rows
// with the tip under them, the takeaway order's refund, reverse and reprint in one row. Every
// button, its text and the tip lie inside the pane and the screen, nothing cut or run together
// (the third button used to leave the screen in German and French). German and French are kept
// as reference pictures.
TEST_F(OrderDetailPaneFlowTest, theOperationsFitThePaneInEveryLanguage)
{
    TextFitCheck check;
    // The operations' names are chosen by the controller in the language the page opened in: the
    // page is opened in each language, as a cashier starts the program in it.
    for (const Messages::Language &language : Messages::languages()) {
        SCOPED_TRACE(language.table.toStdString());
        openRecords(language.languageCode.toLatin1().constData(), language.countryCode.toLatin1().constData());
        for (const char *order : {"DINE", "AWAY"}) {
            if (std::string_view(order) == "AWAY")
                tap("orderRecordRow_1");
            ASSERT_TRUE(showing(order, std::string_view(order) == "DINE" ? 2 : 0));
            ASSERT_TRUE(harness->settleScene());
            check.look(QStringLiteral("OrderDetailMain ") + QLatin1String(order), language.table,
                       harness->window()->contentItem(), Theme::smallestTextSize());
            if (language.table == QStringLiteral("de_DE") || language.table == QStringLiteral("fr_FR")) {
                snapshot(std::string_view(order) == "DINE" ? "order_detail_operations_dine_in" : "order_detail_operations_takeaway",
                         language.languageCode.toLatin1().constData(), language.countryCode.toLatin1().constData());
            }
        }
        noWarnings();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        server.clearRequests();
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

} // namespace detail_pane_flow
