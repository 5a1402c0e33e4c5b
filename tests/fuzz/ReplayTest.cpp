// The inputs that the fuzzers start from and those that they once found a fault with, fed again the same
// way. A kind of input whose way in no longer reaches the game fails here too.

#include <gtest/gtest.h>

#include "Inputs.h"
#include "platform/storage/Files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

int FeedAllIn(const fs::path& kinds) {
    int fed = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(kinds)) {
        const std::string name = folder.path().filename().string();
        const InputKind* kind = FindInputKind(name);
        EXPECT_NE(kind, nullptr) << folder.path() << " names no kind of input";
        if (!kind) continue;
        // The fast kind of the same input, where there is one, reads it too.
        const InputKind* fast = FindInputKind(name + "-parse");
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            const std::string bytes = ReadWholeFile(file.path()).value();
            EXPECT_NO_THROW(kind->feed(bytes));
            if (fast) {
                EXPECT_NO_THROW(fast->feed(bytes));
            }
            ++fed;
        }
    }
    return fed;
}

// What the fuzzers find goes in found/KIND/, once it is mended.
TEST(FuzzInputs, AreReadWithoutFault) {
    const fs::path inputs = MORVANE_FUZZ_INPUTS;
    EXPECT_GT(FeedAllIn(inputs / "seeds"), 0);
    if (fs::exists(inputs / "found")) FeedAllIn(inputs / "found");
}

}  // namespace
}  // namespace morvane
