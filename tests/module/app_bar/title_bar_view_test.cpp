// The title bar, the goods search box and the data-sync dialog drawn offscreen at 1920 x 1080, in
// Chinese and English, with the shared flags they watch.
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/product_search/search_state_notifier.h"

#include "fake_clock.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_manager.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"
#include "text_fit.h"
#include "pub/res/theme.h"

#include <QCoro/QCoroTask>
#include <QRectF>

#include <algorithm>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// The folder macro is joined to the file name at compile time, so it has to expand to a string
// literal. Every case here loads this one stage and varies it through initial properties.
const QUrl barStage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/SellingBarStage.qml"));

// Stands in for the staff permission check while a case runs. It gives the same answer to every
// query, whatever the permission type, and that answer is a refusal unless a case sets grant to
// true.
class RefusingGate final : public StaffPermissionGate {
public:
    bool grant = false;
    int asked = 0;
    // The body never suspends, so the answer is ready without any event loop turn. The count goes
    // up once per query, whether granted or refused.
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override
    {
        ++asked;
        co_return grant;
    }
};

// Builds a dish with just the three fields the search case fills in. The name is read as UTF-8
// because it holds Chinese characters, while the id and the pinyin code must stay within Latin-1.
SpuList viewSpu(const char *id, const char *name, const char *pinyin)
{
    SpuList s;
    s.spuId = QString::fromLatin1(id);
    s.spuName = QString::fromUtf8(name);
    s.spuPinyinCode = QString::fromLatin1(pinyin);
    return s;
}

// The bar reads its state from process-wide singletons, so this fixture sets them before each case
// and puts them back afterwards. The harness is declared last, which means it would also be
// destroyed first, before the gate and the clock the singletons point to.
struct TitleBarViewTest : ::testing::Test {
    TempHome home;
    // Time stands still unless a case advances it, which keeps the clock drawn in the bar
    // identical from one picture to the next.
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(12, 30, 45))};
    RecordingToastPresenter toasts;
    RefusingGate gate;
    std::unique_ptr<QmlHarness> harness;

    void SetUp() override
    {
        // A fatal failure here skips the case body but TearDown still runs, which is why TearDown
        // allows for a harness that was never created.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        // The fixed clock goes in before the tick, so anything the tick reads from AppClock is
        // already the fixed time.
        AppClock::setSource(&clock);
        AppGlobalTimerManager::instance().tick();
        StaffPermissionHelper::setGate(&gate);
        ShopDetail detail;
        detail.shopName = QStringLiteral("Noodle Bar 面馆 · Central");
        UserInfoManager::instance().setShopDetail(detail);
        // This is the route that the back button and the refused buttons are later expected to
        // leave the user on.
        AppNavigator::instance().replaceAll(QStringLiteral("/table"));
    }
    void TearDown() override
    {
        // Pending events are delivered while the QML engine still exists. The harness is then
        // dropped before the shared flags are reset, so no bar is left to react to those resets.
        if (harness)
            harness->processEvents();
        harness.reset();
        SearchStateNotifier::searchStateProvider().clear();
        SellingShellState::instance().setUnreadTotal(0);
        // An empty optional is a third state next to true and false: no verdict on the network
        // yet. The badge case relies on starting from it.
        SellingShellState::instance().setNetworkHealth(std::nullopt);
        SellingShellState::instance().setClockSkew(false);
        SellingShellState::instance().setReverseOrder(false);
        KeyboardProviders::instance().visibility()->hide();
        // The gate and the clock are members of the fixture and the singletons hold only their
        // addresses, so both must be detached before the fixture is destroyed.
        StaffPermissionHelper::setGate(nullptr);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        AppClock::setSource(nullptr);
    }
    // Call this before load, so the bar is built with the chosen language already in force.
    void language(const char *lang, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
        AppGlobalTimerManager::instance().tick();
    }
    // Replaces any earlier bar, so item pointers found before this call must not be used after it.
    // The engine is registered for translations and all three sizes are set before the QML loads,
    // so the first layout already works at 1920 x 1080.
    void load(const QUrl &url, QVariantMap properties = {})
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        harness->setInitialProperties(properties);
        ASSERT_TRUE(harness->load(url)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
    }
    // A button that is missing and one that is hidden are both left out. The result follows the
    // order of the list below, not the position on screen, so expected lists must use that order
    // too.
    QStringList visibleButtons() const
    {
        QStringList keys;
        for (const char *key : {"callNumber", "dataSync", "modeSwitch", "orders", "reports", "members", "printers",
                                   "connection", "messageCenter", "more", "personalCenter"}) {
            QQuickItem *b = harness->find(QStringLiteral("titleBarButton_") + QString::fromLatin1(key));
            if (b && b->isVisible())
                keys << QString::fromLatin1(key);
        }
        return keys;
    }
    // The scene must come to rest before it is grabbed, otherwise an unfinished frame could be
    // compared. The exact size check also catches a display scale other than one.
    void shoot(const QString &name)
    {
        ASSERT_TRUE(harness->settleScene());
        const QImage shot = harness->grab();
        EXPECT_EQ(shot.size(), QSize(1920, 1080));
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/app_bar/") + name, 0.01)) << name.toStdString();
    }
};

