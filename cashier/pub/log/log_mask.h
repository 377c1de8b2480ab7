#pragma once

#include <QString>

// Masks customer data and secrets in a log text before it reaches a log file. The text is scanned
// once, left to right, so a message of any size costs time in proportion to its length; masking
// keeps the length, and masking a masked text changes nothing.
//
// What is masked:
// - the value that follows a key naming a phone or mobile number ("mobile", "userPhone",
//   "memberTel", ...): the first 3 and the last 4 characters stay when it has 8 or more, else all
//   of it goes;
// - the value that follows a key naming a payment, voucher or authorisation code ("authCode",
//   "payCode", "couponCode", "couponCodeList", "encryptedCode", "verifyCode", "qrCode", "barCode",
//   "cardNo", "voucherNo", ...; not "payTypeCode"): the first and last 4 characters stay when it
//   has 12 or more, 2 and 2 from 8, else all of it goes; under the plain key "code" only a value of
//   6 or more characters holding a digit (reply and status codes such as "00" or 200 stay);
// - the value that follows a key naming a secret ("loginPwd", "password", "accessToken", ...):
//   all of it;
// - the "elementValue" of a print element whose "columnName" is such a key, or whose
//   "elementName" speaks of a phone or a code ("手机", "电话", "券码", ...);
// - a mainland mobile number standing on its own (11 digits, "1" then 3 to 9, no digit or letter
//   beside it).
// A key counts in JSON ("key": "value", also escaped inside a JSON text, \"key\":\"value\"), and
// in free text ("key=value", "key: value", "key：value", and "key value" when the value holds a
// digit). Free text also names them in words: "付款码", "券码", "授权码", "卡号" (codes) and "手机",
// "电话", "联系" (phones), up to four more letters ("手机号码"), then a separator or a blank and a
// value holding a digit. A value is a JSON text, a number or a list of them, or in free text a run
// of letters, digits and "+-_./*=%".
class LogMask {
public:
    static QString mask(const QString &text);
};
