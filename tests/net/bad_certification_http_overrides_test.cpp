/*
 * Checks the certificate override with its switch left alone and switched off, the second time
 * with a real HTTPS request to a local server whose certificate must be refused. Settings have to
 * be installed before installFromSettings is called, and attach ties the override to the access
 * manager that sends the request.
 */
#include "event_wait.h"
#include "fake_merchant_server.h"
#include "log_capture.h"
#include "test_certificates.h"

#include "net/bad_certification_http_overrides.h"
#include "net/net_settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(BadCertificationHttpOverrides, SwitchOnInstallsNothing)
{
    NetSettings settings;
    NetSettings::install(&settings);
    // Nothing was written for sp_bad_certification, so this runs on the default, which counts as
    // on.
    BadCertificationHttpOverrides::installFromSettings();
    EXPECT_FALSE(BadCertificationHttpOverrides::isInstalled());
    NetSettings::install(nullptr);
}

TEST(BadCertificationHttpOverrides, SwitchOffStillRejectsAndLogsHostAndPort)
{
    NetSettings settings;
    settings.write(QStringLiteral("sp_bad_certification"), false);
    NetSettings::install(&settings);
    BadCertificationHttpOverrides::installFromSettings();
    ASSERT_TRUE(BadCertificationHttpOverrides::isInstalled());

    TestCertificates::trustTestCa();
    FakeMerchantServer untrusted;
    ASSERT_TRUE(untrusted.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Untrusted));
    untrusted.setDefaultReply(FakeReply::withStatus(200, "picture"));

    LogCapture log;
    QNetworkAccessManager nam;
    BadCertificationHttpOverrides::attach(&nam);
    QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(untrusted.url(QStringLiteral("img/a.png")))));
    ASSERT_TRUE(waitForEvents([&] { return reply->isFinished(); }, 10000));
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    // The handshake breaks before any HTTP is sent, so the prepared 200 reply is never served.
    EXPECT_EQ(untrusted.requestCount(), 0);
    const QStringList lines = log.matching(QStringLiteral("图片加载 - 证书验证失败，但不在允许列表中: "));
    // Exactly one line: one refused connection must not be logged twice.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("127.0.0.1:%1 (不在允许列表中)").arg(untrusted.port())))
        << lines.first().toStdString();
    reply->deleteLater();
    NetSettings::install(nullptr);
}

} // namespace
