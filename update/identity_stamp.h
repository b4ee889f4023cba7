// Pure pieces of the identity stamp: the GUID text and the read-back check.
#pragma once

#include "dc_api.h"

#include <QString>

#include <cstdint>

namespace identity_stamp {

// 32 hex digits; the third group in lower case, every other in upper case,
// the form the device's identity records have always had.
QString format_guid_text(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3, const std::uint8_t data4[8]);
// A fresh GUID from the platform in that form; empty when none could be made.
QString fresh_guid_text();

// A field's bytes up to its first zero byte (or all of them), as UTF-8.
QString read_back_text(const std::uint8_t *field, int size);

// Both fields came back exactly as written.
bool read_back_matches(const dc::device_identity &read_back, const QString &identity_text, const QString &version_text);

// The record carries what a stamp with this prefix and version leaves: the
// version text exactly, and an identity of the prefix and a GUID text.
bool carries_stamp(const dc::device_identity &read_back, const QString &identity_prefix, const QString &version_text);

} // namespace identity_stamp
