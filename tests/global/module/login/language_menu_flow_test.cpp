// Every interface language chosen in turn from the real login page's menu, in the program's root
// view with its own wiring: the open view redraws in the chosen table, the customer window (its
// real link end and state, with the customer process's own tables) is told and follows, and the
// settings file keeps the codes the next start reads. Only the outside world is faked: the
// merchant server, the clock and the customer process (a stand-in that only stays alive).
#include "fake_clock.h"
#include "global/app_start.h"
#include "global/sub_screen_senders.h"
#include "global/sub_window_manager.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/navigation/app_navigator.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "sub_screen/sub_screen_widget_state.h"
#include "sub_screen/sub_window_channel.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace language_menu_flow_test {

const QUrl rootView(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"));

class LanguageMenuFlowTest : public PipelineTest {
protected:
    void SetUp() override
    {
        AppStart::installServices();
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        ASSERT_TRUE(dir.isValid());
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply("shop/shopManage/v1/querySecondaryScreenConfig",
                        FakeReply::envelope("00", "ok", {{"detail", {{"orderDisplayType", "2"}}}}));
        // The customer process: a stand-in that stays alive until it is ended.
        QFile script(dir.filePath(QStringLiteral("customer.sh")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SubWindowManager::instance().setProgram(script.fileName());
        // A cashier's display and a guest's.
        sub_screen::setScreensForTest(QList<sub_screen::ScreenInfo>{{QStringLiteral("main"), 0, 0, 1920, 1080},
                                                                   {QStringLiteral("guest"), 1920, 0, 1024, 768}});
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::subScreen), QStringLiteral("1")));
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    }
    void TearDown() override
    {
        customerState.reset();
        customerLink.reset();
        QCoro::waitFor(SubWindowManager::instance().closeAndWait(200));
        SubWindowManager::instance().setProgram(QString());
        sub_screen::setScreensForTest(std::nullopt);
        probe.reset();
        harness.reset();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        PipelineTest::TearDown();
    }
    // The root view past its splash, on the login page.
    ::testing::AssertionResult openAtTheLoginPage()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        if (!harness->load(rootView))
            return ::testing::AssertionFailure() << harness->lastErrors().join('\n').toStdString();
        clock.advance(800);
        if (!harness->waitFor([this] { return harness->find(QStringLiteral("languageBox")) != nullptr; }))
            return ::testing::AssertionFailure() << "no login page, on " << AppNavigator::instance().currentRoute().toStdString();
        // A text of the open view that is not on the login page: the personal centre's "logout".
        QQmlComponent component(&harness->engine());
        component.setData(R"(import QtQuick
Text { objectName: "logoutProbe"; text: qsTrId("logout") })",
                          QUrl(QStringLiteral("qrc:/language_menu_flow_test/Probe.qml")));
        probe.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!probe)
            return ::testing::AssertionFailure() << component.errorString().toStdString();
        probe->setParentItem(harness->window()->contentItem());
        return ::testing::AssertionSuccess();
    }
    // The customer window opened through the start-up's hook, its end of the link connected and
    // its state following the link as in the customer process.
    ::testing::AssertionResult openTheCustomerWindow()
    {
        auto config = SellingShellHooks::current().querySecondaryScreenConfig();
        if (!harness->waitFor([] { return SubWindowManager::instance().isOpen(); }))
            return ::testing::AssertionFailure() << "the customer window was not made";
        customerLink = std::make_unique<SubWindowChannel>(1, QVariantMap{});
        customerState = std::make_unique<SubScreenWidgetState>();
        customerState->setLocaleSwitch([this](const QString &language, const QString &country) {
            customerTables->setLocale(language, country);
            customerLocale = language + u'_' + country;
        });
        customerState->initState(customerLink.get());
        customerLink->connectToMain(SubWindowManager::instance().linkName());
        QCoro::waitFor(std::move(config));
        return ::testing::AssertionSuccess();
    }
    QQuickItem *menuRow(QObject *menu, int row) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }
    QString textOf(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

    TempHome home;
    QTemporaryDir dir;
    std::unique_ptr<QmlHarness> harness;
    std::unique_ptr<QQuickItem> probe;
    std::unique_ptr<SubWindowChannel> customerLink;
    std::unique_ptr<SubScreenWidgetState> customerState;
    // The customer process reads the program's tables on its own.
    std::unique_ptr<Messages> customerTables = Messages::fromFolder(QStringLiteral(":/Cashier/intl"));
    QString customerLocale;
};

