#include "log_capture.h"

#include "utils/json_guard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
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
        {R"(["a\\\"[[[)", 1},                     // a text left open counts nothing after it
        {R"(["\\\\"[[])", 3},                    // two escaped backslashes end the text
        {nested(64), 64},
        {nested(65), 65},
    };
    // The text is counted sixteen bytes at a time: each case gives its depth wherever its bytes
    // fall (blanks in front move them across the blocks), and so do long texts around it.
    const std::string longText = "\"" + std::string(30, 'x') + "\\\"" + std::string(17, '[') + "\\\\\"";
    for (const Case &c : cases) {
        for (std::size_t shift = 0; shift < 33; ++shift) {
            EXPECT_EQ(JsonGuard::nestingDepth(std::string(shift, ' ') + c.text), c.depth) << shift << ' ' << c.text;
            EXPECT_EQ(JsonGuard::nestingDepth(std::string(shift, ' ') + longText + c.text), c.depth)
                << shift << " after a long text: " << c.text;
        }
    }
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

TEST(JsonGuard, EmbeddedTextsAreRefusedForTheirDepthWithTheReadersLine)
{
    // A JSON text inside a string field: the depth count of the text around it passed over it.
    const std::string deepInside = R"({"a":)" + nested(200000) + R"(,"b":1})";
    struct Case {
        std::string text;
        bool discarded;
        bool refusedForDepth;
    };
    const Case cases[] = {
        {deepInside, true, true},
        {nested(65, '{', '}'), true, true},
        {R"({"a":)" + nested(63) + "}", false, false},
        {"{\"a\":", true, false},
        {"", true, false},
    };
    for (const Case &c : cases) {
        bool refused = !c.refusedForDepth;
        EXPECT_EQ(JsonGuard::parseOrDiscarded(c.text, refused).is_discarded(), c.discarded) << c.text.substr(0, 40);
        EXPECT_EQ(refused, c.refusedForDepth) << c.text.substr(0, 40);

        LogCapture log;
        EXPECT_EQ(JsonGuard::parseLogged(c.text, QStringLiteral("SomeReader")).is_discarded(), c.discarded);
        EXPECT_EQ(log.matching(QStringLiteral("SomeReader: JSON nested deeper than 64 levels")).size(),
                  c.refusedForDepth ? 1 : 0)
            << c.text.substr(0, 40);
    }
}

// Every JSON text the program reads comes from outside or may: all of them go through the guard,
// and a parse that goes around it is a fault of its own.
TEST(JsonGuard, NoSourceParsesJsonAroundTheGuard)
{
    const QString root = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier"));
    ASSERT_TRUE(QFile::exists(root + QStringLiteral("/utils/json_guard.cpp"))) << root.toStdString();
    const QRegularExpression direct(
        QStringLiteral(R"(\b(?:Json|json|ordered_json|basic_json<[^>]*>)\s*::\s*(?:parse|sax_parse|from_cbor|from_msgpack|)"
                       R"(from_ubjson|from_bson|from_bjdata)\s*\()"));
    QStringList found;
    int files = 0;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative == QLatin1String("utils/json_guard.cpp"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines.at(i).section(QStringLiteral("//"), 0, 0);
            if (direct.match(code).hasMatch())
                found << relative + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") + lines.at(i).trimmed();
        }
    }
    EXPECT_GT(files, 500);
    EXPECT_TRUE(found.isEmpty()) << "JSON parsed around JsonGuard:\n" << found.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The value with the kind of every number spelt out: 3 unsigned, -3 signed and 3.0 real differ on
// the wire, and == would call them equal.
std::string typed(const JsonGuard::Json &v)
{
    using T = JsonGuard::Json::value_t;
    switch (v.type()) {
    case T::object: {
        std::string out = "{";
        for (const auto &[key, item] : v.items())
            out += JsonGuard::Json(key).dump() + ":" + typed(item) + ",";
        return out + "}";
    }
    case T::array: {
        std::string out = "[";
        for (const auto &item : v)
            out += typed(item) + ",";
        return out + "]";
    }
    case T::number_unsigned: return "u" + v.dump();
    case T::number_integer: return "i" + v.dump();
    case T::number_float: return "f" + v.dump();
    default: return v.dump();
    }
}

} // namespace

TEST(JsonGuard, ReadsEveryTextAsNlohmannsParserDoes)
{
    const std::string cases[] = {
        R"({"b":1,"a":2,"c":{"z":[],"y":{}}})",                 // key order kept
        R"([0, 7, -7, -0, 3.0, 1.5e3, -2.5E-2, 1e2, 0.1])",       // kinds of numbers
        R"({"z":-0,"t":"-0.5","u":-0.0,"v":-0e1})",
        R"({"id":"SKU123-0","code":"-00","n":"1e5","m":-0})",     // minus zero after ids that look like it
        R"(["SKU-0","x\"-0",-0.5e-0,"-0"])",
        R"([9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808])",
        R"([18446744073709551616, -9223372036854775809])",        // beyond 64 bits
        R"({"k":1,"j":2,"k":{"x":3}})",                           // a key twice: last value, first place
        R"(["\u00e9\u4e2d", "\ud83d\ude00", "a\u0000b", "\"\\\/\b\f\n\r\t", "中文"])",
        "\xEF\xBB\xBF{\"bom\":true}",                             // byte order mark
        " \t\r\n[true,false,null] \n",
        "\"text\"",
        "42",
    };
    for (const std::string &text : cases) {
        SCOPED_TRACE(text);
        const JsonGuard::Json expected = JsonGuard::Json::parse(text);
        EXPECT_EQ(typed(JsonGuard::parse(text)), typed(expected));
        EXPECT_EQ(typed(JsonGuard::parseOrDiscarded(text)), typed(expected));
    }
}

