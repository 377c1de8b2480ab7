#include "module/login/login_logic.h"

#include "fake_clock.h"
#include "fake_login_services.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "event_wait.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/provider/country_code_notifier.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"
#include "truncated_texts.h"
#include "utils/package_info_utils.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFile>
#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {
// Whether some installed font can draw the character when `font` itself cannot (Qt falls back
// per script the same way).
bool fontCovers(const QFont &font, QChar c)
{
    if (QFontMetrics(font).inFontUcs4(c.unicode()))
        return true;
    for (const QString &family : QFontDatabase::families()) {
        QFont other(family);
        if (QFontMetrics(other).inFontUcs4(c.unicode()) && QFontInfo(other).family() == family)
            return true;
    }
    return false;
}

const QUrl loginPage(QStringLiteral("qrc:/Cashier/Login/module/login/LoginPage.qml"));

// The dial-code menu's country list when no server answers: none comes, and the menu stays empty.
class NoCountryList final : public CountryListSource {
public:
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override { co_return std::nullopt; }
};

struct LoginPageViewTest : ::testing::Test {
    TempHome home;
    FakeClock clock;
    RecordingToastPresenter toasts;
    FakeLoginServices services;

    void SetUp() override
    {
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        LoginServices::setDefault(&services);
        // The page is looked at without the merchant server: the login form's dial-code menu gets
        // no list, as when the server does not answer.
        CountryCodeNotifier::setDefaultSource(std::make_shared<NoCountryList>());
    }
    void TearDown() override
    {
        CountryCodeNotifier::setDefaultSource(nullptr);
        LoginServices::setDefault(nullptr);
    }

    std::unique_ptr<QmlHarness> load(LoginLogic &logic, QSize size = {1920, 1080})
    {
        auto harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize(size);
        // The program's root view reports its width for the shared controls' design units.
        ScreenScale::instance().setWindowWidth(size.width());
        harness->setInitialProperties({{QStringLiteral("logic"), QVariant::fromValue(static_cast<QObject *>(&logic))}});
        EXPECT_TRUE(harness->load(loginPage)) << harness->lastErrors().join('\n').toStdString();
        return harness;
    }
    static QString textOf(QmlHarness &h, const char *name)
    {
        QQuickItem *item = h.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
};

TEST_F(LoginPageViewTest, FirstLoginShowsTheFormWithTheStoreNumberInZhAndEn)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // A device whose interface language was chosen on this page, with a fixed version line.
        QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(language)));
        QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("45");
        MessagesController::instance().applyLocale(language, country);
        LoginLogic logic(&services);
        auto harness = load(logic);
        ASSERT_NE(harness->rootObject(), nullptr);
        EXPECT_EQ(textOf(*harness, "versionLine"), "v3.2.1.45");
        EXPECT_EQ(harness->find("languageBox")->property("_title").toString(), QString::fromLatin1(language) == QLatin1String("zh") ? QStringLiteral("简体中文") : QStringLiteral("English"));
        EXPECT_TRUE(harness->find("shopIdField")->isVisible());
        EXPECT_FALSE(harness->find("shopBar")->isVisible());
        EXPECT_TRUE(harness->find("passwordField")->isVisible());
        EXPECT_FALSE(harness->find("codeField")->isVisible());
        EXPECT_EQ(textOf(*harness, "loginButton"), Messages::text("logIn"));
        EXPECT_NE(Messages::text("logIn"), "logIn");
        ASSERT_TRUE(harness->settleScene());
        const QString name = QStringLiteral("login_page_%1_%2.png").arg(language, country);
        const QImage shot = harness->grab();
        EXPECT_EQ(shot.size(), QSize(1920, 1080));
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/login/") + name, 0.005));
    }
}

