#pragma once

// A camera for the scan page's tests: installed as the page's frame source, it hands the pictures
// a test gives it, says it runs or fails when the test says so, and counts its starts and stops.

#include "module/vouches_verify/mobile_scan_camera.h"

#include <QPointer>

#include <memory>
#include <utility>

class FakeCameraFrameSource final : public MobileScanFrameSource {
public:
    struct Log {
        int starts = 0;
        int stops = 0;
        QPointer<FakeCameraFrameSource> current;
    };

    explicit FakeCameraFrameSource(std::shared_ptr<Log> log) : _log(std::move(log)) { _log->current = this; }

    // Every opening of the page gets a new source; `log` follows the latest.
    static std::shared_ptr<Log> install()
    {
        auto log = std::make_shared<Log>();
        MobileScanCamera::setFrameSource([log] { return std::make_unique<FakeCameraFrameSource>(log); });
        return log;
    }

    void start(QVideoSink *) override
    {
        ++_log->starts;
        _running = true;
    }
    void stop() override
    {
        if (_running)
            ++_log->stops;
        _running = false;
    }
    QImage takeFrame() override { return std::exchange(_frame, QImage()); }

    // The camera shows `frame` (it replaces one not yet taken, as a camera's next picture does).
    void hand(const QImage &frame)
    {
        _frame = frame;
        Q_EMIT frameReady();
    }
    void reportRunning() { Q_EMIT running(); }
    void reportFailure(ScannerErrorKind kind, const QString &detail) { Q_EMIT failed(kind, detail); }
    bool isRunning() const { return _running; }

private:
    std::shared_ptr<Log> _log;
    QImage _frame;
    bool _running = false;
};
