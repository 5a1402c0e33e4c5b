/*
 * Starts the game, and gives it ShowFailureWindow for reporting a failed start.
 */
#include "app/RunGame.h"
#include "platform/FailureWindow.h"

int main(int argc, char** argv) {
    using namespace morvane;
    return RunGame(argc, argv, [](const std::string& line) { ShowFailureWindow("Morvane", line); });
}
