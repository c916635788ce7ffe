/*
 * Turns replay files into structs and back. decode walks the buffer with one running position:
 * header, sample count, samples, pad counts, key configuration, then events to the end. encode
 * writes the same sections in the same order, so a layout change has to be made in both. decode
 * stops at the first bad field, while encode writes what it is given unchecked.
 */
#include "app/ReplayFile.h"

#include <cstring>

#include "app/SaveFile.h"

// mode is the last field: offset 108 plus its 4 bytes gives the 112 of SIZE.
static_assert(ReplayHeader::Offset::mode + 4 == ReplayHeader::SIZE);
static_assert(sizeof(ReplayEvent) == ReplayEvent::SIZE);

void ReplayHeader::toBytes(uint8_t out[SIZE]) const {
    // Bytes that belong to no field, such as 0 and 79 to 87, go out as zero.
    std::memset(out, 0, SIZE);
    std::memcpy(out + Offset::version, version, sizeof version);
    std::memcpy(out + Offset::text, text, sizeof text);
    out[Offset::startChapter] = startChapter;
    out[Offset::flag] = flag;
    out[Offset::level] = level;
    putU32(out + Offset::seed, seed);
    putU16(out + Offset::misses, misses);
    putU16(out + Offset::bombs, bombs);
    putI32(out + Offset::score, score);
    out[Offset::chaptersCleared] = chaptersCleared;
    putU32(out + Offset::playTimeMs, playTimeMs);
    putI32(out + Offset::mode, mode);
}

ReplayHeader ReplayHeader::fromBytes(const uint8_t in[SIZE]) {
    ReplayHeader h;
    std::memcpy(h.version, in + Offset::version, sizeof h.version);
    std::memcpy(h.text, in + Offset::text, sizeof h.text);
    // Text that fills all 65 bytes of the file loses its last one, so the string always ends
    // inside the array.
    h.text[sizeof h.text - 1] = 0;
    h.startChapter = in[Offset::startChapter];
    h.flag = in[Offset::flag];
    h.level = in[Offset::level];
    h.seed = getU32(in + Offset::seed);
    h.misses = getU16(in + Offset::misses);
    h.bombs = getU16(in + Offset::bombs);
    h.score = getI32(in + Offset::score);
    h.chaptersCleared = in[Offset::chaptersCleared];
    h.playTimeMs = getU32(in + Offset::playTimeMs);
    h.mode = getI32(in + Offset::mode);
    return h;
}

bool ReplayHeader::isValid() const { return startChapter <= 6 && level <= 2 && mode >= 0 && mode <= 2; }

// out is filled while reading, so after a false return it may hold part of the refused file. why
// may be null.
bool ReplayFile::decode(const uint8_t* data, size_t size, ReplayFile& out, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    // The extra 4 bytes are the sample count, read before the next size check.
    if (size < size_t(ReplayHeader::SIZE) + 4) return fail("shorter than its header");
    out.header = ReplayHeader::fromBytes(data);
    if (!out.header.isValid()) return fail("chapter, level or mode out of range");
    int32_t n = getI32(data + ReplayHeader::SIZE);
    size_t pos = ReplayHeader::SIZE + 4;
    size_t fixedAfter = 4 * (PAD_BITS + KEY_CONFIG_SIZE);
    // The order of the tests matters. A negative n is refused before it becomes a size_t, dividing
    // the remainder avoids doubling a huge n, and the last subtraction cannot wrap once the second
    // test has passed. With 220 bytes, 104 follow the count and 100 are fixed, so n may be at most
    // 2.
    if (n < 0 || size_t(n) > (size - pos) / 2 || size - pos - 2 * size_t(n) < fixedAfter)
        return fail("sample count beyond the file");
    out.frameRateSamples.resize(size_t(n));
    for (int32_t i = 0; i < n; i++, pos += 2) out.frameRateSamples[size_t(i)] = getU16(data + pos);
    for (int i = 0; i < PAD_BITS; i++, pos += 4) {
        out.startCounts[i] = getI32(data + pos);
        if (out.startCounts[i] < 0) return fail("negative pad count");
    }
    for (int i = 0; i < KEY_CONFIG_SIZE; i++, pos += 4) {
        out.keyConfig[i] = getI32(data + pos);
        if (out.keyConfig[i] < 0 || out.keyConfig[i] >= PAD_BITS)
            return fail("key configuration out of range");
    }
    out.events.clear();
    out.events.reserve((size - pos) / ReplayEvent::SIZE);
    // pos never passes size, so the unsigned difference cannot wrap. One to three bytes left at
    // the end are ignored.
    for (; size - pos >= size_t(ReplayEvent::SIZE); pos += ReplayEvent::SIZE) {
        ReplayEvent e{getU16(data + pos), data[pos + 2], data[pos + 3]};
        if (e.bit >= PAD_BITS) return fail("pad bit out of range");
        // The recorder counts the first gap from the update before the first, so it is at least 1; a gap of
        // 0 follows only an event of a lower bit of the same update. Any other gap never comes due in
        // playback, and every event after it would wait for ever.
        if (e.frames == 0 && (out.events.empty() || out.events.back().bit >= e.bit))
            return fail(out.events.empty() ? "first event gap of 0" : "gap of 0 out of bit order");
        out.events.push_back(e);
    }
    return true;
}

std::vector<uint8_t> ReplayFile::encode() const {
    size_t n = frameRateSamples.size();
    // The exact total of all sections; the unchecked pointer writes below rely on it, so a new
    // section must be counted here too.
    std::vector<uint8_t> bytes(ReplayHeader::SIZE + 4 + 2 * n + 4 * (PAD_BITS + KEY_CONFIG_SIZE) +
                               ReplayEvent::SIZE * events.size());
    uint8_t* p = bytes.data();
    header.toBytes(p);
    p += ReplayHeader::SIZE;
    putI32(p, int32_t(n));
    p += 4;
    for (uint16_t s : frameRateSamples) putU16(p, s), p += 2;
    for (int32_t c : startCounts) putI32(p, c), p += 4;
    for (int32_t k : keyConfig) putI32(p, k), p += 4;
    for (const ReplayEvent& e : events) {
        putU16(p, e.frames);
        p[2] = e.bit;
        p[3] = e.unused;
        p += ReplayEvent::SIZE;
    }
    return bytes;
}
