#include "event_wait.h"
#include "fake_merchant_server.h"
#include "qml/qml_harness.h"

#include "launch/start_attributes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

// The web pages of the program on this platform: Qt WebEngine's view, loaded after the application
// exists (as the program's library loads it) in a process whose start set the attributes the
// program's first stage sets, shows a page of a plain-HTTP server on loopback and takes its title.
TEST(WebEngineViewTest, showsThePageOfAPlainHttpServerWithItsTitle)
{
    // Under the address sanitizer's run time (the ci preset) the engine's own code (Chromium's)
    // aborts on a new/delete size mismatch before the page loads; the optimised tests run it.
    if (::dlsym(RTLD_DEFAULT, "__asan_init"))
        GTEST_SKIP() << "Qt WebEngine does not run under AddressSanitizer (a new/delete mismatch in its own code); "
                        "this test runs in the release-tests build";
    ASSERT_TRUE(StartAttributes::missing().isEmpty());
    // The engine's sandbox refuses to start as root. The program keeps it on; this test process
    // alone turns it off when it runs as root (as test machines often do).
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    FakeMerchantServer server;
    ASSERT_TRUE(server.listen(FakeMerchantServer::Scheme::Http));
    server.setReply(QStringLiteral("/notice/page.html"),
                    FakeReply::text(QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                                      "<title>门店公告 Notice</title></head>"
                                                      "<body><p>Today's notice</p></body></html>")));

    QmlHarness harness;
    harness.setInitialProperties({{QStringLiteral("address"), server.url(QStringLiteral("notice/page.html"))}});
    ASSERT_TRUE(harness.loadData(QByteArrayLiteral("import QtQuick\n"
                                                   "import QtWebEngine\n"
                                                   "WebEngineView {\n"
                                                   "    required property string address\n"
                                                   "    objectName: \"page\"\n"
                                                   "    width: 800; height: 600\n"
                                                   "    url: address\n"
                                                   "}\n")))
        << harness.lastErrors().join(u'\n').toStdString();
    QObject *view = harness.rootObject();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(waitForEvents(
        [&] {
            return view->property("title").toString() == QStringLiteral("门店公告 Notice")
                   && view->property("loadProgress").toInt() == 100;
        },
        60000))
        << "title: " << view->property("title").toString().toStdString()
        << ", progress: " << view->property("loadProgress").toInt();
    ASSERT_EQ(server.requestsTo(QStringLiteral("/notice/page.html")).size(), 1);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/notice/page.html")).first().method, QByteArray("GET"));
}
