#include "module/aa_pay/provider/aa_pay_providers.h"

AaPayProviders &AaPayProviders::instance()
{
    static AaPayProviders *providers = new AaPayProviders();
    return *providers;
}

void AaPayProviders::setBillModelList(QList<BillData> bills)
{
    _billModelList = std::move(bills);
    Q_EMIT billModelListChanged();
}

void AaPayProviders::setAaPayGoodsList(QList<GoodsInfo> lines)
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
    if (_aaPayBusiOrderId == busiOrderId)
        return;
    _aaPayBusiOrderId = busiOrderId;
    Q_EMIT aaPayBusiOrderIdChanged();
}

void AaPayProviders::setBillSwitchBarIndex(int index)
{
    if (_billSwitchBarIndex == index)
        return;
    _billSwitchBarIndex = index;
    Q_EMIT billSwitchBarIndexChanged();
}

const BillData *AaPayProviders::shownBill() const
{
    if (_billModelList.isEmpty())
        return nullptr;
    const int index = _billSwitchBarIndex >= 0 && _billSwitchBarIndex < _billModelList.size()
                          ? _billSwitchBarIndex
                          : int(_billModelList.size()) - 1;
    return &_billModelList.at(index);
}
