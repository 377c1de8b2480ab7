#pragma once

// Reading a record straight from the text of a large reply: the values simdjson reads are read by
// the same generic reader and field table as a decoded value, without building the decoded value
// first. The rules of absent, null and wrongly typed values and the failing key paths are those of
// fromJson(); a text nested too deep fails with the nesting limit's text, one that is no JSON with
// the parser's own message.

#include "pub/entity/base/record_io.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace entity {

// Texts from this size on are read a slice at a time, and a reply of this size that the request
// pipeline reads into a record is read from its text instead of being decoded whole first.
inline constexpr std::size_t largeTextBytes = std::size_t(1) << 20;

// Calls onField(key, value text) for each field of the object that the whole text is, found by a
// scan of its brackets, strings and separators alone (the values are not checked); false when the
// scan does not take the text (no object, trailing content, a key with an escape).
using TopFieldSink = std::function<void(std::string_view key, std::string_view value)>;
bool scanTopLevelObject(std::string_view text, const TopFieldSink &onField);

// `renew` makes the record a fresh one again (a large text read in slices that turns out to need
// reading whole starts afresh). `onTopField`, when given, is told each field of the outer object
// (key and value text, the values unchecked), all of them in order by the time a read succeeds,
// in the same pass as the record's own where the text is read in slices; a text whose fields cannot
// be listed so fails. It may be told some fields more than once.
bool readRecordText(std::string_view text, void *record, const RecordMeta &meta, ReadError &error,
                    void (*renew)(void *record), const TopFieldSink *onTopField = nullptr);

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
