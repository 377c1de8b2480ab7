#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/large_screen/large_screen_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/mqtt/mqtt_json_fields.h"
#include "net/socket/web_socket_client.h"
#include "utils/app_clock.h"
#include "utils/device_ip_util.h"
#include "utils/json_guard.h"

#include <QHostAddress>
#include <QUrl>
#include <QWebSocket>

#include <utility>

namespace {

// The TV frame type of the device-info request and its answer.
inline constexpr QLatin1StringView deviceInfoType("2");

LargeScreenAddDeviceLogic::AddressSource &addressSource()
{
    static LargeScreenAddDeviceLogic::AddressSource source;
    return source;
}

QPointer<LargeScreenAddDeviceLogic> &liveAddLogic()
{
    static QPointer<LargeScreenAddDeviceLogic> live;
    return live;
}

} // namespace

LargeScreenDeviceProbe::LargeScreenDeviceProbe(QString address, std::optional<int> timeoutMs, QObject *parent)
    : QObject(parent)
    , _address(std::move(address))
    , _timeoutMs(timeoutMs)
{
}

LargeScreenDeviceProbe::~LargeScreenDeviceProbe()
{
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        delete _socket.data();
    }
}

QString LargeScreenDeviceProbe::requestText()
{
    return LargeScreenSocketMessageModel{{QString(deviceInfoType), Messages::text("hc_text_charg_fo_xi"), std::nullopt}}.toText();
}

std::optional<LargeScreenDevice> LargeScreenDeviceProbe::readAnswer(const QString &text, const QString &address)
{
    try {
        MqttJson::Json root = JsonGuard::parse(text);
        if (root.is_null())
            root = MqttJson::Json::object();
        if (!root.is_object())
            return std::nullopt;
        MqttJson::Json data = root.contains("data") ? root["data"] : MqttJson::Json::object();
        if (data.is_null())
            data = MqttJson::Json::object();
        if (!data.is_object())
            return std::nullopt;
        if (MqttJson::text(data, "type") != deviceInfoType)
            return std::nullopt;
        LargeScreenDevice device;
        device.deviceType = MqttJson::text(data, "deviceType");
        device.deviceVersion = MqttJson::text(data, "deviceVersion");
        device.deviceIp = address;
        return device;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void LargeScreenDeviceProbe::start()
{
    _socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(_socket, &QWebSocket::connected, this, [this] { LargeScreenAddDeviceLogic::getDeviceInfo(_socket); });
    connect(_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        std::optional<LargeScreenDevice> device = readAnswer(text, _address);
        if (!device)
            return;
        auto record = std::make_shared<LargeScreenDevice>(std::move(*device));
        Q_EMIT answered(record);
        close();
    });
    connect(_socket, &QWebSocket::disconnected, this, [this] { _finish(); });
    connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
        if (_socket && _socket->state() == QAbstractSocket::UnconnectedState)
            _finish();
    });
    if (_timeoutMs) {
        _timer = new AppTimer(this);
        _timer->setSingleShot(true);
        _timer->setInterval(*_timeoutMs);
        connect(_timer, &AppTimer::timeout, this, [this] { close(); });
        _timer->start();
    }
    _socket->open(QUrl(QStringLiteral("ws://%1:%2").arg(_address).arg(WebSocketClient::tvPort())));
}

void LargeScreenDeviceProbe::close()
{
    if (_timer)
        _timer->stop();
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        _socket->deleteLater();
        _socket = nullptr;
    }
    _finish();
}

void LargeScreenDeviceProbe::_finish()
{
    if (_finished)
        return;
    _finished = true;
    if (_timer)
        _timer->stop();
    Q_EMIT finished();
}

LargeScreenAddDeviceLogic::LargeScreenAddDeviceLogic(QObject *parent)
    : QObject(parent)
{
    liveAddLogic() = this;
    // Found screens show their connection state as it changes.
    if (LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to())
        connect(socket, &LargeScreenSocketLogic::deviceListChanged, this, &LargeScreenAddDeviceLogic::searchDeviceListChanged);
}

LargeScreenAddDeviceLogic::~LargeScreenAddDeviceLogic() { stopSearch(); }

LargeScreenAddDeviceLogic *LargeScreenAddDeviceLogic::to()
{
    if (liveAddLogic())
        return liveAddLogic();
    return new LargeScreenAddDeviceLogic;
}

void LargeScreenAddDeviceLogic::setOwnAddressSource(AddressSource source) { addressSource() = std::move(source); }

