#include "ui/framework/calculator_form.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/product.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

namespace tavilor::ui {

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

CalculatorForm::CalculatorForm(const ModuleRecord& module, const ModuleRecord* subPage, QWidget* parent)
    : ModulePage(module, subPage, parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setChildrenCollapsible(false);
  outer->addWidget(splitter);
  m_splitter = splitter;

  auto* top = new QWidget(splitter);
  auto* row = new QHBoxLayout(top);
  m_formColumn = new QVBoxLayout;
  m_formArea = new QWidget(top);
  m_formColumn->addWidget(m_formArea, 1);
  row->addLayout(m_formColumn, 1);

  auto* buttons = new QVBoxLayout;
  m_calculate = new QPushButton(tr("&Calculate"), top);
  m_reset = new QPushButton(tr("&Reset"), top);
  m_calculate->setDefault(false);
  m_calculate->setAutoDefault(false);
  m_reset->setAutoDefault(false);
  buttons->addWidget(m_calculate);
  buttons->addWidget(m_reset);

  m_modeBox = new QGroupBox(tr("Input Option"), top);
  auto* modes = new QVBoxLayout(m_modeBox);
  m_modeButtons = new QButtonGroup(this);
  const std::pair<const char*, int> modeButtons[] = {
      {"Normal", KIND_NORMAL}, {"Subscript", KIND_SUBSCRIPT}, {"Superscript", KIND_SUPERSCRIPT}};
  for (const auto& [text, kind] : modeButtons) {
    auto* button = new QRadioButton(tr(text), m_modeBox);
    button->setFocusPolicy(Qt::NoFocus);  // typing stays in the formula edit
    m_modeButtons->addButton(button, kind);
    modes->addWidget(button);
  }
  m_modeButtons->button(KIND_NORMAL)->setChecked(true);
  m_modeBox->hide();
  buttons->addWidget(m_modeBox);
  buttons->addStretch(1);
  row->addLayout(buttons);

  m_page = new HtmlView(splitter);
  routeChapterLinks(m_page);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);

  connect(m_calculate, &QPushButton::clicked, this, [this] { calculate(); });
  connect(m_reset, &QPushButton::clicked, this, [this] { reset(); });
  connect(m_modeButtons, &QButtonGroup::idClicked, this, [this](int kind) { setInputMode(kind); });
}

CalculatorForm::~CalculatorForm() = default;

void CalculatorForm::calculate() {
  if (!m_calculate->isEnabled()) return;
  runCalculation(
      newSolutionPagePath(), [this](const std::string& path) { return callEngine(path); },
      [this] {
        clearOutputs();
        showOutputs();
        fillResultList();
      });
}

bool CalculatorForm::runCalculation(const QString& pagePath,
                                    const std::function<int(const std::string&)>& engine,
                                    const std::function<void()>& show) {
  if (engine(QFile::encodeName(pagePath).toStdString()) != 0) {
    showEngineMessage();
    return false;
  }
  show();
  showPage(pagePath);
  return true;
}

void CalculatorForm::setPageCompanion(QWidget* companion) {
  auto* row = new QSplitter(Qt::Horizontal);
  row->setChildrenCollapsible(false);
  m_splitter->insertWidget(m_splitter->indexOf(m_page), row);
  row->addWidget(companion);
  row->addWidget(m_page);
  row->setStretchFactor(0, 0);
  row->setStretchFactor(1, 1);
  m_splitter->setStretchFactor(1, 1);
}

void CalculatorForm::setInputMode(int kind) {
  if (QAbstractButton* button = m_modeButtons->button(kind)) button->setChecked(true);
  if (m_formula) {
    if (m_formula->inputMode() != kind) m_formula->setInputMode(kind);
    m_formula->setFocus();
  }
}

void CalculatorForm::enableCalculate(bool enable) {
  m_calculate->setEnabled(enable);
}

void CalculatorForm::forwardEnableRequest(bool enable) {
  enableCalculate(enable);
}

void CalculatorForm::setFormula(const tavilor::MarkedText& formula) {
  if (m_formula) m_formula->setContent(formula);
}

QString CalculatorForm::newSolutionPagePath() {
  return QFile::decodeName(tavilor::GetPagePath().c_str());
}

QString CalculatorForm::guidePagePath() const {
  return GuidePagePath(guideName());
}

void CalculatorForm::reset() {
  resetInputs();
  clearOutputs();
  if (m_results) m_results->clear();
  enableCalculate(inputsReady());
  showPage(guidePagePath());
}

bool CalculatorForm::showPage(const QString& path) {
  const bool shown = m_page->showPage(path);
  pageShown();
  return shown;
}

void CalculatorForm::initialUpdate() {
  if (m_initialised) return;
  m_initialised = true;
  setupResultColumns();
  reset();
  if (m_formula) m_formula->setFocus();
}

int CalculatorForm::inputModeButton() const {
  return m_modeButtons->checkedId();
}

bool CalculatorForm::inputsReady() const {
  return m_formula == nullptr || !m_formula->isEmpty();
}

QTreeWidget* CalculatorForm::resultList() {
  if (!m_results) {
    m_results = new QTreeWidget(this);
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->header()->setStretchLastSection(true);
    m_formColumn->addWidget(m_results, 1);
  }
  return m_results;
}

void CalculatorForm::attachFormulaEdit(FormulaEdit* edit) {
  if (!m_formula) m_formula = edit;
  m_modeBox->show();
  edit->setMoleculeListPath(MoleculeListPath());
  edit->installEventFilter(this);
  connect(edit, &FormulaEdit::inputModeChanged, this, [this, edit](int kind) {
    if (edit != m_formula) return;
    if (QAbstractButton* button = m_modeButtons->button(kind)) button->setChecked(true);
  });
  connect(edit, &FormulaEdit::contentChanged, this,
          [this](bool nonEmpty) { forwardEnableRequest(nonEmpty); });
  connect(edit, &FormulaEdit::returnPressed, this, [this] { calculate(); });
}

void CalculatorForm::watchInput(QLineEdit* edit) {
  connect(edit, &QLineEdit::returnPressed, this, [this] { calculate(); });
  connect(edit, &QLineEdit::textChanged, this, [this] { updateCalculateEnabled(); });
}

void CalculatorForm::updateCalculateEnabled() {
  enableCalculate(inputsReady());
}

void CalculatorForm::showEngineMessage() {
  showFormMessage(QString::fromLatin1(tavilor::GetEngineMessage()));
}

void CalculatorForm::showFormMessage(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProductName), text, QMessageBox::Ok, this);
  box.exec();
}

bool CalculatorForm::eventFilter(QObject* watched, QEvent* event) {
  // The mode buttons follow the formula edit the user is typing in.
  if (event->type() == QEvent::FocusIn) {
    if (auto* edit = qobject_cast<FormulaEdit*>(watched); edit && edit != m_formula) {
      m_formula = edit;
      if (QAbstractButton* button = m_modeButtons->button(edit->inputMode())) button->setChecked(true);
    }
  }
  return ModulePage::eventFilter(watched, event);
}

void CalculatorForm::showEvent(QShowEvent* event) {
  ModulePage::showEvent(event);
  initialUpdate();
}

// ---------------------------------------------------------------------------

PlainTab::PlainTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : ModulePage(module, &subPage, parent), m_layout(new QVBoxLayout(this)) {}

}  // namespace tavilor::ui