// The first-login form in each script the program draws, as a cashier of that language sees
// it: its own texts, left to right in Arabic and Uyghur too.
TEST_F(LoginPageViewTest, TheFormInEveryScript)
{
    std::optional<qreal> firstLeft;
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"ar", "SA"}, {"th", "TH"}, {"ug", "CN"},
                                            {"ja", "JP"}, {"ko", "KR"}, {"de", "DE"}, {"vi", "VN"}}) {
        SCOPED_TRACE(language);
        QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(language)));
        QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("45");
        MessagesController::instance().applyLocale(language, country);
        const QString table = QString::fromLatin1(language) + u'_' + QString::fromLatin1(country);
        LoginLogic logic(&services);
        auto harness = load(logic);
        ASSERT_NE(harness->rootObject(), nullptr);
        EXPECT_EQ(textOf(*harness, "loginButton"), Messages::text("logIn"));
        EXPECT_EQ(textOf(*harness, "loginTitle"), Messages::text("cashier"));
        EXPECT_EQ(harness->find("languageBox")->property("_title").toString(),
                  std::find_if(Messages::languages().cbegin(), Messages::languages().cend(),
                               [&table](const Messages::Language &l) { return l.table == table; })->name);
        // The page alone, outside the root view that mirrors a right-to-left language (the root
        // view's flow test looks at it mirrored): the form stands where it stands in Chinese, and
        // the application's own direction stays left to right (the root view decides).
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QQuickItem *field = harness->find("shopIdField");
        ASSERT_NE(field, nullptr);
        const qreal left = field->mapToScene(QPointF()).x();
        if (!firstLeft)
            firstLeft = left;
        EXPECT_EQ(left, *firstLeft);
        ASSERT_TRUE(harness->settleScene());
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/login/login_page_%1.png").arg(table), 0.005));
        EXPECT_TRUE(harness->takeWarnings().isEmpty()) << harness->takeWarnings().join('\n').toStdString();
    }
    MessagesController::instance().applyLocale("zh", "CN");
}

TEST_F(LoginPageViewTest, ModeTabsAndTheSmsButtonFollowTheController)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic, {1080, 608});
    ASSERT_TRUE(harness->click("smsTab"));
    harness->processEvents();
    EXPECT_FALSE(logic.state()->isAccountLogin);
    EXPECT_TRUE(harness->find("codeField")->isVisible());
    EXPECT_FALSE(harness->find("passwordField")->isVisible());
    EXPECT_EQ(textOf(*harness, "smsCodeButton"), Messages::text("getCode"));
    logic.state()->setUserNameText("13800138000");
    QCoro::waitFor(logic.sendSmsCodeTask());
    clock.advance(1000);
    harness->processEvents();
    EXPECT_EQ(textOf(*harness, "smsCodeButton"), "59s");
}

TEST_F(LoginPageViewTest, BoundDeviceWithARememberedUserShowsTheCard)
{
    QCoro::waitFor(localRepository().saveFirstLogin(false));
    QCoro::waitFor(localRepository().saveShopId("1001"));
    QCoro::waitFor(localRepository().saveShopName("Test shop"));
    LoginRequestEntity user(QStringLiteral("1"));
    user.loginName = "alice";
    // The password was remembered, so the card needs none typed.
    user.loginPwd = "ENC";
    user.rememberPsw = true;
    services.users = {user, user};
    services.users[1].loginName = "bob";
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic, {1080, 608});
    EXPECT_FALSE(harness->find("userLoginForm")->isVisible());
    EXPECT_TRUE(harness->find("loginRemember")->isVisible());
    EXPECT_EQ(textOf(*harness, "rememberedName"), "bob");
    EXPECT_FALSE(harness->find("rememberPasswordField")->isVisible());
    EXPECT_TRUE(harness->find("shopBar")->isVisible());
    EXPECT_EQ(textOf(*harness, "shopName"), "Test shop");
    EXPECT_EQ(textOf(*harness, "shopIdText"), "1001");
    ASSERT_TRUE(harness->click("switchLogin"));
    harness->processEvents();
    EXPECT_TRUE(harness->find("rememberList")->isVisible());
    EXPECT_EQ(harness->findAll("userTile").size(), 2);
    EXPECT_EQ(textOf(*harness, "userCount"), Messages::text("employeeAccountStatistics", {"2"}));
    ASSERT_TRUE(harness->click("addUserTile"));
    harness->processEvents();
    EXPECT_TRUE(harness->find("userLoginForm")->isVisible());
    EXPECT_FALSE(harness->find("shopIdField")->isVisible());
}

} // namespace

