// Numbers of maps-file fields, read from the start of the field in the C
// locale: leading white space skipped, an optional sign, then digits (a
// decimal may have one point); whatever follows is ignored ("3.5NM" reads
// 3.5, "12abc" 12). There is no exponent form: "52.5E013" reads 52.5.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Nothing when the field does not start with a number or the value is out of
// range (a double, or 32 bits for an integer).
std::optional<double> MapsReadDecimal(std::string_view field);
std::optional<std::int32_t> MapsReadInt(std::string_view field);

// The lenient forms: a field that does not start with a number reads 0; an
// integer beyond 32 bits is held at the nearest 32-bit value.
double MapsReadDecimalLenient(std::string_view field);
std::int32_t MapsReadIntLenient(std::string_view field);
