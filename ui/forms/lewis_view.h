#pragma once
// The chemical bonding module: the tabbed module of the Lewis Structure,
// VSEPR, Dipole and Hybrid/MO tabs under one formula box, with one page view
// below them. It runs the engine (or reads a special molecule), keeps the
// structure the tabs draw, completes the description once per formula, and
// writes the summary of every step.

#include <optional>
#include <string>

#include <QString>

#include "engine/bonding/lewis_structure.h"
#include "engine/bonding/special_molecules.h"
#include "engine/notation/marked_text.h"
#include "ui/framework/tabbed_module.h"

class QPushButton;

namespace tavilor::ui {

class FormulaEdit;
class LewisFrame;
class LewisPage;
class LewisStructurePage;

class LewisView : public TabbedModule {
  Q_OBJECT

 public:
  static constexpr int kStructureTab = 0;
  static constexpr int kShapeTab = 1;
  static constexpr int kDipoleTab = 2;
  static constexpr int kOrbitalTab = 3;

  LewisView(const ModuleRecord& module, const QVector<ModuleRecord>& subPages, PageMaker makePage,
            QWidget* parent = nullptr);
  ~LewisView() override;

  // Calculate and Reset.
  void calculate();
  void reset();

  FormulaEdit* formulaEdit() const;
  QPushButton* calculateButton() const;
  QPushButton* resetButton() const;
  HtmlView* pageView() const;
  QPushButton* printPreviewButton() const { return m_printPreview; }
  QPushButton* printButton() const { return m_print; }
  QPushButton* saveAsButton() const { return m_saveAs; }
  LewisStructurePage* structurePage() const;
  LewisPage* tabPage(int index) const;

  bool hasResult() const { return m_hasResult; }
  bool onlyMo() const { return m_onlyMo; }
  bool isSpecial() const { return m_special.has_value(); }
  bool descriptionCompleted() const { return m_completed; }
  const std::string& description() const { return m_description; }

  // For the tabs: the description completed from the grid now shown (once
  // per formula; false when it cannot be), the guide page of a step shown in
  // the page view, and the one shown now.
  bool completeDescription();
  void showGuidePage(const QString& guideName);
  QString guidePageShown() const;
  // Writes the summary of the recorded steps and the other tabs, and shows it.
  void makeSummary();
  bool summaryShown() const { return m_summaryShown; }
  // Saves the summary shown with its pictures: a PDF for a ".pdf" target,
  // else the page with its pictures in a folder beside it. False when nothing
  // could be written.
  bool saveSummary(const QString& target);

  // A fresh PNG file in the private temporary folder with the tab's drawing.
  QString savePictureOf(LewisPage* page) const;

  HtmlView* activePageView() const override;
  bool printsPage() const override;

 private:
  friend class LewisFrame;
  void tabChosen(int index);
  void atomsSwapped(int from, int to);
  void clearResult();
  void showMessage(const QString& text);
  void showSpecial(tavilor::SpecialMolecule molecule);
  void setTabCaptions(bool special);
  void showTab(int index);
  QString tabGuideName(int index) const;

  LewisFrame* m_frame = nullptr;
  QPushButton* m_printPreview = nullptr;
  QPushButton* m_print = nullptr;
  QPushButton* m_saveAs = nullptr;

  tavilor::MarkedText m_formula;
  tavilor::LewisWork m_work;
  tavilor::LewisGrid m_gridCopy{};
  std::string m_description;  // completed (for the flags, at first on a copy of the record)
  std::optional<tavilor::SpecialMolecule> m_special;
  bool m_hasResult = false;
  bool m_onlyMo = false;
  bool m_completed = false;
  bool m_summaryShown = false;
  bool m_switchingTab = false;
};

}  // namespace tavilor::ui