namespace {

TEST_F(LoginPageViewTest, OnScreenKeyboardTypesIntoTheFocusedFieldAndConfirmMovesOn)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic);
    // The keyboard is made when a field first brings it up, not with the page.
    EXPECT_EQ(harness->find("loginKeyboard"), nullptr);
    auto inputOf = [&](const char *row) {
        QQuickItem *r = harness->find(QString::fromLatin1(row));
        return r ? r->property("input").value<QQuickItem *>() : nullptr;
    };
    QQuickItem *shopInput = inputOf("shopIdField");
    ASSERT_NE(shopInput, nullptr);
    ASSERT_TRUE(harness->click(shopInput));
    harness->processEvents();
    QQuickItem *keyboard = harness->find("loginKeyboard");
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->isVisible());
    // Its full height at the foot of the page, the form scrolling in the height above it.
    EXPECT_GT(keyboard->height(), 0);
    EXPECT_EQ(keyboard->height(), keyboard->implicitHeight());
    const QQuickItem *centre = harness->find("loginCentre");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(keyboard->mapToScene(QPointF(0, keyboard->height())).y(), harness->window()->height());
    EXPECT_EQ(centre->mapToScene(QPointF(0, centre->height())).y(), keyboard->mapToScene(QPointF()).y());
    for (const char *key : {"1", "0", "0", "1"})
        ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key))) << key;
    harness->processEvents();
    // The keyboard writes the state's text controller; the field shows it.
    EXPECT_EQ(logic.state()->shopIdText(), "1001");
    EXPECT_EQ(shopInput->property("text").toString(), "1001");
    // The clear button shows for what the on-screen keyboard typed too.
    EXPECT_TRUE(logic.state()->isShopIdShowClear);
    auto clearOf = [&](const char *row) -> QQuickItem * {
        QQuickItem *r = harness->find(QString::fromLatin1(row));
        for (QQuickItem *b : harness->findAll(QStringLiteral("clearButton")))
            if (r && r->isAncestorOf(b))
                return b;
        return nullptr;
    };
    ASSERT_NE(clearOf("shopIdField"), nullptr);
    EXPECT_TRUE(clearOf("shopIdField")->isVisible());
    EXPECT_FALSE(clearOf("userNameField")->isVisible());

    // Confirm: store number -> phone -> password -> a login.
    ASSERT_TRUE(harness->click("vkKey_confirm"));
    harness->processEvents();
    EXPECT_TRUE(inputOf("userNameField")->hasActiveFocus());
    for (const char *key : {"1", "3", "8", "0", "0", "1", "3", "8", "0", "0", "0"})
        ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key)));
    ASSERT_TRUE(harness->click("vkKey_confirm"));
    harness->processEvents();
    EXPECT_EQ(logic.state()->userNameText(), "13800138000");
    EXPECT_TRUE(clearOf("userNameField")->isVisible());
    EXPECT_TRUE(inputOf("passwordField")->hasActiveFocus());
    for (const char *key : {"p", "w"})
        ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key)));
    ASSERT_TRUE(harness->click("vkKey_confirm"));
    harness->processEvents();
    EXPECT_EQ(logic.state()->passwordText(), "pw");
    clock.advance(500);
    harness->processEvents();
    ASSERT_EQ(services.logins.size(), 1u);
    EXPECT_EQ(services.logins[0].request.loginName, "13800138000");

    // Collapse hides the keyboard; tapping the field shows it again.
    ASSERT_TRUE(harness->click(shopInput));
    harness->processEvents();
    ASSERT_TRUE(harness->click("vkKey_collapse"));
    harness->processEvents();
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_FALSE(shopInput->hasActiveFocus());
    ASSERT_TRUE(harness->click(shopInput));
    harness->processEvents();
    EXPECT_TRUE(keyboard->isVisible());
}

