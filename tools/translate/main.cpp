// translate PHRASES SOURCE_DIR OUTPUT_DIR TABLE...
// Copies design tables into another language, so that their numbers are written only once. PHRASES maps
// each English text to its translation; a # in both stands for the text's numbers, in order.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <span>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Only strings under these keys are translated; other strings are copied as they are.
const std::set<std::string> kTextKeys{"name", "des", "description", "content"};

// A missing file ends up here too: its stream yields no text, which is a parse error, and the
// message gains the file's name.
Json Read(const fs::path& file) {
    try {
        return Json::parse(std::ifstream(file));
    } catch (const Json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::string Translate(const std::string& text, const Json& phrases) {
    static const std::regex number(R"(\d+(\.\d+)?)");
    // "Lasts 1.5 s, hits 20" is looked up as "Lasts # s, hits #", so one phrase serves every set
    // of numbers.
    const std::string phrase = std::regex_replace(text, number, "#");
    // A missing phrase is only a warning: the text stays in its first language and the run goes
    // on.
    if (!phrases.contains(phrase)) {
        std::cerr << "translate: no translation of \"" << phrase << "\"\n";
        return text;
    }
    std::string translation = phrases[phrase];
    for (std::sregex_iterator each(text.begin(), text.end(), number), end; each != end; ++each) {
        // Each number takes the leftmost # still left, so 1.5 fills the first and 20 the second. A
        // translation can't reorder them, and one with too few # stops the run.
        const std::size_t place = translation.find('#');
        if (place == std::string::npos) throw std::runtime_error("a number is lost from \"" + phrase + '"');
        translation.replace(place, 1, each->str());
    }
    return translation;
}

void TranslateTexts(Json& node, const Json& phrases) {
    // In an array, items() gives the index as key, so objects inside are reached but bare strings
    // are not translated.
    for (auto& [key, value] : node.items()) {
        if (value.is_structured()) {
            TranslateTexts(value, phrases);
        } else if (value.is_string() && kTextKeys.contains(key)) {
            value = Translate(value, phrases);
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 5)
        throw std::runtime_error("usage: translate PHRASES SOURCE_DIR OUTPUT_DIR TABLE...");
    const Json phrases = Read(arguments[1]);
    for (const fs::path name : arguments.subspan(4)) {
        Json table = Read(arguments[2] / name);
        TranslateTexts(table, phrases);
        const fs::path output = arguments[3] / name;
        fs::create_directories(output.parent_path());
        // std::endl flushes, so a failed write shows in the stream state tested here.
        if (!(std::ofstream(output) << table.dump(2) << std::endl)) {
            throw std::runtime_error("cannot write " + output.string());
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "translate: " << error.what() << '\n';
    return 1;
}
