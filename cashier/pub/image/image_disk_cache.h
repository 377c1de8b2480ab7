#pragma once

// The disk cache of network pictures (goods, banners) that the QML engine's loads go through. A
// picture that would not fit on the disk any more is not cached: it still shows, and the cache is
// emptied to give the space back (ImageUtils::onNetworkImageError).

#include <QNetworkDiskCache>

#include <functional>

class QNetworkAccessManager;

class ImageDiskCache : public QNetworkDiskCache {
    Q_OBJECT
public:
    // Free bytes of the volume that holds a folder.
    using FreeSpace = std::function<qint64(const QString &folder)>;

    explicit ImageDiskCache(QObject *parent = nullptr);

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override;

    // The volume's free space as the operating system reports it.
    static qint64 volumeFreeBytes(const QString &folder);
    static void setFreeSpace(FreeSpace source);

    // Gives `nam` the picture cache and reports its failed loads to ImageUtils.
    static void attach(QNetworkAccessManager *nam);

private:
    static FreeSpace &freeSpace();
};
