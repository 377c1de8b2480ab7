/*
 * Keeps the installed factory in a function-local static, which is ready at the first call
 * wherever that comes from, and calls it whenever a source is asked for. Callers of
 * makeFrameSource must handle null.
 */
#include "module/vouches_verify/mobile_scan_camera.h"

#include "pub/log/unset_seam_log.h"

namespace {
MobileScanCamera::FrameSource &installedFrameSource()
{
    static MobileScanCamera::FrameSource source;
    return source;
}
} // namespace

void MobileScanCamera::setFrameSource(FrameSource source) { installedFrameSource() = std::move(source); }

std::unique_ptr<MobileScanFrameSource> MobileScanCamera::makeFrameSource()
{
    if (!installedFrameSource()) {
        UnsetSeamLog::once(QStringLiteral("MobileScanCamera.frameSource"));
        return nullptr;
    }
    return installedFrameSource()();
}

SeamEntries MobileScanCamera::seamEntries()
{
    return {{QStringLiteral("MobileScanCamera.frameSource"), bool(installedFrameSource())}};
}

#include "moc_mobile_scan_camera.cpp"
