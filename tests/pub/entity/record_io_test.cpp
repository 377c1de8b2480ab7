// The common reading and writing rules of records, over two small records that hold one field of
// every kind: one in the hand-written style, one in the generated style.
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/record_text.h"
#include "utils/json_guard.h"

#include <gtest/gtest.h>

using entity::Json;
using entity::Style;
namespace record_io_test {}
using namespace record_io_test;

namespace record_io_test {

// Nested record of HandKinds. Both fields are optional, so {} is a valid Inner with nothing set,
// which differs from no Inner at all.
struct Inner {
    std::optional<QString> name;
    std::optional<qint64> n;
    CASHIER_RECORD(Inner)
};

CASHIER_RECORD_IMPL(Inner)
{
    // The table is a function-local static, built on first use and then shared, so the reference
    // returned stays valid for later calls.
    static const entity::RecordMeta m("Inner", Style::handWritten, {CASHIER_FIELD(name), CASHIER_FIELD(n)});
    return m;
}

// Has the same fields as Inner but its own table, because the style belongs to each record. That
// is why {"n":1.5} fails inside HandKinds and gives n = 1 inside GenKinds.
struct GenInner {
    std::optional<QString> name;
    std::optional<qint64> n;
    CASHIER_RECORD(GenInner)
};

CASHIER_RECORD_IMPL(GenInner)
{
    static const entity::RecordMeta m("GenInner", Style::generated, {CASHIER_FIELD(name), CASHIER_FIELD(n)});
    return m;
}

// Both test records take their members from here, so they differ only in their style and in the
// type of the nested record. A difference in their results therefore comes from the style.
#define ALL_KINDS_MEMBERS(InnerType)                                                               \
    std::optional<QString> text;                                                                   \
    std::optional<qint64> integer;                                                                 \
    std::optional<double> real;                                                                    \
    std::optional<entity::Number> number;                                                          \
    std::optional<bool> flag;                                                                      \
    std::optional<QStringList> strings;                                                            \
    std::optional<Json> map;                                                                       \
    std::optional<Json> any;                                                                       \
    std::optional<InnerType> inner;                                                                \
    std::optional<QList<InnerType>> items;

// The order of this list matters: it is the order in which keys are written and in which the first
// failure is chosen. "unit" has no member behind it, so its value is checked on reading and then
// dropped.
#define ALL_KINDS_FIELDS                                                                           \
    CASHIER_FIELD(text), CASHIER_FIELD(integer), CASHIER_FIELD(real), CASHIER_FIELD(number),       \
        CASHIER_FIELD(flag), CASHIER_FIELD(strings), CASHIER_FIELD(map).onlyMaps(),                \
        CASHIER_FIELD(any), CASHIER_FIELD(inner), CASHIER_FIELD(items), entity::checkedTextField("unit")

struct HandKinds {
    ALL_KINDS_MEMBERS(Inner)
    CASHIER_RECORD(HandKinds)
};

CASHIER_RECORD_IMPL(HandKinds)
{
    static const entity::RecordMeta m("HandKinds", Style::handWritten, {ALL_KINDS_FIELDS});
    return m;
}

struct GenKinds {
    ALL_KINDS_MEMBERS(GenInner)
    CASHIER_RECORD(GenKinds)
};

CASHIER_RECORD_IMPL(GenKinds)
{
    static const entity::RecordMeta m("GenKinds", Style::generated, {ALL_KINDS_FIELDS});
    return m;
}

// This is no valid JSON, so it cannot be mistaken for a value the writer produced.
constexpr const char *kAbsent = "<absent>";

struct KindCase {
    // The key is pasted into JSON text without escaping, so it must not hold quotes or
    // backslashes.
    const char *key;
    const char *value;    // JSON text, or null for "key absent"
    const char *hand;     // what the writer gives back under the key, kAbsent, or "fail:<path>"
    const char *generated;
};

// Reads {key: value} and returns the written value of the key, or "fail:<path>" when the read fails;
// from the decoded value, or straight from the text.
template <class R>
std::string roundTrip(const KindCase &c, bool fromText = false)
{
    // An absent key leaves the object empty, which is a different input from a key holding null;
    // some kinds treat the two alike, and the table has rows for both.
    Json in = Json::object();
    if (c.value)
        in[c.key] = Json::parse(c.value);
    // The text is joined from the raw value and not dumped from the decoded one, so the text
    // reader sees the spelling of the case, such as -0.0 or 1e300.
    const std::string text = c.value ? std::string("{\"") + c.key + "\": " + c.value + "}" : std::string("{}");
    auto read = fromText ? entity::recordFromText<R>(text) : R::fromJson(in);
    // Only the path is returned, because the cases state where a read fails; the wording of errors
    // is tested further down.
    if (!read)
        return "fail:" + read.error().path.toStdString();
    const Json out = read->toJson();
    // Looks the key up with find, since a key that was left out is a valid result here and has to
    // be told from a written null.
    const auto it = out.find(c.key);
    return it == out.end() ? std::string(kAbsent) : it->dump();
}

// Some numbers sit at an edge. 9007199254740993 is 2^53 + 1, which a double cannot hold, so
// getting it back whole shows that integers are not passed through a double. 18446744073709551615
// is 2^64 - 1, too large for qint64, so it fails in both styles. The generated style cuts towards
// zero: -3.7 gives -3, not -4.
const KindCase kKindCases[] = {
    // text
    {"text", R"("a")", R"("a")", R"("a")"},
    {"text", "null", "null", "null"},
    {"text", nullptr, "null", "null"},
    {"text", "1", "fail:text", "fail:text"},
    {"text", "true", "fail:text", "fail:text"},
    // integer: read by value; a fraction fails by hand and is cut off when generated
    {"integer", "3", "3", "3"},
    {"integer", "3.0", "3", "3"},
    {"integer", "-0.0", "0", "0"},
    {"integer", "3.7", "fail:integer", "3"},
    {"integer", "-3.7", "fail:integer", "-3"},
    {"integer", "9007199254740993", "9007199254740993", "9007199254740993"},
    {"integer", "18446744073709551615", "fail:integer", "fail:integer"},
    {"integer", "1e300", "fail:integer", "fail:integer"},
    {"integer", R"("3")", "fail:integer", "fail:integer"},
    {"integer", "true", "fail:integer", "fail:integer"},
    {"integer", nullptr, "null", "null"},
    // real: any number; written with its fraction
    {"real", "2", "2.0", "2.0"},
    {"real", "2.5", "2.5", "2.5"},
    {"real", "3.0", "3.0", "3.0"},
    {"real", R"("2.5")", "fail:real", "fail:real"},
    {"real", "null", "null", "null"},
    // number: kept as the kind read
    {"number", "3", "3", "3"},
    {"number", "3.0", "3.0", "3.0"},
    {"number", "-1.25", "-1.25", "-1.25"},
    {"number", R"("3")", "fail:number", "fail:number"},
    // boolean
    {"flag", "true", "true", "true"},
    {"flag", "false", "false", "false"},
    {"flag", "1", "fail:flag", "fail:flag"},
    {"flag", R"("true")", "fail:flag", "fail:flag"},
    {"flag", "null", "null", "null"},
    // list of texts: empty is an empty list by hand, stays empty when generated
    {"strings", R"(["a","b"])", R"(["a","b"])", R"(["a","b"])"},
    {"strings", "[]", "[]", "[]"},
    {"strings", nullptr, "[]", "null"},
    {"strings", "null", "[]", "null"},
    {"strings", R"("a")", "fail:strings", "fail:strings"},
    {"strings", R"(["a",1])", "fail:strings[1]", "fail:strings[1]"},
    {"strings", "[null]", "fail:strings[0]", "fail:strings[0]"},
    // key/value map and any value
    {"map", R"({"k":1,"a":2.0})", R"({"k":1,"a":2.0})", R"({"k":1,"a":2.0})"},
    {"map", "[]", "fail:map", "fail:map"},
    {"map", nullptr, "null", "null"},
    {"any", "5", "5", "5"},
    {"any", R"(["x",{"y":null}])", R"(["x",{"y":null}])", R"(["x",{"y":null}])"},
    {"any", "null", "null", "null"},
    // nested record: left out when empty by hand, null when generated
    {"inner", R"({"name":"x","other":1})", R"({"name":"x","n":null})", R"({"name":"x","n":null})"},
    {"inner", "{}", R"({"name":null,"n":null})", R"({"name":null,"n":null})"},
    {"inner", nullptr, kAbsent, "null"},
    {"inner", "null", kAbsent, "null"},
    {"inner", "[]", "fail:inner", "fail:inner"},
    {"inner", R"("x")", "fail:inner", "fail:inner"},
    {"inner", R"({"n":1.5})", "fail:inner.n", R"({"name":null,"n":1})"},
    // list of records
    {"items", "[]", "[]", "[]"},
    {"items", R"([{"name":"a"},{"n":2}])", R"([{"name":"a","n":null},{"name":null,"n":2}])",
     R"([{"name":"a","n":null},{"name":null,"n":2}])"},
    {"items", nullptr, kAbsent, "null"},
    {"items", "{}", "fail:items", "fail:items"},
    {"items", "[1]", "fail:items[0]", "fail:items[0]"},
    {"items", "[null]", "fail:items[0]", "fail:items[0]"},
    {"items", R"([{},{"n":"x"}])", "fail:items[1].n", "fail:items[1].n"},
    // checked text: a text or nothing, never kept nor written
    {"unit", R"("份")", kAbsent, kAbsent},
    {"unit", "null", kAbsent, kAbsent},
    {"unit", "3", "fail:unit", "fail:unit"},
    {"unit", "[]", "fail:unit", "fail:unit"},
};

// Keys that look alike: the same length and the same first and last eight bytes, one a prefix of
// another, the empty key.
struct LookAlikes {
    std::optional<QString> a, b, c, d, e, f, g, h;
    CASHIER_RECORD(LookAlikes)
};

// The position in this array ties three things together: the member that takes the key, the index
// the table must return and the value "v0" to "v7" used by the test. Reordering the keys means
// reordering the table below.
constexpr const char *kLookAlikeKeys[] = {"abcdefgh_1_ijklmnop", "abcdefgh_2_ijklmnop", "abcdefgh__ijklmnop",
                                          "abcdefghijklmnop", "", "x", "xx", "spuPropertyList"};

CASHIER_RECORD_IMPL(LookAlikes)
{
    // Fields are listed in the order of the key array, so field i has key i; the test compares
    // indexOf with that position directly.
    static const entity::RecordMeta m("LookAlikes", Style::generated, {
        CASHIER_FIELD_KEY(a, kLookAlikeKeys[0]), CASHIER_FIELD_KEY(b, kLookAlikeKeys[1]),
        CASHIER_FIELD_KEY(c, kLookAlikeKeys[2]), CASHIER_FIELD_KEY(d, kLookAlikeKeys[3]),
        CASHIER_FIELD_KEY(e, kLookAlikeKeys[4]), CASHIER_FIELD_KEY(f, kLookAlikeKeys[5]),
        CASHIER_FIELD_KEY(g, kLookAlikeKeys[6]), CASHIER_FIELD_KEY(h, kLookAlikeKeys[7]),
    });
    return m;
}

// A short list of records that goods after goods repeat.
struct ShelfItem {
    // The members cover kinds in which two different values can look equal: numbers of two kinds,
    // signed zeros, empty and missing texts, and free JSON.
    std::optional<QString> name;
    std::optional<double> price;
    std::optional<entity::Number> stock;
    std::optional<Json> extra;
    std::optional<QStringList> tags;
    CASHIER_RECORD(ShelfItem)
};

CASHIER_RECORD_IMPL(ShelfItem)
{
    static const entity::RecordMeta m("ShelfItem", Style::generated,
                                      {CASHIER_FIELD(name), CASHIER_FIELD(price), CASHIER_FIELD(stock),
                                       CASHIER_FIELD(extra), CASHIER_FIELD(tags)});
    return m;
}

struct Shelf {
    // QList shares its data between copies until one is changed, so two shelves can hold the same
    // list without copying its records.
    std::optional<QList<ShelfItem>> items;
    CASHIER_RECORD(Shelf)
};

CASHIER_RECORD_IMPL(Shelf)
{
    static const entity::RecordMeta m("Shelf", Style::generated, {CASHIER_FIELD(items)});
    return m;
}

} // namespace record_io_test

