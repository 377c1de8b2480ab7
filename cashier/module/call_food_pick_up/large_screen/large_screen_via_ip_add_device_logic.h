#pragma once

#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class LargeScreenDeviceProbe;

// The add-by-address dialog: the typed address, its format check, and the probe and connection
// it starts.
class LargeScreenViaIPAddDeviceLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ipText READ ipText WRITE setIpText NOTIFY ipTextChanged)
public:
    static constexpr const char *typeName = "LargeScreenViaIPAddDeviceLogic";

    explicit LargeScreenViaIPAddDeviceLogic(QObject *parent = nullptr);
    ~LargeScreenViaIPAddDeviceLogic() override;

    static LargeScreenViaIPAddDeviceLogic *find();

    void onInit();
    static bool isIPAddressValid(const QString &text);

    const QString &ipText() const { return _ipText; }
    void setIpText(const QString &text);

    // The connect link: the gate, then deviceConnect.
    Q_INVOKABLE void connectTapped();
    void deviceConnect();
    void getDeviceInfo(const QString &address, std::function<void(LargeScreenSocketLogic::DevicePtr)> connect);
    Q_INVOKABLE void close();

    std::function<void()> closeDialog;

Q_SIGNALS:
    void ipTextChanged();
    // The field gives up the focus before the check.
    void unfocus();

private:
    QCoro::Task<> _connectTapped();
    void _connectDevice(const LargeScreenSocketLogic::DevicePtr &device);

    QString _ipText;
    QPointer<LargeScreenDeviceProbe> _probe;
};
