#include "shared/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

#ifdef _WIN32
// Binary mode, so line ends reach the readers as written.
constexpr int kOpenFlags = O_RDONLY | O_BINARY | O_NOINHERIT;
#else
// Without blocking, in case a pipe took the file's place since the look.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
#endif

// Closes the descriptor on every path out of the read.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

DataFileRead Classify(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return DataFileRead::NotRegularFile;
  if (static_cast<unsigned long long>(info.st_size) > DataFileSizeLimit) return DataFileRead::TooLarge;
  return DataFileRead::Read;
}

// Reads to the end, at most one byte past the limit so that a file that grew
// after its size was taken is still caught.
DataFileRead ReadAll(int fd, std::size_t expected, std::string& bytes) {
  bytes.resize(expected + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > DataFileSizeLimit) return DataFileRead::TooLarge;
      bytes.resize(std::min(DataFileSizeLimit + 1, used * 2));
    }
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return DataFileRead::Unreadable;
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  if (used > DataFileSizeLimit) return DataFileRead::TooLarge;
  bytes.resize(used);
  return DataFileRead::Read;
}

}  // namespace

DataFileRead ReadDataFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? DataFileRead::Missing : DataFileRead::Unreadable;
  }
  // Only a regular file is opened at all: opening some devices has effects.
  if (const DataFileRead kind = Classify(info); kind != DataFileRead::Read) return kind;
  const FileDescriptor file(::open(path.c_str(), kOpenFlags));
  if (file.get() < 0) return errno == ENOENT ? DataFileRead::Missing : DataFileRead::Unreadable;
  if (::fstat(file.get(), &info) != 0) return DataFileRead::Unreadable;
  if (const DataFileRead kind = Classify(info); kind != DataFileRead::Read) return kind;
  const DataFileRead result = ReadAll(file.get(), static_cast<std::size_t>(info.st_size), bytes);
  if (result != DataFileRead::Read) bytes.clear();
  return result;
}

bool ReadWholeFileBytes(const std::string& path, std::string& bytes) {
  return ReadDataFileBytes(path, bytes) == DataFileRead::Read;
}

std::string DataFileRefusalDetail(DataFileRead result) {
  if (result == DataFileRead::NotRegularFile) return ": it is not a regular file";
  if (result == DataFileRead::TooLarge) return ": it is larger than 64 MB";
  return {};
}

std::string DataFileReason(DataFileRead result) {
  if (result == DataFileRead::Read) return {};
  if (result == DataFileRead::Missing) return "not found";
  return "cannot be read" + DataFileRefusalDetail(result);
}

std::string DataFileProblem(std::string_view name, DataFileRead result) {
  if (result == DataFileRead::Read) return {};
  std::string text = "File ";
  text.append(name).append(" ").append(DataFileReason(result));
  return text;
}
