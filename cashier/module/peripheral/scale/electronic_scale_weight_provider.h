#pragma once

#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "module/peripheral/scale/electronic_scale_weight_result.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AppTimer;
class ElectronicScaleSerial;
class ElectronicScaleReadingsFeed;

// One subscriber's hold on a readings feed; cancel() ends it (dropping the handle does not).
class ScaleReadingSubscription {
public:
    ScaleReadingSubscription() = default;
    void cancel();
    bool isActive() const;

private:
    friend class ElectronicScaleReadingsFeed;
    ScaleReadingSubscription(std::shared_ptr<ElectronicScaleReadingsFeed> feed, int id)
        : _feed(std::move(feed)), _id(id)
    {
    }
    std::shared_ptr<ElectronicScaleReadingsFeed> _feed;
    int _id = 0;
};

// The throttled readings of one frame filter over the scale's bytes: a reading that opens a
// 500 ms window goes out at once, the latest one of the window when it closes. One upstream
// connection serves every subscriber, from the first to the last; a late subscriber first gets
// the latest reading. While anybody listens, the latest reading is logged every 3 s.
class ElectronicScaleReadingsFeed : public std::enable_shared_from_this<ElectronicScaleReadingsFeed> {
public:
    using Callback = std::function<void(const ElectronicScaleWeightResult &)>;
    ElectronicScaleReadingsFeed(ElectronicScaleSerial *serial, int weightLength);
    ~ElectronicScaleReadingsFeed();

    ScaleReadingSubscription listen(Callback callback);
    int subscriberCount() const { return int(_subscribers.size()); }

private:
    friend class ScaleReadingSubscription;
    void _cancel(int id);
    void _onChunk(const QByteArray &chunk);
    void _onReading(const ElectronicScaleWeightResult &reading);
    void _deliver(const ElectronicScaleWeightResult &reading);
    void _closeWindow();

    QPointer<ElectronicScaleSerial> _serial;
    ElectronicScaleStreamTransformer _filter;
    QMetaObject::Connection _upstream;
    std::unique_ptr<AppTimer> _window;
    std::optional<ElectronicScaleWeightResult> _trailing;
    std::optional<ElectronicScaleWeightResult> _latest;
    std::map<int, Callback> _subscribers;
    int _nextId = 1;
};

// Operations on the scale's serial object: the frame filter over its bytes and the readings feed.
namespace ElectronicScaleExtension {
// A new feed (with a new frame filter of the serial's current frame length).
std::shared_ptr<ElectronicScaleReadingsFeed> weighResultStream(ElectronicScaleSerial *serial);
// The 3-second log of the latest reading, one per serial object.
struct WeightLogState {
    std::unique_ptr<AppTimer> logTimer;
    std::optional<ElectronicScaleWeightResult> lastResult;
    int listenerCount = 0;
    void dispose();
};
WeightLogState &_getLogState(const ElectronicScaleSerial *serial);
void _clearLogState(const ElectronicScaleSerial *serial);
bool _hasLogState(const ElectronicScaleSerial *serial);
} // namespace ElectronicScaleExtension

// The one door to the scale: connect, close, the connected state, the frame length and the
// readings feed. Every other part of the program reaches the scale through it.
class ElectronicScaleWeightProvider {
public:
    static ElectronicScaleWeightProvider &instance();
    static ElectronicScaleSerial *electronicScaleSerial();

    // True at once while the port is open, whatever rate is asked.
    QCoro::Task<bool> connect(QString portName, int baudRate);
    QCoro::Task<bool> close();
    bool isConnect() const;
    // 7 for the Dahua ACS-Aa type (saved type "1"), 16 for the others.
    QCoro::Task<bool> setWeightLength(int length);
    std::shared_ptr<ElectronicScaleReadingsFeed> weighListener() const;
    QStringList availablePorts() const;

private:
    ElectronicScaleWeightProvider() = default;
};

// The anchored running weight of continuous weighing, in grams: each line takes only the weight
// added since the previous one.
class ContinuousWeighProvider {
public:
    static ContinuousWeighProvider &instance();
    qint64 confirmAndAnchor(qint64 total);
    void subtract(qint64 weight);
    void reset() { anchoredWeight = 0; }
    qint64 anchoredWeight = 0;
};
