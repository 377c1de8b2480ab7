#include "net/send_once_body.h"

#include <cstring>

SendOnceBody::SendOnceBody(QByteArray data, QObject *parent)
    : QIODevice(parent)
    , _data(std::move(data))
{
    open(QIODevice::ReadOnly);
}

bool SendOnceBody::seek(qint64 pos)
{
    // Forward only: going back would let the body be sent again.
    if (pos < this->pos())
        return false;
    return QIODevice::seek(pos);
}

qint64 SendOnceBody::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, _data.size() - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, _data.constData() + pos(), size_t(count));
    return count;
}

bool SendOnceBody::neverLeft(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}
