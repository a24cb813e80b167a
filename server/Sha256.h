#pragma once

#include <string>
#include <string_view>

// The SHA-256 digest of the bytes in 64 lower-case hexadecimal digits, from OpenSSL's libcrypto; "" when
// the library cannot make it.
std::string sha256Hex(std::string_view bytes);
