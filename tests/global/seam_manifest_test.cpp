// The seam manifest (global/seam_manifest.h) against the program's own wiring: the start as the
// program runs it (AppStart::installServices, then the start with Global::init), with only the
// outside world faked as the start tests fake it (the merchant server on loopback through the
// deployment file, the machine's hardware, the clock). Every seam is in the state the manifest
// lists, and the seam structs report no seam the manifest lacks.

#include "fake_clock.h"
#include "fake_device_identity_environment.h"
#include "fake_merchant_server.h"
#include "log_capture.h"
#include "temp_home.h"
#include "test_certificates.h"

#include "global/app_start.h"
#include "global/seam_manifest.h"
#include "launch/start_attributes.h"
#include "pub/manager/session_hooks.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SeamManifestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        TestCertificates::trustTestCa();
        ASSERT_TRUE(server.listen()) << TestCertificates::lastError().toStdString();
        // The shop's deployment file points the production server at the fake one.
        const QString confPath = home.path() + QStringLiteral("/cashier.conf");
        QFile conf(confPath);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[server]\nbase_url_pro=" + server.baseUrl().toUtf8() + "\n");
        conf.close();
        qputenv("CASHIER_CONF", confPath.toUtf8());
        identity.fakeHardware.info.productName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        identity.fakeHardware.info.machineId = QStringLiteral("0123456789abcdef0123456789abcdef");

        AppStart::installServices();
        AppStart start(AppStart::Options{{}, true, QStringLiteral("cashier-seam-manifest-test"),
                                         [this](const QString &text, bool) { startLog << text; }});
        ASSERT_EQ(QCoro::waitFor(start.start()), AppStart::Outcome::mainWindow);
    }
    void TearDown() override
    {
        qunsetenv("CASHIER_CONF");
        AppClock::setSource(nullptr);
    }

    TempHome home;
    FakeClock clock;
    FakeDeviceIdentityEnvironment identity;
    FakeMerchantServer server;
    LogCapture log;
    QStringList startLog;
};

QString joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

// Who owns a folder of cashier/: the feature of its longest listed folder in
// cmake/CashierFeatures.cmake, or else the lower layer of its longest prefix in
// cmake/CashierLayers.cmake, the way the build puts sources into libraries.
struct FolderOwners {
    QSet<QString> features;
    QList<std::pair<QString, QString>> featureFolders; // folder, feature
    QList<std::pair<QString, QString>> layerFolders;   // prefix, layer

    static QString longest(const QList<std::pair<QString, QString>> &table, const QString &folder)
    {
        QString best;
        qsizetype bestLength = -1;
        for (const auto &[prefix, owner] : table)
            if ((folder + u'/').startsWith(prefix + u'/') && prefix.size() > bestLength) {
                best = owner;
                bestLength = prefix.size();
            }
        return best;
    }
    QString of(const QString &folder) const
    {
        const QString feature = longest(featureFolders, folder);
        return feature.isEmpty() ? longest(layerFolders, folder) : feature;
    }
};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

