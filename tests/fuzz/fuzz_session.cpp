#include "fuzz_session.h"

#include "fake_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

struct FuzzSession::Parts {
    QTemporaryDir home;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<FakeClock> clock;
};

FuzzSession::FuzzSession(int &argc, char **argv)
    : _parts(std::make_unique<Parts>())
{
    qputenv("HOME", _parts->home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    _parts->app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cashier-fuzz"));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    _parts->clock = std::make_unique<FakeClock>();
}

FuzzSession::~FuzzSession() = default;

void FuzzSession::run(const FuzzTargets::Target &target, std::string_view input)
{
    target.run(input);
    ++_count;
    // The log lines and events the readers left behind go every few inputs: a turn of the event
    // loop costs more than most inputs do.
    if (_count % 16 != 0)
        return;
    _parts->clock->advance(1000);
    QCoreApplication::processEvents();
    // The logs of long runs add up; they are not what is tested.
    if (_count % 1024 == 0) {
        QDir support(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        for (const QString &name : support.entryList({QStringLiteral("*.log")}, QDir::Files))
            support.remove(name);
    }
}
