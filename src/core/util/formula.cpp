/*
 * Evaluates designers' formulas with muParser, setting up one parser for each formula and list of
 * variable names. CalculatorStatFormula passes its arguments on as a, b and c;
 * CalculatorStatByFormula finds or builds the parser, writes the new values into the variables
 * bound to it and evaluates. The cache is shared without a lock, so calls must not overlap on
 * several threads.
 */
#include "core/util/formula.h"

#include <charconv>
#include <cmath>
#include <map>

#include <muParser.h>

#include "engine/base/math.h"
#include "engine/data/json.h"

namespace duskhold::U {
namespace {

// The parser keeps pointers into the map beside it. They stay valid because map nodes do not move
// and the entry is built in place.
struct Compiled {
    mu::Parser parser;
    /// The parser reads its variables from here.
    std::map<std::string, double, std::less<>> variables;
};

/// By formula and variable names.
std::map<std::string, Compiled> compiled;

/// Halves go to the even neighbour, as everywhere in the game; the parser's own sends them up.
double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}

double RoundUp(double value) {
    return std::ceil(value);
}

double RoundDown(double value) {
    return std::floor(value);
}

/// The number that the designer wrote: 0.1, not the 0.10000000149 of its float.
double AsWritten(float value) {
    const std::string text = engine::ToText(value);
    // Remains the result if the text cannot be read as a number.
    double written = value;
    std::from_chars(text.data(), text.data() + text.size(), written);
    return written;
}

} // namespace

float CalculatorStatFormula(const std::string& formula, float bonus, float baseValue, float level) {
    return formula.empty() ? 0 : CalculatorStatByFormula(formula, {{"a", baseValue}, {"b", bonus}, {"c", level}});
}

float CalculatorStatByFormula(const std::string& formula,
                              std::initializer_list<std::pair<std::string_view, float>> variables) {
    std::string key = formula;
    for (const auto& [name, value] : variables)
        key.append("\n").append(name);
    const auto fail = [&](const std::string& why) {
        // Without this, the next call would find a half-built entry, take it for a finished one
        // and skip the setup.
        compiled.erase(key);
        return engine::DataError("the formula \"" + formula + "\" " + why);
    };

    try {
        const auto [entry, isNew] = compiled.try_emplace(key);
        Compiled& made = entry->second;
        if (isNew) {
            made.parser.DefineFun("rint", RoundHalfToEven);
            made.parser.DefineFun("ceil", RoundUp);
            made.parser.DefineFun("floor", RoundDown);
            for (const auto& [name, value] : variables)
                made.parser.DefineVar(std::string(name), &made.variables[std::string(name)]);
            made.parser.SetExpr(formula);
        }
        for (const auto& [name, value] : variables)
            made.variables.find(name)->second = AsWritten(value);

        int count = 0;
        const double* results = made.parser.Eval(count);
        // Written as a negation so that NaN, which fails every comparison, is refused too. The
        // bound is that of float, so 1e39 is refused before the cast.
        if (count != 1 || !(std::abs(*results) <= std::numeric_limits<float>::max()))
            throw fail("does not come to one number");
        return static_cast<float>(*results);
    } catch (const mu::ParserError& error) {
        throw fail("cannot be read: " + error.GetMsg());
    }
}

} // namespace duskhold::U
