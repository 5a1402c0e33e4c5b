#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include <gmock/gmock.h>

#include "Abuse.h"
#include "core/Constants.h"
#include "driver/Campaign.h"
#include "driver/Driver.h"
#include "platform/storage/SaveFile.h"

namespace morvane {
namespace {

// The save's whole numbers: every balance, level and counter. Its texts hold identities that differ each run.
using Ledger = std::map<std::string, std::int64_t>;

Ledger ReadLedger() {
    Ledger ledger;
    for (const auto& [key, value] : SettingsStore::Shared().values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) ledger[key] = *number;
    }
    return ledger;
}

// The same play each time: upgrades in the hangar, a battle's fee and its winnings, and then again.
void EarnAndSpend(const std::filesystem::path& folder, const std::function<void(int frame)>& afterFrame) {
    Driver game({.dataFolder = folder});
    game.runFrame = [&, frame = 0](Engine& engine) mutable {
        engine.Frame();
        afterFrame(++frame);
    };
    game.Until("SplashScreen");
    Constants::SetLevelCompleted(1);
    Constants::SetCoin(1500);
    Campaign campaign(game, Pilot(Skill::Expert()));
    campaign.PlayNext();
    campaign.PlayNext();
}

void KillSelfIn(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    const itimerspec when{.it_value = {.tv_nsec = delay.count()}};
    timer_settime(timer, 0, &when, nullptr);
}

// Plays in a process of its own, which dies that long after that frame. Returns the frames it finished.
int PlayUntilKilled(const std::filesystem::path& folder, int lastSafeFrame, std::chrono::nanoseconds delay) {
    auto* finished = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const pid_t child = fork();
    if (child == 0) {
        [&]() noexcept {
            EarnAndSpend(folder, [&](int frame) {
                *finished = frame;
                if (frame == lastSafeFrame) KillSelfIn(delay);
            });
            while (true) pause();
        }();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    return *finished;
}

std::int64_t Possessions(const Ledger& ledger) {
    std::int64_t sum = 0;
    for (const auto& [key, value] : ledger)
        sum += key.starts_with("lp") && !key.starts_with("lpla") ? value : 0;
    return sum;
}

TEST(KillTest, TheSaveHoldsEveryFinishedFrameAndOnlyWholePurchases) {
    // An undisturbed play tells what the save should hold from each frame on.
    std::map<int, Ledger> history{{0, {}}};
    std::vector<int> writingFrames;
    int purchases = 0;
    EarnAndSpend({}, [&](int frame) {
        Ledger& before = history.rbegin()->second;
        Ledger now = ReadLedger();
        if (now == before) return;
        if (before.contains("coin") && now.at("coin") < before.at("coin")) {
            ++purchases;
            EXPECT_GT(Possessions(now), Possessions(before)) << "paid for nothing in frame " << frame;
        }
        history[frame] = std::move(now);
        writingFrames.push_back(frame);
    });
    ASSERT_GE(purchases, 2);
    const auto after = [&](int frame) { return std::prev(history.upper_bound(frame))->second; };

    // Each kill is aimed at a frame that writes, and falls before, in or after its transaction.
    RandomStream random(1);
    for (int kill = AbuseRounds(4); kill > 0; --kill) {
        const TemporaryFolder folder;
        const int aim = writingFrames.at(random.Range(1, static_cast<int>(writingFrames.size()) - 1));
        const int finished =
            PlayUntilKilled(folder.Path(), aim - 1, std::chrono::nanoseconds(random.Range(1, 400'000)));

        const SaveFile save(folder.Path());
        EXPECT_THAT(SaveFile::TakeNotices(), testing::IsEmpty());
        ASSERT_THAT(ReadLedger(), testing::AnyOf(after(finished), after(finished + 1)))
            << "frame " << finished;
    }
}

}  // namespace
}  // namespace morvane
