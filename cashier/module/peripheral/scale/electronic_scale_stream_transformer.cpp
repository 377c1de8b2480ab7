/*
 * Cuts a byte stream into scale frames by testing a sliding window after each byte, and asks for a
 * reconnect when bad windows go on for 3 s. apply collects frames and error messages through
 * _testWindow, then hands the messages to _handleDataError, whose first error starts a one-shot
 * timer leading to _checkAndReconnect. A window that is not bad ends the episode through
 * _resetErrorCount. The error states sit in one static map without a lock, so filters, timers and
 * disposeAll belong on one thread.
 */
#include "module/peripheral/scale/electronic_scale_stream_transformer.h"

#include "pub/event/event_bus_util.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

namespace {
constexpr quint8 kScaleSoh = 0x01, kScaleStx = 0x02, kScaleEtx = 0x03, kScaleEot = 0x04, kScaleLf = 0x0A, kScaleCr = 0x0D, kScaleSpace = 0x20,
                 kScaleZero = 0x30, kScaleFive = 0x35, kScaleS = 0x53, kScaleU = 0x55, kScaleM = 0x6D;
constexpr int kScaleEpisodeMs = 3000;

bool isScaleStatusByte(quint8 b) { return b == kScaleS || b == kScaleU || b == kScaleFive; }
void transformerLog(const QString &text) { LogWork::writeLog(text, LogErrorType::electronicScale); }
} // namespace

int ElectronicScaleStreamTransformer::_nextFilterId = 0;

std::map<int, ElectronicScaleStreamTransformer::ErrorDetectionState> &ElectronicScaleStreamTransformer::_errorStates()
{
    static std::map<int, ErrorDetectionState> states;
    return states;
}

ElectronicScaleStreamTransformer::ElectronicScaleStreamTransformer(int maxLength)
    : _filterId(_nextFilterId++), _maxLength(maxLength)
{
    _errorStates()[_filterId] = ErrorDetectionState{};
}

// Looked up by id on each use, because disposeAll may have removed the state in the meantime; null
// means the filter is forgotten.
ElectronicScaleStreamTransformer::ErrorDetectionState *ElectronicScaleStreamTransformer::_state(int filterId)
{
    auto it = _errorStates().find(filterId);
    return it == _errorStates().end() ? nullptr : &it->second;
}

void ElectronicScaleStreamTransformer::disposeAll()
{
    // The timers are stopped before the states go, so no check runs for a forgotten filter.
    for (auto &[id, state] : _errorStates()) {
        Q_UNUSED(id)
        if (state.checkTimer)
            state.checkTimer->stop();
    }
    _errorStates().clear();
}

int ElectronicScaleStreamTransformer::registeredCount() { return int(_errorStates().size()); }

QList<QByteArray> ElectronicScaleStreamTransformer::apply(const QByteArray &chunk)
{
    QList<QByteArray> frames;
    QList<QString> queuedErrors;
    for (const char c : chunk) {
        _window.push_back(static_cast<quint8>(c));
        // A filter for 7 never reaches a 16-byte window, but one for 16 passes length 7 while it
        // fills and is tested there too.
        while (int(_window.size()) > _maxLength)
            _window.pop_front();
        if (_testWindow(queuedErrors)) {
            QByteArray frame;
            frame.reserve(int(_window.size()));
            for (const quint8 b : _window)
                frame.append(static_cast<char>(b));
            frames.append(frame);
            // A full 16-byte window drops to 15, so the next byte completes a window that starts
            // one byte later.
            _window.pop_front();
        }
    }
    // Resets were already applied in the loop. If the count stood at 5 and this chunk held one
    // good and two bad windows, it went to 0 and now climbs to 2 with a new start time.
    for (const QString &message : queuedErrors)
        _handleDataError(message, _filterId);
    return frames;
}

