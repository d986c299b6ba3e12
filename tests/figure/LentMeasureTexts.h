#pragma once
// Measure texts that a test keeps and lends to a figure, the way a figure window lends the expressions of its
// own measure texts.
#include <string>
#include <vector>

#include "figure/FigureModel.h"

class LentMeasureTexts {
 public:
  explicit LentMeasureTexts(FigureModel& figure) : figure_(figure) {
    figure_.SetMeasureTextLender([this](const std::function<void(std::string&)>& visit) {
      for (std::string& text : texts) visit(text);
    });
  }
  ~LentMeasureTexts() { figure_.SetMeasureTextLender(nullptr); }
  LentMeasureTexts(const LentMeasureTexts&) = delete;
  LentMeasureTexts& operator=(const LentMeasureTexts&) = delete;

  std::vector<std::string> texts;

 private:
  FigureModel& figure_;
};
