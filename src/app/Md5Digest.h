// MD5 of a byte sequence, and the 32-character digest text the saved files carry.
#pragma once
#include <cstddef>

class Md5Digest {
  public:
    Md5Digest() = default;
    ~Md5Digest();
    Md5Digest(const Md5Digest&) = delete;
    Md5Digest& operator=(const Md5Digest&) = delete;

    bool begin();
    void addString(const char* text);  // the bytes up to the terminating zero
    void addBytes(const void* data, size_t size);
    bool finish(char out[32]);  // the digest text, no terminator; untouched on failure
    bool end();

    // The 16 characters of the digest text, by value of each half byte.
    static const char DIGIT_TABLE[17];

  private:
    void* context = nullptr;
};

// Digest text of a byte sequence with its zero bytes skipped. False (out untouched) when no
// MD5 could be made.
bool makeDigestText(const void* data, size_t size, char out[32]);
