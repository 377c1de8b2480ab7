#pragma once

// What a selling page does with a product barcode that blind scanning left to it: the goods of the
// barcode go into the cart being served, like a tapped goods card.

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace BlindScanHandler {
// Looks the SKU up by barcode in the goods cache. Unknown barcode: "goods_not_found_by_barcode"
// and `fallback` with the code; a SKU whose goods are not cached: "coupon_sku_no_tips" and
// `fallback`; a barcode of two or more goods: `fallback` alone. Otherwise the line is built with
// that SKU and barcode and added ("goods_add_fail_tips" when it cannot be). The focused input
// field gives up its text either way once the goods were found.
QCoro::Task<> handleProductBarcode(QString code, std::function<void(const QString &)> fallback);
} // namespace BlindScanHandler
