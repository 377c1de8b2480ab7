// One call broadcast by the TV link to 10 connected screens on loopback addresses: the time from
// the call event to the last screen's frame. And a search of the add dialog over 253 loopback
// candidates with 3 answering: the time until the found list has settled.
#include "bench_main.h"
#include "event_wait.h"
#include "fake_tv_screen.h"
#include "temp_home.h"

#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_client.h"
#include "utils/device_info_util.h"

#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace {

constexpr int kScreens = 10;

struct LargeScreenRig {
    TempHome home;
    std::vector<std::unique_ptr<FakeTvScreen>> screens;
    std::unique_ptr<LargeScreenSocketLogic> logic;
    bool ready = false;

    LargeScreenRig()
    {
        if (!QCoro::waitFor(SpManager::getInstance()))
            return;
        DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_S1_0123456789abcdef");
        const quint16 port = freeTvPort();
        WebSocketClient::setTvPort(port);
        logic = std::make_unique<LargeScreenSocketLogic>();
        logic->onInit();
        for (int i = 0; i < kScreens; ++i) {
            auto s = std::make_unique<FakeTvScreen>(QStringLiteral("127.0.0.%1").arg(i + 1), port);
            if (!s->listen())
                return;
            auto device = std::make_shared<LargeScreenDevice>();
            device->deviceIp = s->address();
            logic->initWebSocket(device);
            screens.push_back(std::move(s));
        }
        ready = waitForEvents([this] { return logic->deviceList().size() == kScreens; }, 30000);
    }
};

// Kept to the end of the process: the screens outlive every case.
LargeScreenRig &sharedRig()
{
    static LargeScreenRig *const rigAtStart = new LargeScreenRig;
    return *rigAtStart;
}

void BM_CallToTenScreens(benchmark::State &state)
{
    LargeScreenRig &rig = sharedRig();
    if (!rig.ready) {
        state.SkipWithError("the fake screens did not connect");
        return;
    }
    const nlohmann::ordered_json call = {{"callNumber", "A07"}, {"code", "toPickUp"}, {"tvSelect", true}};
    for (auto _ : state) {
        for (const auto &s : rig.screens)
            s->frames.assign(s->frames.size(), QStringList());
        rig.logic->_callNumberPickUpFood(call);
        const bool all = waitForEvents(
            [&rig] {
                for (const auto &s : rig.screens)
                    if (s->framesOf("3").isEmpty())
                        return false;
                return true;
            },
            10000);
        if (!all) {
            state.SkipWithError("a screen missed the call");
            return;
        }
    }
}
BENCHMARK(BM_CallToTenScreens)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchOf253Candidates(benchmark::State &state)
{
    // The rig's store and TV port.
    if (!sharedRig().ready) {
        state.SkipWithError("the fake screens did not connect");
        return;
    }
    const quint16 port = WebSocketClient::tvPort();
    std::vector<std::unique_ptr<FakeTvScreen>> answering;
    // Another /24 of loopback than the connected screens'.
    for (int i = 201; i <= 203; ++i) {
        auto s = std::make_unique<FakeTvScreen>(QStringLiteral("127.0.1.%1").arg(i), port);
        s->answerInfo = true;
        if (!s->listen()) {
            state.SkipWithError("a fake screen could not listen");
            return;
        }
        answering.push_back(std::move(s));
    }
    // Every candidate is a loopback address.
    LargeScreenAddDeviceLogic::setOwnAddressSource([] { return std::optional<QString>(QStringLiteral("127.0.1.254")); });
    for (auto _ : state) {
        LargeScreenAddDeviceLogic logic;
        logic.startSearchDevice();
        const bool settled = waitForEvents(
            [&logic] { return logic.openProbes() == 0 && logic.waitingCandidates() == 0; }, 30000);
        if (!settled || logic.searchDeviceList().size() != 3) {
            state.SkipWithError("the search did not settle on the 3 screens");
            break;
        }
    }
    LargeScreenAddDeviceLogic::setOwnAddressSource(nullptr);
}
BENCHMARK(BM_SearchOf253Candidates)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Target: a call shows on every TV of the shop within 50 ms (the guest sees it as it is called).
// Target: the add dialog lists the shop's screens within 2 s of opening.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("call broadcast to 10 TV screens", "BM_CallToTenScreens", "ms", 50),
                          caseTimeTarget("search of 253 TV candidates", "BM_SearchOf253Candidates", "ms", 2000))
