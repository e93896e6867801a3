/*
 * Maps a game id to the function that plays its level and, where one exists, the step that must
 * run before its gate opens.
 */
#include "tools/difficulty/Level.h"

namespace sim {

std::string playG1(Level&);
void prepareG1(Level&);
std::string playG2(Level&);
std::string playG3(Level&);
std::string playG4(Level&);
std::string playG5(Level&);
void prepareG5(Level&);
std::string playG6(Level&);
void prepareG6(Level&);
std::string playG7(Level&);
std::string playG8(Level&);
std::string playG9(Level&);
void prepareG9(Level&);
std::string playG10(Level&);

const GameSim& gameSim(int gameId) {
    static const GameSim kGames[10] = {
        {playG1, prepareG1}, {playG2, nullptr}, {playG3, nullptr}, {playG4, nullptr},   {playG5, prepareG5},
        {playG6, prepareG6}, {playG7, nullptr}, {playG8, nullptr}, {playG9, prepareG9}, {playG10, nullptr},
    };
    static const GameSim none;
    // Game 10 reads kGames[9]; an id such as 0 or 11 gets the entry whose two pointers are null.
    return gameId >= 1 && gameId <= 10 ? kGames[gameId - 1] : none;
}

}  // namespace sim