TEST(RecordIo, EachKindAcceptsWhatItsStyleAllows)
{
    for (const auto &c : kKindCases) {
        // The value may be a null pointer, which must not be turned into a std::string, so the
        // absent case gets a text of its own.
        SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? c.value : "<absent>"));
        EXPECT_EQ(roundTrip<HandKinds>(c), c.hand);
        EXPECT_EQ(roundTrip<GenKinds>(c), c.generated);
        // The decoded route and the text route are held to the same expectation, so each case is
        // read four times: two styles by two routes.
        EXPECT_EQ(roundTrip<HandKinds>(c, true), c.hand) << "read from the text";
        EXPECT_EQ(roundTrip<GenKinds>(c, true), c.generated) << "read from the text";
    }
}

// A large reply is read straight from its text: the same records, errors and limits as a decoded one.
TEST(RecordIo, ReadingFromTheTextGivesWhatReadingTheDecodedValueGives)
{
    // The texts mix good input with two sorts of failure: values of the wrong kind, which the
    // record refuses, and a text cut off inside a string, which the parser refuses. Minus zero
    // stands both as a number and inside texts such as "SKU1-0".
    const char *texts[] = {
        R"({"text": "a", "text": "b", "integer": -4, "number": 18446744073709551615, "any": {"k": [1, -2, 3.5e1]}})",
        R"({"items": [{"name": "甲"}, {"n": -0}], "strings": ["x", "\u00e9"]})",
        R"({"number": -0, "any": {"k": [-0, "x-0", -0.0, "-0"]}, "text": "SKU1-0", "real": -0})",
        R"({"items": [{}, {"n": "x"}], "text": 5})",
        R"({"text": "t", "integer": 123456789012345678901234567890})",
        "[1, 2]",
        R"({"text": "damaged)",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        // Only a starting value: either the read or the catch block below replaces it.
        std::expected<HandKinds, entity::ReadError> decoded = std::unexpected(entity::ReadError{});
        try {
            decoded = HandKinds::fromJson(JsonGuard::parse(text));
        } catch (const std::exception &e) {
            // The parser throws while the record reader returns its error. The message is put into
            // a ReadError with an empty path, so that both sorts of failure can be compared with
            // what the text reader returns.
            decoded = std::unexpected(entity::ReadError{QString(), QString::fromUtf8(e.what())});
        }
        const auto direct = entity::recordFromText<HandKinds>(text);
        // Has to stop the test on a mismatch, because the lines below take the value or the error
        // of both results on the strength of this one check.
        ASSERT_EQ(direct.has_value(), decoded.has_value());
        if (direct)
            EXPECT_EQ(direct->toString(), decoded->toString());
        else
            EXPECT_EQ(direct.error().toString(), decoded.error().toString());
    }

    // These lists alone are one level over the limit, and the object around them adds another, so
    // the text is clearly past it. The exact edge is tried below.
    const std::string deep = std::string(JsonGuard::maxDepth + 1, '[') + std::string(JsonGuard::maxDepth + 1, ']');
    const auto tooDeep = entity::recordFromText<HandKinds>(R"({"any": )" + deep + "}");
    ASSERT_FALSE(tooDeep);
    EXPECT_EQ(tooDeep.error().toString(), JsonGuard::tooDeepText());
    // The limit itself, the outer object one of its levels: read at it, refused past it.
    for (const int depth : {JsonGuard::maxDepth, JsonGuard::maxDepth + 1}) {
        // One level is used up by the outer object, so depth - 1 brackets give exactly the depth
        // wanted: at the limit there are maxDepth - 1 nested lists.
        const std::string lists = std::string(std::size_t(depth - 1), '[') + std::string(std::size_t(depth - 1), ']');
        const auto read = entity::recordFromText<HandKinds>(R"({"any": )" + lists + "}");
        if (depth <= JsonGuard::maxDepth) {
            ASSERT_TRUE(read && read->any) << depth;
            // The brackets have no blanks between them, so the compact dump must give back the
            // very same text.
            EXPECT_EQ(read->any->dump(), lists);
        } else {
            ASSERT_FALSE(read) << depth;
            EXPECT_EQ(read.error().toString(), JsonGuard::tooDeepText());
        }
    }
}

