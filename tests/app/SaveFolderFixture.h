// Tests of the saved files: a clean SavedData folder under the test's save root for every test.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Helpers.h"
#include "kit/shell.h"

// What a fatal-error report prints on standard error: the message (shown as UTF-8) and where.
inline ::testing::Matcher<const std::string&> fatalReport(const std::string& cp932Message,
                                                          const std::string& where) {
    return ::testing::AllOf(::testing::HasSubstr(kit::Cp932ToUtf8(cp932Message)),
                            ::testing::HasSubstr(where));
}

class SaveFolderTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The save root is this process's temporary folder; working there keeps a relative save
        // folder inside it too.
        previous = std::filesystem::current_path();
        if (const char* root = std::getenv("TALVESK_SAVE_ROOT")) std::filesystem::current_path(root);
        folder = std::filesystem::path(kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData"));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::filesystem::current_path(previous);
    }

    // Paths relative to the save folder (cp932 names).
    static std::filesystem::path pathOf(const std::string& relative) {
        return std::filesystem::path(kit::Cp932ToUtf8(getSaveFolderPath() + relative));
    }
    static std::vector<uint8_t> readBytes(const std::string& relative) {
        std::ifstream in(pathOf(relative), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void writeBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(pathOf(relative).parent_path());
        std::ofstream out(pathOf(relative), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A plain file in the place of the file's folder: no temporary copy can be made there, so the file
    // cannot be written (the folder's other files go with it).
    static void blockWrites(const std::string& relative) {
        std::filesystem::path parent = pathOf(relative).parent_path();
        std::filesystem::remove_all(parent);
        std::ofstream(parent) << "not a folder";
    }
    static bool fileExists(const std::string& relative) { return std::filesystem::exists(pathOf(relative)); }

    std::filesystem::path previous;
    std::filesystem::path folder;
};
