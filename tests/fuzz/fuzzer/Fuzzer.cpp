// libFuzzer's way in. The program's name, fuzz-KIND, chooses the kind of input; under any other name it
// lists the kinds, one a line.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Inputs.h"
#include "platform/base/Log.h"

namespace {

const morvane::InputKind* kind = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    const std::string name = std::filesystem::path((*argv)[0]).filename().string();
    kind = name.starts_with("fuzz-") ? morvane::FindInputKind(name.substr(5)) : nullptr;
    if (!kind) {
        for (const morvane::InputKind& each : morvane::InputKinds()) std::printf("%s\n", each.name.data());
        std::exit(0);
    }
    // The fast kinds read thousands of inputs a second, and most of them are logged as unreadable.
    if (name.ends_with("-parse")) morvane::Log::Show(morvane::Log::Level::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        kind->feed({reinterpret_cast<const char*>(data), size});
    } catch (const morvane::InputFailure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::abort();
    }
    return 0;
}
