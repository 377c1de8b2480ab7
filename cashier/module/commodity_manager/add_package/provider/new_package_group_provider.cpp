/*
 * Keeps one shared list of optional groups while the group editor works on it, and decides whether
 * the list may be handed back. List operations copy _state, change the copy and pass it to
 * announce, which swaps it in and emits stateChanged. The card edits write straight into _state
 * and emit nothing. Counts are kept as typed text and read through count, so the repeat rules, the
 * preselect limit and isComplete share one reading of them. Since the list outlives an editor,
 * initList has to start an editing round and reset empties it.
 */
#include "module/commodity_manager/add_package/provider/new_package_group_provider.h"

#include "intl/messages.h"
#include "pub/entity/codes/num_selection_type.h"
#include "pub/entity/codes/package_group_codes.h"
#include "pub/ext/string_ext.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

namespace {

// The highest count and add-on price a group accepts (9999.00 in currency units).
constexpr qint64 kMostCount = 9999;
constexpr qint64 kMostAddPrice = 999900;

bool isRange(const NewPackageGroupProvider::Group &group)
{
    return group.numSelectionType == NumSelectionType::range;
}

bool isBlank(const std::optional<QString> &text) { return !text || text->isEmpty(); }

// Counted afresh from the rows on each call, so no stored total has to follow when rows are added,
// deleted or switched.
int preselectedRows(const NewPackageGroupProvider::Group &group)
{
    int n = 0;
    if (group.skuList)
        for (const auto &row : *group.skuList)
            if (row.isDefault == PackageGroupSwitch::on)
                ++n;
    return n;
}

// "[Group  2]message": the group word, the separator, the 1-based number, then the message.
void toastForGroup(int index, const char *separator, const char *key)
{
    AppToast::showToast(QStringLiteral("[") + Messages::text("group") + QString::fromLatin1(separator)
                        + QString::number(index + 1) + QStringLiteral("]") + Messages::text(key));
}

} // namespace

NewPackageGroupProvider &NewPackageGroupProvider::instance()
{
    static NewPackageGroupProvider provider;
    return provider;
}

NewPackageGroupProvider::Group NewPackageGroupProvider::newGroup()
{
    // The arguments are the pick count, the repeat switch, the selection kind and the name, in the
    // same order as in addGroupList.
    return Group(QStringLiteral("1"), QString(PackageGroupSwitch::off), QString(NumSelectionType::fixedCount),
                 QString());
}

qint64 NewPackageGroupProvider::count(const std::optional<QString> &text) { return StringExt::toInt(text).value_or(0); }

qint64 NewPackageGroupProvider::preselectLimit(const Group &group)
{
    return isRange(group) ? count(group.maxCheckNum) : count(group.checkNum);
}

void NewPackageGroupProvider::announce(QList<Group> next)
{
    // Replaces the whole list, so a reference taken earlier from group() or state()[i] must not be
    // used after this. Listeners see the finished list, never a half-made change.
    _state = std::move(next);
    Q_EMIT stateChanged();
}

void NewPackageGroupProvider::initList(const std::optional<QList<Group>> &groups)
{
    // No list starts the editor with one new group; a given list is taken as it is, so an empty
    // one stays empty.
    announce(groups ? *groups : QList<Group>{newGroup()});
}

void NewPackageGroupProvider::addGroup()
{
    QList<Group> next = _state;
    next.append(newGroup());
    announce(std::move(next));
}

void NewPackageGroupProvider::addGroupList(const QList<Group> &groups)
{
    QList<Group> next = _state;
    for (const Group &given : groups) {
        // An imported group starts as a fixed-value group of its own: no server id, no range.
        Group::Named named;
        // The pick count is kept but the maximum is not carried over: a range group of 2 to 4
        // arrives here as a fixed group of 2.
        named.skuList = given.skuList.value_or(QList<Row>{});
        named.skuNum = given.skuNum;
        next.append(Group(given.checkNum, given.isRepeatSelection, QString(NumSelectionType::fixedCount),
                          given.packageSetName, std::move(named)));
    }
    announce(std::move(next));
}

void NewPackageGroupProvider::removeGroup(int index)
{
    QList<Group> next = _state;
    // The index must lie within the list; the methods here that take one do not check it.
    next.removeAt(index);
    announce(std::move(next));
}

