/*
 * AcidBaseTab adds to CalculatorTab a set of widget makers that put fields in formArea, plus
 * Steps: extra Calculate and Reset pairs, each owned in m_steps. A step's buttons and its fields'
 * Enter go to runStep. runStep clears the step's outputs and sets m_running while runCalculation
 * runs, so faultField marks the step's own fields rather than the form's. Step buttons are
 * re-checked whenever the main Calculate's state changes or the main calculation runs, because a
 * step's ready() may look at main fields or results. Result fields are gathered in m_results and
 * turned red again after each palette change.
 */
#include "ui/forms/acid_base_tab.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/notation/marked_text.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

AcidBaseTab::AcidBaseTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : CalculatorTab(module, subPage, parent) {}

AcidBaseTab::~AcidBaseTab() = default;

// The flag is not used. updateCalculateEnabled recomputes the state from all the fields together,
// and that state reaches the steps through enableCalculate.
void AcidBaseTab::forwardEnableRequest(bool) {
  updateCalculateEnabled();
}

void AcidBaseTab::enableCalculate(bool enable) {
  CalculatorTab::enableCalculate(enable);
  // A step whose ready() reads the main fields follows them each time the main button's state
  // changes.
  for (const auto& step : m_steps) updateStepEnabled(step.get());
}

void AcidBaseTab::calculate() {
  // Steps are re-checked after the main run because a step's readiness may depend on what it
  // found.
  CalculatorTab::calculate();
  for (const auto& step : m_steps) updateStepEnabled(step.get());
}

QLineEdit* AcidBaseTab::makeNumberField(Step* step) {
  auto* edit = new QLineEdit(formArea());
  // With a step, Enter and edits go only to that step. The captured Step pointer stays valid
  // because m_steps keeps every Step in a unique_ptr that nothing here erases. Without a step,
  // watchInput makes the field take part in the main Calculate.
  if (step) {
    connect(edit, &QLineEdit::returnPressed, this, [this, step] { runStep(step); });
    connect(edit, &QLineEdit::textChanged, this, [this, step] { updateStepEnabled(step); });
  } else {
    watchInput(edit);
  }
  return edit;
}

FormulaEdit* AcidBaseTab::makeFormulaField(Step* step) {
  FormulaEdit* edit = MakeFormulaInput(formArea());
  attachFormulaEdit(edit);
  if (step) {
    // Enter here runs this step, not the form's main Calculate.
    disconnect(edit, &FormulaEdit::returnPressed, this, nullptr);
    connect(edit, &FormulaEdit::returnPressed, this, [this, step] { runStep(step); });
  }
  return edit;
}

FormulaEdit* AcidBaseTab::makeResultField() {
  FormulaEdit* field = MakeResultField(formArea());
  m_results.append(field);
  // Fields that are already red are skipped there, so only the new one gets a palette.
  colourResults();
  return field;
}

QComboBox* AcidBaseTab::makeVolumeUnits() {
  auto* units = new QComboBox(formArea());
  units->addItems({QStringLiteral("L"), QStringLiteral("mL")});
  // Index 1 is "mL".
  units->setCurrentIndex(1);
  return units;
}

QLabel* AcidBaseTab::makeLabel(const QString& marked) {
  auto* label = new QLabel(formArea());
  label->setTextFormat(Qt::RichText);
  label->setText(markupHtml(marked));
  return label;
}

QString AcidBaseTab::markupHtml(const QString& marked) {
  // The user's text is escaped first, so its < and & show literally. The tags MarkupToHtml adds
  // afterwards are left unescaped.
  return QString::fromStdString(tavilor::MarkupToHtml(marked.toHtmlEscaped().toStdString()));
}

// Empty fields keep their place and no separator leads. For example, {"1.0", "", "HCl"} gives
// "1.0;;HCl", and an empty list gives "".
std::string AcidBaseTab::join(std::initializer_list<std::string> fields) {
  std::string joined;
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) joined += ';';
    first = false;
    joined += field;
  }
  return joined;
}

void AcidBaseTab::addRow(QGridLayout* grid, int row, const QString& markedLabel, QWidget* field,
                         QWidget* units, int column) {
  QLabel* label = makeLabel(markedLabel);
  // The buddy lets the label's mnemonic move focus to the field.
  label->setBuddy(field);
  grid->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignVCenter);
  if (units) {
    // The field takes all the cell's extra width and the unit list keeps its own size.
    auto* cell = new QHBoxLayout;
    cell->addWidget(field, 1);
    cell->addWidget(units);
    grid->addLayout(cell, row, column + 1);
  } else {
    grid->addWidget(field, row, column + 1);
  }
}

