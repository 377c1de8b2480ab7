#pragma once

#include <QString>

#include <expected>

// The identity files: UTF-8 text, the whole content is the value, never trimmed. Writes are
// atomic (temporary file + rename) and owner-only.
namespace IdentityFiles {

inline constexpr auto serialIdFile = "cashierSerialId.txt";
inline constexpr auto deviceDetailFile = "cashierDeviceDetail.txt";
inline constexpr auto deviceSnFile = "cashierDeviceSn.txt";

QString filePath(const QString &folder, const QString &name);
// The content, or empty text for a missing file; an error when the file exists but cannot be read.
std::expected<QString, QString> read(const QString &path);
// Creates the folder when missing and replaces the file's content.
std::expected<void, QString> write(const QString &path, const QString &content);
// Moves a value to its new place once: the new file's content when it exists (also when empty);
// otherwise the old file's content copied there (the old file stays). On a failure on the way,
// the old content when it is readable and not empty, else empty text.
QString migrate(const QString &oldPath, const QString &newPath);

} // namespace IdentityFiles
