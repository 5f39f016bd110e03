// Target symbols: the drawing commands of each kind of target symbol, read
// from "AXpluginSymbols.txt" once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One drawing command of a small vector symbol: opcode first, then its
// operands in pixels (angles in degrees). 1 move to, 2 line to, 3 set pixel,
// 4 arc, 5 filled arc, 6 ellipse, 7 polygon, 8 filled rectangle, 9 full-turn
// arc.
using SymbolOp = std::vector<std::int32_t>;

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
  std::array<std::vector<SymbolOp>, SymbolKindCount> lists;

  const std::vector<SymbolOp>& Of(SymbolKind kind) const { return lists[static_cast<std::size_t>(kind)]; }
};

// Reads "AXpluginSymbols.txt" of the data folder into gStands.TargetSymbols.
void LoadSymbols();
