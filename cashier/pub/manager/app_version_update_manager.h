#pragma once

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>

// Whether a newer version of the program is published (the drawer's update mark).
class AppVersionUpdateNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
public:
    bool state() const { return _state; }
    void setState(bool state);

Q_SIGNALS:
    void stateChanged();

private:
    bool _state = false;
};

// The one notifier of the update mark.
AppVersionUpdateNotifier &appVersionUpdateNotifierProvider();
bool appVersionUpdateProvider();

// Asks the server whether a newer version is published, keeps the answer in the update mark and,
// when the server or the user asks for it, opens the update dialog. Every check ends by calling
// `onDone` or handing it to the update dialog; with no screen to show the dialog on, `onDone` is
// called at once, so a login never stalls on it.
class AppVersionUpdateManager {
public:
    static AppVersionUpdateManager &instance();

    struct Options {
        bool needShowUpdate = false;
        bool showLoading = true;
        bool showToastMsg = false;
    };
    QCoro::Task<> checkUpdate(std::function<void()> onDone, Options options);
    QCoro::Task<> checkUpdate(std::function<void()> onDone) { return checkUpdate(std::move(onDone), Options{}); }

    // Whether the published version text is newer than the program's.
    static bool _isNewVersionAvailable(const QString &published, const QString &running);

private:
    AppVersionUpdateManager() = default;
};
