#pragma once

// Reading a record straight from the text of a large reply: the values simdjson reads are read by
// the same generic reader and field table as a decoded value, without building the decoded value
// first. The rules of absent, null and wrongly typed values and the failing key paths are those of
// fromJson(); a text nested too deep fails with the nesting limit's text, one that is no JSON with
// the parser's own message.

#include "pub/entity/base/record_io.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace entity {

// Texts from this size on are read a slice at a time, and a reply of this size that the request
// pipeline reads into a record is read from its text instead of being decoded whole first.
inline constexpr std::size_t largeTextBytes = std::size_t(1) << 20;

// Values of the outer object that the record does not read itself (the envelope of a reply): the
// keys asked for, and the object their values are put in, each as nlohmann's parser decodes it (of
// a key written twice the last); a key the text lacks is left out.
struct OuterValues {
    std::span<const std::string_view> keys;
    Json values = Json::object();
};

// `renew` makes the record a fresh one again (a large text read in slices that turns out to need
// reading whole starts afresh). `outer`, when given, gets the values of its keys in the same read.
// A text that only nlohmann's parser reads (minus zero, a byte order mark) has its outer fields
// listed by a scan of the text, which refuses a key written with an escape: such a text fails then.
bool readRecordText(std::string_view text, void *record, const RecordMeta &meta, ReadError &error,
                    void (*renew)(void *record), OuterValues *outer = nullptr);

// The record T read from the text; a failure is logged as fromJson() logs it.
template <class T>
std::expected<T, ReadError> recordFromText(std::string_view text)
{
    T record;
    ReadError error;
    if (!readRecordText(text, &record, T::meta(), error, [](void *r) { *static_cast<T *>(r) = T(); })) {
        RecordIo::logReadFailure(RecordIo::metaName(T::meta()), error);
        return std::unexpected(std::move(error));
    }
    return record;
}

} // namespace entity
