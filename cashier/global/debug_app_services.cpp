#include "global/debug_app_services.h"

#include "global/app_channel_manager.h"
#include "global/global.h"
#include "global/mobile_monitor.h"
#include "module/debug/debug_services.h"

namespace {
class AppDebugServices final : public DebugServices {
public:
    QCoro::Task<> exitApp() override { co_await Global::instance().exitApp(); }
    QCoro::Task<> changeChannel(QString channel) override
    {
        AppChannelManager manager(channel);
        co_await manager.changeChannel(channel);
    }
    void reportException(QString error) override { MobileMonitor::handleUncaughtError(error, QString()); }
};
} // namespace

DebugServices &appDebugServices()
{
    static AppDebugServices services;
    return services;
}
