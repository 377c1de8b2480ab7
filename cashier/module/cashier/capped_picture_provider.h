#pragma once

// The source of the server pictures of the goods pages ("image://cappedPicture/<address>"): http
// and https pictures fetched without any of the merchant API's headers, refused past a size cap
// (announced or received), and decoded at the size of the box that shows them.

#include <QQuickAsyncImageProvider>

class QQmlEngine;

class CappedPictureProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char *providerId = "cappedPicture";
    // A picture larger than this is not downloaded further.
    static constexpr qint64 maxBytes = 4 * 1024 * 1024;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // Adds the provider to `engine` unless it has one.
    static void ensureOn(QQmlEngine *engine);
    // The image source for an address.
    static QString sourceOf(const QString &address);
};
