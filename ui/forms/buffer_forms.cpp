/*
 * Two groups share one tab. Original runs through the form's own Calculate and Reset, via
 * callEngine and showOutputs, and leaves its buffer in m_buffer. After Reaction is a Step with its
 * own buttons: its ready check needs that buffer, and its engine call reads it. A successful
 * Original also records its page file in m_originalPage, and the After step hands that path back
 * as its page, so both results go to one page. BaseBufferForm is this same form built with base
 * set, which swaps the labels, examples and constant name and tells CalcBuffer which case to
 * compute.
 */
#include "ui/forms/buffer_forms.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

AcidBufferForm::AcidBufferForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : AcidBufferForm(module, subPage, false, parent) {}

AcidBufferForm::AcidBufferForm(const ModuleRecord& module, const ModuleRecord& subPage, bool base,
                               QWidget* parent)
    : AcidBaseTab(module, subPage, parent), m_base(base) {
  auto* groups = new QHBoxLayout(formArea());

  const Group original = addGroup(groups, tr("Original"));
  QGridLayout* originalGrid = original.grid;
  m_weak = makeFormulaField();
  m_concentration = makeNumberField();
  m_constant = makeNumberField();
  m_salt = makeFormulaField();
  m_saltConcentration = makeNumberField();
  m_ph = makeResultField();
  int row = addFormulaRow(originalGrid, 0, base ? tr("Base:") : tr("Acid:"), m_weak,
                          base ? tr("(e.g. NH`3`)") : tr("(e.g. HC`2`H`3`O`2`)"));
  addRow(originalGrid, row++, tr("Concentration:"), m_concentration);
  addRow(originalGrid, row++, base ? tr("Kb:") : tr("Ka:"), m_constant);
  row = addFormulaRow(originalGrid, row, tr("Salt:"), m_salt,
                      base ? tr("(e.g. NH`4`Cl)") : tr("(e.g. NaC`2`H`3`O`2`)"));
  addRow(originalGrid, row++, tr("Concentration:"), m_saltConcentration);
  addRow(originalGrid, row++, tr("pH Scale:"), m_ph);
  closeGroup(original, calculateButton(), resetButton());

  // The lambdas read the members when they run, not now, so they see the After fields assigned
  // just below. The ready check also needs m_buffer.computed(), so After Reaction stays
  // unavailable until an Original calculation has filled the buffer.
  m_after = addStep({
      .ready =
          [this] {
            return m_buffer.computed() && !m_added->isEmpty() && !text(m_moles).empty() &&
                   !text(m_volume).empty();
          },
      .pagePath = [this] { return m_originalPage; },
      .engine =
          [this](const std::string& path) {
            // The record order is volume with its unit, then the added compound, then moles, which
            // differs from the order on screen.
            const std::string input = join({volume(m_volume, m_units), markup(m_added), typed(m_moles)});
            return keepOnSuccess(m_addition, [&](tavilor::BufferAdditionResult& r) {
              return tavilor::CalcBufferAddition(input, m_buffer, r, path);
            });
          },
      .clear = [this] { m_afterPh->clear(); },
      .show = [this] { ShowResult(m_afterPh, m_addition.phText); },
      .resetStep = [this] { m_afterPh->clear(); },
      .fields = {},  // set once the fields are made
  });
  const Group after = addGroup(groups, tr("After Reaction"));
  QGridLayout* afterGrid = after.grid;
  // These fields are given m_after, so the step has to exist before they are made; this is why its
  // field list is filled in only afterwards.
  m_added = makeFormulaField(m_after);
  m_moles = makeNumberField(m_after);
  m_volume = makeNumberField(m_after);
  m_units = makeVolumeUnits();
  m_afterPh = makeResultField();
  row = addFormulaRow(afterGrid, 0, base ? tr("Add Acid:") : tr("Add Base:"), m_added,
                      base ? tr("(e.g. HCl)") : tr("(e.g. NaOH)"));
  addRow(afterGrid, row++, tr("Moles:"), m_moles);
  addRow(afterGrid, row++, tr("Solution Volume:"), m_volume, m_units);
  addRow(afterGrid, row++, tr("pH Scale:"), m_afterPh);
  closeGroup(after, m_after->calculate, m_after->reset);
  m_after->fields = {m_volume, m_added, m_moles};
  setInputFields({m_weak, m_concentration, m_constant, m_salt, m_saltConcentration});
  setFocusProxy(m_weak);
}

// Original Reset: the Original fields, both results, the After Reaction
// fields, and the buffer After Reaction would work on.
void AcidBufferForm::resetInputs() {
  m_weak->clear();
  m_salt->clear();
  m_added->clear();
  for (QLineEdit* field : {m_concentration, m_constant, m_saltConcentration, m_moles, m_volume})
    field->clear();
  // Index 1 is the volume unit list's choice after Reset.
  m_units->setCurrentIndex(1);
  m_afterPh->clear();
  // An empty BufferState makes the After step's ready check fail again, so the next After Reaction
  // needs a fresh Original calculation.
  m_buffer = tavilor::BufferState{};
  // Forgets the page After Reaction would append to.
  m_originalPage.clear();
}

void AcidBufferForm::clearOutputs() {
  m_ph->clear();
  m_afterPh->clear();
}

bool AcidBufferForm::inputsReady() const {
  return !m_weak->isEmpty() && !m_salt->isEmpty() && !text(m_concentration).empty() &&
         !text(m_constant).empty() && !text(m_saltConcentration).empty();
}

int AcidBufferForm::callEngine(const std::string& pagePath) {
  const std::string input = join({markup(m_weak), typed(m_concentration), typed(m_constant), markup(m_salt),
                                  typed(m_saltConcentration)});
  // m_base selects the weak-base case, in which the salt and the added acid are read the other way
  // round.
  const int code = tavilor::CalcBuffer(input, m_base, m_buffer, pagePath);
  // The page path is kept only on code 0, so a failed Original leaves After Reaction pointing at
  // the last page that did succeed.
  if (code == 0) m_originalPage = QFile::decodeName(pagePath.c_str());
  return code;
}

void AcidBufferForm::showOutputs() {
  ShowResult(m_ph, m_buffer.phText);
}

BaseBufferForm::BaseBufferForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : AcidBufferForm(module, subPage, true, parent) {}

}  // namespace tavilor::ui
