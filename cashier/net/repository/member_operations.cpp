#include "net/repository/member_api.h"
#include "net/repository/login_api.h"
#include "net/repository/repository_support.h"

#include "pub/ext/string_ext.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/crypt_utils.h"

#include <QCoreApplication>

using namespace netrepo;

namespace {

namespace op {
// look-up and detail
const Operation queryMember{"vip/memberMgt/v1/queryMember", F(true, true)};
const Operation listSimpleMember{"vip/memberMgt/v1/listSimpleMember", F(false, true)};
const Operation listMemberLevel{"/vip/memberMgt/v1/listMemberLevel", F(true, true)};
const Operation getShop{"/vip/memberMgt/v1/getShop", F(true, true)};
// adding, changing and cancelling members
const Operation addMember{"vip/memberMgt/v1/addMember", F(true, true)};
const Operation updateMember{"vip/memberMgt/v1/updateMember", F(true, true)};
const Operation cancelMember{"vip/memberMgt/v1/cancelMember", F(true, true)};
const Operation checkMemberPayPwd{"/vip/memberMgt/v1/checkMemberPayPwd", F(true, true)};
// points
const Operation updateMemberScore{"/vip/memberMgt/v1/updateMemberScore", F(true, true)};
const Operation calculateMemberScoreAmt{"vip/memberMgt/v1/calculateMemberScoreAmt", F(true, true, false)};
// Written with the two slashes of the server's documents; sent with one, as the HTTP client
// collapses every "//" after the scheme for every path.
const Operation pageMemberScore{"vip/memberMgt/v1//pageMemberScore", F(true, true, false)};
// recharge
const Operation getMemberRecharge{"vip/memberMgt/v1/getMemberRecharge", F(false, true)};
const Operation listRecharge{"vip/memberMgt/v1/listRecharge", F(true, true)};
// back office lists and transactions
const Operation searchMemberPage{"vip/memberMgt/v1/searchMemberPage", F(true, true)};
const Operation pageAllOrder{"vip/memberMgt/v1/pageAllOrder", F(true, true)};
const Operation orderStatistic{"vip/memberMgt/v1/orderStatistic", F(true, true)};
const Operation getMemberOrder{"vip/memberMgt/v1/getMemberOrder", F(true, true)};
const Operation cancelImportMemberOrder{"vip/memberMgt/v1/cancelImportMemberOrder", F(true, true)};
const Operation getMemberConfig{"vip/memberMgt/v1/getMemberConfig", F(false, false)};
} // namespace op

// The member service's organisation: the login record's, else the default one.
QString memberOrgNo()
{
    const auto record = loginRecord();
    return record && record->orgNo ? *record->orgNo : QStringLiteral("1001");
}

// "orgNo", "merchId", "shopId": how most member bodies begin.
Body memberBody() { return std::move(Body().text("orgNo", memberOrgNo()).merchId().shopId()); }

// The member's pay password encrypted under a fresh one-time key, as the login encrypts its
// password; none when the key request failed (it has shown its toast) or the encryption failed.
// A failure text never stands in for the password: the caller then posts nothing.
QCoro::Task<std::optional<QString>> encryptedMemberPayPassword(QString password)
{
    const std::optional<KeyAndRandom> key = co_await LoginApi::instance().genKeyAndRandom();
    if (!key)
        co_return std::nullopt;
    if (!key->publicKey || key->publicKey->isEmpty() || !key->randomNum) {
        LogWork::writeLog(QStringLiteral("会员支付密码密钥不完整, 不发送请求"), LogErrorType::netError);
        AppToast::showToastCenter(qtTrId("member_pay_pwd_encrypt_failed"));
        co_return std::nullopt;
    }
    const std::expected<QString, QString> encrypted =
        co_await CryptUtils::instance().getEncryptPsw2(*key->publicKey, password, *key->randomNum);
    if (!encrypted) {
        LogWork::writeLog(QStringLiteral("会员支付密码加密失败: ") + encrypted.error(), LogErrorType::netError);
        AppToast::showToastCenter(qtTrId("member_pay_pwd_encrypt_failed"));
        co_return std::nullopt;
    }
    co_return *encrypted;
}

} // namespace

// ---- members, points and recharge ----------------------------------------------------------------

QCoro::Task<NetResult<DetailMemberEntity>> MemberApi::queryMember(Text memberId)
{
    return post<DetailMemberEntity>(op::queryMember, Body().text("memberId", memberId));
}

