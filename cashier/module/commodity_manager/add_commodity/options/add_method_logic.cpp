#include "module/commodity_manager/add_commodity/options/add_method_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "net/network_repository.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"

void AddMethodLogic::registerType()
{
    ControllerRegistry::registerOnce<AddMethodLogic>();
}

AddMethodLogic *AddMethodLogic::to() { return findPageController<AddMethodLogic>(); }

std::optional<QList<AddMethodLogic::Goods>> AddMethodLogic::editorGroups() const { return AddCommodityLogic::to()->state().methodGroupList; }

void AddMethodLogic::openLibrary() { DialogUtils::showAddMethodDialog(); }

void AddMethodLogic::openNewGroup() { DialogUtils::showAddMethodGroupDialog(); }

void AddMethodLogic::openNewOption() { DialogUtils::showAddMethodOptionDialog(); }

void AddMethodLogic::handOver(const QList<Goods> &handed) { AddCommodityLogic::to()->setMethod(handed); }

QCoro::Task<std::optional<AddMethodLogic::Library>> AddMethodLogic::fetchLibrary()
{
    return NetworkRepository::instance().listGoodsMethodGroup();
}

void AddMethodLogic::emptyGroupToast() { AppToast::showToastCenter(Messages::text(MethodSide::emptyGroupToast)); }

#include "moc_add_method_logic.cpp"
