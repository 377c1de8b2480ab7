#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The permission view's state: whether the camera and the microphone are granted (read at start),
// and whether the local network was up when the view was built. A tap asks the platform only
// while the permission is undecided; otherwise it opens the program's system settings.
class AuthorityViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool cameraGranted READ cameraGranted NOTIFY changed)
    Q_PROPERTY(bool microphoneGranted READ microphoneGranted NOTIFY changed)
    Q_PROPERTY(bool localNetworkConnected READ localNetworkConnected CONSTANT)

public:
    explicit AuthorityViewLogic(QObject *parent = nullptr);

    Q_INVOKABLE void onInit() { readStatuses(); }
    QCoro::Task<> readStatuses();
    Q_INVOKABLE void checkCamera() { check(true); }
    Q_INVOKABLE void checkMicrophone() { check(false); }
    Q_INVOKABLE void openSettings();
    QCoro::Task<> check(bool camera);

    bool cameraGranted() const { return _camera; }
    bool microphoneGranted() const { return _microphone; }
    bool localNetworkConnected() const { return _localNetwork; }

Q_SIGNALS:
    void changed();

private:
    bool _camera = false;
    bool _microphone = false;
    bool _localNetwork = false;
};
