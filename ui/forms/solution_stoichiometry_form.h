#pragma once
// Solution stoichiometry: type an equation, Balance it into one row per
// species, give a mass, moles, or a volume and molarity for some species,
// and Calculate fills every row from the limiting species.

#include "engine/solutions/solution_stoichiometry.h"
#include "ui/forms/balanced_list_form.h"

namespace tavilor::ui {

class SolutionStoichiometryForm final : public BalancedListForm {
  Q_OBJECT

 public:
  enum Column { kMolecule, kMass, kMoles, kVolume, kMolarity };

  SolutionStoichiometryForm(const ModuleRecord& module, const ModuleRecord& subPage,
                            QWidget* parent = nullptr);

  // What Calculate sends to the engine: per row its four cells, each with its letter.
  std::string engineInput() const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  // A failure names a row's cell: species x 4 + the value column less one.
  QWidget* faultField(const tavilor::FaultPlace& place) override;

 private:
  tavilor::SolutionStoichiometryResult m_result;
};

}  // namespace tavilor::ui