QCoro::Task<NetResult<ListSimpleMemberEntity>> MemberApi::listSimpleMember(Text searchParam)
{
    return post<ListSimpleMemberEntity>(op::listSimpleMember, memberBody().text("searchParam", searchParam));
}

QCoro::Task<std::optional<ListMemberLevelEntity>> MemberApi::listMemberLevel()
{
    return recordOrNull<ListMemberLevelEntity>(op::listMemberLevel,
                                               Body().merchId().shopId().text("orgNo", memberOrgNo()));
}

QCoro::Task<std::optional<GetShopConfigEntity>> MemberApi::getShop()
{
    return recordOrNull<GetShopConfigEntity>(op::getShop, memberBody());
}

QCoro::Task<std::optional<AddMemberEntity>> MemberApi::addMember(Text actualAmount, Text address, Text birthday,
                                                                 Text cardNo, std::optional<qint64> cardType,
                                                                 Text countryDialCode, Text growth,
                                                                 Text levelId, Text name, Text payPwd,
                                                                 Text presentAmount, Text remark, Text score,
                                                                 std::optional<qint64> sex, Text tel)
{
    // Absent: no "payPwd" at all; empty: sent empty without a key; otherwise encrypted.
    Text sentPassword = payPwd;
    if (payPwd && !payPwd->isEmpty()) {
        sentPassword = co_await encryptedMemberPayPassword(*payPwd);
        if (!sentPassword)
            co_return std::nullopt;
    }
    Body body = memberBody();
    body.number("registerType", 2)
        .fixed("registerResource", "3")
        .text("tel", tel)
        .number("sex", sex)
        .text("address", address)
        .text("birthday", birthday)
        .text("name", name)
        .text("countryDialCode", countryDialCode)
        .number("cardType", cardType)
        .text("cardNo", cardNo)
        .text("remark", remark)
        .number("actualAmount", StringExt::toInt(actualAmount))
        .number("presentAmount", StringExt::toInt(presentAmount))
        .number("score", StringExt::toInt(score))
        .number("growth", StringExt::toInt(growth))
        .text("levelId", levelId);
    if (sentPassword)
        body.text("payPwd", sentPassword);
    std::optional<AddMemberEntity> answer = co_await recordOrNull<AddMemberEntity>(op::addMember, body);
    co_return answer;
}

QCoro::Task<NetResult<Json>> MemberApi::updateMember(Text address, Text birthday, Text cardNo, Text isSetPwd,
                                                     Text levelId, Text memberId, Text name, Text payPwd,
                                                     Text remark, std::optional<qint64> sex, Text tel)
{
    Text sentPassword;
    if (payPwd && !payPwd->isEmpty()) {
        sentPassword = co_await encryptedMemberPayPassword(*payPwd);
        // Sending an empty "payPwd" beside "isSetPwd" "1" could blank the member's password: the
        // update stops here instead.
        if (!sentPassword)
            co_return std::unexpected(ErrorEntity::createErrorEntity(qtTrId("member_pay_pwd_encrypt_failed"),
                                                                     QStringLiteral("10001"),
                                                                     QString::fromLatin1(op::updateMember.path), false));
    }
    Body body;
    body.text("tel", tel)
        .number("sex", sex)
        .text("address", address)
        .text("birthday", birthday)
        .text("name", name)
        .text("memberId", memberId)
        .text("cardNo", cardNo)
        .text("remark", remark)
        .text("levelId", levelId);
    if (sentPassword)
        body.text("payPwd", sentPassword);
    body.text("isSetPwd", isSetPwd);
    NetResult<Json> result = co_await post<Json>(op::updateMember, body);
    co_return result;
}

QCoro::Task<bool> MemberApi::cancelMember(Text memberId)
{
    return succeeded(op::cancelMember,
                     Body().merchId().shopId().text("orgNo", memberOrgNo()).text("memberId", memberId));
}

QCoro::Task<bool> MemberApi::checkMemberPayPwd(Text memberId, Text payPwd)
{
    const std::optional<QString> encrypted = co_await encryptedMemberPayPassword(payPwd.value_or(QString()));
    if (!encrypted)
        co_return false;
    const bool accepted =
        co_await succeeded(op::checkMemberPayPwd, Body().text("memberId", memberId).text("payPwd", encrypted));
    co_return accepted;
}

