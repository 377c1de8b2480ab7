#pragma once

#include "module/sell_celar/sell_clear_detail/sell_clear_detail_logic.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QString>

class AddCommodityLogic;
class AddSpecificationsLogic;
Q_MOC_INCLUDE("module/commodity_manager/add_commodity/add_commodity_logic.h")
Q_MOC_INCLUDE("module/commodity_manager/add_commodity/specifications/add_specifications_logic.h")

// The sold-out page's dialogs: the stock dialog of a goods item and its release question.
namespace SellCelarDialogs {

// The goods item whose stock the dialog sets: its stock as shown where it was tapped (empty when
// it has none), its SKU, name, goods, kind and unit; `isProduct` when it came from a goods browser
// (its SKUs are then loaded to choose from).
struct StockDetailInputs {
    Q_GADGET
    Q_PROPERTY(QString stockNum MEMBER stockNum)
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(QString spuId MEMBER spuId)
    Q_PROPERTY(QString spuType MEMBER spuType)
    Q_PROPERTY(QString unitName MEMBER unitName)
    Q_PROPERTY(bool isProduct MEMBER isProduct)
public:
    QString stockNum;
    QString skuId;
    QString goodsName;
    QString spuId;
    QString spuType;
    QString unitName;
    bool isProduct = false;
};

// The release question of the open stock dialog, whose controller sends the release.
struct ReleaseInputs {
    Q_GADGET
    Q_PROPERTY(bool isProduct MEMBER isProduct)
    Q_PROPERTY(SellClearDetailLogic *detailLogic MEMBER detailLogic)
public:
    bool isProduct = false;
    SellClearDetailLogic *detailLogic = nullptr;
};

// The goods editor's stock dialog of one specification: whether its name is shown, the
// specification as its JSON text, "simple" (the single goods form) or "list" (the variants list),
// the goods' kind, the goods editor the settings go to and, from the variants list, the variants
// editor that stores them.
struct StockEditInputs {
    Q_GADGET
    Q_PROPERTY(bool showPropertyName MEMBER showPropertyName)
    Q_PROPERTY(QString property MEMBER property)
    Q_PROPERTY(QString specificationsType MEMBER specificationsType)
    Q_PROPERTY(QString spuType MEMBER spuType)
    Q_PROPERTY(AddCommodityLogic *editor MEMBER editor)
    Q_PROPERTY(AddSpecificationsLogic *specs MEMBER specs)
public:
    bool showPropertyName = false;
    QString property;
    QString specificationsType = QStringLiteral("simple");
    QString spuType;
    AddCommodityLogic *editor = nullptr;
    AddSpecificationsLogic *specs = nullptr;
};

// Each a fresh controller per opening, released with the dialog.
extern const DialogKind<StockDetailInputs, void> stockDetail;
extern const DialogKind<StockEditInputs, void> stockEdit;
extern const DialogKind<ReleaseInputs, void> release;

void add();
} // namespace SellCelarDialogs
