/*
 * Fetches the list of one chooser kind, brings the different replies into one Row form, and passes
 * the user's choice back to the goods editor. open sets the kind and goods type, starts fetchApi
 * and copies the editor's selections. Marks are not stored in the rows: rows() works them out at
 * each read from the editor's state or the two id lists, so a changed selection needs updated to
 * show. A tap in a single kind goes straight to handChoice, while a multiple kind only edits its
 * id list until save calls handMarks.
 */
#include "module/commodity_manager/add_commodity/choosers/commodity_select_type_logic.h"

#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "net/repository/goods_api.h"
#include "net/repository/stall_api.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/entity/goods/list_goods_box_entity.h"
#include "pub/entity/goods/list_goods_group_entity.h"
#include "pub/entity/goods/list_goods_tag_entity.h"
#include "pub/entity/goods/query_goods_unit_entity.h"
#include "pub/entity/stall/list_stall_entity.h"
#include "pub/ext/string_ext.h"
#include "pub/provider/currency_symbol.h"

#include <QPointer>

namespace {
// The unit lists: counted units and weight units.
constexpr qint64 countedUnits = 1;
constexpr qint64 weightUnits = 2;
// Compared with spuType, the goods' own type. It has the same number as weightUnits, which is the
// argument of the unit request, but the two are separate codes.
constexpr qint64 weighedGoods = 2;
// The stall list of kitchen stalls.
const QString kitchenStalls = QString(StallType::kitchen);

struct KindInfo {
    CommoditySelectType kind;
    const char *name;
    const char *titleKey;
    bool multiple;
};
constexpr KindInfo kKinds[] = {
    {CommoditySelectType::groupType, "groupType", "commodity_selectClassification", false},
    {CommoditySelectType::unitType, "unitType", "commodity_selectUnit", false},
    {CommoditySelectType::boxType, "boxType", "commodity_selectBox", false},
    {CommoditySelectType::aredType, "aredType", "commodity_kitchenStall", true},
    {CommoditySelectType::tagType, "tagType", "commodity_selectLabel", true},
};
const KindInfo &infoOf(CommoditySelectType kind)
{
    for (const KindInfo &k : kKinds)
        if (k.kind == kind)
            return k;
    // Reached only by a kind without an entry in kKinds: it would take the classification title
    // and act as a single choice, so a new kind needs its own entry.
    return kKinds[0];
}

QString boxPriceText(const std::optional<entity::Number> &price)
{
    const QString fen = AddCommodityLogic::stockNumberText(price);
    return StringExt::moneyFormatWithDef(fen.isEmpty() ? QStringLiteral("0") : fen);
}

using Rows = QList<CommoditySelectTypeLogic::Row>;

template <class Entity, class Make>
std::optional<Rows> rowsOf(const std::optional<Entity> &reply, Make make)
{
    // Keeps a failed request apart from an empty list: no reply gives nullopt, which leads to the
    // retry, while a reply without rows gives an empty list that counts as loaded.
    if (!reply)
        return std::nullopt;
    Rows rows;
    if (reply->rows)
        for (const auto &r : *reply->rows)
            rows << make(r);
    return rows;
}
} // namespace

CommoditySelectTypeLogic::CommoditySelectTypeLogic(AddCommodityLogic *editor, QObject *parent)
    : QObject(parent)
    , _editor(editor)
{
    // During construction a virtual call runs this class's version, so an override of initData
    // first takes effect when open calls it.
    initData();
}

