#pragma once

// The device's camera as the scan page's frame source: the back camera (the first one when none
// faces back) in a capture session whose pictures go to the page's preview; the latest picture is
// kept as it came and turned into an image only when the page asks for one.

#include "module/vouches_verify/mobile_scan_camera.h"

#include <QMediaCaptureSession>
#include <QPointer>
#include <QVideoFrame>

#include <memory>

class QCamera;
class QVideoSink;

class CameraFrameSource final : public MobileScanFrameSource {
    Q_OBJECT
public:
    explicit CameraFrameSource(QObject *parent = nullptr);
    ~CameraFrameSource() override;

    void start(QVideoSink *preview) override;
    void stop() override;
    QImage takeFrame() override;

    static void install();

private:
    void onFrame(const QVideoFrame &frame);

    QMediaCaptureSession _session;
    std::unique_ptr<QCamera> _camera;
    std::unique_ptr<QVideoSink> _ownSink;
    QPointer<QVideoSink> _sink;
    QVideoFrame _latest;
    bool _fresh = false;
};
