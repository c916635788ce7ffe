// The texts a spell-card practice cell draws into its own picture, with their x, as handed to the kit:
// the texts that follow the fill of the cell's picture, up to the next fill.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/draw.h"
#include "menu/SpellPracticeIcon.h"
#include "menu/SpellPracticeScene.h"

using CellTexts = std::vector<std::pair<float, std::string>>;

inline CellTexts spellPracticeCellTexts(const SpellPracticeScene& scene, int cell) {
    CellTexts out;
    const int target = static_cast<const SpellPracticeIcon&>(*scene.getItems()[size_t(cell)]).image;
    bool inside = false;
    for (const kit::DrawRecord& r : kit::DrawRecords()) {
        if (std::string(r.op) == "FillImageColor") inside = r.handle == target;
        if (inside && std::string(r.op) == "DrawFormattedTextWithFont") out.push_back({r.x, r.text});
    }
    return out;
}
