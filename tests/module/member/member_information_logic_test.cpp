// Which member is attached to which bill: the current member of the counters and the members of
// the dine-in tables, the refresh events they fire and the customer-screen message.

#include "pub/widget/navigation/controller_registry.h"
#include "module/member/member_information_logic.h"
#include "feature_stage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Nests a MemberInfo in a DetailMemberEntity and that in a DetailInquiryEntity, the shape the
// logic stores. The coupon and cancelCoupon stay unset, so a test can tell whether a later call
// filled or dropped them.
DetailInquiryEntity inquiryOf(const char *memberId, const char *name, const char *tel, const char *level = "金卡")
{
    MemberInfo info;
    info.memberId = QString::fromUtf8(memberId);
    info.name = QString::fromUtf8(name);
    info.tel = QString::fromUtf8(tel);
    info.levelName = QString::fromUtf8(level);
    info.balanceSum = 10000;
    DetailMemberEntity detail;
    detail.data = info;
    DetailInquiryEntity inquiry;
    inquiry.entity = detail;
    inquiry.useMemberFlag = QStringLiteral("1");
    return inquiry;
}

CouponEntity couponOf(const char *id) { return CouponEntity(QString::fromLatin1(id), QStringLiteral("券"), QStringLiteral("1")); }

// Two recorders watch the logic: events takes the tel of each refresh event, shown takes one
// "name|level" text per message to the customer screen. Both start empty for every test, as gtest
// builds a new fixture each time.
class MemberInformationLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stage is installed before the logic is fetched. If to() answers null, the fatal
        // assert skips the test body, but TearDown still runs.
        FeatureStage::install("member");
        members = MemberInformationLogic::to();
        ASSERT_NE(members, nullptr);
        subscription = EventBusUtil::listen<MemberInfoRefreshEvent>(
            [this](const MemberInfoRefreshEvent &e) { events << e.tel; });
        MemberInformationLogic::vipInfoSender() = [this](const std::optional<QString> &name,
                                                        const std::optional<QString> &level) {
            shown << (name.value_or(QStringLiteral("<none>")) + QLatin1Char('|') + level.value_or(QStringLiteral("<none>")));
        };
    }
    // The listener captures this fixture, so it has to be cancelled before the fixture is
    // destroyed.
    void TearDown() override { subscription.cancel(); }
    // The bus delivers on a later turn of the event loop.
    QStringList firedEvents()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // Hands over the collected tels and empties the list, so each call reports just the events
        // since the previous one.
        return std::exchange(events, {});
    }

    MemberInformationLogic *members = nullptr;
    EventSubscription subscription;
    QStringList events;
    QStringList shown;
};

