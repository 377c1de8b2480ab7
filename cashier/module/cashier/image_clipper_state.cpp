/*
 * Decides which picture source a QML box gets and logs bad addresses and failed loads. The source
 * stays empty until the component is complete, because only then has the engine been given the
 * provider that serves it.
 */
#include "module/cashier/image_clipper_state.h"

#include "module/cashier/capped_picture_provider.h"
#include "pub/log/log_work.h"

#include <QUrl>

ImageClipperState::ImageClipperState(QObject *parent)
    : QObject(parent)
{
}

void ImageClipperState::setImageUrl(const QString &url)
{
    if (_imageUrl == url)
        return;
    _imageUrl = url;
    const QString scheme = QUrl(url.trimmed()).scheme().toLower();
    // Only a usable address with another scheme is logged; a blank one or one with "null" in it is
    // skipped silently.
    if (isUsable(url) && scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        LogWork::writeLog(QStringLiteral("图片URL格式无效：") + url, LogErrorType::exceptionError);
    Q_EMIT changed();
}

bool ImageClipperState::isUsable(const QString &url)
{
    // The text is searched anywhere, so an address containing "nullable" is refused as well.
    return !url.trimmed().isEmpty() && !url.contains(QLatin1String("null"));
}

QString ImageClipperState::source() const
{
    if (!_completed || !isUsable(_imageUrl))
        return QString();
    const QString scheme = QUrl(_imageUrl.trimmed()).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QString();
    return CappedPictureProvider::sourceOf(_imageUrl.trimmed());
}

void ImageClipperState::componentComplete()
{
    // Must come before the flag and the signal: changed makes the view read the source, and the
    // engine must know the provider by then.
    CappedPictureProvider::ensureOn(qmlEngine(this));
    _completed = true;
    Q_EMIT changed();
}

void ImageClipperState::reportLoadError(const QString &error)
{
    LogWork::writeLog(QStringLiteral("图片加载失败：imageUrl=") + _imageUrl + QStringLiteral(", error=") + error +
                          QStringLiteral(", stackTrace="),
                      LogErrorType::exceptionError);
}

#include "moc_image_clipper_state.cpp"
