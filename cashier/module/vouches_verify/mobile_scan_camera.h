#pragma once

// Where the camera scan page gets its pictures from. A frame source runs one camera for one
// opening of the page: it shows the picture in the page's preview, says when it runs or why it
// cannot, and hands its latest picture when the page asks for one to decode. The program installs
// the camera of the device (CameraFrameSource); tests install sources that hand pictures of their
// own.

#include "utils/seam_entry.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QVideoSink;

// Why the scanner cannot run, as the error view tells it.
enum class ScannerErrorKind {
    controllerNotReady,
    permissionDenied,
    unsupported,
    generic,
};

class MobileScanFrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts the camera; its picture goes to `preview` as well when one is given.
    virtual void start(QVideoSink *preview) = 0;
    virtual void stop() = 0;
    // The latest picture, null when none came since the last one taken.
    virtual QImage takeFrame() = 0;

Q_SIGNALS:
    // The camera shows pictures.
    void running();
    // A new picture can be taken.
    void frameReady();
    // The camera cannot run (or stopped running); `detail` is the platform's own words, if any.
    void failed(ScannerErrorKind kind, const QString &detail);
};

struct MobileScanCamera {
    using FrameSource = std::function<std::unique_ptr<MobileScanFrameSource>()>;
    static void setFrameSource(FrameSource source);
    // A source for one opening of the page; none while no source is installed (logged once).
    static std::unique_ptr<MobileScanFrameSource> makeFrameSource();
    static SeamEntries seamEntries();
};
