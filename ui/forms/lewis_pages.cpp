/*
 * Builds the bonding module's tabs. Each holds a drawing with a label row beneath it and takes its
 * page view and print choice from the LewisView it is attached to. The structure tab moves the
 * drawing through steps 0 to 5, skipping any step whose flag in m_steps is false. It records a
 * picture and guide page for each position it leaves, so the view can build a summary once Next
 * passes the last step. The shape, dipole and orbital tabs each draw one fixed step, chosen by
 * whether the molecule is special.
 */
#include "ui/forms/lewis_pages.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/forms/lewis_view.h"
#include "ui/widgets/lewis_drawing.h"

namespace tavilor::ui {

LewisPage::LewisPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : PlainTab(module, subPage, parent) {
  m_drawing = new LewisDrawing(this);
  m_stepLabel = new QLabel(this);
  pageLayout()->addWidget(m_drawing, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(m_stepLabel, 1);
  pageLayout()->addLayout(row);
}

void LewisPage::attach(LewisView* view) {
  m_view = view;
}

HtmlView* LewisPage::activePageView() const {
  return m_view ? m_view->pageView() : nullptr;
}

bool LewisPage::printsPage() const {
  return m_view && m_view->summaryShown();
}

// ---------------------------------------------------------------------------

LewisStructurePage::LewisStructurePage(const ModuleRecord& module, const ModuleRecord& subPage,
                                       QWidget* parent)
    : LewisPage(module, subPage, parent) {
  m_previous = new QPushButton(tr("&Previous Step"), this);
  m_next = new QPushButton(tr("&Next Step"), this);
  for (QPushButton* button : {m_previous, m_next}) {
    button->setAutoDefault(false);
    // The label row is item 1 of the page layout, added by the LewisPage constructor after the
    // drawing; the buttons go to the right of the label.
    static_cast<QHBoxLayout*>(pageLayout()->itemAt(1)->layout())->addWidget(button);
  }
  connect(m_previous, &QPushButton::clicked, this, &LewisStructurePage::previousStep);
  connect(m_next, &QPushButton::clicked, this, &LewisStructurePage::nextStep);
  clearSteps();
}

void LewisStructurePage::clearSteps() {
  m_steps.fill(false);
  m_position = 0;
  m_records.clear();
  m_summaryMade = false;
  drawing()->setStep(LewisDrawing::kNoStep);
  stepLabel()->setText(tr("No elements."));
  updateButtons();
}

void LewisStructurePage::startSteps(const std::array<bool, tavilor::kLewisStepCount>& steps) {
  clearSteps();
  m_steps = steps;
  // Step 0 always exists whatever the flags say, and positions count from 1.
  m_steps[0] = true;
  m_position = 1;
  showStep(0);
}

void LewisStructurePage::updateSteps(const std::array<bool, tavilor::kLewisStepCount>& steps) {
  m_steps = steps;
  m_steps[0] = true;
  updateButtons();
}

// The nearest step that exists from `from` on in `direction`, among the
// steps this tab shows (0 to 5); -1 when there is none.
int LewisStructurePage::enabledStep(int from, int direction) const {
  // For example, with flags {1,0,1,1,0,0}, enabledStep(1,+1) gives 2 and enabledStep(4,+1) gives
  // -1.
  for (int step = from; step >= 0 && step <= 5; step += direction)
    if (m_steps[static_cast<std::size_t>(step)]) return step;
  return -1;
}

QString LewisStructurePage::stepGuideName(int step) const {
  if (m_view && m_view->isSpecial() && (step == 4 || step == 5))
    return QStringLiteral("lewis%1_5").arg(step + 1);
  return QStringLiteral("lewis%1").arg(step + 1);
}

void LewisStructurePage::showStep(int step) {
  drawing()->setStep(step);
  stepLabel()->setText(tr("Current step: %1").arg(m_position));
  if (m_view) m_view->showGuidePage(stepGuideName(step));
  updateButtons();
}

void LewisStructurePage::recordStep() {
  // Only positions 1 to kMaxRecords are recorded; later positions leave the records as they are.
  if (!m_view || m_position < 1 || m_position > kMaxRecords) return;
  StepRecord record{m_view->savePictureOf(this), m_view->guidePageShown()};
  // For example, at position 3 with one record, the list grows to 3 and slot 2 is set; the final
  // resize then drops any records past the current position.
  if (m_records.size() < m_position) m_records.resize(m_position);
  m_records[m_position - 1] = record;
  m_records.resize(m_position);  // what follows is recorded again on the way
}

void LewisStructurePage::nextStep() {
  const int step = drawing()->step();
  // A negative step means nothing is drawn, so there is nothing to advance.
  if (step < 0 || !m_next->isEnabled()) return;
  recordStep();
  int target = enabledStep(step + 1, +1);
  if (target < 0) {
    // Past the last existing step, Next makes the summary, and updateButtons then disables it
    // until Previous is pressed.
    m_summaryMade = true;
    updateButtons();
    if (m_view) m_view->makeSummary();
    return;
  }
  // The description is completed on leaving the electron dots; a
  // rearranged skeleton may change which steps exist.
  if (target >= 2 && m_view && !m_view->isSpecial()) {
    if (!m_view->completeDescription()) return;
    // The search runs again from the same step because the flags may have changed; if none remain,
    // the position stays put and only the buttons are updated.
    target = enabledStep(step + 1, +1);
    if (target < 0) {
      updateButtons();
      return;
    }
  }
  ++m_position;
  showStep(target);
}

void LewisStructurePage::previousStep() {
  const int step = drawing()->step();
  const int target = step > 0 ? enabledStep(step - 1, -1) : -1;
  if (target < 0) return;
  // The position never drops below 1, and leaving the end clears m_summaryMade so Show All Steps
  // can be pressed again.
  m_position = std::max(1, m_position - 1);
  m_summaryMade = false;
  showStep(target);
}

void LewisStructurePage::updateButtons() {
  const int step = drawing()->step();
  const bool shown = step >= 0 && step <= 5;
  m_previous->setEnabled(shown && step > 0);
  const bool last = shown && enabledStep(step + 1, +1) < 0;
  // On the last existing step Next becomes Show All Steps, and it stays disabled once that summary
  // has been made.
  m_next->setText(last ? tr("S&how All Steps") : tr("&Next Step"));
  m_next->setEnabled(shown && !(last && m_summaryMade));
}

// ---------------------------------------------------------------------------

LewisShapePage::LewisShapePage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : LewisPage(module, subPage, parent) {
  stepLabel()->hide();
}

int LewisShapePage::drawingStep(bool special) const {
  // A molecule that is not special uses fixed drawing steps 6, 7 and 8 on the shape, dipole and
  // orbital tabs.
  return special ? LewisDrawing::kSpecialShape : 6;
}

int LewisDipolePage::drawingStep(bool special) const {
  return special ? LewisDrawing::kSpecialDipole : 7;
}

int LewisOrbitalPage::drawingStep(bool special) const {
  return special ? LewisDrawing::kSpecialOrbitals : 8;
}

}  // namespace tavilor::ui
