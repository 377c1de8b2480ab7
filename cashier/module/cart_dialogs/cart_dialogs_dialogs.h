#pragma once

#include "module/cart_dialogs/update_dishes_dialog_logic.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/order/place_order_result.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>

// The cart line's dialogs: returning a dish, the quantity and the price of a line, the label rows,
// the weighing unit's rule, the free-text remarks and the list of goods that changed on the server.
namespace CartDialogsDialogs {

// The line a dish is returned from.
struct ReturnDishesInputs {
    Q_GADGET
    // Read-only: a cart line has no equality for a written property to compare against.
    Q_PROPERTY(GoodsInfo goodsInfo MEMBER goodsInfo CONSTANT)
public:
    GoodsInfo goodsInfo;
};

// The line whose quantity changes, as its record's JSON text.
struct UpdateDishesInputs {
    Q_GADGET
    Q_PROPERTY(QString goodsInfo MEMBER goodsInfo)
public:
    QString goodsInfo;
};

// The line whose price changes: its shown name, its price in fen, its SKU and SPU ids.
struct EditPriceInputs {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 price MEMBER price)
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString spuId MEMBER spuId)
public:
    QString name;
    qint64 price = 0;
    QString skuId;
    QString spuId;
};

// The rows a label prints, as chosen so far.
struct LabelRowsInputs {
    Q_GADGET
    Q_PROPERTY(int lineCount MEMBER lineCount)
public:
    int lineCount = 1;
};

// The weighing unit whose rule is added.
struct UnitRuleInputs {
    Q_GADGET
    Q_PROPERTY(QString unitId MEMBER unitId)
    Q_PROPERTY(QString unitName MEMBER unitName)
public:
    QString unitId;
    QString unitName;
};

// A free-text remark: the hint's translation key, the longest text (0: no limit) and the title.
struct RemarkInputs {
    Q_GADGET
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(int textLenth MEMBER textLenth)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString hint = QStringLiteral("pleaseEnterTheRemark");
    int textLenth = 0;
    QString title;
};

// A common remark preset: the same dialog with the presets' hint and limit.
struct CommonRemarkInputs {
    Q_GADGET
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(int textLenth MEMBER textLenth)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString hint = QStringLiteral("please_input_common_remark");
    int textLenth = 50;
    QString title;
};

// The goods that could not be ordered because they changed on the server.
struct ChangedGoodsInputs {
    Q_GADGET
    // Read-only: the entries have no equality for a written property to compare against.
    Q_PROPERTY(QList<PlaceOrderResult::ErrSkuList> goods MEMBER goods CONSTANT)
public:
    QList<PlaceOrderResult::ErrSkuList> goods;
};

// Returning a dish from the line, beside the operation column: {refundGoods, remark} once
// confirmed. Its controller is made for each opening.
extern const DialogKind<ReturnDishesInputs, QVariantMap> returnDishes;
// The line's new quantity; its controller is made for each opening.
extern const DialogKind<UpdateDishesInputs, DialogResult> updateDishes;
// The line's new price in fen as text, once the server took it.
extern const DialogKind<EditPriceInputs, QString> editPrice;
// The rows a label prints.
extern const DialogKind<LabelRowsInputs, qint64> labelRows;
// The weighing unit's rule, saved on the server.
extern const DialogKind<UnitRuleInputs, qint64> unitRule;
// A remark typed against the view it is opened for.
extern const DialogKind<RemarkInputs, QString> remark;
// A common remark preset typed in the middle of the screen.
extern const DialogKind<CommonRemarkInputs, QString> commonRemark;
// The changed goods; both buttons close it. Its controller is made from the list for each opening.
extern const DialogKind<ChangedGoodsInputs, void> changedGoods;

void add();
} // namespace CartDialogsDialogs
