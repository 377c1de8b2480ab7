#pragma once

// The program's root view at 1920 x 1080 over the table screen's fixture: the shop's payment
// methods loaded first as a login loads them, loading the view past the splash, switching the
// language, letting the fake clock and the frames settle, and finding and tapping the items that
// lie on screen (the pages beside the current one hold items of the same names).

#include "table_test_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "global/app_start.h"
#include "intl/messages_controller.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/request_loading.h"
#include "qml/qml_harness.h"
#include "counter_devices.h"

#include <QFileInfo>
#include <QTest>

struct TableRootViewTest : TableScreenTest {
    std::unique_ptr<QmlHarness> harness;
    std::unique_ptr<PrinterSink> printer;

    // The shop's one receipt printer: network printer "d1" on 80 mm paper, its bytes caught by
    // `printer`.
    void plugPrinter()
    {
        printer = std::make_unique<PrinterSink>();
        ASSERT_TRUE(printer->listenOnFreeLoopback());
        printer->capture();
        PrinterManager::instance().resetPrinterList({sinkReceiptPrinter(*printer, QStringLiteral("d1"))});
    }

    // The staff member holds exactly these rights.
    static void grant(std::initializer_list<const char *> codes)
    {
        QList<ResourceList> rights;
        for (const char *code : codes) {
            ResourceList right;
            right.resourceCode = QString::fromLatin1(code);
            rights << right;
        }
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
    }
    // The program's own start-up services, amounts typed in yuan, and a cashier of shop S1 signed in
    // with these rights.
    static void startSignedIn(std::initializer_list<const char *> rights)
    {
        AppStart::installServices();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        grant(rights);
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S1");
        login.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(login);
    }

    // A visible page of that objectName not yet at x 0 is still sliding in.
    bool pageSliding(const QString &page) const
    {
        for (QQuickItem *item : harness->findAll(page))
            if (item->isVisible() && item->mapToScene(QPointF(0, 0)).x() != 0)
                return true;
        return false;
    }

    // The shop's payment methods as the server lists them.
    static TableJson shopPaymentRows()
    {
        const auto method = [](const char *id, const char *type, const char *name, const char *cashBox = "0") {
            return TableJson{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                             {"source", "3"}, {"status", "1"}, {"cashBoxOpen", cashBox}};
        };
        return TableJson::array({method("c1", "1", "现金", "1"), method("s1", "2", "扫码支付"),
                                 method("m1", "3", "会员支付"), method("k1", "8", "挂账")});
    }