std::optional<CommoditySelectType> CommoditySelectTypeLogic::kindOf(const QString &name)
{
    for (const KindInfo &k : kKinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

QString CommoditySelectTypeLogic::titleKey() const { return QString::fromLatin1(infoOf(seclectType).titleKey); }
bool CommoditySelectTypeLogic::multiple() const { return infoOf(seclectType).multiple; }

void CommoditySelectTypeLogic::initData()
{
    // Without a goods editor (a chooser opened on its own) the selections start empty.
    const AddCommodityLogic *editor = _editor;
    selectedTagIds = editor ? editor->state().spuTags.value_or(QStringList()) : QStringList();
    selectedStallIds = editor ? editor->state().printArea.value_or(QStringList()) : QStringList();
}

QStringList &CommoditySelectTypeLogic::selection()
{
    // Every kind but tagType gets the stall list, the single kinds too, so callers check
    // multiple() first.
    return seclectType == CommoditySelectType::tagType ? selectedTagIds : selectedStallIds;
}

bool CommoditySelectTypeLogic::marked(const Row &row) const
{
    if (!row.id)
        return false;
    if (multiple())
        return (seclectType == CommoditySelectType::tagType ? selectedTagIds : selectedStallIds).contains(*row.id);
    const std::optional<QString> current = currentChoice();
    return current && *row.id == *current;
}

std::optional<QString> CommoditySelectTypeLogic::currentChoice() const
{
    if (!_editor)
        return std::nullopt;
    const AddCommodityState &s = _editor->state();
    switch (seclectType) {
    case CommoditySelectType::groupType:
        return s.groupId;
    case CommoditySelectType::unitType:
        return s.goodsUnitId;
    case CommoditySelectType::boxType:
        return s.boxId;
    // The multiple kinds have no single current id; marked looks in their id lists instead.
    default:
        return std::nullopt;
    }
}

QVariantList CommoditySelectTypeLogic::rows() const
{
    QVariantList out;
    for (const Row &row : _rows)
        out << QVariantMap{{QStringLiteral("text"), row.text}, {QStringLiteral("marked"), marked(row)}};
    return out;
}

QCoro::Task<> CommoditySelectTypeLogic::fetchApi()
{
    // One request at a time: a call made while another is waiting returns without sending
    // anything.
    if (_fetching)
        co_return;
    _fetching = true;
    _failed = false;
    Q_EMIT updated();
    // The chooser can be destroyed while a reply is awaited. The guard and the copied kind live in
    // the coroutine, so they can still be read afterwards.
    QPointer<CommoditySelectTypeLogic> self(this);
    const CommoditySelectType kind = seclectType;
    GoodsApi &repo = GoodsApi::instance();
    std::optional<Rows> rows;
    switch (kind) {
    case CommoditySelectType::groupType: {
        const std::optional<ListGoodsGroupEntity> reply = co_await repo.listGoodsGroup();
        rows = rowsOf(reply, [](const list_goods_group::Rows &r) {
            return Row{r.groupId, r.groupName.value_or(QString()), r.groupName.value_or(QString())};
        });
        break;
    }
    case CommoditySelectType::unitType: {
        // Goods type 2 asks for the weight units; any other type, and a missing one, asks for the
        // counted units. It is read before the await, while the members are sure to exist.
        const std::optional<qint64> unitType = spuType == weighedGoods ? weightUnits : countedUnits;
        const std::optional<ListGoodsUnitEntity> reply = co_await repo.listGoodsUnit(unitType);
        rows = rowsOf(reply, [](const list_goods_unit::Rows &r) {
            // A weight unit hands its description as the unit's name.
            return Row{r.unitId, r.unitName.value_or(QString()),
                       r.weightUnitDesc ? *r.weightUnitDesc : r.unitName.value_or(QString())};
        });
        break;
    }
    case CommoditySelectType::boxType: {
        const std::optional<ListGoodsBoxEntity> reply = co_await repo.listGoodsBox();
        const QString symbol = CurrencySymbol::instance().symbol();
        rows = rowsOf(reply, [&symbol](const list_goods_box::Rows &r) {
            const QString name = r.boxName.value_or(QString());
            // The price belongs to the shown text only; the editor receives the plain box name.
            return Row{r.boxId, name + QStringLiteral(" (") + symbol + boxPriceText(r.boxPrice) + QStringLiteral(")"), name};
        });
        break;
    }
    case CommoditySelectType::aredType: {
        const std::optional<QString> stallType = kitchenStalls;
        const std::optional<QStringList> everyList;
        const std::optional<ListStallEntity> reply = co_await StallApi::instance().listStall(stallType, everyList, false);
        rows = rowsOf(reply, [](const StallInfo &r) {
            return Row{r.stallId, r.stallName.value_or(QString()), r.stallName.value_or(QString())};
        });
        break;
    }
    case CommoditySelectType::tagType: {
        const std::optional<ListGoodsTagEntity> reply = co_await repo.listGoodsTag();
        rows = rowsOf(reply, [](const list_goods_tag::Rows &r) {
            return Row{r.tagId, r.tagName.value_or(QString()), r.tagName.value_or(QString())};
        });
        break;
    }
    }
    // This check has to come before any member is touched. After their awaits, the cases above use
    // only locals and shared instances for the same reason.
    if (!self)
        co_return;
    _fetching = false;
    if (rows) {
        _rows = *rows;
        _loaded = true;
    } else {
        // A failure after an earlier success keeps the old rows and does not raise the failed
        // state; only a chooser that never had a list offers the retry.
        _failed = !_loaded;
    }
    Q_EMIT updated();
}

bool CommoditySelectTypeLogic::changeSelected(int index)
{
    if (index < 0 || index >= _rows.size())
        return false;
    const Row &row = _rows.at(index);
    // A row without id cannot be chosen: the goods editor keeps ids.
    if (!row.id) {
        Q_EMIT updated();
        return false;
    }
    if (multiple()) {
        // Toggles the id in this chooser's own copy: with "a" chosen, a tap on "b" gives "a", "b",
        // and a second tap gives "a" again. The editor sees nothing of it yet, and false keeps the
        // dialog open.
        QStringList &chosen = selection();
        if (chosen.contains(*row.id))
            chosen.removeAll(*row.id);
        else
            chosen << *row.id;
        Q_EMIT updated();
        return false;
    }
    // handChoice reads row.id without testing it, relying on the check above.
    handChoice(row);
    Q_EMIT updated();
    return true;
}

void CommoditySelectTypeLogic::handChoice(const Row &row)
{
    AddCommodityLogic *editor = _editor;
    if (!editor)
        return;
    switch (seclectType) {
    case CommoditySelectType::groupType:
        editor->setGroupId(*row.id, row.name);
        break;
    case CommoditySelectType::unitType:
        editor->setGoodsUnitId(*row.id, row.name);
        break;
    case CommoditySelectType::boxType:
        editor->setBoxId(*row.id, row.name);
        break;
    default:
        break;
    }
}

void CommoditySelectTypeLogic::save()
{
    // Nothing is handed before the list has arrived: empty lists would wipe the goods' choice.
    if (!multiple() || !_loaded)
        return;
    const QStringList &chosen = selection();
    QStringList ids;
    QStringList names;
    // Walking the rows rather than the chosen ids gives the list's order and keeps ids and names
    // paired: rows A, B, C with C then A chosen hand over A, C. A chosen id that is not in the
    // list is left out.
    for (const Row &row : _rows) {
        if (row.id && chosen.contains(*row.id)) {
            ids << *row.id;
            names << row.name;
        }
    }
    handMarks(ids, names);
}

void CommoditySelectTypeLogic::handMarks(const QStringList &ids, const QStringList &names)
{
    AddCommodityLogic *editor = _editor;
    if (!editor)
        return;
    // Labels go over with their names as a list, stalls with their names as one text, such as
    // "Grill,Bar".
    if (seclectType == CommoditySelectType::tagType)
        editor->setSpuTags(ids, names);
    else
        editor->setPrintArea(ids, names.join(QLatin1Char(',')));
}

void CommoditySelectTypeLogic::open(const QString &kind, const QVariant &type)
{
    const std::optional<CommoditySelectType> named = kindOf(kind);
    seclectType = named && offers(*named) ? *named : CommoditySelectType::groupType;
    // canConvert looks at the variant's type, not its content, so a text that is no number becomes
    // 0 and leads to the counted units.
    spuType = type.isValid() && !type.isNull() && type.canConvert<qint64>() ? std::optional<qint64>(type.toLongLong())
                                                                            : std::nullopt;
    // The kind and goods type must be set before this call, because the coroutine runs at once up
    // to its first real wait and reads both. The updated below then shows the selections that
    // initData has just copied.
    fetchApi();
    initData();
    Q_EMIT updated();
}

void CommoditySelectTypeLogic::retry() { fetchApi(); }

#include "moc_commodity_select_type_logic.cpp"
