/*
 * Finds the folder to read the data from by testing for one marker file. chooseForThisProgram()
 * gathers the working folder and the program's own folder and hands them to choose(), which tries
 * each candidate through holdsDataSet() and stops at the first hit. On a miss the folders tried,
 * kept in the order of the search, become the error line.
 */
#include "program/DataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

const char DataFolder::MARKER[] = "dat/image/board/board.png";

bool DataFolder::holdsDataSet(const std::string& folder) {
    // With an error code, a missing or unreadable path gives false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(fs::path(folder) / MARKER, ec);
}

bool DataFolder::choose(const std::string& workingFolder, const std::string& programFolder,
                        const std::string& installedFromProgram, std::string& chosen, std::string& problem) {
    chosen.clear();
    problem.clear();
    if (holdsDataSet(workingFolder)) return true;
    std::vector<std::string> looked = {workingFolder + " (the working folder)"};
    if (!programFolder.empty()) {
        std::vector<std::string> candidates = {(fs::path(programFolder) / "game").lexically_normal()};
        // For "/opt/bin/" and "../share/talvesk" this gives "/opt/share/talvesk", worked out from
        // the text alone.
        if (!installedFromProgram.empty())
            candidates.push_back((fs::path(programFolder) / installedFromProgram).lexically_normal());
        for (std::string& candidate : candidates) {
            // lexically_normal keeps a trailing slash: "share/talvesk/" for "share/talvesk/.".
            while (candidate.size() > 1 && candidate.back() == '/') candidate.pop_back();
            if (holdsDataSet(candidate)) {
                chosen = candidate;
                return true;
            }
            looked.push_back(candidate);
        }
    } else {
        looked.push_back("the program's own folder (unknown)");
    }
    problem = std::string("the game's data set is missing: no ") + MARKER + " in ";
    for (size_t i = 0; i < looked.size(); i++) {
        // Three folders read as "a, b or c".
        if (i > 0) problem += i + 1 == looked.size() ? " or " : ", ";
        problem += looked[i];
    }
    return false;
}

std::string DataFolder::programFolder() {
    char self[4096];
    // readlink() writes no terminating zero, so the string is built from the length.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "";
    std::string path(self, static_cast<size_t>(length));
    // The cut keeps the slash: "/opt/bin/talvesk" gives "/opt/bin/".
    return path.substr(0, path.find_last_of('/') + 1);
}

bool DataFolder::chooseForThisProgram(const std::string& installedFromProgram, std::string& chosen,
                                      std::string& problem) {
    std::error_code ec;
    const fs::path working = fs::current_path(ec);
    return choose(ec ? std::string(".") : working.string(), programFolder(), installedFromProgram, chosen,
                  problem);
}
