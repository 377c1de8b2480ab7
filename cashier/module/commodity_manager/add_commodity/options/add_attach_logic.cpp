/*
 * Links the add-on tab to the goods editor, the add-on dialogs and the goods API by filling in the
 * steps that GoodsOptionsLogicOf leaves to each side. Groups are read from the editor's state and
 * return through setAttach. Each dialog receives this same controller as its input.
 */
#include "module/commodity_manager/add_commodity/options/add_attach_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "net/repository/goods_api.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

std::optional<QList<AddAttachLogic::Goods>> AddAttachLogic::editorGroups() const
{
    // Without an editor there are no groups to start from, which GoodsOptionGroups::initData turns
    // into an empty list.
    return _editor ? _editor->state().attachSpuList : std::nullopt;
}

void AddAttachLogic::openLibrary()
{
    CommodityManagerDialogs::AttachTabInputs inputs;
    inputs.logic = this;
    DialogUtils::present(CommodityManagerDialogs::addAttachLibrary, inputs);
}

void AddAttachLogic::openNewGroup()
{
    CommodityManagerDialogs::AttachTabInputs inputs;
    inputs.logic = this;
    DialogUtils::present(CommodityManagerDialogs::addAttachGroup, inputs);
}

void AddAttachLogic::openNewOption()
{
    CommodityManagerDialogs::AttachTabInputs inputs;
    inputs.logic = this;
    DialogUtils::present(CommodityManagerDialogs::addAttachOption, inputs);
}

void AddAttachLogic::handOver(const QList<Goods> &handed)
{
    // The QPointer turns null when the editor is destroyed, and the groups are then dropped.
    if (_editor)
        _editor->setAttach(handed);
}

QCoro::Task<std::optional<AddAttachLogic::Library>> AddAttachLogic::fetchLibrary()
{
    return GoodsApi::instance().listAttachGroup();
}

void AddAttachLogic::emptyGroupToast() { AppToast::showToastCenter(Messages::text(AttachSide::emptyGroupToast)); }

#include "moc_add_attach_logic.cpp"
