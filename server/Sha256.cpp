/*
 * Hashes the bytes in one OpenSSL call, then spells each digest byte as two digits, high half
 * first: 0xa5 becomes "a5".
 */
#include "Sha256.h"

#include <openssl/evp.h>

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return "";
    }
    static const char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0x0f];
    }
    return text;
}