// An integer minus zero is a signed integer, as nlohmann's parser reads it, wherever it stands in the
// text and however many "-0" of ids come before it, the reply read by simdjson first or not; the
// other "-0" (in ids, before a fraction or an exponent, before more digits) read as texts or reals.
TEST(RecordIo, AnIntegerMinusZeroReadsAsTheDecodedValueWhereverItStands)
{
    struct Case {
        const char *any;      // the value of "any"
        const char *expected; // the types of its elements: s signed, u unsigned, r real, t text
    };
    // The last case shows the rule: in [12,-0] the 12 has no sign and is unsigned, while -0 is
    // signed, which gives "us". A reader that dropped the sign of the zero would give "uu".
    const Case cases[] = {
        {R"([-0])", "s"},
        {R"(["SPU12-0", "SKU48-00", -0])", "tts"},
        {R"([-0.5, -0e1, -0E1, -0.0, 0, "-0", "x-0"])", "rrrrutt"},
        {R"(["SPU1-0","SPU2-0","SPU3-0","SPU4-0","SPU5-0","SPU6-0",-0 ])", "tttttts"},
        {R"([-0,"SPU1-0"])", "st"},
        {R"([12,-0])", "us"},
    };
    const auto typesOf = [](const std::string &text) {
        const auto read = entity::recordFromText<HandKinds>(text);
        std::string types;
        // The answer "not read" matches none of the expected strings, so a failed read shows up as
        // a plain mismatch.
        if (!read || !read->any || !read->any->is_array())
            return std::string("not read");
        // Whatever is left after texts, reals and unsigned numbers counts as signed. This holds
        // because the cases contain only numbers and texts; a null or a boolean would be taken for
        // 's' too.
        for (const auto &element : *read->any)
            types += element.is_string()            ? 't'
                     : element.is_number_float()    ? 'r'
                     : element.is_number_unsigned() ? 'u'
                                                    : 's';
        return types;
    };
    for (const Case &c : cases) {
        // The two movements are coupled: a shift of 25 puts 25 letters in front and, in the second
        // check, 5 blanks behind. Each number of blanks from 0 to 19 is thus tried with two
        // different shifts.
        for (std::size_t shift = 0; shift < 40; ++shift) {
            // Text before the list and blanks after it move the minus zero within the text and
            // towards its end.
            const std::string text = R"({"text": ")" + std::string(shift, 'x') + R"(", "any": )" + c.any + "}";
            EXPECT_EQ(typesOf(text), c.expected) << text;
            EXPECT_EQ(typesOf(text + std::string(shift % 20, ' ')), c.expected) << text;
        }
    }
}

