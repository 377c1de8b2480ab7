#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

// Parsing of JSON that comes from outside the program (server replies, pushed messages, print
// jobs, the settings file). A text nested deeper than maxDepth arrays and objects is refused
// before it is parsed: every record of the system fits in far fewer levels, and a value nested
// tens of thousands deep would overflow the stack in the recursive copies, comparisons and dumps
// that follow a parse.
namespace JsonGuard {

using Json = nlohmann::ordered_json;

inline constexpr int maxDepth = 64;

// Thrown by parse() for a text nested too deep.
class TooDeepError : public std::runtime_error {
public:
    TooDeepError();
};

// The deepest nesting of arrays and objects in the text, counted outside strings in one pass;
// counting stops at limit + 1.
int nestingDepth(std::string_view text, int limit = maxDepth);
inline bool tooDeep(std::string_view text, int limit = maxDepth) { return nestingDepth(text, limit) > limit; }

// What one pass over the text outside its strings finds: the nesting depth as nestingDepth()
// counts it (the pass stops once it is over the limit, and `minusZero` is then unknown), and
// whether a number of the text is an integer minus zero ("-0" without a fraction or exponent).
// Only number tokens count: "-0" inside a string ("SKU123-0") is text like any other.
struct TextShape {
    int depth = 0;
    bool minusZero = false;
};
TextShape shapeOf(std::string_view text, int limit = maxDepth);

// One past the closing quote of the string whose opening quote is at `at`: the first quote after
// it that an even number of backslashes stands before; npos when the text ends first.
std::size_t stringEnd(std::string_view text, std::size_t at);

// Json::parse of the text, refusing a text nested deeper than maxDepth with TooDeepError; a text
// that is not JSON throws the parser's own error.
Json parse(std::string_view text);
inline Json parse(const QByteArray &bytes) { return parse(std::string_view(bytes.constData(), size_t(bytes.size()))); }
inline Json parse(const std::string &text) { return parse(std::string_view(text)); }
inline Json parse(const char *text) { return parse(std::string_view(text)); }
Json parse(const QString &text);

// As parse(), but any failure gives a discarded value (Json::is_discarded()) instead of throwing.
Json parseOrDiscarded(std::string_view text);
inline Json parseOrDiscarded(const std::string &text) { return parseOrDiscarded(std::string_view(text)); }
Json parseOrDiscarded(const QString &text);
// As parseOrDiscarded(); `refusedForDepth` tells a text nested too deep from one that is no JSON.
// For JSON texts found inside a string field of outside JSON: the depth check of the text around
// them passes over what a string holds.
Json parseOrDiscarded(std::string_view text, bool &refusedForDepth);
// As parseOrDiscarded(), and a text refused for its depth writes the line "<reader>: " + the
// refusal (log type dataParserError).
Json parseLogged(std::string_view text, const QString &reader);
inline Json parseLogged(const QByteArray &bytes, const QString &reader)
{
    return parseLogged(std::string_view(bytes.constData(), size_t(bytes.size())), reader);
}

// The text of the refusal, for log lines.
QString tooDeepText();

} // namespace JsonGuard
