#include "draw/TOAKWint.h"

TOAKWint::TOAKWint(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TOAKWint::~TOAKWint() = default;

CommandTable<TOAKWint> TOAKWint::Commands() { return {}; }
