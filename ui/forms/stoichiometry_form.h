#pragma once
// Reaction stoichiometry: type an equation, Balance it into one row per
// species, give a mass or moles for some species, and Calculate fills every
// row with what reacts or forms, through the limiting species.

#include "engine/equations/stoichiometry.h"
#include "ui/forms/balanced_list_form.h"

namespace tavilor::ui {

class StoichiometryForm final : public BalancedListForm {
  Q_OBJECT

 public:
  enum Column { kMolecule, kMass, kMoles };

  explicit StoichiometryForm(const ModuleRecord& module, QWidget* parent = nullptr);

  // What Calculate sends to the engine: a row with moles sends its moles only.
  std::string engineInput() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;

 private:
  tavilor::StoichiometryResult m_result;
};

}  // namespace tavilor::ui
