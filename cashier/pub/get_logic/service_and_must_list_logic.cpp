/*
 * Keeps the must-order goods and a hash of service-fee rules by table id, and signals after each
 * write. Callers share one instance through to(), which registers the factory and then has
 * ControllerRegistry create the controller under the app owner if it is absent.
 */
#include "pub/get_logic/service_and_must_list_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/log/log_work.h"

namespace {
constexpr auto serviceAndMustTypeName = "ServiceAndMustListLogic";
}

ServiceAndMustListLogic::ServiceAndMustListLogic(QObject *parent) : QObject(parent) {}

void ServiceAndMustListLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(serviceAndMustTypeName), [] { return new ServiceAndMustListLogic(); });
}

ServiceAndMustListLogic *ServiceAndMustListLogic::to()
{
    // put() below is handed a type name and no object, so the factory has to be registered before
    // it runs.
    registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(serviceAndMustTypeName);
    if (!registry.contains(type)) {
        QStringList routes = AppNavigator::instance().names();
        // Unnamed routes are dropped first: "home", "", "table" gives current "table" and previous
        // "home". A single name leaves previous empty.
        routes.removeAll(QString());
        const QString current = routes.isEmpty() ? QString() : routes.last();
        const QString previous = routes.size() < 2 ? QString() : routes.at(routes.size() - 2);
        LogWork::writeLog(QStringLiteral("ServiceAndMustListLogic: not found; current route: ") + current
                              + QStringLiteral("; previous route: ") + previous,
                          LogErrorType::logic);
        registry.put(type, QString(), ControllerRegistry::appOwner);
    }
    return qobject_cast<ServiceAndMustListLogic *>(registry.find(type));
}

void ServiceAndMustListLogic::setServiceAndMust(ServiceAndMustListEntity value)
{
    _serviceAndMust = std::move(value);
    Q_EMIT serviceAndMustChanged();
}

void ServiceAndMustListLogic::addServiceFee(const QString &tableId, ServiceFees fees)
{
    // A second call for the same table replaces its earlier rules, and the signal goes out even if
    // they are equal.
    _serviceFeeMap.insert(tableId, std::move(fees));
    Q_EMIT serviceFeeMapChanged();
}

ServiceAndMustListLogic::ServiceFees ServiceAndMustListLogic::queryServiceFeeMapByMap(const QString &tableId) const
{
    const auto it = _serviceFeeMap.constFind(tableId);
    // Returns a copy, so a later addServiceFee does not change what the caller holds.
    return it == _serviceFeeMap.cend() ? std::nullopt : *it;
}

#include "moc_service_and_must_list_logic.cpp"