bool ElectronicScaleStreamTransformer::_testWindow(QList<QString> &queuedErrors)
{
    const int length = int(_window.size());
    if (length != 16 && length != 7)
        return false;
    ErrorDetectionState *state = _state(_filterId);
    if (!state)
        return false;
    const quint8 h0 = _window[0], h1 = _window[1], h2 = _window[2];
    const quint8 t0 = _window[length - 3], t1 = _window[length - 2];

    bool error16 = false;
    // Only the presence of the markers counts here, not their place. In a steady run of 16-byte
    // frames an unaligned window still holds one of each kind, so being out of step is no error.
    if (length == 16) {
        bool soh = false, stx = false, status = false, etx = false, eot = false;
        for (const quint8 b : _window) {
            soh |= b == kScaleSoh;
            stx |= b == kScaleStx;
            status |= isScaleStatusByte(b);
            etx |= b == kScaleEtx;
            eot |= b == kScaleEot;
        }
        error16 = !(soh && stx && status && etx && eot);
    }
    const bool head7 = (h0 == kScaleLf && h1 == kScaleCr && h2 == kScaleSpace) || (h0 == kScaleZero && h1 == kScaleLf && h2 == kScaleCr);
    // For 7 bytes only two particular openings count as bad. Other unmatched windows are normal,
    // since the window passes six unaligned positions between two adjoining frames.
    const bool error7 = length == 7 && !head7
        && ((h0 == 0x98 && h1 == 0x80 && h2 == 0xE6) || (h0 == kScaleM && h1 == kScaleM && h2 == kScaleM));

    // Once isActive is false a bad window falls through, but it cannot match a shape below, so the
    // filter still emits good frames and raises no more errors.
    if ((error16 || error7) && state->isActive) {
        queuedErrors.append(error16 ? QStringLiteral("顶尖协议电子秤数据返回异常") : QStringLiteral("大华电子秤数据返回异常"));
        return false;
    }
    _resetErrorCount(*state);
    // By index: 0 SOH, 1 STX, 2 status, 13 ETX, 14 EOT; byte 15 may be anything.
    if (length == 16)
        return h0 == kScaleSoh && h1 == kScaleStx && isScaleStatusByte(h2) && t0 == kScaleEtx && t1 == kScaleEot;
    return head7;
}

void ElectronicScaleStreamTransformer::_resetErrorCount(ErrorDetectionState &state)
{
    if (state.errorCount > 0)
        transformerLog(QStringLiteral("电子秤数据恢复正常，重置异常计数"));
    state.errorCount = 0;
    state.firstErrorTime.reset();
    if (state.checkTimer) {
        state.checkTimer->stop();
        // deleteLater, because _checkAndReconnect can get here from this timer's own timeout,
        // whose lambda and message must survive until it returns.
        state.checkTimer.release()->deleteLater();
    }
}

void ElectronicScaleStreamTransformer::_handleDataError(const QString &message, int filterId)
{
    ErrorDetectionState *state = _state(filterId);
    if (!state || !state->isActive)
        return;
    // Later errors only raise the count and leave the timer alone, so the 3 s run from the first
    // one.
    if (state->firstErrorTime) {
        ++state->errorCount;
        return;
    }
    state->firstErrorTime = AppClock::now();
    state->errorCount = 1;
    transformerLog(message + QStringLiteral("（第1次异常，等待观察...）"));
    if (state->checkTimer)
        state->checkTimer.release()->deleteLater();
    state->checkTimer = std::make_unique<AppTimer>();
    state->checkTimer->setSingleShot(true);
    QObject::connect(state->checkTimer.get(), &AppTimer::timeout, state->checkTimer.get(),
                     [message, filterId] { _checkAndReconnect(message, filterId); });
    state->checkTimer->start(kScaleEpisodeMs);
}

void ElectronicScaleStreamTransformer::_checkAndReconnect(const QString &message, int filterId)
{
    ErrorDetectionState *state = _state(filterId);
    if (!state || !state->firstErrorTime)
        return;
    const qint64 elapsedMs = state->firstErrorTime->msecsTo(AppClock::now());
    // A check that comes early by AppClock, say after 2990 ms, ends the episode, and the next
    // error starts a new one.
    if (elapsedMs < kScaleEpisodeMs || state->errorCount < 1) {
        _resetErrorCount(*state);
        return;
    }
    transformerLog(message + QStringLiteral("（") + QString::number(elapsedMs / 1000)
                   + QStringLiteral("秒内持续异常，触发重连）"));
    _triggerReconnect(*state);
}

void ElectronicScaleStreamTransformer::_triggerReconnect(ErrorDetectionState &state)
{
    if (!state.isActive)
        return;
    // The timer that runs this very check is released later, not deleted under its own signal.
    if (state.checkTimer) {
        state.checkTimer->stop();
        state.checkTimer.release()->deleteLater();
    }
    EventBusUtil::firRefreshElectronicScaleReconnect();
    state.isActive = false;
    _resetErrorCount(state);
}