// A tap into text that is already there puts the cursor where it landed; it selects nothing,
// also when the tap brings up the on-screen keyboard (the card moves under the finger).
TEST_F(LoginPageViewTest, TheFirstTapInAFieldsTextPlacesTheCursor)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    logic.state()->setShopIdText("123456");
    auto harness = load(logic);
    QQuickItem *row = harness->find("shopIdField");
    ASSERT_NE(row, nullptr);
    auto *input = row->property("input").value<QQuickItem *>();
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(input->property("text").toString(), "123456");
    ASSERT_FALSE(input->hasActiveFocus());
    auto pointAt = [&](int position) {
        QRectF rect;
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
        return input->mapToScene(QPointF(rect.x() + 1, input->height() / 2)).toPoint();
    };
    // The finger lands after the second digit and leaves over the fifth (the card moved under it).
    const QPoint down = pointAt(2);
    const QPoint up = pointAt(5);
    QTest::mousePress(harness->window(), Qt::LeftButton, Qt::NoModifier, down);
    harness->processEvents();
    QTest::mouseMove(harness->window(), up);
    QTest::mouseRelease(harness->window(), Qt::LeftButton, Qt::NoModifier, up);
    harness->processEvents();
    EXPECT_TRUE(input->hasActiveFocus());
    EXPECT_EQ(input->property("selectedText").toString(), "");
    EXPECT_EQ(input->property("cursorPosition").toInt(), 2);
    auto *controller = logic.state()->shopIdController();
    EXPECT_EQ(controller->selectionStart(), 2);
    EXPECT_EQ(controller->selectionEnd(), 2);
    EXPECT_TRUE(harness->find("loginKeyboard")->isVisible());
}

} // namespace

