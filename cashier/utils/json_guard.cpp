#include "utils/json_guard.h"
#include "utils/json_guard_fast.h"

#include "pub/log/log_work.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace JsonGuard {

namespace {
const char *const tooDeepMessage = "JSON nested deeper than 64 levels";
static_assert(maxDepth == 64, "tooDeepMessage names the limit");

// A parser keeps the buffers of the largest text it read; one kept per thread serves the many
// small texts, a large text gets buffers of its own that are freed with it.
constexpr size_t keptParserCapacity = 1 << 20;

// simdjson reads the integer "-0" as 0 where nlohmann's parser gives a signed integer: a text with
// such a number (`minusZero`, from the caller's scan) goes to nlohmann's parser.
std::optional<Json> fastParse(std::string_view text, bool minusZero)
{
    if (minusZero)
        return std::nullopt;
    thread_local simdjson::dom::parser kept;
    std::optional<simdjson::dom::parser> own;
    simdjson::dom::parser &parser = text.size() <= keptParserCapacity ? kept : own.emplace();
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    Json out;
    copyInto(root, out);
    return out;
}
} // namespace

// Catalogue replies run to tens of megabytes: they are read by simdjson, several times faster than
// nlohmann's own parser, and copied into the value the program works on. The copy gives the value
// nlohmann's parser would give: a number without a sign is unsigned, a negative one signed, one
// with a fraction or exponent real, and of a key written twice the last value stays, in the
// first one's place. A text simdjson refuses (or reads differently, see fastParse) goes to nlohmann's parser, so that a damaged text
// fails with that parser's own message and whatever simdjson reads differently (a number beyond
// 64 bits, a byte order mark) reads as before.
void copyInto(simdjson::dom::element from, Json &to)
{
    switch (from.type()) {
    case simdjson::dom::element_type::OBJECT: {
        const simdjson::dom::object fields(from);
        to = Json::object();
        auto &object = to.get_ref<Json::object_t &>();
        object.reserve(fields.size());
        for (const simdjson::dom::key_value_pair field : fields)
            copyInto(field.value, object[std::string(field.key)]);
        break;
    }
    case simdjson::dom::element_type::ARRAY: {
        const simdjson::dom::array items(from);
        to = Json::array();
        auto &list = to.get_ref<Json::array_t &>();
        list.reserve(items.size());
        for (const simdjson::dom::element item : items)
            copyInto(item, list.emplace_back());
        break;
    }
    case simdjson::dom::element_type::STRING: to = std::string(std::string_view(from)); break;
    case simdjson::dom::element_type::INT64: {
        const int64_t value = int64_t(from);
        if (value >= 0)
            to = Json::number_unsigned_t(value);
        else
            to = Json::number_integer_t(value);
        break;
    }
    case simdjson::dom::element_type::UINT64: to = Json::number_unsigned_t(uint64_t(from)); break;
    case simdjson::dom::element_type::DOUBLE: to = Json::number_float_t(double(from)); break;
    case simdjson::dom::element_type::BOOL: to = bool(from); break;
    case simdjson::dom::element_type::NULL_VALUE: to = nullptr; break;
    }
}

bool FastDocument::read(std::string_view text) { return readsAlike(text) && readScanned(text); }

bool FastDocument::readScanned(std::string_view text)
{
    return _parser.parse(text.data(), text.size()).get(_root) == simdjson::SUCCESS;
}

FastDocument::FastDocument(int depthLimit)
{
    if (_parser.allocate(simdjson::SIMDJSON_PADDING, std::size_t(std::max(depthLimit, 1))) != simdjson::SUCCESS)
        throw std::bad_alloc();
}

bool mayHoldMinusZero(std::string_view text)
{
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 1)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (!(next >= '0' && next <= '9') && next != '.' && next != 'e' && next != 'E' && next != '"')
            return true;
    }
    return false;
}

bool FastDocument::readsAlike(std::string_view text) { return !shapeOf(text, std::numeric_limits<int>::max()).minusZero; }

bool FastDocument::readSlice(std::string_view slice)
{
    if (_slice.size() < slice.size() + simdjson::SIMDJSON_PADDING)
        _slice.resize(std::max(slice.size() + simdjson::SIMDJSON_PADDING, 2 * _slice.size()));
    std::copy(slice.begin(), slice.end(), _slice.begin());
    return _parser.parse(_slice.data(), slice.size(), false).get(_root) == simdjson::SUCCESS;
}

TooDeepError::TooDeepError() : std::runtime_error(tooDeepMessage) {}

QString tooDeepText() { return QString::fromLatin1(tooDeepMessage); }

