// The management controllers against fake screens on loopback: the search's own address is a
// 127.0.0.x address given through its replaceable source, so every candidate is a loopback
// address; silent listeners hold probes open to show how many run at once and that each ends
// after its time-out on the fake clock.
#include "event_wait.h"
#include "fake_tv_screen.h"
#include "idle_clock.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/large_screen/large_screen_add_device_loading_state.h"
#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_device_setting_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_via_ip_add_device_logic.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_client.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "shared_process.h"

namespace large_screen_add_device_logic_test {

// Accepts connections and never answers the WebSocket handshake; counts how many are open.
class SilentListener {
public:
    bool listen(const QString &address, quint16 port, int *open, int *accepted)
    {
        if (!_server.listen(QHostAddress(address), port))
            return false;
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this, open, accepted] {
            while (QTcpSocket *s = _server.nextPendingConnection()) {
                ++*open;
                ++*accepted;
                QObject::connect(s, &QTcpSocket::disconnected, s, [s, open] {
                    --*open;
                    s->deleteLater();
                });
            }
        });
        return true;
    }

private:
    QTcpServer _server;
};

class LargeScreenAddDeviceLogicTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        port = freeTvPort();
        ASSERT_NE(port, 0);
        WebSocketClient::setTvPort(port);
        LargeScreenAddDeviceLogic::setOwnAddressSource([] { return std::optional<QString>(QStringLiteral("127.0.0.200")); });
    }
    void TearDown() override
    {
        logic.reset();
        LargeScreenAddDeviceLogic::setOwnAddressSource(nullptr);
        screens.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PipelineTest::TearDown();
    }
    FakeTvScreen &screen(const QString &address, bool answers = true)
    {
        screens.push_back(std::make_unique<FakeTvScreen>(address, port));
        screens.back()->answerInfo = answers;
        screens.back()->deviceType = QStringLiteral("TV ") + address.section(u'.', 3);
        return *screens.back();
    }
    QStringList found() const
    {
        QStringList out;
        for (const auto &d : logic->searchDeviceList())
            out << d->deviceIp + u' ' + d->deviceType.value_or(QString());
        out.sort();
        return out;
    }

    TempHome home;
    RecordingToastPresenter toasts;
    quint16 port = 0;
    std::vector<std::unique_ptr<FakeTvScreen>> screens;
    std::unique_ptr<LargeScreenAddDeviceLogic> logic;
};

