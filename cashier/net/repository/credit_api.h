#pragma once

#include "net/repository/server_area.h"

struct CheckPasswordResult;
struct CreditListListEntity;
struct CreditUserListEntity;
struct QueryCreditUserInfoEntity;
struct SearchShopCreditUserEntity;

// What the server said of a repayment.
struct CreditRepaymentAnswer {
    // False when the request failed (after its toast) or its reply could not be read.
    bool answered = false;
    // The reply's "payStatus"; none when the reply carries none.
    std::optional<QString> payStatus;
    // Why it was not answered: the server's own refusal, or a reply lost or unreadable.
    std::optional<ErrorEntity> error;
};

// The optional filters of a credit bill page; each key is left out while its filter is absent.
struct RepositoryCreditListListOptions {
    std::optional<QString> creditUserId;
    std::optional<QString> nameOrMobile; // left out when empty too
    std::optional<QString> status;
    std::optional<QString> type;
};

// The credit (on-account) customers on the merchant server.
class CreditApi : public ServerAreaOf<CreditApi> {
public:
    virtual ~CreditApi() = default;

    virtual QCoro::Task<std::optional<CreditUserListEntity>> creditUserList(qint64 limit, Text nameOrMobile,
                                                                            qint64 offset);
    using CreditListListOptions = RepositoryCreditListListOptions;
    virtual QCoro::Task<std::optional<CreditListListEntity>> creditListList(Text endTime, qint64 limit, qint64 offset,
                                                                            Text startTime,
                                                                            CreditListListOptions options = {});
    virtual QCoro::Task<std::optional<QueryCreditUserInfoEntity>> queryCreditUserInfo(Text creditUserId);
    virtual QCoro::Task<std::optional<SearchShopCreditUserEntity>> searchShopCreditUser(Text telTail);
    // password: already encrypted by the caller, sent as given. Shows no failure toast.
    virtual QCoro::Task<NetResult<CheckPasswordResult>> checkPassword(Text creditUserId, Text password);
    // Adds a credit customer, or changes one when isModify. With needPassword "1" the password
    // travels encrypted under a fresh server key; false, with nothing posted, when no key or no
    // encryption can be had.
    virtual QCoro::Task<bool> addOrModefyCreditUser(Text countryDialCode, qint64 creditLimit, Text creditUserId,
                                                    bool isModify, Text mobile, Text needPassword, Text password,
                                                    Text userName);
    virtual QCoro::Task<bool> deletedCreditUser(Text creditUserId);
    // Amounts are texts of minor units. The reply's "payStatus" tells a repayment that went through
    // from one still in progress or failed; the caller decides.
    virtual QCoro::Task<CreditRepaymentAnswer> creditRepayment(Text authCode, Text cashierType, QStringList creditOrderIdList,
                                              Text creditUserId, Text discountAmount, Text repayAmount,
                                              Text repaymentId, Text repaymentName, Text totalAmount);
};
