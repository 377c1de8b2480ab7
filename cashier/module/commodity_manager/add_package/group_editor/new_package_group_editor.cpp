/*
 * Serves the views that edit optional groups by turning calls with a card and row index into
 * changes on one shared provider, which holds the list. Calls that take an index check it against
 * the current list first, so a late call for a removed group does nothing. The list is filled at
 * opening, changed through the provider and reset on completion or dismissal. Both pickers belong
 * to the set-meal editor given at opening and are reached through it.
 */
#include "module/commodity_manager/add_package/group_editor/new_package_group_editor.h"

#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "pub/entity/codes/num_selection_type.h"
#include "pub/entity/codes/package_group_codes.h"
#include "utils/key_board_utils.h"

#include <QPointer>

namespace {
// Digits and the point, as the character pattern of the price filter.
const QString amountCharacters = QStringLiteral("[0-9.]");
} // namespace

NewPackageGroupEditor::NewPackageGroupEditor()
{
    connect(&provider(), &NewPackageGroupProvider::stateChanged, this, &NewPackageGroupEditor::stateChanged);
}

NewPackageGroupEditor &NewPackageGroupEditor::instance()
{
    static NewPackageGroupEditor editor;
    return editor;
}

NewPackageGroupEditor *NewPackageGroupEditor::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function static, so the QML engine must not own it; otherwise the engine
    // could delete it when it shuts down.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QList<NewPackageGroupEditor::Row> NewPackageGroupEditor::dropped(const QList<Row> &rows, int from, int gap)
{
    if (from < 0 || from >= rows.size())
        return rows;
    // Keeps the insertion below within the list when a drop lands outside the rows.
    gap = std::clamp(gap, 0, int(rows.size()));
    QList<Row> out = rows;
    const Row taken = out.takeAt(from);
    // Taking the row out moves the later gaps down by one. With A B C D, dropping row 0 at gap 2
    // inserts at 1 and gives B A C D; dropping row 3 at gap 1 inserts at 1 and gives A D B C. The
    // gaps on either side of the row itself leave the order unchanged.
    out.insert(from < gap ? gap - 1 : gap, taken);
    return out;
}

QString NewPackageGroupEditor::addPriceText(const std::optional<qint64> &fen)
{
    if (!fen || *fen == 0)
        return QString();
    // 1250 fen gives "12.50" and 5 fen gives "0.05".
    return QString::number(double(*fen) / 100.0, 'f', 2);
}

bool NewPackageGroupEditor::hasRow(int index, int row) const
{
    if (!has(index))
        return false;
    // The goods list is optional: a group without one has no rows, so row edits on it are ignored.
    const auto &rows = provider().state()[index].skuList;
    return rows && row >= 0 && row < rows->size();
}

QVariantMap NewPackageGroupEditor::card(int index) const
{
    if (!has(index))
        return {};
    const Group &group = provider().state()[index];
    const bool range = group.numSelectionType == NumSelectionType::range;
    QVariantList rows;
    if (group.skuList)
        for (const Row &row : *group.skuList)
            rows << QVariantMap{{QStringLiteral("name"), row.skuName.value_or(QString())},
                                {QStringLiteral("price"), addPriceText(row.addPrice)},
                                {QStringLiteral("preselected"), row.isDefault == PackageGroupSwitch::on}};
    // An absent goods list and an empty one both have rowCount 0; hasTable tells them apart, being
    // true for the empty list.
    return {{QStringLiteral("name"), group.packageSetName.value_or(QString())},
            {QStringLiteral("range"), range},
            {QStringLiteral("typeKey"), range ? QStringLiteral("select_by_range") : QStringLiteral("select_by_fixed_value")},
            {QStringLiteral("rowCount"), group.skuList ? int(group.skuList->size()) : 0},
            {QStringLiteral("checkNum"), group.checkNum.value_or(QString())},
            {QStringLiteral("maxCheckNum"), group.maxCheckNum.value_or(QString())},
            {QStringLiteral("repeatShown"), provider().isRepeatOffered(index)},
            {QStringLiteral("repeatOn"), group.isRepeatSelection == PackageGroupSwitch::on},
            {QStringLiteral("hasTable"), group.skuList.has_value()},
            {QStringLiteral("rows"), rows}};
}

void NewPackageGroupEditor::open(const QVariant &optionalGroupList, AddCommodityPackageLogic *setMeal)
{
    _setMeal = setMeal;
    provider().initList(SelectOptionalCommodityLogic::groupsOf(optionalGroupList));
}

void NewPackageGroupEditor::addGroup() { provider().addGroup(); }