    // --- The shop's goods: the ordering page's browser lists them, a tap fetches one's detail. ---
    // A simple goods of the list reply, with its one SKU "sku-<spuId>" at that price.
    static TableJson goodsRow(const char *spuId, const char *name, qint64 price, const char *groupId = "G1")
    {
        return {{"spuId", spuId}, {"spuName", name}, {"spuType", "0"}, {"groupId", groupId},
                {"spuDefSalePrice", price}, {"spuDefSkuId", std::string("sku-") + spuId}, {"unitName", "份"}};
    }
    // Its detail as "shop/goodsSearch/v1/queryGoodsSpu" answers it; the SKU's barcode is
    // "barcode-<spuId>".
    static TableJson goodsDetail(const TableJson &row)
    {
        const std::string spuId = row["spuId"];
        return {{"spuId", spuId}, {"spuName", row["spuName"]}, {"spuType", "0"}, {"groupId", row["groupId"]},
                {"unitName", row["unitName"]}, {"status", "1"},
                {"skuList", TableJson::array({{{"skuId", "sku-" + spuId}, {"spuId", spuId}, {"skuName", row["spuName"]},
                                               {"salePrice", row["spuDefSalePrice"]}, {"isDefault", "1"},
                                               {"status", "1"}, {"skuBarcode", "barcode-" + spuId}}})}};
    }
    static TableJson shopGoodsGroups()
    {
        return TableJson::array(
            {{{"groupId", "G1"}, {"groupName", "热菜"}, {"groupType", "1"},
              {"spuList", TableJson::array({goodsRow("chicken", "宫保鸡丁 Kung pao chicken", 3800),
                                             goodsRow("tofu", "麻婆豆腐 Mapo tofu", 2600),
                                             goodsRow("rice", "米饭 Rice", 200)})}},
             {{"groupId", "G2"}, {"groupName", "饮品"}, {"groupType", "1"},
              {"spuList", TableJson::array({goodsRow("plum", "酸梅汤 Plum drink", 800, "G2")})}}});
    }
    // The list of `groups`, as the ordering page's browser asks for it.
    void serveGoods(const TableJson &groups)
    {
        server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", {{"rows", groups}}));
    }
    // The details of these goods, answered in this order: a test hands in the goods whose details
    // the program will ask for (a tap on a goods not yet cached, a must-order item), in the order
    // it will ask.
    void queueGoodsDetails(const TableJson &rows)
    {
        for (const TableJson &row : rows)
            server.enqueueReply("shop/goodsSearch/v1/queryGoodsSpu", FakeReply::envelope("00", "ok", {{"detail", goodsDetail(row)}}));
    }
    void SetUp() override
    {
        TableScreenTest::SetUp();
        // What the login page and a login load besides the tables: the countries to sign in from,
        // the payment methods, and no cashier activity.
        server.setReply("shop/basedataManage/v1/listAvailableCountries",
                        FakeReply::envelope("00", "ok", {{"countryVoList", TableJson::array({{{"countryCode", "CN"},
                                                                                              {"countryName", "中国"},
                                                                                              {"countryDialCode", "86"}}})}}));
        server.setReply("shop/shopManage/v1/shopPaymentList", FakeReply::envelope("00", "ok", {{"rows", shopPaymentRows()}}));
        server.setReply("marketing/market/v1/cashierActList", FakeReply::envelope("00", "ok", {{"data", TableJson::array()}}));
        // The goods that the ordering page's browser shows.
        serveGoods(shopGoodsGroups());
        // The login's data load, before a test sets lists of its own: the checkouts offer the
        // methods it sorts out.
        QCoro::waitFor(ProgressDialogLogic::queryPaymentList());
        ASSERT_TRUE(CommonDataManager::instance().shopPaymentList());
        ASSERT_FALSE(CommonDataManager::instance().shopPaymentList()->empty());
    }
    void TearDown() override
    {
        closeRoot();
        TableScreenTest::TearDown();
    }
    // The pages leave before the root view goes (to a route without a splash that would wait).
    void closeRoot()
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        if (harness) {
            harness->processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            harness.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void language(const char *lang, const char *country)
    {
        QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(lang)));
        QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
    }
    void loadRoot()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        // The program's window is transparent: whatever no page paints shows the desktop behind
        // it, here black, so that the pictures show an unpainted area.
        harness->window()->setColor(Qt::black);
        // The splash gives way to the login page first; a login then opens the tables.
        if (AppNavigator::instance().currentRoute() == QStringLiteral("/"))
            ASSERT_TRUE(until([&] {
                clock.advance(100);
                return AppNavigator::instance().currentRoute() == QStringLiteral("/login");
            }));
    }
    void settle()
    {
        clock.advance(600);
        harness->processEvents();
        QTest::qWait(30);
        harness->processEvents();
    }
    // The item of that name that lies on screen.
    QQuickItem *onScreen(const QString &name) const
    {
        for (QQuickItem *item : harness->findAll(name)) {
            if (!item->isVisible() || item->width() <= 0)
                continue;
            const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (c.x() >= 0 && c.y() >= 0 && c.x() < 1920 && c.y() < 1080)
                return item;
        }
        return nullptr;
    }
    // A tap under the loading overlay of a request reaches only the overlay: as a cashier does, the
    // tap waits for the overlay to go (on a loaded machine a reply comes later than the next tap).
    bool tap(const QString &name)
    {
        QTest::qWaitFor([] { return !RequestLoading::isShown(); }, 10000);
        QQuickItem *item = onScreen(name);
        return item && harness->click(item);
    }
    // The text of the part of that name in the container on screen (a table card: its status,
    // guests, time, amount); empty when the part is hidden.
    QString textIn(const QString &card, const char *part) const
    {
        QQuickItem *c = onScreen(card);
        if (!c)
            return QStringLiteral("<no card>");
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(part)))
            if (c->isAncestorOf(item))
                return item->isVisible() ? item->property("text").toString() : QString();
        return QStringLiteral("<no part>");
    }
    // The open dialogs drawn by that view (its QML file's base name).
    QList<NavEntry> dialogs(const QString &view) const
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && QFileInfo(e.source.path()).baseName() == view)
                out << e;
        return out;
    }
    // The pay tile on screen with that method name.
    QQuickItem *payTile(const QString &name) const
    {
        for (QQuickItem *item : harness->findAll(QStringLiteral("payTypeName")))
            if (item->isVisible() && item->property("text").toString() == name)
                return item;
        return nullptr;
    }
    // Every QML warning of the view so far fails the case.
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};
