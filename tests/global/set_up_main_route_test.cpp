// The settings page's route through the program's wiring: its binding makes the device settings
// controller before the page's own, and leaving the page releases it with its weight listener.
#include "module/peripheral/scale/physics_devices_logic.h"

#include "event_wait.h"
#include "temp_home.h"
#include "global/app_service_hooks.h"
#include "net/local/sp_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

constexpr auto devicesType = "PhysicsDevicesLogic";

TEST(SetUpMainRoute, makesTheDeviceControllerFirstAndLeavingReleasesItsWeightListener)
{
    TempHome home;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    AppServiceHooks::install();
    ControllerRegistry &registry = ControllerRegistry::instance();
    ASSERT_TRUE(ControllerRegistry::hasFactory(QString::fromLatin1(devicesType)));

    // The page's own controller has not landed yet: a stand-in notes what was made before it.
    int pageControllers = 0;
    bool devicesMadeBefore = false;
    ControllerRegistry::registerFactory(QStringLiteral("SetUpMainLogic"), [&] {
        ++pageControllers;
        devicesMadeBefore = ControllerRegistry::instance().isCreated(QString::fromLatin1(devicesType));
        return new QObject();
    });

    AppNavigator &navigator = AppNavigator::instance();
    navigator.push(QStringLiteral("/moreView"));
    navigator.push(QStringLiteral("/setUpMain"));
    EXPECT_EQ(pageControllers, 1);
    EXPECT_TRUE(devicesMadeBefore);

    QPointer<PhysicsDevicesLogic> logic = qobject_cast<PhysicsDevicesLogic *>(registry.find(QString::fromLatin1(devicesType)));
    ASSERT_TRUE(logic);
    ASSERT_TRUE(waitForEvents([&] { return logic->weightSubscription().isActive(); }));
    EXPECT_TRUE(logic->state()->deviceNames().isEmpty());
    const EventSubscription listening = logic->weightSubscription();
    QSignalSpy heard(logic.data(), &PhysicsDevicesLogic::weightHeard);
    EventBusUtil::fire(WeightEvent());
    ASSERT_TRUE(waitForEvents([&] { return heard.count() == 1; }));

    ASSERT_TRUE(navigator.pop());
    EXPECT_FALSE(registry.contains(QString::fromLatin1(devicesType)));
    EXPECT_FALSE(registry.contains(QStringLiteral("SetUpMainLogic")));
    ASSERT_TRUE(waitForEvents([&] { return logic.isNull(); }));
    EXPECT_FALSE(listening.isActive());
    // A later reading reaches nobody: a listener left behind would call into the freed controller.
    EventBusUtil::fire(WeightEvent());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.count(), 1);
}

} // namespace
