// Plays the game with no window; docs/playtest.md describes the commands.

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "driver/Balance.h"
#include "driver/Campaign.h"
#include "driver/Driver.h"
#include "driver/Match.h"
#include "driver/Monkey.h"
#include "driver/Pilot.h"
#include "driver/Screens.h"
#include "driver/Script.h"
#include "driver/Sortie.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace morvane {
namespace {

CivilTime ParseTime(const std::string& text) {
    // Zeroed so that a day that was never read stays 0, which no real date has; the check below
    // relies on it.
    std::tm time{};
    std::istringstream in(text);
    in >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
    if (in.fail() || time.tm_mday == 0)
        throw CLI::ValidationError("--now", "expected a time like 2027-01-04T12:00:00");
    // std::tm counts years from 1900 and months from 0: January 2027 is held as 127 and 0, and
    // becomes 2027 and 1.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

// Options are bound by reference and filled in during parsing, so the caller's DriverOptions must
// outlive the parse.
void AddCommonOptions(CLI::App& app, DriverOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "The save's folder (default: a fresh temporary one)");
    app.add_option("--config", options.serviceConfig, "The service settings");
    app.add_option("--seed", options.seed, "The seed of all randomness");
    app.add_option_function<std::string>(
        "--now", [&options](const std::string& text) { options.now = ParseTime(text); },
        "The clock at launch, in UTC");
    app.add_flag_callback(
        "--verbose", [] { Log::Show(Log::Level::Debug); }, "Show the whole log");
}

void AddRun(CLI::App& app, const DriverOptions& options) {
    // Parsing starts after this function has returned, so a plain local would be gone by then. The
    // option holds a bare reference to the string, and the callback's copy of the pointer keeps it
    // alive. The other commands with arguments of their own do the same.
    auto file = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("run", "Launch the game and follow a script");
    command->add_option("FILE", *file, "The script, or - for standard input")->required();
    command->callback([file, &options] {
        // For - the stream is never opened, and an unopened stream has not failed, so the check
        // passes and is_open() below picks standard input. A file that can't be opened stops the
        // command before a Driver is made.
        std::ifstream script;
        if (*file != "-") script.open(*file);
        if (script.fail()) throw std::runtime_error(fmt::format("can't read {}", *file));
        Driver driver(options);
        RunScript(driver, script.is_open() ? script : std::cin, std::cout);
    });
}

// Shared by battle and match. Both arguments are bound by reference, so they must live in storage
// that the command's callback keeps. Leaving out the level or the rank leaves its optional empty,
// and the save's value stands.
void AddCraftOptions(CLI::App& command, Sortie& sortie, std::string& pilot) {
    // The values are text because the transformer rewrites the argument before it is converted and
    // range-checked: S becomes 4 and passes. A plain 4 matches no letter and goes through
    // unchanged; a small s does too, and then fails the range check.
    const std::map<std::string, std::string> ranks{
        {"D", "0"}, {"C", "1"}, {"B", "2"}, {"A", "3"}, {"S", "4"}};
    command.add_option("--craft", sortie.craft)->check(CLI::Range(1, Constants::kPlaneCount));
    command.add_option("--craft-level", sortie.craftLevel)
        ->check(CLI::Range(1, MyPlaneController::kMaxLevel));
    command.add_option("--rank", sortie.rank, "0 to 4, or D to S")
        ->transform(CLI::Transformer(ranks))
        ->check(CLI::Range(0, Constants::kMaxRank));
    // The callbacks dereference the result of Skill::Named without a test, so each name in this
    // list has to be one that it knows.
    command.add_option("--pilot", pilot)->check(CLI::IsMember({"idle", "casual", "expert"}));
}

void AddBattle(CLI::App& app, const DriverOptions& options) {
    struct Arguments {
        Sortie sortie;
        std::string pilot = "casual";
        float seconds = kBattleTimeout;
    };
    auto arguments = std::make_shared<Arguments>();
    // A reference into the shared arguments, good only for setting up the options here; the
    // callback goes through its own pointer.
    Sortie& sortie = arguments->sortie;

    CLI::App* command = app.add_subcommand("battle", "Fight one battle, with no revives");
    // Exactly one of the group must be given: neither option, or both together, is an error. The
    // default level of Sortie therefore never decides a battle here.
    CLI::App* which = command->add_option_group("which battle")->require_option(1);
    which->add_option("--level", sortie.level)->check(CLI::Range(1, Constants::kLevelCount));
    which->add_flag("--endless", sortie.endless);
    AddCraftOptions(*command, sortie, arguments->pilot);
    command->add_option("--seconds", arguments->seconds, "When to give up")->check(CLI::PositiveNumber);
    command->callback([arguments, &options] {
        Driver driver(options);
        // The pilot takes the same seed as the driver's options, so one --seed settles both.
        Pilot pilot(*Skill::Named(arguments->pilot), options.seed);
        // Fight plays whatever battle is loaded, so Enter has to come first.
        arguments->sortie.Enter(driver);
        std::cout << Fight(driver, pilot, arguments->seconds).ToJson() << '\n';
    });
}

void AddMatch(CLI::App& app, const DriverOptions& options) {
    struct Arguments {
        Sortie sortie;
        std::string pilot = "casual";
        int players = 2;
    };
    auto arguments = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand("match", "Play one online match against the recorded plays");
    // Any other size, such as 3, is refused while parsing, before a Driver is made.
    command->add_option("--players", arguments->players)->check(CLI::IsMember({2, 4, 10}));
    // Only the craft options are offered, so the sortie's level and endless keep their defaults.
    AddCraftOptions(*command, arguments->sortie, arguments->pilot);
    command->callback([arguments, &options] {
        Driver driver(options);
        Pilot pilot(*Skill::Named(arguments->pilot), options.seed);
        EnterMatch(driver, arguments->sortie, arguments->players);
        std::cout << PlayMatch(driver, pilot).ToJson() << '\n';
    });
}

void AddRecord(CLI::App& app, const DriverOptions& options) {
    struct Arguments {
        std::filesystem::path file;
        int plays = 20;
    };
    auto arguments = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand("record", "Fly the plays that online opponents replay");
    command->add_option("FILE", arguments->file, "Where they go: assets/Json/Online/dataplay.json")
        ->required();
    command->add_option("--plays", arguments->plays, "For each map, map type and tier")
        ->check(CLI::PositiveNumber);
    command->callback([arguments, &options] {
        // The plays are all recorded before WriteWholeFile is called, so a recording that throws
        // leaves an existing file as it was.
        if (!WriteWholeFile(std::filesystem::absolute(arguments->file),
                            RecordPlays(options, arguments->plays))) {
            throw std::runtime_error(fmt::format("can't write {}", arguments->file.string()));
        }
    });
}

void AddRooms(CLI::App& app, const DriverOptions& options) {
    auto matches = std::make_shared<int>(100);
    CLI::App* command = app.add_subcommand(
        "rooms",
        "Measure duels and rooms of 4 and 10 with various craft: places, gains and lengths, as Markdown");
    command
        ->add_option("--matches", *matches, "For each craft and kind of match, over all maps and map types")
        ->check(CLI::PositiveNumber);
    // No Driver is made here: MeasureRooms gets the options themselves. The report is printed once
    // all of it has been measured.
    command->callback([matches, &options] { std::cout << MeasureRooms(options, *matches); });
}

void AddCampaign(CLI::App& app, const DriverOptions& options) {
    CLI::App* command = app.add_subcommand("campaign", "Play a new player's whole way through the campaign");
    command->callback([&options] {
        Driver driver(options);
        // The skill is fixed, since the command has no --pilot; only the seed varies the pilot.
        // Each battle's line is flushed with std::endl, so a long run shows its progress and keeps
        // the finished battles if it is cut short.
        Campaign(driver, Pilot(Skill::Casual(), options.seed))
            .PlayToTheEnd([](const Campaign::Battle& battle) { std::cout << battle.ToJson() << std::endl; });
    });
}

void AddBalance(CLI::App& app, const DriverOptions& options) {
    CLI::App* command =
        app.add_subcommand("balance", "Measure the campaign and endless play on three seeds, as Markdown");
    command->callback([&options] { std::cout << MeasureBalance(options); });
}

void AddMonkey(CLI::App& app, const DriverOptions& options) {
    struct Arguments {
        std::int64_t frames = 0;
        bool advanced = false;
    };
    auto arguments = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand("monkey", "Press, drag, type, pause and relaunch at random");
    // Required and positive, so the default of 0 never reaches Play.
    command->add_option("--frames", arguments->frames)->required()->check(CLI::PositiveNumber);
    command->add_flag("--advanced", arguments->advanced, "Begin with random progress and riches");
    command->callback([arguments, &options] {
        Driver driver(options);
        Monkey monkey(driver, options.seed);
        // Comes before Play so that the random presses start from the made-up progress. The report
        // is asked for last, after the way home.
        if (arguments->advanced) monkey.MakeUpProgress();
        monkey.Play(arguments->frames);
        monkey.FindWayHome();
        std::cout << monkey.Report() << '\n';
    });
}

void AddScreens(CLI::App& app, const DriverOptions& options) {
    auto folder = std::make_shared<std::filesystem::path>();
    CLI::App* command =
        app.add_subcommand("screens", "Take a picture of every screen, panel, theme and boss");
    command->add_option("DIR", *folder)->required();
    command->callback([folder, &options] {
        // The inner lambda captures by reference, so it may be used only while TourScreens runs. A
        // picture named boss goes to DIR/boss.png.
        TourScreens(options,
                    [&](std::string_view name) { Driver::Shot(*folder / fmt::format("{}.png", name)); });
    });
}

int Main(int argc, char** argv) {
    // Set before parsing, because --verbose changes the level while the line is parsed; set later,
    // this would undo it.
    Log::Show(Log::Level::Warning);
    // Every command's callback holds this object by reference, and they run inside app.parse
    // below, while it is still in scope.
    DriverOptions options{.device = DeviceDescription::OfEnvironment(), .firstRunHints = true};
    CLI::App app("Plays Morvane with no window, on a simulated clock.", "playtest");
    // One command is required. Fallthrough lets the common options follow its name, as in battle
    // --endless --seed 7. Subcommands copy that setting when they are made, so this must come
    // before they are added.
    app.require_subcommand(1)->fallthrough();
    AddCommonOptions(app, options);
    AddRun(app, options);
    AddBattle(app, options);
    AddCampaign(app, options);
    AddBalance(app, options);
    AddMatch(app, options);
    AddRecord(app, options);
    AddRooms(app, options);
    AddMonkey(app, options);
    AddScreens(app, options);
    try {
        // Also runs the chosen command, after the whole line has been read, so options written
        // after the command's name count too. A command's Driver is local to its callback and is
        // gone when this returns; faults logged up to then turn the exit code into a failure even
        // if a report was printed.
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // CLI11 reports a request such as --help by throwing; exit prints the text and gives 0.
        // Bad arguments are not caught here and go on to main.
        return app.exit(answer);
    }
    // Quitting runs hooks too.
    return Log::TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
    try {
        return morvane::Main(argc, argv);
    } catch (const std::exception& error) {
        // Bad arguments and failures during play both end here as one line. It goes to stderr, so
        // that standard output holds only results.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
