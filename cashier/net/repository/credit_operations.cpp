// Credit (on-account) customers: listing, finding, reading, adding, changing and deleting them,
// checking their payment password, their open bills and repayments.

#include "net/repository/credit_api.h"
#include "net/repository/login_api.h"
#include "net/repository/repository_support.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/credit/credit_repayment_entity.h"
#include "pub/log/log_work.h"
#include "utils/crypt_utils.h"

using namespace netrepo;

namespace {

namespace op {
// These three are written as the server's documents write them, with two slashes before the name.
// They go out with one: the HTTP client collapses every "//" after the scheme, for every path, and
// that rule is kept (the server answers the single-slash form).
const Operation creditUserList{"order/orderSale/v1//creditUserList", F(true, true)};
const Operation creditListList{"order/orderSale/v1//creditListList", F(true, true)};
const Operation queryCreditUserInfo{"order/orderSale/v1//queryCreditUserInfo", F(true, true)};
const Operation searchShopCreditUser{"/order/orderSale/v1/searchShopCreditUser", F(true, true)};
// The on-account payment shows a wrong password itself.
const Operation checkPassword{"/order/orderSale/v1/checkPassword", F(false, true)};
const Operation addCreditUser{"order/orderSale/v1/addCreditUser", F(true, true)};
const Operation modifyCreditUser{"order/orderSale/v1/modifyCreditUser", F(true, true)};
const Operation deletedCreditUser{"order/orderSale/v1/deletedCreditUser", F(true, true)};
const Operation creditRepayment{"order/orderSale/v1/creditRepayment", F(true, true)};
} // namespace op

// Writes `key` only when the value is given.
void textWhenGiven(Body &body, const char *key, const CreditApi::Text &value)
{
    if (value)
        body.text(key, value);
}

} // namespace

QCoro::Task<std::optional<CreditUserListEntity>> CreditApi::creditUserList(qint64 limit, Text nameOrMobile,
                                                                           qint64 offset)
{
    Body body;
    body.number("limit", limit).number("offset", offset).fixed("userType", "1");
    textWhenGiven(body, "nameOrMobile", nameOrMobile);
    return recordOrNull<CreditUserListEntity>(op::creditUserList, body);
}

QCoro::Task<std::optional<CreditListListEntity>> CreditApi::creditListList(Text endTime, qint64 limit,
                                                                           qint64 offset, Text startTime,
                                                                           CreditListListOptions options)
{
    Body body;
    body.number("limit", limit)
        .number("offset", offset)
        .fixed("userType", "1")
        .text("startTime", startTime)
        .text("endTime", endTime);
    textWhenGiven(body, "type", options.type);
    textWhenGiven(body, "status", options.status);
    if (options.nameOrMobile && !options.nameOrMobile->isEmpty())
        body.text("nameOrMobile", options.nameOrMobile);
    textWhenGiven(body, "creditUserId", options.creditUserId);
    return recordOrNull<CreditListListEntity>(op::creditListList, body);
}

QCoro::Task<std::optional<QueryCreditUserInfoEntity>> CreditApi::queryCreditUserInfo(Text creditUserId)
{
    return recordOrNull<QueryCreditUserInfoEntity>(op::queryCreditUserInfo, Body().text("creditUserId", creditUserId));
}

QCoro::Task<std::optional<SearchShopCreditUserEntity>> CreditApi::searchShopCreditUser(Text telTail)
{
    return recordOrNull<SearchShopCreditUserEntity>(op::searchShopCreditUser, Body().text("telTail", telTail));
}

QCoro::Task<NetResult<CheckPasswordResult>> CreditApi::checkPassword(Text creditUserId, Text password)
{
    return post<CheckPasswordResult>(op::checkPassword,
                                     Body().text("password", password).text("creditUserId", creditUserId));
}

QCoro::Task<bool> CreditApi::addOrModefyCreditUser(Text countryDialCode, qint64 creditLimit,
                                                   Text creditUserId, bool isModify, Text mobile,
                                                   Text needPassword, Text password, Text userName)
{
    const bool withPassword = needPassword == Flag::yes;
    if (withPassword) {
        const std::optional<KeyAndRandom> key = co_await LoginApi::instance().genKeyAndRandom(); // shows its own failure
        if (!key)
            co_return false;
        if (!key->publicKey || key->publicKey->isEmpty() || !key->randomNum) {
            LogWork::writeLog(QStringLiteral("挂账用户密钥不完整, 不保存挂账用户"), LogErrorType::netError);
            co_return false;
        }
        const std::expected<QString, QString> encrypted = co_await CryptUtils::instance().getEncryptCode2(
            password.value_or(QString()), *key->publicKey, *key->randomNum);
        if (!encrypted) {
            // A failure text never goes out in the password's place.
            LogWork::writeLog(QStringLiteral("挂账用户密码加密失败: ") + encrypted.error(), LogErrorType::netError);
            co_return false;
        }
        password = *encrypted;
    }
    Body body;
    body.text("userName", userName)
        .text("countryDialCode", countryDialCode)
        .text("mobile", mobile)
        .number("creditLimit", creditLimit)
        .text("needPassword", needPassword);
    if (withPassword)
        body.text("password", password);
    textWhenGiven(body, "creditUserId", creditUserId);
    co_return co_await succeeded(isModify ? op::modifyCreditUser : op::addCreditUser, body);
}

QCoro::Task<bool> CreditApi::deletedCreditUser(Text creditUserId)
{
    return succeeded(op::deletedCreditUser, Body().text("creditUserId", creditUserId));
}

QCoro::Task<CreditRepaymentAnswer> CreditApi::creditRepayment(Text authCode, Text cashierType,
                                                              QStringList creditOrderIdList, Text creditUserId,
                                                              Text discountAmount, Text repayAmount,
                                                              Text repaymentId, Text repaymentName,
                                                              Text totalAmount)
{
    RequestBody body = Body()
                           .text("creditUserId", creditUserId)
                           .text("totalAmount", totalAmount)
                           .text("discountAmount", discountAmount)
                           .text("repayAmount", repayAmount)
                           .text("cashierType", cashierType)
                           .text("authCode", authCode)
                           .text("repaymentId", repaymentId)
                           .text("repaymentName", repaymentName)
                           .texts("creditOrderIdList", creditOrderIdList);
    NetResult<CreditRepaymentEntity> result =
        co_await post<CreditRepaymentEntity>(op::creditRepayment, std::move(body));
    CreditRepaymentAnswer answer;
    answer.answered = result.has_value();
    if (!result)
        answer.error = result.error();
    if (result && result->has_value() && (*result)->detail)
        answer.payStatus = (*result)->detail->payStatus;
    co_return answer;
}
