#pragma once

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

// Points HOME at a fresh temporary folder for the life of the object, so that the test-mode
// standard paths (application support directory, settings file, log files) of one test never meet
// those of another test running at the same time. The old HOME comes back on destruction.
class TempHome {
public:
    TempHome() : _oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", _dir.path().toUtf8());
        QDir().mkpath(supportDir());
    }
    ~TempHome() { qputenv("HOME", _oldHome); }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString path() const { return _dir.path(); }
    static QString supportDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private:
    QByteArray _oldHome;
    QTemporaryDir _dir;
};