// The bars of a mixed shop in fast-food and in dine-in mode and of a pay-first shop, with the
// buttons each shows.
struct TitleBarCase {
    // The name appears in failure traces and in picture file names, so renaming a case also
    // changes which reference picture it is compared with.
    const char *name;
    const char *shopType;
    ShopBusinessModeType mode;
    const char *center;
    const char *title;
    // Listed in the order visibleButtons() reports them, since the comparison covers order as well
    // as content.
    QStringList buttons;
};

QList<TitleBarCase> titleBarCases()
{
    // These six buttons end every bar. The dine-in bar therefore has 3 + 6 = 9 buttons, and the
    // other two have 4 + 6 = 10 each.
    const QStringList tail{"members", "printers", "connection", "messageCenter", "more", "personalCenter"};
    return {
        {"mixed_fast_food", "3", ShopBusinessModeType::fastFood, "isDishes", "order",
         QStringList{"callNumber", "dataSync", "modeSwitch", "orders"} + tail},
        {"mixed_dine_in", "3", ShopBusinessModeType::dinner, "tableSearch", "",
         QStringList{"dataSync", "modeSwitch", "orders"} + tail},
        {"pay_first", "1", ShopBusinessModeType::fastFood, "isDishes", "pay",
         QStringList{"callNumber", "dataSync", "orders", "reports"} + tail},
    };
}

TEST_F(TitleBarViewTest, TheBarsOfAMixedFastFoodADineInAndAPayFirstShop)
{
    using Case = TitleBarCase;
    const QList<Case> cases = titleBarCases();
    // Naming std::pair in the first entry fixes the element type, which lets the second entry be
    // written as plain braces.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        language(lang, country);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            // SetUp gives no shop type or mode, so every case has to set both before it loads the
            // bar.
            shopManager()._shopType = QString::fromLatin1(c.shopType);
            shopManager()._shopBusinessModeType = c.mode;
            // Both totals are above zero, so a badge shows in every bar. The 120 also draws the
            // capped text "99+" in one of them.
            SellingShellState::instance().setUnreadTotal(std::string(c.name) == "mixed_dine_in" ? 120 : 3);
            load(barStage, {{"center", c.center}, {"title", c.title}});
            EXPECT_EQ(visibleButtons(), c.buttons);
            EXPECT_EQ(harness->find("titleBarShopName")->property("text").toString(),
                      QStringLiteral("Noodle Bar 面馆 · Central"));
            EXPECT_FALSE(harness->find("titleBarClock")->property("text").toString().isEmpty());
            // Only the message centre carries a badge.
            int badges = 0;
            // Hidden badges are found as well, so only the visible ones are counted.
            for (QQuickItem *badge : harness->findAll("appBarButtonBadge"))
                badges += badge->isVisible() ? 1 : 0;
            EXPECT_EQ(badges, 1);
            // Every label has the room its text needs at its own size (on a second line where the
            // bar is short of room), and no two labels (nor a label and the centre view) overlap.
            QList<QRectF> labels;
            for (QQuickItem *label : harness->findAll("appBarButtonLabel"))
                if (label->isVisible()) {
                    // Half a pixel is allowed for rounding: a label 80 wide passes with text 80.4
                    // wide and fails with text 80.6 wide.
                    EXPECT_GE(label->width() + 0.5, label->property("contentWidth").toReal())
                        << label->property("text").toString().toStdString();
                    EXPECT_FALSE(label->property("truncated").toBool()) << label->property("text").toString().toStdString();
                    // Labels sit inside their own buttons, so their rectangles are comparable only
                    // in scene coordinates.
                    labels << label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
                }
            // Once sorted from left to right, comparing each label with its neighbour is enough.
            // The order in which the items are found need not be the order on screen.
            std::sort(labels.begin(), labels.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
            for (qsizetype i = 1; i < labels.size(); ++i)
                EXPECT_LE(labels[i - 1].right(), labels[i].left() + 0.5) << "label " << i;
            // Only the leftmost label can be the first to touch the centre view. The check for an
            // empty list must come before first(), which needs at least one element.
            if (QQuickItem *middle = harness->find("titleBarMiddle"); middle && middle->isVisible() && !labels.isEmpty()) {
                EXPECT_LE(middle->mapRectToScene(QRectF(0, 0, middle->width(), middle->height())).right(), labels.first().left() + 0.5);
            }
            // Gives names such as title_bar_mixed_fast_food_zh_CN.png.
            shoot(QStringLiteral("title_bar_%1_%2_%3.png").arg(QString::fromLatin1(c.name), lang, country));
        }
    }
}

