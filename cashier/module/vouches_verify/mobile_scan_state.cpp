/*
 * Drives one opening of the scan page from start to the result handed to AppNavigator::pop. Frames
 * announced by the source reach onFrameReady, which limits the pace, then decode, and the first
 * code read goes to finish. _status gates these steps: start works only from Starting, and once it
 * is Closed, late frames, errors and button presses have no effect. Both ways out, finish and
 * back, set Closed before they stop the camera.
 */
#include "module/vouches_verify/mobile_scan_state.h"

#include "module/config/coupon_verify_util.h"
#include "module/vouches_verify/barcode_reader.h"
#include "module/vouches_verify/orientation_service.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/app_clock.h"

#include <QVideoSink>

MobileScanState::MobileScanState(QObject *parent) : QObject(parent) {}

MobileScanState::~MobileScanState()
{
    // Covers a page destroyed without finish or back. After either of them both calls find nothing
    // left to do.
    closeCamera();
    restoreLandscape();
}

void MobileScanState::setPreviewSink(QObject *sink)
{
    if (_previewSink == sink)
        return;
    _previewSink = sink;
    Q_EMIT previewSinkChanged();
}

QString MobileScanState::errorText(ScannerErrorKind kind)
{
    switch (kind) {
    case ScannerErrorKind::controllerNotReady: return QStringLiteral("Controller not ready.");
    case ScannerErrorKind::permissionDenied: return QStringLiteral("Permission denied");
    case ScannerErrorKind::unsupported: return QStringLiteral("Scanning is unsupported on this device");
    case ScannerErrorKind::generic: break;
    }
    return QStringLiteral("Generic Error");
}

void MobileScanState::start()
{
    if (_source || _status != Starting)
        return;
    _landscape = LocalRepository::instance().readMobileScanOrientation();
    Q_EMIT landscapeChanged();
    _portraitAsked = !_landscape;
    OrientationService::setPreferred(_landscape ? OrientationService::landscape : OrientationService::portrait);
    _source = MobileScanCamera::makeFrameSource();
    if (!_source) {
        fail(ScannerErrorKind::controllerNotReady, QString());
        return;
    }
    MobileScanFrameSource *source = _source.get();
    // The signals are connected before the source starts, because it may emit failed from within
    // its start, as CameraFrameSource does when there is no camera.
    connect(source, &MobileScanFrameSource::running, this, [this] {
        // Only Starting leads to Scanning, so a running signal that follows an error does not hide
        // the error.
        if (_status == Starting)
            setStatus(Scanning);
    });
    connect(source, &MobileScanFrameSource::failed, this, &MobileScanState::fail);
    connect(source, &MobileScanFrameSource::frameReady, this, &MobileScanState::onFrameReady);
    source->start(qobject_cast<QVideoSink *>(_previewSink.data()));
}

void MobileScanState::setStatus(Status status)
{
    if (_status == status)
        return;
    _status = status;
    Q_EMIT statusChanged();
}

void MobileScanState::fail(ScannerErrorKind kind, const QString &detail)
{
    if (_status == Closed)
        return;
    // The texts are set before the signal, since statusChanged announces them too. setStatus is
    // not used because it stays silent when the status is already Error, and a second error with
    // new texts would go unseen.
    _errorMessage = errorText(kind);
    _errorDetail = detail;
    _status = Error;
    Q_EMIT statusChanged();
}

void MobileScanState::onFrameReady()
{
    if (_status == Closed || _status == Error || _decodeScheduled)
        return;
    // The first picture is read at once, as _lastDecodeMs is still -1. Later, a frame 100 ms after
    // the last decode schedules one in 150 ms, and frames arriving until then return early above.
    const qint64 since = _lastDecodeMs < 0 ? decodeIntervalMs : AppClock::monotonicMs() - _lastDecodeMs;
    if (since >= decodeIntervalMs) {
        decode();
        return;
    }
    // Too soon after the last look: the newest picture of when the interval is over is read.
    _decodeScheduled = true;
    AppClock::singleShot(int(decodeIntervalMs - since), this, [this] {
        _decodeScheduled = false;
        // The page may have closed or failed during the wait, so the status is checked again.
        if (_status != Closed && _status != Error)
            decode();
    });
}

void MobileScanState::decode()
{
    if (!_source)
        return;
    const QImage frame = _source->takeFrame();
    if (frame.isNull())
        return;
    // The interval runs from a picture that was really looked at; a null frame returns above
    // without starting it.
    _lastDecodeMs = AppClock::monotonicMs();
    const std::optional<QString> code = BarcodeReader::readFirst(BarcodeReader::scanWindow(frame));
    if (code)
        finish(*code);
}

void MobileScanState::finish(const QString &text)
{
    setStatus(Closed);
    closeCamera();
    LogWork::writeLog(QStringLiteral("摄像头扫码结果：") + CouponVerifyUtil::maskCode(text), LogErrorType::scanCode);
    // The flag is read before restoreLandscape clears it: a page in landscape pops at once, one in
    // portrait only after the delay. Closed is already set, so the back button cannot pop a second
    // time in between.
    if (!_portraitAsked) {
        AppNavigator::instance().pop(text);
        return;
    }
    restoreLandscape();
    AppClock::singleShot(portraitResultDelayMs, this, [text] { AppNavigator::instance().pop(text); });
}

void MobileScanState::back()
{
    if (_status == Closed)
        return;
    setStatus(Closed);
    closeCamera();
    restoreLandscape();
    AppNavigator::instance().pop(QString());
}

void MobileScanState::rotate()
{
    if (_status == Closed)
        return;
    _landscape = !_landscape;
    Q_EMIT landscapeChanged();
    // The write is not awaited: the page turns right away, and a failed write leaves a log line
    // while the new orientation stays in use.
    static_cast<void>(saveOrientationConfig(_landscape));
    _portraitAsked = !_landscape;
    OrientationService::setPreferred(_landscape ? OrientationService::landscape : OrientationService::portrait);
}

QCoro::Task<> MobileScanState::saveOrientationConfig(bool landscape)
{
    const QString key = QString::fromLatin1(SpKeys::mobileScanOrientation);
    const std::optional<bool> stored = co_await SpManager::putBool(key, landscape);
    if (!stored || !*stored)
        LogWork::writeLog(QStringLiteral("扫码页方向未能保存"), LogErrorType::logic);
}

void MobileScanState::closeCamera()
{
    if (!_source)
        return;
    _source->stop();
    disconnect(_source.get(), nullptr, this, nullptr);
    _source.reset();
}

void MobileScanState::restoreLandscape()
{
    if (!_portraitAsked)
        return;
    _portraitAsked = false;
    OrientationService::setPreferred(OrientationService::landscape);
}

#include "moc_mobile_scan_state.cpp"
