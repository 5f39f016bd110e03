// The family windows' clicks, handed on by object type.
#include <optional>

#include "interaction/windows/family_window_clicks.h"
#include "shared/host_ids.h"

bool HandleInsetWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  const std::optional<WindowObject> object = DecodeWindowObject(click.Type);
  // Labels return false so another handler can take them. Menus of every family go to the shared
  // menu handler before the family switch.
  if (!object || object->Part == WindowPart::Label) return false;
  if (object->Part == WindowPart::Menu) return HandleWindowMenuClick(screen, display, click);
  switch (object->Family) {
    case WindowFamily::ApproachPath: return HandleApproachPathWindowClick(screen, display, click);
    case WindowFamily::Inbound: return HandleInboundWindowClick(screen, display, click);
    case WindowFamily::Outbound: return HandleOutboundWindowClick(screen, display, click);
    case WindowFamily::ApproachInset: return HandleApproachInsetClick(screen, display, click);
    case WindowFamily::TowerInset: return HandleTowerInsetClick(screen, display, click);
    case WindowFamily::WindRose: return HandleWindRoseWindowClick(screen, display, click);
  }
  // Reached only for a family value the switch does not list.
  return false;
}