void NewPackageGroupProvider::changePackageName(const QString &name, int index) { _state[index].packageSetName = name; }

void NewPackageGroupProvider::setSortList(int index, const QList<Row> &rows)
{
    QList<Group> next = _state;
    next[index].skuList = rows;
    // skuNum has to follow the number of rows, because preselectToast prints it as the group's
    // goods count.
    next[index].skuNum = rows.size();
    announce(std::move(next));
}

void NewPackageGroupProvider::deleteSkuList(int index, const QString &skuId)
{
    // This refers into _state, so whatever is needed from it must be read before announce replaces
    // that list.
    const Group &old = _state[index];
    std::optional<QList<Row>> rows = old.skuList;
    // A row without an id compares as the empty text, and every row with the given id goes, not
    // just the first.
    if (rows)
        rows->removeIf([&](const Row &row) { return row.skuId.value_or(QString()) == skuId; });
    const qint64 left = rows ? rows->size() : 0;
    std::optional<QString> repeat = old.isRepeatSelection;
    // Too few goods left to fill the count without repeating one.
    if (left < count(old.maxCheckNum) || left < count(old.checkNum))
        repeat = QString(PackageGroupSwitch::on);
    Group changed = old.copyWith(repeat, rows);
    changed.skuNum = rows ? std::optional<qint64>(left) : std::nullopt;
    QList<Group> next = _state;
    next[index] = std::move(changed);
    announce(std::move(next));
}

// Sets the flag without looking at the limit; isCanAddDefault is the question to ask before
// switching a row on.
void NewPackageGroupProvider::changeSkuListDefault(int index, const QString &isDefault, const QString &skuId)
{
    const Group &old = _state[index];
    std::optional<QList<Row>> rows = old.skuList;
    if (rows)
        for (Row &row : *rows)
            if (row.skuId.value_or(QString()) == skuId)
                row = row.copyWith(isDefault);
    QList<Group> next = _state;
    next[index] = old.copyWith(std::nullopt, rows);
    announce(std::move(next));
}

QString NewPackageGroupProvider::preselectToast(int index) const
{
    const Group &group = _state[index];
    const QString least = group.checkNum.value_or(QString());
    const QString most = group.maxCheckNum.value_or(QString());
    // A range group of 2 to 4 shows the rule "2~4" and the limit "4"; a fixed group of 2 shows "2"
    // for both.
    const QString rule = isRange(group) ? least + QStringLiteral("~") + most : least;
    const QString limit = isRange(group) ? most : least;
    const QString rows = group.skuNum ? QString::number(*group.skuNum) : QString();
    return QStringLiteral("[") + Messages::text("group") + QString::number(index + 1) + QStringLiteral("]")
           + Messages::text(QStringLiteral("set_default_select_than_max_toast"), {rows, rule, limit});
}

bool NewPackageGroupProvider::isCanAddDefault(int index) const
{
    // Strictly less, as there must be room for one more: with a limit of 2, one preselected row
    // passes and two show the toast. isComplete accepts a group that is exactly at the limit.
    if (preselectedRows(_state[index]) < preselectLimit(_state[index]))
        return true;
    AppToast::showToast(preselectToast(index));
    return false;
}

// Stops at the first group that fails and shows one toast for it, so the order of the tests
// decides which message appears. A list without groups passes.
bool NewPackageGroupProvider::isComplete() const
{
    static constexpr const char *one = " ";
    static constexpr const char *two = "  ";
    for (int i = 0; i < _state.size(); ++i) {
        const Group &group = _state[i];
        const char *failed = nullptr;
        const char *separator = two;
        if (isBlank(group.packageSetName)) {
            failed = "group_name_empty";
            separator = one;
        } else if (isBlank(group.checkNum) || (isRange(group) && isBlank(group.maxCheckNum))) {
            failed = "goods_select_num_empty";
        } else if (!isRange(group) && count(group.checkNum) == 0) {
            failed = "goods_select_num_equal_0";
        } else if (count(group.checkNum) > kMostCount || count(group.maxCheckNum) > kMostCount) {
            failed = "goods_select_num_than_9999";
        } else if (isRange(group) && count(group.checkNum) >= count(group.maxCheckNum)) {
            failed = "goods_num_less_than_max";
        } else if (rowCount(group) == 0) {
            failed = "group_contain_goods_empty";
        } else if (rowCount(group) < 2) {
            failed = "group_contain_goods_2";
        } else {
            for (const Row &row : *group.skuList) {
                const qint64 price = row.addPrice.value_or(0);
                if (price < 0 || price > kMostAddPrice) {
                    failed = "add_price_range_error";
                    separator = one;
                    break;
                }
            }
        }
        if (failed) {
            toastForGroup(i, separator, failed);
            return false;
        }
        // Checked again at the end because the counts can be lowered after rows were preselected.
        if (preselectedRows(group) > preselectLimit(group)) {
            AppToast::showToast(preselectToast(i));
            return false;
        }
    }
    return true;
}

