#pragma once

#include <QByteArray>

// JSON texts nested far past what any reader of the program accepts, as a hostile peer sends them.
namespace DeepJson {

// An array nested `depth` levels deep: "[[[...]]]".
inline QByteArray array(int depth = 200000) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

// The same array written as the text of a JSON string, escapes included where the string is itself
// a JSON text inside another.
inline QByteArray quoted(int depth = 200000) { return '"' + array(depth) + '"'; }

} // namespace DeepJson
