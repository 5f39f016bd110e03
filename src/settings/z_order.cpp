/*
 * Keeps each display's ZOrder, a list of window ids ordered back to front, since
 * BringWindowToFront appends. InitialZOrder and CheckZOrder supply and repair the list, and the
 * Show, Hide, front and back helpers move single ids. SyncZOrderWithWindows makes the list match
 * the windows: it first drops ids of family windows the display no longer has, then adds or
 * removes ids by each window's open flag.
 */
#include "settings/z_order.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/display_data.h"
#include "shared/host_ids.h"

namespace {

// A runway-end window shows while open; one that follows its runway end
// keeps whatever the activity gave it. Windows of a designator that occurs
// twice share their id.
void SyncRunwayEndWindows(std::vector<int>& zOrder, const std::map<std::string, RunwayEndWindow>& windows, int base) {
  // Designators that share an index share one id, so their flags are ORed. Index 2 with one open
  // entry is shown. With only auto-open entries it is left as the activity set it. With neither,
  // it is hidden.
  std::map<int, std::pair<bool, bool>> byIndex;  // open, follows
  for (const auto& [end, w] : windows) {
    auto& [open, follows] = byIndex[w.Index];
    open = open || w.Open;
    follows = follows || w.AutoOpen;
  }
  for (const auto& [index, state] : byIndex) {
    if (state.first || !state.second) SetWindowIdShown(zOrder, base + index, state.first);
  }
}

bool RunwayEndWindowExists(const std::map<std::string, RunwayEndWindow>& windows, int index) {
  return std::any_of(windows.begin(), windows.end(), [index](const auto& entry) { return entry.second.Index == index; });
}

// A window of a numbered family that the display has.
bool WindowExists(const DisplayData& d, const WindowObject& window) {
  // A negative Index becomes a huge size_t and counts as missing.
  const auto within = [&window](std::size_t size) { return static_cast<std::size_t>(window.Index) < size; };
  switch (window.Family) {
    case WindowFamily::ApproachPath: return within(d.ApproachPathWindows.size());
    case WindowFamily::Inbound: return RunwayEndWindowExists(d.InboundWindows, window.Index);
    case WindowFamily::Outbound: return RunwayEndWindowExists(d.OutboundWindows, window.Index);
    case WindowFamily::ApproachInset: return within(d.ApproachWindows.size());
    case WindowFamily::TowerInset: return within(d.TowerWindows.size());
    case WindowFamily::WindRose: return within(d.WindRoseWindows.size());
  }
  // A family value outside the cases counts as missing.
  return false;
}

}  // namespace

std::vector<int> InitialZOrder() {
  // The ten fixed windows, with Stands at the back and Clock at the front.
  return {StandsWindowId, ArrivalsWindowId, DeparturesWindowId, AlertsWindowId, MapSelectionWindowId,
          RunwayConfigWindowId, RvrWindowId, QnhWindowId, MetarWindowId, ClockWindowId};
}

void ShowWindowId(std::vector<int>& zOrder, int id) {
  // An id already listed keeps its place; a new one goes to the front.
  if (std::find(zOrder.begin(), zOrder.end(), id) == zOrder.end()) zOrder.push_back(id);
}

// Removes every copy of the id.
void HideWindowId(std::vector<int>& zOrder, int id) { std::erase(zOrder, id); }

void SetWindowIdShown(std::vector<int>& zOrder, int id, bool shown) {
  if (shown) {
    ShowWindowId(zOrder, id);
  } else {
    HideWindowId(zOrder, id);
  }
}

void BringWindowToFront(DisplayWindowState& display, int windowId) {
  std::vector<int>& order = display.ZOrder;
  const auto at = std::find(order.begin(), order.end(), windowId);
  // Only the first copy is removed.
  if (at != order.end()) order.erase(at);
  order.push_back(windowId);
}

void SendWindowToBack(DisplayWindowState& display, int windowId) {
  std::vector<int>& order = display.ZOrder;
  const auto at = std::find(order.begin(), order.end(), windowId);
  if (at != order.end()) order.erase(at);
  order.insert(order.begin(), windowId);
}

void CheckZOrder(DisplayData& d) {
  // This is an upper bound on the list: one id per family window plus the ten fixed ones. With 2
  // approach paths and 1 inbound window it is 13, so a list of 14 ids, or an empty one, is
  // rebuilt.
  const std::size_t windows = d.ApproachPathWindows.size() + d.InboundWindows.size() + d.OutboundWindows.size() +
                              d.ApproachWindows.size() + d.TowerWindows.size() + d.WindRoseWindows.size() + 10;
  if (d.ZOrder.empty() || d.ZOrder.size() > windows) d.ZOrder = InitialZOrder();
}

void SyncZOrderWithWindows(DisplayData& d) {
  std::vector<int>& z = d.ZOrder;
  // Fixed ids lie outside the family range and survive. Family ids that fail to decode or point
  // past the display's windows are dropped before the show pass.
  std::erase_if(z, [&d](int id) {
    if (id < ApproachPathWindowIdBase || id >= FamilyWindowIdEnd) return false;
    const std::optional<WindowObject> window = DecodeFamilyWindow(id);
    return !window || !WindowExists(d, *window);
  });
  const std::pair<const FixedWindow*, int> fixed[] = {
      {&d.StandsWindow, StandsWindowId},       {&d.ArrivalsWindow, ArrivalsWindowId},
      {&d.DeparturesWindow, DeparturesWindowId}, {&d.AlertsWindow, AlertsWindowId},
      {&d.MapSelectionWindow, MapSelectionWindowId}, {&d.RunwayConfigWindow, RunwayConfigWindowId},
      {&d.RvrWindow, RvrWindowId},             {&d.QnhWindow, QnhWindowId},
      {&d.MetarWindow, MetarWindowId},         {&d.ClockWindow, ClockWindowId}};
  for (const auto& [window, id] : fixed) {
    // A closed fixed window is not removed here.
    if (window->Open) ShowWindowId(z, id);
  }
  // Paths past the hundredth have no window: their ids are the inbound windows'.
  for (std::size_t i = 0; i < std::min<std::size_t>(d.ApproachPathWindows.size(), 100); ++i) {
    SetWindowIdShown(z, ApproachPathWindowIdBase + static_cast<int>(i), d.ApproachPathWindows[i].windowOpen);
  }
  SyncRunwayEndWindows(z, d.InboundWindows, InboundWindowIdBase);
  SyncRunwayEndWindows(z, d.OutboundWindows, OutboundWindowIdBase);
  for (std::size_t i = 0; i < d.ApproachWindows.size(); ++i) {
    SetWindowIdShown(z, ApproachInsetWindowIdBase + static_cast<int>(i), d.ApproachWindows[i].Open);
  }
  for (std::size_t i = 0; i < d.TowerWindows.size(); ++i) {
    SetWindowIdShown(z, TowerInsetWindowIdBase + static_cast<int>(i), d.TowerWindows[i].Open);
  }
  for (std::size_t i = 0; i < d.WindRoseWindows.size(); ++i) {
    const WindRoseWindow& rose = d.WindRoseWindows[i];
    // A closed wind rose with an auto flag keeps its place; one without auto flags is hidden when
    // closed.
    if (rose.Open || (!rose.AutoArrival && !rose.AutoDeparture)) {
      SetWindowIdShown(z, WindRoseWindowIdBase + static_cast<int>(i), rose.Open);
    }
  }
}