int AcidBaseTab::addFormulaRow(QGridLayout* grid, int row, const QString& markedLabel, FormulaEdit* field,
                               const QString& markedHint, int column) {
  addRow(grid, row, markedLabel, field, nullptr, column);
  // The hint sits under the field, in the field's column. A row of 0 puts the label and field at 0
  // and the hint at 1, and returns 2.
  QLabel* hint = makeLabel(markedHint);
  hint->setForegroundRole(QPalette::PlaceholderText);
  grid->addWidget(hint, row + 1, column + 1, Qt::AlignLeft | Qt::AlignTop);
  return row + 2;
}

AcidBaseTab::Group AcidBaseTab::addGroup(QBoxLayout* row, const QString& title) {
  auto* box = new QGroupBox(title, formArea());
  Group group;
  group.column = new QVBoxLayout(box);
  group.grid = new QGridLayout;
  // Column 1 is the field column at the default column of 0, so fields widen with the group.
  group.grid->setColumnStretch(1, 1);
  group.column->addLayout(group.grid);
  // A stretch of 1 makes the groups in a row share its width equally.
  row->addWidget(box, 1);
  return group;
}

void AcidBaseTab::closeGroup(const Group& group, QPushButton* calculate, QPushButton* reset) {
  // The stretch pushes the button row to the foot of the group, and the one in the button row
  // keeps the buttons at the right.
  group.column->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(calculate);
  buttons->addWidget(reset);
  group.column->addLayout(buttons);
}

AcidBaseTab::Step* AcidBaseTab::addStep(Step step) {
  // Each Step lives on the heap, so the address the lambdas capture does not move when m_steps
  // grows.
  auto owned = std::make_unique<Step>(std::move(step));
  Step* s = owned.get();
  s->calculate = new QPushButton(tr("Calculate"), formArea());
  s->reset = new QPushButton(tr("Reset"), formArea());
  for (QPushButton* button : {s->calculate, s->reset}) button->setAutoDefault(false);
  connect(s->calculate, &QPushButton::clicked, this, [this, s] { runStep(s); });
  connect(s->reset, &QPushButton::clicked, this, [this, s] {
    s->resetStep();
    updateStepEnabled(s);
  });
  // The button starts disabled until updateStepEnabled asks ready().
  s->calculate->setEnabled(false);
  m_steps.push_back(std::move(owned));
  return s;
}

void AcidBaseTab::updateStepEnabled(Step* step) {
  step->calculate->setEnabled(step->ready());
}

void AcidBaseTab::runStep(Step* step) {
  // Enter in a step field calls this even when the button is off; the check makes Enter obey the
  // button.
  if (!step->calculate->isEnabled()) return;
  step->clear();
  // m_running is set only during this run, so faults from the main Calculate still go to
  // CalculatorTab::faultField.
  m_running = step;
  runCalculation(step->pagePath(), step->engine, step->show);
  m_running = nullptr;
  updateStepEnabled(step);
}

QWidget* AcidBaseTab::faultField(const tavilor::FaultPlace& place) {
  if (!m_running) return CalculatorTab::faultField(place);
  // The fault's field index picks from the running step's fields. An index outside them marks no
  // widget.
  if (place.field < 0 || place.field >= m_running->fields.size()) return nullptr;
  return m_running->fields[place.field];
}

std::string AcidBaseTab::text(const QLineEdit* edit) {
  return edit->text().trimmed().toStdString();
}

std::string AcidBaseTab::typed(const QLineEdit* edit) {
  return edit->text().toStdString();
}

std::string AcidBaseTab::markup(const FormulaEdit* edit) {
  return edit->markup().toStdString();
}

std::string AcidBaseTab::volume(const QLineEdit* edit, const QComboBox* units) {
  // A field holding only blanks yields an empty volume. A filled field sends its text untrimmed,
  // so " 25" with "mL" gives " 25mL".
  if (text(edit).empty()) return {};
  return typed(edit) + units->currentText().toStdString();
}

void AcidBaseTab::changeEvent(QEvent* event) {
  CalculatorTab::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) colourResults();
}

// Results are red: a plain red on light backgrounds, a lighter one on dark.
void AcidBaseTab::colourResults() {
  // A Base colour with lightness below 128 counts as a dark theme.
  const bool dark = palette().color(QPalette::Base).lightness() < 128;
  const QColor red = dark ? QColor(0xff, 0x6b, 0x6b) : QColor(0xd0, 0x00, 0x00);
  for (FormulaEdit* field : std::as_const(m_results)) {
    QPalette pal = field->palette();
    if (pal.color(QPalette::Text) == red) continue;
    pal.setColor(QPalette::Text, red);
    field->setPalette(pal);
  }
}

}  // namespace tavilor::ui
