#pragma once

#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <deque>
#include <functional>
#include <optional>

class AppTimer;
class QWebSocket;

// One short connection to a candidate screen: "ws://<address>:<TV port>" with no path, the
// device-info request written as soon as it opens, and the first answer of type "2" handed on as
// a screen record. Other texts are ignored. With a time-out, a probe that has not answered by
// then is dropped; without one it lasts until it is closed or the peer goes.
class LargeScreenDeviceProbe : public QObject {
    Q_OBJECT
public:
    LargeScreenDeviceProbe(QString address, std::optional<int> timeoutMs, QObject *parent = nullptr);
    ~LargeScreenDeviceProbe() override;

    const QString &address() const { return _address; }
    void start();
    void close();

    // The screen as its answer describes it, or none for a text that is no device-info answer.
    static std::optional<LargeScreenDevice> readAnswer(const QString &text, const QString &address);
    // {"data":{"type":"2","desc":<translated>,"messages":null}}
    static QString requestText();

Q_SIGNALS:
    void answered(LargeScreenSocketLogic::DevicePtr device);
    // The probe is over: answered, refused, timed out or closed. Emitted once.
    void finished();

private:
    void _finish();

    QString _address;
    std::optional<int> _timeoutMs;
    QPointer<QWebSocket> _socket;
    AppTimer *_timer = nullptr;
    bool _finished = false;
};

// The add dialog's search: one probe per address of the local /24 except this machine's own,
// leaving out screens already connected in this run. Screens that answer are collected in
// `searchDeviceList` in the order of their answers.
class LargeScreenAddDeviceLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList devices READ devices NOTIFY searchDeviceListChanged)
public:
    static constexpr const char *typeName = "LargeScreenAddDeviceLogic";
    // At most this many probes are open at once; each gets this long to answer.
    static constexpr int maxOpenProbes = 32;
    static constexpr int probeTimeoutMs = 3000;

    using AddressSource = std::function<std::optional<QString>()>;

    explicit LargeScreenAddDeviceLogic(QObject *parent = nullptr);
    ~LargeScreenAddDeviceLogic() override;

    // The live controller; one is made when none is.
    static LargeScreenAddDeviceLogic *to();
    // Where the search reads this machine's address (nullptr: DeviceIpUtil::getConnectedIp).
    static void setOwnAddressSource(AddressSource source);

    // The candidates of the /24 of `ownAddress` (1 to 254, the own one left out); empty when it
    // is not a dotted IPv4 address.
    static QStringList candidateAddresses(const QString &ownAddress);

    void startSearchDevice();
    QStringList searchResultListFilter(const QStringList &candidates) const;
    void filterSearchDevice(const QStringList &candidates);
    // Writes the device-info request on an opening probe (it goes out once the channel is open).
    static void getDeviceInfo(QWebSocket *channel);
    // Ends every probe and forgets the waiting candidates (the dialog closed).
    void stopSearch();

    const QList<LargeScreenSocketLogic::DevicePtr> &searchDeviceList() const { return _searchDeviceList; }
    QVariantList devices() const;
    int openProbes() const { return int(_probes.size()); }
    int mostOpenProbes() const { return _mostOpen; }
    int waitingCandidates() const { return int(_waiting.size()); }

    // A found row's right-hand text: disconnects a connected screen, or asks the gate and
    // connects one that is not.
    Q_INVOKABLE void rowAction(int index);
    Q_INVOKABLE void openViaIp();
    Q_INVOKABLE void close();

    std::function<void()> closeDialog;

Q_SIGNALS:
    void searchDeviceListChanged();

private:
    void _startNext();
    QCoro::Task<> _connect(LargeScreenSocketLogic::DevicePtr device);

    QList<LargeScreenSocketLogic::DevicePtr> _searchDeviceList;
    std::deque<QString> _waiting;
    QList<LargeScreenDeviceProbe *> _probes;
    int _mostOpen = 0;
};
