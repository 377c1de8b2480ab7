#pragma once

// The fast side of the JSON guard, for the few sources that read simdjson values themselves (the
// generic record reader). Only sources built with simdjson's definitions include it (see
// cashier/CMakeLists.txt).

#include "utils/json_guard.h"

#include <simdjson.h>

#include <string_view>
#include <vector>

namespace JsonGuard {

// The value nlohmann's parser gives for the same text: a number without a sign is unsigned, a
// negative one signed, one with a fraction or exponent real; of a key written twice the last value
// stays, in the first one's place.
void copyInto(simdjson::dom::element from, Json &to);

// False when the text holds no integer minus zero for certain: no "-0" that a number could end
// with. True for a text that may hold one, which shapeOf() then tells; a "-0" right before a quote
// ends a string ("SKU123-0"), never a number of a text simdjson takes.
bool mayHoldMinusZero(std::string_view text);

// A text read by simdjson, kept with its own parser for as long as its values are read. read() is
// false for a text that must go to nlohmann's parser instead: one simdjson refuses (damaged text,
// a number beyond 64 bits, a byte order mark) or reads differently ("-0"). It does not check the
// nesting limit: callers do that first.
class FastDocument {
public:
    FastDocument() = default;
    // A document that refuses every text nested deeper than `depthLimit` levels as shapeOf()
    // counts them, and some as deep as that (read() and readScanned() are then false): a caller
    // that must read those too reads them another way. The limit stays when the parser grows.
    explicit FastDocument(int depthLimit);
    bool read(std::string_view text);
    // read() of a text whose shape (shapeOf) the caller took already and found without minus zero.
    bool readScanned(std::string_view text);
    simdjson::dom::element root() const { return _root; }

    // Whether simdjson reads the text as nlohmann's parser would, as far as read() checks it
    // beyond what the parser itself refuses.
    static bool readsAlike(std::string_view text);
    // One slice of a text that readsAlike(): a value of it read on its own, the values of the
    // slice read before given up. The slice is copied into a buffer the document keeps, so that
    // many small slices do not each cost a copy of their own.
    bool readSlice(std::string_view slice);

private:
    simdjson::dom::parser _parser;
    simdjson::dom::element _root;
    std::vector<char> _slice;
};

} // namespace JsonGuard
