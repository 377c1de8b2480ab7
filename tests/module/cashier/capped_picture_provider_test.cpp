// The goods pictures' provider against a picture host on loopback: a picture within the cap is
// shown, one byte past it is not taken in.

#include "event_wait.h"
#include "net/net_test_fixture.h"

#include "module/cashier/capped_picture_provider.h"

#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct CappedPictureTest : PipelineTest {
    // Asks the provider for the picture at `path` of the fake host; its error, empty when it loaded.
    QString load(const QString &path)
    {
        CappedPictureProvider provider;
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(
            QString::fromLatin1(QUrl::toPercentEncoding(server.url(path))), QSize(64, 64)));
        bool finished = false;
        QObject::connect(response.get(), &QQuickImageResponse::finished, response.get(), [&] { finished = true; });
        EXPECT_TRUE(waitForEvents([&] { return finished; }, 30000));
        return response->errorString();
    }
};

TEST_F(CappedPictureTest, APictureWithinTheCapLoadsAndOneBytePastItIsNotTakenIn)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    server.setReply(QStringLiteral("pictures/small.png"), FakeReply::text(png, "image/png"));
    EXPECT_EQ(load(QStringLiteral("pictures/small.png")), QString());

    // Padded past the cap by one byte: refused as it arrives, whatever it would decode to.
    QByteArray large = png;
    large.append(QByteArray(int(CappedPictureProvider::maxBytes) + 1 - int(png.size()), '\0'));
    server.setReply(QStringLiteral("pictures/large.png"), FakeReply::text(large, "image/png"));
    EXPECT_EQ(load(QStringLiteral("pictures/large.png")),
              QStringLiteral("picture larger than %1 bytes").arg(CappedPictureProvider::maxBytes));
}

} // namespace
