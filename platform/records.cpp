// Names and one-line descriptions of draw records, for test messages and
// the host's transcripts.
#include <cstdio>

#include "platform/surface.h"

namespace platform {

namespace {

// Formats a colour as #RRGGBB with red first, taken apart by GetRValue, GetGValue and GetBValue;
// for example RGB(0,255,0) gives "#00FF00".
std::string Colour(COLORREF c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

// Prints all 32 bits in one number, alpha first; for example opaque black 0xFF000000 gives
// "#FF000000".
std::string Argb(ARGB c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%08X", c);
  return buf;
}

// Gives the corners in the order left, top, right, bottom; for example "[10,20,110,40]".
std::string Rect(const RECT& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom) + "]";
}

// Joins the points with single blanks, as in "(1,2) (3,4)"; an empty list gives an empty string.
std::string Points(const std::vector<POINT>& points) {
  std::string s;
  for (const POINT& p : points) {
    if (!s.empty()) s += ' ';
    s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
  return s;
}

// Starts with a blank so it can be appended straight after the previous field; an invisible pen
// prints only "pen none" and shows no colour, width or style.
std::string PenText(const PenData& p) {
  if (p.Invisible()) return " pen none";
  return " pen " + Colour(p.Colour()) + " w" + std::to_string(p.width) + " style" + std::to_string(p.style);
}

// A null brush prints "brush none"; the hatch index is added only for hatched brushes, so other
// styles show just their colour.
std::string BrushText(const BrushData& b) {
  if (b.style == BS_NULL) return " brush none";
  std::string s = " brush " + Colour(b.colour);
  if (b.style == BS_HATCHED) s += " hatch" + std::to_string(b.hatch);
  return s;
}

}  // namespace

// Each case returns, so the final "?" is reached only by a value that matches none of the DrawOp
// enumerators.
const char* DrawOpName(DrawOp op) {
  switch (op) {
    case DrawOp::Line: return "Line";
    case DrawOp::Polyline: return "Polyline";
    case DrawOp::Polygon: return "Polygon";
    case DrawOp::Rectangle: return "Rectangle";
    case DrawOp::RoundRect: return "RoundRect";
    case DrawOp::Ellipse: return "Ellipse";
    case DrawOp::Arc: return "Arc";
    case DrawOp::Pie: return "Pie";
    case DrawOp::FillRect: return "FillRect";
    case DrawOp::Edge: return "Edge";
    case DrawOp::Pixel: return "Pixel";
    case DrawOp::Text: return "Text";
    case DrawOp::Blit: return "Blit";
    case DrawOp::PlusFillRectangle: return "PlusFillRectangle";
    case DrawOp::PlusDrawRectangle: return "PlusDrawRectangle";
    case DrawOp::PlusFillPolygon: return "PlusFillPolygon";
    case DrawOp::PlusDrawLines: return "PlusDrawLines";
    case DrawOp::PlusDrawPolygon: return "PlusDrawPolygon";
  }
  return "?";
}

// Prints the name, then only the fields that operation uses, and ends with the clip rectangle when
// the record is clipped; for example a clipped FillRect reads FillRect [0,0,10,10] brush #FFFFFF
// clip [0,0,5,5].
std::string DescribeRecord(const DrawRecord& r) {
  std::string s = DrawOpName(r.op);
  switch (r.op) {
    case DrawOp::Line:
    case DrawOp::Polyline:
    case DrawOp::Arc:
      // Arc shares the pen-only branch with the line operations but shows its rectangle instead of
      // points; its radial points and curve fields are not printed.
      s += (r.op == DrawOp::Arc ? " " + Rect(r.rect) : " " + Points(r.points)) + PenText(r.pen);
      break;
    case DrawOp::Polygon:
      s += " " + Points(r.points) + PenText(r.pen) + BrushText(r.brush);
      break;
    case DrawOp::Rectangle:
    case DrawOp::RoundRect:
    case DrawOp::Ellipse:
    case DrawOp::Pie:
      s += " " + Rect(r.rect) + PenText(r.pen) + BrushText(r.brush);
      break;
    case DrawOp::FillRect:
      s += " " + Rect(r.rect) + BrushText(r.brush);
      break;
    case DrawOp::Edge:
      // The edge type and the side flags are printed as plain numbers, not as flag names.
      s += " " + Rect(r.rect) + " edge" + std::to_string(r.edge) + " sides" + std::to_string(r.edgeFlags);
      break;
    case DrawOp::Pixel:
      s += " " + Points(r.points) + " " + Colour(r.colour);
      break;
    case DrawOp::Text:
      // The font height is lfHeight as stored, so it may be negative, as in -13.
      s += " " + Points(r.points) + " \"" + r.text + "\" colour " + Colour(r.textColor) + " font \"" +
           r.font.lfFaceName + "\" " + std::to_string(r.font.lfHeight) + " align " +
           std::to_string(r.textAlign);
      break;
    case DrawOp::Blit:
      // The source origin goes through Points so that it prints in the same "(x,y)" form as other
      // points.
      s += " " + Rect(r.rect) + " from bitmap " + std::to_string(r.sourceBitmap) + " at " +
           Points({r.sourceOrigin});
      break;
    case DrawOp::PlusFillRectangle:
      s += " " + Rect(r.rect) + " " + Argb(r.plusBrush.foreground);
      break;
    case DrawOp::PlusDrawRectangle:
      s += " " + Rect(r.rect) + " " + Argb(r.plusPen.colour);
      break;
    case DrawOp::PlusFillPolygon:
      // The hatch suffix appears only for a hatched brush; a solid fill shows just its foreground
      // colour.
      s += " " + Points(r.points) + " " + Argb(r.plusBrush.foreground) +
           (r.plusBrush.hatched ? " hatch" + std::to_string(r.plusBrush.hatch) : "");
      break;
    case DrawOp::PlusDrawLines:
    case DrawOp::PlusDrawPolygon:
      s += " " + Points(r.points) + " " + Argb(r.plusPen.colour);
      break;
  }
  if (r.clipped) s += " clip " + Rect(r.clip);
  return s;
}

}  // namespace platform

namespace platform {

// Keeps only Text records, in record order; a Text record without points is placed at (0,0), and
// blitDepth is passed on so a caller can tell texts drawn here from those copied in by blits.
std::vector<DrawnText> DrawnTexts(HDC dc) {
  std::vector<DrawnText> texts;
  for (const DrawRecord& r : Records(dc)) {
    if (r.op != DrawOp::Text) continue;
    texts.push_back(DrawnText{r.points.empty() ? POINT{} : r.points[0], r.text, r.textColor, r.blitDepth});
  }
  return texts;
}

// The records live with the surface and go with it.
void ForgetDrawnTexts(HDC) {}

}  // namespace platform
