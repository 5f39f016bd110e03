// The sector-file reader: the input as a ".sct" file (and nothing beside it).
#include "fuzz_support.h"
#include "maps/sector_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = apronis_fuzz::Folder().Write("airport.sct", apronis_fuzz::AsText(data, size));
  ReadSectorFile(path, apronis_fuzz::Folder().Path());
  return 0;
}
