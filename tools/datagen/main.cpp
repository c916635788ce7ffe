// datagen: writes the stand-in data tree (dat/) that the game reads, and the program's icons.
//   datagen --data <repo>/data --out <folder> [--jobs N] [--icon SIZE PATH]...
// Each --icon writes the program's icon as a SIZE x SIZE PNG at PATH (for the desktop's icon theme).
// Pictures are drawn and sounds synthesized from the manifest; files under data/ are copied, text files
// converted from UTF-8 to cp932. The same inputs always give byte-identical files.
#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Art.h"
#include "BackgroundArt.h"
#include "Canvas.h"
#include "Manifest.h"
#include "MenuArt.h"
#include "Sound.h"
#include "StoryArt.h"

namespace fs = std::filesystem;
using namespace datagen;

namespace {

// Options are read first, then icons are drawn one by one on the main thread, and the data tree is
// built last. For the tree, main gathers generated entries and files to copy into one list of
// jobs, which worker threads take by a shared counter. Each job becomes one file through runJob,
// whose false result counts as a failure without stopping the rest. The mutex keeps error messages
// from different workers from mixing.
std::mutex gLogMutex;

void fail(const std::string& what) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    std::fprintf(stderr, "datagen: %s\n", what.c_str());
}

// The match is exact and case-sensitive; a file with any other extension is copied byte for byte.
bool isText(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".txt" || ext == ".csv" || ext == ".mqo";
}

// The conversion is strict: malformed UTF-8 or a character cp932 lacks gives false, and out must
// then not be used.
bool toCp932(const std::string& in, std::string& out) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // A cp932 character takes at most two bytes and a UTF-8 one at least one, so twice the input
    // is enough. For "abc" the buffer has 22 bytes, 19 stay free, and the resize below cuts it to
    // 3.
    out.assign(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return false;
    out.resize(out.size() - dstLeft);
    return true;
}

