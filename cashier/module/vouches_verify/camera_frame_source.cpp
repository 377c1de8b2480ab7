/*
 * Runs one device camera through a capture session and hands out its pictures on demand. start
 * picks the camera, ties its signals to running and failed, and listens to a video sink; a frame
 * reaching that sink goes through onFrame, which keeps it and emits frameReady, and takeFrame
 * converts it when asked. A set _camera marks the source as started, so a second start or stop in
 * a row does nothing.
 */
#include "module/vouches_verify/camera_frame_source.h"

#include "pub/log/log_work.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoSink>

CameraFrameSource::CameraFrameSource(QObject *parent) : MobileScanFrameSource(parent) {}

CameraFrameSource::~CameraFrameSource() { stop(); }

void CameraFrameSource::install()
{
    MobileScanCamera::setFrameSource([] { return std::make_unique<CameraFrameSource>(); });
}

void CameraFrameSource::start(QVideoSink *preview)
{
    if (_camera)
        return;
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    if (inputs.isEmpty()) {
        LogWork::writeLog(QStringLiteral("扫码页: 本机没有摄像头"), LogErrorType::scanCode);
        Q_EMIT failed(ScannerErrorKind::unsupported, QString());
        return;
    }
    QCameraDevice device = inputs.first();
    for (const QCameraDevice &input : inputs)
        if (input.position() == QCameraDevice::BackFace) {
            device = input;
            break;
        }
    _camera = std::make_unique<QCamera>(device);
    connect(_camera.get(), &QCamera::activeChanged, this, [this](bool active) {
        if (active)
            Q_EMIT running();
    });
    connect(_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString &text) {
        if (error == QCamera::NoError)
            return;
        LogWork::writeLog(QStringLiteral("扫码页摄像头错误: ") + text, LogErrorType::scanCode);
        Q_EMIT failed(ScannerErrorKind::generic, text);
    });
    // Frames are received through the sink, so the source makes its own when the page gives no
    // preview.
    if (preview) {
        _sink = preview;
    } else {
        _ownSink = std::make_unique<QVideoSink>();
        _sink = _ownSink.get();
    }
    connect(_sink.data(), &QVideoSink::videoFrameChanged, this, &CameraFrameSource::onFrame);
    _session.setCamera(_camera.get());
    _session.setVideoSink(_sink.data());
    _camera->start();
}

void CameraFrameSource::stop()
{
    if (!_camera)
        return;
    // The sink may be the page's and already gone, which the QPointer shows. Disconnecting before
    // the camera stops keeps late frames from filling _latest again.
    if (_sink)
        disconnect(_sink.data(), nullptr, this, nullptr);
    _camera->stop();
    _session.setVideoSink(nullptr);
    _session.setCamera(nullptr);
    _camera.reset();
    _latest = QVideoFrame();
    _fresh = false;
}

void CameraFrameSource::onFrame(const QVideoFrame &frame)
{
    _latest = frame;
    _fresh = true;
    Q_EMIT frameReady();
}

QImage CameraFrameSource::takeFrame()
{
    // A frame is handed out once: a second call before the next onFrame gets a null image, not the
    // same picture.
    if (!_fresh)
        return QImage();
    _fresh = false;
    return _latest.toImage();
}

#include "moc_camera_frame_source.cpp"
