// One record of a chapter's enemy script (stand-in: the fields come with the enemy script reader).
#pragma once

struct EnemyAppearRecord {};
