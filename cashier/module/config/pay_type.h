#pragma once

// The voucher kinds of the payment dialogs that the payment-code helpers map to.
enum class PayType { voucher, tiktok, kWai, taoBao, zfb };
