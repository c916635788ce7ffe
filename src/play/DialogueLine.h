// One line of the talks during play, and the tables the talks read: the script of every chapter, the
// speakers' names and face folders, and the expression file names shared by every face folder.
#pragma once

struct DialogueLine {
    int speaker;       // 0 the heroine, 1..6 the opponents, 7 the end of the whole talk
    int expression;    // 0..15, index into faceFileNames
    const char* text;  // cp932; null in a block separator and in the end record
};

constexpr int DIALOGUE_CHAPTERS = 7;
constexpr int DIALOGUE_LINES = 64;
constexpr int TALK_SPEAKERS = 7;
constexpr int TALK_NAME_COUNT = 14;
constexpr int FACE_COUNT = 16;
constexpr int SPEAKER_END = 7;

// [chapter][line]: blocks of lines with text, each closed by a separator; the last closed by {7, 0, null}.
extern const DialogueLine dialogueScript[DIALOGUE_CHAPTERS][DIALOGUE_LINES];
// 0..6 the speakers' display names, 7 the heroine's face folder, 8..13 the opponents' face folders.
extern const char* const talkNames[TALK_NAME_COUNT];
extern const char* const faceFileNames[FACE_COUNT];
