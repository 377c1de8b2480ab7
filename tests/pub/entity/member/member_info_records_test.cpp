// The member record: reading and writing (no "cardType" written), equality and hash over the 31
// props, copies with changed fields, the text forms, the two member replies and the current-member
// provider.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/member/detail_member_entity.h"
#include "pub/entity/member/member_info_provider.h"

#include "pub/entity/golden_reply.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <unordered_set>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

MemberInfo recordedMember()
{
    auto reply = BaseResult<DetailMemberEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("member"), QStringLiteral("DetailMemberEntity.json")));
    EXPECT_TRUE(reply && reply->data && reply->data->data);
    return reply && reply->data && reply->data->data ? *reply->data->data : MemberInfo{};
}

std::string memberInfoOutcome(const char *reply)
{
    auto r = DetailMemberEntity::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

} // namespace

TEST(MemberInfoRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<DetailMemberEntity>("member", "DetailMemberEntity");
    golden_reply::roundTrip<AddMemberEntity>("member", "AddMemberEntity");
    const QStringList names = entity::EntityFactory::rowNames();
    EXPECT_TRUE(names.contains(QStringLiteral("DetailMemberEntity")));
    EXPECT_TRUE(names.contains(QStringLiteral("AddMemberEntity")));

    const MemberInfo member = recordedMember();
    EXPECT_EQ(member.cardType, "0");
    EXPECT_EQ(member.balanceSum, 15000);
    ASSERT_TRUE(member.memberLevel);
    EXPECT_EQ(member.memberLevel->discount, 85);
    // 33 keys read, 32 written: the card type is not written, so it is lost through JSON.
    const Json written = member.toJson();
    EXPECT_EQ(written.size(), 32u);
    EXPECT_FALSE(written.contains("cardType"));
    EXPECT_EQ(keysOf(written).indexOf(QStringLiteral("memberLevel")), 13);
    auto again = MemberInfo::fromJson(written);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->cardType);
    EXPECT_EQ(keysOf(member.memberLevel->toJson()).size(), 17);
}