// A file that already holds these bytes is left alone and counts as success, so its modification
// time does not change.
bool writeIfChanged(const fs::path& path, const std::string& bytes) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::string cur((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (cur == bytes) return true;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// A null entry means a copy from source; otherwise source stays empty. The entry is not owned and
// must outlive the workers.
struct Job {
    const Entry* entry = nullptr;  // generated file
    fs::path source;               // or a file copied from data/
    fs::path target;
};

bool runJob(const Job& job) {
    std::error_code ec;
    // The error code keeps a failure from throwing, which would end the program when it happens in
    // a worker thread.
    fs::create_directories(job.target.parent_path(), ec);
    if (!job.entry) {
        std::ifstream in(job.source, std::ios::binary);
        if (!in) {
            fail("cannot read " + job.source.string());
            return false;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (isText(job.source)) {
            std::string converted;
            if (!toCp932(bytes, converted)) {
                fail("not convertible to cp932: " + job.source.string());
                return false;
            }
            bytes.swap(converted);
        }
        if (!writeIfChanged(job.target, bytes)) {
            fail("cannot write " + job.target.string());
            return false;
        }
        return true;
    }
    const Entry& e = *job.entry;
    const std::string out = job.target.string();
    switch (e.kind) {
        case Kind::Image: {
            Canvas c(e.width, e.height);
            // Each drawer returns false for a look it does not know, so the first one that knows
            // it draws the picture. The order matters if two ever know the same look.
            if (!drawStoryPicture(e, c) && !drawBackgroundPicture(e, c) && !drawPicture(e, c) && !drawMenuPicture(e, c)) {
                fail(std::string("no drawing for look ") + e.look);
                return false;
            }
            bool jpeg = job.target.extension() == ".jpg";
            if (!(jpeg ? c.writeJpeg(out) : c.writePng(out))) {
                fail("cannot write " + out);
                return false;
            }
            return true;
        }
        case Kind::Sound:
            if (!writeWav(out, synthEffect(e.param))) {
                fail("cannot write " + out);
                return false;
            }
            return true;
        case Kind::Music:
            // The last argument depends on the entry alone, so it is the same in each run; param 3
            // gives 0x7A4.
            if (!writeOgg(out,
                          std::string(e.look) == "menuMusic" ? synthMenuMusic(e.loopStartMs)
                                                             : synthMusic(e.param, e.loopStartMs),
                          0x7A1 + e.param)) {
                fail("cannot write " + out);
                return false;
            }
            return true;
    }
    return false;
}

constexpr const char* kUsage =
    "usage: datagen --data <folder> --out <folder> [--jobs N] [--icon SIZE PATH]...\n";

struct Icon {
    int size;
    fs::path path;
};

}  // namespace

int main(int argc, char** argv) {
    fs::path dataDir, outDir;
    std::vector<Icon> icons;
    // hardware_concurrency may return 0 when the count is unknown, and at least one worker is
    // needed.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    const char* font = std::getenv("TALVESK_FONT_FILE");
    // A non-empty environment variable wins over the path built into the program. This has to come
    // before anything is drawn.
    setFontFile(font && *font ? font : TALVESK_FONT_FILE);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--preview" && i + 1 < argc) {
            // Contact sheet of every picture on a dark field, for looking at the art.
            std::string filter = i + 2 < argc ? argv[i + 2] : "";
            struct Placed {
                const Entry* e;
                int x, y;
            };
            // Positions are worked out first because the sheet's size must be known before its
            // canvas is made.
            std::vector<Placed> placed;
            int x = 0, y = 0, rowH = 0, width = 0;
            for (const Entry& e : kManifest) {
                if (e.kind != Kind::Image || e.width > 1024 || e.height > 1024) continue;
                if (!filter.empty() && std::string(e.path).find(filter) == std::string::npos) continue;
                // Rows wrap at 1200 pixels with gaps of 4. Of three pictures 500 wide, the second
                // starts at 504; the third would end at 1508, so it opens a new row.
                if (x + e.width > 1200) {
                    x = 0;
                    y += rowH + 4;
                    rowH = 0;
                }
                placed.push_back({&e, x, y});
                x += e.width + 4;
                width = std::max(width, x);
                rowH = std::max(rowH, e.height);
            }
            // If the filter matches nothing, the sheet is still 1 by 1 rather than empty.
            Canvas sheet(std::max(1, width), std::max(1, y + rowH));
            sheet.fill([](float, float) { return -1.0f; }, {0.08f, 0.08f, 0.14f});
            for (const Placed& p : placed) {
                Canvas c(p.e->width, p.e->height);
                if (!drawBackgroundPicture(*p.e, c) && !drawPicture(*p.e, c)) drawMenuPicture(*p.e, c);
                sheet.drawOver(c, p.x, p.y);
            }
            return sheet.writePng(argv[i + 1]) ? 0 : 1;
        } else if ((a == "--jobs" || a == "-j") && i + 1 < argc) {
            // atoi gives 0 for text that is no number, which becomes one thread.
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (a == "--icon" && i + 2 < argc && std::atoi(argv[i + 1]) > 0 &&
                   std::atoi(argv[i + 1]) <= 1024) {
            icons.push_back({std::atoi(argv[i + 1]), argv[i + 2]});
            i += 2;
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    // Icons alone are a valid run and need no output folder.
    if (outDir.empty() && icons.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    for (const Icon& icon : icons) {
        // The icon is in no manifest list, so an entry is made up here to reach its look through
        // drawPicture.
        Entry e{"", Kind::Image, icon.size, icon.size, 1, 1, 0, "appIcon", 0, ""};
        Canvas c(icon.size, icon.size);
        std::error_code ec;
        fs::create_directories(icon.path.parent_path(), ec);
        if (!drawPicture(e, c) || !c.writePng(icon.path.string())) {
            fail("cannot write " + icon.path.string());
            return 1;
        }
    }
    if (outDir.empty()) return 0;

    auto start = std::chrono::steady_clock::now();
    std::vector<Job> work;
    // Music first: the longest jobs start early.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto* list : {&kManifest[0], &kMenuManifest[0]}) {
            // The lists are bare pointers, so the matching length is picked by comparing
            // addresses.
            int size = list == kManifest ? kManifestSize : kMenuManifestSize;
            for (const Entry* e = list; e != list + size; ++e)
                if ((e->kind == Kind::Music) == (pass == 0))
                    work.push_back({e, {}, outDir / fs::u8path(e->path)});
        }
        // The jobs keep addresses of these entries, so the loop must run over references, not
        // copies.
        for (const Entry& e : storyEntries())
            if ((e.kind == Kind::Music) == (pass == 0)) work.push_back({&e, {}, outDir / fs::u8path(e.path)});
    }
    // Without a data folder only the generated files are written.
    if (!dataDir.empty() && fs::is_directory(dataDir)) {
        std::vector<fs::path> files;
        for (const auto& it : fs::recursive_directory_iterator(dataDir))
            if (it.is_regular_file()) files.push_back(it.path());
        // Directory iteration has no fixed order; sorting gives the same job order each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& p : files) work.push_back({nullptr, p, outDir / fs::relative(p, dataDir)});
    }

    // The list must be complete before the threads start, as they read it without a lock.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < jobs; ++t)
        pool.emplace_back([&] {
            // The atomic increment gives each index to exactly one thread. With 10 jobs and 4
            // threads, each thread stops on its first index past 9.
            for (size_t i; (i = next++) < work.size();)
                if (!runJob(work[i])) ++failures;
        });
    // The threads use main's locals by reference, so they must end before the results are read and
    // main returns.
    for (auto& t : pool) t.join();

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The count is of jobs, including failed ones and files already up to date.
    std::printf("datagen: %zu files in %.1f s with %u threads%s\n", work.size(), secs, jobs,
                failures ? ", with failures" : "");
    return failures ? 1 : 0;
}
