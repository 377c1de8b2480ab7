// The envelope: its own keys, the factory's three answers and what a failed read still reports.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/record_meta.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;

namespace base_result_test {

// Its retCode has the same key as the envelope's, which lets the tests show that a record is read
// from the whole reply and not from a part of it. The integer count is the field that can be made
// to fail.
struct Payload {
    std::optional<QString> retCode;
    std::optional<qint64> count;
    CASHIER_RECORD(Payload)
};

CASHIER_RECORD_IMPL(Payload)
{
    // A function-local static is built once, on the first call, and every later call returns the
    // same description.
    static const entity::RecordMeta m("Payload", entity::Style::handWritten,
                                      {CASHIER_FIELD(retCode), CASHIER_FIELD(count)});
    return m;
}
// This row lets the factory find Payload by type; Unlisted below is declared the same way but gets
// none.
CASHIER_FACTORY_ROW(Payload);

// Complete as a record yet without a factory row, so reading it can fail only for that reason.
struct Unlisted {
    std::optional<QString> name;
    CASHIER_RECORD(Unlisted)
};

CASHIER_RECORD_IMPL(Unlisted)
{
    static const entity::RecordMeta m("Unlisted", entity::Style::handWritten, {CASHIER_FIELD(name)});
    return m;
}

} // namespace base_result_test

using namespace base_result_test;

namespace {
Json parse(const char *text) { return Json::parse(text); }
} // namespace

