#pragma once

// SVG path data ("d") as the runtime's path commands. Every SVG command is understood,
// absolute and relative: M L H V C S Q T A Z. H and V become lines, S and T get their
// reflected control points, and arcs become cubic curves of at most a quarter turn each.

#include <string>
#include <string_view>
#include <vector>

#include "stage/Art.hpp"

namespace assets {

// Appends the commands of `d` to `out`. On malformed data it returns false, `error` says
// what and where (a character offset), and `out` holds the commands read before it.
bool parsePathData(std::string_view d, std::vector<stage::PathCmd>& out, std::string* error = nullptr);

}  // namespace assets
