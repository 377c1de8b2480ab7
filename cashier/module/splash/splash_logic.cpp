#include "module/splash/splash_logic.h"

#include "global/app_navigator.h"
#include "global/global.h"
#include "intl/messages.h"
#include "pub/res/screen_scale.h"
#include "pub/image/image_assets.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "web/routers.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The text sizes of the login page in design units, and whether the size is bold; both whole
// pixel sizes around each scaled size are made, whichever one the page's binding lands on.
struct LoginTextStyle {
    qreal designSize;
    bool bold;
};
constexpr LoginTextStyle loginTextStyles[] = {
    {7, false}, {8, false}, {9, false}, {10, false}, {11, false}, {12, false}, {16, true}, {20, false},
};
// The translated texts of the login page (the sample they join holds what is typed and the version line).
constexpr const char *loginTextKeys[] = {
    "logIn", "accountLogin", "quickLogin", "storeNumberHint", "accountAndNumberHint", "phoneNumberHint",
    "passwordHint", "SMSVerificationCodeHint", "getCode", "unbindStore", "hc_deng_recor_en_ti", "close",
    "minimize",
};

// The glyph pictures of the login form: the fields' marks, the password's eye, the clear button.
constexpr const char *loginIconNames[] = {
    "denglu_mendian_icon", "denglu_zhanghao_icon", "denglu_mima_icon", "denglu_shouji_icon",
    "denglu_duanxin_icon", "login_display_icon", "login_hide_icon", "login_empty_icon",
};

// Lays `text` out in `font` at both whole pixel sizes around `pixels`.
void layOutAround(const QString &text, QFont font, qreal pixels)
{
    for (const int size : {int(std::floor(pixels)), int(std::ceil(pixels))}) {
        font.setPixelSize(std::max(1, size));
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.glyphRuns();
    }
}

// Matches and loads the fonts the login page lays out its texts and glyph pictures in, so that its
// first layout finds them in the font cache: each face and fallback face opened, each glyph's
// metrics read.
void warmLoginFonts(qreal unit)
{
    QString sample = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.v*");
    for (const char *key : loginTextKeys)
        sample += Messages::text(key);
    for (const LoginTextStyle &style : loginTextStyles) {
        QFont font = QGuiApplication::font();
        font.setBold(style.bold);
        layOutAround(sample, font, style.designSize * unit);
    }
    const QString iconFamily = ImageAssets::iconFontFamily();
    if (iconFamily.isEmpty())
        return;
    for (const char *name : loginIconNames) {
        const ImageAssets::Entry *entry = ImageAssets::find(QString::fromLatin1(name));
        if (entry && entry->kind == ImageAssets::Kind::Glyph) {
            const char32_t codePoint = entry->codePoint;
            layOutAround(QString::fromUcs4(&codePoint, 1), QFont(iconFamily), entry->size * unit);
        }
    }
}

} // namespace

QPointer<QQmlComponent> SplashLogic::prepareLoginPage()
{
    // The page's QML and the types it imports, compiled off the GUI thread; the route's loader
    // finds them in the engine's cache while this component holds them. It belongs to the engine,
    // which may go first.
    QQmlEngine *engine = qmlEngine(this);
    const RouteDef *route = Routers::find(Routers::login);
    QPointer<QQmlComponent> page;
    if (engine && route)
        page = new QQmlComponent(engine, Routers::pageUrl(*route), QQmlComponent::Asynchronous, engine);
    // Meanwhile the page's fonts, the icon font among them (read at its first use), at the scale
    // of the window the page fills.
    warmLoginFonts(ScreenScale::instance().factor());
    return page;
}

SplashLogic::SplashLogic(QObject *parent)
    : QObject(parent)
{
}

void SplashLogic::start()
{
    if (_started)
        return;
    _started = true;
    // The process-wide start-up may still run: the splash page is built before it. The late
    // start-up and the wait follow its end at once.
    Global::instance().whenInitFinished(this, [this] { run(); });
}

QCoro::Task<> SplashLogic::run()
{
    QPointer<SplashLogic> self(this);
    try {
        co_await Global::instance().lazyAuthorInit();
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("Global.lazyAuthorInit() 失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LogWork::writeExceptionLog(QStringLiteral("Global.lazyAuthorInit() 失败"));
    }
    // The wait runs from here; the login page is made ready to show while it lasts.
    QCoro::Task<> wait = AppClock::sleep(delayMs);
    const QPointer<QQmlComponent> loginPage = self ? self->prepareLoginPage() : nullptr;
    co_await wait;
    // The splash page leaves the stack with this replace, so "back" cannot return to it. The
    // navigator outlives the page, so the replace happens even when the page went first.
    AppNavigator::instance().replace(Routers::login);
    delete loginPage.data();
    if (self) {
        self->_finished = true;
        Q_EMIT self->finishedChanged();
    }
}
