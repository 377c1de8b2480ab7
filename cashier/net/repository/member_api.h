#pragma once

#include "net/repository/server_area.h"

struct AddMemberEntity;
struct CalculateMemberScoreAmt;
struct DetailMemberEntity;
struct GetShopConfigEntity;
struct ListMemberLevelEntity;
struct ListSimpleMemberEntity;
struct ManagerListRechargeEntity;
struct MemberConfigEntity;
struct MemberOrderEntity;
struct MemberRechargeRuleEntity;
struct MemberScore;
struct MemberScoreRequestEntity;
struct OrderStatisticEntity;
struct PageAllOrderEntity;
struct SearchMemberPageEntity;

// The merchant's members on the server: their configuration, records, points and recharge.
class MemberApi : public ServerAreaOf<MemberApi> {
public:
    virtual ~MemberApi() = default;

    // The merchant's member configuration. Silent: no failure toast, no loading overlay; none after
    // any failure.
    virtual QCoro::Task<std::optional<MemberConfigEntity>> getMemberConfig();

    // "orgNo" is the login record's org number, "1001" without one. The pay-password operations
    // fetch a one-time key and send the password encrypted as the login does; when the key or the
    // encryption fails nothing is posted.
    virtual QCoro::Task<NetResult<DetailMemberEntity>> queryMember(Text memberId);
    virtual QCoro::Task<NetResult<ListSimpleMemberEntity>> listSimpleMember(Text searchParam);
    virtual QCoro::Task<std::optional<ListMemberLevelEntity>> listMemberLevel();
    virtual QCoro::Task<std::optional<GetShopConfigEntity>> getShop();
    // actualAmount, presentAmount, score and growth: whole numbers as texts (amounts in minor units),
    // sent as numbers (null when not whole). payPwd absent leaves "payPwd" out; empty sends "".
    // None, before anything is posted, when the key or the encryption fails.
    virtual QCoro::Task<std::optional<AddMemberEntity>> addMember(Text actualAmount, Text address, Text birthday,
                                                                  Text cardNo, std::optional<qint64> cardType,
                                                                  Text countryDialCode, Text growth, Text levelId,
                                                                  Text name, Text payPwd, Text presentAmount,
                                                                  Text remark, Text score, std::optional<qint64> sex,
                                                                  Text tel);
    // isSetPwd: "1" the member uses a pay password, "0" not. An empty payPwd leaves "payPwd" out.
    // An error, before anything is posted, when the key or the encryption fails.
    virtual QCoro::Task<NetResult<Json>> updateMember(Text address, Text birthday, Text cardNo, Text isSetPwd,
                                                      Text levelId, Text memberId, Text name, Text payPwd,
                                                      Text remark, std::optional<qint64> sex, Text tel);
    virtual QCoro::Task<bool> cancelMember(Text memberId);
    // True when the server accepts the password.
    virtual QCoro::Task<bool> checkMemberPayPwd(Text memberId, Text payPwd);
    // optType: "1" add points, "2" deduct; remark: the reason of the adjustment (null when none).
    virtual QCoro::Task<bool> updateMemberScore(Text memberId, Text optType, Text score, Text remark = std::nullopt);
    // The amount that a number of points pays of the amount still due.
    virtual QCoro::Task<NetResult<CalculateMemberScoreAmt>> calculateMemberScoreAmt(Text memberId, Text remainPayAmt,
                                                                                    Text score);
    // The body is the request record's JSON.
    virtual QCoro::Task<NetResult<MemberScore>> pageMemberScore(MemberScoreRequestEntity scoreRequest);
    // The recharge rules offered at the till; the back office's recharge activities.
    virtual QCoro::Task<NetResult<MemberRechargeRuleEntity>> getMemberRecharge();
    virtual QCoro::Task<std::optional<ManagerListRechargeEntity>> listRecharge();
    virtual QCoro::Task<NetResult<SearchMemberPageEntity>> searchMemberPage(Text cardNo,
                                                                            std::optional<qint64> deleteStatus,
                                                                            Text end, Text name, qint64 pageNum,
                                                                            qint64 pageSize, Text searchParam,
                                                                            Text start, Text tel);
    virtual QCoro::Task<NetResult<PageAllOrderEntity>> pageAllOrder(Text cardNo, Text end, Text memberName,
                                                                    Text memberTel, Text orderId, qint64 pageNum,
                                                                    qint64 pageSize, Text paymentName,
                                                                    Text queryTimeType, Text start,
                                                                    std::optional<qint64> type);
    // "type" goes as a text here.
    virtual QCoro::Task<std::optional<OrderStatisticEntity>>
    orderStatistic(Text end, Text queryTimeType, Text start, Text cardNo = std::nullopt,
                   Text memberName = std::nullopt, Text memberTel = std::nullopt, Text orderId = std::nullopt,
                   Text paymentName = std::nullopt, Text type = std::nullopt);
    virtual QCoro::Task<NetResult<MemberOrderEntity>> getMemberOrder(Text orderId, Text type);
    virtual QCoro::Task<bool> cancelImportMemberOrder(Text orderId);
};
