// Clock, random generator, module path and worker threads.
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#include <chrono>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/module.h"
#include "platform/random.h"
#include "platform/worker.h"

namespace platform {

// ---- Clock ----

namespace {

// Outside Windows the clock starts fixed at kDefaultClockSeconds, so every run reads the same time
// until the clock is set.
struct ClockState {
  std::mutex mutex;
#ifdef _WIN32
  // In the real host nobody sets the clock: it is the machine's until a
  // simulator sets it.
  bool system = true;
#else
  bool system = false;
#endif
  std::int64_t seconds = kDefaultClockSeconds;
};

// Allocated once and never destroyed, so calls made while static objects are being destroyed still
// find it.
ClockState& Clock() {
  static ClockState* state = new ClockState;
  return *state;
}

}  // namespace

// With the system clock it returns whole seconds since the epoch from the wall clock; otherwise it
// returns the stored value.
std::int64_t CurrentSeconds() {
  std::lock_guard lock(Clock().mutex);
  if (Clock().system)
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  return Clock().seconds;
}

// Setting a time also turns the system clock off; SetCurrentSeconds is the only way back to a
// fixed clock.
void SetCurrentSeconds(std::int64_t seconds) {
  std::lock_guard lock(Clock().mutex);
  Clock().system = false;
  Clock().seconds = seconds;
}

// Moves only the stored value, so while the system clock is in use the change shows only after a
// later switch back to the fixed clock.
void AdvanceClock(std::int64_t seconds) {
  std::lock_guard lock(Clock().mutex);
  Clock().seconds += seconds;
}

// The stored seconds are kept, not replaced by the wall time.
void UseSystemClock() {
  std::lock_guard lock(Clock().mutex);
  Clock().system = true;
}

// The reentrant forms write into the caller's tm instead of a shared static; if conversion fails,
// the zeroed tm is returned.
std::tm UtcTime(std::int64_t seconds) {
  std::tm out{};
  const std::time_t t = static_cast<std::time_t>(seconds);
#ifdef _WIN32
  gmtime_s(&out, &t);
#else
  gmtime_r(&t, &out);
#endif
  return out;
}

// As UtcTime, but converted with the machine's time zone.
std::tm LocalTime(std::int64_t seconds) {
  std::tm out{};
  const std::time_t t = static_cast<std::time_t>(seconds);
#ifdef _WIN32
  localtime_s(&out, &t);
#else
  localtime_r(&t, &out);
#endif
  return out;
}

// ---- Random ----

namespace {

constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kPcgIncrement = 1442695040888963407ULL;

struct RandomState {
  std::mutex mutex;
  std::uint64_t state = 0x853C49E6748FEA9BULL;
};

RandomState& Random() {
  static RandomState* state = new RandomState;
  return *state;
}

// Advances the state by one linear congruential step and builds the output from the state before
// that step. The rotation amount comes from its top five bits, and the "& 31" turns a left shift
// by 32, when rot is 0, into a shift by 0.
std::uint32_t Step(std::uint64_t& state) {
  const std::uint64_t old = state;
  state = old * kPcgMultiplier + kPcgIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

}  // namespace

// Zeroes the state, steps, adds the seed and steps again, so equal seeds always give equal
// streams.
void SeedRandom(std::uint64_t seed) {
  std::lock_guard lock(Random().mutex);
  std::uint64_t& s = Random().state;
  s = 0;
  Step(s);
  s += seed;
  Step(s);
}

// The lock makes each step read and write the shared state alone, so concurrent callers never get
// the same step's output.
std::uint32_t RandomNext() {
  std::lock_guard lock(Random().mutex);
  return Step(Random().state);
}

// ---- Module path ----

#ifdef _WIN32

namespace {

// FROM_ADDRESS looks up the module that contains the address, and UNCHANGED_REFCOUNT means no
// FreeLibrary is owed. A null address or a failed look-up gives nullptr, which GetModuleFileNameA
// takes as the program itself.
HMODULE ModuleHandle(const void* address) {
  HMODULE module = nullptr;
  if (!address || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                          GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                      static_cast<const char*>(address), &module))
    return nullptr;
  return module;
}

}  // namespace

// A length equal to the buffer size means the path was cut off, so an empty string is returned
// instead of a truncated path.
std::string ModulePath(const void* address) {
  char path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameA(ModuleHandle(address), path, sizeof path);
  if (length == 0 || length >= sizeof path) return {};
  return std::string(path, length);
}

#else

// A path without '/' is replaced by /proc/self/exe, and a relative one is made absolute against
// the current directory; if either step fails, ec is set and the path comes back empty.
std::string ModulePath(const void* address) {
  Dl_info info{};
  std::string path;
  if (address && dladdr(address, &info) != 0 && info.dli_fname) path = info.dli_fname;
  std::error_code ec;
  if (path.find('/') == std::string::npos) {
    // The program itself is reported by its bare name, or not at all.
    path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  } else if (path.front() != '/') {
    path = std::filesystem::absolute(path, ec).lexically_normal().string();
  }
  return path;
}

#endif

// Keeps the trailing separator, so "/opt/p/lib.so" gives "/opt/p/"; an empty or separator-less
// path gives an empty string.
std::string ModuleFolder(const void* address) {
  const std::string path = ModulePath(address);
#ifdef _WIN32
  const std::size_t slash = path.find_last_of("/\\");
#else
  const std::size_t slash = path.rfind('/');
#endif
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// ---- Workers ----

struct WorkerState {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  // The stop flag has its own shared owner so a StopToken can hold it apart from the rest of the
  // state.
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

namespace {

// Workers are filed by module, so stopping one module's workers leaves the others running.
struct WorkerRegistry {
  std::mutex mutex;
  std::map<const void*, std::vector<std::shared_ptr<WorkerState>>> byModule;
};

WorkerRegistry& Workers() {
  static WorkerRegistry* registry = new WorkerRegistry;
  return *registry;
}

// A module handle on Windows, the object's base address elsewhere: any address inside the same
// module gives the same key, and an unknown one gives null.
const void* ModuleKey(const void* address) {
#ifdef _WIN32
  return ModuleHandle(address);
#else
  Dl_info info{};
  if (address && dladdr(address, &info) != 0 && info.dli_fbase) return info.dli_fbase;
  return nullptr;
#endif
}

// Removes the entry that holds this very state, compared by pointer.
void Forget(const void* key, const std::shared_ptr<WorkerState>& state) {
  std::lock_guard lock(Workers().mutex);
  auto& list = Workers().byModule[key];
  std::erase(list, state);
}

// The worker is registered before its thread exists, so a StopModuleWorkers call made meanwhile
// still finds it; if the thread cannot be created it is unregistered and nullptr is returned.
std::shared_ptr<WorkerState> Start(const void* moduleAddress, WorkerRoutine routine) {
  auto state = std::make_shared<WorkerState>();
  const void* key = ModuleKey(moduleAddress);
  {
    std::lock_guard lock(Workers().mutex);
    Workers().byModule[key].push_back(state);
  }
  try {
    std::thread([state, key, routine = std::move(routine)]() mutable {
      {
        WorkerRoutine run = std::move(routine);
        run(StopToken(state->stop));
      }  // the routine and what it holds go before the worker counts as finished
      // Out of the module's list first: whoever sees it finished sees it gone.
      Forget(key, state);
      {
        std::lock_guard lock(state->mutex);
        state->finished = true;
      }
      // Notified after the lock is released, so woken waiters do not block on it again.
      state->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    Forget(key, state);
    return nullptr;
  }
  return state;
}

}  // namespace

// A worker whose start failed has no state and counts as finished, so Join and JoinFor return at
// once.
bool Worker::Finished() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

void Worker::Join() {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->done.wait(lock, [&] { return state_->finished; });
}

bool Worker::JoinFor(std::chrono::milliseconds timeout) {
  if (!state_) return true;
  std::unique_lock lock(state_->mutex);
  return state_->done.wait_for(lock, timeout, [&] { return state_->finished; });
}

// The returned state is dropped here; the thread's own copy keeps it alive until the thread ends.
bool StartDetachedWorker(const void* moduleAddress, WorkerRoutine routine) {
  return Start(moduleAddress, std::move(routine)) != nullptr;
}

Worker StartJoinableWorker(const void* moduleAddress, WorkerRoutine routine) {
  return Worker(Start(moduleAddress, std::move(routine)));
}

// Copies the list under the registry lock and waits without it, because a finishing worker takes
// that lock in Forget. One deadline bounds the whole wait: with a 500 ms timeout all workers
// together get 500 ms, not each one. Returns false if any worker is still running.
bool StopModuleWorkers(const void* moduleAddress, std::chrono::milliseconds timeout) {
  std::vector<std::shared_ptr<WorkerState>> running;
  {
    std::lock_guard lock(Workers().mutex);
    running = Workers().byModule[ModuleKey(moduleAddress)];
  }
  // Every stop flag is set before the first wait, so all workers wind down at the same time.
  for (auto& s : running) s->stop->store(true, std::memory_order_release);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool all = true;
  for (auto& s : running) {
    std::unique_lock lock(s->mutex);
    if (!s->done.wait_until(lock, deadline, [&] { return s->finished; })) all = false;
  }
  return all;
}

// Counts registered workers; a worker leaves the list just before it is marked finished.
std::size_t RunningModuleWorkers(const void* moduleAddress) {
  std::lock_guard lock(Workers().mutex);
  auto it = Workers().byModule.find(ModuleKey(moduleAddress));
  return it == Workers().byModule.end() ? 0 : it->second.size();
}

}  // namespace platform
