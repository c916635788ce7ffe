/*
 * Draws the line of text at its position, cut to whole pixels.
 */
#include "play/NameBullet.h"

#include "kit/text.h"

void NameBullet::draw() { DrawTextWithFont((int)x, (int)y, text, (unsigned int)color, font, 0, 0); }
