#pragma once

#include "module/scanner/blind_scan_types.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QrScannerListener;

// Where every completed scan of the keyboard-wedge scanner is routed: blind-scan routing first,
// then the pauses of open scan dialogs, food-ready codes, the selling page in front and the global
// callbacks. Callbacks are known by their owner (a page or a controller); registering again under
// the same owner replaces the earlier registration.
class GlobalScanManager : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &code)>;
    using ContextCallback = std::function<void(const QString &code, const BlindScanResult &result)>;

    static GlobalScanManager &instance();

    // Creates the listener and subscribes to its scans, once.
    QCoro::Task<> initialize();
    bool isInitialized() const { return _initialized; }
    QrScannerListener *listener() const { return _listener.get(); }

    void registerCallback(const void *owner, Callback callback);
    void unregisterCallback(const void *owner);
    void registerCallbackWithContext(const void *owner, ContextCallback callback, BlindScanContext context);
    void unregisterCallbackWithContext(const void *owner);

    // Empties the input field that holds the focus (the scanner typed the code into it).
    void clearFocusedTextField() { _clearFocusedTextField(); }
    void pauseBlindScan(BlindScanPauseReason reason);
    void resumeBlindScan(BlindScanPauseReason reason);
    int pauseCount(BlindScanPauseReason reason) const { return _pauses.value(reason, 0); }

    int callbackCount() const { return int(_callbacks.size()); }
    int contextCallbackCount() const { return int(_contextCallbacks.size()); }

private:
    GlobalScanManager() = default;
    // Out of line: the listener is a complete type only in the source file.
    ~GlobalScanManager() override;

    struct _ScanCallback {
        const void *owner;
        Callback callback;
    };
    struct _ScanCallbackWithContext {
        const void *owner;
        ContextCallback callback;
        BlindScanContext context;
    };

    void _handleScanResult(const QString &code);
    std::optional<BlindScanContext> _getCurrentContext();
    bool _isBlindScanPaused(BlindScanType type) const;
    void _clearFocusedTextField();
    QString _pausesText() const;

    std::unique_ptr<QrScannerListener> _listener;
    bool _initialized = false;
    QList<_ScanCallback> _callbacks;
    QList<_ScanCallbackWithContext> _contextCallbacks;
    QMap<BlindScanPauseReason, int> _pauses;
};
