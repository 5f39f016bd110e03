// Reading a whole data file into memory: the one rule for every data file and
// every file a data file names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Far above any real data file; a bigger one is refused rather than read.
inline constexpr std::size_t DataFileSizeLimit = std::size_t{64} * 1024 * 1024;

// How a read ended. Refused files exist but are not read: a folder, a pipe or
// a device (opened without blocking, never read), a file over the limit, or
// one that does not open or fails to read.
enum class DataFileRead { Read, Missing, NotRegularFile, TooLarge, Unreadable };

// True for a file that exists but was not read; the caller then keeps what it
// already holds and shows `DataFileProblem`.
inline bool DataFileRefused(DataFileRead result) {
  return result != DataFileRead::Read && result != DataFileRead::Missing;
}

// Reads the regular file at `path` (this system's separators) into `bytes`,
// which is left empty unless the result is Read.
DataFileRead ReadDataFileBytes(const std::string& path, std::string& bytes);

// The same, true when the file was read.
bool ReadWholeFileBytes(const std::string& path, std::string& bytes);

// What a refusal adds to a message about a file that was not read:
// ": it is not a regular file" or ": it is larger than 64 MB"; empty otherwise.
std::string DataFileRefusalDetail(DataFileRead result);

// Why a file was not read, for a message: "not found", "cannot be read" or
// "cannot be read: it is ..."; empty for a file that was read.
std::string DataFileReason(DataFileRead result);

// "File " + name + " " + the reason; empty for a file that was read.
std::string DataFileProblem(std::string_view name, DataFileRead result);