TEST(MemberInfoRecords, AbsentNullAndWronglyTypedMembers)
{
    struct Case {
        const char *reply;
        const char *outcome; // the written reply, or the failing key path
    };
    const Case cases[] = {
        // no member: the envelope keys only
        {R"({"retCode":"00","retMsg":"ok","success":true})", R"({"retCode":"00","retMsg":"ok","success":true})"},
        {R"({"data":null,"retCode":"00"})", R"({"retCode":"00","retMsg":null,"success":null})"},
        // a member without a level is written without "memberLevel"; "cardType" never
        {R"({"data":{"memberId":"M1","memberLevel":null,"cardType":"1"}})",
         R"({"data":{"address":null,"balanceActual":null,"balancePresent":null,"balanceSum":null,"birthday":null,)"
         R"("countryDialCode":null,"createTime":null,"growth":null,"inviter":null,"inviterTel":null,"levelId":null,)"
         R"("levelName":null,"memberId":"M1","merchId":null,"merchName":null,"name":null,"operatorId":null,)"
         R"("operatorName":null,"orgNo":null,"registerResource":null,"registerType":null,"score":null,"sex":null,)"
         R"("shopId":null,"shopName":null,"status":null,"tel":null,"userId":null,"cardNo":null,"remark":null,)"
         R"("isSetPwd":null},"retCode":null,"retMsg":null,"success":null})"},
        // a whole real reads in an integer field; a fraction does not
        {R"({"data":{"balanceSum":100.0,"memberId":"M1"}})", "read"},
        {R"({"data":{"balanceSum":100.5}})", "data.balanceSum: expected an integer, got a real with a fraction"},
        {R"({"data":{"balanceSum":"100"}})", "data.balanceSum: expected an integer, got a text"},
        {R"({"data":{"tel":13800001111}})", "data.tel: expected a text, got an integer"},
        {R"({"data":{"memberLevel":{"discount":"85"}}})", "data.memberLevel.discount: expected an integer, got a text"},
        {R"({"data":{"memberLevel":[]}})", "data.memberLevel: expected an object, got a list"},
        {R"({"data":"M1"})", "data: expected an object, got a text"},
        {R"({"success":"true"})", "success: expected a boolean, got a text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const std::string outcome = memberInfoOutcome(c.reply);
        if (std::string(c.outcome) == "read")
            EXPECT_EQ(outcome.find("expected"), std::string::npos) << outcome;
        else
            EXPECT_EQ(outcome, c.outcome);
    }
}

// Equality and hash take 31 props: a change in any of them tells two members apart, a change in
// "merchId" or "cardType" does not.
TEST(MemberInfoRecords, EqualityAndHashRunOverThePropsOnly)
{
    const MemberInfo base = recordedMember();
    struct Case {
        const char *name;
        MemberInfo changed;
        bool equal;
    };
    auto with = [&base](auto change) {
        MemberInfo m = base;
        change(m);
        return m;
    };
    MemberLevel otherLevel = *base.memberLevel;
    otherLevel.upperLimitAmount = 1999;
    const Case cases[] = {
        {"merchId", with([](MemberInfo &m) { m.merchId = QStringLiteral("MER2"); }), true},
        {"merchId cleared", with([](MemberInfo &m) { m.merchId.reset(); }), true},
        {"cardType", with([](MemberInfo &m) { m.cardType = QStringLiteral("1"); }), true},
        {"balanceSum", with([](MemberInfo &m) { m.balanceSum = 14999; }), false},
        {"address", with([](MemberInfo &m) { m.address.reset(); }), false},
        {"memberLevel field", with([&](MemberInfo &m) { m.memberLevel = otherLevel; }), false},
        {"memberLevel cleared", with([](MemberInfo &m) { m.memberLevel.reset(); }), false},
        {"isSetPwd", with([](MemberInfo &m) { m.isSetPwd = QStringLiteral("0"); }), false},
        {"tel empty text", with([](MemberInfo &m) { m.tel = QString(); }), false},
        {"remark", with([](MemberInfo &m) { m.remark = QStringLiteral("x"); }), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.changed == base, c.equal);
        if (c.equal)
            EXPECT_EQ(qHash(c.changed), qHash(base));
        else
            EXPECT_NE(qHash(c.changed), qHash(base));
    }
    EXPECT_EQ(MemberInfo{}, MemberInfo{});
    EXPECT_EQ(qHash(MemberInfo{}), qHash(MemberInfo{}));
    // The record type takes part: an empty level and an empty member do not hash alike by accident.
    EXPECT_NE(qHash(MemberLevel{}), qHash(MemberInfo{}));

    const QSet<MemberInfo> set{base, cases[0].changed, cases[2].changed, cases[3].changed};
    EXPECT_EQ(set.size(), 2);
    std::unordered_set<MemberInfo> stdSet{base, cases[0].changed, cases[4].changed};
    EXPECT_EQ(stdSet.size(), 2u);
}

TEST(MemberInfoRecords, CopyWithTakesOnlyTheFieldsGiven)
{
    const MemberInfo base = recordedMember();
    EXPECT_EQ(base.copyWith({}), base);
    EXPECT_EQ(base.copyWith({}).merchId, base.merchId);
    EXPECT_EQ(base.copyWith({}).cardType, base.cardType);

    const MemberInfo changed = base.copyWith({.balanceSum = 500, .memberLevel = MemberLevel{.name = QStringLiteral("银卡")},
                                              .tel = QString(), .cardType = QStringLiteral("1")});
    EXPECT_EQ(changed.balanceSum, 500);
    EXPECT_EQ(changed.memberLevel->name, "银卡");
    EXPECT_FALSE(changed.memberLevel->discount);
    EXPECT_EQ(changed.tel, QString()); // an empty text is a value
    EXPECT_EQ(changed.cardType, "1");
    EXPECT_EQ(changed.name, base.name);
    EXPECT_EQ(changed.balanceActual, base.balanceActual);

    // Empty arguments cannot clear a field.
    MemberInfo noLevel;
    EXPECT_EQ(base.copyWith(noLevel).memberLevel, base.memberLevel);
}

TEST(MemberInfoRecords, TextFormsListThePropsInOrderAndLogsMaskPhonesAndCards)
{
    const MemberLevel level{.attainScore = 1, .discount = 85, .name = QStringLiteral("金卡")};
    EXPECT_EQ(level.toString(), "MemberLevel(null, 1, null, null, null, 85, null, null, null, null, null, null, null, "
                                "金卡, null, null, null)");

    const MemberInfo member{.address = QStringLiteral("A"), .balanceSum = 15000, .inviterTel = QStringLiteral("139"),
                            .memberId = QStringLiteral("M1"), .memberLevel = level, .merchId = QStringLiteral("MER1"),
                            .tel = QStringLiteral("138"), .cardNo = QStringLiteral("NO7"), .cardType = QStringLiteral("0"),
                            .isSetPwd = QStringLiteral("1")};
    const QString levelText = level.toString();
    // merchId and cardType take no part; the level stands before the member id.
    EXPECT_EQ(member.toString(), QStringLiteral("MemberInfo(A, null, null, 15000, null, null, null, null, null, 139, null, "
                                                "null, %1, M1, null, null, null, null, null, null, null, null, null, null, "
                                                "null, null, 138, null, NO7, null, 1)")
                                     .arg(levelText));
    const QString logged = member.toLogString();
    EXPECT_FALSE(logged.contains(QStringLiteral("138")));
    EXPECT_FALSE(logged.contains(QStringLiteral("139")));
    EXPECT_FALSE(logged.contains(QStringLiteral("NO7")));
    EXPECT_EQ(logged.count(QStringLiteral("***")), 3);
    EXPECT_TRUE(logged.startsWith(QStringLiteral("MemberInfo(A, null, null, 15000")));
}

// The provider stores a new object on every update and tells its listeners each time.
TEST(MemberInfoRecords, ProviderStoresAFreshCopyAndAlwaysNotifies)
{
    std::shared_ptr<MemberInfoProvider> provider = MemberInfoProvider::memberInfoProvider();
    EXPECT_EQ(provider->state(), MemberInfo{});
    QSignalSpy changes(provider.get(), &MemberInfoProvider::stateChanged);

    const MemberInfo member = recordedMember();
    provider->updateMemberInfo(member);
    const auto first = provider->stateObject();
    EXPECT_EQ(provider->state(), member);
    // A field-for-field copy: the fields outside the props come along too.
    EXPECT_EQ(provider->state().merchId, member.merchId);
    EXPECT_EQ(provider->state().cardType, "0");

    provider->updateMemberInfo(member);
    EXPECT_NE(provider->stateObject(), first);
    EXPECT_EQ(changes.size(), 2);

    // No member: the empty member, not an empty state.
    provider->updateMemberInfo(std::nullopt);
    EXPECT_EQ(changes.size(), 3);
    ASSERT_TRUE(provider->stateObject());
    EXPECT_EQ(provider->state(), MemberInfo{});
    EXPECT_FALSE(provider->state().cardType);

    // Shared while held; afresh once everyone let go.
    provider->updateMemberInfo(member);
    EXPECT_EQ(MemberInfoProvider::memberInfoProvider(), provider);
    provider.reset();
    EXPECT_EQ(MemberInfoProvider::memberInfoProvider()->state(), MemberInfo{});
}
