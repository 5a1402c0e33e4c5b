/*
 * Draws each sprite by running a child process that leaves a PNG in a cache folder, then loads
 * that PNG and premultiplies it. The constructor settles the folder once; after that, several
 * threads share it and read it without changing it. A picture whose PNG is already there skips the
 * child process.
 */
#include "Rasteriser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>

namespace morvane::atlas {
namespace {

namespace fs = std::filesystem;

// The build already packs several atlases at once.
constexpr int kWorkers = 3;

fs::path UserCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "morvane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/morvane";
    return {};
}

// Takes the words by value because posix_spawnp wants writable, null-terminated strings. A status
// of 0 means a normal exit with code 0, so a signal counts as failure too.
bool Succeeds(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Rasteriser::Rasteriser(fs::path fallbackCache) : cache_(UserCache()) {
    std::error_code unusable;
    fs::create_directories(cache_, unusable);
    // An existing folder passes create_directories even when it is read-only, so write access is
    // checked as well.
    if (unusable || access(cache_.c_str(), W_OK) != 0) {
        cache_ = std::move(fallbackCache);
        fs::create_directories(cache_);
    }
}

std::vector<Bitmap> Rasteriser::Draw(const std::vector<SpriteSource>& sources) const {
    std::vector<Bitmap> bitmaps(sources.size(), Bitmap(0, 0));
    // Hands each index to one worker, so no two threads write the same bitmap.
    std::atomic<std::size_t> next = 0;
    std::array<std::future<void>, kWorkers> workers;
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < sources.size(); i = next++) bitmaps[i] = Draw(sources[i]);
        });
    }
    // Rethrows a worker's exception here. The futures, declared last, are destroyed first and wait
    // for their threads, which still use the locals above.
    for (auto& worker : workers) worker.get();
    return bitmaps;
}

Bitmap Rasteriser::Draw(const SpriteSource& source) const {
    const std::string width = std::to_string(source.PixelWidth() * source.frames);
    const std::string height = std::to_string(source.PixelHeight());
    const fs::path png =
        cache_ / (std::to_string(source.Fingerprint()) + '-' + width + 'x' + height + ".png");
    if (!fs::exists(png)) {
        // Drawn under another name first, so that no other build reads half a file.
        const std::string draft = png.string() + '.' + std::to_string(gettid());
        if (!Succeeds({"rsvg-convert", "-w", width, "-h", height, "-o", draft, source.path})) {
            fs::remove(draft);
            throw std::runtime_error(source.path.string() + ": rsvg-convert failed");
        }
        fs::rename(draft, png);
    }
    Bitmap bitmap = Bitmap::Load(png);
    // The cached PNG keeps straight alpha, so this follows every load.
    bitmap.Premultiply();
    return bitmap;
}

}  // namespace morvane::atlas
