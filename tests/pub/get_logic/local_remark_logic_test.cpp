// The remark presets and service fees, loaded from the fake merchant server.
#include "pub/get_logic/local_remark_logic.h"
#include "pub/get_logic/service_and_must_list_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "log_capture.h"
#include "net/net_test_fixture.h"

#include <QSignalSpy>

namespace {

using Json = nlohmann::ordered_json;

// Builds one row of the server's reply: a remark type with its texts. The type id is repeated in
// each remark as well as in the row. With no texts, shopRemarks is still an array, because the
// list starts as one.
Json remarkTypeRow(const char *type, std::vector<const char *> remarks)
{
    Json list = Json::array();
    for (const char *r : remarks)
        list.push_back({{"remark", r}, {"remarkTypeId", type}});
    // nlohmann turns a braced list into an object when each element is a pair that starts with a
    // string, so these three pairs become three keys, kept in this order by ordered_json.
    return {{"remarkTypeId", type}, {"remarkTypeName", "name"}, {"shopRemarks", list}};
}

QStringList texts(const QList<ShopRemarks> &list)
{
    QStringList out;
    for (const ShopRemarks &r : list)
        out << r.remark.value_or(QStringLiteral("<none>"));
    return out;
}

class LocalRemarkLogicTest : public PipelineTest {
protected:
    void SetUp() override
    {
        // The base class sets itself up first; the messages are then installed for the built-in
        // reasons, which are compared with Messages::text below.
        PipelineTest::SetUp();
        Messages::install();
    }
    // Runs one getRemark() to its end. It can be called again on the same object, which is how the
    // test checks what a reload replaces.
    void load(LocalRemarkLogic &logic)
    {
        bool done = false;
        // The pointers are passed as parameters, not captured. A coroutine copies its parameters
        // into its frame, while captures would die with the temporary lambda at the end of this
        // statement, before the reply arrives.
        [](LocalRemarkLogic *l, bool *d) -> QCoro::Task<> {
            co_await l->getRemark();
            *d = true;
        }(&logic, &done);
        // The wait also keeps "done" alive until the coroutine has written to it. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        ASSERT_TRUE(until([&] { return done; }));
    }
};

TEST_F(LocalRemarkLogicTest, rowsFillTheirListsByTypeAndALaterRowOfTheSameTypeWins)
{
    // Five rows for four types: the one ending in 03 comes twice, and the one starting with
    // SRT2099 belongs to no list.
    server.setReply(QStringLiteral("shop/shopManage/v1/shopRemarkList"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        Json{{"rows", Json::array({remarkTypeRow("SRT2022030700000001", {"少辣"}),
                                                                   remarkTypeRow("SRT2022030700000003", {"上错了"}),
                                                                   remarkTypeRow("SRT2022030700000003", {"太慢", "不想要"}),
                                                                   remarkTypeRow("SRT2099999999999999", {"未知"}),
                                                                   remarkTypeRow("SRT2022030700000012", {"改单"})})}}));
    LocalRemarkLogic logic;
    QSignalSpy changed(&logic, &LocalRemarkLogic::listChanged);
    load(logic);
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/shopRemarkList")).at(0).bodyText(), QStringLiteral("{}"));
    EXPECT_EQ(texts(logic.wholeRemarkList()), QStringList{"少辣"});
    // The second row of type 03 replaces the first and does not add to it: "上错了" is gone and the
    // two later texts remain.
    EXPECT_EQ(texts(logic.returnReasonList()), (QStringList{"太慢", "不想要"}));
    EXPECT_EQ(texts(logic.reverseReasonList()), QStringList{"改单"});
    int filled = 0;
    for (const auto &info : LocalRemarkLogic::lists())
        filled += logic.list(info.list).isEmpty() ? 0 : 1;
    // The three are the lists for types 01, 03 and 12; the repeated row fills no further list.
    EXPECT_EQ(filled, 3) << "the unknown type went nowhere";
    // The signal count is tied to the number of lists, not to which rows came, so lists left empty
    // are announced too.
    EXPECT_EQ(changed.count(), LocalRemarkLogic::listCount);

    // A reload without rows empties every list; the built-in reasons stay, translated.
    server.setReply(QStringLiteral("shop/shopManage/v1/shopRemarkList"), FakeReply::envelope(QStringLiteral("00")));
    // The same object is loaded again, so the lists filled above must be cleared by the load
    // itself.
    load(logic);
    for (const auto &info : LocalRemarkLogic::lists())
        EXPECT_TRUE(logic.list(info.list).isEmpty()) << info.name;
    EXPECT_EQ(texts(logic.builtInCancelReasons()),
              (QStringList{Messages::text("order_cancel_reason0"), Messages::text("order_cancel_reason1"),
                           Messages::text("order_cancel_reason2"), Messages::text("order_cancel_reason3")}));
    // The comparison above would also pass if both sides gave back the bare key, so this one shows
    // that a translation was found.
    EXPECT_NE(logic.builtInCancelReasons().at(0).remark, QStringLiteral("order_cancel_reason0"));
    // An ASSERT, because at(2) below must not run on a shorter list.
    ASSERT_EQ(logic.builtInReverseReasons().size(), 3);
    EXPECT_EQ(logic.builtInReverseReasons().at(2).remark, Messages::text("reverse_reason_settle_refund_goods"));
    // A built-in reverse reason carries the same type id as the server's reverse reasons, while a
    // built-in cancel reason has none.
    EXPECT_EQ(logic.builtInReverseReasons().at(2).remarkTypeId, QStringLiteral("SRT2022030700000012"));
    EXPECT_FALSE(logic.builtInCancelReasons().at(0).remarkTypeId.has_value());

    // A failed load shows the request function's toast and leaves the lists empty.
    server.setReply(QStringLiteral("shop/shopManage/v1/shopRemarkList"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json{{"rows", Json::array({remarkTypeRow("SRT2022030700000002", {"x"})})}}));
    // One reason is loaded first, so that the failed load has something to clear.
    load(logic);
    EXPECT_EQ(logic.cancelReasonList().size(), 1);
    server.setReply(QStringLiteral("shop/shopManage/v1/shopRemarkList"), FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("boom")));
    load(logic);
    EXPECT_TRUE(logic.cancelReasonList().isEmpty());
    // The whole toast list is compared, so the three earlier loads must have shown none.
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("boom")});
}

TEST(ServiceAndMustListLogic, aMissingControllerIsLoggedWithBothRoutesAndReplaced)
{
    LogCapture log;
    // Nothing has registered the controller yet, so this call logs the miss and makes one.
    ServiceAndMustListLogic *made = ServiceAndMustListLogic::to();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log.matching(QStringLiteral("ServiceAndMustListLogic: not found; current route: ")).size(), 1);
    // The second call must find the one made above: same pointer, and the count of log lines stays
    // at one.
    EXPECT_EQ(ServiceAndMustListLogic::to(), made);
    EXPECT_EQ(log.matching(QStringLiteral("ServiceAndMustListLogic: not found")).size(), 1);
}

} // namespace