namespace {

class ScriptedCountries final : public CountryListSource {
public:
    std::optional<ListAvailableCountriesEntity> reply;
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override { co_return reply; }
};

CountryVoList country(const char *name, std::optional<QString> dialCode, int phoneLength)
{
    CountryVoList c;
    c.countryName = QString::fromUtf8(name);
    c.countryDialCode = std::move(dialCode);
    c.phoneNumLength = phoneLength;
    return c;
}

// The menu of a MenuButton once it has opened and unrolled its rows.
bool menuOpened(QmlHarness &h, QQuickItem *button)
{
    QObject *popup = button->property("menu").value<QObject *>();
    return popup && h.waitFor([&] { return popup->property("opened").toBool() && popup->property("unroll").toReal() >= 1.0; });
}
bool menuClosed(QmlHarness &h, QQuickItem *button)
{
    QObject *popup = button->property("menu").value<QObject *>();
    return popup && h.waitFor([&] { return !popup->property("visible").toBool(); });
}

struct LoginCountryViewTest : LoginPageViewTest {
    std::shared_ptr<ScriptedCountries> source = std::make_shared<ScriptedCountries>();
    void SetUp() override
    {
        LoginPageViewTest::SetUp();
        source->reply = ListAvailableCountriesEntity{};
        source->reply->countryVoList = QList<CountryVoList>{country("中国", "86", 11), country("中国香港", "852", 8),
                                                            country("Nowhere", std::nullopt, 0)};
        CountryCodeNotifier::setDefaultSource(source);
    }
    void TearDown() override
    {
        CountryCodeNotifier::setDefaultSource(nullptr);
        LoginPageViewTest::TearDown();
    }
};

TEST_F(LoginPageViewTest, ModeSwitchDropsWhatTheKeyboardTypedSinceTheFormWasLastBuilt)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic);
    auto inputOf = [&](const char *row) {
        QQuickItem *r = harness->find(QString::fromLatin1(row));
        return r ? r->property("input").value<QQuickItem *>() : nullptr;
    };
    auto type = [&](std::initializer_list<const char *> keys) {
        for (const char *key : keys)
            ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key))) << key;
        harness->processEvents();
    };
    ASSERT_TRUE(harness->click(inputOf("shopIdField")));
    harness->processEvents();
    type({"1", "0", "0", "1"});
    // Moving on to the phone field rebuilds the page: the store number is part of that build.
    type({"confirm"});
    ASSERT_TRUE(inputOf("userNameField")->hasActiveFocus());
    type({"1", "3", "8"});
    EXPECT_EQ(logic.state()->userNameText(), "138");

    ASSERT_TRUE(harness->click("smsTab"));
    harness->processEvents();
    EXPECT_FALSE(logic.state()->isAccountLogin);
    EXPECT_TRUE(harness->find("codeField")->isVisible());
    EXPECT_EQ(logic.state()->shopIdText(), "1001");
    EXPECT_EQ(inputOf("shopIdField")->property("text").toString(), "1001");
    // The phone number typed after that build is gone; its change handler ran with the restored
    // (empty) text, the store number's with "1001".
    EXPECT_EQ(logic.state()->userNameText(), "");
    EXPECT_EQ(inputOf("userNameField")->property("text").toString(), "");
    EXPECT_TRUE(logic.state()->isShopIdShowClear);

    // A number typed, then the code field focused (a rebuild), then a code: back in account mode
    // the number stays and the code is emptied.
    type({"1", "3", "9", "confirm"});
    ASSERT_TRUE(inputOf("codeField")->hasActiveFocus());
    type({"1", "2"});
    EXPECT_EQ(logic.state()->codeText(), "12");
    ASSERT_TRUE(harness->click("accountTab"));
    harness->processEvents();
    EXPECT_TRUE(logic.state()->isAccountLogin);
    EXPECT_EQ(logic.state()->userNameText(), "139");
    EXPECT_EQ(logic.state()->codeText(), "");
    EXPECT_TRUE(harness->find("passwordField")->isVisible());
}

TEST_F(LoginCountryViewTest, ThePhoneRowOpensTheCountriesOverItselfAndAChoiceSetsThePrefix)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic);
    QQuickItem *button = harness->find("countryMenuButton");
    QQuickItem *phoneRow = harness->find("userNameField");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(phoneRow, nullptr);
    QObject *popup = button->property("menu").value<QObject *>();

    // The input takes its own taps: it gets the focus, no menu opens.
    QQuickItem *input = phoneRow->property("input").value<QQuickItem *>();
    ASSERT_TRUE(harness->click(input));
    harness->processEvents();
    EXPECT_TRUE(input->hasActiveFocus());
    EXPECT_FALSE(popup->property("visible").toBool());

    // The dial-code prefix opens the menu: it covers the row, with the copy of the row on top.
    QQuickItem *prefix = phoneRow->findChild<QQuickItem *>("areaCodePrefix");
    ASSERT_NE(prefix, nullptr);
    ASSERT_TRUE(harness->click(prefix));
    ASSERT_TRUE(menuOpened(*harness, button));
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    EXPECT_NEAR(content->mapToScene(QPointF()).x(), phoneRow->mapToScene(QPointF()).x(), 0.5);
    EXPECT_NEAR(content->mapToScene(QPointF()).y(), phoneRow->mapToScene(QPointF()).y(), 0.5);
    EXPECT_NEAR(content->width(), phoneRow->width(), 0.5);
    // It stays inside the login card.
    QQuickItem *card = harness->find("loginCard");
    ASSERT_NE(card, nullptr);
    EXPECT_LE(content->mapToScene(QPointF(0, content->height())).y(), card->mapToScene(QPointF(0, card->height())).y());
    QQuickItem *copy = harness->find("userNameFieldCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->mapToScene(QPointF()).y(), phoneRow->mapToScene(QPointF()).y(), 1.0);
    EXPECT_EQ(copy->findChild<QQuickItem *>("areaCodePrefix")->property("text").toString(), "+86 ▾");
    QStringList dials;
    QList<QQuickItem *> rows = harness->findAll("countryDialCode");
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    for (QQuickItem *r : rows)
        dials << r->property("text").toString();
    EXPECT_EQ(dials, (QStringList{"+86", "+852", "+86"})); // a country without dial code shows +86

    // The copy closes the menu without a choice.
    ASSERT_TRUE(harness->click(copy));
    ASSERT_TRUE(menuClosed(*harness, button));
    EXPECT_EQ(logic.state()->selectedDialCode(), "86");

    // Choosing Hong Kong: the prefix shows +852 and the login goes with it.
    ASSERT_TRUE(harness->click(prefix));
    ASSERT_TRUE(menuOpened(*harness, button));
    ASSERT_TRUE(harness->click("menuItem_1"));
    ASSERT_TRUE(menuClosed(*harness, button));
    EXPECT_EQ(logic.state()->selectedDialCode(), "852");
    EXPECT_EQ(logic.state()->selectCountry.phoneNumLength, 8);
    EXPECT_EQ(prefix->property("text").toString(), "+852 ▾");
}

