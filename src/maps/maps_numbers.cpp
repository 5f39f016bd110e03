/*
 * Thin wrappers over the shared number readers: the strict forms keep "nothing", and the lenient
 * forms turn it into 0.
 */
#include "maps/maps_numbers.h"

#include "shared/numbers.h"

std::optional<double> MapsReadDecimal(std::string_view field) { return TextToDecimal(field); }

std::optional<std::int32_t> MapsReadInt(std::string_view field) { return TextToInt32(field); }

double MapsReadDecimalLenient(std::string_view field) { return TextToDecimal(field).value_or(0.0); }

std::int32_t MapsReadIntLenient(std::string_view field) {
  // With this option an integer beyond 32 bits is held at the nearest limit.
  return TextToInt32(field, kLeadingInt32HeldAtLimit).value_or(0);
}
