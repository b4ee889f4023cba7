// Pins the image a command works with to a SHA-256 digest given by the
// caller (--sha256), checked before anything reaches the mouse.
#pragma once

#include <QString>

namespace image_digest {

// 64 hex digits, either case.
bool is_sha256_text(const QString &text);

// Why the file at `path` does not have the digest `expected` (both digests
// named); empty when it has it, and when there is no regular file to hash or
// the file is longer than any image: the image's own checks refuse those in
// their words, without reading more than an image holds.
QString sha256_mismatch(const QString &path, const QString &expected);

// The same for the digest (hex) of what was already read from `path`.
QString sha256_mismatch(const QString &path, const QString &actual, const QString &expected);

} // namespace image_digest
