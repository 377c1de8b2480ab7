// A cashier on the order records page through the program's wiring and the real page, with only
// the merchant server and the answer of the save dialog faked: the cards and back, kept over a
// restart of the page; a pick-up number searched and the "paid" tab; the export to a file the
// dialog names; and the pictures of the head rows, the cards and the empty list.
#include "dialog_stage_fixture.h"
#include "fake_file_dialog_service.h"
#include "order_records_pictures.h"

#include "module/order_detail/order_detail_main_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/navigation/routers.h"

#include <QFile>
#include <QQuickItem>
#include "shared_process.h"

namespace records_filters_flow {

const QString kList = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");
const QString kExport = QStringLiteral("shop/tessaryBusi/v1/exportListCashierOrder");

class ExportGate final : public StaffPermissionGate {
public:
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return true;
    }
};

nlohmann::ordered_json ordersPage(int count)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"goodOrderNo", "NO" + std::to_string(i)},
                        {"shortCode", std::to_string(100 + i)},
                        {"dishCode", i == 1 ? "" : "A0" + std::to_string(i)},
                        {"status", i % 3 == 0 ? "3" : (i % 3 == 1 ? "4" : "1")},
                        {"orderAmount", "12800"},
                        {"discountAmount", "800"},
                        {"refundAmt", i % 3 == 1 ? "12000" : "0"},
                        {"orderIncome", "12000"},
                        {"orderTime", "2026-12-28 10:0" + std::to_string(i) + ":00"},
                        {"phoneNum", "13800138000"},
                        {"showOrderSource", "1"},
                        {"reverseOrderFlag", i == 0 ? "1" : "0"}});
    return {{"rows", rows}, {"detail", {{"orderNum", count}, {"totalAmt", "120.00"}}}, {"total", count}};
}

struct OrderRecordsFiltersFlowTest : DialogStageTest {
    ExportGate gate;
    std::shared_ptr<FakeFileDialogService> files = std::make_shared<FakeFileDialogService>();
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._shopType = QStringLiteral("2");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        // The program's own dialog service is installed at start; the cashier's answer is the test's.
        ASSERT_NE(FileDialogService::service(), nullptr);
        FileDialogService::setService(files);
        server.setReply(kList, FakeReply::envelope("00", "ok", ordersPage(3)));
    }
    void TearDown() override
    {
        FileDialogService::setService(nullptr);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    OrderDetailMainLogic *openPage()
    {
        AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
        if (!shown("orderDetailMain"))
            return nullptr;
        OrderDetailMainLogic *logic = OrderDetailMainLogic::to();
        // The rows, and the first one's detail loaded (its loading indicator gone).
        if (!logic || !harness->waitFor([&] {
                return logic->rowCount() == 3 && !logic->refresherHelp()->busy()
                       && server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/orderH5Detail")).size() > 0
                       && !harness->find(QStringLiteral("requestLoading"));
            }))
            return nullptr;
        return logic;
    }
    void closePage()
    {
        harness->rootObject()->setProperty("pageSource", QUrl());
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
    bool visible(const QString &name) const
    {
        const QQuickItem *item = harness->find(name);
        return item && item->isVisible();
    }
    void chooseMenu(const char *menu, int position)
    {
        tap(menu);
        QObject *popup = harness->find(QString::fromLatin1(menu))->property("menu").value<QObject *>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(harness->waitFor([&] { return popup->property("opened").toBool() && popup->property("unroll").toReal() >= 1.0; }));
        ASSERT_TRUE(harness->click(QStringLiteral("menuItem_%1").arg(position)));
        // The choice counts once the menu has closed.
        ASSERT_TRUE(harness->waitFor([&] { return !popup->property("visible").toBool(); }));
    }
    // The list loaded and the first order's detail too (its loading indicator, over the page, gone).
    bool settled(OrderDetailMainLogic *logic, int requests)
    {
        return harness->waitFor([&] {
            return listRequests() == requests && !logic->refresherHelp()->busy() && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    int listRequests() const { return int(server.requestsTo(kList).size()); }
    void snapshot(const char *name, const char *language, const char *country)
    {
        order_records_pictures::snapshot(*harness, name, language, country);
    }
};

TEST_F(OrderRecordsFiltersFlowTest, CardsSearchPaidTabAndExport)
{
    load();
    OrderDetailMainLogic *logic = openPage();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(visible(QStringLiteral("orderRecordRowFill_0"))) << "the table at first";

    // Cards, kept when the page is opened again, and back to the table.
    tap("orderDetailShowType");
    ASSERT_TRUE(harness->waitFor([&] { return visible(QStringLiteral("orderRecordCard_0")); }));
    EXPECT_FALSE(visible(QStringLiteral("orderRecordHead")));
    ASSERT_TRUE(harness->waitFor([] { return SpManager::getString(QStringLiteral("orderShowType")) == QLatin1String("1"); }));
    closePage();
    logic = openPage();
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return visible(QStringLiteral("orderRecordCard_0")); })) << "kept over a restart";
    tap("orderDetailShowType_1");
    ASSERT_TRUE(harness->waitFor([&] { return visible(QStringLiteral("orderRecordRowFill_0")); }));
    EXPECT_EQ(logic->orderShowType(), QStringLiteral("0"));

    // A pick-up number: the menu names the search, the text reloads after its quiet second.
    chooseMenu("orderDetailQueryType", 1); // the pick-up number
    EXPECT_EQ(harness->find(QStringLiteral("orderDetailSearch"))->property("hint").toString(),
              Messages::text("inputPickupNumber"));
    const int before = listRequests();
    typeKeys("orderDetailSearch", QStringLiteral("101"));
    EXPECT_EQ(logic->shortCode(), QStringLiteral("101"));
    clock.advance(OrderDetailMainLogic::searchQuietMs);
    ASSERT_TRUE(settled(logic, before + 1));
    const nlohmann::ordered_json searched = lastBody("shop/tessaryBusi/v1/listCashierOrder");
    EXPECT_EQ(searched["shortCode"], "101");
    EXPECT_EQ(searched["queryType"], "1");

    // The "paid" tab.
    tap("orderStateTab_2");
    ASSERT_TRUE(settled(logic, before + 2));
    const nlohmann::ordered_json paid = lastBody("shop/tessaryBusi/v1/listCashierOrder");
    EXPECT_EQ(paid["orderStatus"], nlohmann::ordered_json({"3"}));
    EXPECT_EQ(paid["shortCode"], "101");

    // The export, behind its right, into the file the dialog names.
    const QString target = QDir(home.path()).filePath(QStringLiteral("orders.xls"));
    files->answerPath(target);
    server.setReply(kExport, FakeReply::closeDelimited("sheet"));
    tap("orderDetailExport");
    ASSERT_TRUE(harness->waitFor([&] { return QFile::exists(target) && server.requestsTo(kExport).size() == 1; }));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::orderOrderExport);
    ASSERT_EQ(files->calls.size(), 1);
    EXPECT_TRUE(files->calls.first().proposedName.endsWith(QLatin1String(".xls")));
    const nlohmann::ordered_json exported = nlohmann::ordered_json::parse(server.requestsTo(kExport).first().body.toStdString());
    EXPECT_EQ(exported["orderStatus"], nlohmann::ordered_json({"3"}));
    EXPECT_FALSE(exported.contains("tel"));

    // Reset: the menus show their titles again, the "all" tab.
    tap("orderDetailReset");
    ASSERT_TRUE(settled(logic, before + 3));
    EXPECT_EQ(logic->orderStateIndex(), 0);
    EXPECT_EQ(harness->find(QStringLiteral("orderDetailQueryType"))->property("shownText").toString(), Messages::text("quanBu"));
    EXPECT_EQ(logic->shortCode(), QString());
    order_records_pictures::noWarnings(*harness);
}

