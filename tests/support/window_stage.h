#pragma once

// The program on a real window, driven as a person drives it: the test's process starts the
// program as its first stage does (AppStart, the root view Main.qml on the xcb platform, 1920 x
// 1080 on an X server of the case's own: x_screen.h), logs in through the login form against the
// fake merchant server, and then acts only through the X server (x_input.h): the pointer moved to
// an item's centre on screen, pressed and released there; keys pressed and released as a keyboard
// sends them, a person's keys some way apart on the program's clock, a scanner's a few
// milliseconds apart and ended by Return. What the screen shows is read from the QML tree; the
// window is grabbed as it is drawn. Every step waits for what it causes: the input reaching the
// window, then an item appearing, a route changing, the scene at rest.
//
// A fixture derives from WindowStageTest and is marked with CASHIER_CASES_RUN_ON_AN_X_SCREEN.

#include "event_wait.h"
#include "fake_device_identity_environment.h"
#include "log_capture.h"
#include "merchant_replies.h"
#include "net/net_test_fixture.h"
#include "qml/qml_harness.h"
#include "temp_home.h"
#include "test_rsa_key_pair.h"
#include "x_input.h"
#include "x_screen.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/staff_permission/model/staff_permission_type.h"
#include "net/local/sp_manager.h"
#include "pub/manager/session_hooks.h"
#include "pub/printer/printer_clock.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <X11/keysym.h>

#include <functional>
#include <memory>

// Counts the input events the window receives, before any filter of the program can take them.
class WindowInputSeen : public QObject {
public:
    int keyPresses = 0;
    int keyReleases = 0;
    int buttonPresses = 0;
    int buttonReleases = 0;
    int moves = 0;
    QPointer<QWindow> window;

    // Installed again before each input: the filter installed last is asked first.
    void watchFirst()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window.data())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            ++keyPresses;
            break;
        case QEvent::KeyRelease:
            ++keyReleases;
            break;
        case QEvent::MouseButtonPress:
            ++buttonPresses;
            break;
        case QEvent::MouseButtonRelease:
            ++buttonReleases;
            break;
        case QEvent::MouseMove:
            ++moves;
            break;
        default:
            break;
        }
        return false;
    }
};

// The clock of the window's animations (a dialog sliding in, a drawer, a Behavior) running four
// times as fast as real time: each animation plays its steps in the same order, over a quarter of
// the frames, and the stage, which waits for the scene at rest before its next input, waits a
// quarter as long for it. The program's own clock is the fake one; this is the animations' alone.
class QuickAnimationClock : public QAnimationDriver {
public:
    static constexpr int speed = 4;
    QuickAnimationClock() { real.start(); }
    qint64 elapsed() const override { return real.elapsed() * speed; }

protected:
    void start() override
    {
        QAnimationDriver::start();
        ticks.start(16, this);
    }
    void stop() override
    {
        ticks.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == ticks.timerId())
            advance();
    }

private:
    QElapsedTimer real;
    QBasicTimer ticks;
};

class WindowStageTest : public PipelineTest {
protected:
    using Json = nlohmann::ordered_json;

    // The fake clock's step between a person's keys: slower than a scanner's burst.
    static constexpr int personKeyGapMs = 150;
    // And between a scanner's keys.
    static constexpr int scannerKeyGapMs = 3;

