// A download whose reply gives no length: neither Content-Length nor chunks, the body ends where
// the server closes the connection. Before a login the program writes the request itself; after it
// Qt's HTTP layer carries it. Both roads keep the whole body, report an unknown total and end once.
#include "net_test_fixture.h"

#include "net/bare_http_reply.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace {

class CloseDelimitedDownloadTest : public PipelineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // Every reply the clients' managers finish, counted from their first request on.
        ApiClientManager::setNetworkAccessManagerFactory([this](const QString &, bool) -> QNetworkAccessManager * {
            auto *nam = new HttpAccessManager();
            QObject::connect(nam, &QNetworkAccessManager::finished, nam, [this](QNetworkReply *) { ++finished; });
            return nam;
        });
        PipelineTest::SetUp();
    }
    void TearDown() override
    {
        PipelineTest::TearDown();
        ApiClientManager::setNetworkAccessManagerFactory({});
    }
    int finished = 0;
};

TEST_P(CloseDelimitedDownloadTest, receivesTheWholeBodyWithAnUnknownTotalAndFinishesOnce)
{
    const bool loggedIn = GetParam();
    if (loggedIn)
        TokenManager::instance().setLogin(QStringLiteral("tok-1"), QStringLiteral("Asia/Shanghai"));
    // Large enough to arrive in many reads; no two stretches alike, so a lost or doubled read shows.
    QByteArray content;
    for (int i = 0; content.size() < 300 * 1024; ++i)
        content += QByteArray::number(i) + ',';
    server.setReply(QStringLiteral("files/report.xlsx"), FakeReply::closeDelimited(content));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.xlsx"));
    QList<std::pair<qint64, qint64>> progress;
    auto got = start(api().download(QStringLiteral("files/report.xlsx"), path, nullptr,
                                    [&](qint64 received, qint64 total) { progress.append({received, total}); }));
    ASSERT_TRUE(got.wait().has_value()) << (ui.toasts.isEmpty() ? std::string() : ui.toasts.last().toStdString());
    EXPECT_EQ(server.requestsTo(QStringLiteral("files/report.xlsx")).size(), 1);
    EXPECT_EQ(server.lastRequest().hasHeader("Accept-Language"), loggedIn) << "the road under test";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == content) << "the file holds the whole body";
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().first, content.size());
    for (const auto &[received, total] : progress)
        EXPECT_EQ(total, -1) << "after " << received << " bytes";
    EXPECT_TRUE(ui.toasts.isEmpty());

    EXPECT_EQ(finished, 1);

    // Nothing else finishes later: the close that ended the body is no second end. A further
    // download runs the event loop past whatever the close left queued.
    server.setReply(QStringLiteral("files/next.bin"), FakeReply::text("NEXT", "application/octet-stream"));
    ASSERT_TRUE(start(api().download(QStringLiteral("files/next.bin"), dir.filePath(QStringLiteral("next.bin")),
                                     nullptr, nullptr))
                    .wait()
                    .has_value());
    EXPECT_EQ(finished, 2);
}

INSTANTIATE_TEST_SUITE_P(Roads, CloseDelimitedDownloadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("throughQtsLayer") : std::string("writtenByTheProgram");
                         });

} // namespace
