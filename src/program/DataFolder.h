// The folder the game reads its data set (dat/ and dat2/) from. A folder counts only when it holds the data
// set, known by one file every data set has: the score board's picture. The data generator always writes
// it, the shared images load it at start-up and play draws it on every frame, so a folder without it is not
// a data set the game can run on. A dat/ folder of the user's own in the working folder (the desktop starts
// the game in the home folder) is passed over instead of blanking every picture and sound.
#pragma once
#include <string>

class DataFolder {
  public:
    // The file that shows a folder holds the data set, relative to that folder.
    static const char MARKER[];

    static bool holdsDataSet(const std::string& folder);

    // Picks, in this order: `workingFolder` when it holds the data set (then `chosen` is "", the kit's
    // default root), the build's game/ folder beside the program, then the installed one
    // (`installedFromProgram`, relative to the program's folder; "" for none). `programFolder` is "" when
    // unknown. False when none holds the data set, with `problem` one line (no newline) naming every folder
    // looked in.
    static bool choose(const std::string& workingFolder, const std::string& programFolder,
                       const std::string& installedFromProgram, std::string& chosen, std::string& problem);

    // The running program's own folder, from /proc/self/exe; "" when it cannot be read.
    static std::string programFolder();

    // choose() for the running program, from its working folder and its own folder.
    static bool chooseForThisProgram(const std::string& installedFromProgram, std::string& chosen,
                                     std::string& problem);
};
