/// The arithmetic that designers write into the configuration, such as "a*(1+b/100)+c*2".
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace duskhold::U {

/// The formula's value with a = `baseValue`, b = `bonus` and c = `level`; 0 for an empty formula.
float CalculatorStatFormula(const std::string& formula, float bonus, float baseValue, float level);

/// Throws a `DataError` when the formula cannot be read, or does not come to exactly one finite number.
float CalculatorStatByFormula(const std::string& formula,
                              std::initializer_list<std::pair<std::string_view, float>> variables);

} // namespace duskhold::U
