/*
 * Drives an MQTT connection from the UI thread: calls are posted to a worker living on its own
 * thread, and the worker's signals come back to update the state and be passed on. Each connect()
 * takes a new number that travels to the worker and returns with its answers, so answers to an
 * older attempt can be told apart and dropped. An attempt ends once, by acknowledgement, failure,
 * time-out or disconnect, whichever comes first, and _attemptOpen guards that. Disconnects are
 * counted separately, since several may be pending.
 */
#include "net/mqtt/mqtt_client.h"
#include "net/mqtt/mqtt_client_worker.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QThread>

QString mqttConnectionStateText(MqttConnectionState state)
{
    switch (state) {
    case MqttConnectionState::disconnecting:
        return QStringLiteral("MqttConnectionState.disconnecting");
    case MqttConnectionState::disconnected:
        return QStringLiteral("MqttConnectionState.disconnected");
    case MqttConnectionState::connecting:
        return QStringLiteral("MqttConnectionState.connecting");
    case MqttConnectionState::connected:
        return QStringLiteral("MqttConnectionState.connected");
    case MqttConnectionState::faulted:
        return QStringLiteral("MqttConnectionState.faulted");
    }
    return QStringLiteral("MqttConnectionState.unknown");
}

QString MqttClientConnectionStatus::text() const
{
    // The part after the dot is used, so "MqttConnectionState.connected" with code 0 reads
    // "Connection status is connected with return code of 0".
    return QStringLiteral("Connection status is %1 with return code of %2")
        .arg(mqttConnectionStateText(state).section(QLatin1Char('.'), 1))
        .arg(returnCode);
}

MqttClient::MqttClient(MqttClientSettings settings, QObject *parent)
    : QObject(parent)
    , _settings(std::move(settings))
{
    // Queued calls and signals between threads store copies of their arguments, for which Qt must
    // know these types.
    qRegisterMetaType<MqttClientSettings>();
    qRegisterMetaType<MqttReceivedMessage>();
    // Neither the thread nor the worker gets a parent: the thread may outlive this client, and an
    // object with a parent cannot be moved to another thread.
    _thread = new QThread;
    _thread->setObjectName(QStringLiteral("mqtt"));
    _worker = new MqttClientWorker;
    _worker->moveToThread(_thread);
    QObject::connect(_thread, &QThread::finished, _worker, &QObject::deleteLater);

    QObject::connect(_worker, &MqttClientWorker::connackReceived, this, &MqttClient::onConnack);
    QObject::connect(_worker, &MqttClientWorker::connectFailed, this, &MqttClient::onConnectFailed);
    QObject::connect(_worker, &MqttClientWorker::connectionLost, this, &MqttClient::onConnectionLost);
    QObject::connect(_worker, &MqttClientWorker::disconnectDone, this, &MqttClient::onDisconnectDone);
    QObject::connect(_worker, &MqttClientWorker::pong, this, &MqttClient::pong);
    QObject::connect(_worker, &MqttClientWorker::subscribeDone, this, [this](const QString &topic, bool granted) {
        if (granted)
            Q_EMIT subscribed(topic);
        else
            Q_EMIT subscribeFailed(topic);
    });
    QObject::connect(_worker, &MqttClientWorker::unsubscribeDone, this, &MqttClient::unsubscribed);
    // Messages already queued when disconnect() changes the state still arrive here, and are
    // dropped.
    QObject::connect(_worker, &MqttClientWorker::messageReceived, this, [this](const MqttReceivedMessage &m) {
        if (isConnected())
            Q_EMIT messagesReceived(QList<MqttReceivedMessage>{m});
    });
    _thread->start();

    _timeout = new AppTimer(this);
    _timeout->setSingleShot(true);
    QObject::connect(_timeout, &AppTimer::timeout, this, &MqttClient::onTimeout);
}

MqttClient::~MqttClient()
{
    // Never waits for the worker: it may be stuck for minutes in a connect to a broker that does
    // not answer, and this runs on the UI thread. The thread ends once the worker is free again and
    // then cleans up after itself.
    _worker->disconnect(this);
    QMetaObject::invokeMethod(_worker, &MqttClientWorker::shutdown, Qt::QueuedConnection);
    QThread *thread = _thread;
    // A finished thread will not emit finished again, so a deletion tied to that signal would
    // never run.
    if (thread->isFinished()) {
        delete thread;
        return;
    }
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->quit();
}

// When already connected or connecting, the caller gets the current status at once. A second
// caller during an attempt thus sees "connecting" and does not wait for the result.
QCoro::Task<MqttConnectOutcome> MqttClient::connect()
{
    if (_status.state == MqttConnectionState::connected || _status.state == MqttConnectionState::connecting)
        co_return MqttConnectOutcome{_status, std::nullopt, _attempt};
    const int attempt = ++_attempt;
    _attemptOpen = true;
    _status = {MqttConnectionState::connecting, -1};
    // The clock starts before the worker picks up the call, so time the worker spends busy with
    // earlier work counts towards the time-out.
    _timeout->start(_settings.connectTimeoutMs);
    QMetaObject::invokeMethod(_worker, "connectToBroker", Qt::QueuedConnection, Q_ARG(int, attempt),
                              Q_ARG(MqttClientSettings, _settings));
    QPointer<MqttClient> self(this);
    // The end of another attempt can be signalled while this one waits. If a
    // failedConnectionAttempt handler of attempt 2 starts attempt 3, failAttempt then emits
    // attemptEnded(2), which the waiter for 3 must pass over.
    for (;;) {
        const int ended = co_await qCoro(this, &MqttClient::attemptEnded);
        if (!self)
            co_return MqttConnectOutcome{};
        if (ended == attempt)
            break;
    }
    // A copy: the client keeps its last outcome for later callers.
    co_return MqttConnectOutcome(_lastOutcome);
}