namespace {
// The bytes the depth count looks at; every other byte is passed over by one table look-up (a
// catalogue reply of megabytes is counted before it is read, and most of its strings are short).
enum ByteClass : std::uint8_t { other, quote, opener, closer, backslash, minus };
constexpr std::array<std::uint8_t, 256> byteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    classes['"'] = quote;
    classes['['] = opener;
    classes['{'] = opener;
    classes[']'] = closer;
    classes['}'] = closer;
    classes['\\'] = backslash;
    classes['-'] = minus;
    return classes;
}();
} // namespace

std::size_t stringEnd(std::string_view text, std::size_t at)
{
    std::size_t i = at + 1;
#if defined(__SSE2__)
    // Sixteen bytes at a time to the next quote or backslash; an escaped character is passed over.
    while (i + 16 <= text.size()) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + i));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')))));
        if (mask == 0) {
            i += 16;
            continue;
        }
        i += std::size_t(__builtin_ctz(mask));
        if (text[i] == '"')
            return i + 1;
        i += 2;
    }
#endif
    while (i < text.size()) {
        if (text[i] == '"')
            return i + 1;
        i += text[i] == '\\' ? 2 : 1;
    }
    return std::string_view::npos;
}

namespace {
// One pass over the text: the nesting outside strings and, when `watchMinus`, the integers minus
// zero among the number tokens (outside a string a '-' can only begin a number).
template <bool watchMinus>
TextShape scan(std::string_view text, int limit)
{
    TextShape shape;
    int depth = 0;
    bool inString = false;
    std::size_t skipTo = 0; // the byte after a backslash in a string is passed over
    // Counts the byte at `at`; true once the count is over the limit.
    const auto count = [&](std::size_t at) {
        if (at < skipTo)
            return false;
        const std::uint8_t c = byteClasses[static_cast<unsigned char>(text[at])];
        if (inString) {
            // A string runs to its closing quote (an unclosed one ends the count).
            if (c == quote)
                inString = false;
            else if (c == backslash)
                skipTo = at + 2;
            return false;
        }
        switch (c) {
        case quote: inString = true; break;
        case opener:
            if (++depth > shape.depth) {
                shape.depth = depth;
                if (shape.depth > limit)
                    return true;
            }
            break;
        case closer:
            // Unbalanced closers are the parser's to reject; they never lower the count below 0.
            if (depth > 0)
                --depth;
            break;
        case minus:
            if constexpr (watchMinus) {
                if (at + 1 < text.size() && text[at + 1] == '0') {
                    const char next = at + 2 < text.size() ? text[at + 2] : ' ';
                    if (!(next >= '0' && next <= '9') && next != '.' && next != 'e' && next != 'E')
                        shape.minusZero = true;
                }
            }
            break;
        default: break;
        }
        return false;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: only the ones that can matter are counted, '"' and, with bit 5
    // set, '[' '\\' ']' '{' '}' (and '|', which the table passes over), and '-' when minus zero
    // is looked for.
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(folded, _mm_set1_epi8('{'))),
            _mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('|')), _mm_cmpeq_epi8(folded, _mm_set1_epi8('}'))));
        if constexpr (watchMinus)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1) {
            if (count(at + std::size_t(__builtin_ctz(mask))))
                return shape;
        }
    }
#endif
    for (; at < text.size(); ++at) {
        if (count(at))
            return shape;
    }
    return shape;
}
} // namespace

int nestingDepth(std::string_view text, int limit) { return scan<false>(text, limit).depth; }

TextShape shapeOf(std::string_view text, int limit) { return scan<true>(text, limit); }

Json parse(std::string_view text)
{
    const TextShape shape = shapeOf(text);
    if (shape.depth > maxDepth)
        throw TooDeepError();
    if (std::optional<Json> fast = fastParse(text, shape.minusZero))
        return std::move(*fast);
    return Json::parse(text.begin(), text.end());
}

Json parse(const QString &text) { return parse(text.toStdString()); }

Json parseOrDiscarded(std::string_view text)
{
    bool refusedForDepth = false;
    return parseOrDiscarded(text, refusedForDepth);
}

Json parseOrDiscarded(const QString &text) { return parseOrDiscarded(text.toStdString()); }

Json parseLogged(std::string_view text, const QString &reader)
{
    bool refusedForDepth = false;
    Json json = parseOrDiscarded(text, refusedForDepth);
    if (refusedForDepth)
        LogWork::writeLog(reader + QStringLiteral(": ") + tooDeepText(), LogErrorType::dataParserError);
    return json;
}

Json parseOrDiscarded(std::string_view text, bool &refusedForDepth)
{
    const TextShape shape = shapeOf(text);
    refusedForDepth = shape.depth > maxDepth;
    if (refusedForDepth)
        return Json(Json::value_t::discarded);
    if (std::optional<Json> fast = fastParse(text, shape.minusZero))
        return std::move(*fast);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace JsonGuard