// Only a number can be minus zero: "-0" in a string (an id such as "SKU123-0") is text, wherever the
// sixteen-byte blocks of the scan split it, and does not send the text to the slow parser.
TEST(JsonGuard, MinusZeroIsLookedForInNumbersOnly)
{
    struct Case {
        std::string text;
        bool minusZero;
    };
    const Case cases[] = {
        {R"({"skuId":"SKU123-0","b":"-00","c":"1e5","d":"-0"})", false},
        {R"(["a-0b", "-0", "x\"-0 y", "\\-0"])", false},     // an escaped quote does not end the string
        {R"([-0.5, -0e3, -0E-1, -01, -10, 0, -7])", false},       // a fraction or an exponent is real
        {R"({"n":-0})", true},
        {R"([1,-0,2])", true},
        {R"(["\\",-0])", true},                                  // an escaped backslash ends the string
        {"-0", true},
        {"[-0 ]", true},
        {R"({"id":"SKU-0"} -0)", true},
    };
    for (const Case &c : cases) {
        for (std::size_t shift = 0; shift < 33; ++shift) {
            const std::string text = std::string(shift, ' ') + c.text;
            EXPECT_EQ(JsonGuard::shapeOf(text).minusZero, c.minusZero) << shift << ' ' << c.text;
            EXPECT_EQ(JsonGuard::shapeOf(text).depth, JsonGuard::nestingDepth(text)) << shift << ' ' << c.text;
        }
    }
}

TEST(JsonGuard, DamagedTextsFailWithNlohmannsMessage)
{
    const std::string cases[] = {
        "", "{", R"({"a":})", "[1,]", R"({"a":1}x)", "[01]", R"(["\ud800"])", "[\"\x80\"]",
        "[\"a\nb\"]", "nul", "[1.]", R"({'a':1})", "[1][2]", "[1e400]",
    };
    for (const std::string &text : cases) {
        SCOPED_TRACE(text);
        std::string expected;
        try {
            [[maybe_unused]] const auto read = JsonGuard::Json::parse(text);
            ADD_FAILURE() << "nlohmann's parser reads it";
        } catch (const nlohmann::json::exception &e) {
            expected = e.what();
        }
        try {
            [[maybe_unused]] const auto read = JsonGuard::parse(text);
            ADD_FAILURE() << "read";
        } catch (const nlohmann::json::exception &e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
        EXPECT_TRUE(JsonGuard::parseOrDiscarded(text).is_discarded());
    }
}

TEST(JsonGuard, ReadsALargeTextAndTheSmallOnesAfterIt)
{
    // A large text is read with buffers of its own; the small ones after it still read.
    std::string large = "[";
    for (int i = 0; i < 60000; ++i)
        large += R"({"skuId":"s)" + std::to_string(i) + R"(","price":)" + std::to_string(i) + "},";
    large.back() = ']';
    ASSERT_GT(large.size(), size_t(1 << 20));
    const JsonGuard::Json read = JsonGuard::parse(large);
    ASSERT_EQ(read.size(), 60000u);
    EXPECT_EQ(read[59999]["skuId"], "s59999");
    EXPECT_TRUE(read[59999]["price"].is_number_unsigned());
    EXPECT_EQ(JsonGuard::parse(R"({"x":[1]})")["x"][0], 1);
}

// The end of a text (one past its closing quote) wherever its escapes fall in the sixteen-byte
// blocks it is searched by: an escaped quote goes on, an escaped backslash does not.
TEST(JsonGuard, FindsTheEndOfATextAcrossItsEscapes)
{
    for (std::size_t before = 0; before < 40; ++before) {
        const std::string head = std::string(before, ' ') + '"' + std::string(before % 19, 'a');
        struct Case {
            std::string rest;
            std::size_t end; // past the head; npos: no end
        };
        const Case cases[] = {
            {"\"", 1},
            {"\\\"x\"", 4},
            {"\\\\\"", 3},
            {std::string(20, 'b').append("\\\"").append(20, 'c').append("\""), 43},
            {"\\\\\\\"\"", 5},
            {"abc", std::string::npos},
            {"abc\\\"", std::string::npos},
            {"\\", std::string::npos},
        };
        for (const Case &c : cases) {
            const std::string text = head + c.rest;
            const std::size_t expected = c.end == std::string::npos ? std::string::npos : head.size() + c.end;
            EXPECT_EQ(JsonGuard::stringEnd(text, before), expected) << before << ' ' << text;
        }
    }
}
