// The commodity management page of a large shop opened as the program opens it, against the More
// page opened the same way in the same run.
//
// Each repetition is a process of its own (a child run of this program, "--open-of=<page>"): the
// program's main window with its root view (AppStart::prepareEngine, Main.qml) over a plain page,
// then six opens of the page, each the route pushed with its slide until the first frame swapped
// with the page slid in and its content drawn, and the page closed again. The first open of the
// process is the case's time (the page's view and the reply's types met for the first time, as the
// first tap after a login meets them); the median of the five reopenings is a counter.
//
// BM_CommodityPageOpen: "/commodityManagerMainPage", complete when its first tile is drawn. Its
//   catalogue comes from the fake merchant server on loopback: 100,000 goods in ten groups of
//   10,000 (a 26 MB reply; 2,000 goods in short mode), answered by this program's parent run on a
//   thread of its own, so that the child pays only for its own road: the reply read, the page's
//   rows and tiles, the frames.
// BM_MorePageOpen (the anchor): "/moreView", complete when its commodity tile is drawn. It loads
//   nothing.
//
// Memory: the child's resident set before the first tap, when each open is complete and after
// each close. growth_first_MB: the first open's growth (complete against before); growth_six_MB:
// the growth once the sixth open is complete, against the same mark (what five reopenings add to
// the first); retained_MB: after the sixth close, against the same mark.
#include "bench_main.h"
#include "global/app_start.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "module/more/more_tiles.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/apis.h"
#include "net/local/sp_manager.h"
#include "net/real_ip_collector.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include "fake_merchant_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)

namespace commodity_page_bench {

const QString commodityRoute = QStringLiteral("/commodityManagerMainPage");
const QString moreRoute = QStringLiteral("/moreView");
const QString listPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
constexpr int groupCount = 10;
constexpr int opens = 6;

int goodsCount() { return int(benchSize(100000, 2000)); }

// The listGoodsNew reply: `goods` goods in ten groups, each goods about 260 bytes of text as the
// server writes it (ids of 19 digits, a name of Chinese and Latin letters, flags, a price range).
QByteArray catalogueReply(int goods)
{
    std::string text = R"({"retCode":"00","retMsg":"ok","rows":[)";
    text.reserve(size_t(goods) * 270 + 4096);
    const int perGroup = goods / groupCount;
    for (int g = 0; g < groupCount; ++g) {
        if (g)
            text += ',';
        const std::string gn = std::to_string(g);
        text += R"({"groupId":"17384500000000)" + gn + R"(","groupName":"商品分类 Group )" + gn + R"(","goodsLists":[)";
        for (int i = 0; i < perGroup; ++i) {
            const std::string n = std::to_string(g * perGroup + i);
            if (i)
                text += ',';
            text += R"({"isMoreAttach":")";
            text += i % 3 ? '0' : '1';
            text += R"(","isMoreMethod":")";
            text += i % 4 ? '0' : '1';
            text += R"(","isMoreProperty":")";
            text += i % 5 ? '0' : '1';
            text += R"(","priceRange":")" + std::to_string(10 + i % 90) + ".50-" + std::to_string(20 + i % 90) + R"(.00")";
            text += R"(,"saleStatus":")";
            text += i % 7 ? '1' : '2';
            text += R"(","source":"1","spuId":"1738450000)" + std::string(9 - std::min<size_t>(9, n.size()), '0') + n;
            text += R"(","spuImage":"","spuName":"精选商品 第)" + n + R"(号 Goods no. )" + n;
            text += R"(","spuThumbnail":"","unitName":"份","status":"0","spuType":")";
            text += i % 50 ? '0' : '3';
            text += R"(","isBindStall":"0"})";
        }
        text += "]}";
    }
    text += "]}";
    return QByteArray::fromStdString(text);
}

// ---- the parent run: the fake merchant server on a thread of its own --------------------------

