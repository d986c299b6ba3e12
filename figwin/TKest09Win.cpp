/*
 * Hands the figure's ownership down to the base layer and contributes an empty command table.
 */
#include "figwin/TKest09Win.h"

TKest09Win::TKest09Win(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {}

TKest09Win::~TKest09Win() = default;

CommandTable<TKest09Win> TKest09Win::Commands() { return {}; }