QCoro::Task<bool> MemberApi::updateMemberScore(Text memberId, Text optType, Text score, Text remark)
{
    return succeeded(op::updateMemberScore,
                     Body().text("memberId", memberId).text("optType", optType).text("score", score).text("remark", remark));
}

QCoro::Task<NetResult<CalculateMemberScoreAmt>>
MemberApi::calculateMemberScoreAmt(Text memberId, Text remainPayAmt, Text score)
{
    return post<CalculateMemberScoreAmt>(
        op::calculateMemberScoreAmt,
        Body().text("memberId", memberId).text("remainPayAmt", remainPayAmt).text("score", score));
}

QCoro::Task<NetResult<MemberScore>> MemberApi::pageMemberScore(MemberScoreRequestEntity scoreRequest)
{
    return post<MemberScore>(op::pageMemberScore, RequestBody(scoreRequest.toJson()));
}

QCoro::Task<NetResult<MemberRechargeRuleEntity>> MemberApi::getMemberRecharge()
{
    return post<MemberRechargeRuleEntity>(op::getMemberRecharge, memberBody().null("rechargeId"));
}

QCoro::Task<std::optional<ManagerListRechargeEntity>> MemberApi::listRecharge()
{
    return recordOrNull<ManagerListRechargeEntity>(op::listRecharge, memberBody());
}

QCoro::Task<NetResult<SearchMemberPageEntity>>
MemberApi::searchMemberPage(Text cardNo, std::optional<qint64> deleteStatus, Text end, Text name,
                            qint64 pageNum, qint64 pageSize, Text searchParam, Text start, Text tel)
{
    return post<SearchMemberPageEntity>(op::searchMemberPage,
                                        memberBody()
                                            .text("searchParam", searchParam)
                                            .text("name", name)
                                            .number("deleteStatus", deleteStatus)
                                            .text("start", start)
                                            .text("end", end)
                                            .number("pageNum", pageNum)
                                            .number("pageSize", pageSize)
                                            .text("tel", tel)
                                            .text("cardNo", cardNo));
}

QCoro::Task<NetResult<PageAllOrderEntity>> MemberApi::pageAllOrder(Text cardNo, Text end, Text memberName,
                                                                   Text memberTel, Text orderId,
                                                                   qint64 pageNum, qint64 pageSize,
                                                                   Text paymentName, Text queryTimeType,
                                                                   Text start, std::optional<qint64> type)
{
    return post<PageAllOrderEntity>(op::pageAllOrder, memberBody()
                                                          .number("type", type)
                                                          .text("memberTel", memberTel)
                                                          .text("start", start)
                                                          .text("end", end)
                                                          .number("pageNum", pageNum)
                                                          .number("pageSize", pageSize)
                                                          .text("paymentName", paymentName)
                                                          .text("cardNo", cardNo)
                                                          .text("orderId", orderId)
                                                          .text("memberName", memberName)
                                                          .text("queryTimeType", queryTimeType));
}

QCoro::Task<std::optional<OrderStatisticEntity>>
MemberApi::orderStatistic(Text end, Text queryTimeType, Text start, Text cardNo, Text memberName,
                          Text memberTel, Text orderId, Text paymentName, Text type)
{
    return recordOrNull<OrderStatisticEntity>(op::orderStatistic,
                                              memberBody()
                                                  .text("end", end)
                                                  .text("start", start)
                                                  .text("type", type)
                                                  .text("paymentName", paymentName)
                                                  .text("cardNo", cardNo)
                                                  .text("orderId", orderId)
                                                  .text("memberName", memberName)
                                                  .text("memberTel", memberTel)
                                                  .text("queryTimeType", queryTimeType));
}

QCoro::Task<NetResult<MemberOrderEntity>> MemberApi::getMemberOrder(Text orderId, Text type)
{
    return post<MemberOrderEntity>(op::getMemberOrder, Body().text("orderId", orderId).text("type", type));
}

QCoro::Task<bool> MemberApi::cancelImportMemberOrder(Text orderId)
{
    return succeeded(op::cancelImportMemberOrder, Body().text("orderId", orderId));
}

QCoro::Task<std::optional<MemberConfigEntity>> MemberApi::getMemberConfig()
{
    // The member service files member configurations under the one organisation "1001", whatever
    // the login record's own org number.
    return recordOrNull<MemberConfigEntity>(op::getMemberConfig, Body().fixed("orgNo", "1001").merchId().shopId());
}
