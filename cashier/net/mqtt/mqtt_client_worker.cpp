#include "net/mqtt/mqtt_client_worker.h"

#include <mosquitto.h>

#include <QDeadlineTimer>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

QString errorText(int rc)
{
    if (rc == MOSQ_ERR_ERRNO)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString::fromUtf8(mosquitto_strerror(rc));
}

} // namespace

MqttClientWorker::MqttClientWorker()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

MqttClientWorker::~MqttClientWorker() { destroyClient(); }

void MqttClientWorker::destroyClient()
{
    dropSocketWatch();
    if (_miscTimer) {
        _miscTimer->stop();
        _miscTimer->deleteLater();
        _miscTimer = nullptr;
    }
    if (_mosq) {
        mosquitto_destroy(_mosq);
        _mosq = nullptr;
    }
    _pendingSubscribe.clear();
    _pendingUnsubscribe.clear();
}

void MqttClientWorker::connectToBroker(int attempt, const MqttClientSettings &settings)
{
    destroyClient();
    _attempt = attempt;
    _disconnectRequested = false;
    _lossReported = false;
    _mosq = mosquitto_new(settings.clientId.toUtf8().constData(), settings.cleanSession, this);
    if (!_mosq) {
        Q_EMIT connectFailed(attempt, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mosquitto_int_option(_mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_username_pw_set(_mosq, settings.userName.toUtf8().constData(), settings.password.toUtf8().constData());
    mosquitto_connect_callback_set(_mosq, &MqttClientWorker::onConnect);
    mosquitto_disconnect_callback_set(_mosq, &MqttClientWorker::onDisconnect);
    mosquitto_message_callback_set(_mosq, &MqttClientWorker::onMessage);
    mosquitto_subscribe_callback_set(_mosq, &MqttClientWorker::onSubscribe);
    mosquitto_unsubscribe_callback_set(_mosq, &MqttClientWorker::onUnsubscribe);
    mosquitto_log_callback_set(_mosq, &MqttClientWorker::onLog);

    // Blocks on name resolution and the TCP connect; this thread has nothing else to do meanwhile.
    const int rc = mosquitto_connect(_mosq, settings.host.toUtf8().constData(), settings.port, settings.keepAliveSeconds);
    if (rc != MOSQ_ERR_SUCCESS) {
        const QString error = errorText(rc);
        destroyClient();
        Q_EMIT connectFailed(attempt, error);
        return;
    }
    watchSocket();
    _miscTimer = new QTimer(this);
    _miscTimer->setInterval(1000);
    connect(_miscTimer, &QTimer::timeout, this, [this] {
        if (_mosq)
            afterLoop(mosquitto_loop_misc(_mosq));
    });
    _miscTimer->start();
    updateWriteNotifier();
}

void MqttClientWorker::watchSocket()
{
    const int fd = mosquitto_socket(_mosq);
    if (fd < 0)
        return;
    _readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(_readNotifier, &QSocketNotifier::activated, this, [this] {
        if (_mosq)
            afterLoop(mosquitto_loop_read(_mosq, 1));
    });
    _writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    _writeNotifier->setEnabled(false);
    connect(_writeNotifier, &QSocketNotifier::activated, this, [this] {
        if (_mosq)
            afterLoop(mosquitto_loop_write(_mosq, 1));
    });
}

void MqttClientWorker::dropSocketWatch()
{
    for (QSocketNotifier *n : {_readNotifier.data(), _writeNotifier.data()}) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    _readNotifier = nullptr;
    _writeNotifier = nullptr;
}

void MqttClientWorker::afterLoop(int rc)
{
    if (!_mosq)
        return;
    if (mosquitto_socket(_mosq) < 0) {
        // The library closed the socket; it normally reports that through the disconnect callback.
        dropSocketWatch();
        if (!_disconnectRequested && !_lossReported) {
            _lossReported = true;
            Q_EMIT connectionLost(_attempt, errorText(rc));
        }
        return;
    }
    updateWriteNotifier();
}

void MqttClientWorker::updateWriteNotifier()
{
    if (_mosq && _writeNotifier)
        _writeNotifier->setEnabled(mosquitto_want_write(_mosq));
}

void MqttClientWorker::disconnectFromBroker(int attempt, int request)
{
    if (_mosq && attempt == _attempt) {
        _disconnectRequested = true;
        if (mosquitto_socket(_mosq) >= 0) {
            // Packets still queued (unsubscribes of a logout) go out before the DISCONNECT, and the
            // broker's answers are read first: a socket closed with unread data is reset, and the
            // broker may then drop what it has not processed yet.
            flushWrites(1000);
            drainReads(1000);
            mosquitto_disconnect(_mosq);
            flushWrites(1000);
        }
        destroyClient();
    }
    Q_EMIT disconnectDone(request);
}

void MqttClientWorker::flushWrites(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (_mosq && mosquitto_want_write(_mosq) && !deadline.hasExpired()) {
        const int fd = mosquitto_socket(_mosq);
        if (fd < 0)
            return;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, int(std::max<qint64>(1, deadline.remainingTime()))) < 0 && errno != EINTR)
            return;
        if (mosquitto_loop_write(_mosq, 1) != MOSQ_ERR_SUCCESS)
            return;
    }
}

void MqttClientWorker::drainReads(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (_mosq && !deadline.hasExpired()) {
        const int fd = mosquitto_socket(_mosq);
        if (fd < 0)
            return;
        const bool waiting = !_pendingSubscribe.isEmpty() || !_pendingUnsubscribe.isEmpty();
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, waiting ? int(std::max<qint64>(1, deadline.remainingTime())) : 0);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        if (mosquitto_loop_read(_mosq, 1) != MOSQ_ERR_SUCCESS)
            return;
    }
}

