/*
 * Holds the split as shared pointers to constant lists: a setter swaps the pointer and then emits
 * its signal, and whoever took the former list can go on reading it. The list setters emit on
 * every call, while the flag, id and index setters return early when the value is the same.
 * Indexes are stored unchecked and tested against the lists only when a bill is looked up.
 */
#include "module/aa_pay/provider/aa_pay_providers.h"

#include "intl/messages.h"

#include <algorithm>

namespace {
// Gives billModelList(), which returns a reference, an object that outlives the call when the
// pointer is null.
const QList<BillData> &noBills()
{
    static const QList<BillData> empty;
    return empty;
}
const QList<GoodsInfo> &noLines()
{
    static const QList<GoodsInfo> empty;
    return empty;
}
} // namespace

AaPayProviders &AaPayProviders::instance()
{
    static AaPayProviders *providers = new AaPayProviders();
    return *providers;
}

// Members are initialised in the order of their declaration, so _orderBillList must stay declared
// before _oldOrderBillList, which copies its pointer.
AaPayProviders::AaPayProviders()
    // The editor's two lists start as one list: nothing has been edited before anything is loaded.
    : _billModelList(makeBills({})), _orderBillList(makeBills({})), _oldOrderBillList(_orderBillList),
      _selectedGoods(std::make_shared<const QList<AaGoodsLine>>())
{
}

QString AaPayProviders::billLabel(const std::optional<QString> &billName)
{
    static const QString serverWord = QStringLiteral("账单");
    QString name = billName.value_or(QString());
    // Only a leading word is cut; a bill without a name gets the label word alone.
    if (name.startsWith(serverWord))
        name.remove(0, serverWord.size());
    return Messages::text(QStringLiteral("aa_bill")) + name;
}

AaBillList AaPayProviders::makeBills(QList<BillData> bills)
{
    return std::make_shared<const QList<BillData>>(std::move(bills));
}

AaGoodsLines AaPayProviders::makeLines(QList<GoodsInfo> lines)
{
    return std::make_shared<const QList<GoodsInfo>>(std::move(lines));
}

AaGoodsLine AaPayProviders::lineAt(const AaGoodsLines &lines, int index)
{
    if (!lines || index < 0 || index >= lines->size())
        return nullptr;
    // This constructor shares the ownership of the list but points at the element, so the same
    // index of the same list gives the same address each time.
    return AaGoodsLine(lines, &lines->at(index));
}

const QList<BillData> &AaPayProviders::billModelList() const
{
    return _billModelList ? *_billModelList : noBills();
}

void AaPayProviders::setBillModelList(QList<BillData> bills)
{
    _billModelList = makeBills(std::move(bills));
    Q_EMIT billModelListChanged();
}

const QList<GoodsInfo> &AaPayProviders::aaPayGoodsList() const
{
    return _aaPayGoodsList ? *_aaPayGoodsList : noLines();
}

void AaPayProviders::setAaPayGoodsList(QList<GoodsInfo> lines) { setAaPayGoodsLines(makeLines(std::move(lines))); }

void AaPayProviders::setAaPayGoodsLines(AaGoodsLines lines)
{
    _aaPayGoodsList = std::move(lines);
    Q_EMIT aaPayGoodsListChanged();
}

void AaPayProviders::setAaPayBillFlag(bool split)
{
    if (_aaPayBillFlag == split)
        return;
    _aaPayBillFlag = split;
    Q_EMIT aaPayBillFlagChanged();
}

void AaPayProviders::setAaPayBusiOrderId(const QString &busiOrderId)
{
    // QString compares null and empty as equal, but a null id means none here, so a change between
    // the two is tested separately.
    if (_aaPayBusiOrderId == busiOrderId && _aaPayBusiOrderId.isNull() == busiOrderId.isNull())
        return;
    _aaPayBusiOrderId = busiOrderId;
    Q_EMIT aaPayBusiOrderIdChanged();
}

void AaPayProviders::changeBusiOrderId(const QString &busiOrderId, bool isClear)
{
    setAaPayBusiOrderId(busiOrderId);
    if (!isClear)
        return;
    setBillModelList({});
    setAaPayGoodsList({});
    setBillSwitchBarIndex(0);
}

void AaPayProviders::setBillSwitchBarIndex(int index)
{
    if (_billSwitchBarIndex == index)
        return;
    _billSwitchBarIndex = index;
    Q_EMIT billSwitchBarIndexChanged();
}

int AaPayProviders::shownBillIndex() const
{
    const qsizetype count = billModelList().size();
    if (count == 0)
        return -1;
    // Any index outside the list falls back to the last bill: with three bills, both 5 and -1 give
    // 2. The stored index stays as it is.
    return _billSwitchBarIndex >= 0 && _billSwitchBarIndex < count ? _billSwitchBarIndex : int(count) - 1;
}

const BillData *AaPayProviders::shownBill() const
{
    const int index = shownBillIndex();
    return index < 0 ? nullptr : &billModelList().at(index);
}

void AaPayProviders::setOrderBillList(AaBillList bills)
{
    // Each null passed in makes a new empty list, and editorChanged() compares pointers, so two
    // null calls do not give equal lists.
    _orderBillList = bills ? std::move(bills) : makeBills({});
    Q_EMIT orderBillListChanged();
}

void AaPayProviders::setOldOrderBillList(AaBillList bills)
{
    _oldOrderBillList = bills ? std::move(bills) : makeBills({});
    Q_EMIT oldOrderBillListChanged();
}

void AaPayProviders::setBillSwitchOrder(std::optional<int> index)
{
    // None and 0 count as different here, although currentIndex() reads both as 0.
    if (_billSwitchOrder == index)
        return;
    _billSwitchOrder = index;
    Q_EMIT billSwitchOrderChanged();
}

const BillData *AaPayProviders::currentEditorBill() const
{
    const int index = currentIndex();
    if (!_orderBillList || index < 0 || index >= _orderBillList->size())
        return nullptr;
    return &_orderBillList->at(index);
}

void AaPayProviders::setSelectedGoodsList(AaSelectedLines lines)
{
    // Never left null: changeSelectedGoods() and isSelected() dereference it without a test.
    _selectedGoods = lines ? std::move(lines) : std::make_shared<const QList<AaGoodsLine>>();
    Q_EMIT selectedGoodsListChanged();
}

void AaPayProviders::changeSelectedGoods(const AaGoodsLine &line)
{
    if (!line)
        return;
    QList<AaGoodsLine> copy = *_selectedGoods;
    const auto at = std::find_if(copy.begin(), copy.end(), [&](const AaGoodsLine &l) { return l.get() == line.get(); });
    if (at != copy.end())
        copy.erase(at);
    else
        copy << line;
    setSelectedGoodsList(std::make_shared<const QList<AaGoodsLine>>(std::move(copy)));
}

void AaPayProviders::clearList() { setSelectedGoodsList(nullptr); }

bool AaPayProviders::isSelected(const GoodsInfo *line) const
{
    for (const AaGoodsLine &l : *_selectedGoods)
        if (l.get() == line)
            return true;
    return false;
}

#include "moc_aa_pay_providers.cpp"
