/*
 * Puts a disk cache behind a network access manager and passes its failures to ImageUtils.
 * prepare() compares the announced picture size with the free space before anything is written,
 * while attach() also listens for failed replies. Both report through reportOnUiThread, and the
 * free-space source is shared by all caches.
 */
#include "pub/image/image_disk_cache.h"

#include "pub/image/image_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStorageInfo>

#include <cerrno>

namespace {
// Pictures may load on the engine's loader threads; the logs and the clean-up run on the UI thread.
void reportOnUiThread(QString url, int osError, QString error)
{
    // The application object as context makes the call run on its thread: at once if the caller is
    // already there, queued otherwise. The lambda owns the strings, so they survive the wait.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [url = std::move(url), osError, error = std::move(error)] {
        ImageUtils::onNetworkImageError(url, osError, error);
    });
}
} // namespace

ImageDiskCache::ImageDiskCache(QObject *parent) : QNetworkDiskCache(parent)
{
    QDir().mkpath(ImageUtils::cacheDirectory());
    setCacheDirectory(ImageUtils::cacheDirectory());
}

ImageDiskCache::FreeSpace &ImageDiskCache::freeSpace()
{
    static FreeSpace source = &ImageDiskCache::volumeFreeBytes;
    return source;
}

// An empty function restores the real volume query, so prepare() can call the source unchecked.
void ImageDiskCache::setFreeSpace(FreeSpace source) { freeSpace() = source ? std::move(source) : &volumeFreeBytes; }

qint64 ImageDiskCache::volumeFreeBytes(const QString &folder)
{
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.bytesAvailable() : -1;
}

QIODevice *ImageDiskCache::prepare(const QNetworkCacheMetaData &metaData)
{
    // Stays 0 when the header is absent or not a number; then only a completely full volume is
    // refused.
    qint64 length = 0;
    for (const auto &[name, value] : metaData.rawHeaders())
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            length = value.trimmed().toLongLong();
    // Unknown free space (-1) is no reason to refuse; a full volume or one too small for the
    // picture is.
    const qint64 free = freeSpace()(ImageUtils::cacheDirectory());
    // Equality is refused too: a picture of 5000 bytes needs at least 5001 free.
    if (free >= 0 && free <= length) {
        reportOnUiThread(metaData.url().toString(), ENOSPC, QStringLiteral("No space left on device"));
        // A null device means only that the reply is not stored; the download itself goes on.
        return nullptr;
    }
    return QNetworkDiskCache::prepare(metaData);
}

void ImageDiskCache::attach(QNetworkAccessManager *nam)
{
    nam->setCache(new ImageDiskCache(nam));
    // Cancelled loads are not failures and are skipped. The code 0 keeps the report out of the
    // full-disk branch, so the cache is not emptied for a network error.
    QObject::connect(nam, &QNetworkAccessManager::finished, nam, [](QNetworkReply *reply) {
        if (reply->error() != QNetworkReply::NoError && reply->error() != QNetworkReply::OperationCanceledError)
            reportOnUiThread(reply->url().toString(), 0, reply->errorString());
    });
}

#include "moc_image_disk_cache.cpp"
