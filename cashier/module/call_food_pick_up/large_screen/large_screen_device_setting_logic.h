#pragma once

#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"

#include <QObject>
#include <QString>

#include <functional>

// The settings dialog of one screen: its state, disconnect or reconnect, and delete.
class LargeScreenDeviceSettingLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceType READ deviceType NOTIFY currentDeviceChanged)
    Q_PROPERTY(QString deviceIp READ deviceIp NOTIFY currentDeviceChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY currentDeviceChanged)
public:
    static constexpr const char *typeName = "LargeScreenDeviceSettingLogic";

    explicit LargeScreenDeviceSettingLogic(QObject *parent = nullptr);

    // The live controller; one is made when none is.
    static LargeScreenDeviceSettingLogic *to();
    // The live controller, or nullptr.
    static LargeScreenDeviceSettingLogic *find();

    const LargeScreenSocketLogic::DevicePtr &currentDevice() const { return _currentDevice; }
    void setCurrentDevice(LargeScreenSocketLogic::DevicePtr device);

    QString deviceType() const;
    QString deviceIp() const;
    bool connected() const;

    // A connection change of `device`: the dialog follows it when it is the screen it shows.
    void deviceChanged(const LargeScreenSocketLogic::DevicePtr &device);

    QCoro::Task<bool> deleteCurrentDevice();

    Q_INVOKABLE void stateAction();
    Q_INVOKABLE void deleteTapped();
    Q_INVOKABLE void close();

    std::function<void()> closeDialog;

Q_SIGNALS:
    void currentDeviceChanged();

private:
    QCoro::Task<> _delete();

    LargeScreenSocketLogic::DevicePtr _currentDevice;
};
