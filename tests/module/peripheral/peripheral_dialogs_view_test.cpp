// The scale and price display dialogs opened through their entries on the dialog stage, with a
// pseudo-terminal as the device behind the mapped port; timers on the fake clock.
#include "module/peripheral/display/digital_display_setup_main_logic.h"
#include "module/peripheral/display/serial_util.h"
#include "module/peripheral/peripheral_device_names.h"
#include "module/peripheral/peripheral_dialog_utils.h"
#include "module/peripheral/scale/electronic_scale_connect_logic.h"
#include "module/peripheral/scale/electronic_scale_setup_main_logic.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"

#include "fake_clock.h"
#include "feature_stage.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "log_capture.h"
#include "module/config/order_meal_hooks.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pty_pair.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"
#include "utils/deployment_config.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

const QUrl peripheralStageUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));

QByteArray scaleFrame(const char *body10)
{
    QByteArray f("\x01\x02S");
    f.append(body10, 10).append("\x03\x04x", 3);
    return f;
}

class PeripheralDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        ASSERT_TRUE(scalePty.isValid() && displayPty.isValid());
        DeploymentConfig::instance().set(QStringLiteral("serial/COM3"), scalePty.slavePath());
        DeploymentConfig::instance().set(QStringLiteral("serial/COM2"), displayPty.slavePath());
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        if (harness)
            harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoro::waitFor(ElectronicScaleWeightProvider::instance().close());
        harness.reset();
        DeploymentConfig::instance().clear();
        AppClock::setSource(nullptr);
    }
    void load(const char *language, const char *country)
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        const QSize size(1920, 1080);
        harness->setWindowSize(size);
        ScreenScale::instance().setWindowWidth(size.width());
        DialogUtils::setScreenSize(QSizeF(size));
        ASSERT_TRUE(harness->load(peripheralStageUrl)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        harness->processEvents();
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            harness->processEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    template <typename T> T *logicOf(const char *view) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(view));
        return item ? qobject_cast<T *>(item->property("logic").value<QObject *>()) : nullptr;
    }
    QString text(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    bool gone(const char *view)
    {
        return harness->waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return harness->find(QString::fromLatin1(view)) == nullptr;
        });
    }
    void saveDisplayOnCom2()
    {
        const DigitalDisplayModel display{QStringLiteral("建兴"), QStringLiteral("1"), true, QStringLiteral("COM2"),
                                          QStringLiteral("2400")};
        QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::digitalDisplaySaveKey), display.toJson()));
    }
    QByteArray displayReceived()
    {
        settle();
        return displayPty.readAvailable();
    }

    TempHome home;
    FakeClock clock;
    LogCapture logs;
    RecordingToastPresenter toasts;
    PtyPair scalePty;
    PtyPair displayPty;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(PeripheralDialogsTest, theScaleIsChosenConnectedShowsItsWeightInGramsAndIsSaved)
{
    saveDisplayOnCom2();
    load("zh", "CN");
    ElectronicScaleDialogUtils::showElectronicScaleAlertDialog();
    settle();
    auto *setup = logicOf<ElectronicScaleSetupMainLogic>("electronicScaleSetupMain");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(text("scaleSetupNext"), Messages::text(QStringLiteral("electronic_scale_setup_confirm")));
    ASSERT_TRUE(harness->click("scaleSwitch"));
    settle();
    EXPECT_TRUE(setup->isScaleOn());
    EXPECT_EQ(text("scaleSetupNext"), Messages::text(QStringLiteral("electronic_scale_setup_next")));
    // The display's port is marked and cannot be chosen.
    EXPECT_EQ(setup->ports().at(1), QStringLiteral("COM2(已被数字客显占用)"));
    setup->changeSelectCOM(1);
    EXPECT_EQ(setup->selectedPort(), std::nullopt);
    // The generic type is preselected at 9600, shown and used alike.
    ASSERT_TRUE(setup->selectedScale());
    EXPECT_EQ(setup->selectedScale()->type, QStringLiteral("3"));
    EXPECT_EQ(setup->selectedScale()->baudRate, QStringLiteral("9600"));
    EXPECT_EQ(setup->selectedBaudRateText(), QStringLiteral("9600"));

    // "next" without a port: its toast, nothing opens.
    ASSERT_TRUE(harness->click("scaleSetupNext"));
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("digital_display_setup_select_com_tips"))});
    ASSERT_TRUE(harness->click("scaleType2"));
    setup->changeSelectCOM(2);
    settle();
    ASSERT_TRUE(harness->click("scaleSetupNext"));
    settle();
    auto *connect = logicOf<ElectronicScaleConnectLogic>("electronicScaleConnect");
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(ElectronicScaleWeightProvider::instance().isConnect());
    EXPECT_TRUE(toasts.messages().contains(Messages::text(QStringLiteral("electronic_scale_setup_connect_success"))));

    // Saving before a reading is refused.
    toasts.toasts.clear();
    ASSERT_TRUE(harness->click("scaleConnectSave"));
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("electronic_scale_setup_get_weight_fail_tips"))});
    EXPECT_FALSE(SpManager::getObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey)));

    scalePty.write(scaleFrame("+000.750kg"));
    settle();
    EXPECT_EQ(text("scaleShownWeight"), QStringLiteral("750"));

    toasts.toasts.clear();
    ASSERT_TRUE(harness->click("scaleConnectSave"));
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("electronic_scale_setup_save_success_tips"))});
    const auto saved = SerialDeviceModel::fromJson(*SpManager::getObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->toJson().dump(), R"({"name":"通用","type":"3","select":true,"com":"COM3","baudRate":"9600"})");
    EXPECT_EQ(PeripheralDeviceNames::instance().electronicScaleName, QStringLiteral("通用、COM3、9600"));
    EXPECT_TRUE(gone("electronicScaleConnect"));
    EXPECT_TRUE(gone("electronicScaleSetupMain"));
    EXPECT_FALSE(ElectronicScaleWeightProvider::instance().isConnect()) << "closing the dialog closes the port";

    // Switching the scale off forgets it.
    ElectronicScaleDialogUtils::showElectronicScaleAlertDialog();
    settle();
    setup = logicOf<ElectronicScaleSetupMainLogic>("electronicScaleSetupMain");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->selectedPort(), QStringLiteral("COM3"));
    ASSERT_TRUE(harness->click("scaleSwitch"));
    settle();
    EXPECT_FALSE(SpManager::getObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey)));
    EXPECT_EQ(PeripheralDeviceNames::instance().electronicScaleName, QString());
}