void NewPackageGroupEditor::removeGroup(int index)
{
    if (has(index))
        provider().removeGroup(index);
}

void NewPackageGroupEditor::changeName(int index, const QString &name)
{
    if (has(index))
        provider().changePackageName(name, index);
}

void NewPackageGroupEditor::chooseType(int index, bool range)
{
    if (!has(index))
        return;
    if (range)
        provider().chooseRange(index);
    else
        provider().chooseFixedValue(index);
    Q_EMIT cardChanged(index);
}

void NewPackageGroupEditor::typeCount(int index, const QString &text, bool maximum)
{
    if (!has(index))
        return;
    if (maximum)
        provider().typeMaxCheckNum(index, text);
    else
        provider().typeCheckNum(index, text);
    Q_EMIT cardChanged(index);
}

void NewPackageGroupEditor::flipRepeat(int index)
{
    // The index is checked before the provider is asked, and the card is redrawn only if the
    // provider reports a flip.
    if (has(index) && provider().flipRepeat(index))
        Q_EMIT cardChanged(index);
}

void NewPackageGroupEditor::typeAddPrice(int index, int row, const QString &text)
{
    if (hasRow(index, row))
        provider().typeAddPrice(index, row, text);
}

void NewPackageGroupEditor::togglePreselect(int index, int row)
{
    if (!hasRow(index, row))
        return;
    const Row &line = (*provider().state()[index].skuList)[row];
    const bool preselected = line.isDefault == PackageGroupSwitch::on;
    // Copied out, as is the flag above, because the change below works on the list that this row's
    // reference points into.
    const QString skuId = line.skuId.value_or(QString());
    // The provider's limit on preselected goods is asked only when switching one on; switching off
    // skips it.
    if (!preselected && !provider().isCanAddDefault(index))
        return;
    provider().changeSkuListDefault(index, QString(preselected ? PackageGroupSwitch::off : PackageGroupSwitch::on),
                                    skuId);
}

void NewPackageGroupEditor::deleteRow(int index, int row)
{
    // The row number only finds the goods; the provider deletes by SKU id.
    if (hasRow(index, row))
        provider().deleteSkuList(index, (*provider().state()[index].skuList)[row].skuId.value_or(QString()));
}

void NewPackageGroupEditor::dropRow(int index, int from, int gap)
{
    // Only the dragged row needs checking here, since the gap is clamped when the new order is
    // built. The provider receives the whole reordered list.
    if (hasRow(index, from))
        provider().setSortList(index, dropped(*provider().state()[index].skuList, from, gap));
}

QVariantMap NewPackageGroupEditor::filterAmount(const QString &oldText, const QString &newText, int caret) const
{
    return AddCommodityLogic::filterText(amountCharacters, true, oldText, newText, caret);
}

// A QCoro task starts at once and runs on after its handle is dropped, so the view can call this
// as a plain method and does not wait for the picker.
void NewPackageGroupEditor::pickGoods(int index) { pickGoodsFor(index); }

QCoro::Task<> NewPackageGroupEditor::pickGoodsFor(int index)
{
    if (!has(index) || !_setMeal)
        co_return;
    // A copy, so the picker does not depend on the live list while it is open. A group without a
    // list is handed in as an empty one.
    const std::optional<QList<Row>> current = provider().state()[index].skuList.value_or(QList<Row>());
    // None leaves the group's goods as they were, while an empty confirmed list replaces them with
    // nothing.
    const std::optional<QList<Row>> picked =
        co_await _setMeal->fixedPicker()->pick(SelectGoodsType::newGroupType, current);
    // The group may have gone while the picker was open.
    if (picked && has(index))
        provider().setSortList(index, *picked);
}

void NewPackageGroupEditor::pickGroups() { pickStoredGroups(); }

QCoro::Task<> NewPackageGroupEditor::pickStoredGroups()
{
    if (!_setMeal)
        co_return;
    const std::optional<QList<Group>> picked = co_await _setMeal->optionalPicker()->pick();
    if (picked)
        provider().addGroupList(*picked);
}

bool NewPackageGroupEditor::complete()
{
    if (!provider().isComplete())
        return false;
    // The handover comes before the reset, so the set-meal editor receives the groups that just
    // passed the check.
    if (_setMeal)
        _setMeal->optionalPicker()->setData(provider().state());
    provider().reset();
    return true;
}

// Skips the completeness check, so half-filled groups can be abandoned.
void NewPackageGroupEditor::dismiss() { provider().reset(); }

void NewPackageGroupEditor::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

#include "moc_new_package_group_editor.cpp"