TEST_F(LanguageMenuFlowTest, EachMenuValueSwitchesTheViewTheCustomerWindowAndTheStoredCodes)
{
    ASSERT_TRUE(openAtTheLoginPage());
    ASSERT_TRUE(openTheCustomerWindow());
    QQuickItem *box = harness->find(QStringLiteral("languageBox"));
    ASSERT_NE(box, nullptr);
    Messages whole(Messages::loadTables(QStringLiteral(":/Cashier/intl")));

    QStringList seen;
    // Where the shop number field stands in Chinese: a right-to-left language mirrors it.
    QQuickItem *field = harness->find(QStringLiteral("shopIdField"));
    ASSERT_NE(field, nullptr);
    const qreal fieldLeft = field->mapToScene(QPointF()).x();
    for (int value = 1; value <= 17; ++value) {
        const std::optional<Messages::Language> language = Messages::languageOfMenuValue(QString::number(value));
        ASSERT_TRUE(language.has_value()) << value;
        SCOPED_TRACE(language->table.toStdString());
        const Messages::Table *table = whole.table(language->table);
        ASSERT_NE(table, nullptr);
        const QString logout = table->value(QStringLiteral("logout"));
        const QString title = table->value(QStringLiteral("cashier"));
        ASSERT_FALSE(logout.isEmpty());

        // The menu lists the languages by their menu value: row value - 1.
        ASSERT_TRUE(harness->click(box));
        QObject *menu = box->property("menu").value<QObject *>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *row = menuRow(menu, value - 1);
            return menu->property("opened").toBool() && row && row->isVisible();
        }));
        // The menu lies in the window's overlay, outside the root view: it mirrors with the language
        // the view is in.
        EXPECT_EQ(menu->property("mirrored").toBool(), MessagesController::instance().rightToLeft())
            << "the open menu reads from the side its language reads from";
        QQuickItem *row = menuRow(menu, value - 1);
        ASSERT_TRUE(row->property("text").toString().startsWith(language->name)) << row->property("text").toString().toStdString();
        ASSERT_TRUE(harness->click(row));
        ASSERT_TRUE(harness->waitFor([&] { return !box->property("isOpen").toBool() && probe->property("text").toString() == logout; }))
            << "the view shows \"" << probe->property("text").toString().toStdString() << "\"";

        // The open view: the login page's own texts and the logout text, in the chosen table.
        EXPECT_EQ(box->property("_title").toString(), language->name);
        EXPECT_EQ(textOf("loginTitle"), title);
        EXPECT_EQ(MessagesController::instance().tableName(), language->table);
        // The root view mirrors in Arabic and Uyghur only, and follows each change at once.
        const bool rightToLeft = language->languageCode == u"ar" || language->languageCode == u"ug";
        EXPECT_EQ(MessagesController::instance().rightToLeft(), rightToLeft);
        ASSERT_TRUE(harness->settleScene());
        if (rightToLeft) {
            EXPECT_NEAR(1920 - field->mapToScene(QPointF(field->width(), 0)).x(), fieldLeft, 1.5)
                << "the form stands mirrored";
            // The picture without the test's own text probe.
            probe->setVisible(false);
            EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/login/login_root_%1.png").arg(language->table), 0.005));
            probe->setVisible(true);
        } else {
            EXPECT_EQ(field->mapToScene(QPointF()).x(), fieldLeft) << "the form stands where it stands in Chinese";
        }
        // The customer window was told and shows the same table.
        ASSERT_TRUE(harness->waitFor([&] { return customerLocale == language->table; }))
            << "the customer window is on " << customerLocale.toStdString();
        EXPECT_EQ(customerTables->lookUp(QStringLiteral("logout")), logout);
        // The settings file keeps the codes the next start reads; Spanish stays "en" with "ES".
        EXPECT_EQ(SpManager::getString(QStringLiteral("languageCode")), language->languageCode);
        EXPECT_EQ(SpManager::getString(QStringLiteral("countryCode")), language->countryCode);
        seen << language->table;
    }
    EXPECT_EQ(seen.size(), 17);
    EXPECT_EQ(seen.at(3), "en_ES");
    // Spanish is stored under the English language code, and reads Spanish, not English.
    const auto spanish = Messages::languageOfMenuValue(QStringLiteral("4"));
    ASSERT_TRUE(spanish);
    EXPECT_EQ(spanish->languageCode, "en");
    EXPECT_EQ(spanish->countryCode, "ES");
    EXPECT_NE(whole.table("en_ES")->value("logout"), whole.table("en_US")->value("logout"));
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
}

} // namespace language_menu_flow_test