TEST_F(LoginCountryViewTest, NoCountriesOrTheSelectorSwitchedOffOpensNothingAndTheDialCodeIsHighlighted)
{
    // The server is unreachable when the selectors first show.
    const auto countries = source->reply;
    source->reply.reset();
    QmlHarness harness;
    harness.setWindowSize({600, 500});
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.Login
Item {
    width: 600; height: 500
    property var chosen: []
    AreaSelectView {
        objectName: "highlighted"
        x: 20; y: 20; width: 250
        u: 1
        selectedDialCode: "60"
        onSelected: country => chosen = chosen.concat([country.countryDialCode])
        Rectangle { objectName: "phone"; width: 250; height: 40; color: "#DDEEFF" }
    }
    AreaSelectView {
        objectName: "off"
        x: 320; y: 20; width: 250
        u: 1
        isEnabled: false
        Rectangle { objectName: "offPhone"; width: 250; height: 40 }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QQuickItem *on = harness.find("highlighted")->property("menuButton").value<QQuickItem *>();
    QQuickItem *off = harness.find("off")->property("menuButton").value<QQuickItem *>();
    ASSERT_TRUE(harness.click("phone"));
    harness.processEvents();
    EXPECT_FALSE(on->property("menu").value<QObject *>()->property("visible").toBool());

    // Loaded later (another reader asked again): the switched-off selector still opens nothing.
    source->reply = countries;
    source->reply->countryVoList->append(country("Malaysia", "60", 10));
    QCoro::waitFor(CountryCodeNotifier::countryCodeNotifierProvider()->getCountries());
    ASSERT_TRUE(harness.click("offPhone"));
    harness.processEvents();
    EXPECT_FALSE(off->property("menu").value<QObject *>()->property("visible").toBool());

    // Without a copy of its own the menu shows a picture of the control at its top.
    ASSERT_TRUE(harness.click("phone"));
    ASSERT_TRUE(menuOpened(harness, on));
    EXPECT_NE(harness.find("countryMenuRowPicture"), nullptr);
    QList<QQuickItem *> names = harness.findAll("countryName");
    ASSERT_EQ(names.size(), 4);
    for (QQuickItem *name : names) {
        const bool malaysia = name->property("text").toString() == QLatin1String("Malaysia");
        EXPECT_EQ(name->property("color").value<QColor>(), QColor(malaysia ? "#2F6BFF" : "#555555"))
            << name->property("text").toString().toStdString();
    }
    ASSERT_TRUE(harness.click("menuItem_3"));
    ASSERT_TRUE(menuClosed(harness, on));
    EXPECT_EQ(harness.rootObject()->property("chosen").toStringList(), QStringList{"60"});
}

TEST_F(LoginPageViewTest, TheLanguageMenuShowsTheStoredLanguageAndAChoiceSwitchesTheInterface)
{
    QCoro::waitFor(localRepository().saveLanguageCode("fr"));
    QCoro::waitFor(localRepository().saveCountryCode("FR"));
    // A fixed version line for the picture.
    PackageInfoUtils::version = QStringLiteral("3.2.1");
    PackageInfoUtils::buildNumber = QStringLiteral("45");
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic);
    QQuickItem *box = harness->find("languageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->property("_title").toString(), "Français");
    EXPECT_EQ(box->property("tooltip").toString(), "点击选择");
    EXPECT_EQ(textOf(*harness, "loginTitle"), "Tessary收银");

    ASSERT_TRUE(harness->click(box));
    auto *menu = box->property("menu").value<QObject *>();
    ASSERT_NE(menu, nullptr);
    auto rowAt = [&](int i) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        return row;
    };
    ASSERT_TRUE(harness->waitFor([&] {
        QQuickItem *first = rowAt(0);
        QQuickItem *last = rowAt(16);
        return menu->property("opened").toBool() && first && last
            && last->mapToScene(QPointF()).y() > first->mapToScene(QPointF()).y();
    }));
    QStringList texts;
    for (int i = 0; i < 17; ++i)
        texts << rowAt(i)->property("text").toString();
    EXPECT_EQ(texts.first(), "简体中文");
    EXPECT_EQ(texts.at(2), "English（英语）");
    EXPECT_EQ(texts.at(12), "Français（法语）");
    EXPECT_EQ(texts.last(), "ئۇيغۇرچە（维吾尔语）");
    EXPECT_TRUE(box->property("isOpen").toBool());
    // Every language's own name is drawn in its script: the machine has a font for each.
    for (const QFontDatabase::WritingSystem script :
         {QFontDatabase::Thai, QFontDatabase::Arabic, QFontDatabase::Korean, QFontDatabase::Japanese,
          QFontDatabase::SimplifiedChinese, QFontDatabase::Vietnamese})
        EXPECT_FALSE(QFontDatabase::families(script).isEmpty()) << QFontDatabase::writingSystemName(script).toStdString();
    const QFont font = rowAt(0)->property("font").value<QFont>();
    for (const QString &text : texts) {
        bool drawable = true;
        for (const QChar c : text)
            drawable = drawable && (c.isSpace() || fontCovers(font, c));
        EXPECT_TRUE(drawable) << text.toStdString();
    }
    // What the cashier sees: the open menu with every language's own name in its script.
    ASSERT_TRUE(harness->settleScene());
    const QImage shot = harness->grab();
    EXPECT_EQ(shot.size(), QSize(1920, 1080));
    EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/login/language_menu_zh_CN.png"), 0.005));

    // Español: stored as "en" with "ES" and applied.
    ASSERT_TRUE(harness->click(rowAt(3)));
    harness->processEvents();
    EXPECT_FALSE(box->property("isOpen").toBool());
    EXPECT_EQ(box->property("_title").toString(), "Español");
    EXPECT_EQ(harness->rootObject()->property("selectedLanguage").toString(), "4");
    EXPECT_EQ(localRepository().readLanguageCode(), "en");
    EXPECT_EQ(localRepository().readCountryCode(), "ES");
    EXPECT_EQ(MessagesController::instance().languageCode(), "en");
    EXPECT_EQ(MessagesController::instance().countryCode(), "ES");
    // The card's title follows the switch like every other text.
    EXPECT_EQ(textOf(*harness, "loginTitle"), "Caja Tessary");
}

} // namespace

