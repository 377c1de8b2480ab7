// The peripheral section's device texts: a saved record shown as its name, port and rate joined
// by "、", none without a record, and a report of the same text rebuilding nothing.
#include "module/more/peripheral_manager_logic.h"

#include "temp_home.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace peripheral_manager_logic_test {

TEST(PeripheralManagerLogic, showsTheSavedDevicesAndRebuildsOnlyOnAChange)
{
    TempHome home;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    PeripheralManagerLogic empty;
    empty.onInit();
    EXPECT_EQ(empty.scaleText(), QString());
    EXPECT_EQ(empty.displayText(), QString());

    nlohmann::ordered_json scale{{"name", "大华"}, {"type", "1"}, {"select", true}, {"com", "COM2"}, {"baudRate", "4800"}};
    QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey), scale));
    PeripheralManagerLogic logic;
    QSignalSpy updates(&logic, &PeripheralManagerLogic::updated);
    logic.onInit();
    EXPECT_EQ(logic.scaleText(), QStringLiteral("大华、COM2、4800"));
    EXPECT_EQ(logic.displayText(), QString());
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toString(), QStringLiteral("electronicScaleName"));

    logic.refreshElectronicScaleName(QStringLiteral("大华、COM2、4800"));
    EXPECT_EQ(updates.count(), 1) << "the same text rebuilds nothing";
    logic.refreshDigitalDisplayName(QStringLiteral("客显、COM3、2400"));
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(1).at(0).toString(), QStringLiteral("digitalDisplayName"));
    logic.refreshElectronicScaleName(QString());
    EXPECT_EQ(logic.scaleText(), QString());
}

} // namespace peripheral_manager_logic_test
