#include "launch/launcher.h"

#include "launch/launch_names.h"
#include "launch/launch_splash.h"
#include "launch_texts.h" // generated from the translation tables: "startPage" of each table

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QScreen>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Launcher {

namespace {
constexpr const char *updateIdleTimeVariable = "QT_QPA_UPDATE_IDLE_TIME";
} // namespace

QString splashTextOf(const QString &languageCode, const QString &countryCode)
{
    const QString exact = languageCode + u'_' + countryCode;
    const char *group = nullptr;
    const char *fallback = nullptr;
    for (const LaunchText &t : launchTexts) {
        const QString table = QString::fromLatin1(t.table);
        if (table == exact)
            return QString::fromUtf8(t.text);
        // Spanish is stored under the language code "en": it never stands for English.
        if (table.section(u'_', 0, 0) == languageCode && table != QStringLiteral("en_ES"))
            group = t.text;
        if (table == QStringLiteral("en_US"))
            fallback = t.text;
    }
    if (group)
        return QString::fromUtf8(group);
    return fallback ? QString::fromUtf8(fallback) : QStringLiteral("startPage");
}

QString splashText(const QString &preferencesFile)
{
    QString language, country;
    QFile file(preferencesFile);
    if (!preferencesFile.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // A damaged file is the later stage's to repair; the splash goes on in the default language.
        const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
        language = stored.value(QStringLiteral("languageCode")).toString();
        country = stored.value(QStringLiteral("countryCode")).toString();
    }
    if (language.isEmpty() || country.isEmpty()) {
        language = QStringLiteral("zh");
        country = QStringLiteral("CN");
    }
    return splashTextOf(language, country);
}

bool instanceListens(const QString &instanceKey)
{
    // Where the main window's local server (QLocalServer::listen) puts its socket.
    const QString path = instanceKey.startsWith(u'/') ? instanceKey : QDir::tempPath() + u'/' + instanceKey;
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.isEmpty() || std::size_t(file.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, file.constData(), std::size_t(file.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    // A local connect settles at once: accepted, refused (a socket file left by a program that
    // ended), no such file, or - a listener whose queue is full - "try again", which is a
    // running window too.
    const bool listens = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        || errno == EAGAIN || errno == EINPROGRESS;
    ::close(socket);
    return listens;
}

bool drawsSplash(const QStringList &entries, const QString &instanceKey)
{
    if (LaunchNames::isCustomerWindow(entries))
        return false;
    return !instanceListens(instanceKey);
}

LaunchSplash *createSplash(const QString &text)
{
    auto *splash = new LaunchSplash(text);
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        splash->setScreen(screen);
        splash->setGeometry(screen->availableGeometry());
    }
    return splash;
}

void applyUpdateTiming()
{
    if (!qEnvironmentVariableIsSet(updateIdleTimeVariable))
        qputenv(updateIdleTimeVariable, "0");
}

int run(QGuiApplication &app)
{
    QCoreApplication::setApplicationName(LaunchNames::applicationName());
    const QStringList entries = app.arguments().mid(1);
    const bool selfTest = entries.contains(QStringLiteral("--self-test"));

    QLibrary library(QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(appLibraryName));
    std::thread loading;
    std::thread sessionBus;
    std::unique_ptr<LaunchSplash> splash;
    if (drawsSplash(entries, LaunchNames::instanceKey())) {
        // The program's library loads on a thread of its own while the splash is drawn: its
        // start-up makes no objects of Qt's (its singletons are made at their first use, on this
        // thread), so only its code and its data are mapped and set up there.
        loading = std::thread([&library] { library.load(); });
        // The first event loop of the application (the program's, after the splash) sets up the
        // screen reader's bridge, which waits for a connection to the session bus (on a machine
        // without one, for the bus to be started). Made here, the connection is ready by then,
        // and the bridge takes it as it is.
        sessionBus = std::thread([] { QDBusConnection::sessionBus(); });
        splash.reset(createSplash(splashText(LaunchNames::preferencesFilePath())));
        QEventLoop firstFrame;
        QObject::connect(splash.get(), &LaunchSplash::firstFrameShown, &firstFrame, [&firstFrame, selfTest] {
            if (selfTest)
                LaunchNames::printFirstFrameMark();
            firstFrame.quit();
        }, Qt::SingleShotConnection);
        // A platform that never draws does not hold the start.
        QTimer::singleShot(5000, &firstFrame, &QEventLoop::quit);
        splash->showMaximized();
        firstFrame.exec();
    }

    if (loading.joinable())
        loading.join();
    const auto entry = reinterpret_cast<AppEntry>(library.resolve(appEntryName));
    int code = 1;
    if (entry)
        code = entry(&app, splash.get()); // the library stays loaded to the end: the rest of the process runs in it
    else
        std::fprintf(stderr, "cashier: the program could not be loaded: %s\n", qPrintable(library.errorString()));
    // Not waited for before: the program goes on meanwhile.
    if (sessionBus.joinable())
        sessionBus.join();
    return code;
}

} // namespace Launcher
