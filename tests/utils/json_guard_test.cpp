#include "utils/json_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth, char open = '[', char close = ']')
{
    return std::string(size_t(depth), open) + std::string(size_t(depth), close);
}

} // namespace

TEST(JsonGuard, CountsNestingOutsideStrings)
{
    struct Case {
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"1", 0},
        {"{}", 1},
        {R"({"a":[{"b":[]}]})", 4},
        {R"({"a":"[[[[[[{{{{"})", 1},           // brackets inside a text do not count
        {R"({"a":"\"[[[","b":[1]})", 2},        // nor after an escaped quote
        {R"({"a":"\\"}[[)", 2},                 // an escaped backslash ends the text
        {"]]]][", 1},                           // stray closers never go below 0
        {nested(64), 64},
        {nested(65), 65},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JsonGuard::nestingDepth(c.text), c.depth) << c.text;
    // Counting stops just past the limit, whatever the depth.
    EXPECT_EQ(JsonGuard::nestingDepth(nested(200000)), JsonGuard::maxDepth + 1);
}

TEST(JsonGuard, RefusesDeepTextsAndParsesTheRest)
{
    const std::string ok = R"({"a":)" + nested(63) + "}";
    EXPECT_EQ(JsonGuard::parse(ok)["a"].size(), 1u);
    EXPECT_FALSE(JsonGuard::parseOrDiscarded(ok).is_discarded());

    for (const std::string &deep : {nested(65), nested(200000, '{', '}'), std::string(200000, '[')}) {
        EXPECT_THROW(JsonGuard::parse(deep), JsonGuard::TooDeepError);
        EXPECT_TRUE(JsonGuard::parseOrDiscarded(deep).is_discarded());
    }
    try {
        JsonGuard::parse(nested(100));
        ADD_FAILURE() << "not refused";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), JsonGuard::tooDeepText());
    }
    // Text that is not JSON still fails as the parser says.
    EXPECT_THROW(JsonGuard::parse("{\"a\":"), nlohmann::json::parse_error);
    EXPECT_TRUE(JsonGuard::parseOrDiscarded(std::string("{\"a\":")).is_discarded());
}
