/*
 * Supplies the cashier kind to the shared stall list of BoothListLogic: its kind code, the texts
 * shown when a stall names no printers, areas or tickets, and the registration through which to()
 * finds the controller. All other list behaviour comes from the base class.
 */
#include "module/config_manager/booth/booth_cashier_logic.h"

#include "intl/messages.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

BoothCashierLogic::BoothCashierLogic(QObject *parent)
    : BoothListLogic(parent)
{
}

void BoothCashierLogic::registerType()
{
    ControllerRegistry::registerOnce<BoothCashierLogic, ControllerRegistry::Start::withOnInit>();
}

BoothCashierLogic *BoothCashierLogic::to() { return findPageController<BoothCashierLogic>(); }

QString BoothCashierLogic::kindCode() const { return QString(StallType::cashier); }

BoothListLogic::Fallbacks BoothCashierLogic::fallbacks() const
{
    return {.printers = Messages::text("none"), .areas = Messages::text("print_allRegions"), .tickets = Messages::text("none")};
}

#include "moc_booth_cashier_logic.cpp"
