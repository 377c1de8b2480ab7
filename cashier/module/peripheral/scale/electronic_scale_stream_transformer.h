#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <deque>
#include <map>
#include <memory>
#include <optional>

class AppTimer;

// Turns the scale's bytes, in whatever chunks they arrive, into whole frames: a window of the last
// bytes slides over the input and is emitted whenever it has the shape of a 16-byte frame (SOH STX,
// status "S", "U" or "5", ..., ETX EOT, one more byte) or a 7-byte frame (LF CR space, or "0" LF
// CR). Malformed data that persists for 3 s fires RefreshElectronicScaleReconnect once per filter.
// Every filter keeps its error state in a process-wide registry; disposeAll (on every close of the
// port) discards the states, and a filter without its state emits nothing more.
class ElectronicScaleStreamTransformer {
public:
    explicit ElectronicScaleStreamTransformer(int maxLength);

    // Feeds one chunk and returns the frames it completed. The error handling of the chunk's bad
    // windows runs after the whole chunk was windowed, so a chunk holding both bad and clean
    // windows is judged by its resets first.
    QList<QByteArray> apply(const QByteArray &chunk);
    int filterId() const { return _filterId; }

    // Cancels every pending check and forgets every state. Ids are not handed out again: a filter
    // built before this call can never find the state of a filter built after it.
    static void disposeAll();
    // Number of registered states (for tests and the debug page).
    static int registeredCount();

    struct ErrorDetectionState {
        int errorCount = 0;
        std::optional<QDateTime> firstErrorTime;
        std::unique_ptr<AppTimer> checkTimer;
        bool isActive = true;
    };

private:
    // Runs the window test; true when the window is a frame. A bad window queues its message.
    bool _testWindow(QList<QString> &queuedErrors);
    static void _resetErrorCount(ErrorDetectionState &state);
    static void _handleDataError(const QString &message, int filterId);
    static void _checkAndReconnect(const QString &message, int filterId);
    static void _triggerReconnect(ErrorDetectionState &state);
    static ErrorDetectionState *_state(int filterId);

    int _filterId;
    int _maxLength;
    std::deque<quint8> _window;

    static std::map<int, ErrorDetectionState> &_errorStates();
    static int _nextFilterId;
};
