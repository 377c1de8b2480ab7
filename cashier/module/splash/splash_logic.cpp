#include "module/splash/splash_logic.h"

#include "intl/messages.h"
#include "pub/image/image_assets.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/routers.h"
#include "utils/app_clock.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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

// Lays `text` out in `font` at both whole pixel sizes around `pixels` and draws its glyphs once:
// the raster engine (the software renderer's) keeps the drawn glyphs of a font for every later
// painter, so that the page's first frame finds them drawn.
void layOutAround(const QString &text, QFont font, qreal pixels, QPainter &painter)
{
    for (const int size : {int(std::floor(pixels)), int(std::ceil(pixels))}) {
        font.setPixelSize(std::max(1, size));
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            painter.drawGlyphRun(QPointF(0, size), run);
    }
}

// Matches and loads the fonts the login page lays out its texts and glyph pictures in, so that its
// first layout finds them in the font cache: each face and fallback face opened, each glyph's
// metrics read.
void warmLoginFonts(qreal unit)
{
    // The window's own surface format: the glyphs are kept per format.
    QImage scratch(64, 64, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    QString sample = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.v*");
    for (const char *key : loginTextKeys)
        sample += Messages::text(key);
    for (const LoginTextStyle &style : loginTextStyles) {
        QFont font = QGuiApplication::font();
        font.setBold(style.bold);
        layOutAround(sample, font, style.designSize * unit, painter);
    }
    const QString iconFamily = ImageAssets::iconFontFamily();
    if (iconFamily.isEmpty())
        return;
    for (const char *name : loginIconNames) {
        const ImageAssets::Entry *entry = ImageAssets::find(QString::fromLatin1(name));
        if (entry && entry->kind == ImageAssets::Kind::Glyph) {
            const char32_t codePoint = entry->codePoint;
            layOutAround(QString::fromUcs4(&codePoint, 1), QFont(iconFamily), entry->size * unit, painter);
        }
    }
}

} // namespace

int SplashLogic::prepareLoginPage()
{
    // The route's controllers now, its page as soon as its QML has been compiled off the GUI
    // thread: the wait ends by showing the page, not by building it. The page's first build
    // makes its requests (the country list) as it would on the stack; it is built once.
    QQmlEngine *engine = qmlEngine(this);
    const RouteDef *route = Routers::find(Routers::login);
    const QPointer<QQuickItem> splashPage = qobject_cast<QQuickItem *>(parent());
    int entryId = -1;
    if (engine && route && splashPage) {
        entryId = AppNavigator::instance().prepare(Routers::login);
        auto *component = new QQmlComponent(engine, Routers::pageUrl(*route), QQmlComponent::Asynchronous, engine);
        const QPointer<QQmlComponent> guard(component);
        auto build = [guard, engine, entryId, splashPage] {
            if (!guard || guard->isLoading())
                return;
            AppNavigator &navigator = AppNavigator::instance();
            // After the wait the route loads its page itself.
            if (guard->isReady() && navigator.isPrepared(entryId)) {
                // Built at the size of the window it fills, so that showing it lays nothing out again.
                QQuickWindow *window = splashPage ? splashPage->window() : nullptr;
                const QVariantMap size{{QStringLiteral("width"), window ? window->width() : 0},
                                       {QStringLiteral("height"), window ? window->height() : 0}};
                QObject *made = guard->createWithInitialProperties(size, engine->rootContext());
                if (auto *page = qobject_cast<QQuickItem *>(made)) {
                    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
                    navigator.setPreparedPage(entryId, page, window ? window->contentItem() : nullptr);
                } else {
                    delete made;
                }
            }
            if (guard->isError())
                LogWork::writeLog(QStringLiteral("login page: ") + guard->errorString(), LogErrorType::netError);
            guard->deleteLater();
        };
        // Built from the event loop in either case: the splash page may still be in the making.
        connect(component, &QQmlComponent::statusChanged, component, build, Qt::QueuedConnection);
        if (!component->isLoading())
            QMetaObject::invokeMethod(component, build, Qt::QueuedConnection);
    }
    // Meanwhile the page's fonts, the icon font among them (read at its first use), at the scale
    // of the window the page fills.
    warmLoginFonts(ScreenScale::instance().factor());
    return entryId;
}

SplashStart &SplashStart::instance()
{
    static SplashStart start;
    return start;
}

SeamEntries SplashStart::seamEntries()
{
    const SplashStart &s = instance();
    return {{QStringLiteral("SplashStart.whenInitFinished"), bool(s.whenInitFinished)},
            {QStringLiteral("SplashStart.lazyAuthorInit"), bool(s.lazyAuthorInit)},
            {QStringLiteral("SplashStart.noteStartFailure"), bool(s.noteStartFailure)}};
}

namespace {
void noteSplashStartFailure(const QString &failure)
{
    LogWork::writeExceptionLog(failure);
    if (SplashStart::instance().noteStartFailure)
        SplashStart::instance().noteStartFailure(failure);
    else
        UnsetSeamLog::once(QStringLiteral("SplashStart.noteStartFailure"));
}
} // namespace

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
    SplashStart &steps = SplashStart::instance();
    if (!steps.whenInitFinished) {
        UnsetSeamLog::once(QStringLiteral("SplashStart.whenInitFinished"));
        run();
        return;
    }
    steps.whenInitFinished(this, [this] { run(); });
}

QCoro::Task<> SplashLogic::run()
{
    QPointer<SplashLogic> self(this);
    try {
        if (SplashStart::instance().lazyAuthorInit)
            co_await SplashStart::instance().lazyAuthorInit();
        else
            UnsetSeamLog::once(QStringLiteral("SplashStart.lazyAuthorInit"));
    } catch (const std::exception &e) {
        noteSplashStartFailure(QStringLiteral("Global.lazyAuthorInit() 失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        noteSplashStartFailure(QStringLiteral("Global.lazyAuthorInit() 失败"));
    }
    // The wait runs from here; the login page is made ready to show while it lasts.
    QCoro::Task<> wait = AppClock::sleep(delayMs);
    const int loginEntry = self ? self->prepareLoginPage() : -1;
    co_await wait;
    // The splash page leaves the stack with this replace, so "back" cannot return to it. The
    // navigator outlives the page, so the replace happens even when the page went first.
    AppNavigator &navigator = AppNavigator::instance();
    if (navigator.replacePrepared(loginEntry) < 0)
        navigator.replace(Routers::login);
    if (self) {
        self->_finished = true;
        Q_EMIT self->finishedChanged();
    }
}

#include "moc_splash_logic.cpp"