// ---- a settings file that could not be read at this start ----

namespace {

// The login page with the overlay layer, so that the toast is drawn where the program draws it.
const QByteArray loginWithOverlayScene = R"(import QtQuick
import Cashier.Kit
import Cashier.Login
Item {
    id: root
    width: 1920
    height: 1080
    property var logic
    LoginPage { anchors.fill: parent; logic: root.logic }
    OverlayLayer { anchors.fill: parent; z: 50000 }
}
)";

struct RestoreNoticeCase {
    const char *language;
    const char *country;
    bool backup; // a usable backup beside the damaged file
};

void PrintTo(const RestoreNoticeCase &c, std::ostream *os) { *os << c.language << '_' << c.country << (c.backup ? "" : "_noBackup"); }

class LoginRestoreNoticeTest : public LoginPageViewTest, public ::testing::WithParamInterface<RestoreNoticeCase> {
protected:
    void SetUp() override
    {
        // Damaged before the store's one opening in this process.
        const QString prefs = SpManager::preferencesFilePath();
        const QString backup = SpManager::backupFilePath(prefs);
        QFile damaged(prefs);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(R"({"shopId":"30)");
        damaged.close();
        if (GetParam().backup) {
            QFile copy(backup);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(R"({"shopId":"3001","shopName":"一号店","firstLogin":false})");
            copy.close();
            // When the backup was written, as the notice says it (after the write is flushed).
            ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
            ASSERT_TRUE(copy.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(18, 30)), QFileDevice::FileModificationTime));
            copy.close();
        }
        LoginPageViewTest::SetUp();
    }
};

} // namespace

