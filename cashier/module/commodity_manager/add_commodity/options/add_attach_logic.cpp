#include "module/commodity_manager/add_commodity/options/add_attach_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "net/network_repository.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"

void AddAttachLogic::registerType()
{
    ControllerRegistry::registerOnce<AddAttachLogic>();
}

AddAttachLogic *AddAttachLogic::to() { return findPageController<AddAttachLogic>(); }

std::optional<QList<AddAttachLogic::Goods>> AddAttachLogic::editorGroups() const { return AddCommodityLogic::to()->state().attachSpuList; }

void AddAttachLogic::openLibrary() { DialogUtils::showAddAttachDialog(); }

void AddAttachLogic::openNewGroup() { DialogUtils::showAddAttachGroupDialog(); }

void AddAttachLogic::openNewOption() { DialogUtils::showAddAttachOptionDialog(); }

void AddAttachLogic::handOver(const QList<Goods> &handed) { AddCommodityLogic::to()->setAttach(handed); }

QCoro::Task<std::optional<AddAttachLogic::Library>> AddAttachLogic::fetchLibrary()
{
    return NetworkRepository::instance().listAttachGroup();
}

void AddAttachLogic::emptyGroupToast() { AppToast::showToastCenter(Messages::text(AttachSide::emptyGroupToast)); }

#include "moc_add_attach_logic.cpp"
