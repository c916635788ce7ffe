// Spell-card statistics: how often each boss phase was tried and captured, by difficulty. Kept as a
// map from text key to count; stored as the text file SavedData/SavedDataBarrage.dat with a digest line.
#pragma once
#include <map>
#include <string>

#include "app/Singleton.h"

enum SpellCountKind : int { Tried = 0, Cleared = 1 };

// "TryedNum", "ClearedNum"; an empty text for any other kind.
const char* getCountKindWord(int kind);

class SavedBarrageData : public Singleton<SavedBarrageData> {
  public:
    int get(const char* name, int kind, int level) const;  // -1 when absent
    void set(const char* name, int kind, int level, int value);
    void increment(const char* name, int kind, int level);  // an absent key is not created
    void initDefaults();
    void load();
    void save() const;

    // The file's text, CRLF line ends; and the key of one count.
    std::string toText() const;
    static std::string makeKey(const char* name, int kind, int level);
    static std::string filePath();

    std::map<std::string, int> counts;  // byte order of the keys

  private:
    friend class Singleton<SavedBarrageData>;
    SavedBarrageData();
};
