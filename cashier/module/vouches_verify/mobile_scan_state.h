#pragma once

// The camera scan page's state: whether it works in landscape (stored across openings), the frame
// source of this opening, what the scanner is doing, and the page's result, the text of the first
// code read (the empty text when the page is left without one).

#include "module/vouches_verify/mobile_scan_camera.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <memory>

class MobileScanState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool landscape READ landscape NOTIFY landscapeChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY statusChanged)
    // The page's preview (a QVideoSink): the camera's picture is drawn there.
    Q_PROPERTY(QObject *previewSink READ previewSink WRITE setPreviewSink NOTIFY previewSinkChanged)
public:
    enum Status { Starting, Scanning, Error, Closed };
    Q_ENUM(Status)
    // Pictures are decoded at most this often.
    static constexpr int decodeIntervalMs = 250;
    // How long a page held in portrait waits, once landscape is asked for again, before it hands
    // its code back: the pages below are laid out for landscape.
    static constexpr int portraitResultDelayMs = 500;

    explicit MobileScanState(QObject *parent = nullptr);
    ~MobileScanState() override;

    bool landscape() const { return _landscape; }
    Status status() const { return _status; }
    QString errorMessage() const { return _errorMessage; }
    QString errorDetail() const { return _errorDetail; }
    QObject *previewSink() const { return _previewSink; }
    void setPreviewSink(QObject *sink);

    // The page is shown: the stored orientation applies and the camera starts.
    Q_INVOKABLE void start();
    // The back button: the page closes with the empty text.
    Q_INVOKABLE void back();
    // The rotate button: the other orientation, stored for the next openings.
    Q_INVOKABLE void rotate();

    // Stores the landscape flag; completes when it is stored (a failed write is not reported).
    static QCoro::Task<> saveOrientationConfig(bool landscape);
    static QString errorText(ScannerErrorKind kind);

Q_SIGNALS:
    void landscapeChanged();
    void statusChanged();
    void previewSinkChanged();

private:
    void setStatus(Status status);
    void fail(ScannerErrorKind kind, const QString &detail);
    void onFrameReady();
    void decode();
    void finish(const QString &text);
    void closeCamera();
    // Landscape again, when this page had asked for portrait.
    void restoreLandscape();

    bool _landscape = true;
    bool _portraitAsked = false;
    Status _status = Starting;
    QString _errorMessage;
    QString _errorDetail;
    QPointer<QObject> _previewSink;
    std::unique_ptr<MobileScanFrameSource> _source;
    qint64 _lastDecodeMs = -1;
    bool _decodeScheduled = false;
};
