#pragma once

// Turns one goods entry (a tapped goods card, a scanned barcode, a verified group-buy voucher) into
// a cart line and puts it into the cart being served: the dine-in cart, the pay-first counter's
// cart or the fast-food screen's cart, directly or through the options dialog. Every selling
// screen adds goods through here; all of it runs on the UI thread.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The optional inputs of initSpu2GoodsDetail.
struct InitGoodsDetailOptions {
    std::optional<goods_spu::SkuList> sku;      // the SKU to use; else the default one
    QString skuBarcode;               // a scanned SKU barcode
    std::optional<int> couponNum;     // voucher goods: the voucher count
    QString itemId;                   // voucher goods: the voucher goods id
    QString verificationRecordId;     // voucher goods: the verification record
    bool isFromQuickMeal = false;     // the caller is the fast-food screen
};

class InitGoodsDetail {
public:
    // Builds the line and routes it: true when it was added or handed to the options dialog,
    // false when it was refused (a toast says why).
    static QCoro::Task<bool> initSpu2GoodsDetail(SpuList goods, InitGoodsDetailOptions options = {});
    // Whether the options dialog is needed for this goods (and scanned barcode).
    static bool isOpen(const GoodsSpuEntityDetail &detail, const QString &skuBarcode);
    // Whether the newest line of the current cart is a plain line.
    static bool isSimpleSpu(bool isFromQuickMeal = false);
    // Fast-food cart: raises the line of the same SKU, else adds the line.
    static void simpleSpu(GoodsInfo line);
    // Puts a line into the fast-food cart and refreshes what depends on it.
    static void addGoodsInfoToShoppingTrolley(GoodsInfo line);

    // Tests of the screens that hand goods on record the hand-off here; unset (the program),
    // initSpu2GoodsDetail builds the line itself.
    using HandOff = std::function<QCoro::Task<bool>(SpuList, InitGoodsDetailOptions)>;
    static void setHandOffForTest(HandOff handOff);
};
