#include "module/config_manager/booth/booth_kitchen_logic.h"

#include "intl/messages.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

BoothKitchenLogic::BoothKitchenLogic(QObject *parent)
    : BoothListLogic(parent)
{
}

void BoothKitchenLogic::registerType()
{
    ControllerRegistry::registerOnce<BoothKitchenLogic, ControllerRegistry::Start::withOnInit>();
}

BoothKitchenLogic *BoothKitchenLogic::to() { return findPageController<BoothKitchenLogic>(); }

QString BoothKitchenLogic::kindCode() const { return QString(StallType::kitchen); }

BoothListLogic::Fallbacks BoothKitchenLogic::fallbacks() const
{
    return {.printers = QStringLiteral("无"), .areas = Messages::text("print_allRegions"), .tickets = Messages::text("dangKou_notHave")};
}

#include "moc_booth_kitchen_logic.cpp"