void MqttClientWorker::abort(int attempt)
{
    if (_mosq && attempt == _attempt) {
        _disconnectRequested = true;
        destroyClient();
    }
}

void MqttClientWorker::subscribe(const QString &topic, int qos)
{
    if (!_mosq)
        return;
    int mid = 0;
    if (mosquitto_subscribe(_mosq, &mid, topic.toUtf8().constData(), qos) == MOSQ_ERR_SUCCESS)
        _pendingSubscribe.insert(mid, topic);
    updateWriteNotifier();
}

void MqttClientWorker::unsubscribe(const QString &topic)
{
    if (!_mosq)
        return;
    int mid = 0;
    if (mosquitto_unsubscribe(_mosq, &mid, topic.toUtf8().constData()) == MOSQ_ERR_SUCCESS)
        _pendingUnsubscribe.insert(mid, topic);
    updateWriteNotifier();
}

void MqttClientWorker::shutdown() { destroyClient(); }

void MqttClientWorker::onConnect(mosquitto *, void *self, int rc)
{
    auto *w = static_cast<MqttClientWorker *>(self);
    Q_EMIT w->connackReceived(w->_attempt, rc);
}

void MqttClientWorker::onDisconnect(mosquitto *, void *self, int rc)
{
    auto *w = static_cast<MqttClientWorker *>(self);
    if (w->_disconnectRequested || w->_lossReported)
        return;
    w->_lossReported = true;
    Q_EMIT w->connectionLost(w->_attempt, errorText(rc));
}

void MqttClientWorker::onMessage(mosquitto *, void *self, const mosquitto_message *message)
{
    auto *w = static_cast<MqttClientWorker *>(self);
    MqttReceivedMessage m;
    m.topic = QString::fromUtf8(message->topic);
    // A push past the cap is not copied: only its length goes on, for the log line.
    if (message->payloadlen > MqttReceivedMessage::maxPayloadBytes)
        m.droppedBytes = message->payloadlen;
    else
        m.payload = QByteArray(static_cast<const char *>(message->payload), message->payloadlen);
    m.qos = message->qos;
    Q_EMIT w->messageReceived(m);
}

void MqttClientWorker::onSubscribe(mosquitto *, void *self, int mid, int count, const int *granted)
{
    auto *w = static_cast<MqttClientWorker *>(self);
    const QString topic = w->_pendingSubscribe.take(mid);
    // 0x80 is the broker's refusal of a subscription.
    const bool ok = count > 0 && granted[0] >= 0 && granted[0] < 0x80;
    Q_EMIT w->subscribeDone(topic, ok);
}

void MqttClientWorker::onUnsubscribe(mosquitto *, void *self, int mid)
{
    auto *w = static_cast<MqttClientWorker *>(self);
    Q_EMIT w->unsubscribeDone(w->_pendingUnsubscribe.take(mid));
}

void MqttClientWorker::onLog(mosquitto *, void *self, int level, const char *text)
{
    // The library has no callback for a ping answer; its debug line marks one. Nothing of the
    // library's own log is written anywhere.
    if (level == MOSQ_LOG_DEBUG && text && std::strstr(text, "received PINGRESP"))
        Q_EMIT static_cast<MqttClientWorker *>(self)->pong();
}

#include "moc_mqtt_client_worker.cpp"
