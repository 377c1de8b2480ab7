#include "global/app_seam_sources.h"

#include "net/bad_certification_http_overrides.h"
#include "pub/image/image_disk_cache.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

namespace {

// Pictures and other loads of the QML engine keep every certificate check and log the failures
// like the request pipeline does; pictures are kept in the image disk cache.
class CheckedNetworkAccessFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        auto *nam = new QNetworkAccessManager(parent);
        BadCertificationHttpOverrides::attach(nam);
        ImageDiskCache::attach(nam);
        return nam;
    }
};

} // namespace

void AppSeamSources::prepareEngine(QQmlEngine &engine)
{
    static CheckedNetworkAccessFactory factory;
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&factory);
}
