// Feeds arbitrary marked text to one balance wizard method (see wizard_fuzz.h).

#include "wizard_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzWizard(tavilor::WizardMethod::kOxidationNumber, data, size);
}