TEST_F(MemberInformationLogicTest, tableLookupsByIdKind)
{
    // The counter gets VM0 and the table VM1, so an answer tells which of the two was read. The
    // false keeps the refresh event from being fired.
    members->setDetailMemberEntity(inquiryOf("VM0", "Counter", "13900000000"), false);
    members->addEntityList(inquiryOf("VM1", "Li", "13800000001"), QStringLiteral("T1"));
    const qsizetype before = members->tableMembers().size();

    struct Case {
        const char *name;
        std::optional<QString> tableId;
        const char *detailMemberId; // of getDetailMemberEntityByTableId; "" = empty entity
        bool hasEntry;              // getMemberEntityByTableId answers a member
    };
    // The two look-ups part on an absent id: the detail look-up falls back to the counter's
    // member, VM0, while the entity look-up answers nothing. An unknown table gets no such
    // fallback from either.
    const QList<Case> cases{
        {"absent id", std::nullopt, "VM0", false},
        {"known table", QStringLiteral("T1"), "VM1", true},
        {"unknown table", QStringLiteral("T9"), "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DetailInquiryEntity detail = members->getDetailMemberEntityByTableId(c.tableId);
        const MemberInfo *info = detail.info();
        // info() may be null and memberId may be unset; both are turned into an empty text, which
        // equals the "" of the unknown table.
        EXPECT_EQ(info ? info->memberId.value_or(QString()) : QString(), QString::fromLatin1(c.detailMemberId));
        if (!*c.detailMemberId) {
            EXPECT_TRUE(detail.isEmpty());
        }
        EXPECT_EQ(members->getMemberEntityByTableId(c.tableId).has_value(), c.hasEntry);
    }
    EXPECT_EQ(members->tableMembers().size(), before) << "look-ups never store an entry";
    // Reached by name, as the table screens do.
    EXPECT_EQ(members->getMemberEntityByTableId(QStringLiteral("T1")), QVariant(QStringLiteral("VM1")));
    // Called with a plain QString this overload answers a QVariant instead of an optional, so "no
    // member" is an invalid variant.
    EXPECT_FALSE(members->getMemberEntityByTableId(QStringLiteral("T9")).isValid());
    QVariant byName;
    // The argument type is part of the match: Q_ARG(QString) picks the overload that returns a
    // QVariant.
    ASSERT_TRUE(QMetaObject::invokeMethod(members, "getMemberEntityByTableId", Q_RETURN_ARG(QVariant, byName),
                                          Q_ARG(QString, QStringLiteral("T1"))));
    EXPECT_EQ(byName, QVariant(QStringLiteral("VM1")));
}

// Follows one entry, T1, through adding, coupon, member update, balance change and removal, with
// unknown tables tried beside it.
TEST_F(MemberInformationLogicTest, updatesOfTablesAndTheirEvents)
{
    members->addEntityList(inquiryOf("VM1", "Li", "13800000001"), QStringLiteral("T1"), QStringLiteral("0"));
    EXPECT_EQ(firedEvents(), QStringList()) << "adding fires nothing";

    // A table without an entry: nothing changes, no event.
    members->updateEntityList(inquiryOf("VM2", "Wang", "13800000002"), QStringLiteral("T2"));
    EXPECT_FALSE(members->contains(QStringLiteral("T2")));
    EXPECT_EQ(firedEvents(), QStringList());

    // The coupon is kept until the table's member is updated again.
    members->updateCouponEntityList(couponOf("CE1"), QStringLiteral("T1"));
    std::optional<DetailInquiryEntity> entry = members->getMemberEntityByTableId(std::optional<QString>(QStringLiteral("T1")));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->couponEntity->couponEntityId, QStringLiteral("CE1"));
    EXPECT_EQ(entry->cancelCoupon, QStringLiteral("0"));
    EXPECT_EQ(entry->useMemberFlag, QStringLiteral("1"));
    // The new inquiry carries neither coupon nor cancelCoupon, and it replaces what was stored, so
    // both are gone afterwards.
    members->updateEntityList(inquiryOf("VM1", "Li", "13800000001"), QStringLiteral("T1"));
    entry = members->getMemberEntityByTableId(std::optional<QString>(QStringLiteral("T1")));
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->couponEntity.has_value());
    EXPECT_FALSE(entry->cancelCoupon.has_value());
    // This drains the coupon update and the member update together: one event for the two steps.
    EXPECT_EQ(firedEvents(), QStringList{QStringLiteral("13800000001")});

    members->updateMemberBalanceSum(QStringLiteral("T1"), 2500);
    EXPECT_EQ(members->getMemberEntityByTableId(std::optional<QString>(QStringLiteral("T1")))->info()->balanceSum, 2500);
    // An absent and an unknown table are ignored. The single event read next therefore belongs to
    // the change to 2500.
    members->updateMemberBalanceSum(std::nullopt, 1);
    members->updateMemberBalanceSum(QStringLiteral("T9"), 1);
    EXPECT_EQ(firedEvents(), QStringList{QStringLiteral("13800000001")});

    // The type is spelled out to select the overload taking an optional. Neither an absent id nor
    // an unknown one may touch T1.
    members->deleteMemberEntity(std::optional<QString>());
    members->deleteMemberEntity(QStringLiteral("T9"));
    EXPECT_TRUE(members->contains(QStringLiteral("T1")));
    ASSERT_TRUE(QMetaObject::invokeMethod(members, "deleteMemberEntity", Q_ARG(QString, QStringLiteral("T1"))));
    EXPECT_FALSE(members->contains(QStringLiteral("T1")));
}

TEST_F(MemberInformationLogicTest, theCurrentMemberFiresOnlyWhenAskedAndShowsByPhoneWithoutName)
{
    // With an empty name the phone takes its place on the customer screen, giving
    // "13800000001|银卡".
    members->setDetailMemberEntity(inquiryOf("VM1", "", "13800000001", "银卡"), false);
    EXPECT_EQ(firedEvents(), QStringList());
    EXPECT_EQ(members->getDetailMemberEntity().info()->memberId, QStringLiteral("VM1"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("13800000001|银卡")});

    members->setDetailMemberEntity(inquiryOf("VM2", "Han", "13800000002"));
    // Without the second argument the event is fired. Its tel is empty, unlike the events of a
    // table, which carry the member's phone.
    EXPECT_EQ(firedEvents(), QStringList{QString()});
    // The result is dropped; the call is made for the customer-screen message checked next.
    members->getDetailMemberEntity();
    EXPECT_EQ(shown.last(), QStringLiteral("Han|金卡"));

    members->updateMemberEntitySum(inquiryOf("VM2", "Han", "13800000002"));
    EXPECT_EQ(firedEvents(), QStringList{QString()});

    // Called without arguments this clears the current member, and the screen is then sent neither
    // name nor level.
    members->setDetailMemberEntity();
    EXPECT_TRUE(members->currentMember().isEmpty());
    members->getDetailMemberEntity();
    EXPECT_EQ(shown.last(), QStringLiteral("<none>|<none>"));
}

} // namespace
