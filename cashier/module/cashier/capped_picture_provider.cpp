/*
 * Loads pictures for QML asynchronously: an address is packed into an image source, unpacked again
 * when the engine asks for it, and answered by one response object per request. The response moves
 * itself to the UI thread, fetches there, and ends in a decoded image or an error text. Each load
 * that runs to its end emits finished once, from done or from fail. The provider must be on the
 * engine before such a source is shown.
 */
#include "module/cashier/capped_picture_provider.h"

#include "net/bad_certification_http_overrides.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QThread>
#include <QUrl>

namespace {

// Fetches happen on the UI thread, where the network manager lives.
QNetworkAccessManager &pictureNetwork()
{
    static QNetworkAccessManager *nam = [] {
        auto *made = new QNetworkAccessManager(QCoreApplication::instance());
        BadCertificationHttpOverrides::attach(made);
        return made;
    }();
    return *nam;
}

class CappedPictureResponse final : public QQuickImageResponse {
public:
    // The engine may ask from its own loading thread, so the object moves to the UI thread first
    // and only then queues start there. Queuing also lets the caller connect to finished before an
    // early failure emits it.
    CappedPictureResponse(QUrl url, QSize requestedSize)
        : _url(std::move(url)), _requestedSize(requestedSize)
    {
        moveToThread(QCoreApplication::instance()->thread());
        QMetaObject::invokeMethod(this, [this] { start(); }, Qt::QueuedConnection);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }
    QString errorString() const override { return _error; }
    void cancel() override
    {
        // Without a reply (before start, or after done) there is nothing to abort. Aborting makes
        // the reply finish, so the response still ends through done.
        if (_reply)
            _reply->abort();
    }

private:
    void start()
    {
        const QString scheme = _url.scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            fail(QStringLiteral("unsupported address"));
            return;
        }
        QNetworkRequest request(_url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        _reply = pictureNetwork().get(request);
        QObject::connect(_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            // The total is -1 while the length is unknown, so then only the received count can
            // trip the limit. Exactly maxBytes still passes.
            if (received > CappedPictureProvider::maxBytes || total > CappedPictureProvider::maxBytes) {
                // Set before the abort, because abort can emit finished at once and done reads
                // this flag.
                _tooLarge = true;
                _reply->abort();
            }
        });
        QObject::connect(_reply, &QNetworkReply::finished, this, [this] { done(); });
    }

    void done()
    {
        QNetworkReply *reply = _reply;
        _reply = nullptr;
        reply->deleteLater();
        // Comes before the network error check: the abort leaves a cancel error on the reply that
        // would hide the size message.
        if (_tooLarge) {
            fail(QStringLiteral("picture larger than %1 bytes").arg(CappedPictureProvider::maxBytes));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            fail(reply->errorString());
            return;
        }
        QByteArray bytes = reply->readAll();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QSize natural = reader.size();
        // The picture is decoded just large enough to cover the box, never enlarged: 1000x500 for
        // a 100x100 box decodes at 200x100, while 50x50 stays 50x50.
        if (natural.isValid() && _requestedSize.isValid() && !_requestedSize.isEmpty())
            reader.setScaledSize(natural.scaled(_requestedSize, Qt::KeepAspectRatioByExpanding).boundedTo(natural));
        _image = reader.read();
        if (_image.isNull()) {
            fail(reader.errorString());
            return;
        }
        Q_EMIT finished();
    }

    void fail(const QString &error)
    {
        // Qt Quick takes an empty error string as success, so a failure must carry some text.
        _error = error.isEmpty() ? QStringLiteral("load failed") : error;
        Q_EMIT finished();
    }

    QUrl _url;
    QSize _requestedSize;
    QPointer<QNetworkReply> _reply;
    bool _tooLarge = false;
    QImage _image;
    QString _error;
};

} // namespace

QQuickImageResponse *CappedPictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new CappedPictureResponse(QUrl(QUrl::fromPercentEncoding(id.toUtf8())), requestedSize);
}

void CappedPictureProvider::ensureOn(QQmlEngine *engine)
{
    // The engine takes ownership of the provider.
    if (engine && !engine->imageProvider(QString::fromLatin1(providerId)))
        engine->addImageProvider(QString::fromLatin1(providerId), new CappedPictureProvider());
}

QString CappedPictureProvider::sourceOf(const QString &address)
{
    // Encoding keeps characters such as '?' and '#' of the address from being read as parts of the
    // image source; requestImageResponse decodes them.
    return QStringLiteral("image://") + QString::fromLatin1(providerId) + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(address));
}
