#pragma once
// The four tabs of the chemical bonding module. Each holds one drawing and
// its "Current step" label; the Lewis Structure tab steps through the
// structure, the other three show the shape, the polarity and the hybrid or
// molecular orbitals of the same formula. The module view (LewisView)
// computes; the tabs show.

#include <array>

#include <QString>
#include <QVector>

#include "engine/bonding/lewis_description.h"
#include "ui/framework/calculator_form.h"

class QLabel;
class QPushButton;

namespace tavilor::ui {

class LewisDrawing;
class LewisView;

class LewisPage : public PlainTab {
  Q_OBJECT

 public:
  LewisPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  LewisDrawing* drawing() const { return m_drawing; }
  QLabel* stepLabel() const { return m_stepLabel; }
  // The module view this tab belongs to; set once when it is made.
  void attach(LewisView* view);
  LewisView* view() const { return m_view; }

  HtmlView* activePageView() const override;
  bool printsPage() const override;

 protected:
  LewisView* m_view = nullptr;

 private:
  LewisDrawing* m_drawing = nullptr;
  QLabel* m_stepLabel = nullptr;
};

// Tab 0: the structure step by step, steps 0 to 5, with Previous and Next.
class LewisStructurePage : public LewisPage {
  Q_OBJECT

 public:
  LewisStructurePage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  // A picture recorded for the summary with the guide page shown beside it.
  struct StepRecord {
    QString picture;
    QString guidePage;
  };
  static constexpr int kMaxRecords = 12;

  // New steps to show: which steps exist, then step 0 is shown.
  void startSteps(const std::array<bool, tavilor::kLewisStepCount>& steps);
  // The steps after a change of the description (a rearranged skeleton).
  void updateSteps(const std::array<bool, tavilor::kLewisStepCount>& steps);
  // No steps at all ("No elements.").
  void clearSteps();

  void nextStep();
  void previousStep();

  const std::array<bool, tavilor::kLewisStepCount>& steps() const { return m_steps; }
  int position() const { return m_position; }
  const QVector<StepRecord>& records() const { return m_records; }
  QPushButton* previousButton() const { return m_previous; }
  QPushButton* nextButton() const { return m_next; }
  // The guide page of a step: "lewis1" for step 0; "lewis5_5" and
  // "lewis6_5" for steps 4 and 5 of a special molecule.
  QString stepGuideName(int step) const;
  // Records the picture now drawn at the current position.
  void recordStep();

 private:
  void showStep(int step);
  int enabledStep(int from, int direction) const;
  void updateButtons();

  std::array<bool, tavilor::kLewisStepCount> m_steps{};
  int m_position = 0;  // 1 for the first step shown
  QVector<StepRecord> m_records;
  bool m_summaryMade = false;
  QPushButton* m_previous = nullptr;
  QPushButton* m_next = nullptr;
};

// Tab 1: the VSEPR shape (step 6; the three-dimensional picture, 11, of a
// special molecule). The polarity and orbital tabs are shape pages too.
class LewisShapePage : public LewisPage {
  Q_OBJECT

 public:
  LewisShapePage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
  // The drawing step of this tab for an engine result or a special molecule.
  virtual int drawingStep(bool special) const;
};

// Tab 2: electronegativities, bond polarities and the dipole (7, or 12).
class LewisDipolePage : public LewisShapePage {
  Q_OBJECT

 public:
  using LewisShapePage::LewisShapePage;
  int drawingStep(bool special) const override;
};

// Tab 3: the hybrid orbitals, or the orbital diagram of two atoms (8, or 13).
class LewisOrbitalPage : public LewisShapePage {
  Q_OBJECT

 public:
  using LewisShapePage::LewisShapePage;
  int drawingStep(bool special) const override;
};

}  // namespace tavilor::ui