// The caller sets _status first, as it is copied into the outcome. The outcome is stored before
// the signal because the waiting connect() reads it from there.
void MqttClient::endAttempt(std::optional<QString> error)
{
    _timeout->stop();
    _attemptOpen = false;
    _lastOutcome = MqttConnectOutcome{_status, std::move(error), _attempt};
    Q_EMIT attemptEnded(_attempt);
}

void MqttClient::onConnack(int attempt, int returnCode)
{
    // The number alone is not enough: after attempt 4 times out, its late acknowledgement still
    // carries the current number 4, and the closed flag is what rejects it.
    if (attempt != _attempt || !_attemptOpen)
        return;
    _status.returnCode = returnCode;
    if (returnCode == 0) {
        _status.state = MqttConnectionState::connected;
        endAttempt(std::nullopt);
        Q_EMIT connected();
        return;
    }
    failAttempt();
}

// No acknowledgement came for this attempt, so the return code stays at the -1 set by connect().
void MqttClient::onConnectFailed(int attempt, const QString &error)
{
    if (attempt != _attempt || !_attemptOpen)
        return;
    _status.state = MqttConnectionState::faulted;
    endAttempt(error);
}

void MqttClient::onTimeout()
{
    if (!_attemptOpen)
        return;
    // Posted before failAttempt, whose handlers may start a new connect: the worker then sees the
    // abort of the old attempt first, with the old number.
    QMetaObject::invokeMethod(_worker, "abort", Qt::QueuedConnection, Q_ARG(int, _attempt));
    failAttempt();
}

void MqttClient::failAttempt()
{
    // The attempt is over before the failed-attempt callback runs, so that what the callback does
    // (a disconnect) is not taken for part of the attempt.
    _status.state = MqttConnectionState::faulted;
    _timeout->stop();
    _attemptOpen = false;
    _lastOutcome = MqttConnectOutcome{_status, std::nullopt, _attempt};
    // A handler may start another attempt, which raises _attempt, or delete the client. Hence the
    // copy and the guarded pointer.
    const int attempt = _attempt;
    QPointer<MqttClient> self(this);
    Q_EMIT failedConnectionAttempt(1);
    if (self)
        Q_EMIT attemptEnded(attempt);
}

void MqttClient::onConnectionLost(int attempt, const QString &reason)
{
    if (attempt != _attempt)
        return;
    if (_attemptOpen) {
        // Closed before the acknowledgement.
        _status.state = MqttConnectionState::faulted;
        endAttempt(reason);
        return;
    }
    // After disconnect() the state is disconnecting, so a loss reported then emits nothing here,
    // and finishDisconnect sends the signal.
    if (_status.state == MqttConnectionState::connected) {
        _status.state = MqttConnectionState::disconnected;
        Q_EMIT disconnected();
    }
}

void MqttClient::disconnect()
{
    const int request = ++_disconnectRequest;
    // Without an established connection there is nothing to close, and the worker may be stuck in a
    // connect that takes minutes: such a disconnect is answered here, just after the caller returns.
    const bool answerHere = _status.state != MqttConnectionState::connected
                            && _status.state != MqttConnectionState::disconnecting;
    // answerHere had to be worked out before this line, which overwrites the state it tests.
    if (_status.state != MqttConnectionState::disconnected)
        _status.state = MqttConnectionState::disconnecting;
    QMetaObject::invokeMethod(_worker, "disconnectFromBroker", Qt::QueuedConnection, Q_ARG(int, _attempt),
                              Q_ARG(int, request));
    // Releases a connect() still waiting; its outcome carries this error and the state
    // disconnecting.
    if (_attemptOpen)
        endAttempt(QStringLiteral("disconnected while connecting"));
    // For request 5 made while connecting, 5 is remembered and finished by the queued call below.
    // When the worker's own answer for 5 arrives, onDisconnectDone removes it and stops, so
    // disconnected() is emitted once.
    if (answerHere) {
        _answeredHere.insert(request);
        QPointer<MqttClient> self(this);
        QMetaObject::invokeMethod(
            this, [self, request] {
                if (self)
                    self->finishDisconnect(request);
            },
            Qt::QueuedConnection);
    }
}

void MqttClient::onDisconnectDone(int request)
{
    if (_answeredHere.remove(request))
        return;
    finishDisconnect(request);
}

// Each request emits its signal, but the newest one alone settles the state: with 6 and 7 pending,
// finishing 6 leaves it disconnecting and 7 makes it disconnected.
void MqttClient::finishDisconnect(int request)
{
    // A newer connect may have started meanwhile; its state is not this disconnect's.
    if (request == _disconnectRequest && !_attemptOpen && _status.state == MqttConnectionState::disconnecting)
        _status.state = MqttConnectionState::disconnected;
    Q_EMIT disconnected();
}

// The state is not checked here; the outcome comes later as subscribed or subscribeFailed. The
// worker's method is looked up by name at run time, so renaming it or changing its parameters
// there is not caught when compiling.
void MqttClient::subscribe(const QString &topic, int qos)
{
    QMetaObject::invokeMethod(_worker, "subscribe", Qt::QueuedConnection, Q_ARG(QString, topic), Q_ARG(int, qos));
}

void MqttClient::unsubscribe(const QString &topic)
{
    QMetaObject::invokeMethod(_worker, "unsubscribe", Qt::QueuedConnection, Q_ARG(QString, topic));
}

#include "moc_mqtt_client.cpp"
