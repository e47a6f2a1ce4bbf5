// SVG path data, colours and the expressions of props' parameters, on the same text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/Params.hpp"
#include "assets/PathData.hpp"

// Feeds one input to separate parsers for path data, a colour, an expression and the names an
// expression uses. Input may be refused freely; the run aborts only when accepted path data or a
// numeric result holds a NaN or an infinity.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<stage::PathCmd> path;
    std::string error;
    if (assets::parsePathData(text, path, &error)) {
        for (const auto& c : path)
            for (double v : c.v)
                if (!std::isfinite(v)) std::abort();  // bad data must be refused, never drawn
    }

    stage::Color colour;
    // Turned back into text just to run that code; the result isn't checked.
    if (assets::params::parseColor(text, colour)) (void)assets::params::colorText(colour);

    assets::json::Arena arena;
    static const std::string wood = "#6b4a2f", name = "door";
    const assets::params::Binding scope = {
        {"w", assets::json::Node::makeNumber(120)},
        {"h", assets::json::Node::makeNumber(-0.5)},
        {"wood", assets::json::Node::makeString(wood)},
        {"name", assets::json::Node::makeString(name)},
    };
    assets::json::Node out;
    std::string why;
    // A refused expression passes, and so does a result that isn't a number.
    if (assets::params::evaluate(text, scope, arena, out, why) && out.isNumber() && !std::isfinite(out.number))
        std::abort();
    std::vector<std::string_view> names;
    assets::params::namesUsed(text, names);
    return 0;
}
