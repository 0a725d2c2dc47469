#pragma once
// What the four balance wizard fuzz targets check of any marked text: a
// failure records its status; a success writes at least one step, every step
// with one kind per character, marked text that reads back to the same
// characters, and positive coefficients in the record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

inline int FuzzWizard(tavilor::WizardMethod method, const std::uint8_t* data, std::size_t size) {
  using namespace tavilor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  SetEngineStatus(0);
  WizardResult result;
  const int code = RunBalanceWizard(method, MarkupToKinds(input), result);
  if (code != 0) {
    if (GetEngineStatus() != code) std::abort();
    return 0;
  }
  if (result.steps.empty()) std::abort();
  for (const WizardStep& step : result.steps) {
    if (step.text.kinds.size() != step.text.size()) std::abort();
    if (MarkupToKinds(StepMarkup(step)).text != step.text.text) std::abort();
  }
  for (int s = 0; s < result.work.speciesCount; ++s) {
    if (result.work.coefficient[static_cast<std::size_t>(s)] <= 0) std::abort();
  }
  return 0;
}
