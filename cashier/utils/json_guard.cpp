#include "utils/json_guard.h"

namespace JsonGuard {

namespace {
const char *const tooDeepMessage = "JSON nested deeper than 64 levels";
static_assert(maxDepth == 64, "tooDeepMessage names the limit");
} // namespace

TooDeepError::TooDeepError() : std::runtime_error(tooDeepMessage) {}

QString tooDeepText() { return QString::fromLatin1(tooDeepMessage); }

int nestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
            break;
        case ']':
        case '}':
            // Unbalanced closers are the parser's to reject; they never lower the count below 0.
            if (depth > 0)
                --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

Json parse(std::string_view text)
{
    if (tooDeep(text))
        throw TooDeepError();
    return Json::parse(text.begin(), text.end());
}

Json parse(const QString &text) { return parse(text.toStdString()); }

Json parseOrDiscarded(std::string_view text)
{
    if (tooDeep(text))
        return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

Json parseOrDiscarded(const QString &text) { return parseOrDiscarded(text.toStdString()); }

} // namespace JsonGuard