// A text of a megabyte and more (a catalogue reply) is read a slice at a time: the records, the
// errors and their messages are still those of reading the decoded value, whatever the text holds
// around and inside its large list.
TEST(RecordIo, ALargeTextGivesWhatReadingTheDecodedValueGives)
{
    // The parts are joined as they are, so the caller brings the commas: head ends with one, while
    // element and tail start with one. A stray or missing comma makes the text invalid, which some
    // cases do on purpose.
    const auto large = [](const std::string &head, const std::string &element, const std::string &tail) {
        // A few thousand elements of some 300 bytes each: past a megabyte.
        const std::string name = R"(goods \"k\" \\ 甲 )" + std::string(280, 'g');
        // The name holds escaped quotes, an escaped backslash and a character of several bytes, so
        // that the places where the text is cut can fall near any of these. At about 320 bytes an
        // element, 4000 of them give roughly 1.3 million bytes.
        std::string text = "{" + head + R"("items": [)";
        for (int k = 0; k < 4000; ++k)
            text += (k ? "," : "") + std::string(R"({"name": ")") + name + R"(", "n": )" + std::to_string(k) + "}";
        return text + element + "]" + tail + "}";
    };
    // A single record of 300000 bytes, used once as the last element of the list and once as the
    // nested record, against the small elements around it.
    const std::string longName = R"({"name": ")" + std::string(300000, 'x') + R"(", "n": 1})";
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"keys twice, unknown keys, escapes and blanks",
         large("\n\t\"text\" : \"a\" , \"zzz\": {\"deep\": [1, {\"x\": \"]}\\\"\"}]}, \"text\": \"b\\\"}\",\r\n", "",
               R"(, "integer": -4, "number": 18446744073709551615, "strings": ["x", "\u00e9"],)"
               R"( "inner": {"name": "i", "n": 2}, "any": {"k": [1, -2, 3.5e1]}, "flag": true, "real": null)")},
        {"a large element and a large nested record", large("", "," + longName, R"(, "inner": )" + longName)},
        {"an element that is no object", large("", ", 5", "")},
        {"a null element", large("", ", null", "")},
        {"an element that fails, the text damaged after it", large("", R"(, {"n": "x"})", R"(, "text": "damaged)")},
        {"an unknown value damaged", large(R"("zzz": [1,,2], )", "", "")},
        {"the value of a key written twice damaged", large(R"("text": tru, )", "", R"(, "text": "b")")},
        {"a number past 64 bits", large("", R"(, {"n": 123456789012345678901234567890})", R"(, "any": 1e400)")},
        {"minus zero", large("", R"(, {"n": -0})", "")},
        {"an escaped key", large(R"("\u0074ext": "esc", )", "", "")},
        {"a control character in a key", large("\"te\x01xt\": 1, ", "", "")},
        {"a key that is no UTF-8", large("\"te\xffxt\": 1, ", "", "")},
        {"something after the object", large("", "", "") + " x"},
        {"a comma closing the list", large("", ",", "")},
        {"a comma closing the object", large("", "", ",")},
        {"a byte order mark", "\xEF\xBB\xBF" + large("", "", "")},
    };
    // A parse error outranks a field error, since the decoded value comes from a parse of the
    // whole text. An element with n = "x" after the 4000 good ones would fail at items[4000].n,
    // but with damaged text behind it the parser's message is expected. Likewise a damaged value
    // must fail the read even under an unknown key, or under a key that a later one replaces.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::expected<HandKinds, entity::ReadError> decoded = std::unexpected(entity::ReadError{});
        try {
            decoded = HandKinds::fromJson(JsonGuard::parse(c.text));
        } catch (const std::exception &e) {
            // Catching the common base class takes in the different exception types of the JSON
            // library, such as a syntax error and a number like 1e400 that is out of range.
            decoded = std::unexpected(entity::ReadError{QString(), QString::fromUtf8(e.what())});
        }
        const auto direct = entity::recordFromText<HandKinds>(c.text);
        ASSERT_EQ(direct.has_value(), decoded.has_value());
        // Compares the JSON text because it keeps apart values such as 1 and 1.0, and shows which
        // of two values under a repeated key was kept.
        if (direct)
            EXPECT_EQ(direct->toJson().dump(), decoded->toJson().dump());
        else
            EXPECT_EQ(direct.error().toString(), decoded.error().toString());
    }
}

