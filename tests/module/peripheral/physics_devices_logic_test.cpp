// The device settings controller of the settings page: what it reads on start, the weight readings
// it listens for until it closes, and the device names it lists.
#include "module/peripheral/scale/physics_devices_logic.h"

#include "event_wait.h"
#include "temp_home.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

struct StoredScaleSettings {
    const char *name;
    std::optional<bool> scaleSwitch;
    std::optional<bool> continuousSwitch;
    std::optional<QString> type;
    bool readSwitch;
    bool readContinuous;
    const char *readType;
};

class PhysicsDevicesLogicTest : public ::testing::TestWithParam<StoredScaleSettings> {
protected:
    void SetUp() override { ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr); }
    TempHome home;
};

// Runs the bus's deliveries of what was fired so far (each is one queued call).
void deliverFiredEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

// onInit reads both scale switches and the driver type as stored, or their defaults (off, off,
// "daHua"); on this platform the driver's service finds no device.
TEST_P(PhysicsDevicesLogicTest, readsTheScaleSettingsAndListsNoDevice)
{
    const StoredScaleSettings &stored = GetParam();
    if (stored.scaleSwitch)
        QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), *stored.scaleSwitch));
    if (stored.continuousSwitch)
        QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch),
                                          *stored.continuousSwitch));
    if (stored.type)
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spElectronicType), *stored.type));

    PhysicsDevicesLogic logic;
    EXPECT_TRUE(logic.state()->devices().isEmpty());
    EXPECT_TRUE(logic.state()->deviceNames().isEmpty());
    QSignalSpy refreshed(logic.state(), &PhysicsDevicesState::changed);
    logic.onInit();
    EXPECT_EQ(logic.electronicScaleSwitch(), stored.readSwitch);
    EXPECT_EQ(logic.continuousWeighSwitch(), stored.readContinuous);
    EXPECT_EQ(logic.electronicType(), QString::fromLatin1(stored.readType));
    EXPECT_TRUE(logic.state()->devices().isEmpty());
    EXPECT_TRUE(logic.state()->deviceNames().isEmpty());
    EXPECT_EQ(refreshed.count(), 1) << "the page refreshes once after the look-up";
}

INSTANTIATE_TEST_SUITE_P(
    StoredOrDefault, PhysicsDevicesLogicTest,
    ::testing::Values(StoredScaleSettings{"defaults", {}, {}, {}, false, false, "daHua"},
                      StoredScaleSettings{"allOn", true, true, QStringLiteral("aoJia"), true, true, "aoJia"},
                      StoredScaleSettings{"mixed", true, false, QStringLiteral("other"), true, false, "other"}),
    [](const ::testing::TestParamInfo<StoredScaleSettings> &info) { return std::string(info.param.name); });

// The weight readings reach the controller from onInit to onClose, once each; a second start
// listens once, not twice; the destructor closes a controller nobody closed.
TEST(PhysicsDevicesLogic, listensForWeightReadingsFromStartToClose)
{
    TempHome home;
    auto *logic = new PhysicsDevicesLogic();
    QSignalSpy heard(logic, &PhysicsDevicesLogic::weightHeard);
    EventBusUtil::fire(WeightEvent());
    deliverFiredEvents();
    EXPECT_EQ(heard.count(), 0) << "not listening before the start";

    logic->onInit();
    logic->onInit();
    ASSERT_TRUE(logic->weightSubscription().isActive());
    EventBusUtil::fire(WeightEvent());
    EXPECT_TRUE(waitForEvents([&] { return heard.count() >= 1; }));
    deliverFiredEvents();
    EXPECT_EQ(heard.count(), 1);

    logic->onClose();
    EXPECT_FALSE(logic->weightSubscription().isActive());
    EventBusUtil::fire(WeightEvent());
    deliverFiredEvents();
    EXPECT_EQ(heard.count(), 1);

    logic->onInit();
    const EventSubscription listening = logic->weightSubscription();
    ASSERT_TRUE(listening.isActive());
    delete logic;
    EXPECT_FALSE(listening.isActive());
    // Delivered after the controller is gone: it reaches nobody (a live subscription would call into
    // the freed controller).
    EventBusUtil::fire(WeightEvent());
    deliverFiredEvents();
}

// A device's name is its product name, a blank and its maker, missing parts empty.
TEST(PhysicsDevicesState, namesEachDeviceByProductAndMaker)
{
    USBListEntity scale;
    scale.productName = QStringLiteral("ACS-15");
    scale.manufacturer = QStringLiteral("Dahua");
    USBListEntity unnamed;
    unnamed.manufacturer = QStringLiteral("Aclas");
    PhysicsDevicesState state;
    state.setDevices({scale, unnamed});
    ASSERT_EQ(state.devices().size(), 2);
    EXPECT_EQ(state.deviceNames(), (QStringList{QStringLiteral("ACS-15 Dahua"), QStringLiteral(" Aclas")}));
    state.setDevices({});
    EXPECT_TRUE(state.deviceNames().isEmpty());
}

// Found through the registry by its name, made by the factory the wiring registers, and started on
// the next turn as a route's controller.
TEST(PhysicsDevicesLogic, theRegisteredFactoryMakesAControllerThatStartsOnTheNextTurn)
{
    TempHome home;
    PhysicsDevicesLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    ASSERT_TRUE(registry.put(QStringLiteral("PhysicsDevicesLogic"), QString(), 9));
    PhysicsDevicesLogic *logic = PhysicsDevicesLogic::to();
    ASSERT_NE(logic, nullptr);
    EXPECT_FALSE(logic->weightSubscription().isActive()) << "started on the next turn, not in the factory";
    EXPECT_TRUE(waitForEvents([&] { return logic->weightSubscription().isActive(); }));
    EXPECT_EQ(logic->electronicType(), QStringLiteral("daHua"));
    registry.releaseOwner(9);
    EXPECT_FALSE(registry.contains(QStringLiteral("PhysicsDevicesLogic")));
}
