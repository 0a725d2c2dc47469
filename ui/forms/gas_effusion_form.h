#pragma once
// Graham's law: the ratio of the effusion rates, or of the distances
// travelled in diffusion, of two gases from their formulas.

#include <array>

#include "engine/gases/kinetic_theory.h"
#include "ui/forms/grouped_tab.h"

namespace tavilor::ui {

class GasEffusionForm final : public GroupedTab {
  Q_OBJECT

 public:
  enum Group { kEffusion, kDiffusion };

  GasEffusionForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  FormulaEdit* formula(int group, int which) const;
  FormulaEdit* resultField(int group) const;

 protected:
  bool groupReady(int group) const override;
  int callGroup(int group, const std::string& pagePath) override;
  void showGroup(int group) override;
  void clearGroup(int group) override;
  void clearGroupResult(int group) override;
  QWidget* groupFaultField(int group, const tavilor::FaultPlace& place) override;

 private:
  struct Fraction {
    std::array<FormulaEdit*, 2> formulas{};
    FormulaEdit* result = nullptr;
    tavilor::EffusionResult value;
  };
  std::array<Fraction, 2> m_groups;
};

}  // namespace tavilor::ui
