/*
 * Holds a list of entries in the order the user gives them and sends the ids in that order as one
 * request. open fills the state once, move and topping change the order through setOperateList,
 * and determine starts goodsBatchSort unless a request is already running. Changes of the list
 * emit listChanged, on which the title depends too. After the answer the manager page and the
 * goods browser are refreshed on success, a toast tells the outcome, and finished is emitted in
 * both cases.
 */
#include "module/commodity_manager/batch_sort/goods_batch_sort_dialog_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "net/repository/goods_edit_api.h"
#include "pub/entity/codes/goods_sort_type.h"
#include "pub/entity/request/goods_batch_sort_request_entity.h"
#include "utils/app_toast.h"

#include <QPointer>

GoodsBatchSortDialogLogic::GoodsBatchSortDialogLogic(QObject *parent) : QObject(parent) {}

QString GoodsBatchSortDialogLogic::titleKeyOf(int sortType)
{
    switch (sortType) {
    case GoodsSortType::groups:
        return QStringLiteral("commodity_classificationSort");
    case GoodsSortType::labels:
        return QStringLiteral("commodity_labelSort");
    case GoodsSortType::attachGroups:
        return QStringLiteral("commodity_attachGroupSort");
    case GoodsSortType::units:
        return QStringLiteral("commodity_unitSort");
    case GoodsSortType::practices:
        return QStringLiteral("commodity_methodSort");
    case GoodsSortType::goodsOfGroup:
        return QStringLiteral("commodity_sort");
    default:
        return QStringLiteral("sort");
    }
}

int GoodsBatchSortDialogLogic::landingIndex(int from, int dropPosition)
{
    // Removing the dragged entry shifts the later ones up by one. From 1, a drop at 3 lands at 2,
    // while drops at 1 and 2 both land at 1; from 3, a drop at 0 lands at 0.
    return dropPosition > from ? dropPosition - 1 : dropPosition;
}

QVariantList GoodsBatchSortDialogLogic::rows() const
{
    QVariantList out;
    for (const Operate &entry : _state.operateList.value_or(QList<Operate>()))
        out << QVariantMap{{QStringLiteral("name"), entry.name}};
    return out;
}

void GoodsBatchSortDialogLogic::initDate(QList<Operate> operates, std::optional<int> sortType,
                                         std::optional<QString> groupId)
{
    _state.operateList = std::move(operates);
    _state.sortType = sortType;
    _state.groupId = std::move(groupId);
    Q_EMIT listChanged();
}

void GoodsBatchSortDialogLogic::setOperateList(QList<Operate> operates)
{
    _state.operateList = std::move(operates);
    Q_EMIT listChanged();
}

void GoodsBatchSortDialogLogic::open(const QVariantList &operates, int sortType, const QString &groupId)
{
    // A rebuilt dialog finds the order made so far.
    if (_state.operateList)
        return;
    QList<Operate> list;
    for (const QVariant &value : operates) {
        const QVariantMap entry = value.toMap();
        list << Operate{entry.value(QStringLiteral("id")).toString(), entry.value(QStringLiteral("name")).toString()};
    }
    // An empty id becomes "no classification" in the request instead of an empty text.
    initDate(std::move(list), sortType, groupId.isEmpty() ? std::nullopt : std::optional<QString>(groupId));
}

void GoodsBatchSortDialogLogic::move(int from, int dropPosition)
{
    QList<Operate> list = _state.operateList.value_or(QList<Operate>());
    // The drop position may equal the list's size, meaning after the last entry; the source index
    // may not.
    if (from < 0 || from >= list.size() || dropPosition < 0 || dropPosition > list.size())
        return;
    const int to = landingIndex(from, dropPosition);
    if (to == from)
        return;
    list.move(from, to);
    setOperateList(std::move(list));
}

void GoodsBatchSortDialogLogic::topping(int index)
{
    // Position 0 is never behind the source, so the entry lands at 0; for the first entry move
    // does nothing.
    move(index, 0);
}

void GoodsBatchSortDialogLogic::determine()
{
    // goodsBatchSort sets the flag before it first waits, so a second press during the request is
    // ignored. A direct call to goodsBatchSort skips this test.
    if (!_sending)
        goodsBatchSort();
}

QCoro::Task<> GoodsBatchSortDialogLogic::goodsBatchSort()
{
    // The ids are collected before the wait, so the request carries the order as it stood when
    // sending began.
    QStringList ids;
    for (const Operate &entry : _state.operateList.value_or(QList<Operate>()))
        ids << entry.id;
    std::optional<qint64> sortType;
    if (_state.sortType)
        sortType = *_state.sortType;
    const GoodsBatchSortRequestEntity request(sortType, ids, _state.groupId);
    const QString body = goodsBatchSortRequestEntityToJson(request);
    QPointer<GoodsBatchSortDialogLogic> self(this);
    _sending = true;
    Q_EMIT sendingChanged();
    const bool sorted = co_await GoodsEditApi::instance().goodsBatchSort(body);
    if (sorted) {
        // This part runs even if the dialog has closed meanwhile, so it must not use members of
        // this object; the page may be gone as well, hence the test.
        if (CommodityManagerMainLogic *page = CommodityManagerMainLogic::to())
            page->init();
        CommodityManagerMainLogic::refreshGoodsBrowser();
        AppToast::showToastCenter(Messages::text("commodity_sortSuccess"));
    } else {
        AppToast::showToastCenter(Messages::text("commodity_sortFail"));
    }
    if (!self)
        co_return;
    // The flag is cleared before finished, so listeners to finished find the controller idle.
    _sending = false;
    Q_EMIT sendingChanged();
    Q_EMIT finished();
}

#include "moc_goods_batch_sort_dialog_logic.cpp"
