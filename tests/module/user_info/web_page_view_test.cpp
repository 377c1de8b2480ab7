// The in-app web page (route "/web"): its arguments with their defaults, the title bar and its way
// back, the progress bar while the page loads, and the web engine's view of a loopback page.
#include "module/user_info/web/web_page_logic.h"

#include "event_wait.h"
#include "fake_merchant_server.h"
#include "intl/messages_controller.h"
#include "launch/start_attributes.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/navigation/app_navigator.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

namespace {

const QUrl webPageView(QStringLiteral("qrc:/Cashier/UserInfo/module/user_info/web/WebPage.qml"));
// Takes the place of the web engine's view through the page's contentSource property, so the title
// bar and progress can be tested with progress values the test sends itself.
const QString standInWebView = QStringLiteral(CASHIER_TEST_DATA_DIR "/module/user_info/StandInWebView.qml");

TEST(WebPageLogicTest, readsItsArgumentsWithTheirDefaultsAndKeepsTheProgressBetweenZeroAndOne)
{
    struct Case {
        const char *name;
        QVariantMap arguments;
        QString webUrl, webTitle;
        bool needUA;
        QString showAgree;
    };
    // With no arguments the texts are empty but needUA is true, so the second row passes false to
    // show that the argument really overrides the default.
    const std::vector<Case> cases{
        {"none", {}, QString(), QString(), true, QString()},
        {"all",
         {{"webUrl", "https://h5.example.com/privacy"}, {"webTitle", "隐私政策"}, {"needUA", false}, {"showAgree", "1"}},
         "https://h5.example.com/privacy", "隐私政策", false, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WebPageLogic logic;
        logic.init(c.arguments);
        EXPECT_EQ(logic.webUrl(), c.webUrl);
        EXPECT_EQ(logic.webTitle(), c.webTitle);
        EXPECT_EQ(logic.needUA(), c.needUA);
        EXPECT_EQ(logic.showAgree(), c.showAgree);
        EXPECT_EQ(logic.progress(), 0.0);
        // A page counts as loading from the start, before the first progress report arrives.
        EXPECT_TRUE(logic.loading());
    }
    WebPageLogic logic;
    // One logic object takes all the values in turn, so -5 after 40 also shows that progress may
    // fall back: it is not held at its highest value. Percentages are divided by 100 and clamped,
    // 130 becoming 1.0, and loading ends exactly when 1.0 is reached.
    for (const auto &[percent, progress] : {std::pair{40, 0.4}, {-5, 0.0}, {130, 1.0}, {100, 1.0}}) {
        logic.setLoadProgress(percent);
        EXPECT_DOUBLE_EQ(logic.progress(), progress) << percent;
        EXPECT_EQ(logic.loading(), progress < 1.0) << percent;
    }
}

struct WebPageViewTest : ::testing::Test {
    // Puts a known route at the bottom of the shared navigator, so that going back from "/web" has
    // somewhere to land and the depths checked below are fixed.
    void SetUp() override { AppNavigator::instance().start(QStringLiteral("/notFound")); }

    // Opens the page as the program would: the arguments go only to the navigator, which must have
    // the route before the page loads and looks for them. An empty content leaves contentSource
    // unset, and the page then shows its own web engine view.
    std::unique_ptr<QmlHarness> open(const QVariantMap &arguments, const QString &content)
    {
        AppNavigator::instance().push(QStringLiteral("/web"), arguments);
        auto harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        if (!content.isEmpty())
            harness->setInitialProperties({{QStringLiteral("contentSource"), QUrl::fromLocalFile(content)}});
        // A function that returns a value cannot use ASSERT, so a failed load is only recorded
        // here and the callers check rootObject() before they go on.
        EXPECT_TRUE(harness->load(webPageView)) << harness->lastErrors().join('\n').toStdString();
        return harness;
    }
};

// The bar shows the title centred with a way back (the arrow or Esc), the thin progress bar shows
// how far the page has loaded and goes once it has.
TEST_F(WebPageViewTest, showsTheTitleAndTheProgressAndLeadsBack)
{
    for (const auto &[language, country, title] :
         {std::tuple{"zh", "CN", "隐私政策"}, std::tuple{"en", "US", "Privacy Policy"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        auto harness = open({{"webUrl", "https://h5.example.com/privacy"}, {"webTitle", QString::fromUtf8(title)}},
                            standInWebView);
        ASSERT_NE(harness->rootObject(), nullptr);
        EXPECT_EQ(harness->find("webTitle")->property("text").toString(), QString::fromUtf8(title));
        EXPECT_EQ(harness->find("standInAddress")->property("text").toString(), "https://h5.example.com/privacy");
        QQuickItem *bar = harness->find("webProgress");
        EXPECT_TRUE(bar->isVisible());

        // Stands for the engine reporting 40 percent. The picture is taken in this state, since
        // the bar is gone once 100 is sent further down.
        QMetaObject::invokeMethod(harness->find("standInWebView"), "progress", Q_ARG(int, 40));
        EXPECT_DOUBLE_EQ(harness->find("webProgressValue")->width(), bar->width() * 0.4);
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/user_info/web_page_%1_%2.png").arg(language, country), 0.005));

        QMetaObject::invokeMethod(harness->find("standInWebView"), "progress", Q_ARG(int, 100));
        EXPECT_FALSE(bar->isVisible());

        // Checked before the click, so that the change to "/notFound" is known to come from the
        // back arrow.
        ASSERT_EQ(AppNavigator::instance().currentRoute(), "/web");
        ASSERT_TRUE(harness->click("webBack"));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), "/notFound");
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
    }
    auto harness = open({}, standInWebView);
    // Each round of the loop went back to the start route, so the page just opened is the second
    // entry and Esc must leave one.
    ASSERT_EQ(AppNavigator::instance().depth(), 2);
    harness->pressKey(Qt::Key_Escape);
    EXPECT_EQ(AppNavigator::instance().depth(), 1) << AppNavigator::instance().names().join(' ').toStdString();
}

// The shipped page shows a loopback server's page in the web engine and follows its progress.
TEST_F(WebPageViewTest, theWebEngineShowsAPageOfALoopbackServer)
{
    // Looks the sanitizer's entry point up among the loaded objects at run time, so the test needs
    // no build flag to know that it must skip.
    if (::dlsym(RTLD_DEFAULT, "__asan_init"))
        GTEST_SKIP() << "Qt WebEngine does not run under AddressSanitizer; this test runs in the release-tests build";
    ASSERT_TRUE(StartAttributes::missing().isEmpty());
    // Chromium refuses to start as root with its sandbox on. The variable is read when the engine
    // starts, so it has to be set before the page is opened.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    FakeMerchantServer server;
    ASSERT_TRUE(server.listen(FakeMerchantServer::Scheme::Http));
    // Set before the page opens, because loading it requests the address straight away.
    server.setReply(QStringLiteral("/agree.html"),
                    FakeReply::text(QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                                      "<title>Agreement</title></head><body><p>用户协议</p></body></html>")));
    auto harness = open({{"webUrl", server.url(QStringLiteral("agree.html"))}, {"webTitle", "用户协议"}}, QString());
    ASSERT_NE(harness->rootObject(), nullptr);
    QQuickItem *view = harness->find("webEngineView");
    ASSERT_NE(view, nullptr);
    // Waits for both signs, as the title can arrive while the page is still loading and the bar is
    // still shown.
    EXPECT_TRUE(waitForEvents(
        [&] { return view->property("title").toString() == "Agreement" && !harness->find("webProgress")->isVisible(); },
        60000));
    // Exactly one request: the page is fetched once and not loaded again when its properties
    // settle.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/agree.html")).size(), 1);
}

} // namespace
