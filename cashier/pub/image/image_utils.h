#pragma once

// Image paths and sources for the screens: the program's assets, assets by interface language,
// network pictures of goods and banners with a disk cache, and resized picture URLs of the object
// store. A broken URL or a full disk never breaks a screen: the placeholder asset is shown and the
// cause goes to the exception log.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

enum class ImageFormat { png, jpg, gif, webp };

namespace ImageFormatExtension {
// "png", "jpg", "gif", "webp".
QString value(ImageFormat format);
} // namespace ImageFormatExtension

// What an image control shows: a network picture (through the disk cache) or an asset path.
struct ImageSource {
    bool network = false;
    QString source;
    bool operator==(const ImageSource &) const = default;
};

class ImageUtils {
public:
    // The deployment key of the object store's base URL for relative picture paths.
    static constexpr const char *hostPrefixKey = "image/host_prefix";
    static constexpr const char *defaultHostPrefix = "https://img.cashier.local/";
    // The object store's base URL as the deployment sets it (the default without a setting).
    static QString hostPrefix();

    static QString getImgPath(const QString &name, ImageFormat format = ImageFormat::png);
    static ImageSource getAssetImage(const QString &name, ImageFormat format = ImageFormat::png);
    // The translation of "imageUil" (the language's folder) followed by the file name.
    static QString getIntlImgPath(const QString &fileName);
    // A network source for an http(s) URL; the placeholder's asset otherwise (logged when the URL
    // is not missing but unusable).
    static ImageSource getImageProvider(const std::optional<QString> &url, const QString &placeholder);
    // https: the object store resizes to `width` and serves lossless WebP. A path: the host prefix
    // in front. An "http:" URL stays as it is.
    static std::optional<QString> getCompressImageUil(const std::optional<QString> &url, int width);

    // What a network source reports when loading fails: `osError` is the operating system's error
    // code of a file-system failure (0 for others). A full disk empties the image cache.
    static void onNetworkImageError(const QString &url, int osError, const QString &error);

    // The folder of the network images' disk cache.
    static QString cacheDirectory();
    static QCoro::Task<> _clearImageCacheOnDiskFull();
};
