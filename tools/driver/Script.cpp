/*
 * Runs a playtest script line by line against the driver. RunScript cuts off comments and wraps
 * each line in a Line, a cursor from which the command takes its arguments in order; RunLine looks
 * the command up in a table by its first word. Arguments are checked only as they are taken, so a
 * step may have acted before its line is found to be wrong. Any failure ends the script with the
 * line's number and text.
 */
#include "driver/Script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

// One line of a script, read from left to right.
class Line {
public:
    // Keeps only a view of the text, so the caller's string must outlive the line.
    Line(Driver& lineDriver, std::ostream& lineOut, std::string_view text)
        : driver(lineDriver), out(lineOut), rest_(Trim(text)) {}

    Driver& driver;
    std::ostream& out;

    bool Empty() const { return rest_.empty(); }
    bool StartsWithNumber() const { return ParseNumber<float>(Peek()).has_value(); }

    std::string_view Word() {
        const std::string_view word = Peek();
        if (word.empty()) throw StepFailure("an argument is missing");
        rest_ = Trim(rest_.substr(word.size()));
        return word;
    }

    // Takes all that is left, inner blanks included, so names and texts may hold spaces. It leaves
    // the line empty, as RunLine expects in the end.
    std::string_view Rest() {
        if (Empty()) throw StepFailure("an argument is missing");
        return std::exchange(rest_, {});
    }

    float Number() {
        constexpr float kLargest = 1e9f;
        const std::string_view word = Word();
        const std::optional<float> number = ParseNumber<float>(word);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused along with infinity.
        if (!number || !(std::abs(*number) <= kLargest))
            throw StepFailure(fmt::format("\"{}\" is not a number", word));
        return *number;
    }

    // Scripts count from the top left, as pictures do.
    Vec2 Point() {
        // x is read in a statement of its own because reading moves the cursor and must come
        // before y. On a screen of 400 by 800, "100 50" becomes (-100, 350), counted from the
        // middle and upwards.
        const float x = Number();
        return {x - kScreenSize.x / 2, kScreenSize.y / 2 - Number()};
    }

    void Print(const std::vector<std::string>& lines) {
        for (std::string line : lines) {
            // Keeps each entry on one line of the output, even if its text has several.
            std::ranges::replace(line, '\n', ' ');
            out << line << '\n';
        }
    }

private:
    std::string_view Peek() const { return rest_.substr(0, rest_.find_first_of(" \t")); }

    std::string_view rest_;
};

void Tap(Line& line) {
    // A first word that reads as a number means a point, so a button with such a name can't be
    // tapped by name.
    if (line.StartsWithNumber()) return line.driver.TapAt(line.Point());
    line.driver.Tap(line.Rest());
}

void Drag(Line& line) {
    const Vec2 from = line.Point();
    const Vec2 to = line.Point();
    line.driver.Drag(from, to, line.Number());
}

void Set(Line& line) {
    const std::string_view key = line.Word();
    const std::string_view value = line.Rest();
    // The spelling picks the type: "5" is stored as an int, "5.0" as a float and the rest as text.
    // A number that is neither an int nor written with a dot stays text as well.
    if (const auto whole = ParseNumber<int>(value)) return Settings::SetInt(key, *whole);
    const auto real = ParseNumber<float>(value);
    if (real && value.find('.') != std::string_view::npos) return Settings::SetFloat(key, *real);
    Settings::SetString(key, value);
}

void Sounds(Line& line) {
    line.out << "sounds:";
    for (const std::string& sound : line.driver.TakeSounds()) line.out << ' ' << sound;
    line.out << '\n';
}

void Get(Line& line) {
    const std::string_view key = line.Word();
    line.out << key << '=' << Settings::GetString(key) << '\n';
}

struct Command {
    std::string_view name;
    void (*run)(Line&);
};

// Each "fly" makes a new pilot with the default seed, so its random draws start over every time.
constexpr auto kCommands = std::to_array<Command>({
    {"wait", [](Line& line) { line.driver.Wait(line.Number()); }},
    {"until", [](Line& line) { line.driver.Until(line.Word()); }},
    {"tap", Tap},
    {"drag", Drag},
    {"type", [](Line& line) { line.driver.Type(line.Rest()); }},
    {"back", [](Line& line) { line.driver.Back(); }},
    {"fly", [](Line& line) { Pilot(Skill::Casual()).Fly(line.driver, line.Number()); }},
    {"background", [](Line& line) { line.driver.Background(line.Number()); }},
    {"relaunch", [](Line& line) { line.driver.Relaunch(line.Number()); }},
    {"set", Set},
    {"shot", [](Line& line) { Driver::Shot(line.Rest()); }},
    {"get", Get},
    {"scene", [](Line& line) { line.Print({Driver::Scene()}); }},
    {"texts", [](Line& line) { line.Print(Driver::Texts()); }},
    {"buttons", [](Line& line) { line.Print(Driver::Buttons()); }},
    {"sounds", Sounds},
});

void RunLine(Line line) {
    if (line.Empty()) return;
    const std::string_view name = line.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw StepFailure(fmt::format("unknown step \"{}\"", name));
    command->run(line);
    // Leftover words are noticed only after the command has run.
    if (!line.Empty()) throw StepFailure(fmt::format("unexpected \"{}\"", line.Rest()));
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        try {
            // Without a '#', find gives npos and substr takes the whole line. A '#' cuts wherever
            // it stands, so no argument can contain one.
            RunLine(Line(driver, out, std::string_view(text).substr(0, text.find('#'))));
        } catch (const std::exception& error) {
            throw StepFailure(fmt::format("line {} ({}): {}", number, Trim(text), error.what()));
        }
    }
}

}  // namespace morvane
