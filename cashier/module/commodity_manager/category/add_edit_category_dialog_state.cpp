/*
 * Saves a goods category under the typed name, creating one when _groupId is empty and renaming
 * that group otherwise. save lets one request run at a time and saveTask does the work, refreshes
 * the page and the goods browser on success, then emits finished whatever the answer was.
 */
#include "module/commodity_manager/category/add_edit_category_dialog_state.h"

#include "intl/messages.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "net/repository/goods_edit_api.h"
#include "utils/app_toast.h"

#include <QPointer>

AddEditCategoryDialogState::AddEditCategoryDialogState(QObject *parent) : QObject(parent) {}

void AddEditCategoryDialogState::save(const QString &name)
{
    if (!_saving)
        saveTask(name);
}

QCoro::Task<> AddEditCategoryDialogState::saveTask(QString name)
{
    // Returns before the saving flag is set, so an empty name emits neither savingChanged nor
    // finished.
    if (name.isEmpty()) {
        AppToast::showToastCenter(Messages::text("commodity_pleaseInputClassificationName"));
        co_return;
    }
    QPointer<AddEditCategoryDialogState> self(this);
    // Copied, like the by-value name, because both are needed after the wait, when this object may
    // be gone.
    const QString groupId = _groupId;
    _saving = true;
    Q_EMIT savingChanged();
    const bool adding = groupId.isEmpty();
    bool saved = false;
    if (adding)
        saved = co_await GoodsEditApi::instance().createGoodsGroup(name);
    else
        saved = co_await GoodsEditApi::instance().modifyGoodsGroup(groupId, name);
    if (saved) {
        // The page is looked up after the answer: it may have gone meanwhile.
        if (CommodityManagerMainLogic *page = CommodityManagerMainLogic::to()) {
            if (adding)
                page->getGoodListInfo();
            else
                page->updateGoodsGroup(groupId, name);
        }
        CommodityManagerMainLogic::refreshGoodsBrowser();
        AppToast::showToastCenter(Messages::text(adding ? "commodity_addSuccess" : "commodity_editSuccess"));
    }
    // Members may be touched only past this test.
    if (!self)
        co_return;
    _saving = false;
    Q_EMIT savingChanged();
    Q_EMIT finished();
}

#include "moc_add_edit_category_dialog_state.cpp"
