/*
 * Builds asset paths and picture URLs, and decides whether a screen shows a network picture or its
 * placeholder. getCompressImageUil turns a stored path into a full URL that getImageProvider can
 * then accept. Load failures arrive in onNetworkImageError, which either logs them or, on a full
 * disk, empties the folder given by cacheDirectory().
 */
#include "pub/image/image_utils.h"

#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "utils/deployment_config.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <array>

QString ImageFormatExtension::value(ImageFormat format)
{
    // The order must follow the ImageFormat enumerators, since the value is used as index; at()
    // throws for one beyond the table.
    static constexpr std::array<const char *, 4> names{"png", "jpg", "gif", "webp"};
    return QString::fromLatin1(names.at(static_cast<std::size_t>(format)));
}

QString ImageUtils::getImgPath(const QString &name, ImageFormat format)
{
    return QStringLiteral("assets/images/") + name + QLatin1Char('.') + ImageFormatExtension::value(format);
}

ImageSource ImageUtils::getAssetImage(const QString &name, ImageFormat format) { return {false, getImgPath(name, format)}; }

// Nothing is put between the two parts, so the translation must bring its own closing slash.
QString ImageUtils::getIntlImgPath(const QString &fileName) { return Messages::text(QStringLiteral("imageUil")) + fileName; }

ImageSource ImageUtils::getImageProvider(const std::optional<QString> &url, const QString &placeholder)
{
    // A URL with "null" anywhere in it counts as missing, like an empty or blank one: the
    // placeholder is used and nothing is logged.
    if (!url || url->isEmpty() || url->contains(QLatin1String("null")) || url->trimmed().isEmpty())
        return getAssetImage(placeholder);
    const QUrl parsed(*url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    // QUrl lower-cases the scheme, so "HTTPS" passes as well. A relative path has no host and ends
    // in the log and the placeholder; it needs the host prefix first.
    if (parsed.isValid() && !parsed.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return {true, *url};
    LogWork::writeExceptionLog(QStringLiteral("图片URL格式无效：") + *url);
    return getAssetImage(placeholder);
}

std::optional<QString> ImageUtils::getCompressImageUil(const std::optional<QString> &url, int width)
{
    if (!url)
        return std::nullopt;
    // The width goes into the resize step: 200 gives "image/resize,w_200". An absent URL has
    // already been returned as absent, which getImageProvider answers with the placeholder.
    if (url->startsWith(QLatin1String("https:")))
        return *url + QStringLiteral("?x-oss-process=image/resize,w_%1/format,webp/quality,lossless").arg(width);
    // A full URL of another host is used as given: putting the picture host in front of it would
    // make an address that serves nothing.
    if (url->startsWith(QLatin1String("http:")))
        return *url;
    return hostPrefix() + *url;
}

QString ImageUtils::hostPrefix()
{
    return DeploymentConfig::instance().value(QString::fromLatin1(hostPrefixKey), QString::fromLatin1(defaultHostPrefix));
}

void ImageUtils::onNetworkImageError(const QString &url, int osError, const QString &error)
{
    // 112: the disk is full (Windows); 28: no space left on device.
    if (osError == 112 || osError == 28) {
        LogWork::writeExceptionLog(QStringLiteral("磁盘空间不足，无法缓存图片：") + url + QStringLiteral(", 错误码：")
                                   + QString::number(osError));
        // The small coroutine takes the task as a parameter and so keeps it in its own frame until
        // it is done. QCoro tasks start at once and the clean-up never suspends, so the folder is
        // dealt with before this function returns.
        [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(_clearImageCacheOnDiskFull());
        return;
    }
    LogWork::writeExceptionLog(QStringLiteral("图片加载失败：") + error + QStringLiteral(", URL: ") + url);
}

QString ImageUtils::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/image_cache");
}

QCoro::Task<> ImageUtils::_clearImageCacheOnDiskFull()
{
    QDir dir(cacheDirectory());
    // A folder that does not exist counts as cleaned. Otherwise the folder itself is removed along
    // with its contents.
    if (!dir.exists() || dir.removeRecursively())
        LogWork::writeLog(QStringLiteral("已清理图片缓存以释放磁盘空间"), LogErrorType::logic);
    else
        LogWork::writeExceptionLog(QStringLiteral("清理图片缓存失败：") + dir.path());
    co_return;
}
