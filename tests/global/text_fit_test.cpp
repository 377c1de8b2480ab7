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
