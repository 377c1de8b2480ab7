/*
 * Covers MemberApi in two ways. A table maps case names to member calls and is registered with the
 * shared shop flag hooks. Two direct tests then follow the pay password: one answers the key
 * request with a key that cannot be used and counts what is still sent, the other decrypts what
 * reaches the server under a good key.
 */
#include "shop_case_flags.h"
#include "net/repository/member_api.h"

using namespace repotest;

namespace {

const OperationTable &memberOperations()
{
    // Arguments are positional, and the order differs between similar calls: pageAllOrder starts
    // with "cardNo", orderStatistic with "end". Neighbours read by the same accessor still compile
    // when swapped, so check each row against the method's signature. A pageMemberScore case must
    // carry a valid "scoreRequest", as that row unwraps it with no fallback.
    static const OperationTable table = {
        AREA_OP(MemberApi, queryMember, queryMember(a.t("memberId"))),
        AREA_OP(MemberApi, listSimpleMember, listSimpleMember(a.t("searchParam"))),
        AREA_OP(MemberApi, listMemberLevel, listMemberLevel()),
        AREA_OP(MemberApi, getShop, getShop()),
        AREA_OP(MemberApi, addMember, addMember(a.t("actualAmount"), a.t("address"), a.t("birthday"), a.t("cardNo"), a.on("cardType"),
                                     a.t("countryDialCode"), a.t("growth"), a.t("levelId"), a.t("name"), a.t("payPwd"),
                                     a.t("presentAmount"), a.t("remark"), a.t("score"), a.on("sex"), a.t("tel"))),
        AREA_OP(MemberApi, updateMember, updateMember(a.t("address"), a.t("birthday"), a.t("cardNo"), a.t("isSetPwd"), a.t("levelId"),
                                           a.t("memberId"), a.t("name"), a.t("payPwd"), a.t("remark"), a.on("sex"),
                                           a.t("tel"))),
        AREA_OP(MemberApi, cancelMember, cancelMember(a.t("memberId"))),
        AREA_OP(MemberApi, checkMemberPayPwd, checkMemberPayPwd(a.t("memberId"), a.t("payPwd"))),
        AREA_OP(MemberApi, updateMemberScore, updateMemberScore(a.t("memberId"), a.t("optType"), a.t("score"))),
        AREA_OP(MemberApi, calculateMemberScoreAmt, calculateMemberScoreAmt(a.t("memberId"), a.t("remainPayAmt"), a.t("score"))),
        AREA_OP(MemberApi, pageMemberScore, pageMemberScore(MemberScoreRequestEntity::fromJson(*a.j("scoreRequest")).value())),
        AREA_OP(MemberApi, getMemberRecharge, getMemberRecharge()),
        AREA_OP(MemberApi, listRecharge, listRecharge()),
        AREA_OP(MemberApi, searchMemberPage, searchMemberPage(a.t("cardNo"), a.on("deleteStatus"), a.t("end"), a.t("name"),
                                                   a.n("pageNum"), a.n("pageSize"), a.t("searchParam"), a.t("start"),
                                                   a.t("tel"))),
        AREA_OP(MemberApi, pageAllOrder, pageAllOrder(a.t("cardNo"), a.t("end"), a.t("memberName"), a.t("memberTel"), a.t("orderId"),
                                           a.n("pageNum"), a.n("pageSize"), a.t("paymentName"), a.t("queryTimeType"),
                                           a.t("start"), a.on("type"))),
        AREA_OP(MemberApi, orderStatistic, orderStatistic(a.t("end"), a.t("queryTimeType"), a.t("start"), a.t("cardNo"),
                                               a.t("memberName"), a.t("memberTel"), a.t("orderId"), a.t("paymentName"),
                                               a.t("type"))),
        AREA_OP(MemberApi, getMemberOrder, getMemberOrder(a.t("orderId"), a.t("type"))),
        AREA_OP(MemberApi, cancelImportMemberOrder, cancelImportMemberOrder(a.t("orderId"))),
    };
    return table;
}

const bool kMemberCasesAdded =
    addCaseTable({"net/repository/member", &memberOperations, &prepareShopCaseFlags, &restoreShopCaseFlags});

} // namespace