// No head text is cut: the hints of every query type and of the phone, the column titles, and the
// head row within the list, in each language.
TEST_F(OrderRecordsFiltersFlowTest, EveryHeadTextShowsWholeInBothLanguages)
{
    const auto fitsItself = [&](const QString &name) {
        const QQuickItem *text = harness->find(name);
        ASSERT_NE(text, nullptr) << name.toStdString();
        EXPECT_LE(text->implicitWidth(), text->width() + 0.5)
            << name.toStdString() << ": " << text->property("text").toString().toStdString();
    };
    const auto withinList = [&](const char *name) {
        const QQuickItem *item = harness->find(QString::fromLatin1(name));
        const QQuickItem *list = harness->find(QStringLiteral("orderRecord"));
        ASSERT_TRUE(item && list) << name;
        EXPECT_LE(item->mapToItem(list, QPointF(item->width(), 0)).x(), list->width()) << name;
    };
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        server.setReply(kList, FakeReply::envelope("00", "ok", ordersPage(3)));
        ASSERT_NE(openPage(), nullptr);
        for (int column = 0; column < 8; ++column)
            fitsItself(QStringLiteral("orderRecordCaption_%1").arg(column));
        fitsItself(QStringLiteral("orderDetailPhoneHint"));
        // The menu's own entries, then the title again.
        for (const int position : {0, 1, 2, 3, 4, 0}) {
            SCOPED_TRACE(position);
            chooseMenu("orderDetailQueryType", position);
            fitsItself(QStringLiteral("orderDetailSearchHint"));
            withinList("orderDetailPeriodBox");
            withinList("orderRecordMoreScreen");
        }
        order_records_pictures::noWarnings(*harness);
        closePage();
    }
}

// The head rows with the table and the cards with a selection, and the empty list, in each
// language.
TEST_F(OrderRecordsFiltersFlowTest, ThePicturesInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        server.setReply(kList, FakeReply::envelope("00", "ok", ordersPage(3)));
        OrderDetailMainLogic *logic = openPage();
        ASSERT_NE(logic, nullptr);
        tap("orderRecordRow_1");
        ASSERT_TRUE(harness->waitFor([&] { return logic->selectedOrderNo() == QLatin1String("NO1"); }));
        snapshot("order_records_table", language, country);
        logic->changeShowType();
        ASSERT_TRUE(harness->waitFor([&] { return visible(QStringLiteral("orderRecordCard_1")); }));
        snapshot("order_records_cards", language, country);
        logic->changeShowType();
        server.setReply(kList, FakeReply::envelope("00", "ok", ordersPage(0)));
        tap("orderStateTab_4");
        ASSERT_TRUE(harness->waitFor([&] { return logic->rowCount() == 0 && !logic->refresherHelp()->busy(); }));
        ASSERT_TRUE(harness->waitFor([&] { return visible(QStringLiteral("orderRecordEmpty")); }));
        snapshot("order_records_no_orders", language, country);
        order_records_pictures::noWarnings(*harness);
        closePage();
    }
}

} // namespace records_filters_flow

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderRecordsFiltersFlowTest);
