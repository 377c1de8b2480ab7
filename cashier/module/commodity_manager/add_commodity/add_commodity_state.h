#pragma once

#include "module/commodity_manager/add_commodity/focus_node.h"
#include "pub/entity/request/create_goods_request_entity.h"
#include "pub/widget/text_editing_controller.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The goods (ordinary or weighed) that the goods editor creates or changes, with the text models
// and focus of the editor's ten text fields. An absent value is sent as null.
struct AddCommodityState {
    // The goods types the editor makes ("spuType"); absent is a new goods never switched to weighed.
    static constexpr qint64 ordinaryType = 0;
    static constexpr qint64 weighedType = 2;
    // "status": on sale / off sale.
    static constexpr qint64 onSale = 1;
    static constexpr qint64 offSale = 2;
    // The integer switches ("isPrint", "isShowInPhone", "changeDiscount").
    static constexpr qint64 switchOn = 1;
    static constexpr qint64 switchOff = 0;
    // The text switches ("isVariablePrice", "isFixedPrice").
    static inline const QString textOn = QStringLiteral("1");
    static inline const QString textOff = QStringLiteral("0");

    QString name;
    QString groupId;
    std::optional<QString> groupName;
    QString goodsUnitId;
    std::optional<QString> goodsUnitName;
    // Never empty; in single-variant mode only the first entry counts.
    QList<RequestSaleProperty> salePropertyList{RequestSaleProperty(0)};
    bool isVariousSpec = false;
    std::optional<qint64> spuType;
    qint64 status = onSale;
    std::optional<qint64> isPrint;
    qint64 isShowInPhone = switchOn;
    qint64 changeDiscount = switchOn;
    std::optional<QString> isVariablePrice = textOff;
    QString isFixedPrice = textOff;
    std::optional<QString> spuPinyinCode;
    std::optional<QString> description;
    QStringList spuImage;
    std::optional<QString> spuBoxNum = QStringLiteral("1");
    std::optional<QString> boxId;
    std::optional<QString> boxName;
    std::optional<qint64> saleMinNum;
    std::optional<qint64> saleMaxNum;
    std::optional<double> saleMinWeight;
    std::optional<QStringList> spuTags;
    std::optional<QString> spuTagNames;
    std::optional<QStringList> printArea;
    std::optional<QString> printAreaNames;
    std::optional<QList<RequestAttachSpu>> attachSpuList;
    std::optional<QString> attachGroupNames;
    std::optional<QList<RequestMethodGroup>> methodGroupList;
    std::optional<QString> methodGroupNames;
    std::optional<QString> spuId;

    // The ten text fields, always in this order.
    TextEditingController *nameController;
    TextEditingController *salePriceController;
    TextEditingController *vipPriceController;
    TextEditingController *crossedPriceController;
    TextEditingController *saleMinNumController;
    TextEditingController *spuBoxNumController;
    TextEditingController *descriptionController;
    TextEditingController *spuPinyinCodeController;
    TextEditingController *saleMaxNumController;
    TextEditingController *barcodeController;
    FocusNode *nameFocusNode;
    FocusNode *salePriceFocusNode;
    FocusNode *vipPriceFocusNode;
    FocusNode *crossedPriceFocusNode;
    FocusNode *saleMinNumFocusNode;
    FocusNode *spuBoxNumFocusNode;
    FocusNode *descriptionFocusNode;
    FocusNode *spuPinyinCodeFocusNode;
    FocusNode *saleMaxNumFocusNode;
    FocusNode *barcodeFocusNode;

    // The text models and focus nodes belong to `owner` (the controller).
    explicit AddCommodityState(QObject *owner);

    std::array<TextEditingController *, 10> controllers() const;
    std::array<FocusNode *, 10> focusNodes() const;
    bool isWeighed() const { return spuType == weighedType; }
    RequestSaleProperty &spec0() { return salePropertyList.first(); }
    const RequestSaleProperty &spec0() const { return salePropertyList.first(); }

    // Takes the focus from the ten fields, then releases the focus nodes, then the text models.
    void close();
    bool isClosed() const { return _closed; }

private:
    bool _closed = false;
};
