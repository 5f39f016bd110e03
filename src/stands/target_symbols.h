// Target symbols: the drawing commands of each kind of target symbol, read
// from "AXpluginSymbols.txt" once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maps/map_records.h"

enum class SymbolKind {
  GND_PRIMARY,
  GND_SSR,
  GND_SSR_SPI,
  GND_HISTORY,
  APP_PREDMIN,
  TWR_PRIMARY,
  TWR_SSR,
  TWR_SSR_SPI,
  TWR_PSR_SSR,
  TWR_PSR_SSR_SPI,
  TWR_ADSB,
  TWR_ADSB_SPI,
  TWR_UNCORR,
  TWR_UNCORR_SPI,
  TWR_HISTORY,
};
inline constexpr std::size_t SymbolKindCount = 15;

// Names of the kinds in the symbols file, in SymbolKind order.
inline constexpr std::array<std::string_view, SymbolKindCount> SymbolKindNames = {
    "GND_PRIMARY", "GND_SSR",         "GND_SSR_SPI", "GND_HISTORY",  "APP_PREDMIN",
    "TWR_PRIMARY", "TWR_SSR",         "TWR_SSR_SPI", "TWR_PSR+SSR",  "TWR_PSR+SSR_SPI",
    "TWR_ADSB",    "TWR_ADSB_SPI",    "TWR_UNCORR",  "TWR_UNCORR_SPI", "TWR_HISTORY"};

struct TargetSymbolLists {
  // First problem of the read, empty when none.
  std::string problem;
  // Why the read did not take the file (missing or refused), as the message
  // to show; empty when it was read.
  std::string fileProblem;
  std::array<SymbolProgram, SymbolKindCount> lists;

  const SymbolProgram& Of(SymbolKind kind) const { return lists[static_cast<std::size_t>(kind)]; }
};

// Reads "AXpluginSymbols.txt" of the data folder into gStands.TargetSymbols.
void LoadSymbols();
