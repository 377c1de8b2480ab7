// The takeaway login page's top bar and the dashed dividers drawn offscreen at 1920 x 1080, in
// Chinese and English; the bar's back arrow and personal-centre button.
#include "module/app_bar/end_drawer_notifier.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/sp_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

// The root counts calls to openEndDrawer, which is how the second case sees that the
// personal-centre button reached the page. The thin divider sets no thickness and the thick one
// sets 20, so the two show the default box height and the height that a larger thickness forces.
constexpr const char *kStage = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.AppBar
Rectangle {
    objectName: "stage"
    // The page's end drawer, counted.
    property int drawerOpened: 0
    function openEndDrawer() { drawerOpened++ }
    width: 1920
    height: 1080
    color: "#F5F6FA"
    Column {
        width: parent.width
        spacing: ScreenScale.w(24)
        TopNavigationItem { width: parent.width }
        QKDivider { objectName: "dividerThin"; x: ScreenScale.w(40); width: ScreenScale.w(600) }
        QKDivider { objectName: "dividerThick"; x: ScreenScale.w(40); width: ScreenScale.w(600)
                    thickness: ScreenScale.w(20); color: "#1678F2" }
    }
}
)";

struct TopNavigationItemViewTest : ::testing::Test {
    TempHome home;
    std::unique_ptr<QmlHarness> harness;

    void SetUp() override
    {
        // The storage opens asynchronously, so SetUp blocks until it is there; a null result ends
        // SetUp before the locale and the routes are touched.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
    void TearDown() override
    {
        // Pending events run while the engine and its items still exist. The harness then goes
        // before the routes are reset, so no loaded page is left to react to that change.
        if (harness)
            harness->processEvents();
        harness.reset();
        // The navigator is shared by the cases, and the back case pushes onto it, so the stack is
        // put back to the one route it had after SetUp.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
    void load(const char *lang, const char *country)
    {
        // The locale, the engine's registration, the window size and the scale are all set before
        // loadData. The stage calls ScreenScale.w() in its bindings, so its first layout already
        // uses the language and width the case asks for.
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        ASSERT_TRUE(harness->loadData(kStage)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
    }
    // Returns -1 for a name that is not on the stage, so a missing divider fails the height
    // comparison instead of dereferencing null.
    qreal heightOf(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item ? item->height() : -1;
    }
};

TEST_F(TopNavigationItemViewTest, barAndDividersInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        load(lang, country);
        EXPECT_DOUBLE_EQ(heightOf("dividerThin"), ScreenScale::instance().w(12)) << "a box of 12 units";
        EXPECT_DOUBLE_EQ(heightOf("dividerThick"), ScreenScale::instance().w(20)) << "the thickness when larger";
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/app_bar/top_navigation_item_%1_%2.png")
                                            .arg(QLatin1String(lang), QLatin1String(country)),
                                        0.01));
        // Destroys this language's engine before the next round applies its locale; otherwise the
        // old stage would still be alive while load() builds the new one.
        harness.reset();
    }
}

TEST_F(TopNavigationItemViewTest, backClosesTheRouteThePersonalCentreOpensTheEndDrawer)
{
    load("zh", "CN");
    // A second "/" goes on top of the first so that the back arrow has a route to close. The depth
    // is read after this push, and one click must take it down by exactly one.
    AppNavigator::instance().push(QStringLiteral("/"));
    const qsizetype depth = AppNavigator::instance().stack().size();
    ASSERT_TRUE(harness->click(QStringLiteral("topNavigationBack")));
    EXPECT_EQ(AppNavigator::instance().stack().size(), depth - 1);

    // Starts from a different drawer type, so finding userInfo at the end proves that the click
    // changed the state.
    EndDrawerNotifier::endDrawerProvider().changeDrawer(EndDrawerType::messageCenter);
    EXPECT_TRUE(harness->click(QStringLiteral("topNavigationPersonalCenter")));
    EXPECT_EQ(harness->find(QStringLiteral("stage"))->property("drawerOpened").toInt(), 1);
    EXPECT_EQ(EndDrawerNotifier::endDrawerProvider().state(), EndDrawerType::userInfo);
}

} // namespace