    void SetUp() override
    {
        ASSERT_FALSE(cashier_tests::xScreenDisplay().empty())
            << "no X screen for this case: run its suite alone (the runner starts one for a process whose cases "
               "all run on it)";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        input = std::make_unique<XInput>(cashier_tests::xScreenDisplay());
        animations.install();
        ASSERT_TRUE(input->isOpen()) << "the X server has no XTest extension";
        AppStart::installServices();
        PipelineTest::SetUp();
        // The broker is outside the machine: the MQTT start after the device registration stays here.
        SessionSteps::program().mqttInitAndConnect = []() -> QCoro::Task<> { co_return; };
        // The shop's deployment file points the production server at the fake one.
        const QString confPath = home.path() + QStringLiteral("/cashier.conf");
        QFile conf(confPath);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[server]\nbase_url_pro=" + server.baseUrl().toUtf8() + "\n");
        conf.close();
        qputenv("CASHIER_CONF", confPath.toUtf8());
        serveLogin();
    }
    void TearDown() override
    {
        // A flow on the real window fails on a QML warning and on a seam used on its default.
        for (const QString &warning : qmlWarnings)
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
        for (const QString &line : log.matching(QStringLiteral("未安装: ")))
            ADD_FAILURE() << line.toStdString();
        // A failed case leaves the window as it was beside the test program, to be looked at.
        if (HasFailure() && window) {
            const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
            const QString path = QStringLiteral("%1.%2.fail.png").arg(QString::fromLatin1(info->test_suite_name()),
                                                                      QString::fromLatin1(info->name()));
            if (window->grabWindow().save(path))
                std::fprintf(stderr, "the window at the failure: %s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
        }
        if (window)
            window->hide();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        QCoreApplication::processEvents();
        start.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine.reset();
        animations.uninstall();
        qunsetenv("CASHIER_CONF");
        PipelineTest::TearDown();
    }

    // What the fake merchant server answers a login with: a mixed shop (dine-in home, fast food a
    // switch away) with handover, deposits and storage on, and a staff member who holds every right.
    virtual void serveLogin()
    {
        const TestRsaKeyPair &key = TestRsaKeyPair::shared();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply("shop/userLogin/v1/genKeyAndRandom",
                        FakeReply::envelope("00", "ok",
                                            {{"publicKey", key.publicKeyBase64().toStdString()}, {"randomId", "id-1"},
                                             {"randomNum", "R1"}}));
        Json rights = Json::array();
        for (const StaffPermissionTypeInfo &right : StaffPermissionTypes::all())
            rights.push_back({{"resourceCode", right.code.toStdString()}});
        server.setReply("shop/userLogin/v1/login",
                        FakeReply::envelope("00", "ok",
                                            {{"accessToken", "tok-1"}, {"shopId", "1001"}, {"merchId", "m-1"},
                                             {"userId", "staff-1"}, {"userName", "13800138000"},
                                             {"powerList", {{"resourceList", rights}}}}));
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail",
                                              {{"shopBusiConfigDto", shopConfig()},
                                               {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
        server.setReply("shop/goodsSearch/v1/listGoodsSpu", FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
        // The cashier's shift is open.
        server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", true}}));
        // The goods management's catalogue: one group with one dish.
        server.setReply("shop/goodsManage/v1/listGoodsNew",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", Json::array({{{"groupId", "G1"}, {"groupName", "热菜"},
                                                                    {"goodsLists", Json::array({{{"spuId", "S1"}, {"spuName", "米饭"},
                                                                                                 {"priceRange", "2.00"}, {"unitName", "份"},
                                                                                                 {"saleStatus", "1"}, {"spuType", "0"}}})}}})}}));
        // A newer version than the one running, offered when the cashier asks for it.
        server.setReply("shop/busiConfig/v1/queryVersion",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"versionName", "99.0.0.1"}, {"updateDesc", "Faster"},
                                                         {"newUrl", "https://example.com/cashier-99.exe"},
                                                         {"forceUpdate", "0"}, {"toastUpdate", "0"}}}}));
        server.setReply("shop/busiConfig/v1/listPrintDevice",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"deviceId", "p1"}, {"connectType", "2"}}})}}));
    }

    // The shop's business settings the login reads: mixed, with handover and deposits on.
    virtual Json shopConfig() const { return {{"businessModel", "3"}, {"handoverShiftFlag", "1"}, {"isOpenDeposit", "1"}}; }
    // The page a login leads to: the tables of a shop that seats its guests.
    virtual QString homeRoute() const { return QStringLiteral("/table"); }

    // The program started as its first stage starts it, its window on screen with the login page
    // and the keyboard focus.
    void startProgram()
    {
        start = std::make_unique<AppStart>(
            AppStart::Options{{}, false, QStringLiteral("cashier-window-stage-%1").arg(QCoreApplication::applicationPid()), {}, true});
        ASSERT_EQ(QCoro::waitFor(start->start()), AppStart::Outcome::mainWindow);
        engine = std::make_unique<QQmlEngine>();
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(), [this](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                qmlWarnings << e.toString();
        });
        AppStart::prepareEngine(*engine);
        MessagesController::instance().addEngine(engine.get());
        MessagesController::instance().applyStoredOrPlatformLocale();
        window = start->showMainWindow(*engine);
        ASSERT_NE(window, nullptr);
        seen.window = window;
        // Every toast the program shows from here on, even one gone before a test looks.
        QObject::connect(&ToastOverlay::instance(), &ToastOverlay::changed, window, [this] {
            const ToastOverlay &toast = ToastOverlay::instance();
            if (toast.visible() && (toastsSeen.isEmpty() || toastsSeen.last() != toast.text()))
                toastsSeen << toast.text();
        });
        ASSERT_TRUE(passTime([&] { return window->isExposed() && window->isActive(); }, 2000))
            << "the window was not shown with the keyboard focus";
        ASSERT_EQ(window->geometry(), QRect(0, 0, 1920, 1080));
        ASSERT_TRUE(passTime([&] { return currentRoute() == QStringLiteral("/login") && onScreen("loginButton"); }, 5000))
            << "no login page: " << currentRoute().toStdString();
        ASSERT_TRUE(settled());
    }

    // A first login as a cashier gives it: the shop number, the account and the password typed
    // into their fields, each tapped first, then the login button; until the home page has the keys.
    // `whileSyncing` runs while the data-sync cover after the login is up.
    void logIn(const std::function<void()> &whileSyncing = {})
    {
        for (const auto &[field, text] : {std::pair{"shopIdField", "1001"}, std::pair{"userNameField", "13800138000"},
                                          std::pair{"passwordField", "secret"}}) {
            SCOPED_TRACE(field);
            QQuickItem *row = onScreen(field);
            ASSERT_NE(row, nullptr);
            QQuickItem *editor = row->property("input").value<QQuickItem *>();
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(tap(editor));
            ASSERT_TRUE(until([&] { return editor->hasActiveFocus(); }));
            ASSERT_TRUE(typeText(QString::fromLatin1(text)));
            ASSERT_EQ(editor->property("text").toString(), QString::fromLatin1(text));
        }
        ASSERT_TRUE(tap("loginButton"));
        if (whileSyncing) {
            // The cover shows before its first request; it closes a moment after its bar is full,
            // on the program's clock, which stands still while `whileSyncing` runs.
            ASSERT_TRUE(passTime([&] { return onScreen("progressDialog") != nullptr; }, 20000)) << routes().join(u' ').toStdString();
            whileSyncing();
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(passTime([&] {
            return currentRoute() == homeRoute() && AppNavigator::instance().depth() == 1 && !RequestLoading::isShown()
                   && OverlayManager::instance().count() == 0;
        }, 20000)) << "after the login: " << routes().join(u' ').toStdString();
        ASSERT_TRUE(until([&] { return focusIn(homeRoute()); })) << focusName().toStdString();
        ASSERT_TRUE(settled());
    }

    // --- input -------------------------------------------------------------------------------

    // The pointer moved to the item's centre on screen, pressed and released there; once the
    // window has the release and the scene has taken what the tap did.
    bool tap(QQuickItem *item)
    {
        if (!item || !item->isVisible() || !item->window() || !centreInView(item))
            return false;
        const QPoint at = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        return tapAt(at);
    }
    // Whether the item's centre lies inside every list and clipping box it sits in: a finger cannot
    // reach a row scrolled out of its list, and a tap there lands on whatever is drawn instead.
    static bool centreInView(const QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        for (const QQuickItem *it = item->parentItem(); it; it = it->parentItem())
            if (it->clip() || it->inherits("QQuickFlickable"))
                if (!it->mapRectToScene(QRectF(0, 0, it->width(), it->height())).contains(centre))
                    return false;
        return true;
    }
    bool tap(const char *name)
    {
        if (!settled())
            return false;
        return tap(onScreen(name));
    }
    bool tapAt(QPoint at)
    {
        seen.watchFirst();
        const int presses = seen.buttonPresses;
        const int releases = seen.buttonReleases;
        input->moveTo(at.x(), at.y());
        input->button(1, true);
        if (!waitForEvents([&] { return seen.buttonPresses > presses; }, 10000))
            return false;
        input->button(1, false);
        if (!waitForEvents([&] { return seen.buttonReleases > releases; }, 10000))
            return false;
        QCoreApplication::processEvents();
        return true;
    }
    // The list under `over` dragged up by a third of its height at a time (pressed at its centre,
    // moved in short steps, released), until the centre of the item named `target`
    // lies in it, as a person pulls a list up to the row wanted.
    bool scrollTo(QQuickItem *over, const char *target, int drags = 10)
    {
        const auto shows = [&] {
            QQuickItem *item = onScreen(target);
            if (!item)
                return false;
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            return over->mapRectToScene(QRectF(0, 0, over->width(), over->height())).contains(centre);
        };
        if (!over || !over->window())
            return false;
        const QPoint from = over->mapToGlobal(QPointF(over->width() / 2, over->height() * 2 / 3)).toPoint();
        const int distance = int(over->height() / 3);
        for (int i = 0; i < drags && !shows(); ++i) {
            seen.watchFirst();
            const int presses = seen.buttonPresses;
            const int releases = seen.buttonReleases;
            input->moveTo(from.x(), from.y());
            input->button(1, true);
            if (!waitForEvents([&] { return seen.buttonPresses > presses; }, 10000))
                return false;
            for (int moved = 10; moved <= distance; moved += 10) {
                const int moves = seen.moves;
                input->moveTo(from.x(), from.y() - moved);
                if (!waitForEvents([&] { return seen.moves > moves; }, 10000))
                    return false;
            }
            input->button(1, false);
            if (!waitForEvents([&] { return seen.buttonReleases > releases; }, 10000) || !settled())
                return false;
        }
        return shows();
    }
    // One key pressed and released (X11/keysym.h), once the window has both.
    bool pressKey(unsigned long keysym)
    {
        seen.watchFirst();
        const int presses = seen.keyPresses;
        const int releases = seen.keyReleases;
        if (!input->key(keysym, true))
            return false;
        if (!waitForEvents([&] { return seen.keyPresses > presses; }, 10000))
            return false;
        input->key(keysym, false);
        if (!waitForEvents([&] { return seen.keyReleases > releases; }, 10000))
            return false;
        QCoreApplication::processEvents();
        return true;
    }
    bool escape() { return pressKey(XK_Escape); }
    // Typed as a person types: one key after another, `gapMs` apart on the program's clock.
    bool typeText(const QString &text, int gapMs = personKeyGapMs)
    {
        for (const QChar c : text) {
            const unsigned long keysym = XInput::keysymOf(c.unicode());
            if (keysym == 0 || !pressKey(keysym))
                return false;
            clock.advance(gapMs);
        }
        return true;
    }
    // A scanner's burst: the code's keys a few milliseconds apart, then Return.
    bool scan(const QString &code)
    {
        return typeText(code, scannerKeyGapMs) && pressKey(XK_Return);
    }

    // --- reading the screen --------------------------------------------------------------------

    QQuickItem *root() const { return window ? window->contentItem() : nullptr; }
    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
    {
        if (item->objectName() == name)
            out << item;
        for (QQuickItem *child : item->childItems())
            collect(child, name, out);
    }
    QList<QQuickItem *> findAll(const QString &name) const
    {
        QList<QQuickItem *> out;
        if (root())
            collect(root(), name, out);
        return out;
    }
    // Whether the item is drawn: it and every item above it visible and not fully transparent.
    static bool drawn(const QQuickItem *item)
    {
        for (const QQuickItem *it = item; it; it = it->parentItem())
            if (!it->isVisible() || it->opacity() <= 0)
                return false;
        return true;
    }
    // The item of that name whose centre lies on the screen and that is drawn (pages below the top
    // one hold items of the same names, and are not drawn). The topmost of several.
    QQuickItem *onScreen(const QString &name) const
    {
        QQuickItem *found = nullptr;
        for (QQuickItem *item : findAll(name)) {
            if (!drawn(item) || item->width() <= 0 || item->height() <= 0)
                continue;
            const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (c.x() >= 0 && c.y() >= 0 && c.x() < 1920 && c.y() < 1080)
                found = item;
        }
        return found;
    }
    QQuickItem *onScreen(const char *name) const { return onScreen(QString::fromLatin1(name)); }
    QString currentRoute() const { return AppNavigator::instance().currentRoute(); }
    QStringList routes() const
    {
        QStringList out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (!e.dialog)
                out << e.name;
        return out;
    }
    // What lies open over the pages: dialog routes and overlays.
    int openDialogs() const
    {
        int dialogs = 0;
        for (const NavEntry &e : AppNavigator::instance().stack())
            dialogs += e.dialog ? 1 : 0;
        return dialogs + OverlayManager::instance().count();
    }
    // Whether the keyboard focus lies in the topmost route of that name.
    bool focusIn(const QString &route) const
    {
        const QList<QQuickItem *> hosts = findAll(QStringLiteral("route:") + route);
        QQuickItem *host = hosts.isEmpty() ? nullptr : hosts.last();
        QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
        return window && window->isActive() && host && focus && host->isAncestorOf(focus);
    }
    QString focusName() const
    {
        QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
        QString out;
        for (QQuickItem *item = focus; item; item = item->parentItem())
            if (!item->objectName().isEmpty())
                out += item->objectName() + QLatin1Char('<');
        return out.isEmpty() ? QStringLiteral("<none>") : out;
    }
    // The toast shown now, if any.
    QStringList toastsShown() const
    {
        const ToastOverlay &toast = ToastOverlay::instance();
        return toast.visible() ? QStringList{toast.text()} : QStringList();
    }

    // The window as it is drawn now, once the scene is at rest. With a path, also written there.
    QImage grab(const QString &pngPath = QString())
    {
        if (!settled())
            ADD_FAILURE() << "the scene did not come to rest";
        const QImage shot = window ? window->grabWindow() : QImage();
        if (!pngPath.isEmpty())
            shot.save(pngPath);
        return shot;
    }

    // --- waiting -------------------------------------------------------------------------------

    // Until `done` holds, on the events of the window and the sockets alone (the clock stands).
    bool until(const std::function<bool()> &done, int realMs = 20000) { return waitForEvents(done, realMs); }
    // Until `done` holds, the program's clock moving on by up to `fakeMs` while no reply of the
    // merchant server and no worker step is under way.
    bool passTime(const std::function<bool()> &done, qint64 fakeMs, int realMs = 30000)
    {
        qint64 moved = 0;
        return waitForEvents([&] {
            if (done())
                return true;
            if (moved < fakeMs && merchantRepliesPending() == 0 && PrinterClock::busySteps() == 0) {
                clock.advance(50);
                moved += 50;
            }
            return done();
        }, realMs);
    }
    // The scene at rest and drawn: no event queued, no animation, Behavior or transition on its
    // way, no loader or picture loading, and a frame rendered after that (QmlHarness's rule).
    bool settled(int realMs = 20000) { return window && QmlHarness::settleWindow(window, window, realMs); }
    // At rest as a cashier sees a screen before the next key: the scene settled, no reply of the
    // merchant server on its way and no request cover up (the requests a view starts as it is
    // built have been sent by then).
    bool atRest(int realMs = 20000)
    {
        QElapsedTimer real;
        real.start();
        while (real.elapsed() < realMs) {
            if (!settled(realMs))
                return false;
            if (merchantRepliesPending() == 0 && !RequestLoading::isShown())
                return true;
            if (!waitForEvents([] { return merchantRepliesPending() == 0 && !RequestLoading::isShown(); },
                               int(std::max<qint64>(1, realMs - real.elapsed()))))
                return false;
        }
        return false;
    }
    TempHome home;
    FakeDeviceIdentityEnvironment identity;
    LogCapture log;
    std::unique_ptr<XInput> input;
    std::unique_ptr<AppStart> start;
    std::unique_ptr<QQmlEngine> engine;
    QPointer<QQuickWindow> window;
    WindowInputSeen seen;
    QuickAnimationClock animations;
    QStringList toastsSeen;
    QStringList qmlWarnings;
};