// A short list read again shares the data of the one read before it: a change to one record leaves
// the other as it was, and lists that only look alike (1 and 1.0, 0.0 and -0.0, an empty text and
// none) keep their own values.
TEST(RecordIo, AListReadAgainSharesItsDataAndKeepsItsValues)
{
    const auto read = [](const char *text) {
        auto shelf = Shelf::fromJson(Json::parse(text));
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(shelf && shelf->items);
        return *shelf;
    };
    // Reads an unrelated list first, so that the text under test does not directly follow a list
    // it resembles. The result serves as the reference for how this text reads on its own.
    const auto written = [&](const char *text) {
        read(R"({"items": [{"name": "something else"}]})");
        return read(text).toJson().dump();
    };
    const char *const same = R"({"items": [{"name": "奶茶", "price": 1.5, "stock": 3, "extra": {"k": [1]}, "tags": ["a"]}]})";
    Shelf first = read(same);
    Shelf second = read(same);
    // constData compares addresses without detaching; the non-const data() could copy the list and
    // spoil the check.
    EXPECT_EQ(first.items->constData(), second.items->constData()) << "one copy of the list";
    (*second.items)[0].name = QStringLiteral("changed");
    // The write through operator[] detached the second list before changing it, so the first still
    // has the old name. The next line reads the text a third time, to show that the shared copy
    // kept for later reads was not changed either.
    EXPECT_EQ(first.items->at(0).name, QStringLiteral("奶茶"));
    EXPECT_EQ(read(same).items->at(0).name, QStringLiteral("奶茶"));

    // Each pair differs in a way that a loose comparison would miss. If 1 and 1.0 were taken as
    // equal, the second list would get the data of the first and be written with a stock of 1
    // instead of 1.0.
    const std::pair<const char *, const char *> lookAlikes[] = {
        {R"({"items": [{"stock": 1}]})", R"({"items": [{"stock": 1.0}]})"},
        {R"({"items": [{"price": 0.0}]})", R"({"items": [{"price": -0.0}]})"},
        {R"({"items": [{"extra": 1}]})", R"({"items": [{"extra": 1.0}]})"},
        {R"({"items": [{"name": ""}]})", R"({"items": [{"name": null}]})"},
        {R"({"items": [{"tags": []}]})", R"({"items": [{"tags": [""]}]})"},
        {R"({"items": [{"name": "a"}]})", R"({"items": [{"name": "a"}, {"name": "a"}]})"},
    };
    for (const auto &[one, other] : lookAlikes) {
        SCOPED_TRACE(std::string(one) + " / " + other);
        // Both references are taken before the pair is read back to back, since afterwards each
        // could already be affected by the other.
        const std::string oneAlone = written(one);
        const std::string otherAlone = written(other);
        // The reads alternate so that each text directly follows its look-alike, once in either
        // direction; a comparison that goes wrong only one way is caught as well.
        read(one);
        EXPECT_EQ(read(other).toJson().dump(), otherAlone);
        read(other);
        EXPECT_EQ(read(one).toJson().dump(), oneAlone);
    }
}

