#pragma once

#include "pub/entity/shop_config/shop_order_detail.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The shop's must-order goods.
struct ServiceAndMustListEntity {
    std::optional<QList<MustEatVoList>> mustEatVoList;
};

// The shop's must-order goods (from the configuration loaded at login) and each table's
// service-fee rules, kept so the carts do not fetch them again. App-wide; nothing empties it.
class ServiceAndMustListLogic : public QObject {
    Q_OBJECT
public:
    using ServiceFees = std::optional<QList<ServiceFeeVoList>>;

    explicit ServiceAndMustListLogic(QObject *parent = nullptr);

    // The registered controller. When there is none, that is logged with the current and the
    // previous route and a new one is registered.
    static ServiceAndMustListLogic *to();
    static void registerType();

    const ServiceAndMustListEntity &serviceAndMust() const { return _serviceAndMust; }
    void setServiceAndMust(ServiceAndMustListEntity value);

    // Stores the rules under the table id (absent rules too) and tells the listeners.
    void addServiceFee(const QString &tableId, ServiceFees fees);
    // The rules stored under the table id; none when the id is unknown or its rules were absent.
    ServiceFees queryServiceFeeMapByMap(const QString &tableId) const;
    const QHash<QString, ServiceFees> &serviceFeeMap() const { return _serviceFeeMap; }

Q_SIGNALS:
    void serviceAndMustChanged();
    void serviceFeeMapChanged();

private:
    ServiceAndMustListEntity _serviceAndMust;
    QHash<QString, ServiceFees> _serviceFeeMap;
};
