/*
 * Wraps an OpenSSL MD5 context and writes the digest as 32 characters from its own digit table.
 * The order is begin, any number of adds, finish, then end or the destructor to free the context.
 * A failed add drops the context, so the error shows up later as a false result from finish.
 */
#include "app/Md5Digest.h"

#include <openssl/evp.h>

#include <cstring>

const char Md5Digest::DIGIT_TABLE[17] = "Kq4Xe7Tm2Rz9Wb5H";

Md5Digest::~Md5Digest() { end(); }

bool Md5Digest::begin() {
    // Frees a context left from an earlier begin, which would otherwise leak.
    end();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx) return false;
    if (EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(ctx);
        return false;
    }
    context = ctx;
    return true;
}

void Md5Digest::addString(const char* text) { addBytes(text, std::strlen(text)); }

void Md5Digest::addBytes(const void* data, size_t size) {
    if (!context || size == 0) return;
    if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context), data, size) != 1) end();
}

bool Md5Digest::finish(char out[32]) {
    if (!context) return false;
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    bool ok = EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context), value, &length) == 1 && length == 16;
    if (!ok) return false;
    for (int i = 0; i < 16; i++) {
        // High half byte first: 0x1F takes entry 1, then entry 15.
        out[i * 2] = DIGIT_TABLE[value[i] >> 4];
        out[i * 2 + 1] = DIGIT_TABLE[value[i] & 15];
    }
    return true;
}

bool Md5Digest::end() {
    if (!context) return false;
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context));
    context = nullptr;
    return true;
}

bool makeDigestText(const void* data, size_t size, char out[32]) {
    Md5Digest md5;
    if (!md5.begin()) return false;
    // Zero bytes take no part: hash each run of non-zero bytes.
    const unsigned char* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    while (i < size) {
        while (i < size && p[i] == 0) i++;
        size_t start = i;
        while (i < size && p[i] != 0) i++;
        // The bytes 5, 0, 0, 7 are added as two runs and give the same digest as 5, 7. Trailing
        // zeros produce an empty run, which addBytes ignores.
        md5.addBytes(p + start, i - start);
    }
    bool ok = md5.finish(out);
    md5.end();
    return ok;
}
