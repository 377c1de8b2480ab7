#pragma once

// The stock dialog's controller: loads one SKU's stock record (and, opened from a goods browser,
// the goods' SKUs to choose from), edits its settings as every stock dialog does, and saves or
// releases through one request.

#include "module/sell_celar/sell_clear_detail/stock_form_logic.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/query_sku_stock_Info_entity.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class SellClearDetailLogic : public StockFormLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the stock dialog")
    // The SKU chips: {skuId, name, chosen}; empty unless the goods has more than one SKU.
    Q_PROPERTY(QVariantList skuChips READ skuChips NOTIFY updated)
    Q_PROPERTY(QStringList packageNames READ packageNames NOTIFY updated)
    Q_PROPERTY(QString minimumSaleNote READ minimumSaleNote NOTIFY updated)
    Q_PROPERTY(bool isPackage READ isPackage NOTIFY updated)
    Q_PROPERTY(bool showRelease READ showRelease NOTIFY updated)
    // Whether the items to save name a SKU, and no save is under way.
    Q_PROPERTY(bool canSave READ canSave NOTIFY updated)
    Q_PROPERTY(bool saving READ saving NOTIFY updated)
public:
    explicit SellClearDetailLogic(QObject *parent = nullptr);
    ~SellClearDetailLogic() override;

    // The dialog's opening with its opener's values ("stockNum", "skuId", "goodsName", "spuId",
    // "spuType", "unitName", "isProduct"): the goods' SKUs when it came from a goods browser, then
    // the stock record.
    Q_INVOKABLE void open(const QVariantMap &args);
    QCoro::Task<> fetchApi(QString skuId, QString spuId);
    QCoro::Task<> loadGoodsDetail(QString spuId);

    void setSelectSkuIdList(const std::optional<QList<goods_spu::SkuList>> &skus);
    Q_INVOKABLE void changeSelectSkuIdList(const QString &skuId);

    // The buttons: confirm (asks the sold-out right) and release (asks the release right, then
    // the release dialog).
    Q_INVOKABLE void submit();
    Q_INVOKABLE void release();
    QCoro::Task<> submitSellClear();
    QCoro::Task<> secureSellClear();
    // The save: the settings ("1") or the release ("2") of the chosen SKUs. Answers whether the
    // server took it.
    QCoro::Task<bool> setStockInfo(QString stockType, bool isProduct);
    Q_INVOKABLE void saveStock(const QString &stockType, bool isProduct);

    const std::optional<QuerySkuStockInfoEntity> &stockInfoEntity() const { return _stockInfoEntity; }
    QStringList selectSkuIdList() const { return _selectSkuIdList; }
    bool hasZeroStockSku() const { return _hasZeroStockSku; }
    QVariantList skuChips() const;
    QStringList packageNames() const;
    QString minimumSaleNote() const;
    bool isPackage() const;
    bool isWeighed() const override;
    QString releasePattern() const override;
    bool showRelease() const { return _openerHasStock || _hasZeroStockSku; }
    bool canSave() const;
    bool saving() const { return _saving; }

Q_SIGNALS:
    // The save went through: the dialog closes.
    void closeRequested();

private:
    // The SKU ids the items are for: the chosen ones, else the loaded record's (none: null).
    QList<std::optional<QString>> _itemSkuIds() const;

    std::optional<QuerySkuStockInfoEntity> _stockInfoEntity;
    std::shared_ptr<GoodsSpuEntityDetail> _goodsDetail;
    QStringList _selectSkuIdList;
    bool _hasZeroStockSku = false;
    bool _saving = false;
    // The opener's values.
    bool _openerHasStock = false;
    bool _isProduct = false;
    QString _spuId;
    QString _spuType;
    QString _unitName;
};
