#pragma once

// What a selling page does with a code that blind scanning (the scanner typing while no text field
// had focus) left to it: a customer's payment code, or a product barcode.

#include "module/scanner/blind_scan_types.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace BlindScanHandler {

// The shop chooses whether a payment code is collected at once or only after the cashier confirmed
// the amount ("blindScanPaymentMode": "direct" or "confirm", empty meaning "confirm").
// `pay` takes the code and the amount (fen). It runs at once in "direct" mode; otherwise after the
// cashier confirmed the amount in a two-button alert, and never when the alert is cancelled.
void handlePaymentCode(qint64 amount, const QString &code, std::function<void(const QString &code, qint64 amount)> pay);

// The goods of a product barcode go into the cart being served, like a tapped goods card.
// Looks the SKU up by barcode in the goods cache. Unknown barcode: "goods_not_found_by_barcode"
// and `fallback` with the code; a SKU whose goods are not cached: "coupon_sku_no_tips" and
// `fallback`; a barcode of two or more goods: `fallback` alone. Otherwise the line is built with
// that SKU and barcode and added ("goods_add_fail_tips" when it cannot be). The focused input
// field gives up its text either way once the goods were found.
QCoro::Task<> handleProductBarcode(QString code, std::function<void(const QString &)> fallback);

// A group-buy voucher scanned on an ordering view: once the platform is bound and the shop has its
// voucher method, the voucher is verified before ordering and its goods go into the cart.
QCoro::Task<> handleGroupFirstVerify(QString code, GroupBuyPlatform platform);

// A group-buy voucher scanned while paying: once the platform is bound and the shop has its voucher
// method, `action` gets that method and the code (the checkout's voucher verification).
using VoucherAction = std::function<void(const PayTypeInfo &payType, const QString &code)>;
QCoro::Task<> handleGroupAfterVerify(QString code, VoucherAction action, GroupBuyPlatform platform);

// The voucher method of the shop whose "paymentType" is `paymentType`; none when the shop has none.
std::optional<PayTypeInfo> _getPayTypeInfoByPaymentType(const QString &paymentType);
// The translated platform name.
QString _getPlatformName(GroupBuyPlatform platform);

} // namespace BlindScanHandler
