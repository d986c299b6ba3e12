#pragma once
// The picture layer: metafile pictures pasted into the drawing, placed, sized, anchored, dragged and kept in the
// document; the figure copied to the clipboard or saved as a metafile.
#include <string>

#include "draw/TOAKWint.h"
#include "platform/CommandRouting.h"

class TOAKWinm : public CommandLayer<TOAKWinm, TOAKWint> {
 public:
  TOAKWinm(Window* parent, const std::string& title);
  ~TOAKWinm() override;

  static CommandTable<TOAKWinm> Commands();
};
