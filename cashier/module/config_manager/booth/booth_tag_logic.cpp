#include "module/config_manager/booth/booth_tag_logic.h"

#include "intl/messages.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

BoothTagLogic::BoothTagLogic(QObject *parent)
    : BoothListLogic(parent)
{
}

void BoothTagLogic::registerType()
{
    ControllerRegistry::registerOnce<BoothTagLogic, ControllerRegistry::Start::withOnInit>();
}

BoothTagLogic *BoothTagLogic::to() { return findPageController<BoothTagLogic>(); }

QString BoothTagLogic::kindCode() const { return QString(StallType::label); }

BoothListLogic::Fallbacks BoothTagLogic::fallbacks() const
{
    return {.printers = Messages::text("dangKou_notHave"), .areas = Messages::text("print_allRegions"), .tickets = Messages::text("dangKou_notHave")};
}

#include "moc_booth_tag_logic.cpp"