TEST_F(PeripheralDialogsTest, reconnectsWait200TimesTheAttemptUntilAReadingArrives)
{
    load("zh", "CN");
    ElectronicScaleConnectLogic logic;
    logic.onInit();
    const ElectronicScaleListModel scale{QStringLiteral("通用"), QStringLiteral("3"), true, QStringLiteral("COM3"),
                                         QStringLiteral("9600")};
    QCoro::waitFor(logic.connectDevice(scale));
    ASSERT_TRUE(ElectronicScaleWeightProvider::instance().isConnect());

    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EventBusUtil::firRefreshElectronicScaleReconnect();
        settle();
        EXPECT_FALSE(ElectronicScaleWeightProvider::instance().isConnect());
        const QString line = QStringLiteral("重试次数:") + QString::number(attempt);
        clock.advance(attempt * 200 - 1);
        EXPECT_TRUE(logs.matching(line).isEmpty());
        clock.advance(1);
        settle();
        EXPECT_EQ(logs.matching(line).size(), 1);
        EXPECT_TRUE(ElectronicScaleWeightProvider::instance().isConnect());
    }
    // A reading brings the next wait back to 200 ms.
    scalePty.write(scaleFrame("+000.500kg"));
    settle();
    EXPECT_EQ(logic.shownWeight(), QStringLiteral("500"));
    EXPECT_EQ(logic.reconnectAttempt(), 1);

    // A vanished device closes the port.
    scalePty.closeMaster();
    EXPECT_TRUE(harness->waitFor([] { return !ElectronicScaleWeightProvider::instance().isConnect(); }));
    logic.onClose();
}

TEST_F(PeripheralDialogsTest, theDisplayShowsTheTestAmountIsSavedOnCorrectAndStaysDarkOnceSwitchedOff)
{
    load("zh", "CN");
    FeatureStage::install("peripheral");
    DigitalDisplayDialogUtils::showDigitalDisplayAlertDialog();
    settle();
    auto *logic = logicOf<DigitalDisplaySetupMainLogic>("digitalDisplaySetupMain");
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(harness->click("displaySwitch"));
    settle();
    EXPECT_TRUE(logic->isDisplayOn());

    // Confirm with a brand but no test: refused.
    ASSERT_TRUE(harness->click("displayBrand0"));
    logic->changeSelectCOM(1);
    settle();
    ASSERT_TRUE(harness->click("displayConfirm"));
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("digital_display_setup_show_test_amount_tips"))});

    // The test: the clear byte, 100 ms later the test amount, then the question.
    toasts.toasts.clear();
    ASSERT_TRUE(harness->click("displayShowTest"));
    EXPECT_EQ(displayReceived(), QByteArray(1, '\x0C'));
    clock.advance(100);
    EXPECT_EQ(displayReceived(), QByteArray("\x1BQA8.88\r"));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("simpleAlertDialog")) != nullptr; }));
    EXPECT_EQ(text("simpleAlertConfirm"), QStringLiteral("正确"));
    ASSERT_TRUE(harness->click("simpleAlertConfirm"));
    EXPECT_EQ(displayReceived(), QByteArray("\x1BQA0.00\r"));
    clock.advance(100);
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("digital_display_setup_save_success"))});
    const auto saved = SerialUtil::getLocalSaveDigitalDisplayModel();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->toJson().dump(), R"({"name":"建兴","type":"1","select":true,"com":"COM2","baudRate":"2400"})");
    EXPECT_EQ(PeripheralDeviceNames::instance().digitalDisplayName, QStringLiteral("建兴、COM2、2400"));
    EXPECT_TRUE(gone("digitalDisplaySetupMain"));

    // The carts' amounts now reach the saved display.
    order_meal_out::writePriceDisplay(QStringLiteral("45.60"));
    EXPECT_EQ(displayReceived().toHex(' '), QByteArray("1b 51 41 34 35 2e 36 30 0d"));

    // Switched off in the dialog: "0.00", the port released; later amounts are not written.
    DigitalDisplayDialogUtils::showDigitalDisplayAlertDialog();
    settle();
    ASSERT_TRUE(harness->click("displaySwitch"));
    EXPECT_EQ(displayReceived(), QByteArray("\x1BQA0.00\r"));
    clock.advance(100);
    settle();
    EXPECT_FALSE(SerialUtil::instance().hasPort());
    EXPECT_FALSE(SerialUtil::getLocalSaveDigitalDisplayModel());
    order_meal_out::writePriceDisplay(QStringLiteral("12.00"));
    EXPECT_TRUE(displayReceived().isEmpty());
}