// The three bars in every interface language: the buttons' labels keep a gap between them ("Mettre
// à jourCommande directeCommandes" ran together in French), none runs under the centre view or
// off the bar, and the shop name stays readable. German and French are kept as reference pictures.
TEST_F(TitleBarViewTest, theBarsFitTheirLabelsInEveryLanguage)
{
    // Gathers findings over all languages and bars and reports them together at the end, so one
    // run lists every text that needs attention.
    TextFitCheck check;
    for (const Messages::Language &each : Messages::languages()) {
        // The temporary byte arrays live until the end of this statement, so the pointers stay
        // valid for the whole call.
        language(each.languageCode.toLatin1().constData(), each.countryCode.toLatin1().constData());
        for (const TitleBarCase &c : titleBarCases()) {
            SCOPED_TRACE(std::string(c.name) + " " + each.table.toStdString());
            shopManager()._shopType = QString::fromLatin1(c.shopType);
            shopManager()._shopBusinessModeType = c.mode;
            SellingShellState::instance().setUnreadTotal(3);
            load(barStage, {{"center", c.center}, {"title", c.title}});
            ASSERT_TRUE(harness->settleScene());
            check.look(QStringLiteral("CashierMainTitleBar ") + QLatin1String(c.name), each.table, harness->window()->contentItem(),
                       Theme::smallestTextSize());
            if (each.table == QStringLiteral("de_DE") || each.table == QStringLiteral("fr_FR"))
                shoot(QStringLiteral("title_bar_%1_%2.png").arg(QString::fromLatin1(c.name), each.table));
        }
    }
    // TearDown does not touch the language, so it is put back here for whichever case runs next in
    // the same process.
    language("zh", "CN");
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

// The bar is loaded once and then only the shared flags change, which shows that a live bar
// follows them without a reload.
TEST_F(TitleBarViewTest, BadgeConnectionIconAndReverseSettlement)
{
    shopManager()._shopType = QStringLiteral("2");
    shopManager()._shopBusinessModeType = ShopBusinessModeType::dinner;
    SellingShellState::instance().setUnreadTotal(120);
    load(barStage, {{"center", "tableSearch"}, {"title", "pay"}});
    // Returns an empty string when no item of that name is visible, so the check after the total
    // drops to 0 passes once the badge is hidden.
    const auto visibleText = [this](const char *name) {
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible())
                return item->property("text").toString();
        return QString();
    };
    EXPECT_EQ(visibleText("appBarButtonBadgeText"), "99+");
    SellingShellState::instance().setUnreadTotal(0);
    harness->processEvents();
    EXPECT_EQ(visibleText("appBarButtonBadgeText"), "");

    // No verdict yet: the white icon without the warning; abnormal: red with the warning.
    QQuickItem *wifi = harness->find("titleBarWifi");
    // The pointer is used again after the flags change, which is fine because this case never
    // reloads the bar.
    ASSERT_NE(wifi, nullptr);
    EXPECT_EQ(wifi->property("tint").value<QColor>(), QColor("white"));
    EXPECT_FALSE(harness->find("titleBarHealthWarning")->isVisible());
    SellingShellState::instance().setNetworkHealth(false);
    SellingShellState::instance().setClockSkew(true);
    harness->processEvents();
    EXPECT_EQ(wifi->property("tint").value<QColor>(), QColor("#FF3B30"));
    EXPECT_TRUE(harness->find("titleBarHealthWarning")->isVisible());
    EXPECT_TRUE(harness->find("titleBarClockSkewDot")->isVisible());
    SellingShellState::instance().setNetworkHealth(true);
    harness->processEvents();
    EXPECT_FALSE(harness->find("titleBarHealthWarning")->isVisible());

    // Reverse settlement: only the back arrow and the title.
    AppNavigator::instance().push(QStringLiteral("/afterPaymentMain"));
    SellingShellState::instance().setReverseOrder(true);
    harness->processEvents();
    EXPECT_TRUE(harness->find("titleBarBackArrow")->isVisible());
    EXPECT_TRUE(harness->find("titleBarTitle")->isVisible());
    EXPECT_FALSE(harness->find("titleBarShop")->isVisible());
    EXPECT_FALSE(harness->find("titleBarMiddle")->isVisible());
    EXPECT_FALSE(harness->find("titleBarButtons")->isVisible());
    // The default back goes one route back.
    ASSERT_TRUE(harness->click("titleBarBack"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
    harness->processEvents();
    // On a home screen the title stands without the arrow.
    EXPECT_FALSE(harness->find("titleBarBackArrow")->isVisible());
}

TEST_F(TitleBarViewTest, ARefusedGateStaysOnTheScreen)
{
    // This shop type and mode give the pay-first bar, the one among titleBarCases() that has the
    // reports button next to the other three clicked here.
    shopManager()._shopType = QStringLiteral("1");
    shopManager()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    load(barStage, {{"center", ""}, {"title", ""}});
    for (const char *key : {"titleBarButton_orders", "titleBarButton_reports", "titleBarButton_members",
                            "titleBarButton_printers"}) {
        ASSERT_TRUE(harness->click(QString::fromLatin1(key))) << key;
        harness->processEvents();
    }
    // Exactly one question per click: a button that bypassed the gate would leave the count at 3,
    // and one that asked twice would make it 5.
    EXPECT_EQ(gate.asked, 4);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
}

TEST_F(TitleBarViewTest, TheSearchBoxWithResultsAndTheKeyboard)
{
    // Two of the three pinyin codes start with "niu" and the third is "naicha", so typing "niu"
    // has to find 2 dishes.
    CacheService::instance().setCacheTabInfo(QList{GoodsSpuTotal(
        QStringLiteral("g1"), QStringLiteral("Hot"),
        {viewSpu("a", "牛肉面", "niuroumian"), viewSpu("b", "牛肉饭", "niuroufan"), viewSpu("c", "奶茶", "naicha")},
        QStringLiteral("1"))});
    shopManager()._shopType = QStringLiteral("3");
    shopManager()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    AppNavigator::instance().replaceAll(QStringLiteral("/quickMealMain"));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        load(barStage, {{"center", "isDishes"}, {"title", "order"}});
        QQuickItem *field = harness->find("isDishesField");
        ASSERT_NE(field, nullptr);
        // The box binds the on-screen keyboard to itself after its first frame.
        ASSERT_TRUE(harness->waitFor([] { return KeyboardProviders::instance().searchBinding()->controller() != nullptr; }));
        // The text goes in through the keyboard's controller, not the field, so the later check on
        // the field also proves that the two are bound.
        KeyboardProviders::instance().searchBinding()->controller()->setText(QStringLiteral("niu"));
        harness->processEvents();
        EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");
        // The search waits for a pause in typing. At 499 the query is still empty, and one step
        // more, at 500, the results are there.
        clock.advance(499);
        EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");
        clock.advance(1);
        EXPECT_EQ(SearchStateNotifier::searchStateProvider().count(), 2);
        EXPECT_EQ(field->property("text").toString(), "niu");
        EXPECT_TRUE(harness->find("isDishesClear")->isVisible());
        KeyboardProviders::instance().visibility()->show();
        harness->processEvents();
        EXPECT_NE(harness->find("searchKeyboardHost"), nullptr);
        shoot(QStringLiteral("search_box_results_%1_%2.png").arg(lang, country));
        // "clear" empties the field and the search.
        ASSERT_TRUE(harness->click("isDishesClear"));
        harness->processEvents();
        EXPECT_EQ(field->property("text").toString(), "");
        // The full delay is passed again, so a search still waiting from before the clear would
        // have run by now and would show up in the query.
        clock.advance(500);
        EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");
        // The old bar goes before the keyboard is hidden and the next language is applied, so it
        // reacts to neither. The field pointer is no longer valid after this.
        harness.reset();
        KeyboardProviders::instance().visibility()->hide();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TitleBarViewTest);
