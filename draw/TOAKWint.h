#pragma once
// The free-text layer: the drawing window's free texts, anchored to the world, the frame or an object, placed,
// edited, dragged, drawn in every back end and kept in the document.
#include <string>

#include "draw/TGridWin.h"
#include "platform/CommandRouting.h"

class TOAKWint : public CommandLayer<TOAKWint, TGridWin> {
 public:
  TOAKWint(Window* parent, const std::string& title);
  ~TOAKWint() override;

  static CommandTable<TOAKWint> Commands();
};
