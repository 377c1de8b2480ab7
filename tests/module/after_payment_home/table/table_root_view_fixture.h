#pragma once

// The program's root view at 1920 x 1080 over the table screen's fixture: the shop's payment
// methods loaded first as a login loads them, loading the view past the splash, switching the
// language, letting the fake clock and the frames settle, and finding and tapping the items that
// lie on screen (the pages beside the current one hold items of the same names).

#include "table_test_fixture.h"

#include "global/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "net/local/local_repository.h"
#include "pub/manager/common_data_manager.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

#include <QTest>

struct TableRootViewTest : TableScreenTest {
    std::unique_ptr<QmlHarness> harness;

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
    bool tap(const QString &name)
    {
        QQuickItem *item = onScreen(name);
        return item && harness->click(item);
    }
};
