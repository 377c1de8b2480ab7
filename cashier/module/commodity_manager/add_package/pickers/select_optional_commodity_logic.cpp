/*
 * Fetches the shop's stored optional groups, lets the user tick them and hands the ticked ones
 * back as JSON text, while a second list holds the set meal's own groups. fetchApi fills
 * packageSetList, changeGoodsStatus flips ticks in it, and save turns the ticked groups into the
 * dialog result that pick reads back through groupsOf. optionalGroupList is separate: setData
 * replaces it and removeGroup shortens it. Ticks and replies emit updated, while edits to the set
 * meal's groups emit changed with a name.
 */
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"

#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "net/repository/goods_api.h"
#include "pub/entity/codes/num_selection_type.h"
#include "pub/entity/goods/list_package_set_entity.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/json_guard.h"

#include <QPointer>

namespace {
const QString groupTicked = QStringLiteral("1");
const QString groupUnticked = QStringLiteral("0");
} // namespace

SelectOptionalCommodityLogic::SelectOptionalCommodityLogic(QObject *parent) : QObject(parent) { fetchApi(); }

SelectOptionalCommodityLogic::~SelectOptionalCommodityLogic() { onClose(); }

// An empty list becomes the text "[]", which groupsOf reads back as an empty list and not as "no
// result".
QVariant SelectOptionalCommodityLogic::variantOf(const QList<Group> &list)
{
    entity::Json array = entity::Json::array();
    for (const Group &group : list)
        array.push_back(group.toJson());
    return QString::fromStdString(array.dump());
}

std::optional<QList<SelectOptionalCommodityLogic::Group>> SelectOptionalCommodityLogic::groupsOf(const QVariant &value)
{
    // No value, a null value or text that yields no array means "no result"; inside an array, an
    // item that Group::fromJson rejects is skipped and the rest are kept.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const entity::Json array = JsonGuard::parseOrDiscarded(value.toString());
    if (!array.is_array())
        return std::nullopt;
    QList<Group> out;
    for (const entity::Json &item : array)
        if (const auto group = Group::fromJson(item))
            out << *group;
    return out;
}

QCoro::Task<std::optional<QList<SelectOptionalCommodityLogic::Group>>> SelectOptionalCommodityLogic::pick()
{
    CommodityManagerDialogs::SetMealGroupPickerInputs inputs;
    inputs.logic = this;
    // Nothing of this controller is used after the picker closed: it may be gone with its editor.
    const std::optional<QVariant> result =
        co_await DialogUtils::open(CommodityManagerDialogs::selectOptionalCommodity, std::move(inputs));
    if (!result)
        co_return std::nullopt;
    // groupsOf is static and reads just the coroutine's own result, so this works after the
    // controller is gone. Saving with nothing ticked gives an empty list, cancelling gives
    // nullopt.
    co_return groupsOf(*result);
}

QVariantMap SelectOptionalCommodityLogic::cardOf(const Group &group)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    QVariantList goods;
    if (group.skuList)
        for (const auto &sku : *group.skuList) {
            const qint64 fen = sku.addPrice.value_or(0);
            // An empty price key means "no extra charge", translated by the view.
            goods << QVariantMap{{QStringLiteral("name"), sku.skuName.value_or(QString())},
                                 {QStringLiteral("price"), fen == 0 ? QString()
                                                                    : QStringLiteral("+") + symbol
                                                                          + SelectFixedCommodityLogic::fenAsDecimalText(fen)}};
        }
    return {{QStringLiteral("name"), group.packageSetName.value_or(QString())},
            {QStringLiteral("skuNum"), group.skuNum ? QString::number(*group.skuNum) : QString()},
            {QStringLiteral("checkNum"), group.checkNum.value_or(QString())},
            {QStringLiteral("goods"), goods}};
}

QVariantList SelectOptionalCommodityLogic::cards() const
{
    QVariantList out;
    if (!packageSetList)
        return out;
    for (const Group &group : *packageSetList) {
        QVariantMap card = cardOf(group);
        card.insert(QStringLiteral("ticked"), group.status == groupTicked);
        out << card;
    }
    return out;
}

QVariantList SelectOptionalCommodityLogic::groupCards() const
{
    QVariantList out;
    for (const Group &group : optionalGroupList) {
        QVariantMap card = cardOf(group);
        // The key is left out for a fixed-count group, even if the group still carries a maximum.
        if (group.numSelectionType == NumSelectionType::range)
            card.insert(QStringLiteral("maxCheckNum"), group.maxCheckNum.value_or(QString()));
        out << card;
    }
    return out;
}

void SelectOptionalCommodityLogic::removeGroup(int index)
{
    if (index < 0 || index >= optionalGroupList.size())
        return;
    optionalGroupList.removeAt(index);
    Q_EMIT changed(QStringLiteral("optionalSkuList"));
}

QCoro::Task<> SelectOptionalCommodityLogic::fetchApi()
{
    // The coroutine runs on after its caller drops the task, so the controller may be destroyed
    // during the wait; self turns null then and no member may be touched.
    QPointer<SelectOptionalCommodityLogic> self(this);
    const std::optional<ListPackageSetEntity> reply = co_await GoodsApi::instance().listPackageSet();
    if (!self || !reply)
        co_return;
    // A failed request returned above and left the earlier list in place. A reply without rows
    // makes the list absent, which absent() reports, unlike an empty one.
    packageSetList = reply->rows;
    Q_EMIT updated();
}

void SelectOptionalCommodityLogic::changeGoodsStatus(int index)
{
    if (!packageSetList || index < 0 || index >= packageSetList->size())
        return;
    Group &group = (*packageSetList)[index];
    // A status other than "1", a missing one included, counts as unticked, so the first flip ticks
    // it.
    group.status = group.status == groupTicked ? groupUnticked : groupTicked;
    Q_EMIT updated();
}

void SelectOptionalCommodityLogic::setData(const QList<Group> &list)
{
    optionalGroupList = list;
    Q_EMIT changed(QStringLiteral("optionalSkuList"));
}

void SelectOptionalCommodityLogic::setOptionalData(const std::optional<QList<Group>> &list)
{
    // No list leaves the present groups as they are; an empty list clears them.
    if (list)
        setData(*list);
}

void SelectOptionalCommodityLogic::resetData()
{
    // Set to an empty list and not to nullopt, so absent() stays false until a reply says
    // otherwise.
    packageSetList = QList<Group>();
    optionalGroupList = QList<Group>();
}

void SelectOptionalCommodityLogic::onClose() { resetData(); }

void SelectOptionalCommodityLogic::open() { fetchApi(); }

QVariant SelectOptionalCommodityLogic::save() const
{
    QList<Group> chosen;
    if (packageSetList)
        for (const Group &group : *packageSetList)
            if (group.status == groupTicked)
                chosen << group;
    return variantOf(chosen);
}

#include "moc_select_optional_commodity_logic.cpp"