QStringList LargeScreenAddDeviceLogic::candidateAddresses(const QString &ownAddress)
{
    // Only the /24 of a real IPv4 address: the search never wanders into another range.
    QHostAddress own;
    if (!own.setAddress(ownAddress) || own.protocol() != QAbstractSocket::IPv4Protocol || own.toString() != ownAddress)
        return {};
    const qsizetype dot = ownAddress.lastIndexOf(u'.');
    const QString prefix = ownAddress.left(dot);
    const int self = ownAddress.mid(dot + 1).toInt();
    QStringList out;
    for (int i = 1; i <= 254; ++i)
        if (i != self)
            out << prefix + u'.' + QString::number(i);
    return out;
}

void LargeScreenAddDeviceLogic::startSearchDevice()
{
    const AddressSource &source = addressSource();
    const std::optional<QString> own = source ? source() : DeviceIpUtil::getConnectedIp();
    const QStringList candidates = candidateAddresses(own.value_or(QString()));
    filterSearchDevice(searchResultListFilter(candidates));
}

QStringList LargeScreenAddDeviceLogic::searchResultListFilter(const QStringList &candidates) const
{
    const LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to();
    QStringList opened;
    for (const LargeScreenSocketLogic::DevicePtr &device : socket->deviceList())
        if (device->socketClient && !device->socketClient->ip.isEmpty())
            opened << device->socketClient->ip;
    if (opened.isEmpty())
        return candidates;
    QStringList out;
    for (const QString &candidate : candidates)
        if (!opened.contains(candidate))
            out << candidate;
    return out;
}

void LargeScreenAddDeviceLogic::filterSearchDevice(const QStringList &candidates)
{
    for (const QString &candidate : candidates)
        _waiting.push_back(candidate);
    _startNext();
}

void LargeScreenAddDeviceLogic::getDeviceInfo(QWebSocket *channel)
{
    if (channel)
        channel->sendTextMessage(LargeScreenDeviceProbe::requestText());
}

void LargeScreenAddDeviceLogic::_startNext()
{
    while (!_waiting.empty() && _probes.size() < maxOpenProbes) {
        auto *probe = new LargeScreenDeviceProbe(_waiting.front(), probeTimeoutMs, this);
        _waiting.pop_front();
        _probes << probe;
        _mostOpen = std::max(_mostOpen, int(_probes.size()));
        connect(probe, &LargeScreenDeviceProbe::answered, this, [this](LargeScreenSocketLogic::DevicePtr device) {
            _searchDeviceList << device;
            Q_EMIT searchDeviceListChanged();
        });
        connect(probe, &LargeScreenDeviceProbe::finished, this, [this, probe] {
            _probes.removeOne(probe);
            probe->deleteLater();
            _startNext();
        });
        probe->start();
    }
}

void LargeScreenAddDeviceLogic::stopSearch()
{
    _waiting.clear();
    const QList<LargeScreenDeviceProbe *> probes = std::exchange(_probes, {});
    for (LargeScreenDeviceProbe *probe : probes) {
        probe->disconnect(this);
        delete probe;
    }
}

QVariantList LargeScreenAddDeviceLogic::devices() const
{
    QVariantList out;
    for (const LargeScreenSocketLogic::DevicePtr &device : _searchDeviceList)
        out << device->toVariant();
    return out;
}

void LargeScreenAddDeviceLogic::rowAction(int index)
{
    if (index < 0 || index >= _searchDeviceList.size())
        return;
    const LargeScreenSocketLogic::DevicePtr device = _searchDeviceList.at(index);
    if (device->isConnected()) {
        LargeScreenSocketLogic::to()->deviceDisconnect(device);
        return;
    }
    _connect(device);
}

QCoro::Task<> LargeScreenAddDeviceLogic::_connect(LargeScreenSocketLogic::DevicePtr device)
{
    QPointer<LargeScreenAddDeviceLogic> self(this);
    const QString title = Messages::text("account_authorization_settingBigScreenConnect");
    const bool allowed =
        co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::settingBigScreenConnect);
    if (!allowed || !self)
        co_return;
    QCoro::Task<> loading = LargeScreenDialogUtils::showAdDeviceLoadingDialog();
    LargeScreenSocketLogic::to()->initWebSocket(device, {}, true);
    co_await std::move(loading);
    if (!self)
        co_return;
    if (self->_searchDeviceList.size() == 1)
        self->close();
    else
        Q_EMIT self->searchDeviceListChanged();
}

void LargeScreenAddDeviceLogic::openViaIp() { LargeScreenDialogUtils::showAddSmartTVViaIpDialog(); }

void LargeScreenAddDeviceLogic::close()
{
    if (closeDialog)
        closeDialog();
}

#include "moc_large_screen_add_device_logic.cpp"