// EnvelopeOnly asks for the envelope keys alone: the read succeeds, and data stays empty without
// counting as a failure.
TEST(BaseResult, TheEnvelopeRequestYieldsNoRecord)
{
    auto r = BaseResult<entity::EnvelopeOnly>::retFromJson(parse(R"({"retCode": "00", "retMsg": "ok"})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->retCode, "00");
    EXPECT_EQ(r->retMsg, "ok");
    EXPECT_FALSE(r->data);
    EXPECT_FALSE(r->tipsDetail);
}

TEST(BaseResult, AReplyTakenOverReadsAsTheSameReplyRead)
{
    // The map moved into the result reads as the copy does: values, envelope keys and failures.
    const char *replies[] = {
        R"({"retCode": "00", "retMsg": "ok", "x": [1, {"y": null}]})",
        R"({"retCode": "00"})",
        R"({})",
        R"({"retCode": "EBO004", "retMsg": "changed", "data": {"a": 1}})",
        R"({"retCode": "00", "tipsDetail": {"itemMessage": "tip", "relatedItemMessage": "more"}})",
        R"({"retCode": "00", "tipsDetail": {"itemMessage": 5}})",
        R"({"retCode": 7, "retMsg": "seven"})",
        R"({"retCode": "00", "retMsg": ["no text"]})",
        R"([1, 2])",
        R"("text")",
        R"(null)",
    };
    for (const char *text : replies) {
        SCOPED_TRACE(text);
        // Const, so this call reads from a copy and the reply is still whole for the second
        // reading.
        const Json reply = parse(text);
        auto copied = BaseResult<Json>::retFromJson(reply);
        // The move may empty its source, so it gets a copy of its own.
        Json owned = reply;
        auto moved = BaseResult<Json>::retFromJson(std::move(owned));
        // Both must agree on success before either side is dereferenced; the failing replies go to
        // the else branch.
        ASSERT_EQ(moved.has_value(), copied.has_value());
        if (copied) {
            EXPECT_EQ(moved->retCode, copied->retCode);
            EXPECT_EQ(moved->retMsg, copied->retMsg);
            // An assertion rather than an expectation, because the next step dereferences both
            // sides.
            ASSERT_EQ(moved->data.has_value(), copied->data.has_value());
            if (copied->data) {
                EXPECT_EQ(moved->data->dump(), copied->data->dump());
            }
            ASSERT_EQ(moved->tipsDetail.has_value(), copied->tipsDetail.has_value());
            if (copied->tipsDetail) {
                EXPECT_EQ(moved->tipsDetail->itemMessage, copied->tipsDetail->itemMessage);
                EXPECT_EQ(moved->tipsDetail->relatedItemMessage, copied->tipsDetail->relatedItemMessage);
            }
        } else {
            EXPECT_EQ(moved.error().retCode, copied.error().retCode);
            EXPECT_EQ(moved.error().retMsg, copied.error().retMsg);
            // The whole text is compared, so the key path and the message of the failure have to
            // match too.
            EXPECT_EQ(moved.error().error.toString(), copied.error().error.toString());
        }
    }
}

// With Json as the type, data is the entire reply including the envelope keys, not just what is
// left beside them.
TEST(BaseResult, NoTypeYieldsTheReplyObjectItself)
{
    const Json reply = parse(R"({"retCode": "00", "retMsg": "ok", "x": [1]})");
    auto r = BaseResult<Json>::retFromJson(reply);
    ASSERT_TRUE(r && r->data);
    EXPECT_EQ(r->data->dump(), reply.dump());
}

// The code is "00" and the envelope is readable, yet the result is a failure; it still carries the
// code so that a caller can tell what the server said.
TEST(BaseResult, ATypeWithoutARowFailsButKeepsTheServerCode)
{
    auto r = BaseResult<Unlisted>::retFromJson(parse(R"({"retCode": "00", "retMsg": "ok"})"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().retCode, "00");
    EXPECT_EQ(r.error().error.message, "no record type Unlisted in the factory");
}

// An error code does not stop the record from being read. The second reply has no count, which
// leaves the field empty and is no failure.
TEST(BaseResult, ReadsTheRecordFromTheWholeReplyWhateverTheCode)
{
    auto ok = BaseResult<Payload>::retFromJson(parse(R"({"retCode": "00", "count": 4, "other": {}})"));
    ASSERT_TRUE(ok && ok->data);
    EXPECT_EQ(ok->data->retCode, "00");
    EXPECT_EQ(ok->data->count, 4);

    auto error = BaseResult<Payload>::retFromJson(parse(R"({"retCode": "EBO004", "retMsg": "changed"})"));
    ASSERT_TRUE(error && error->data);
    EXPECT_EQ(error->retCode, "EBO004");
    EXPECT_EQ(error->data->retCode, "EBO004");
    EXPECT_FALSE(error->data->count);
}

// The envelope keys are kept in the error although count is a text, so the server's message "no
// stock" is not lost behind a type error.
TEST(BaseResult, APayloadThatDoesNotFitKeepsTheServerCodeAndMessage)
{
    auto r = BaseResult<Payload>::retFromJson(parse(R"({"retCode": "E1", "retMsg": "no stock", "count": "x"})"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().retCode, "E1");
    EXPECT_EQ(r.error().retMsg, "no stock");
    EXPECT_EQ(r.error().error.toString(), "count: expected an integer, got a text");
}

// Absent or null tips give plain "ok", whereas an empty object counts as present tips with both
// fields empty, "ok tips null|null". A reply that is no object fails with an empty path, hence the
// expected "fail " with its trailing space.
TEST(BaseResult, EnvelopeKeysAndTips)
{
    struct Case {
        const char *reply;
        const char *outcome; // "ok", "ok tips <item>|<related>" or "fail <path>"
    };
    const Case cases[] = {
        {R"({"retCode": "00"})", "ok"},
        {R"({"retCode": "00", "tipsDetail": null})", "ok"},
        {R"({"retCode": "00", "tipsDetail": {}})", "ok tips null|null"},
        {R"({"retCode": "00", "tipsDetail": {"itemMessage": "a", "relatedItemMessage": "b"}})", "ok tips a|b"},
        {R"({"retCode": "00", "tipsDetail": "x"})", "fail tipsDetail"},
        {R"({"retCode": "00", "tipsDetail": {"itemMessage": 1}})", "fail tipsDetail.itemMessage"},
        {R"({"retCode": 0})", "fail retCode"},
        {R"({"retCode": "00", "retMsg": ["x"]})", "fail retMsg"},
        {R"({"retCode": null, "retMsg": null})", "ok"},
        {R"([])", "fail "},
        {R"("00")", "fail "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        // EnvelopeOnly reads no record, so every failure in this table comes from the envelope
        // itself.
        auto r = BaseResult<entity::EnvelopeOnly>::retFromJson(parse(c.reply));
        std::string got;
        if (!r) {
            // Only the path is taken, which keeps the table independent of the wording of the
            // messages.
            got = "fail " + r.error().error.path.toStdString();
        } else {
            got = "ok";
            if (r->tipsDetail)
                got += " tips " + r->tipsDetail->itemMessage.value_or("null").toStdString() + "|"
                       + r->tipsDetail->relatedItemMessage.value_or("null").toStdString();
        }
        EXPECT_EQ(got, c.outcome);
    }
}

// Setting one field is enough: the other key is written as null instead of being left out, and the
// order is fixed.
TEST(BaseResult, TipsAreWrittenWithBothKeysEmptyOnesAsNull)
{
    entity::TipsDetail tips;
    tips.relatedItemMessage = "r";
    EXPECT_EQ(tips.toJson().dump(), R"({"itemMessage":null,"relatedItemMessage":"r"})");
}

// Three failed reads, told apart by the code that was kept. "E1" is a server failure even though
// count did not fit, "00" means that only the reading went wrong, and a retCode of 5 is itself
// unreadable and so proves nothing about the server.
TEST(BaseResult, TellsAServerFailureFromAParseError)
{
    auto server = BaseResult<Payload>::retFromJson(parse(R"({"retCode": "E1", "count": "x"})"));
    ASSERT_FALSE(server);
    EXPECT_TRUE(server.error().isServerFailure());
    auto parse00 = BaseResult<Payload>::retFromJson(parse(R"({"retCode": "00", "count": "x"})"));
    ASSERT_FALSE(parse00);
    EXPECT_FALSE(parse00.error().isServerFailure());
    auto noCode = BaseResult<Payload>::retFromJson(parse(R"({"retCode": 5})"));
    ASSERT_FALSE(noCode);
    EXPECT_FALSE(noCode.error().isServerFailure());
}

// The text road of a large reply: what retFromJson reads of the decoded reply, or nothing, so that
// the decoded reading gives the failure as always.
TEST(BaseResult, ReadFromTheTextAsFromTheDecodedReplyOrLeftToIt)
{
    // As many blanks as the size limit of a large text. JSON allows blanks between tokens, so
    // padding changes the size of a reply but not its meaning.
    const std::string pad(std::size_t(entity::largeTextBytes), ' ');
    // With read set, the text reading must succeed and match the decoded one; otherwise it must
    // give nothing, whether the reply is malformed or merely does not fit.
    struct Case {
        std::string reply;
        bool read;
    };
    // The depth cases count the envelope object: 63 nested lists make 64 levels and are read, 64
    // lists make 65 and are left to the decoded reading. The limit holds for short and padded
    // texts alike, and also for a key the record does not know, such as x.
    const Case cases[] = {
        {R"({"retCode":"00","retMsg":"ok","count":3})", true},
        {R"({"retCode":"E1","retMsg":"no stock","count":3,"tipsDetail":{"itemMessage":"a"}})", true},
        {"{" + pad + R"("retMsg":"big","list":[1,2,{"x":"y"}],"count":3.0,"retCode":"00"})" + pad, true},
        {R"({"retCode":"00","count":1,"count":2})", true},
        {R"({"retCode":"00","count":"x"})", false},
        {R"({"retCode":0,"count":3})", false},
        {R"({"retCode":"00","tipsDetail":7})", false},
        {R"({"retCode":"00","count":3)", false},
        {R"([{"retCode":"00"}])", false},
        {R"({"retCode":"00","count":3} x)", false},
        {"\xef\xbb\xbf" R"({"retCode":"00","count":3})", false},
        // A key written with an escape reads as the decoded reply reads it, a large text's too.
        {R"({"ret\u0043ode":"00","count":3})", true},
        {"{" + pad + R"("ret\u0043ode":"E2","retMsg":"big","count":3})", true},
        // Of an envelope key written twice the last value stays.
        {R"({"retCode":"E1","tipsDetail":{"itemMessage":"a"},"count":3,"retCode":"00","tipsDetail":null})", true},
        {"{" + pad + R"("retMsg":"one","retCode":"00","count":3,"retMsg":"two"})", true},
        {R"({"retCode":"00","retMsg":null,"tipsDetail":{"relatedItemMessage":"r"},"count":-0})", true},
        // Nested as deep as the guard takes (the envelope one of the levels), and one level deeper.
        {R"({"retCode":"00","count":3,"x":)" + std::string(63, '[') + std::string(63, ']') + "}", true},
        {R"({"retCode":"00","count":3,"x":)" + std::string(64, '[') + std::string(64, ']') + "}", false},
        {R"({"retCode":"00","count":3,"x":)" + std::string(64, '[') + std::string(64, ']') + "}" + pad, false},
        {R"({"retCode":"00","count":-0,"x":)" + std::string(64, '[') + std::string(64, ']') + "}", false},
        {"nothing", false},
        {"", false},
    };
    for (const Case &c : cases) {
        // Cut to 80 characters, as the padded replies would flood the failure message with blanks.
        SCOPED_TRACE(c.reply.substr(0, 80));
        const auto fromText = BaseResult<Payload>::retFromText(c.reply);
        ASSERT_EQ(fromText.has_value(), c.read);
        // Some refused texts are not valid JSON, and Json::parse below would throw on them.
        if (!fromText)
            continue;
        // The decoded reading is the reference, so the table needs no expected values of its own,
        // not even for keys written twice.
        const auto decoded = BaseResult<Payload>::retFromJson(Json::parse(c.reply));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(fromText->retCode, decoded->retCode);
        EXPECT_EQ(fromText->retMsg, decoded->retMsg);
        // Comparing the printed records covers all their fields at once.
        EXPECT_EQ(fromText->data->toString(), decoded->data->toString());
        ASSERT_EQ(fromText->tipsDetail.has_value(), decoded->tipsDetail.has_value());
        if (fromText->tipsDetail) {
            EXPECT_EQ(fromText->tipsDetail->toString(), decoded->tipsDetail->toString());
        }
    }
    // A record without a factory row is left to the decoded reading, which names the missing row.
    EXPECT_FALSE(BaseResult<Unlisted>::retFromText(R"({"retCode":"00","name":"n"})"));
}
