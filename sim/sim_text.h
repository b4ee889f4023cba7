// Text helpers for the call log and for comparing device ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vyrn_sim {

// Reads a zero-terminated UTF-16 text; a missing terminator stops the read at
// a sane length rather than walking off into the caller's memory.
std::u16string read_text(const char16_t *text);

// UTF-8 for the log; a null pointer reads "null".
std::string to_utf8(const char16_t *text);
std::string to_utf8(const std::u16string &text);

std::string to_hex(const std::uint8_t *bytes, std::size_t count);

} // namespace vyrn_sim
