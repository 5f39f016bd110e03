// Mouse hook chains, on every system.
#include "platform/impl/hook_chain.h"

namespace platform {

namespace {

// The chain a run on this thread is walking, and the next hook in it.
struct Delivery {
  const std::vector<HOOKPROC>* chain = nullptr;
  std::size_t next = 0;
};
thread_local Delivery tDelivery;

}  // namespace

bool RunMouseHookChain(const std::vector<HOOKPROC>& chain, UINT message, POINT screenPoint, DWORD mouseData,
                       HWND window) {
  if (chain.empty()) return true;
  MOUSEHOOKSTRUCTEX data{};
  data.pt = screenPoint;
  data.hwnd = window;
  data.mouseData = mouseData;
  const Delivery saved = tDelivery;
  tDelivery = Delivery{&chain, 1};
  const LRESULT result = chain[0](HC_ACTION, message, reinterpret_cast<LPARAM>(&data));
  tDelivery = saved;
  return result == 0;
}

bool CallNextInChain(int code, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  Delivery& d = tDelivery;
  if (!d.chain) return false;
  *result = d.next < d.chain->size() ? (*d.chain)[d.next++](code, wParam, lParam) : 0;
  return true;
}

}  // namespace platform
