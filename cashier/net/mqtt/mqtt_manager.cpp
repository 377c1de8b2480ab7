/*
 * Runs the life of the MQTT connection. instance builds the manager and wires the client's signals
 * to the handlers; connect makes one attempt; a lost connection ends in _onDisconnected, which
 * starts a timer whose ticks call connect again until the link is up or the tries run out.
 * isLoginStatue gates the reconnect cycle, the renewal of subscriptions and clear. After each
 * co_await a QPointer is checked before members are touched, since the manager may be deleted
 * during the wait. clear drops the instance, so the next instance call builds a new one.
 */
#include "net/mqtt/mqtt_manager.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/topic_apis.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroSignal>

namespace {

MqttManager *g_current = nullptr;

QString timeText(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

QString flagText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

MqttManager *MqttManager::instance()
{
    if (!g_current) {
        g_current = new MqttManager;
        g_current->_initializeClient();
    }
    return g_current;
}

MqttManager *MqttManager::current() { return g_current; }

MqttManager::MqttManager()
{
    const QDateTime now = AppClock::now();
    _lastPongTime = now;
    _lastPingTime = now;
    _lastMsgOrPongTime = now;
}

MqttManager::~MqttManager()
{
    // When the deferred delete of clear runs, g_current may already point to a newer manager,
    // which must stay.
    if (g_current == this)
        g_current = nullptr;
    QObject::disconnect(_messageSubscription);
    // The QObject:: prefix picks the call that cuts signals, not the client's own disconnect that
    // ends the connection. It comes before the reset so that the client's teardown cannot call
    // into a manager being destroyed.
    if (_client)
        _client->QObject::disconnect(this);
    _client.reset();
}

void MqttManager::_log(const QString &text) { LogWork::writeLog(text + QLatin1Char(' '), LogErrorType::mqttMessage); }

bool MqttManager::reconnectTimerActive() const { return _autoConnectTimer && _autoConnectTimer->isActive(); }

void MqttManager::_initializeClient()
{
    // A second call must not replace the client or connect its signals twice.
    if (_client)
        return;
    MqttClientSettings settings;
    settings.host = MqttConfig::server();
    settings.port = MqttConfig::port();
    settings.clientId = MqttConfig::clientId();
    settings.userName = MqttConfig::userName();
    settings.password = MqttConfig::password();
    _log(QStringLiteral("初始化MQTT客户端, server:") + settings.host + QStringLiteral(", port:")
         + QString::number(settings.port) + QStringLiteral(", clientId:") + settings.clientId
         + QStringLiteral(", userName:") + MqttConfig::maskedUserName());
    _client = std::make_unique<MqttClient>(std::move(settings));
    MqttClient *c = _client.get();
    // The returned task is dropped; a QCoro task starts at once and runs on without its handle.
    QObject::connect(c, &MqttClient::connected, this, [this] { _onConnected(); });
    QObject::connect(c, &MqttClient::disconnected, this, [this] { _onDisconnected(); });
    QObject::connect(c, &MqttClient::subscribed, this, &MqttManager::_onSubscribed);
    QObject::connect(c, &MqttClient::subscribeFailed, this, &MqttManager::_onSubscribeFail);
    QObject::connect(c, &MqttClient::unsubscribed, this, &MqttManager::_onUnSubscribed);
    QObject::connect(c, &MqttClient::failedConnectionAttempt, this, &MqttManager::_onFailedConnectionAttempt);
    QObject::connect(c, &MqttClient::pong, this, &MqttManager::_pong);
}

QCoro::Task<std::optional<MqttClientConnectionStatus>> MqttManager::connect(std::optional<bool> isLogin)
{
    // Without an argument the stored flag stays as it is, so the retries of _reconnectTick do not
    // change it.
    if (isLogin)
        isLoginStatue = *isLogin;
    if (!_client)
        co_return std::nullopt;
    const MqttConnectionState state = _client->state();
    if (state == MqttConnectionState::connected) {
        _log(QStringLiteral("MQTT 已经连接, 不重复连接"));
        co_return _client->connectionStatus();
    }
    // A timer tick that ends here still counts as one of the tries but leaves the running attempt
    // alone.
    if (state == MqttConnectionState::connecting) {
        _log(QStringLiteral("MQTT正在连接中,state:") + mqttConnectionStateText(state) + QStringLiteral(", 不重复连接"));
        co_return _client->connectionStatus();
    }
    _log(QStringLiteral("发起MQTT连接,调用connect"));
    QPointer<MqttManager> self(this);
    const MqttConnectOutcome outcome = co_await _client->connect();
    // Only outcome may be used here: it lives in the coroutine's frame, not in the manager.
    if (!self || !_client)
        co_return outcome.status;
    // The callbacks of a failed attempt (its disconnect) may already have started the next try;
    // that try is not this attempt's to clean up.
    const bool current = outcome.attempt == _client->attemptNumber();
    // Say outcome.attempt is 3 and attemptNumber() is already 4: only a log line is written, and
    // attempt 4 goes on undisturbed.
    if (!current) {
        _log(QStringLiteral("mqtt连接失败!!! returnCode:") + QString::number(outcome.status.returnCode)
             + QStringLiteral(" mqtt状态:") + outcome.status.text() + QStringLiteral(", 已有新的连接尝试"));
    } else if (outcome.error) {
        _log(QStringLiteral("mqtt连接失败!!!发生异常:") + *outcome.error + QStringLiteral("\n returnCode:")
             + QString::number(outcome.status.returnCode));
        _disconnect();
    } else if (_client->isConnected()) {
        _log(QStringLiteral("mqtt连接成功"));
        // This also sets the count back to 0, so the next loss of the link gets a full set of
        // tries.
        _stopReconnectTimer();
    } else {
        _log(QStringLiteral("mqtt连接失败!!! returnCode:") + QString::number(outcome.status.returnCode)
             + QStringLiteral(" mqtt状态:") + _client->connectionStatus().text());
        _disconnect();
    }
    co_return _client->connectionStatus();
}

void MqttManager::_disconnect()
{
    _log(QStringLiteral("断开连接,调用 disconnect"));
    if (_client)
        _client->disconnect();
}

void MqttManager::subscribeMessage(const QString &topic, int customQos)
{
    // The request is dropped, not queued; _onConnected subscribes once the link is up.
    if (!_client || !_client->isConnected()) {
        _log(QStringLiteral("MQTT 未连接，无法订阅: ") + topic);
        return;
    }
    _client->subscribe(topic, customQos);
}

void MqttManager::unsubscribeMessage(const QString &topic)
{
    if (!_client || !_client->isConnected())
        return;
    _client->unsubscribe(topic);
    _log(QStringLiteral("取消订阅: ") + topic);
}

void MqttManager::_startReconnectTimer()
{
    _isReconnecting = true;
    if (!isLoginStatue)
        return;
    if (reconnectTimerActive()) {
        _log(QStringLiteral("已存在重连定时器,不启动新定时器，尝试次数:") + QString::number(_reconnectCount)
             + QStringLiteral(" isLoginStatue：") + flagText(isLoginStatue) + QStringLiteral(" _lastPongTime:")
             + timeText(_lastPongTime));
        return;
    }
    if (_autoConnectTimer)
        _autoConnectTimer->deleteLater();
    _autoConnectTimer = new AppTimer(this);
    _autoConnectTimer->setInterval(kReconnectIntervalMs);
    QObject::connect(_autoConnectTimer, &AppTimer::timeout, this, &MqttManager::_reconnectTick);
    _autoConnectTimer->start();
    // The first try of a cycle is at once.
    _reconnectTick();
}

void MqttManager::_reconnectTick()
{
    // The count is tested before it is raised. Ticks at 0, 20, 40, 60 and 80 s make the five
    // tries; the one at 100 s finds 5, stops the timer and starts the pause, so the next cycle
    // begins at about 160 s unless something else starts one sooner.
    if (_reconnectCount >= kReconnectTries) {
        _log(QStringLiteral("达到最大重试次数，停止重连"));
        _stopReconnectTimer();
        AppClock::singleShot(kReconnectPauseMs, this, [this] {
            _log(QStringLiteral("延迟一分钟,重连"));
            _reconnectCount = 0;
            _startReconnectTimer();
        });
        return;
    }
    ++_reconnectCount;
    _log(QStringLiteral("_startReconnectTimer 计划重新连接 MQTT... 重试次数:") + QString::number(_reconnectCount)
         + QStringLiteral(",  _lastPingTime: ") + timeText(_lastPingTime) + QStringLiteral(",  _lastPongTime: ")
         + timeText(_lastPongTime) + QStringLiteral(",  isLoginStatue：") + flagText(isLoginStatue)
         + QStringLiteral(", _lastMsgOrPongTime:") + timeText(_lastMsgOrPongTime));
    if (!_client)
        _initializeClient();
    // The link may have come up through a connect call made outside the timer.
    if (_client->isConnected())
        _stopReconnectTimer();
    else
        connect();
}

void MqttManager::_stopReconnectTimer()
{
    // Both fields are reset even when no timer runs, as after a first connect that succeeds at
    // once.
    _isReconnecting = false;
    _reconnectCount = 0;
    if (reconnectTimerActive()) {
        _autoConnectTimer->stop();
        // This can run inside the timer's own timeout, through _reconnectTick, so the timer must
        // not be deleted directly.
        _autoConnectTimer->deleteLater();
        _autoConnectTimer = nullptr;
        _log(QStringLiteral("取消_autoConnectTimer 定时器"));
    }
}

QCoro::Task<> MqttManager::_updateMqttConnectState()
{
    QPointer<MqttManager> self(this);
    co_await MqttLinkHooks::instance().isConnectedNet();
    if (!self)
        co_return;
    // The state is read after the wait, so what gets published is the state of this moment, not
    // that of the signal that led here.
    if (!_client) {
        MqttConnectStateUtils::changeMqttState(MqttConnectState{false, qtTrId("disconnected")});
        co_return;
    }
    // QT_TRID_NOOP only marks the ids for the translation tools; the text is looked up below, in
    // the language loaded at that time.
    const char *key = QT_TRID_NOOP("unknown");
    bool connected = false;
    switch (_client->state()) {
    case MqttConnectionState::connecting:
        key = QT_TRID_NOOP("linking...");
        break;
    case MqttConnectionState::connected:
        key = QT_TRID_NOOP("print_connected");
        connected = true;
        break;
    case MqttConnectionState::disconnecting:
        key = QT_TRID_NOOP("disconnecting");
        break;
    case MqttConnectionState::disconnected:
        key = QT_TRID_NOOP("disconnected");
        break;
    case MqttConnectionState::faulted:
        key = QT_TRID_NOOP("lineFault");
        break;
    }
    _mqttConnectState.isConnect = connected;
    _mqttConnectState.mqttConnectState = qtTrId(key);
    MqttConnectStateUtils::changeMqttState(_mqttConnectState);
}

QCoro::Task<> MqttManager::_onConnected()
{
    QPointer<MqttManager> self(this);
    co_await _updateMqttConnectState();
    if (!self || !_client)
        co_return;
    _log(QStringLiteral("mqtt连接成功,调用: onConnected"));
    // The list grows with each confirmed subscription and is not emptied on a disconnect, so it is
    // empty only until this manager gets its first confirmation.
    if (_subscribedTopics.isEmpty()) {
        MqttEngine::subscribeMessageAll();
    } else {
        // The broker may have kept the session; renewing every subscription makes sure it did.
        subscribeMessage(TopicApis::printTopic(), 1);
        // The other topics are renewed in two steps: each confirmed unsubscribe reaches
        // _onUnSubscribed, which subscribes the topic again while logged in. The print topic is
        // not unsubscribed here, hence the direct call above.
        MqttEngine::unsubscribeMessage();
    }
    // Without this, each reconnect would add one more connection and a batch would be handled
    // several times, print jobs included.
    QObject::disconnect(_messageSubscription);
    _messageSubscription = QObject::connect(_client.get(), &MqttClient::messagesReceived, this,
                                            [this](const QList<MqttReceivedMessage> &batch) {
                                                _log(QStringLiteral("收到推送消息!"));
                                                _lastMsgOrPongTime = AppClock::now();
                                                MqttEngine::mqttUpdate(batch);
                                            });
}

QCoro::Task<> MqttManager::_onDisconnected()
{
    _log(QStringLiteral("已断开连接,调用onDisconnected"));
    QPointer<MqttManager> self(this);
    co_await _updateMqttConnectState();
    if (!self)
        co_return;
    MqttLinkHooks::instance().showToastCenter(qtTrId("disconnected"));
    // During a cycle the timer already owns the next try. Otherwise a loss while logged in starts
    // a cycle, and one after logout does nothing more.
    if (_isReconnecting)
        _log(QStringLiteral("已调用重连启动定时器"));
    else if (isLoginStatue)
        _startReconnectTimer();
}

void MqttManager::_onSubscribed(const QString &topic)
{
    // A renewed topic is appended again, so the list can hold duplicates; _onConnected only tests
    // whether it is empty.
    _subscribedTopics.append(topic);
    _log(QStringLiteral("_订阅主题成功 topic:") + topic);
}

void MqttManager::_onSubscribeFail(const QString &topic)
{
    _log(QStringLiteral("_订阅主题失败 topic:") + topic);
    if (!isLoginStatue)
        return;
    // Asked for again after a pause: a broker that keeps refusing is not hammered.
    AppClock::singleShot(kResubscribeDelayMs, this, [this, topic] {
        // Tested again because the user may have logged out during the pause.
        if (isLoginStatue)
            MqttEngine::subscribeMessage(topic);
    });
}

void MqttManager::_onUnSubscribed(const QString &topic)
{
    _log(QStringLiteral("_取消订阅主题成功 topic:") + topic);
    if (isLoginStatue)
        MqttEngine::subscribeMessage(topic);
}

void MqttManager::_onFailedConnectionAttempt(int)
{
    // The number logged is the try within the reconnect cycle, not the client's attempt number: a
    // failure outside a cycle shows 0.
    LogWork::writeLog(QStringLiteral("mqtt连接超时，第") + QString::number(_reconnectCount) + QStringLiteral("次重连"),
                      LogErrorType::mqttMessage);
    if (_client)
        _client->disconnect();
}

void MqttManager::_pong()
{
    _lastPongTime = AppClock::now();
    // A pong counts as traffic too, so this field holds the later of the last message and the last
    // pong.
    _lastMsgOrPongTime = _lastPongTime;
}

QCoro::Task<> MqttManager::clear()
{
    if (!isLoginStatue)
        co_return;
    LogWork::writeLog(QStringLiteral("调用 MqttEngine.clear 方法，主动断开连接 "), LogErrorType::mqttMessage);
    // Must come before the unsubscribes and the disconnect: with the flag still set,
    // _onUnSubscribed would subscribe the topics again and _onDisconnected would start a reconnect
    // cycle. It also makes a second call to clear return at once.
    isLoginStatue = false;
    QObject::disconnect(_messageSubscription);
    _messageSubscription = {};
    QPointer<MqttManager> self(this);
    if (_client) {
        if (_client->isConnected()) {
            for (const QString &topic : {TopicApis::printTopic(), TopicApis::orderTopic(), TopicApis::goodsTopic(),
                                         TopicApis::takeoutTopic(), TopicApis::callNumberTopic()})
                _client->unsubscribe(topic);
        }
        MqttClient *client = _client.get();
        client->disconnect();
        // The disconnected callback of the logout still publishes the state and shows the toast.
        co_await qCoro(client, &MqttClient::disconnected, std::chrono::milliseconds(5000));
        if (!self)
            co_return;
    }
    _stopReconnectTimer();
    if (_client)
        _client->QObject::disconnect(this);
    _client.reset();
    if (g_current == this)
        g_current = nullptr;
    _log(QStringLiteral("断开连接,调用 clear,isLoginStatue:") + flagText(isLoginStatue));
    // Deferred because this coroutine is still running on the object.
    deleteLater();
}

#include "moc_mqtt_manager.cpp"