TEST_P(LoginRestoreNoticeTest, ThePageSaysOnceWhatADamagedSettingsFileGaveBack)
{
    const RestoreNoticeCase &c = GetParam();
    ASSERT_TRUE(SpManager::restore().has_value());
    QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(c.language)));
    QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(c.country)));
    MessagesController::instance().applyLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    PackageInfoUtils::version = QStringLiteral("3.2.1");
    PackageInfoUtils::buildNumber = QStringLiteral("45");
    ToastOverlay &overlay = ToastOverlay::instance();
    overlay.install();
    LoginLogic logic(&services);
    QmlHarness harness;
    MessagesController::instance().addEngine(&harness.engine());
    harness.setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    harness.setInitialProperties({{QStringLiteral("logic"), QVariant::fromValue(static_cast<QObject *>(&logic))}});
    ASSERT_TRUE(harness.loadData(loginWithOverlayScene)) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(waitForEvents([&] { return overlay.visible(); }));

    const QString expected = c.backup ? Messages::text(QStringLiteral("settings_restored_from_backup"),
                                                       {QStringLiteral("2026-12-27 18:30"), QStringLiteral("3")})
                                      : Messages::text(QStringLiteral("settings_restore_failed"));
    EXPECT_EQ(overlay.text(), expected);
    EXPECT_FALSE(expected.contains(QStringLiteral("settings_"))) << "the text is in the table";
    EXPECT_EQ(textOf(harness, "toastText"), expected);
    // One line: nothing wrapped or cut.
    EXPECT_EQ(harness.find("toastText")->property("lineCount").toInt(), 1);
    ASSERT_TRUE(harness.settleScene());
    const QString name = QStringLiteral("module/login/login_settings_%1_%2_%3.png")
                             .arg(QString::fromLatin1(c.backup ? "restored" : "reset"), QString::fromLatin1(c.language),
                                  QString::fromLatin1(c.country));
    EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.005));

    // Told once: the page shown again says nothing.
    clock.advance(8000);
    ASSERT_TRUE(waitForEvents([&] { return !overlay.visible(); }));
    logic.tellSettingsRestore();
    EXPECT_FALSE(overlay.visible());
    overlay.uninstall();
}

INSTANTIATE_TEST_SUITE_P(Languages, LoginRestoreNoticeTest,
                         ::testing::Values(RestoreNoticeCase{"zh", "CN", true}, RestoreNoticeCase{"en", "US", true},
                                           RestoreNoticeCase{"zh", "CN", false}, RestoreNoticeCase{"en", "US", false}),
                         [](const ::testing::TestParamInfo<RestoreNoticeCase> &info) {
                             return std::string(info.param.language) + info.param.country
                                    + (info.param.backup ? "" : "NoBackup");
                         });
