/*
 * Connects a chosen scale, follows its readings and stores it on request. connectDevice()
 * remembers the scale in _connectingScale, which both save() and _reconnect() rely on, then
 * listens to the shared weight provider. Readings pass through _onReading() to the view and unlock
 * saving. The coroutines can outlast the dialog, so members are touched after a wait only once a
 * QPointer check has passed.
 */
#include "module/peripheral/scale/electronic_scale_connect_logic.h"

#include "intl/messages.h"
#include "module/peripheral/peripheral_device_names.h"
#include "module/peripheral/scale/scale_codes.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
void connectLog(const QString &text) { LogWork::writeLog(text, LogErrorType::electronicScale); }
} // namespace

ElectronicScaleConnectLogic::ElectronicScaleConnectLogic(QObject *parent)
    : QObject(parent)
{
}

ElectronicScaleConnectLogic::~ElectronicScaleConnectLogic()
{
    // A dialog released before its close step ran still leaves the port closed.
    if (!_closed)
        onClose();
}

void ElectronicScaleConnectLogic::onInit()
{
    _hasReading = false;
    _reconnectSubscription = EventBusUtil::listen<RefreshElectronicScaleReconnect>(
        [this](const RefreshElectronicScaleReconnect &) { _reconnect(); }, this);
}

QCoro::Task<> ElectronicScaleConnectLogic::_reconnect()
{
    QPointer<ElectronicScaleConnectLogic> self(this);
    _closeWeigh(true);
    // The wait grows with each attempt: 200 ms, then 400, then 600. A reading or a failed connect
    // sets the counter back to 1.
    const int attempt = _reconnectAttempt++;
    co_await AppClock::sleep(attempt * 200);
    if (!self)
        co_return;
    connectLog(QStringLiteral("设置: 电子秤数据异常，打开重连, 重试次数:") + QString::number(attempt));
    if (_connectingScale)
        co_await connectDevice(*_connectingScale);
}

QCoro::Task<> ElectronicScaleConnectLogic::connectDevice(ElectronicScaleListModel scale)
{
    QPointer<ElectronicScaleConnectLogic> self(this);
    _connectingScale = scale;
    ElectronicScaleWeightProvider &provider = ElectronicScaleWeightProvider::instance();
    // The length depends on the scale type and is set before the port opens, so the first frames
    // already meet the right value. A scale without port or rate stops after this step, with no
    // toast.
    co_await provider.setWeightLength(scale.type == ScaleType::dahuaAcsAa ? 7 : 16);
    if (!self || !scale.com || scale.com->isEmpty() || !scale.baudRate)
        co_return;
    const bool connected =
        co_await provider.connect(*scale.com, SerialDeviceSettings::baudRateNumber(scale.baudRate, 9600));
    if (!self)
        co_return;
    if (!connected) {
        _reconnectAttempt = 1;
        AppToast::showToastCenter(Messages::text(QStringLiteral("electronic_scale_setup_connect_fail")), 3000);
        connectLog(QStringLiteral("称重设备连接失败"));
        co_return;
    }
    AppToast::showToast(Messages::text(QStringLiteral("electronic_scale_setup_connect_success")));
    connectLog(QStringLiteral("设置-称重设备连接成功"));
    // Every reconnect passes here again; dropping the earlier listener first keeps one reading
    // from being handled twice.
    _readingSubscription.cancel();
    _readingSubscription = provider.weighListener()->listen(
        [self](const ElectronicScaleWeightResult &reading) {
            if (self)
                self->_onReading(reading);
        });
}

QString ElectronicScaleConnectLogic::shownGrams(const ElectronicScaleWeightResult &reading)
{
    return QString::number(reading.grams());
}

void ElectronicScaleConnectLogic::_onReading(const ElectronicScaleWeightResult &reading)
{
    _reconnectAttempt = 1;
    _hasReading = true;
    _shownWeight = shownGrams(reading);
    Q_EMIT refreshed();
}

QCoro::Task<bool> ElectronicScaleConnectLogic::saveElectronicScale(ElectronicScaleListModel scale)
{
    // The flag stays set through reconnects and only onInit() clears it, so one reading is enough
    // to allow saving even if the link drops afterwards.
    if (!_hasReading) {
        AppToast::showToast(Messages::text(QStringLiteral("electronic_scale_setup_get_weight_fail_tips")));
        co_return false;
    }
    co_await SpManager::putObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey), scale.toJson());
    // The settings page reads this in-memory name, so it must change together with the stored
    // scale.
    PeripheralDeviceNames::instance().electronicScaleName = scale.joinedName();
    co_return true;
}

void ElectronicScaleConnectLogic::save()
{
    if (!_connectingScale)
        return;
    // The lambda captures nothing on purpose: the closure is a temporary that is gone after the
    // first suspension, whereas parameters are kept in the coroutine frame. The scale is copied,
    // so a later connectDevice() cannot change what is being saved.
    [](QPointer<ElectronicScaleConnectLogic> self, ElectronicScaleListModel scale) -> QCoro::Task<> {
        const bool saved = co_await self->saveElectronicScale(std::move(scale));
        if (!saved || !self)
            co_return;
        AppToast::showToast(Messages::text(QStringLiteral("electronic_scale_setup_save_success_tips")));
        if (self->onSaved)
            self->onSaved();
    }(QPointer<ElectronicScaleConnectLogic>(this), *_connectingScale);
}

void ElectronicScaleConnectLogic::_closeWeigh(bool becauseOfDataError)
{
    connectLog(QStringLiteral("设置: ") + (becauseOfDataError ? QStringLiteral("数据异常") : QStringLiteral("界面销毁"))
               + QStringLiteral("关闭称重设备"));
    ElectronicScaleWeightProvider::instance().close();
}

void ElectronicScaleConnectLogic::onClose()
{
    // Tells the destructor that the port was already closed, so it does not close the shared
    // provider a second time, when another dialog might be using it.
    _closed = true;
    _closeWeigh(false);
    _readingSubscription.cancel();
    _reconnectSubscription.cancel();
}

#include "moc_electronic_scale_connect_logic.cpp"