void NewPackageGroupProvider::reset() { announce({}); }

void NewPackageGroupProvider::chooseFixedValue(int index)
{
    Group &group = _state[index];
    group.numSelectionType = QString(NumSelectionType::fixedCount);
    group.checkNum = QStringLiteral("1");
    // The maximum must go: flipRepeat, isRepeatOffered and deleteSkuList read it without asking
    // for the selection kind, so a leftover 5 would still count. Without it, count gives 0.
    group.maxCheckNum.reset();
}

void NewPackageGroupProvider::chooseRange(int index)
{
    Group &group = _state[index];
    group.numSelectionType = QString(NumSelectionType::range);
    // Counts typed before are overwritten; 1 to 2 already meets the rule that the minimum is below
    // the maximum.
    group.checkNum = QStringLiteral("1");
    group.maxCheckNum = QStringLiteral("2");
}

void NewPackageGroupProvider::applyTypedCount(Group &group, qint64 typed)
{
    // The order of the two tests matters. Typing 3 with two rows turns repeats on; typing 1 with
    // no rows turns them on here and off again just below.
    if (rowCount(group) < typed)
        group.isRepeatSelection = QString(PackageGroupSwitch::on);
    // Picking one goods leaves nothing to repeat.
    if (typed <= 1)
        group.isRepeatSelection = QString(PackageGroupSwitch::off);
}

void NewPackageGroupProvider::typeCheckNum(int index, const QString &text)
{
    // The text is stored as typed, even if it is no number, so isComplete can still tell an empty
    // field from a zero.
    _state[index].checkNum = text;
    applyTypedCount(_state[index], count(text));
}

void NewPackageGroupProvider::typeMaxCheckNum(int index, const QString &text)
{
    _state[index].maxCheckNum = text;
    applyTypedCount(_state[index], count(text));
}

bool NewPackageGroupProvider::flipRepeat(int index)
{
    Group &group = _state[index];
    const int rows = rowCount(group);
    // With fewer rows than either count the switch must stay put: three rows and a range of 2 to 4
    // give 3 < 4, so nothing flips.
    if (rows < count(group.maxCheckNum) || rows < count(group.checkNum))
        return false;
    group.isRepeatSelection = QString(group.isRepeatSelection == PackageGroupSwitch::on ? PackageGroupSwitch::off
                                                                                        : PackageGroupSwitch::on);
    return true;
}

bool NewPackageGroupProvider::isRepeatOffered(int index) const
{
    const Group &group = _state[index];
    return count(group.checkNum) >= 2 || count(group.maxCheckNum) >= 2;
}

void NewPackageGroupProvider::typeAddPrice(int index, int row, const QString &text)
{
    // The group must have a goods list and the row must exist in it; neither is checked.
    Row &target = (*_state[index].skuList)[row];
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        target.addPrice = 0;
        return;
    }
    const QString fen = multiplyDecStr(trimmed, QStringLiteral("100"));
    bool ok = false;
    // Keeps the part before the decimal point, so a product of 1234.5 is stored as 1234 fen, cut
    // and not rounded. Text that is no whole number here gives 0. Negative or too high prices are
    // stored and left for isComplete to refuse.
    const qint64 whole = fen.section(QLatin1Char('.'), 0, 0).toLongLong(&ok);
    target.addPrice = ok ? whole : 0;
}

#include "moc_new_package_group_provider.cpp"
