// entity::OptionalText: read, written, compared and copied exactly as std::optional<QString> is, in a
// record beside std::optional<QString> fields that take the same values.
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/record_text.h"
#include "utils/json_guard.h"

#include <gtest/gtest.h>

using entity::Json;
using entity::OptionalText;

namespace optional_text_test {

// The same key read into both holders, in both styles, with a default and an empty write rule.
struct TwinTexts {
    OptionalText compact;
    std::optional<QString> plain;
    OptionalText compactDefault;
    std::optional<QString> plainDefault;
    OptionalText compactOmitted;
    std::optional<QString> plainOmitted;
    CASHIER_RECORD(TwinTexts)
};

CASHIER_RECORD_IMPL(TwinTexts)
{
    static const entity::RecordMeta m("TwinTexts", entity::Style::handWritten,
                                      {CASHIER_FIELD(compact), CASHIER_FIELD(plain),
                                       CASHIER_FIELD(compactDefault).orDefault(""), CASHIER_FIELD(plainDefault).orDefault(""),
                                       CASHIER_FIELD(compactOmitted).omitWhenEmpty(),
                                       CASHIER_FIELD(plainOmitted).omitWhenEmpty()});
    return m;
}

struct GeneratedTwinTexts {
    OptionalText compact;
    std::optional<QString> plain;
    CASHIER_RECORD(GeneratedTwinTexts)
};

CASHIER_RECORD_IMPL(GeneratedTwinTexts)
{
    static const entity::RecordMeta m("GeneratedTwinTexts", entity::Style::generated,
                                      {CASHIER_FIELD(compact), CASHIER_FIELD(plain)});
    return m;
}

// One value given to every field: absent, null, empty, a text, and texts the reader takes apart.
struct ValueCase {
    const char *name;
    const char *value; // JSON of the value; nullptr leaves the keys out
};

const ValueCase kValueCases[] = {
    {"absent", nullptr},         {"null", "null"},         {"empty", R"("")"},
    {"text", R"("规格 Size 0")"}, {"escaped", R"("a\"b\u0000c")"}, {"number", "12"},
    {"list", R"(["x"])"},
};

std::string twinText(const ValueCase &c, std::initializer_list<const char *> keys)
{
    if (!c.value)
        return "{}";
    std::string text = "{";
    for (const char *key : keys)
        text += std::string(text.size() > 1 ? "," : "") + "\"" + key + "\":" + c.value;
    return text + "}";
}

} // namespace optional_text_test

using namespace optional_text_test;

// Whatever the value, the compact field and the std::optional field read, fail, write and show
// alike, from the decoded value and from the text.
TEST(OptionalText, ReadsAndWritesAsStdOptional)
{
    const std::initializer_list<const char *> keys = {"compact",        "plain",          "compactDefault",
                                                      "plainDefault",   "compactOmitted", "plainOmitted"};
    for (const ValueCase &c : kValueCases) {
        SCOPED_TRACE(c.name);
        const std::string text = twinText(c, keys);
        for (const bool fromText : {false, true}) {
            SCOPED_TRACE(fromText ? "from text" : "decoded");
            const auto read = fromText ? entity::recordFromText<TwinTexts>(text) : TwinTexts::fromJson(JsonGuard::parse(text));
            // A value of another type fails the read whichever holder keeps it.
            const bool wrongType = std::string_view(c.name) == "number" || std::string_view(c.name) == "list";
            ASSERT_EQ(read.has_value(), !wrongType);
            if (wrongType) {
                EXPECT_EQ(read.error().path, QStringLiteral("compact"));
                continue;
            }
            EXPECT_EQ(read->compact.has_value(), read->plain.has_value());
            EXPECT_EQ(read->compact, read->plain);
            EXPECT_EQ(read->compactDefault, read->plainDefault);
            EXPECT_EQ(read->compactOmitted, read->plainOmitted);
            if (read->compact) {
                EXPECT_EQ(*read->compact, *read->plain);
            }
            const Json out = read->toJson();
            EXPECT_EQ(out.at("compact").dump(), out.at("plain").dump());
            EXPECT_EQ(out.at("compactDefault").dump(), out.at("plainDefault").dump());
            EXPECT_EQ(out.contains("compactOmitted"), out.contains("plainOmitted"));
            if (out.contains("compactOmitted")) {
                EXPECT_EQ(out.at("compactOmitted").dump(), out.at("plainOmitted").dump());
            }
            // Written and read back: the same record again.
            const auto again = TwinTexts::fromJson(out);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->toJson().dump(), out.dump());
            EXPECT_EQ(again->compact.has_value(), read->compact.has_value());
            const QString shown = read->toString();
            const QString value = read->compact ? *read->compact : QStringLiteral("null");
            EXPECT_TRUE(shown.contains(QStringLiteral("compact: %1, plain: %1,").arg(value))) << shown.toStdString();
        }
        const auto generated = GeneratedTwinTexts::fromJson(JsonGuard::parse(twinText(c, {"compact", "plain"})));
        ASSERT_TRUE(generated.has_value() || std::string_view(c.name) == "number" || std::string_view(c.name) == "list");
        if (generated) {
            const Json out = generated->toJson();
            EXPECT_EQ(out.at("compact").dump(), out.at("plain").dump());
        }
    }
}

