/*
 * Steps through text by bytes, taking two for a lead byte.
 */
#include "play/TypedText.h"

bool isCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int typeOneCharacter(const char* text, int length, int typed) {
    if (typed < 0) typed = 0;
    if (typed >= length) return length;
    int next = typed + (isCp932LeadByte(static_cast<unsigned char>(text[typed])) ? 2 : 1);
    // A lead byte in the last place would give length + 1.
    return next > length ? length : next;
}
