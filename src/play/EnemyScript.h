// Reading a chapter's enemy script: two heading lines, then records of fifteen fields.
#pragma once
#include <memory>
#include <vector>

#include "play/EnemyAppearRecord.h"

using EnemyScriptTable = std::vector<EnemyAppearRecord>;

// "dat/script/<level name><stage>.csv" of the data files; nothing when the file cannot be opened.
std::unique_ptr<EnemyScriptTable> loadEnemyScript(int level, int stage);
// The same for any data path (tests read fixtures through this).
std::unique_ptr<EnemyScriptTable> loadEnemyScriptFile(const char* path);