// Absent, present and empty, and present with a text: kept apart through every way the code
// changes a field, copies of it changed independently, and ordered and compared as std::optional.
TEST(OptionalText, HoldsAbsentEmptyAndTextApart)
{
    struct HolderCase {
        const char *name;
        std::optional<QString> given;
    };
    const HolderCase cases[] = {
        {"absent", std::nullopt},
        {"null text", QString()}, // present: std::optional keeps a null QString as a value
        {"empty", QStringLiteral("")},
        {"text", QStringLiteral("SKU48-00")},
    };
    for (const HolderCase &c : cases) {
        SCOPED_TRACE(c.name);
        const OptionalText text = c.given;
        EXPECT_EQ(text.has_value(), c.given.has_value());
        EXPECT_EQ(bool(text), c.given.has_value());
        EXPECT_EQ(text == std::nullopt, !c.given);
        EXPECT_EQ(text.value_or(QStringLiteral("none")), c.given.value_or(QStringLiteral("none")));
        EXPECT_EQ(std::optional<QString>(text), c.given);
        if (c.given) {
            EXPECT_FALSE(text->isNull()); // present is never null, so never taken for absent
            EXPECT_EQ(*text, *c.given);
            EXPECT_EQ(text.value(), *c.given);
            EXPECT_TRUE(text == *c.given);
        } else {
            EXPECT_THROW((void)text.value(), std::bad_optional_access);
        }
        for (const HolderCase &other : cases) {
            const OptionalText second = other.given;
            EXPECT_EQ(text == second, c.given == other.given) << other.name;
            EXPECT_EQ(text < second, c.given < other.given) << other.name;
            EXPECT_EQ(text == other.given, c.given == other.given) << other.name;
        }

        // A copy changed, the original not.
        OptionalText copy = text;
        copy = QStringLiteral("changed");
        EXPECT_EQ(text, c.given);
        EXPECT_EQ(copy, QStringLiteral("changed"));
        copy = std::nullopt;
        EXPECT_FALSE(copy.has_value());
        EXPECT_EQ(text, c.given);
        copy = text;
        copy.reset();
        EXPECT_EQ(text, c.given);
        EXPECT_FALSE(copy);
        copy.emplace();
        EXPECT_TRUE(copy.has_value()); // emplaced empty, as std::optional<QString>::emplace()
        EXPECT_EQ(*copy, QString());
        OptionalText moved = std::move(copy);
        EXPECT_TRUE(moved.has_value());
        copy = text;
        EXPECT_EQ(copy, c.given);
    }
}

// The compact holder is what it is for: smaller than std::optional<QString>.
static_assert(sizeof(OptionalText) == sizeof(QString));
static_assert(sizeof(OptionalText) < sizeof(std::optional<QString>));
