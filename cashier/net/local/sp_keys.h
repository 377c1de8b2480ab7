#pragma once

// Every key of the device's settings store, with its value kind and the default a reader gives
// when the key is unset (or the store could not be opened). Keys are case-sensitive. A record is
// stored as its JSON text; a list of records as a list of JSON texts. "write/remove only" keys are
// never read. Read and write them through SpManager or LocalRepository only.
namespace SpKeys {

// --- Shop binding and login (all but clearTableType go in LocalRepository::cleanShopData) -------
inline constexpr const char *shopId = "shopId";                   // text, ""
inline constexpr const char *shopName = "shopName";               // text, ""
inline constexpr const char *shopType = "shopType";               // text, "" (business mode code)
inline constexpr const char *clearTableType = "clearTableType";   // text, ""
inline constexpr const char *cashierId = "cashierId";             // text, "" (null stored as "")
inline constexpr const char *deviceId = "deviceId";               // text, ""
inline constexpr const char *firstLogin = "firstLogin";           // bool, true
inline constexpr const char *rememberPsw = "rememberPsw";         // legacy, remove only
inline constexpr const char *userList = "userList";               // list of records LoginRequestEntity, empty list
inline constexpr const char *shopPaymentList = "ShopPaymentList"; // legacy list, remove or empty only
inline constexpr const char *updateTime = "updateTime";           // text "yyyy-MM-dd", ""
inline constexpr const char *electronicDevice = "electronicDevice"; // legacy, remove only
inline constexpr const char *plateNo = "plateNo";                 // bool, none (set true once)
inline constexpr const char *quickPaymentList = "QuickPaymentList"; // list of records PayTypeInfo, none
inline constexpr const char *blindScanEnabled = "blindScanEnabled";               // bool, true
inline constexpr const char *blindScanTakeoutReport = "blindScanTakeoutReport";   // bool, true
inline constexpr const char *blindScanPayment = "blindScanPayment";               // bool, false
inline constexpr const char *blindScanPaymentMode = "blindScanPaymentMode";       // text, "" ("direct"/"confirm"; "" = "confirm")
inline constexpr const char *blindScanMemberLogin = "blindScanMemberLogin";       // bool, false
inline constexpr const char *blindScanGroupVerify = "blindScanGroupVerify";       // bool, false
inline constexpr const char *blindScanProductBarcode = "blindScanProductBarcode"; // bool, true

// --- Server, network and language ---------------------------------------------------------------
inline constexpr const char *cacheKeyBaseUrl = "cache_key_base_url";     // text, default chosen by BaseUrlManager
inline constexpr const char *cacheKeyLastBuild = "cache_key_last_build"; // int, -1
inline constexpr const char *spUseHttpdns = "sp_use_httpdns";            // bool, false
inline constexpr const char *spBadCertification = "sp_bad_certification"; // bool, true (certificate switch "on")
inline constexpr const char *httpdnsCachePrefix = "httpdns_cache_";     // + host: text, HTTP-DNS cache entry
inline constexpr const char *spChanel = "SP_CHANEL";                     // text, write only
inline constexpr const char *languageCode = "languageCode";              // text, ""
inline constexpr const char *countryCode = "countryCode";                // text, ""
inline constexpr const char *selectCountry = "selectCountry";            // record, none
// The staff permission menu of a user in a shop is kept under shopId + "_" + userId (JSON text of a
// list, none): see LocalRepository::staffMenuKey.
inline constexpr const char *largeScreenSaveKey = "LargeScreenSaveKey"; // JSON text of a list, none

// --- Selling screens and settings pages ---------------------------------------------------------
inline constexpr const char *spAutoPayType = "sp_auto_pay_type";               // text, "1"
inline constexpr const char *subScreen = "subScreen";                          // text, "0" ("1" on)
inline constexpr const char *frontCamera = "frontCamera";                      // text, "" ("1" front camera)
inline constexpr const char *productCardShow = "ProductCardShow";              // bool, false
inline constexpr const char *productCardLine = "ProductCardLine";              // int, 4
inline constexpr const char *manuLabelLine = "ManuLabelLine";                  // int, 1
inline constexpr const char *orderShowType = "orderShowType";                  // text, "" ("0" list, "1" cards)
inline constexpr const char *tableRemainAmountSwitch = "tableRemainAmountSwitch"; // bool, false
inline constexpr const char *spRefundPrintOrder = "sp_refund_print_order";     // bool, false
inline constexpr const char *spRefundPrintGoods = "sp_refund_print_goods";     // text "1"/"0", ""
inline constexpr const char *mobileScanOrientation = "mobile_scan_orientation"; // bool, true
inline constexpr const char *userAgreeInstall = "user_agree_install";          // bool, false

// --- Peripherals and voice ----------------------------------------------------------------------
inline constexpr const char *electronicScaleSwitch = "electronicScaleSwitch";     // bool, false
inline constexpr const char *electronicScaleSaveKey = "electronicScaleSaveKey";   // record, none
inline constexpr const char *electronicScaleContinuousWeighSwitch = "electronicScaleContinuousWeighSwitch"; // bool, false
inline constexpr const char *spElectronicType = "sp_electronic_type";             // text, "daHua"
inline constexpr const char *digitalDisplaySwitch = "digitalDisplaySwitch";       // bool, false
inline constexpr const char *digitalDisplaySaveKey = "digitalDisplaySaveKey";     // record, none
inline constexpr const char *cashierPaymentVoicePlaySwitch = "cashierPaymentVoicePlaySwitch"; // bool, true
inline constexpr const char *orderSourceVoicePlaySwitch = "orderSourceVoicePlaySwitch";       // bool, true
inline constexpr const char *paymentCodeVoicePlaySwitch = "paymentCodeVoicePlaySwitch";       // bool, false
inline constexpr const char *win7VoicePlaySwitch = "win7VoicePlaySwitch";                     // bool, false

} // namespace SpKeys
