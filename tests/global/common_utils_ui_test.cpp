#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/manager/shop_manager.h"
#include "utils/common_utils.h"

#include <gtest/gtest.h>

namespace {
// The registry stores any type that has a factory; a bare QObject stands for the goods browser.
void registerStandIns()
{
    for (const char *type : {"ListGoodsSpuController", "LabelSelectorLogic"}) {
        const QString name = QString::fromLatin1(type);
        if (!ControllerRegistry::hasFactory(name))
            ControllerRegistry::registerFactory(name, [] { return new QObject(); });
    }
}
} // namespace

// The browser counts only under the tag of the mode the shop is in now.
TEST(CommonUtilsUi, RegisteredControllersFollowTheBusinessMode)
{
    registerStandIns();
    constexpr int owner = 4242;
    ControllerRegistry &registry = ControllerRegistry::instance();
    ShopManager &shop = ShopManager::instance();

    registry.put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after"), owner);
    registry.put(QStringLiteral("LabelSelectorLogic"), QStringLiteral("label_selector_advance"), owner);

    shop._shopBusinessModeType = ShopBusinessModeType::dinner;
    EXPECT_TRUE(CommonUtils::isRegisteredListGoodsSpuController());
    EXPECT_FALSE(CommonUtils::isRegisteredLabelSelectorLogic());

    shop._shopBusinessModeType = ShopBusinessModeType::fastFood;
    EXPECT_FALSE(CommonUtils::isRegisteredListGoodsSpuController());
    EXPECT_TRUE(CommonUtils::isRegisteredLabelSelectorLogic());

    registry.releaseOwner(owner);
    EXPECT_FALSE(CommonUtils::isRegisteredLabelSelectorLogic());
}

// The top entry is reported, a dialog as a dialog, and asking changes nothing.
TEST(CommonUtilsUi, GetRoutesGivesTheTopEntryWithoutTouchingTheStack)
{
    AppNavigator &nav = AppNavigator::instance();
    nav.start(QStringLiteral("/"));
    nav.push(QStringLiteral("/notFound"));
    QList<NavEntry> routes = CommonUtils::getRoutes();
    ASSERT_EQ(routes.size(), 1);
    EXPECT_EQ(routes.first().name, QStringLiteral("/notFound"));
    EXPECT_FALSE(routes.first().dialog);

    const int dialog = nav.showDialog(QUrl(QStringLiteral("qrc:/Cashier/web/UnKnowPage.qml")));
    const QStringList before = nav.names();
    routes = CommonUtils::getRoutes();
    ASSERT_EQ(routes.size(), 1);
    EXPECT_TRUE(routes.first().dialog);
    EXPECT_EQ(routes.first().id, dialog);
    EXPECT_EQ(nav.names(), before);
    nav.closeDialog(dialog);
}
