/*
 * Hands out one shared service, built on first use, that reads its driver type from the settings
 * store at each call.
 */
#include "module/peripheral/scale/electronic_service.h"

#include "net/local/sp_manager.h"

ElectronicService &ElectronicService::instance()
{
    static ElectronicService service;
    return service;
}

QString ElectronicService::electronicType() const
{
    return SpManager::getString(QStringLiteral("sp_electronic_type"), QStringLiteral("daHua"));
}

QCoro::Task<bool> ElectronicService::connect() { co_return false; }
