// Text typed out one character a step: whole cp932 characters, never past the text's end.
#pragma once

// True for the first byte of a two-byte cp932 character (half-width katakana are single bytes).
bool isCp932LeadByte(unsigned char byte);
// The typed length after one more character of a text of `length` bytes, of which `typed` are shown.
int typeOneCharacter(const char* text, int length, int typed);
