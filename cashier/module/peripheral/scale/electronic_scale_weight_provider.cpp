/*
 * Carries scale readings from the serial port to subscribers and wraps the port's connect and
 * close. A chunk from readStream passes through _onChunk to the frame filter, and its parsed
 * frames through _onReading, which throttles, and _deliver, which stores the reading and calls the
 * subscribers. Feeds on one serial object share a log state that is counted by listeners. A feed
 * must be owned by a shared_ptr, and it takes its frame length at creation, so setWeightLength has
 * to come before weighListener.
 */
#include "module/peripheral/scale/electronic_scale_weight_provider.h"

#include "module/peripheral/scale/electronic_scale_serial.h"
#include "module/peripheral/serial/serial_port_names.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QHash>

namespace {
constexpr int kThrottleMs = 500;
constexpr int kReadingLogMs = 3000;

QHash<const ElectronicScaleSerial *, ElectronicScaleExtension::WeightLogState *> &scaleLogStates()
{
    static QHash<const ElectronicScaleSerial *, ElectronicScaleExtension::WeightLogState *> states;
    return states;
}
} // namespace

// ---- subscription ----

void ScaleReadingSubscription::cancel()
{
    if (!_feed)
        return;
    // Moving the pointer out makes a second cancel do nothing, and the local one keeps the feed
    // alive until _cancel returns, even if this handle was its last owner.
    std::shared_ptr<ElectronicScaleReadingsFeed> feed = std::move(_feed);
    feed->_cancel(_id);
}

bool ScaleReadingSubscription::isActive() const { return _feed && _feed->_subscribers.contains(_id); }

// ---- log state ----

void ElectronicScaleExtension::WeightLogState::dispose()
{
    logTimer.reset();
    lastResult.reset();
    listenerCount = 0;
}

// Creates the state when there is none, so code that must not bring back a removed one asks
// _hasLogState first.
ElectronicScaleExtension::WeightLogState &ElectronicScaleExtension::_getLogState(const ElectronicScaleSerial *serial)
{
    auto &states = scaleLogStates();
    auto it = states.find(serial);
    if (it == states.end())
        it = states.insert(serial, new WeightLogState);
    return **it;
}

void ElectronicScaleExtension::_clearLogState(const ElectronicScaleSerial *serial)
{
    if (WeightLogState *state = scaleLogStates().take(serial)) {
        state->dispose();
        delete state;
    }
}

bool ElectronicScaleExtension::_hasLogState(const ElectronicScaleSerial *serial)
{
    return scaleLogStates().contains(serial);
}

std::shared_ptr<ElectronicScaleReadingsFeed> ElectronicScaleExtension::weighResultStream(ElectronicScaleSerial *serial)
{
    return std::make_shared<ElectronicScaleReadingsFeed>(serial, serial ? serial->weightLength() : 16);
}

// ---- feed ----

ElectronicScaleReadingsFeed::ElectronicScaleReadingsFeed(ElectronicScaleSerial *serial, int weightLength)
    : _serial(serial), _filter(weightLength)
{
}

ElectronicScaleReadingsFeed::~ElectronicScaleReadingsFeed() { QObject::disconnect(_upstream); }

ScaleReadingSubscription ElectronicScaleReadingsFeed::listen(Callback callback)
{
    const int id = _nextId++;
    const bool first = _subscribers.empty();
    _subscribers.emplace(id, std::move(callback));
    if (first && _serial) {
        // The connection holds a weak pointer so that it does not keep the feed alive; lock then
        // holds the feed while a chunk is processed.
        std::weak_ptr<ElectronicScaleReadingsFeed> weak = weak_from_this();
        _upstream = QObject::connect(_serial.data(), &ElectronicScaleSerial::readStream, _serial.data(),
                                     [weak](const QByteArray &chunk) {
                                         if (auto feed = weak.lock())
                                             feed->_onChunk(chunk);
                                     });
    }
    if (_serial) {
        ElectronicScaleExtension::WeightLogState &log = ElectronicScaleExtension::_getLogState(_serial);
        // The count spans the feeds of this serial: two feeds with one listener each share one
        // timer and a count of 2.
        if (log.listenerCount++ == 0 && !log.logTimer) {
            log.logTimer = std::make_unique<AppTimer>();
            const ElectronicScaleSerial *key = _serial.data();
            QObject::connect(log.logTimer.get(), &AppTimer::timeout, log.logTimer.get(), [key] {
                const auto &state = ElectronicScaleExtension::_getLogState(key);
                if (state.lastResult)
                    LogWork::writeLog(QStringLiteral("电子秤称重结果: weight=") + state.lastResult->weight()
                                          + QStringLiteral(", isStable=")
                                          + (state.lastResult->isStable ? QStringLiteral("true") : QStringLiteral("false"))
                                          + QStringLiteral(", weightType=") + state.lastResult->weightType,
                                      LogErrorType::electronicScale);
            });
            log.logTimer->start(kReadingLogMs);
        }
    }
    // This replay runs before listen returns, so the callback cannot have its handle yet.
    if (_latest) {
        const ElectronicScaleWeightResult latest = *_latest;
        _subscribers[id](latest);
    }
    return ScaleReadingSubscription(shared_from_this(), id);
}

void ElectronicScaleReadingsFeed::_cancel(int id)
{
    // A repeated cancel stops here, so listenerCount is not lowered twice for one listener.
    if (_subscribers.erase(id) == 0)
        return;
    if (_serial && ElectronicScaleExtension::_hasLogState(_serial)) {
        ElectronicScaleExtension::WeightLogState &log = ElectronicScaleExtension::_getLogState(_serial);
        if (log.listenerCount-- == 1)
            ElectronicScaleExtension::_clearLogState(_serial);
    }
    // The pending reading goes too, so the closed window delivers nothing late.
    if (_subscribers.empty()) {
        QObject::disconnect(_upstream);
        _window.reset();
        _trailing.reset();
    }
}

