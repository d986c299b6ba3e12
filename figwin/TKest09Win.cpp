#include "figwin/TKest09Win.h"

TKest09Win::TKest09Win(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TKest09Win::~TKest09Win() = default;

CommandTable<TKest09Win> TKest09Win::Commands() { return {}; }