class ServerThread {
public:
    ServerThread()
    {
        _thread.start();
        QMetaObject::invokeMethod(
            &_anchor,
            [this] {
                _server = std::make_unique<FakeMerchantServer>();
                if (!_server->listen(FakeMerchantServer::Scheme::Http))
                    return;
                _server->setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
                _server->setReply(listPath, FakeReply::json(catalogueReply(goodsCount())));
                _baseUrl = _server->baseUrl();
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(&_anchor, [this] { _server.reset(); }, Qt::BlockingQueuedConnection);
        _thread.quit();
        _thread.wait();
    }
    QString baseUrl() const { return _baseUrl; }

private:
    struct Anchor : QObject {
        explicit Anchor(QThread &thread) { moveToThread(&thread); }
    };
    QThread _thread;
    Anchor _anchor{_thread};
    std::unique_ptr<FakeMerchantServer> _server;
    QString _baseUrl;
};

ServerThread &server()
{
    static ServerThread thread;
    return thread;
}

struct OpenFigures {
    double firstMs = std::numeric_limits<double>::quiet_NaN();
    double reopenMs = std::numeric_limits<double>::quiet_NaN();
    double growthFirstMb = std::numeric_limits<double>::quiet_NaN();
    double growthSixMb = std::numeric_limits<double>::quiet_NaN();
    double retainedMb = std::numeric_limits<double>::quiet_NaN();
};

// One child run opening `page` ("commodity" or "more") six times; its figures, or an error text.
std::optional<OpenFigures> childRun(const char *page, std::string &error)
{
    const QString baseUrl = server().baseUrl();
    if (baseUrl.isEmpty()) {
        error = "the fake merchant server does not listen";
        return std::nullopt;
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments = benchProgramArguments() << QStringLiteral("--open-of=%1").arg(QLatin1String(page)) << baseUrl;
    // CASHIER_BENCH_CHILD_WRAPPER runs each child under a profiler ("heaptrack -o /tmp/page",
    // "perf record -g -o /tmp/page.data"); its figures are then the profiler's, not the page's.
    QStringList wrapper = qEnvironmentVariable("CASHIER_BENCH_CHILD_WRAPPER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString program = QCoreApplication::applicationFilePath();
    if (!wrapper.isEmpty()) {
        arguments.prepend(program);
        program = wrapper.takeFirst();
        arguments = wrapper + arguments;
    }
    run.start(program, arguments);
    if (!run.waitForFinished(600000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        error = "the child run failed: " + run.readAllStandardError().right(2000).toStdString();
        return std::nullopt;
    }
    const QList<QByteArray> words = run.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 5) {
        error = "the child run printed no figures";
        return std::nullopt;
    }
    OpenFigures f;
    f.firstMs = words[0].toDouble();
    f.reopenMs = words[1].toDouble();
    f.growthFirstMb = words[2].toDouble();
    f.growthSixMb = words[3].toDouble();
    f.retainedMb = words[4].toDouble();
    return f;
}

// Every child run's figures by page, for the targets: medians of the times, the largest growth.
std::map<std::string, std::vector<OpenFigures>> &runs()
{
    static std::map<std::string, std::vector<OpenFigures>> all;
    return all;
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double figureOf(const std::string &page, double OpenFigures::*figure, bool largest)
{
    std::vector<double> values;
    for (const OpenFigures &f : runs()[page])
        values.push_back(f.*figure);
    if (!largest)
        return medianOf(values);
    return values.empty() ? std::numeric_limits<double>::quiet_NaN() : *std::max_element(values.begin(), values.end());
}

void openCase(benchmark::State &state, const char *page)
{
    for (auto _ : state) {
        std::string error;
        const std::optional<OpenFigures> f = childRun(page, error);
        if (!f) {
            state.SkipWithError(error.c_str());
            return;
        }
        runs()[page].push_back(*f);
        state.SetIterationTime(f->firstMs / 1000.0);
        state.counters["reopen_ms"] = f->reopenMs;
        state.counters["growth_first_MB"] = f->growthFirstMb;
        state.counters["growth_six_MB"] = f->growthSixMb;
        state.counters["retained_MB"] = f->retainedMb;
    }
}

void BM_CommodityPageOpen(benchmark::State &state)
{
    openCase(state, "commodity");
    state.SetLabel(std::to_string(goodsCount()) + " goods");
}
void BM_MorePageOpen(benchmark::State &state) { openCase(state, "more"); }
BENCHMARK(BM_MorePageOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(benchRepetitions(3));
BENCHMARK(BM_CommodityPageOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(benchRepetitions(3));

// ---- the child run: the program's window and six opens ----------------------------------------

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return std::numeric_limits<double>::quiet_NaN();
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : std::numeric_limits<double>::quiet_NaN();
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// The item named `name` is drawn under `item`: visible, not transparent, of some size.
bool drawnUnder(const QQuickItem *item, const QString &name)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    if (item->objectName() == name)
        return item->width() > 0 && item->height() > 0;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](const QQuickItem *c) { return drawnUnder(c, name); });
}

// Runs the event loop until `condition` holds or `timeoutMs` passed.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer wake;
    wake.start(5);
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The milliseconds from the push of `route` to the swap of the first frame in which its page has
// slid in (its host at x 0, the page below released) with `readyItem` drawn on it; NaN when that
// does not come within 30 s.
double timedOpen(QQuickWindow *window, const QString &route, const QString &readyItem)
{
    const QString hostName = QStringLiteral("route:") + route;
    std::atomic_bool shown = false;
    std::atomic_bool synchronised = false;
    std::atomic<qint64> swappedAt = -1;
    bool sawSlide = false;
    QElapsedTimer sinceTap;
    const auto slid = [&](QQuickItem *host) {
        QObject *below = host->property("heldBelow").value<QObject *>();
        if (below || host->x() != 0)
            sawSlide = true;
        return sawSlide && !below && host->x() == 0;
    };
    QObject marks;
    QObject::connect(window, &QQuickWindow::afterAnimating, &marks, [&] {
        if (shown.load())
            return;
        QQuickItem *host = findItem(window->contentItem(), hostName);
        if (host && slid(host) && drawnUnder(host, readyItem))
            shown.store(true);
    });
    QObject::connect(window, &QQuickWindow::afterSynchronizing, &marks, [&] {
        if (shown.load())
            synchronised.store(true);
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, &marks, [&] {
        if (synchronised.load() && swappedAt.load() < 0)
            swappedAt.store(sinceTap.nsecsElapsed());
    }, Qt::DirectConnection);

    sinceTap.start();
    AppNavigator::instance().push(route);
    if (QQuickItem *host = findItem(window->contentItem(), hostName))
        slid(host);
    const bool done = waitUntil([&] { return swappedAt.load() >= 0; });
    QObject::disconnect(window, nullptr, &marks, nullptr);
    if (!done)
        return std::numeric_limits<double>::quiet_NaN();
    return double(swappedAt.load()) / 1e6;
}

// The page leaves and its view and controllers go; a frame is drawn without it.
bool closePage(QQuickWindow *window, const QString &route)
{
    AppNavigator::instance().pop();
    const QString hostName = QStringLiteral("route:") + route;
    if (!waitUntil([&] { return findItem(window->contentItem(), hostName) == nullptr; }))
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bool swapped = false;
    QObject mark;
    QObject::connect(window, &QQuickWindow::frameSwapped, &mark, [&] { swapped = true; });
    window->update();
    return waitUntil([&] { return swapped; });
}

int openOf(const QString &page, const QString &baseUrl)
{
    const bool commodity = page == QLatin1String("commodity");
    const QString route = commodity ? commodityRoute : moreRoute;
    const QString readyItem = commodity ? QStringLiteral("goodsTile_0") : QStringLiteral("moreTile_commodityManage");

    Apis::setBaseUrl(baseUrl);
    RealIpCollector::instance()._systemLookup =
        [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> { co_return QStringList{host}; };
    QCoro::waitFor(SpManager::getInstance());
    AppStart::installServices();
    QList<ResourceList> rights;
    for (const char *code : {"goodsQuery", "goodsSaleAndNoSale", "goodsDelete", "goodsSort", "goodsUpdate", "goodsSave"}) {
        ResourceList right;
        right.resourceCode = QString::fromLatin1(code);
        rights << right;
    }
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
    LoginResponseEntity login;
    login.shopId = QStringLiteral("S1");
    login.merchId = QStringLiteral("M1");
    UserInfoManager::instance().saveLoginInfo(login);

    QQmlEngine engine;
    AppStart::prepareEngine(engine);
    // A view's warning is printed for the parent's error report.
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &w : warnings)
            std::fprintf(stderr, "%s\n", qPrintable(w.toString()));
    });
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Cashier/qml/Main.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        for (const QQmlError &e : component.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    window->resize(1920, 1080);
    ScreenScale::instance().setWindowWidth(1920);
    window->show();
    // The splash page gives way to the login page; the pages then open over a plain page.
    if (!waitUntil([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/login"); })) {
        std::fprintf(stderr, "the login page did not come\n");
        return 1;
    }
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
    bool swapped = false;
    {
        QObject mark;
        QObject::connect(window, &QQuickWindow::frameSwapped, &mark, [&] { swapped = true; });
        window->update();
        if (!waitUntil([&] { return swapped; }))
            return 1;
    }

    const double before = residentMegabytes();
    std::vector<double> times;
    double growthFirst = 0;
    double growthSix = 0;
    for (int i = 0; i < opens; ++i) {
        const double ms = timedOpen(window, route, readyItem);
        if (std::isnan(ms)) {
            std::fprintf(stderr, "open %d of %s did not complete\n", i + 1, qPrintable(route));
            return 1;
        }
        times.push_back(ms);
        const double open = residentMegabytes() - before;
        if (i == 0)
            growthFirst = open;
        if (i == opens - 1)
            growthSix = open;
        if (!closePage(window, route)) {
            std::fprintf(stderr, "%s did not close\n", qPrintable(route));
            return 1;
        }
    }
    const double retained = residentMegabytes() - before;
    std::vector<double> reopens(times.begin() + 1, times.end());
    std::sort(reopens.begin(), reopens.end());
    std::printf("%.3f %.3f %.1f %.1f %.1f\n", times.front(), reopens[reopens.size() / 2], growthFirst, growthSix, retained);
    std::fflush(stdout);
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

} // namespace commodity_page_bench

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    using namespace commodity_page_bench;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's files (settings, logs) go to test paths under a home of this run's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cashier-bench"));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    constexpr std::string_view openFlag = "--open-of=";
    if (argc == 3 && std::string_view(argv[1]).starts_with(openFlag))
        return openOf(QString::fromLatin1(argv[1] + openFlag.size()), QString::fromLatin1(argv[2]));

    // Targets: the page is complete (slid in, its tiles drawn) within 1.2x the More page, which
    // loads nothing, plus the state view's fixed hold (NetStateViewLogic::loadedDelayMs: every page
    // that loads from the server shows its content that long after its reply, a rule of the
    // program's state view, not work of this page), the first open of a process and the reopenings
    // alike: reading a whole shop's catalogue and making its tiles may cost no more than a fifth of
    // the slide and first frame every page pays. The raw ratio to the More page is printed too.
    // Memory: the first open grows the program by at most 40 MB, and five reopenings add nothing
    // beyond that mark (the growth with the sixth open complete, 40 MB).
    std::vector<BenchTarget> targets;
    BenchTarget first = caseTimeTarget("commodity page complete, first open (100k goods) / More x1.2 + hold",
                                       "BM_CommodityPageOpen", "ms", 0);
    first.limitOf = [](const BenchFigures &f) { return 1.2 * f.seconds("BM_MorePageOpen") * 1e3 + NetStateViewLogic::loadedDelayMs; };
    targets.push_back(first);
    targets.push_back({"commodity page complete, reopening (median of five) / More x1.2 + hold", "ms",
                       [](const BenchFigures &) { return commodity_page_bench::figureOf("commodity", &commodity_page_bench::OpenFigures::reopenMs, false); }, 0,
                       [](const BenchFigures &) { return 1.2 * commodity_page_bench::figureOf("more", &commodity_page_bench::OpenFigures::reopenMs, false) + NetStateViewLogic::loadedDelayMs; }});
    targets.push_back({"memory growth, first open of the commodity page (largest of the runs)", "MB",
                       [](const BenchFigures &) { return commodity_page_bench::figureOf("commodity", &commodity_page_bench::OpenFigures::growthFirstMb, true); }, 40});
    targets.push_back({"memory growth, sixth open of the commodity page complete (largest)", "MB",
                       [](const BenchFigures &) { return commodity_page_bench::figureOf("commodity", &commodity_page_bench::OpenFigures::growthSixMb, true); }, 40});
    const int code = runBenchmarksWithTargets(argc, argv, targets);
    // The raw ratios, the hold included, for comparison with the figures taken before the hold
    // was counted apart.
    const auto ratio = [](double OpenFigures::*figure) {
        return figureOf("commodity", figure, false) / figureOf("more", figure, false);
    };
    std::printf("raw ratio to the More page (medians): first open %.2fx, reopening %.2fx\n", ratio(&OpenFigures::firstMs),
                ratio(&OpenFigures::reopenMs));
    std::fflush(stdout);
    return code;
}