TEST_F(PeripheralDialogsTest, aWrongAnswerNeedsANewTestAndTheScalePortIsMarked)
{
    const ElectronicScaleListModel scale{QStringLiteral("通用"), QStringLiteral("3"), true, QStringLiteral("COM1"),
                                         QStringLiteral("9600")};
    QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey), scale.toJson()));
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), true));
    load("zh", "CN");
    DigitalDisplayDialogUtils::showDigitalDisplayAlertDialog();
    settle();
    auto *logic = logicOf<DigitalDisplaySetupMainLogic>("digitalDisplaySetupMain");
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->ports().at(0), QStringLiteral("COM1(已被电子秤占用)"));

    // Without a choice, each missing part has its toast.
    ASSERT_TRUE(harness->click("displayShowTest"));
    ASSERT_TRUE(harness->click("displayBrand1"));
    ASSERT_TRUE(harness->click("displayShowTest"));
    settle();
    EXPECT_EQ(toasts.messages(), (QStringList{Messages::text(QStringLiteral("digital_display_setup_select_tips")),
                                              Messages::text(QStringLiteral("digital_display_setup_select_com_tips"))}));
    logic->changeSelectCOM(1);
    ASSERT_TRUE(harness->click("displayShowTest"));
    clock.advance(100);
    settle();
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("simpleAlertCancel")) != nullptr; }));
    EXPECT_TRUE(logic->isTested());
    ASSERT_TRUE(harness->click("simpleAlertCancel"));
    settle();
    EXPECT_FALSE(logic->isTested());

    // Tested again; the rate changes while the question is open: "correct" no longer saves.
    ASSERT_TRUE(harness->click("displayShowTest"));
    clock.advance(100);
    settle();
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("simpleAlertConfirm")) != nullptr; }));
    EXPECT_TRUE(logic->isTested());
    toasts.toasts.clear();
    logic->changeSelectBaudRate(3);
    EXPECT_FALSE(logic->isTested());
    ASSERT_TRUE(harness->click("simpleAlertConfirm"));
    clock.advance(100);
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("digital_display_setup_show_test_amount_tips"))});
    EXPECT_FALSE(SerialUtil::getLocalSaveDigitalDisplayModel());
}

// Reference pictures of the three dialogs as a cashier sees them, in both languages.
class PeripheralDialogsShotTest : public PeripheralDialogsTest,
                                  public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(PeripheralDialogsShotTest, referencePictures)
{
    const auto [language, country] = GetParam();
    const QString suffix = QStringLiteral("%1_%2_1920.png").arg(QString::fromLatin1(language), QString::fromLatin1(country));
    saveDisplayOnCom2();
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), true));
    load(language, country);

    ElectronicScaleDialogUtils::showElectronicScaleAlertDialog();
    settle();
    auto *setup = logicOf<ElectronicScaleSetupMainLogic>("electronicScaleSetupMain");
    ASSERT_NE(setup, nullptr);
    setup->changeSelectCOM(2);
    settle();
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("peripheral/scale_setup_") + suffix, 0.01));

    ASSERT_TRUE(harness->click("scaleSetupNext"));
    settle();
    scalePty.write(scaleFrame("+001.234kg"));
    settle();
    EXPECT_EQ(text("scaleShownWeight"), QStringLiteral("1234"));
    toasts.toasts.clear();
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("peripheral/scale_connect_") + suffix, 0.01));
    ASSERT_TRUE(harness->click("scaleConnectClose"));
    ASSERT_TRUE(harness->click("scaleSetupClose"));
    EXPECT_TRUE(gone("electronicScaleSetupMain"));

    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), true));
    DigitalDisplayDialogUtils::showDigitalDisplayAlertDialog();
    settle();
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("peripheral/display_setup_") + suffix, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Languages, PeripheralDialogsShotTest,
                         ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}),
                         [](const auto &info) { return std::string(info.param.first) + info.param.second; });

} // namespace
