#pragma once

// What a selling page does with a customer's payment code read by the scanner while no text field
// had focus: the shop chooses whether such a code is collected at once or only after the cashier
// confirmed the amount ("blindScanPaymentMode": "direct" or "confirm", empty meaning "confirm").

#include <QString>

#include <functional>

namespace BlindScanHandler {

// `pay` takes the code and the amount (fen). It runs at once in "direct" mode; otherwise after the
// cashier confirmed the amount in a two-button alert, and never when the alert is cancelled.
void handlePaymentCode(qint64 amount, const QString &code, std::function<void(const QString &code, qint64 amount)> pay);

} // namespace BlindScanHandler