TEST_F(LargeScreenAddDeviceLogicTest, TheCandidatesAreTheOwnSlash24WithoutTheOwnAddress)
{
    const QStringList all = LargeScreenAddDeviceLogic::candidateAddresses(QStringLiteral("127.0.0.23"));
    ASSERT_EQ(all.size(), 253);
    EXPECT_EQ(all.first(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(all.last(), QStringLiteral("127.0.0.254"));
    EXPECT_FALSE(all.contains(QStringLiteral("127.0.0.23")));
    EXPECT_FALSE(all.contains(QStringLiteral("127.0.0.0")));
    EXPECT_FALSE(all.contains(QStringLiteral("127.0.0.255")));
    // Nothing to search without a real IPv4 address of this machine.
    for (const char *own : {"", "localhost", "127.0.0", "::1", "1.2.3.4.5", "300.1.1.1"})
        EXPECT_TRUE(LargeScreenAddDeviceLogic::candidateAddresses(QString::fromLatin1(own)).isEmpty()) << own;
}

TEST_F(LargeScreenAddDeviceLogicTest, ASearchFindsTheAnsweringScreensWithAtMost32ProbesOpen)
{
    for (const char *address : {"127.0.0.11", "127.0.0.12", "127.0.0.13"})
        ASSERT_TRUE(screen(QString::fromLatin1(address)).listen());
    // A screen that takes connections but never answers the request.
    ASSERT_TRUE(screen(QStringLiteral("127.0.0.14"), false).listen());
    int open = 0;
    int accepted = 0;
    std::vector<std::unique_ptr<SilentListener>> silent;
    for (int i = 101; i <= 150; ++i) {
        silent.push_back(std::make_unique<SilentListener>());
        ASSERT_TRUE(silent.back()->listen(QStringLiteral("127.0.0.%1").arg(i), port, &open, &accepted));
    }
    logic = std::make_unique<LargeScreenAddDeviceLogic>();
    logic->startSearchDevice();
    EXPECT_EQ(logic->openProbes(), LargeScreenAddDeviceLogic::maxOpenProbes);
    EXPECT_EQ(logic->openProbes() + logic->waitingCandidates(), 253);

    // Refused candidates go at once; answered probes end with their answer. What is left open
    // before any time passes: the screen that never answers and 31 silent listeners.
    ASSERT_TRUE(until([&] { return open == LargeScreenAddDeviceLogic::maxOpenProbes - 1 && found().size() == 3; }));
    ASSERT_TRUE(IdleClock::settle());
    EXPECT_EQ(logic->openProbes(), LargeScreenAddDeviceLogic::maxOpenProbes);
    EXPECT_EQ(open, LargeScreenAddDeviceLogic::maxOpenProbes - 1);
    EXPECT_EQ(logic->waitingCandidates(), 253 - 100 - 31) << "the candidates up to 127.0.0.131 are tried";
    // Each held probe ends after its 3 s, and the waiting candidates follow.
    ASSERT_TRUE(IdleClock::run(clock, 60000, [&] { return logic->openProbes() == 0 && logic->waitingCandidates() == 0; },
                               500));
    EXPECT_LE(logic->mostOpenProbes(), LargeScreenAddDeviceLogic::maxOpenProbes);
    EXPECT_EQ(accepted, 50) << "every silent candidate probed once";
    EXPECT_EQ(found(), (QStringList{"127.0.0.11 TV 11", "127.0.0.12 TV 12", "127.0.0.13 TV 13"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screens[i]->framesOf("2").size(), 1) << "one request a screen";
    // The list has settled: later time finds nothing new.
    ASSERT_TRUE(IdleClock::run(clock, 10000));
    EXPECT_EQ(logic->searchDeviceList().size(), 3);
}

TEST_F(LargeScreenAddDeviceLogicTest, AScreenConnectedInThisRunIsNotProbedAgain)
{
    FakeTvScreen &known = screen(QStringLiteral("127.0.0.11"));
    FakeTvScreen &other = screen(QStringLiteral("127.0.0.12"));
    ASSERT_TRUE(known.listen());
    ASSERT_TRUE(other.listen());
    LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to();
    auto device = std::make_shared<LargeScreenDevice>();
    device->deviceIp = known.address();
    socket->initWebSocket(device);
    ASSERT_TRUE(until([&] { return device->isConnected(); }));

    logic = std::make_unique<LargeScreenAddDeviceLogic>();
    logic->startSearchDevice();
    EXPECT_EQ(logic->openProbes() + logic->waitingCandidates(), 252);
    ASSERT_TRUE(IdleClock::run(clock, 20000, [&] { return logic->openProbes() == 0 && logic->waitingCandidates() == 0; },
                               500));
    EXPECT_EQ(found(), QStringList{"127.0.0.12 TV 12"});
    EXPECT_TRUE(known.framesOf("2").isEmpty());
    QCoro::waitFor(socket->deleteCurrentDevice(device));
}

TEST_F(LargeScreenAddDeviceLogicTest, TheTypedAddressKeepsItsFormat)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"192.168.1.23", true}, {"300.1.1.1", true}, {"1.2.3.4.5", false}, {"192.168.1", false},
        {"192.168.1.", false},  {"a.b.c.d", false},  {"1234.1.1.1", false}, {" 1.1.1.1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LargeScreenViaIPAddDeviceLogic::isIPAddressValid(QString::fromLatin1(c.text)), c.valid) << c.text;

    LargeScreenViaIPAddDeviceLogic viaIp;
    viaIp.onInit();
    viaIp.deviceConnect();
    EXPECT_TRUE(toasts.toasts.empty()) << "an empty field does nothing";
    viaIp.setIpText(QStringLiteral("1.2.3.4.5"));
    viaIp.deviceConnect();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("large_screen_add_device_ip_un_correct_hint")});
}

// The settings dialog follows a change of the screen it shows (the record that replaced it in the
// list included), and never another screen's.
TEST_F(LargeScreenAddDeviceLogicTest, TheSettingsFollowOnlyTheirOwnScreen)
{
    LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to();
    LargeScreenDeviceSettingLogic settings;
    const auto make = [](const char *ip, const char *type) {
        auto d = std::make_shared<LargeScreenDevice>();
        d->deviceIp = QString::fromLatin1(ip);
        d->deviceType = QString::fromLatin1(type);
        return d;
    };
    const auto shown = make("127.0.0.11", "Hall");
    settings.setCurrentDevice(shown);
    Q_EMIT socket->deviceStateChanged(make("127.0.0.12", "Bar"));
    EXPECT_EQ(settings.currentDevice(), shown);
    const auto replacing = make("127.0.0.11", "Hall-2");
    Q_EMIT socket->deviceStateChanged(replacing);
    EXPECT_EQ(settings.currentDevice(), replacing);
    EXPECT_EQ(settings.deviceType(), QStringLiteral("Hall-2"));
    EXPECT_FALSE(QCoro::waitFor(settings.deleteCurrentDevice())) << "a screen not in the list";
    EXPECT_EQ(settings.currentDevice(), replacing);
}

// The connecting dialog ends with the failure toast after 15 s without success, or at once on
// cancel; it closes when the toast goes, not before.
TEST_F(LargeScreenAddDeviceLogicTest, TheConnectingDialogGivesUpAfter15SecondsOrOnCancel)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "time-out");
        toasts.toasts.clear();
        LargeScreenAddDeviceLoadingState state;
        int closed = 0;
        state.closeDialog = [&closed] { ++closed; };
        if (cancel) {
            state.cancel();
        } else {
            clock.advance(LargeScreenAddDeviceLoadingState::timeoutMs - 1);
            EXPECT_TRUE(toasts.toasts.empty());
            clock.advance(1);
        }
        EXPECT_EQ(toasts.messages(), QStringList{Messages::text("large_screen_connected_failed_retry")});
        EXPECT_EQ(closed, 0);
        toasts.dismissAll();
        EXPECT_EQ(closed, 1);
    }
}

} // namespace large_screen_add_device_logic_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(LargeScreenAddDeviceLogicTest);
