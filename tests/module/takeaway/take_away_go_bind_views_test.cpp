// The go-bind views of the takeaway settings and goods tabs: "Go bind" asks the staff member's
// right first and then starts the binding of the platform its host has selected, as the takeaway
// feature's own wiring installs its dialogs, on the fake merchant server.
#include "dialog_stage_fixture.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

namespace take_away_go_bind_views_test {

// SetUp registers the page controller under this number and TearDown releases by it, so both must
// use the same one.
constexpr int kOwner = 9140;

// Replaces the real right check. The lists grow with each query until a test clears them, so
// comparing with a one-element list also proves that the staff member was asked exactly once.
class RecordingBindGate final : public StaffPermissionGate {
public:
    bool answer = true;
    QStringList titles;
    QList<StaffPermissionType> types;
    // With no co_await in the body, the query is recorded and `answer` is read without suspending.
    // A test must therefore set `answer` before it taps the button.
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type) override
    {
        titles << title;
        types << type;
        co_return answer;
    }
};

// A row may leave out `platform`: the empty default is not compared, because the test reads the
// field only for takeAwayDialogOnWindow.
struct GoBindCase {
    const char *view = nullptr;   // the view's file and object name
    int selected = 0;             // the host's selected platform
    const char *opens = nullptr;  // the dialog it opens
    const char *platform = "";    // the hand-over dialog's platform, where it opens that one
};

// A test calls showView(), taps the button, then compares the dialog on stage with what the gate
// recorded. The gate is a member that StaffPermissionHelper points to, so it has to be unset
// before the fixture is destroyed.
struct TakeAwayGoBindViewsTest : FeatureStageTest {
    TakeAwayGoBindViewsTest() : FeatureStageTest("takeaway") {}
    RecordingBindGate gate;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        // The JD binding reads its state from the takeaway page's controller.
        ControllerRegistry::instance().put(QString::fromLatin1(TakeAwayPageMainLogic::typeName), QString(), kOwner);
    }
    void TearDown() override
    {
        // The base goes first, so the controller and the gate are still in place while it takes
        // the stage down.
        FeatureStageTest::TearDown();
        ControllerRegistry::instance().releaseOwner(kOwner);
        StaffPermissionHelper::setGate(nullptr);
    }
    // Returns null when the view does not appear in time, so callers assert on the result before
    // they tap. The platform is set on the finished item, as its host would do.
    QQuickItem *showView(const char *view, int selected, const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QString::fromLatin1(view)));
        // The object name is the file name with a lower-case first letter: "BingTakeAwayWidget"
        // gives "bingTakeAwayWidget". The name must not be empty, since at(0) is read.
        const QString name = QString::fromLatin1(view).replace(0, 1, QString::fromLatin1(view).at(0).toLower());
        QQuickItem *item = harness->waitFor([&] { return harness->find(name) != nullptr; }) ? harness->find(name) : nullptr;
        if (item)
            item->setProperty("selectedPlatform", selected);
        // The takeaway page's binding queries have run (each with its loading indicator).
        harness->waitFor([&] { return !TakeAwayPageMainLogic::to()->showsLoading(); });
        harness->processEvents();
        return item;
    }
};