namespace {

// A key reply whose public key no encryption can use.
void memberUnusableKeyReply(FakeMerchantServer &server, bool withPublicKey)
{
    // The random id and number are present in both variants, so the public key is the one thing
    // that differs between them.
    json detail = {{"randomId", "id-1"}, {"randomNum", "R9"}};
    // Without the flag the field is absent rather than empty, which gives two separate failures: a
    // key that cannot be read and no key at all.
    if (withPublicKey)
        detail["publicKey"] = "bm90LWEta2V5"; // "not-a-key"
    // The envelope reports success ("00"), so the operation gets past the reply itself and has to
    // stop at the encryption.
    server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), detail));
}

} // namespace

// A pay password that cannot be encrypted is never replaced by a failure text or by an empty one:
// the three operations that send it stop after the key request.
TEST_F(NetworkRepositoryTest, MemberPayPasswordThatCannotBeEncryptedPostsNothing)
{
    for (const bool withPublicKey : {true, false}) {
        SCOPED_TRACE(withPublicKey ? "unusable public key" : "no public key");
        memberUnusableKeyReply(server, withPublicKey);

        // Requests add up across calls. Without clearing before each operation, the counts below
        // would run 1, 2, 3 instead of 1 each time.
        server.clearRequests();
        // Cleared once per variant, so a toast from the first pass cannot satisfy the check in the
        // second.
        ownToasts.toasts.clear();
        // The pay password is the tenth argument, "123456"; the optional fields passed as nullopt
        // play no part in this test.
        const auto added = start(MemberApi::instance().addMember(QStringLiteral("100"), std::nullopt, std::nullopt, std::nullopt, 1,
                                                                 QStringLiteral("86"), QStringLiteral("0"), std::nullopt,
                                                                 QStringLiteral("Li"), QStringLiteral("123456"), QStringLiteral("0"),
                                                                 std::nullopt, QStringLiteral("0"), 1, QStringLiteral("13800000000")))
                               .wait();
        EXPECT_FALSE(added.has_value());
        // Zero would mean that the key was never asked for, two that the member was posted in
        // spite of the failed encryption.
        EXPECT_EQ(server.requestCount(), 1) << "only the key request";
        EXPECT_FALSE(ownToasts.toasts.empty()) << "the cashier is told";

        server.clearRequests();
        // Here the password is the eighth argument, and "1" before the level id is isSetPwd, so
        // the update does claim to carry a password.
        const auto updated = start(MemberApi::instance().updateMember(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("1"),
                                                                      QStringLiteral("L1"), QStringLiteral("VM1"),
                                                                      QStringLiteral("Li"), QStringLiteral("123456"), std::nullopt,
                                                                      1, QStringLiteral("13800000000")))
                                 .wait();
        EXPECT_FALSE(updated.has_value());
        EXPECT_EQ(server.requestCount(), 1) << "no update that could blank the password";

        server.clearRequests();
        const bool checked =
            start(MemberApi::instance().checkMemberPayPwd(QStringLiteral("VM1"), QStringLiteral("123456"))).wait();
        // The result is a plain bool, so false alone could also be the server's refusal; the
        // request count below shows that the check was never posted.
        EXPECT_FALSE(checked);
        EXPECT_EQ(server.requestCount(), 1);
    }
}

// The password reaches the server as the login sends its own: the digest of the password and the
// key's random number, encrypted under the key.
TEST_F(NetworkRepositoryTest, MemberPayPasswordIsEncryptedUnderTheFetchedKey)
{
    // The key reply has to be in place before the call, since the operation fetches the key first.
    // "R5" is the random number that must turn up again at the end of the decrypted text.
    keyReply(QStringLiteral("R5"));
    // Answers the password check itself with a bare success; the key request keeps the reply set
    // above.
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    const bool checked = start(MemberApi::instance().checkMemberPayPwd(QStringLiteral("VM1"), QStringLiteral("123456"))).wait();
    EXPECT_TRUE(checked);
    // Filtering by path leaves out the key request, so exactly one entry is expected, and the
    // assertion guards the access to sent[0].
    const auto sent = server.requestsTo(QStringLiteral("vip/memberMgt/v1/checkMemberPayPwd"));
    ASSERT_EQ(sent.size(), 1);
    const json body = json::parse(sent[0].body.toStdString());
    // The test decrypts the field with its own key pair and compares the plain text, which is the
    // digest in upper-case hex followed directly by "R5", with no separator.
    EXPECT_EQ(keyPair().decrypt(QString::fromStdString(body["payPwd"].get<std::string>())),
              QStringLiteral("8D969EEF6ECAD3C29A3A629280E686CF0C3F5D5A86AFF3CA12020C923ADC6C92R5"));
}
