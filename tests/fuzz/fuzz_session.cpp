#include "fuzz_session.h"

#include "fake_clock.h"
#include "pub/log/log_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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
    settle();
}

void FuzzSession::settle()
{
    // Whatever an input left behind goes before the next one: the timers it started and that are
    // due, the calls it queued, its log lines and the objects it handed to deleteLater. An input
    // that ends with more allocated than it freed is a leak suspect to libFuzzer, which then runs
    // it again and checks the whole heap for leaks; held over to a later input, these would make
    // nearly every input such a suspect.
    _parts->clock->advance(1000);
    // The batch is written now, not when it is full or its timer runs out; the write does not wait
    // for anything, so the task is done when the call returns.
    (void)LogHelper::instance().flushAll();
    // processEvents outside a running event loop leaves the deferred deletions alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The logs of long runs add up; they are not what is tested.
    if (_count % 1024 == 0) {
        QDir support(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        for (const QString &name : support.entryList({QStringLiteral("*.log")}, QDir::Files))
            support.remove(name);
    }
}
