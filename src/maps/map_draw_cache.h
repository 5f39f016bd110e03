// Where a map keeps the renderer's parsed form of its commands
// (map_draw_program.h), so that it is made once and not at every redraw.
#pragma once

#include <atomic>
#include <memory>

struct MapDrawProgram;
struct MapRecord;

// Readers on any thread take the program with Get(); a copy of the holder
// starts empty, so a copied map makes its own.
class MapDrawProgramHolder {
 public:
  // noexcept, so that lists of maps still move their maps when they grow.
  MapDrawProgramHolder() = default;
  MapDrawProgramHolder(const MapDrawProgramHolder&) noexcept {}
  MapDrawProgramHolder& operator=(const MapDrawProgramHolder&) noexcept {
    program_.store(nullptr);
    return *this;
  }

  // The program of `map` (the record that holds this holder), made anew when
  // the map's commands or shapes were replaced since it was made.
  std::shared_ptr<const MapDrawProgram> Get(const MapRecord& map) const;

 private:
  mutable std::atomic<std::shared_ptr<const MapDrawProgram>> program_;
};