TEST_F(TakeAwayGoBindViewsTest, GoBindStartsTheBindingOfTheSelectedPlatform)
{
    // The same index means different things in the two views: 2 opens bindDouYinDialog in
    // BingTakeAwayWidget but jdSqDialog in GoBingTakeAwayWidget. Indexes 0 and 1 share one dialog
    // and are told apart by its platform, "1" or "2".
    const GoBindCase cases[] = {
        {.view = "BingTakeAwayWidget", .selected = 0, .opens = "takeAwayDialogOnWindow", .platform = "1"},
        {.view = "BingTakeAwayWidget", .selected = 1, .opens = "takeAwayDialogOnWindow", .platform = "2"},
        {.view = "BingTakeAwayWidget", .selected = 2, .opens = "bindDouYinDialog"},
        {.view = "BingTakeAwayWidget", .selected = 3, .opens = "jdSqDialog"},
        {.view = "GoBingTakeAwayWidget", .selected = 0, .opens = "takeAwayDialogOnWindow", .platform = "1"},
        {.view = "GoBingTakeAwayWidget", .selected = 1, .opens = "takeAwayDialogOnWindow", .platform = "2"},
        {.view = "GoBingTakeAwayWidget", .selected = 2, .opens = "jdSqDialog"},
    };
    for (const GoBindCase &c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.selected));
        gate.titles.clear();
        gate.types.clear();
        ASSERT_NE(showView(c.view, c.selected), nullptr);
        EXPECT_EQ(textOf("takeAwayGoBindText"), QStringLiteral("绑定外卖账号,收银机快速接单"));
        EXPECT_EQ(textOf("takeAwayGoBindButton"), QStringLiteral("去绑定"));
        tap("takeAwayGoBindButton");
        // Fatal on failure, because the dialog found by this name is dereferenced below.
        ASSERT_TRUE(shown(c.opens)) << harness->warnings().join('\n').toStdString();
        EXPECT_EQ(gate.titles, QStringList{QStringLiteral("聚合外卖-外卖设置-绑定/解绑")});
        EXPECT_EQ(gate.types, QList<StaffPermissionType>{StaffPermissionType::deliverySettingBindOnoff});
        QQuickItem *dialog = harness->find(QString::fromLatin1(c.opens));
        // The string_view makes == compare characters; two plain `const char *` would compare
        // addresses.
        if (std::string_view(c.opens) == "takeAwayDialogOnWindow") {
            EXPECT_EQ(dialog->property("platformType").toString(), QString::fromLatin1(c.platform));
        }
        if (std::string_view(c.opens) == "bindDouYinDialog") {
            EXPECT_TRUE(dialog->property("isRefresh").toBool()) << "a Douyin binding from the page refreshes it";
        }
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
        // Neighbouring rows open a dialog of the same name, so one left open would let the next
        // row pass without its tap doing anything.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

TEST_F(TakeAwayGoBindViewsTest, ARefusedRightStartsNoBinding)
{
    gate.answer = false;
    for (const char *view : {"BingTakeAwayWidget", "GoBingTakeAwayWidget"}) {
        SCOPED_TRACE(view);
        gate.titles.clear();
        ASSERT_NE(showView(view, 0), nullptr);
        // Taken after showView() has waited for the page's own binding queries, so a higher count
        // later can be put down to the tap.
        const qsizetype asked = server.requestCount();
        tap("takeAwayGoBindButton");
        // Proves that the tap reached the question. Without this wait, the missing dialogs would
        // also be found missing if the tap had done nothing.
        ASSERT_TRUE(harness->waitFor([&] { return gate.titles.size() == 1; }));
        harness->processEvents();
        for (const char *dialog : {"takeAwayDialogOnWindow", "bindDouYinDialog", "jdSqDialog", "pendingDialog"})
            EXPECT_EQ(harness->find(QString::fromLatin1(dialog)), nullptr) << dialog;
        EXPECT_EQ(server.requestCount(), asked);
    }
}

// Drawn as the goods tab shows it: under the administration's bar, whose back control leaves.
TEST_F(TakeAwayGoBindViewsTest, TheGoBindViewAsTheShopManagerSeesIt)
{
    // The directory and the file in it are deleted when this object goes out of scope, so it has
    // to outlive the loop that loads the file.
    QTemporaryDir dir;
    const QString host = dir.filePath(QStringLiteral("GoodsTabHost.qml"));
    QFile file(host);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(import QtQuick
import Cashier.Takeaway
Item {
    TakeAwayAdministrationBar { id: bar; width: parent.width; currentTab: 2 }
    GoBingTakeAwayWidget {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
    }
})");
    // Writes out the buffered bytes before the QML engine reads the file by its path.
    file.close();
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        harness->rootObject()->setProperty("pageSource", QUrl::fromLocalFile(host));
        ASSERT_TRUE(shown("goBingTakeAwayWidget"));
        // Keeps the loading indicator out of the picture.
        ASSERT_TRUE(harness->waitFor([&] { return !TakeAwayPageMainLogic::to()->showsLoading(); }));
        ASSERT_TRUE(shown("takeAwayAdministrationBack"));
        snapshotIn("module/takeaway", "take_away_go_bind", language, country);
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
}

} // namespace take_away_go_bind_views_test
