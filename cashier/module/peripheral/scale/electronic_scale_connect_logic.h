#pragma once

#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/serial/serial_device_model.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The scale connection dialog: connects to the chosen scale, shows the live weight in grams and
// saves the scale once a reading arrived. A reconnect request of the frame filter closes the port
// and connects again after 200 ms times the attempt number.
class ElectronicScaleConnectLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString shownWeight READ shownWeight NOTIFY refreshed)
    Q_PROPERTY(bool hasReading READ hasReading NOTIFY refreshed)
public:
    explicit ElectronicScaleConnectLogic(QObject *parent = nullptr);
    ~ElectronicScaleConnectLogic() override;

    void onInit();
    QCoro::Task<> connectDevice(ElectronicScaleListModel scale);
    QCoro::Task<bool> saveElectronicScale(ElectronicScaleListModel scale);
    // "save": on success the toast, then `onSaved` (closes the dialogs back to the settings page).
    Q_INVOKABLE void save();
    Q_INVOKABLE void onClose();

    QString shownWeight() const { return _shownWeight; }
    bool hasReading() const { return _hasReading; }
    int reconnectAttempt() const { return _reconnectAttempt; }
    std::optional<ElectronicScaleListModel> connectingScale() const { return _connectingScale; }

    // The shown weight of a reading: grams, whole part only.
    static QString shownGrams(const ElectronicScaleWeightResult &reading);

    // The close icon and "back": closes this dialog (the setup dialog stays).
    Q_INVOKABLE void close()
    {
        if (closeDialog)
            closeDialog();
    }

    std::function<void()> onSaved;
    std::function<void()> closeDialog;

Q_SIGNALS:
    void refreshed();

private:
    void _closeWeigh(bool becauseOfDataError);
    QCoro::Task<> _reconnect();
    void _onReading(const ElectronicScaleWeightResult &reading);

    ScaleReadingSubscription _readingSubscription;
    EventSubscription _reconnectSubscription;
    std::optional<ElectronicScaleListModel> _connectingScale;
    QString _shownWeight;
    bool _hasReading = false;
    int _reconnectAttempt = 1;
    bool _closed = false;
};
