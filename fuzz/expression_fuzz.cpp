// Expressions as they are typed (without a window's labels and objects): every text evaluates to a value or a
// status, never past the evaluator's working storage, and the value's text is shown for every outcome.
#include "figure/ExpressionEvaluator.h"
#include "fuzz/support/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ExpressionEvaluator plane(2);
  static ExpressionEvaluator space(3);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (ExpressionEvaluator* evaluator : {&plane, &space}) {
    ExprValue value{};
    const short status = evaluator->EvaluateExpression(std::string_view(text), value);
    if (status > 0) {
      Require(value.x == 0 && value.y == 0 && value.z == 0, "a failed evaluation leaves zero");
    }
    (void)evaluator->FormatExpressionValue(text);
  }
  return 0;
}