// Every key finds its own field, however like the others it is, and a key the table lacks finds
// none, from the decoded value and from the text alike.
TEST(RecordIo, EachKeyFindsItsOwnFieldAmongLookAlikes)
{
    const entity::RecordMeta &meta = LookAlikes::meta();
    for (int i = 0; i < int(std::size(kLookAlikeKeys)); ++i)
        EXPECT_EQ(meta.indexOf(kLookAlikeKeys[i]), i) << kLookAlikeKeys[i];
    // These near misses change one thing at a time: a byte in the middle, the length by one, the
    // case of a letter, or the second letter of a long key. A lookup that checks only length and
    // ends would return a field for the first of them instead of -1.
    for (const char *unknown : {"abcdefgh_3_ijklmnop", "abcdefgh___ijklmnop", "abcdefghijklmno", "y", "X",
                                "skuPropertyList", "spuPropertyLis"})
        EXPECT_EQ(meta.indexOf(unknown), -1) << unknown;

    Json in = Json::object();
    // Each value carries the index of its key, so a value that lands in the wrong field shows in
    // the output.
    for (int i = 0; i < int(std::size(kLookAlikeKeys)); ++i)
        in[kLookAlikeKeys[i]] = "v" + std::to_string(i);
    in["abcdefgh_3_ijklmnop"] = "unknown";
    in["xxx"] = "unknown";
    const std::string expected = R"({"abcdefgh_1_ijklmnop":"v0","abcdefgh_2_ijklmnop":"v1","abcdefgh__ijklmnop":"v2",)"
                                 R"("abcdefghijklmnop":"v3","":"v4","x":"v5","xx":"v6","spuPropertyList":"v7"})";
    const auto decoded = LookAlikes::fromJson(in);
    ASSERT_TRUE(decoded);
    // The writer gives the keys in table order and drops the two unknown ones, so one string
    // checks the assignment of all eight fields.
    EXPECT_EQ(decoded->toJson().dump(), expected);
    const auto fromText = entity::recordFromText<LookAlikes>(in.dump());
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->toJson().dump(), expected);
}

// A short text read again takes the data of the one read before once it was seen twice, and the
// many texts read once in between do not push it out.
TEST(RecordIo, ATextReadAgainSharesItsDataAcrossTextsReadOnce)
{
    // Takes the decoded route. The QString returned is a shallow copy, so its address still tells
    // whether two reads share one block of data.
    const auto textOf = [](const std::string &value) {
        auto read = HandKinds::fromJson(Json{{"text", value}});
        EXPECT_TRUE(read && read->text);
        return read->text.value_or(QString());
    };
    (void)textOf("规格 flag");
    // The second read is the one kept for comparison, because a text is shared only after it has
    // been seen twice; the first read above may own data of its own.
    const QString kept = textOf("规格 flag");
    // Each of these 20000 texts is new, so none is seen twice. They would fill a store of limited
    // size if single reads could push out a text that repeats.
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(textOf("SKU" + std::to_string(i) + "-00"), QString::fromStdString("SKU" + std::to_string(i) + "-00"));
    QString again = textOf("规格 flag");
    EXPECT_EQ(again.constData(), kept.constData()) << "one copy of the text";
    // Writing through the non-const operator[] detaches this copy first, so neither the earlier
    // text nor the one handed to later reads may change.
    again[0] = u'x';
    EXPECT_EQ(kept, QStringLiteral("规格 flag"));
    EXPECT_EQ(textOf("规格 flag"), QStringLiteral("规格 flag"));
}

TEST(RecordIo, ReadsNumbersByValueIntoTheRightType)
{
    auto hand = HandKinds::fromJson(Json::parse(R"({"integer": 3.0, "real": 1, "number": 7})"));
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->integer, 3);
    EXPECT_EQ(hand->real, 1.0);
    ASSERT_TRUE(hand->number);
    // A Number remembers which kind was read, so 7 stays a qint64 here, while the real field turns
    // the integer 1 into 1.0.
    EXPECT_TRUE(std::holds_alternative<qint64>(*hand->number));
    EXPECT_EQ(entity::numberToDouble(*hand->number), 7.0);
}

TEST(RecordIo, WritesEveryKeyInTableOrderAndIgnoresUnknownKeys)
{
    // The keys are given out of table order and with an unknown one in front, so the output would
    // differ if the writer followed the input.
    const Json in = Json::parse(R"({"zzz": 1, "items": [], "text": "t", "integer": 1})");
    auto hand = HandKinds::fromJson(in);
    ASSERT_TRUE(hand);
    // Nine keys: the empty nested record is left out by hand, while the unset list of texts is
    // written as []. The generated record below writes ten, with null for both. "unit" appears in
    // neither, as it is only checked.
    EXPECT_EQ(hand->toJson().dump(),
              R"({"text":"t","integer":1,"real":null,"number":null,"flag":null,"strings":[],)"
              R"("map":null,"any":null,"items":[]})");
    auto gen = GenKinds::fromJson(in);
    ASSERT_TRUE(gen);
    EXPECT_EQ(gen->toJson().dump(),
              R"({"text":"t","integer":1,"real":null,"number":null,"flag":null,"strings":null,)"
              R"("map":null,"any":null,"inner":null,"items":[]})");
}

