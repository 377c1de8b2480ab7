#pragma once

// The More page and the settings page as a manager uses them: the program's own start-up wiring
// (AppStart::installServices) and root view (MyApp.qml) at 1920 x 1080 over a black desktop, with
// only the merchant server, the clock and the permission answers faked. A signed-in cashier of a
// mixed shop with handover and deposits on, so that every tile shows.

#include "dialog_stage_fixture.h"
#include "recording_permission_gate.h"

#include "global/app_start.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/package_info_utils.h"

#include <QQuickItem>
#include <QQuickWindow>

class MoreFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        AppStart::installServices();
        StaffPermissionHelper::setGate(&gate);
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("45");
        LoginResponseEntity login;
        login.userId = QStringLiteral("staff-7");
        login.shopId = QStringLiteral("S7");
        login.accessToken = QStringLiteral("token-7");
        UserInfoManager::instance().saveLoginInfo(login);
        ShopDetail shop;
        shop.shopId = QStringLiteral("S7");
        shop.shopName = QStringLiteral("Noodle Bar 面馆");
        UserInfoManager::instance().setShopDetail(shop);
        ShopBusiConfigDto config;
        config.handoverShiftFlag = QStringLiteral("1");
        config.isOpenDeposit = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        ShopManager::instance()._shopType = QStringLiteral("3");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    }
    void TearDown() override
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        if (harness)
            harness->processEvents();
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    // The root view past its splash, on the login page.
    void loadRoot(const char *language = "zh", const char *country = "CN")
    {
        QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(language)));
        QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        // A second load in one case starts from the splash again, as the program does.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        harness->window()->setColor(Qt::black);
        AppToast::setPresenter(&toasts);
        ASSERT_TRUE(until([&] {
            clock.advance(100);
            return AppNavigator::instance().currentRoute() == QStringLiteral("/login");
        }));
    }
    // The item of that name that lies on screen (pages below the top one hold items of the same
    // names).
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
    bool showsNow(const char *name)
    {
        return harness->waitFor([&] { return onScreen(QString::fromLatin1(name)) != nullptr; });
    }
    // Taps the item once it has come to rest on screen.
    bool tapOnScreen(const char *name)
    {
        if (!harness->settleScene())
            return false;
        QQuickItem *item = onScreen(QString::fromLatin1(name));
        const bool clicked = item && harness->click(item);
        harness->processEvents();
        return clicked;
    }
    // Moves the fake clock by `ms`, then lets the scene settle.
    void after(int ms)
    {
        clock.advance(ms);
        harness->processEvents();
    }
    QStringList routes() const
    {
        QStringList out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (!e.dialog)
                out << e.name;
        return out;
    }
    // The window drawn as `<folder>/<name>_<language>_<country>.png`, once its animations settled.
    void picture(const char *name, const char *language, const char *country, const char *folder = "module/more")
    {
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("%1/%2_%3_%4.png")
                                                             .arg(QString::fromLatin1(folder), QString::fromLatin1(name),
                                                                  QString::fromLatin1(language), QString::fromLatin1(country)),
                                        0.01));
    }

    RecordingPermissionGate gate;
};
