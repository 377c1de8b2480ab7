// One call broadcast by the TV link to 10 connected screens on loopback addresses: the time from
// the call event to the last screen's frame.
#include "bench_main.h"
#include "event_wait.h"
#include "fake_tv_screen.h"
#include "temp_home.h"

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

struct Rig {
    TempHome home;
    std::vector<std::unique_ptr<FakeTvScreen>> screens;
    std::unique_ptr<LargeScreenSocketLogic> logic;
    bool ready = false;

    Rig()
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

void BM_CallToTenScreens(benchmark::State &state)
{
    // Kept to the end of the process: the screens outlive every case.
    static Rig *const rigAtStart = new Rig;
    Rig &rig = *rigAtStart;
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

} // namespace

// Target: a call shows on every TV of the shop within 50 ms (the guest sees it as it is called).
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("call broadcast to 10 TV screens", "BM_CallToTenScreens", "ms", 50))