TEST(RecordIo, AFailureReportsThePathOfTheFirstFailingKeyInTableOrder)
{
    // "text" comes before "items" in the table, whatever the order in the reply.
    auto read = HandKinds::fromJson(Json::parse(R"({"items": [{"n": "x"}], "text": 5})"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().path, "text");
    EXPECT_EQ(read.error().toString(), "text: expected a text, got an integer");

    // The first element {} is valid, so the failure belongs to the second one and the path counts
    // from zero: items[1].n.
    auto nested = HandKinds::fromJson(Json::parse(R"({"items": [{}, {"n": "secret-value"}]})"));
    ASSERT_FALSE(nested);
    EXPECT_EQ(nested.error().toString(), "items[1].n: expected an integer, got a text");
    // The message names the kind that was found and not its content, which keeps data from a reply
    // out of error texts.
    EXPECT_FALSE(nested.error().toString().contains("secret-value"));
}

TEST(RecordIo, AValueThatIsNoObjectFailsInBothStyles)
{
    // A null is refused as well: at the top it is no record, although under the key of a nested
    // record it merely means that the record is empty.
    for (const char *text : {"[]", "\"x\"", "null", "3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(HandKinds::fromJson(Json::parse(text)));
        EXPECT_FALSE(GenKinds::fromJson(Json::parse(text)));
    }
}

// ---- field options -------------------------------------------------------------------------------

namespace record_io_test {

struct Options {
    // Missing and null both fail, each with its own message.
    std::optional<QString> must;
    // The default fills in for a missing key and for null alike, so after a read this field is
    // set.
    std::optional<QString> named;
    std::optional<bool> remember;
    // A value in the reply is ignored, and the unset field is written as an empty text instead of
    // null.
    std::optional<QString> dial;
    std::optional<QString> hidden;
    // The JSON key differs from the member name and contains a blank, so paths, write order and
    // text forms use "code Id". Its value is masked only in the log form.
    std::optional<QString> code;
    // The hand-written style would leave an empty nested record out; this one overrides that and
    // writes null.
    std::optional<Inner> always;
    // Undoes two habits of the hand-written style: a missing list stays unset instead of becoming
    // [], and an unset list is not written at all.
    std::optional<QStringList> tags;
    CASHIER_RECORD(Options)
};

CASHIER_RECORD_IMPL(Options)
{
    // Table order decides which field fails first, and the separate write order decides the
    // output. The write order names the eight keys that are written; "hidden" and "images" are not
    // among them because they are only read or checked. "kind" has no member and gets its fixed
    // text on writing.
    static const entity::RecordMeta m = entity::RecordMeta("Options", Style::handWritten, {
        CASHIER_FIELD(must).required(),
        CASHIER_FIELD(named).orDefault(""),
        CASHIER_FIELD(remember).orDefault(false),
        CASHIER_FIELD(dial).writeOnly().writeEmptyAs(""),
        CASHIER_FIELD(hidden).readOnly(),
        entity::checkedListField("images"),
        entity::constantField("kind", "fixed"),
        CASHIER_FIELD_KEY(code, "code Id").secret(),
        CASHIER_FIELD(always).writeEmptyAs(nullptr),
        CASHIER_FIELD(tags).emptyAsList(false).omitWhenEmpty(),
    }).withWriteOrder({"kind", "named", "must", "remember", "dial", "code Id", "always", "tags"});
    return m;
}

} // namespace record_io_test

TEST(RecordIo, FieldOptionsChangeReadingAndWriting)
{
    struct Case {
        const char *in;
        const char *out; // written JSON, or "fail:<error>"
    };
    // The second case gives a value of the wrong kind for "kind" and still reads, because a
    // constant is not taken from the reply. Its list [1, "a"] under "images" passes too: that
    // check asks for a list and does not look at the elements.
    const Case cases[] = {
        {R"({"must": "m"})",
         R"({"kind":"fixed","named":"","must":"m","remember":false,"dial":"","code Id":null,"always":null})"},
        {R"({"must": "m", "named": null, "remember": null, "hidden": "h", "dial": "86", "kind": 5,)"
         R"( "code Id": "c", "always": {}, "tags": null, "images": [1, "a"]})",
         R"({"kind":"fixed","named":"","must":"m","remember":false,"dial":"","code Id":"c",)"
         R"("always":{"name":null,"n":null}})"},
        {R"({"must": "m", "tags": ["t"]})",
         R"({"kind":"fixed","named":"","must":"m","remember":false,"dial":"","code Id":null,"always":null,"tags":["t"]})"},
        {R"({})", "fail:must: required value is missing"},
        {R"({"must": null})", "fail:must: required value is null"},
        {R"({"must": "m", "remember": "true"})", "fail:remember: expected a boolean, got a text"},
        {R"({"must": "m", "images": "a"})", "fail:images: expected a list, got a text"},
        {R"({"must": "m", "images": null})",
         R"({"kind":"fixed","named":"","must":"m","remember":false,"dial":"","code Id":null,"always":null})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        auto read = Options::fromJson(Json::parse(c.in));
        // Success and failure end up in one string, so a case that fails unexpectedly shows its
        // error in place of the JSON.
        const std::string got = read ? read->toJson().dump() : "fail:" + read.error().toString().toStdString();
        EXPECT_EQ(got, c.out);
    }
}

TEST(RecordIo, ReadOnlyFieldsAreReadAndWriteOnlyFieldsAreNot)
{
    auto read = Options::fromJson(Json::parse(R"({"must": "m", "hidden": "h", "dial": "86"})"));
    ASSERT_TRUE(read);
    // The other half of this option is seen in the cases above, where "hidden" was given and is
    // missing from the output.
    EXPECT_EQ(read->hidden, "h");
    EXPECT_FALSE(read->dial);
}

TEST(RecordIo, TextFormShowsEveryFieldAndMasksSecretsOnlyInTheLogForm)
{
    // Filled directly and not read from JSON, so the defaults do not apply: "named" and "remember"
    // show null here, although a read would have set them.
    Options o;
    o.must = "m";
    o.code = "123456";
    o.always = Inner{QStringLiteral("x"), 2};
    o.tags = QStringList{"a", "b"};
    EXPECT_EQ(o.toString(), "Options{must: m, named: null, remember: null, dial: null, hidden: null, "
                            "code Id: 123456, always: Inner{name: x, n: 2}, tags: [a, b]}");
    // Differs from the plain form in the secret value alone. The constant and the checked list
    // appear in neither form, since no member stands behind them.
    EXPECT_EQ(o.toLogString(), "Options{must: m, named: null, remember: null, dial: null, hidden: null, "
                               "code Id: ***, always: Inner{name: x, n: 2}, tags: [a, b]}");
}

TEST(RecordIo, RecordsWithoutAFactoryRowAreRefused)
{
    const Json reply = Json::parse(R"({"retCode": "00", "name": "x"})");
    // Having a field table is not enough: Inner can read itself, but the factory makes only types
    // that have a row, and it answers with an error naming the type.
    auto made = entity::EntityFactory::generateOBJ<Inner>(reply);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().message, "no record type Inner in the factory");
    // Json needs no row, because the reply itself is the result; the double dereference goes
    // through the outcome and then the object made.
    auto self = entity::EntityFactory::generateOBJ<Json>(reply);
    ASSERT_TRUE(self && *self);
    EXPECT_EQ(**self, reply);
    // Asking for the envelope alone succeeds but makes no object, so the outcome holds a value
    // that is empty. A caller must check both levels.
    auto none = entity::EntityFactory::generateOBJ<entity::EnvelopeOnly>(reply);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

// ---- hooks of irregular records -----------------------------------------------------------------

namespace record_io_test {

// A record whose "range" must be ordered, and whose writer adds a key computed from its fields.
struct Range {
    std::optional<qint64> from;
    std::optional<qint64> to;
    CASHIER_RECORD(Range)
};

CASHIER_RECORD_IMPL(Range)
{
    // The hooks get the record as a void pointer, so the casts inside are right only as long as
    // this table is used for Range.
    static const entity::RecordMeta m = entity::RecordMeta("Range", Style::generated, {
        CASHIER_FIELD(from), CASHIER_FIELD(to),
    })
    .withReadHook([](const Json &, void *record, entity::ReadError &error) {
        const auto &r = *static_cast<const Range *>(record);
        // Checked only when both ends are there, so an open range passes. Equal ends pass too and
        // give a length of 0.
        if (r.from && r.to && *r.from > *r.to) {
            // The path is relative to this record; the records around it put their own part in
            // front, which turns "to" into "ranges[1].to".
            error = {QStringLiteral("to"), QStringLiteral("ends before it starts")};
            return false;
        }
        return true;
    })
    .withWriteHook([](const void *record, Json &out) {
        const auto &r = *static_cast<const Range *>(record);
        // The key is added after those of the table and so stands last. It is written as null when
        // an end is missing, and on reading it is an unknown key and is ignored.
        out["length"] = r.from && r.to ? Json(*r.to - *r.from) : Json(nullptr);
    });
    return m;
}

struct RangeHolder {
    std::optional<QList<Range>> ranges;
    CASHIER_RECORD(RangeHolder)
};

CASHIER_RECORD_IMPL(RangeHolder)
{
    // Holder and element have different styles on purpose of their own tables; the style of the
    // holder does not pass down to the ranges in its list.
    static const entity::RecordMeta m("RangeHolder", Style::handWritten, {CASHIER_FIELD(ranges)});
    return m;
}

} // namespace record_io_test

TEST(RecordIo, HooksOfIrregularRecordsRunAfterTheTable)
{
    auto ok = RangeHolder::fromJson(Json::parse(R"({"ranges": [{"from": 1, "to": 4.0}]})"));
    ASSERT_TRUE(ok);
    // The hook works on the converted fields: 4.0 was read as the integer 4, so the length is 4 -
    // 1 = 3, written without a fraction.
    EXPECT_EQ(ok->toJson().dump(), R"({"ranges":[{"from":1,"to":4,"length":3}]})");

    auto bad = RangeHolder::fromJson(Json::parse(R"({"ranges": [{"from": 1, "to": 4}, {"from": 5, "to": 2}]})"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().toString(), "ranges[1].to: ends before it starts");

    // The text route has to run the read hook too; otherwise a range refused from the decoded
    // value would be accepted from its text.
    auto fromText = entity::recordFromText<RangeHolder>(R"({"ranges": [{"from": 1, "to": 4}, {"from": 5, "to": 2}]})");
    ASSERT_FALSE(fromText);
    EXPECT_EQ(fromText.error().toString(), "ranges[1].to: ends before it starts");
}
