/*
 * Supplies the practice side of the shared options logic: where the groups come from, where they
 * go, which dialogs open and which library is requested. The dialogs get this controller itself.
 * The editor is touched in two places only, reading methodGroupList and calling setMethod.
 */
#include "module/commodity_manager/add_commodity/options/add_method_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "net/repository/goods_api.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

std::optional<QList<AddMethodLogic::Goods>> AddMethodLogic::editorGroups() const
{
    // A missing editor and an editor without practice groups both give an empty optional.
    return _editor ? _editor->state().methodGroupList : std::nullopt;
}

void AddMethodLogic::openLibrary()
{
    CommodityManagerDialogs::MethodTabInputs inputs;
    inputs.logic = this;
    DialogUtils::present(CommodityManagerDialogs::addMethodLibrary, inputs);
}

void AddMethodLogic::openNewGroup()
{
    CommodityManagerDialogs::MethodTabInputs inputs;
    inputs.logic = this;
    DialogUtils::present(CommodityManagerDialogs::addMethodGroup, inputs);
}

void AddMethodLogic::openNewOption()
{
    CommodityManagerDialogs::MethodTabInputs inputs;
    inputs.logic = this;
    DialogUtils::present(CommodityManagerDialogs::addMethodOption, inputs);
}

void AddMethodLogic::handOver(const QList<Goods> &handed)
{
    // Skipped when the editor no longer exists, since the QPointer is then null.
    if (_editor)
        _editor->setMethod(handed);
}

QCoro::Task<std::optional<AddMethodLogic::Library>> AddMethodLogic::fetchLibrary()
{
    // Passes the API's task on without awaiting it, so the caller awaits the reply.
    return GoodsApi::instance().listGoodsMethodGroup();
}

void AddMethodLogic::emptyGroupToast() { AppToast::showToastCenter(Messages::text(MethodSide::emptyGroupToast)); }

#include "moc_add_method_logic.cpp"
