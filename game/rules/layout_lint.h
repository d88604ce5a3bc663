#pragma once
// What a shipped level file must keep to beyond being playable: the checks the level generator's
// output and the shipped files are held to.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Every problem found (the first 20, then a count): sizes not positive, more than 10 floors,
// "items" or "data" shorter than the floors, a floor naming more positions than it holds or a
// negative count, a position that is not a pair or lies outside 0 ≤ x ≤ width − 2,
// 0 ≤ y ≤ height − 2, two tiles of one floor overlapping, an odd total or one that differs from the
// sum of "items". Empty when the document is sound. Numbers are read as the game reads them.
std::vector<std::string> ValidateLayout(const nlohmann::ordered_json& doc);
