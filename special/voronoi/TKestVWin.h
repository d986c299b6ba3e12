#pragma once
// The Voronoi diagram window: a Euclidean plane document window whose sites are the figure's free points. Every
// site owns the part of the picture nearer to it than to any other site, painted in its own palette colour (only
// outlined while a background picture shows). The right button adds a site, or deletes the site under it; the left
// one drags a site. The ".vor" document has the plane document's layout under its own kind.
#include <string>
#include <vector>

#include "plane/TKest2Win.h"
#include "special/voronoi/VoronoiCells.h"

class TKestVWin : public CommandLayer<TKestVWin, TKest2Win> {
 public:
  TKestVWin(Window* parent, const std::string& title);
  static CommandTable<TKestVWin> Commands();

  // The cells, then the axes and the grid; the figure's lines, circles and marks are not painted.
  void PaintFigureLayer(Canvas& canvas) override;
  // The sites in painting order (the existing points by slot, at most 24), with the palette colour of each.
  struct Site {
    int point = -1;
    Point2 place;
    int16_t colour = 0;
  };
  std::vector<Site> Sites() const;
  int LiveSiteCount() const;
  // A right click: the site within reach of the click is deleted; elsewhere a new site is made there, unless 24
  // sites exist (status 4, shown). The status.
  int AddOrDeleteSite(DevicePoint mouse);
  // The width of the cells' outlines while a background picture shows (the current pen's width; 2 at set-up).
  int16_t OutlineWidth() const;
  void SetOutlineWidth(int16_t width);
  // The left button drags a site whatever the mouse tool; the right one adds or deletes a site.
  void MouseLeftDown(DevicePoint mouse) override;
  void MouseRightDown(DevicePoint mouse) override;

 protected:
  void SetupWindow() override;

 private:
  void CmHelpVoronoi();
  // Command 150: the outline width, offered while a background picture shows.
  void CmOutlineWidth();
  void CeOutlineWidth(CommandState& state) const;
  void PaintCells(Canvas& canvas);
};
