// The game library kit: our own platform layer.
#pragma once
#include "kit/system.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"
#include "kit/sound.h"
#include "kit/input.h"
#include "kit/file.h"
#include "kit/timer.h"
#include "kit/random.h"
#include "kit/shell.h"
#include "kit/draw3d.h"
