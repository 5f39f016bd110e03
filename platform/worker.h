// Worker threads of a module. A worker is started detached (nobody waits for
// it, as with a thread whose handle is closed at once) or joinable. Every
// running worker is registered under the module that contains the address
// given at start, so the module's unload can ask its workers to stop and wait
// for them with a bounded wait before its code goes away.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

// Read by a worker that can end early: true once its module asked its workers to stop.
class StopToken {
 public:
  explicit StopToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  bool StopRequested() const { return flag_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

struct WorkerState;

// Handle of a joinable worker; a handle that is dropped without Join leaves the worker running.
class Worker {
 public:
  Worker() = default;
  explicit Worker(std::shared_ptr<WorkerState> state) : state_(std::move(state)) {}
  bool Valid() const { return state_ != nullptr; }
  bool Finished() const;
  void Join();
  // Waits at most timeout; true when the worker has finished.
  bool JoinFor(std::chrono::milliseconds timeout);

 private:
  std::shared_ptr<WorkerState> state_;
};

using WorkerRoutine = std::function<void(const StopToken&)>;

// Starts routine on a new thread. moduleAddress is any address inside the
// calling module (a function of it). Returns false when no thread could be made.
bool StartDetachedWorker(const void* moduleAddress, WorkerRoutine routine);
Worker StartJoinableWorker(const void* moduleAddress, WorkerRoutine routine);

// Asks every running worker of the module to stop and waits up to timeout for
// all of them to end; true when none is left running.
bool StopModuleWorkers(const void* moduleAddress, std::chrono::milliseconds timeout);
std::size_t RunningModuleWorkers(const void* moduleAddress);

}  // namespace platform
