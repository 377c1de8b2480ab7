#include "module/debug/pages/device_test_pages.h"

#include "module/debug/debug_services.h"
#include "module/peripheral/display/serial_util.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_engine.h"
#include "utils/deployment_config.h"
#include "utils/device_info_util.h"

#include <QPointer>

namespace {
QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString storedText(const char *key) { return SpManager::getString(QString::fromLatin1(key)); }

QCoro::Task<> reconnectMqttTask()
{
    MqttEngine engine;
    co_await engine.initAndConnect();
}
QCoro::Task<> disconnectMqttTask() { co_await MqttEngine::logOutAndClear(); }
QCoro::Task<> showAmountTask()
{
    const QString amount = QStringLiteral("100");
    co_await SerialUtil::instance().writeByteLEDByAddress(amount);
}
} // namespace

QList<CacheDataReader::Line> CacheDataReader::lines()
{
    const LocalRepository &repository = LocalRepository::instance();
    const std::optional<bool> plateNo = repository.readPlateNo();
    const auto users = SpManager::getObjectList(QString::fromLatin1(SpKeys::userList));
    return {
        {QStringLiteral("是否第一次登录:"), boolText(repository.readFirstLogin())},
        {QStringLiteral("门店shopId:"), repository.readShopId()},
        {QStringLiteral("门店名称:"), repository.readShopName()},
        {QStringLiteral("登录用户列表:"), QString::number(users ? qsizetype(users->size()) : 0)},
        {QStringLiteral("门店经营模式:"), storedText(SpKeys::shopType)},
        {QStringLiteral("设备cashierId:"), storedText(SpKeys::cashierId)},
        {QStringLiteral("版本更新弹出提示时间:"), repository.readUpdateTime()},
        {QStringLiteral("设备deviceId:"), storedText(SpKeys::deviceId)},
        {QStringLiteral("设备展示订单方式 列表，卡片:"), repository.readOrderShowType()},
        {QStringLiteral("展示餐牌号:"), plateNo ? boolText(*plateNo) : QStringLiteral("null")},
        {QStringLiteral("读取菜单tab 展示行数:"), QString::number(repository.readManuLabelLine())},
    };
}

QVariantList CacheDataReader::rows() const
{
    QVariantList out;
    for (const Line &line : lines())
        out.append(QVariantMap{{QStringLiteral("label"), line.label}, {QStringLiteral("value"), line.value}});
    return out;
}

void MqttTestLogic::throwSocketException() { DebugServices::current().reportException(socketError); }
void MqttTestLogic::disconnectMqtt() { disconnectMqttTask(); }
void MqttTestLogic::reconnectMqtt() { reconnectMqttTask(); }

DevicesInfoState::DevicesInfoState(QObject *parent) : QObject(parent) { getDeviceInfo(); }

void DevicesInfoState::getDeviceInfo()
{
    _deviceInfo = DeviceInfoUtil::instance().deviceDetail;
    Q_EMIT changed();
}

QString ElecWeightTestState::portName()
{
    return DeploymentConfig::instance().value(QStringLiteral("debug/scale_test_port"), QStringLiteral("COM9"));
}

ElecWeightTestState::ElecWeightTestState(QObject *parent) : QObject(parent)
{
    ElectronicScaleWeightProvider::instance().setWeightLength(frameLength);
}

ElecWeightTestState::~ElecWeightTestState()
{
    // Leaving the page: the subscription ends and the port closes.
    _subscription.cancel();
    ElectronicScaleWeightProvider::instance().close();
}

QString ElecWeightTestState::statusText() const
{
    if (!ElectronicScaleWeightProvider::instance().isConnect())
        return QStringLiteral("未连接");
    return QStringLiteral("已连接 - 称重数据: ") + _lastReading;
}

QString ElecWeightTestState::readingText(const ElectronicScaleWeightResult &reading)
{
    return reading.weight() + QStringLiteral(" kg (") + (reading.isStable ? QStringLiteral("稳定") : QStringLiteral("不稳定"))
           + QStringLiteral(")");
}

void ElecWeightTestState::connectWeigh() { _connectWeigh(); }
void ElecWeightTestState::closeWeigh() { _closeWeigh(); }

QCoro::Task<> ElecWeightTestState::_connectWeigh()
{
    QPointer<ElecWeightTestState> self(this);
    const QString port = portName();
    const bool connected = co_await ElectronicScaleWeightProvider::instance().connect(port, baudRate);
    if (!self)
        co_return;
    if (connected) {
        if (const auto feed = ElectronicScaleWeightProvider::instance().weighListener()) {
            _subscription.cancel();
            _subscription = feed->listen([self](const ElectronicScaleWeightResult &reading) {
                if (!self)
                    return;
                self->_lastReading = readingText(reading);
                Q_EMIT self->changed();
            });
        }
    }
    Q_EMIT changed();
}

QCoro::Task<> ElecWeightTestState::_closeWeigh()
{
    QPointer<ElecWeightTestState> self(this);
    co_await ElectronicScaleWeightProvider::instance().close();
    if (self)
        Q_EMIT self->changed();
}

void DigitalDisplayTestState::showAmount() { showAmountTask(); }

#include "moc_device_test_pages.cpp"
