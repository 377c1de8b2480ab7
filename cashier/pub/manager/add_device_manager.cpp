#include "pub/manager/add_device_manager.h"

#include "net/local/local_repository.h"
#include "pub/entity/codes/bind_print_type.h"
#include "pub/log/log_work.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/session_server.h"
#include "pub/service/cache_service.h"
#include "utils/device_info_util.h"
#include "utils/device_ip_util.h"

#include <QCoreApplication>

AddDeviceManager &AddDeviceManager::instance()
{
    static AddDeviceManager *instance = new AddDeviceManager();
    return *instance;
}

void AddDeviceManager::startGetDeviceId()
{
    if (registerTimer && registerTimer->isActive())
        return;
    const quint64 round = ++_round;
    registerTimer = std::make_shared<PeriodicTimerUtil>(registerIntervalMs, [this, round](int) {
        // Ticks do not wait for each other: a slow reply does not delay the next attempt.
        _register(round);
    });
    registerTimer->start();
}

void AddDeviceManager::dispose()
{
    ++_round;
    _dropTimer();
}

void AddDeviceManager::_dropTimer()
{
    if (!registerTimer)
        return;
    registerTimer->cancel();
    // Released on a later turn: this may run inside the timer's own tick.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [keep = std::move(registerTimer)] {}, Qt::QueuedConnection);
    registerTimer.reset();
}

QCoro::Task<> AddDeviceManager::_register(quint64 round)
{
    auto result = co_await SessionServer::instance().addDevice();
    if (!result || !result->has_value())
        co_return;
    const std::optional<QString> deviceId = (*result)->detail ? (*result)->detail->deviceId : std::nullopt;
    if (!deviceId || deviceId->isEmpty()) {
        LogWork::writeLog(QStringLiteral("addDevices添加设备失败：返回中没有deviceId，稍后重试"), LogErrorType::storeInfo);
        co_return;
    }
    // One success per round; a round ended by logout (or a newer login) acts on nothing.
    if (round != _round || _registeredRound == round)
        co_return;
    _registeredRound = round;

    co_await localRepository().saveCashierId(*deviceId);
    if (round != _round)
        co_return;
    co_await SessionHooks::instance().reloadPrinterList();
    // A logout during the reload ends the round: nothing of the old session may start again.
    if (round != _round) {
        LogWork::writeLog(QStringLiteral("设备注册后已退出登录，不再继续"), LogErrorType::storeInfo);
        co_return;
    }
    LogWork::writeLog(QStringLiteral("addDevices添加设备成功：deviceId(cashierId):") + *deviceId
                          + QStringLiteral(" \n deviceSn:") + DeviceInfoUtil::instance().getDeviceId(),
                      LogErrorType::storeInfo);
    _dropTimer();

    _queryDeviceInfo(round);

    const auto vouchers = co_await SessionServer::instance().verificationCouponFirstList(std::nullopt);
    if (round != _round)
        co_return;
    if (vouchers && vouchers->rows && !vouchers->rows->isEmpty())
        CacheService::instance().setCouponListWithTable(*vouchers->rows);

    co_await AppClock::sleep(mqttStartDelayMs);
    if (round != _round) {
        LogWork::writeLog(QStringLiteral("设备注册后已退出登录，不再连接MQTT"), LogErrorType::mqttMessage);
        co_return;
    }
    co_await SessionHooks::instance().mqttInitAndConnect();
}

QCoro::Task<> AddDeviceManager::queryDeviceInfo() { return _queryDeviceInfo(_round); }

QCoro::Task<> AddDeviceManager::_queryDeviceInfo(quint64 round)
{
    auto result = co_await SessionServer::instance().queryDeviceInfo();
    // An answer for a session that has ended since changes neither the bindings nor the server.
    if (round != _round)
        co_return;
    const QString kept = QStringLiteral("绑定状态保持不变(外卖接单类型:") + takeoutType + QStringLiteral("，绑定打印类型:")
                         + bindPrintType + QLatin1Char(')');
    if (!result) {
        LogWork::writeLog(QStringLiteral("设备信息应答失败或无法读取，") + kept, LogErrorType::mqttPrintLog);
        co_return;
    }
    std::optional<QString> takeout;
    std::optional<QString> bindPrint;
    if (result->has_value() && (*result)->detail) {
        takeout = (*result)->detail->takeoutType;
        bindPrint = (*result)->detail->bindPrintType;
    }
    // A refusal, or a reply without the device's record (or with fields that cannot be read), says
    // nothing about the bindings: the kitchen-display server and the switches stay as they are.
    if (!takeout && !bindPrint) {
        LogWork::writeLog(QStringLiteral("设备信息应答缺少设备记录，") + kept, LogErrorType::mqttPrintLog);
        co_return;
    }
    takeoutType = takeout.value_or(takeoutType);
    bindPrintType = bindPrint.value_or(bindPrintType);
    LogWork::writeLog(QStringLiteral("外卖接单类型(0-未绑定,1-绑定):") + takeoutType
                          + QStringLiteral("，绑定打印类型(0-未绑定,1-网口打印/主收银):") + bindPrintType,
                      LogErrorType::mqttPrintLog);

    SessionHooks &hooks = SessionHooks::instance();
    if (bindPrintType == BindPrintType::mainCashier) {
        if (!hooks.kitchenDisplayServerIsRunning()) {
            if (const std::optional<QString> ip = DeviceIpUtil::getConnectedIp())
                hooks.startKitchenDisplayServer(*ip);
        }
    } else {
        hooks.disposeKitchenDisplayServer();
    }
}