FolderOwners readFolderOwners(const QString &root)
{
    FolderOwners owners;
    QString features;
    // Comments out, so that examples in them are not read as declarations.
    for (const QString &line : readText(root + QStringLiteral("/cmake/CashierFeatures.cmake")).split(u'\n'))
        features += line.section(u'#', 0, 0) + u'\n';
    const QRegularExpression word(QStringLiteral(R"re("(?:[^"\\]|\\.)*"|[^\s"]+)re"));
    QRegularExpressionMatchIterator calls =
        QRegularExpression(QStringLiteral(R"(^\s*cashier_feature\(([^)]*)\))"), QRegularExpression::MultilineOption)
            .globalMatch(features);
    while (calls.hasNext()) {
        QStringList words;
        QRegularExpressionMatchIterator it = word.globalMatch(calls.next().captured(1));
        while (it.hasNext())
            words << it.next().captured(0);
        if (words.isEmpty())
            continue;
        owners.features.insert(words.first());
        bool inFolders = false;
        for (const QString &w : words.mid(1)) {
            if (QRegularExpression(QStringLiteral("^[A-Z_]+$")).match(w).hasMatch())
                inFolders = w == QLatin1String("FOLDERS");
            else if (inFolders)
                owners.featureFolders.push_back({w, words.first()});
        }
    }
    const QRegularExpressionMatch map = QRegularExpression(QStringLiteral(R"(set\(CASHIER_LAYER_MAP\s+([^)]*)\))"))
                                            .match(readText(root + QStringLiteral("/cmake/CashierLayers.cmake")));
    QRegularExpressionMatchIterator entries = QRegularExpression(QStringLiteral(R"re("([^"=]+)=([^"]+)")re")).globalMatch(map.captured(1));
    while (entries.hasNext()) {
        const QRegularExpressionMatch entry = entries.next();
        owners.layerFolders.push_back({entry.captured(1), entry.captured(2)});
    }
    return owners;
}

// The folder (relative to cashier/) of the header that declares each seam struct: the first
// header, by path, with a class or struct of that name (or, failing that, such a namespace).
class SeamHeaders {
public:
    explicit SeamHeaders(const QString &root)
    {
        const QDir base(root + QStringLiteral("/cashier"));
        QDirIterator it(base.path(), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            _headers.push_back({base.relativeFilePath(path), readText(path)});
        }
        std::sort(_headers.begin(), _headers.end());
    }
    std::optional<QString> folderOf(const QString &name) const
    {
        const QString quoted = QRegularExpression::escape(name);
        for (const QString &pattern : {QStringLiteral(R"(^(struct|class) (\w+ )?%1\b[^;\n]*$)"), QStringLiteral(R"(namespace %1\b)")}) {
            const QRegularExpression declaration(pattern.arg(quoted), QRegularExpression::MultilineOption);
            for (const auto &[path, text] : _headers)
                if (declaration.match(text).hasMatch())
                    return QFileInfo(path).path();
        }
        return std::nullopt;
    }

private:
    QList<std::pair<QString, QString>> _headers; // path relative to cashier/, text
};

QString structOf(const char *seam) { return QString::fromUtf8(seam).section(u'.', 0, 0); }

// The installed rows whose installing feature is the very feature whose header declares the seam:
// a hop inside one feature, where the caller could call the implementation itself. Rows installed
// by a lower layer into itself are that layer's own start, not a feature module's hop.
QStringList ownFeatureRows(const std::vector<SeamRow> &table, const FolderOwners &owners, const SeamHeaders &headers,
                           QStringList *undeclared)
{
    QStringList found;
    for (const SeamRow &row : table) {
        if (row.state != SeamState::installed)
            continue;
        const std::optional<QString> folder = headers.folderOf(structOf(row.seam));
        if (!folder) {
            *undeclared << QString::fromUtf8(row.seam);
            continue;
        }
        const QString feature = QString::fromUtf8(row.feature);
        if (owners.features.contains(feature) && owners.of(*folder) == feature)
            found << QString::fromUtf8(row.seam);
    }
    return found;
}

QString projectRoot() { return QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../..")); }

// The only seams a feature may install into itself.
// The shell's own start steps: the composition root's step table, which the start tests replace
// with their own steps.
const QSet<QString> shellStartSteps{QStringLiteral("Global"), QStringLiteral("AppStart"), QStringLiteral("MobileMonitor"),
                                    QStringLiteral("UpdateInstaller")};
// The ports to the outside world that tests stand in for: the OS file dialog, the OS permissions,
// the camera, the screen orientation and the printer's test picture.
const QSet<QString> outsideWorldPorts{QStringLiteral("FileDialogService"), QStringLiteral("PermissionPlatform"),
                                      QStringLiteral("MobileScanCamera"), QStringLiteral("OrientationService"),
                                      QStringLiteral("PrinterTestPrint")};

// What the own-feature rows break of the two lists: a row outside both, and a listed struct none
// of whose installed rows is any longer installed by its own feature.
QStringList hopProblems(const QStringList &ownRows)
{
    QStringList problems;
    QSet<QString> listedSeen;
    for (const QString &row : ownRows) {
        const QString name = row.section(u'.', 0, 0);
        if (shellStartSteps.contains(name) || outsideWorldPorts.contains(name))
            listedSeen.insert(name);
        else
            problems << QStringLiteral("installed by its own feature: ") + row;
    }
    QStringList listed = (shellStartSteps + outsideWorldPorts).values();
    listed.sort();
    for (const QString &name : listed)
        if (!listedSeen.contains(name))
            problems << QStringLiteral("allowed, but no longer installed by its own feature: ") + name;
    return problems;
}

} // namespace

// After the start every seam is in its listed state, and every seam the structs report is listed.
TEST_F(SeamManifestTest, everySeamIsInItsListedStateAfterTheStart)
{
    EXPECT_TRUE(startLog.isEmpty()) << joined(startLog).toStdString();
    const QStringList problems = SeamManifest::problems(SeamManifest::liveEntries(), SeamManifest::Check::afterStart);
    EXPECT_TRUE(problems.isEmpty()) << joined(problems).toStdString();
    // The same start seen as the running program's check.
    EXPECT_TRUE(SeamManifest::problems(SeamManifest::liveEntries(), SeamManifest::Check::running).isEmpty());
}

// The start's own steps used no installed seam while it was unset, and no absent seam at all: only
// seams left on their built-in default or bound later may have written the unset-seam line.
TEST_F(SeamManifestTest, noInstalledOrAbsentSeamWritesTheUnsetSeamLine)
{
    for (const SeamRow &row : SeamManifest::rows())
        if (row.state == SeamState::installed || row.state == SeamState::absent) {
            EXPECT_FALSE(UnsetSeamLog::reported(QString::fromUtf8(row.seam))) << row.seam;
        }
}

// Every row names a feature of the graph and says what the seam is; a row absent on this platform
// says why, and only such a row carries a reason.
TEST(SeamManifest, everyRowNamesAFeatureOfTheGraph)
{
    const QSet<QString> features{
        "core", "records", "net", "services", "realtime", "printer", "intl", "kit", "selling_core", "member",
        "vouches_verify", "voucher_dialogs", "on_account", "options", "checkout_rows", "checkout_dialogs",
        "cart_dialogs", "peripheral", "scanner", "ems_pay", "temp_goods", "product_search", "cashier",
        "operation_panel_widget", "app_bar", "message_center", "connection_monitor", "login", "splash",
        "payment_recovery", "take_order", "ticket_template", "get_logic", "printer_print", "after_payment_home",
        "after_account", "advance_payment_home", "quick_meal", "shell",
        "user_info",
        "call_food_pick_up", "change_shift", "sell_celar",
        "earnest_money"};
    ASSERT_FALSE(SeamManifest::rows().empty());
    for (const SeamRow &row : SeamManifest::rows()) {
        EXPECT_FALSE(QString::fromUtf8(row.what).isEmpty()) << row.seam;
        EXPECT_TRUE(features.contains(QString::fromUtf8(row.feature))) << row.seam << ": " << row.feature;
        const bool hasReason = row.reason && *row.reason;
        EXPECT_EQ(hasReason, row.state == SeamState::absent) << row.seam;
    }
}

// The payment terminals' built-in printers are the seams this platform has nothing for; the
// self-test names them with their reason.
TEST(SeamManifest, theTerminalPrintersAreAbsentOnThisPlatform)
{
    QStringList absent;
    for (const SeamRow &row : SeamManifest::rows())
        if (row.state == SeamState::absent)
            absent << QString::fromUtf8(row.seam);
    EXPECT_EQ(absent, (QStringList{"PrinterTestPrint.landiPlugin", "PrinterTestPrint.sunmiPrinter"}));
    const QStringList notes = SeamManifest::absentNotes();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral("PrinterTestPrint.landiPlugin is absent on this platform: the ")))
        << notes[0].toStdString();
    EXPECT_TRUE(notes[1].startsWith(QStringLiteral("PrinterTestPrint.sunmiPrinter is absent on this platform: the ")))
        << notes[1].toStdString();
}

// The check on a planted table: each kind of difference is named, both ways.
TEST(SeamManifest, theCheckNamesEveryDifference)
{
    const std::vector<SeamRow> table{
        {"A.installed", SeamState::installed, "kit", "a"},
        {"A.bound", SeamState::bound, "kit", "b"},
        {"A.absent", SeamState::absent, "printer_print", "c", "no such device here"},
        {"A.builtIn", SeamState::builtIn, "kit", "d"},
        {"A.gone", SeamState::installed, "kit", "e"},
    };
    const SeamEntries agreeing{{"A.installed", true}, {"A.bound", false}, {"A.absent", false},
                               {"A.builtIn", false}, {"A.gone", true}};
    EXPECT_TRUE(SeamManifest::problems(agreeing, table, SeamManifest::Check::afterStart).isEmpty());

    const SeamEntries live{{"A.installed", false}, {"A.bound", true}, {"A.absent", true},
                           {"A.builtIn", true}, {"A.unlisted", true}};
    const QStringList afterStart = SeamManifest::problems(live, table, SeamManifest::Check::afterStart);
    EXPECT_EQ(afterStart, (QStringList{"A.installed is unset, listed as installed (kit)",
                                       "A.bound is set, listed as bound later (kit)",
                                       "A.absent is set, listed as absent on this platform (printer_print)",
                                       "A.builtIn is set, listed as built-in default (kit)",
                                       "not in the seam manifest: A.unlisted",
                                       "listed, but no seam struct reports it: A.gone"}));
    // A running program has installed its bound seams and may run on a replaced built-in default;
    // an absent seam that is set is still a problem.
    const QStringList running = SeamManifest::problems(live, table, SeamManifest::Check::running);
    EXPECT_EQ(running, (QStringList{"A.installed is unset, listed as installed (kit)",
                                    "A.absent is set, listed as absent on this platform (printer_print)",
                                    "not in the seam manifest: A.unlisted",
                                    "listed, but no seam struct reports it: A.gone"}));
}

// A seam a feature installs into itself is a hop inside the feature: its caller should call the
// implementation directly. The manifest has none outside the shell's start steps and the ports to
// the outside world, and those two lists are exact.
TEST(SeamManifest, noFeatureInstallsASeamOfItsOwnOutsideTheTwoLists)
{
    const QString root = projectRoot();
    const FolderOwners owners = readFolderOwners(root);
    ASSERT_TRUE(owners.features.contains(QStringLiteral("kit")) && owners.features.contains(QStringLiteral("shell")));
    ASSERT_FALSE(owners.layerFolders.isEmpty());
    const SeamHeaders headers(root);
    QStringList undeclared;
    const QStringList own = ownFeatureRows(SeamManifest::rows(), owners, headers, &undeclared);
    EXPECT_TRUE(undeclared.isEmpty()) << "no header declares: " << joined(undeclared).toStdString();
    const QStringList problems = hopProblems(own);
    EXPECT_TRUE(problems.isEmpty()) << joined(problems).toStdString();
    const qsizetype outsideTheLists = std::count_if(own.cbegin(), own.cend(), [](const QString &row) {
        const QString name = row.section(u'.', 0, 0);
        return !shellStartSteps.contains(name) && !outsideWorldPorts.contains(name);
    });
    EXPECT_EQ(outsideTheLists, 0);

    // A planted row of the kit into its own currency symbol, and the shell's start steps installed
    // by another feature: both are named.
    std::vector<SeamRow> planted;
    for (const SeamRow &row : SeamManifest::rows())
        if (structOf(row.seam) != QLatin1String("UpdateInstaller"))
            planted.push_back(row);
    planted.push_back({"CurrencySymbol.planted", SeamState::installed, "kit", "a planted hop"});
    planted.push_back({"UpdateInstaller", SeamState::installed, "kit", "the update installer moved to the kit"});
    planted.push_back({"CurrencySymbol.plantedLater", SeamState::bound, "kit", "bound rows are not hops"});
    EXPECT_EQ(hopProblems(ownFeatureRows(planted, owners, headers, &undeclared)),
              (QStringList{"installed by its own feature: CurrencySymbol.planted",
                           "allowed, but no longer installed by its own feature: UpdateInstaller"}));
}

// The self-test's verdict (AppStart::selfTestProblems, which `cashier --self-test` calls once the
// login page is on screen): the program's start passes; a seam the manifest lists as installed
// that is not set, a seam gone from its struct, or a failed start step fails it.
TEST_F(SeamManifestTest, theSelfTestFailsWhenAListedSeamIsMissing)
{
    const QStringList passing = AppStart::selfTestProblems({}, SeamManifest::liveEntries(), StartAttributes::missing());
    EXPECT_TRUE(passing.isEmpty()) << joined(passing).toStdString();
    EXPECT_EQ(AppStart::selfTestExitCode(passing), 0);

    // The printing engine's step of the session left out.
    SessionSteps::program().reloadPrinterList = {};
    const QStringList missing = AppStart::selfTestProblems({}, SeamManifest::liveEntries(), StartAttributes::missing());
    EXPECT_EQ(missing, QStringList{"SessionHooks.reloadPrinterList is unset, listed as installed (printer)"});
    EXPECT_EQ(AppStart::selfTestExitCode(missing), 1);

    // A seam a struct no longer reports, and a failed start step.
    SeamEntries live = SeamManifest::liveEntries();
    live.removeIf([](const SeamEntry &entry) { return entry.name == QStringLiteral("Global.InitSteps.pinyin"); });
    const QStringList failing = AppStart::selfTestProblems({QStringLiteral("Global.init() 失败: boom")}, live, {});
    EXPECT_TRUE(failing.contains(QStringLiteral("start step failed: Global.init() 失败: boom"))) << joined(failing).toStdString();
    EXPECT_TRUE(failing.contains(QStringLiteral("listed, but no seam struct reports it: Global.InitSteps.pinyin")))
        << joined(failing).toStdString();
    EXPECT_EQ(AppStart::selfTestExitCode(failing), 1);
}

// The web engine shares the windows' OpenGL context only when the first stage asked for that before
// it made the application; the test runner's start does what main's does, and a start that did not
// fails the self-test by the attribute's name.
TEST_F(SeamManifestTest, theSelfTestFailsWithoutTheStartAttribute)
{
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    EXPECT_TRUE(StartAttributes::missing().isEmpty()) << joined(StartAttributes::missing()).toStdString();

    const QStringList failing =
        AppStart::selfTestProblems({}, SeamManifest::liveEntries(), {QStringLiteral("Qt::AA_ShareOpenGLContexts")});
    EXPECT_EQ(failing, QStringList{"start attribute not set before the application: Qt::AA_ShareOpenGLContexts"});
    EXPECT_EQ(AppStart::selfTestExitCode(failing), 1);
}

// The share attribute is asked for only where there is an OpenGL context to share: the software
// scene graph chosen by the environment makes none, and a start under it is not short of it.
TEST_F(SeamManifestTest, theShareAttributeIsNotAskedForUnderTheSoftwareSceneGraph)
{
    struct Case {
        const char *variable;
        const char *value;
        bool software;
    };
    const Case cases[] = {{"QT_QUICK_BACKEND", "software", true}, {"QT_QUICK_BACKEND", " Software ", true},
                          {"QMLSCENE_DEVICE", "softwarecontext", true}, {"QT_QUICK_BACKEND", "rhi", false},
                          {"QT_QUICK_BACKEND", "", false}, {"QT_QUICK_BACKEND", "openvg", false}};
    const QByteArray keptBackend = qgetenv("QT_QUICK_BACKEND");
    const QByteArray keptDevice = qgetenv("QMLSCENE_DEVICE");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        qunsetenv("QT_QUICK_BACKEND");
        qunsetenv("QMLSCENE_DEVICE");
        qputenv(c.variable, c.value);
        EXPECT_EQ(StartAttributes::softwareSceneGraph(), c.software);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
        EXPECT_EQ(StartAttributes::missing().isEmpty(), c.software);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
        EXPECT_TRUE(StartAttributes::missing().isEmpty());
    }
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QMLSCENE_DEVICE");
    if (!keptBackend.isNull())
        qputenv("QT_QUICK_BACKEND", keptBackend);
    if (!keptDevice.isNull())
        qputenv("QMLSCENE_DEVICE", keptDevice);
}
