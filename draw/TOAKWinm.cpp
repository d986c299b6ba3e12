#include "draw/TOAKWinm.h"

TOAKWinm::TOAKWinm(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TOAKWinm::~TOAKWinm() = default;

CommandTable<TOAKWinm> TOAKWinm::Commands() { return {}; }
