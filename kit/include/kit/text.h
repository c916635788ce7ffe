// Fonts and text. Texts are cp932 bytes.
#pragma once

// Font types: 18 anti-aliased, 19 anti-aliased with edge, 35 anti-aliased (finer) with edge.
constexpr int FONT_TYPE_ANTIALIASING = 18;
constexpr int FONT_TYPE_ANTIALIASING_EDGE = 19;
constexpr int FONT_TYPE_ANTIALIASING_EDGE_8X8 = 35;

int MakeFontHandle(const char* face, int size, int thickness, int fontType, int charSet = -1,
                   int edgeSize = -1, int italic = 0, int handle = -1);
int FreeFontHandle(int font);
int SetFontCreateOption(int option);
// Top-left of the text at (x, y).
int DrawTextWithFont(int x, int y, const char* text, unsigned int color, int font, unsigned int edgeColor = 0,
                     int vertical = 0);
int DrawFormattedTextWithFont(int x, int y, unsigned int color, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int DrawTextDefault(int x, int y, const char* text, unsigned int color, unsigned int edgeColor = 0);
int DrawFormattedTextDefault(int x, int y, unsigned int color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int MeasureTextWidth(const char* text, int lengthBytes, int font, int vertical = 0);
int MeasureFormattedTextWidth(int font, const char* format, ...) __attribute__((format(printf, 2, 3)));
