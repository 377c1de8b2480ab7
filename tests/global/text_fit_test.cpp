// Every page of the route table, drawn by the program's root view at 1920 x 1080 for a signed-in
// cashier against the fake merchant server, fits its texts in each of the seventeen interface
// languages: nothing elided, wider than its box, broken inside a word or drawn below the smallest
// text size. Each page is opened once and switched through the languages by the program's own
// retranslation, so the check costs seconds, not a start per language. The route table is walked
// in a few parts, each a case of its own: the whole walk under the sanitizers is over a minute of
// CPU, which a loaded machine would stretch past a case's time limit.

#include "module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "pub/res/theme.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "pub/widget/navigation/routers.h"
#include "screenshot.h"
#include "text_fit.h"

namespace {

// Pages the check leaves out: the splash leads on to the login by itself, the web page and the
// camera scan draw no texts of the program's tables.
const QStringList kNotChecked = {QStringLiteral("/"), QStringLiteral("/web"), QStringLiteral("/payQrScan"),
                                 QStringLiteral("/managerQrScan")};

constexpr int kParts = 4;

struct TextFitPagesTest : TableRootViewTest, ::testing::WithParamInterface<int> {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({});
        loadRoot();
    }
};

} // namespace

TEST_P(TextFitPagesTest, everyPageFitsItsTextsInEveryLanguage)
{
    TextFitCheck check;
    const QList<RouteDef> &pages = Routers::getPages();
    for (qsizetype i = GetParam(); i < qsizetype(pages.size()); i += kParts) {
        const RouteDef &route = pages[i];
        if (kNotChecked.contains(route.name))
            continue;
        SCOPED_TRACE(route.name.toStdString());
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        AppNavigator::instance().replaceAll(route.name);
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(harness->settleScene());
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(route.name, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << route.name.toStdString() << ": " << w.toStdString();
    }
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

INSTANTIATE_TEST_SUITE_P(Part, TextFitPagesTest, ::testing::Range(0, kParts));

// The settings page shows one section at a time beside its list: each section, chosen by a tap on
// its row as a cashier does, fits its texts in every language (the voice rows beside their
// switches, the printer and goods cards' actions, the store operation cards).
TEST_F(TextFitPagesTest, everySettingsSectionFitsItsTextsInEveryLanguage)
{
    // The sections' own reads answer empty, so that no failure message lies over the pictures.
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    TextFitCheck check;
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    AppNavigator::instance().replaceAll(QStringLiteral("/setUpMain"));
    clock.advance(NetStateViewLogic::loadedDelayMs);
    ASSERT_TRUE(harness->settleScene());
    QQuickItem *list = harness->find(QStringLiteral("setUpSectionList"));
    ASSERT_NE(list, nullptr);
    const int sections = list->property("count").toInt();
    EXPECT_GE(sections, 6);
    for (int i = 0; i < sections; ++i) {
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_TRUE(harness->settleScene());
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2 /* ListView.Contain */));
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *row = harness->find(QStringLiteral("setUpSection_%1").arg(i));
        if (!row)
            continue; // a section the edition leaves out
        ASSERT_TRUE(harness->click(row)) << i;
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ASSERT_TRUE(harness->settleScene());
        const QString view = QStringLiteral("/setUpMain section %1").arg(i);
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
            check.look(view, language.table, harness->window()->contentItem(), Theme::smallestTextSize());
            // The voice rows, whose descriptions are longest in German and French, as the page
            // shows them beside the section list.
            if (harness->find(QStringLiteral("voicePlaySetupMain"))
                && (language.table == QStringLiteral("de_DE") || language.table == QStringLiteral("fr_FR"))) {
                EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("global/set_up_voice_%1.png").arg(language.table), 0.01));
            }
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << view.toStdString() << ": " << w.toStdString();
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}
