// The answer to reopening a fast-food order: the detail is read only when it is there, and the
// three keys are always written, an absent detail as null.
#include "pub/entity/order/fast_food_reverse_order_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fast_food_reverse_test {

using Json = nlohmann::ordered_json;

TEST(FastFoodReverseOrderModel, ReadsTheDetailOnlyWhenThereAndWritesTheThreeKeys)
{
    struct Case {
        const char *json;
        bool ok;
        std::optional<QString> busiOrderId;
        bool hasDetail;
        const char *written;
    };
    // An empty detail object still counts as there: it gives a record whose busiOrderId is unset,
    // while a missing key and an explicit null both leave detail itself unset. The last two cases
    // fail the whole read, since 7 is not turned into text and a text is not taken for an object.
    const Case cases[] = {
        {R"({"retCode":"00","retMsg":"ok","detail":{"busiOrderId":"B2"}})", true, QStringLiteral("B2"), true,
         R"({"detail":{"busiOrderId":"B2"},"retCode":"00","retMsg":"ok"})"},
        {R"({"retCode":"00","detail":{}})", true, std::nullopt, true, R"({"detail":{"busiOrderId":null},"retCode":"00","retMsg":null})"},
        {R"({"retCode":"00"})", true, std::nullopt, false, R"({"detail":null,"retCode":"00","retMsg":null})"},
        {R"({"retCode":"00","detail":null})", true, std::nullopt, false, R"({"detail":null,"retCode":"00","retMsg":null})"},
        {R"({"detail":{"busiOrderId":7}})", false, std::nullopt, false, nullptr},
        {R"({"detail":"B2"})", false, std::nullopt, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const auto model = FastFoodReverseOrderModel::fromJson(Json::parse(c.json));
        // Has to stop the test on a mismatch: going on after a failed read that was expected to
        // work would dereference an empty model.
        ASSERT_EQ(model.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(model->detail.has_value(), c.hasDetail);
        // An absent detail and a detail without an id both compare as nullopt here; the hasDetail
        // check tells them apart.
        EXPECT_EQ(model->detail ? model->detail->busiOrderId : std::nullopt, c.busiOrderId);
        // Key order counts when ordered_json objects are compared, so this also fixes that detail
        // is written first although the input has it last.
        EXPECT_EQ(model->toJson(), Json::parse(c.written));
    }
}

} // namespace fast_food_reverse_test