void ElectronicScaleReadingsFeed::_onChunk(const QByteArray &chunk)
{
    const QList<QByteArray> frames = _filter.apply(chunk);
    for (const QByteArray &frame : frames)
        _onReading(ElectronicScaleWeightResult::parseFrame(frame));
}

void ElectronicScaleReadingsFeed::_onReading(const ElectronicScaleWeightResult &reading)
{
    // With readings at 0, 200, 400 and 600 ms, the first goes out at once, the one from 400 when
    // the window closes at 500, and the one from 600 at once, opening a new window. A lone reading
    // is delivered twice, at 0 and at 500, because the opening one is also kept as _trailing.
    if (_window) {
        _trailing = reading;
        return;
    }
    _trailing = reading;
    _window = std::make_unique<AppTimer>();
    _window->setSingleShot(true);
    QObject::connect(_window.get(), &AppTimer::timeout, _window.get(), [this] { _closeWindow(); });
    // The window opens before the delivery, because a callback may cancel the last subscriber and
    // _cancel must then find the timer to remove.
    _window->start(kThrottleMs);
    _deliver(reading);
}

void ElectronicScaleReadingsFeed::_closeWindow()
{
    // The timer is released after its signal returns.
    if (_window)
        _window.release()->deleteLater();
    // _window is already null when the callbacks run, so a cancel from one of them cannot delete
    // the timer whose signal is still being handled.
    if (std::optional<ElectronicScaleWeightResult> trailing = std::exchange(_trailing, std::nullopt))
        _deliver(*trailing);
}

void ElectronicScaleReadingsFeed::_deliver(const ElectronicScaleWeightResult &reading)
{
    // Stored before the callbacks, so a listener added by one of them gets this reading from the
    // replay in listen; it is not among the ids below and is not called twice.
    _latest = reading;
    if (_serial && ElectronicScaleExtension::_hasLogState(_serial))
        ElectronicScaleExtension::_getLogState(_serial).lastResult = reading;
    // A subscriber may cancel itself (or the last one, ending the feed) from its callback.
    std::shared_ptr<ElectronicScaleReadingsFeed> keep = shared_from_this();
    std::vector<int> ids;
    for (const auto &[id, cb] : _subscribers) {
        Q_UNUSED(cb)
        ids.push_back(id);
    }
    for (const int id : ids) {
        auto it = _subscribers.find(id);
        if (it != _subscribers.end()) {
            // The copy keeps the function alive if the callback cancels itself and so erases the
            // stored one.
            const Callback cb = it->second;
            cb(reading);
        }
    }
}

// ---- provider ----

ElectronicScaleWeightProvider &ElectronicScaleWeightProvider::instance()
{
    static ElectronicScaleWeightProvider provider;
    electronicScaleSerial();
    return provider;
}

// The object is created once and not again: after the application has deleted it the QPointer is
// null, which is why the callers test the result.
ElectronicScaleSerial *ElectronicScaleWeightProvider::electronicScaleSerial()
{
    // Lives until the process ends; parented to the application so it goes before Qt does.
    static QPointer<ElectronicScaleSerial> serial = new ElectronicScaleSerial(QCoreApplication::instance());
    return serial.data();
}

QCoro::Task<bool> ElectronicScaleWeightProvider::connect(QString portName, int baudRate)
{
    // An open port is kept whatever name is asked, so changing ports takes a close first.
    if (isConnect())
        co_return true;
    ElectronicScaleSerial *serial = electronicScaleSerial();
    if (!serial)
        co_return false;
    co_return co_await serial->connect(std::move(portName), baudRate);
}

QCoro::Task<bool> ElectronicScaleWeightProvider::close()
{
    ElectronicScaleSerial *serial = electronicScaleSerial();
    if (!serial)
        co_return true;
    co_return co_await serial->close();
}

bool ElectronicScaleWeightProvider::isConnect() const
{
    ElectronicScaleSerial *serial = electronicScaleSerial();
    return serial && serial->isOpen();
}

QCoro::Task<bool> ElectronicScaleWeightProvider::setWeightLength(int length)
{
    ElectronicScaleSerial *serial = electronicScaleSerial();
    if (!serial)
        co_return false;
    co_return co_await serial->setWeightLength(length);
}

std::shared_ptr<ElectronicScaleReadingsFeed> ElectronicScaleWeightProvider::weighListener() const
{
    return ElectronicScaleExtension::weighResultStream(electronicScaleSerial());
}

QStringList ElectronicScaleWeightProvider::availablePorts() const { return SerialPortNames::availablePorts(); }

// ---- continuous weighing ----

ContinuousWeighProvider &ContinuousWeighProvider::instance()
{
    static ContinuousWeighProvider provider;
    return provider;
}

qint64 ContinuousWeighProvider::confirmAndAnchor(qint64 total)
{
    // Totals of 500, 800 and 600 g add 500, 300 and 0; the drop still moves the anchor to 600, so
    // a later 700 adds 100.
    const qint64 added = std::max<qint64>(0, total - anchoredWeight);
    anchoredWeight = total;
    return added;
}

// Lowering the anchor makes that weight count again: from 800, subtract(300) leaves 500, and an
// unchanged total of 800 then adds 300.
void ContinuousWeighProvider::subtract(qint64 weight) { anchoredWeight = std::max<qint64>(0, anchoredWeight - weight); }
