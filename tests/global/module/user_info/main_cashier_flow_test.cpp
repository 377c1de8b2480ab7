// The main-cashier switch as the program wires it, with only the merchant server and the shop
// network faked: binding asks first and starts the kitchen-display server through the re-read of
// the device, unbinding asks nothing and stops it, and a refused unbinding shows what the server
// still holds.
#include "dialog_stage_fixture.h"
#include "fake_lan_address.h"
#include "net/socket/kds_register_setup.h"

#include "global/app_start.h"
#include "net/local/local_repository.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"

#include <gtest/gtest.h>

namespace {

constexpr auto mainCashierUpdatePath = "shop/busiConfig/v1/updateDevice";
constexpr auto mainCashierDeviceInfoPath = "shop/busiConfig/v1/deviceInfo";

class MainCashierFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        AppStart::installServices();
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
        useFakeLanAddress(true);
    }
    void TearDown() override
    {
        AddDeviceManager::instance().dispose();
        WebSocketServerHandle::instance().dispose();
        useSystemLanAddress();
        DialogStageTest::TearDown();
    }
    void showRow(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        harness->rootObject()->setProperty(
            "pageSource", QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/user_info/BindPrintStage.qml")));
        ASSERT_TRUE(shown("bindPrintSwitch"));
    }
    bool switchOn() { return harness->find(QStringLiteral("bindPrintSwitch"))->property("value").toBool(); }
    void deviceSays(const char *bindPrintType)
    {
        server.setReply(QString::fromLatin1(mainCashierDeviceInfoPath),
                        FakeReply::envelope("00", "", Json{{"detail", {{"bindPrintType", bindPrintType}, {"takeoutType", "0"}}}}));
    }
    int updates() { return int(server.requestsTo(QString::fromLatin1(mainCashierUpdatePath)).size()); }

    KdsEndpoint endpoint;
};

TEST_F(MainCashierFlowTest, bindingAsksFirstAndStartsTheKitchenDisplayServer)
{
    showRow();
    EXPECT_FALSE(switchOn()); // nothing read from the server yet

    // "cancel" and a tap beside the dialog both leave the register as it is and send nothing.
    tap("bindPrintSwitch");
    ASSERT_TRUE(shown("mainCashierDialog"));
    snapshotIn("module/user_info", "main_cashier_dialog", "zh", "CN");
    tap("mainCashierCancel");
    ASSERT_TRUE(gone("mainCashierDialog"));
    tap("bindPrintSwitch");
    ASSERT_TRUE(shown("mainCashierDialog"));
    QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    harness->processEvents();
    ASSERT_TRUE(gone("mainCashierDialog"));
    EXPECT_FALSE(switchOn());
    EXPECT_EQ(updates(), 0);

    deviceSays("1");
    tap("bindPrintSwitch");
    ASSERT_TRUE(shown("mainCashierDialog"));
    tap("mainCashierDetermine");
    ASSERT_TRUE(harness->waitFor([&] { return WebSocketServerHandle::instance().serverIsRunning(); }));
    EXPECT_TRUE(switchOn());
    const Json body = lastBody(mainCashierUpdatePath);
    EXPECT_EQ(body["bindPrintType"], "1");
    EXPECT_TRUE(body.contains("takeoutType") && body["takeoutType"].is_null());
    EXPECT_TRUE(toastTexts().contains(Messages::text(QStringLiteral("commodity_updateSuccess"))));

    // Off: no question, "0", the server stops with the re-read.
    deviceSays("0");
    tap("bindPrintSwitch");
    ASSERT_TRUE(harness->waitFor([&] { return !WebSocketServerHandle::instance().serverIsRunning(); }));
    EXPECT_EQ(harness->find(QStringLiteral("mainCashierDialog")), nullptr);
    EXPECT_EQ(lastBody(mainCashierUpdatePath)["bindPrintType"], "0");
    EXPECT_FALSE(switchOn());
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// The server refuses the unbinding: the switch stays on, as the re-read of the device says.
TEST_F(MainCashierFlowTest, aRefusedUnbindingKeepsTheSwitchOn)
{
    deviceSays("1");
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    showRow();
    EXPECT_TRUE(switchOn());
    const int readsBefore = int(server.requestsTo(QString::fromLatin1(mainCashierDeviceInfoPath)).size());
    server.setReply(QString::fromLatin1(mainCashierUpdatePath), FakeReply::envelope("99", "设备不存在"));
    tap("bindPrintSwitch");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(mainCashierDeviceInfoPath)).size() > readsBefore; }));
    ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("bindPrint"))->property("logic").value<QObject *>()->property("busy").toBool(); }));
    EXPECT_TRUE(switchOn());
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("设备不存在")));
    EXPECT_TRUE(WebSocketServerHandle::instance().serverIsRunning());
}

TEST_F(MainCashierFlowTest, theDialogInEnglish)
{
    showRow("en", "US");
    tap("bindPrintSwitch");
    ASSERT_TRUE(shown("mainCashierDialog"));
    snapshotIn("module/user_info", "main_cashier_dialog", "en", "US");
}

} // namespace
