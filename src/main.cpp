/*
 * Passes the command-line arguments, without the program name, to the application along with the
 * game's hooks.
 */
#include "game_types.h"

int main(int argc, char** argv) {
    return regolith::app::run(std::vector<std::string>(argv + 1, argv + argc), regolith::gameHooks());
}
