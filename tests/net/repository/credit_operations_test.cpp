#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "pub/constants/reply_codes.h"
#include "net/repository/credit_api.h"

using namespace repotest;

namespace {

const OperationTable &creditOperations()
{
    static const OperationTable table = {
        AREA_OP(CreditApi, creditUserList, creditUserList(a.n("limit"), a.t("nameOrMobile"), a.n("offset"))),
        {"creditListList",
         [](Args &a) -> QCoro::Task<QString> {
             CreditApi::CreditListListOptions options{.creditUserId = a.t("creditUserId"),
                                              .nameOrMobile = a.t("nameOrMobile"),
                                              .status = a.t("status"),
                                              .type = a.t("type")};
             auto answer = co_await CreditApi::instance().creditListList(a.t("endTime"), a.n("limit"), a.n("offset"),
                                                                         a.t("startTime"), options);
             co_return describe(answer);
         }},
        AREA_OP(CreditApi, queryCreditUserInfo, queryCreditUserInfo(a.t("creditUserId"))),
        AREA_OP(CreditApi, searchShopCreditUser, searchShopCreditUser(a.t("telTail"))),
        AREA_OP(CreditApi, checkPassword, checkPassword(a.t("creditUserId"), a.t("password"))),
        AREA_OP(CreditApi, addOrModefyCreditUser,
                addOrModefyCreditUser(a.t("countryDialCode"), a.n("creditLimit"), a.t("creditUserId"), a.b("isModify"),
                                      a.t("mobile"), a.t("needPassword"), a.t("password"), a.t("userName"))),
        AREA_OP(CreditApi, deletedCreditUser, deletedCreditUser(a.t("creditUserId"))),
        AREA_OP(CreditApi, creditRepayment, creditRepayment(a.t("authCode"), a.t("cashierType"), a.l("creditOrderIdList"),
                                                 a.t("creditUserId"), a.t("discountAmount"), a.t("repayAmount"),
                                                 a.t("repaymentId"), a.t("repaymentName"), a.t("totalAmount"))),
    };
    return table;
}

const bool kCreditCasesAdded = addCaseTable({"net/repository/credit", &creditOperations, nullptr, nullptr});

QCoro::Task<CreditRepaymentAnswer> creditRepayOnce()
{
    return CreditApi::instance().creditRepayment(QStringLiteral("134567890123456789"), QStringLiteral("2"), {QStringLiteral("CO1")},
                                                 QStringLiteral("CU1"), QStringLiteral("0"), QStringLiteral("1000"),
                                                 QStringLiteral("PM2"), QStringLiteral("scan"), QStringLiteral("1000"));
}

} // namespace

// The repayment hands back its reply's "payStatus", so that a waiting or failed repayment is never
// taken for a settled one; a failed request or an unreadable reply is no answer, and its error says
// which it was: the server's own refusal, or a reply lost or unreadable.
TEST_F(NetworkRepositoryTest, CreditRepaymentReadsItsPayStatus)
{
    struct Case {
        const char *name;
        FakeReply reply;
        bool answered;
        std::optional<QString> payStatus;
        // The error's kind and code; none while answered.
        std::optional<ErrorType> errorType = std::nullopt;
        QString errorCode = QString();
    };
    const auto withDetail = [](json detail) {
        return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"detail", std::move(detail)}});
    };
    const std::vector<Case> cases = {
        {"no detail", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")), true, std::nullopt},
        {"paid", withDetail({{"creditOrderId", "CO1"}, {"payStatus", "2"}}), true, QStringLiteral("2")},
        {"waiting", withDetail({{"creditOrderId", "CO1"}, {"payStatus", "1"}}), true, QStringLiteral("1")},
        {"status 3", withDetail({{"creditOrderId", "CO1"}, {"payStatus", "3"}}), true, QStringLiteral("3")},
        {"detail without a status", withDetail({{"creditOrderId", "CO1"}}), true, std::nullopt},
        {"failed with status 3", FakeReply::envelope(QStringLiteral("E5"), QStringLiteral("no"),
                                                     json{{"detail", {{"payStatus", "3"}}}}),
         false, std::nullopt, ErrorType::serverError, QStringLiteral("E5")},
        {"failed", FakeReply::envelope(QStringLiteral("E5"), QStringLiteral("no")), false, std::nullopt,
         ErrorType::serverError, QStringLiteral("E5")},
        // A status that is no text cannot say the repayment went through.
        {"unreadable status", withDetail({{"creditOrderId", "CO1"}, {"payStatus", 2}}), false, std::nullopt,
         ErrorType::dataParserError, QString(ReplyCode::parseFailed)},
        {"reply lost", FakeReply::drop(), false, std::nullopt, ErrorType::netConnectError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(QStringLiteral("order/orderSale/v1/creditRepayment"), c.reply);
        const CreditRepaymentAnswer answer = start(creditRepayOnce()).wait();
        EXPECT_EQ(answer.answered, c.answered);
        EXPECT_EQ(answer.payStatus, c.payStatus);
        EXPECT_EQ(answer.error ? std::optional<ErrorType>(answer.error->errorType) : std::nullopt, c.errorType);
        if (answer.error && !c.errorCode.isEmpty()) {
            EXPECT_EQ(answer.error->retCode, c.errorCode);
        }
    }
}

// A password that cannot be encrypted never leaves the machine, and no error text travels in its
// place: nothing but the key request is sent.
TEST_F(NetworkRepositoryTest, CreditUserWithoutAUsableKeyIsNotSaved)
{
    struct Case {
        const char *name;
        FakeReply key;
    };
    const std::vector<Case> cases = {
        {"key request failed", FakeReply::envelope(QStringLiteral("E998"), QStringLiteral("no key"))},
        {"not a key", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                          json{{"publicKey", "bm90IGEga2V5"}, {"randomNum", "R1"}})},
        {"no random text", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                               json{{"publicKey", keyPair().publicKeyBase64().toStdString()}})},
        {"no key", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"randomNum", "R1"}})},
    };
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"), c.key);
        for (const bool modify : {false, true}) {
            EXPECT_FALSE(start(CreditApi::instance().addOrModefyCreditUser(QStringLiteral("86"), 50000, QStringLiteral("CU1"), modify,
                                                                           QStringLiteral("13800000000"), QStringLiteral("1"),
                                                                           QStringLiteral("246810"), QStringLiteral("Li")))
                             .wait());
        }
        EXPECT_EQ(server.requestCount(), 2) << "only the two key requests";
        EXPECT_TRUE(server.requestsTo(QStringLiteral("order/orderSale/v1/addCreditUser")).isEmpty());
        EXPECT_TRUE(server.requestsTo(QStringLiteral("order/orderSale/v1/modifyCreditUser")).isEmpty());
    }

    // With a usable key the password travels as the code followed by the server's random text.
    keyReply(QStringLiteral("R9"));
    server.clearRequests();
    EXPECT_TRUE(start(CreditApi::instance().addOrModefyCreditUser(QStringLiteral("86"), 50000, std::nullopt, false,
                                                                  QStringLiteral("13800000000"), QStringLiteral("1"),
                                                                  QStringLiteral("246810"), QStringLiteral("Li")))
                    .wait());
    const auto sent = server.requestsTo(QStringLiteral("order/orderSale/v1/addCreditUser"));
    ASSERT_EQ(sent.size(), 1);
    const json body = json::parse(sent[0].body.toStdString());
    EXPECT_EQ(keyPair().decrypt(QString::fromStdString(body["password"].get<std::string>())), QStringLiteral("246810R9"));
}
