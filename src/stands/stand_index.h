// An index over the stands store for the stand-state pass. The pass asks, for
// every radar target, which stands it stands on, and, for every stand that a
// BLOCKS or LIMITS line, a map or an assignment names, which records carry
// that name. Testing every target against every stand costs targets × stands
// great-circle distances each pass; the index sorts the stands' outlines into
// a grid of cells of 1/512 degree (about 200 m), so that a target is tested
// against the few stands of its cell only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/api/EuroScopePlugIn.h"

struct Stand;

class StandIndex {
 public:
  // Builds the index from the stands unless it was built from records with
  // the same airports, names and outlines: the stands file's load builds it,
  // and the pass brings it up to date after records were changed in place.
  void Update(const std::vector<Stand>& stands);

  // Fills `out` with the indexes, ascending, of every stand for which
  // Stand::ContainsPosition may hold at `position` (and some nearby for which
  // it does not). A position off the globe gets every stand.
  void Candidates(const EuroScopePlugIn::CPosition& position, std::vector<std::uint32_t>& out) const;

  // Indexes, ascending, of the stands whose state text ("ICAO/name") is `text`.
  std::span<const std::uint32_t> WithStateText(const std::string& text) const;
  // Indexes, ascending, of the stands whose airport, "/" and upper-case name
  // make `text`.
  std::span<const std::uint32_t> WithUpperCaseText(const std::string& text) const;

  // The index of the first stand of airport `icao` called `name`, both
  // compared whole; none when there is no such stand.
  std::optional<std::uint32_t> FirstStand(std::string_view icao, std::string_view name) const;
  // Whether a stand of airport `icao` is called `name`.
  bool HasStand(std::string_view icao, std::string_view name) const { return FirstStand(icao, name).has_value(); }

  // The state text and the upper-case name of stand `i`.
  const std::string& StateText(std::size_t i) const { return records_[i].stateText; }
  const std::string& UpperCaseName(std::size_t i) const { return records_[i].upperName; }

 private:
  // What the index was built from, and what it keeps of each stand.
  struct Record {
    std::string icao;
    std::string name;
    double radius = 0;
    std::vector<EuroScopePlugIn::CPosition> geometry;
    std::string stateText;
    std::string upperName;
  };
  using Groups = std::unordered_map<std::string, std::vector<std::uint32_t>>;

  bool BuiltFrom(const std::vector<Stand>& stands) const;
  void Build(const std::vector<Stand>& stands);
  void AddOutline(std::uint32_t index, const Stand& stand);

  std::vector<Record> records_;
  // Stands by grid cell; the stands whose outline is too large for the grid
  // (or lies at a pole) in `wide_`, tested at every position.
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
  Groups byStateText_;
  Groups byUpperCaseText_;
};
