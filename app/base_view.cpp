/*
 * CBaseView builds the shared calculator frame: a vertical splitter holding the form column and
 * buttons above the page view. Calculate asks the subclass's CallEngine to write a solution page
 * at a fresh path. On success it runs ClearOutputs, ShowOutputs and FillResultList, then shows
 * that page; on failure it shows the engine's message and leaves the form as it was. Reset, and
 * the first show through InitialUpdate, return the form to its guide page. The optional formula
 * edit and the mode radio buttons are kept in step both ways, because the button ids are the KIND_
 * values. CSubPagesForm holds child forms in tabs and passes menu, sub-page and enable requests to
 * the current tab.
 */
#include "base_view.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "application_info.h"
#include "folders.h"
#include "html_view.h"
#include "pages/engine_status.h"
#include "pages/temp_folder.h"
#include "widgets/super_edit.h"

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

CBaseView::CBaseView(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord* subPage,
                     QWidget* parent)
    : CModulePage(module, subPage, parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setChildrenCollapsible(false);
  outer->addWidget(splitter);

  auto* top = new QWidget(splitter);
  auto* row = new QHBoxLayout(top);
  m_formColumn = new QVBoxLayout;
  m_formArea = new QWidget(top);
  m_formColumn->addWidget(m_formArea, 1);
  row->addLayout(m_formColumn, 1);

  auto* buttons = new QVBoxLayout;
  m_calculate = new QPushButton(tr("&Calculate"), top);
  m_reset = new QPushButton(tr("&Reset"), top);
  // No button takes Enter by default. Enter in the watched edits reaches Calculate through their
  // own returnPressed connections.
  m_calculate->setDefault(false);
  m_calculate->setAutoDefault(false);
  m_reset->setAutoDefault(false);
  buttons->addWidget(m_calculate);
  buttons->addWidget(m_reset);

  m_modeBox = new QGroupBox(tr("Input Option"), top);
  auto* modes = new QVBoxLayout(m_modeBox);
  m_modeButtons = new QButtonGroup(this);
  // Each button's id is its KIND_ value, so checkedId() and idClicked hand back the input kind
  // directly.
  const std::pair<const char*, int> modeButtons[] = {
      {"Normal", KIND_NORMAL}, {"Subscript", KIND_SUBSCRIPT}, {"Superscript", KIND_SUPERSCRIPT}};
  for (const auto& [text, kind] : modeButtons) {
    auto* button = new QRadioButton(tr(text), m_modeBox);
    button->setFocusPolicy(Qt::NoFocus);  // typing stays in the formula edit
    m_modeButtons->addButton(button, kind);
    modes->addWidget(button);
  }
  m_modeButtons->button(KIND_NORMAL)->setChecked(true);
  // Stays hidden until AttachFormulaEdit, so forms without a formula edit show no mode buttons.
  m_modeBox->hide();
  buttons->addWidget(m_modeBox);
  buttons->addStretch(1);
  row->addLayout(buttons);

  m_page = new CWebBrowserCtrl(splitter);
  routeChapterLinks(m_page);
  // The form keeps its natural height and the page view takes any extra height.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);

  connect(m_calculate, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(m_reset, &QPushButton::clicked, this, [this] { Reset(); });
  connect(m_modeButtons, &QButtonGroup::idClicked, this, [this](int kind) { SetInputMode(kind); });
}

CBaseView::~CBaseView() = default;

void CBaseView::Calculate() {
  // The guard also covers Enter in an edit, which calls Calculate without going through the
  // disabled button.
  if (!m_calculate->isEnabled()) return;
  const QString path = GetPagePath(0);
  // The path is encoded as a local file name for the engine. On failure, outputs, results and the
  // shown page stay as they were.
  if (CallEngine(QFile::encodeName(path).toStdString()) != 0) {
    ShowEngineMessage();
    return;
  }
  // Old outputs are cleared before the new ones are shown, then the result list is filled, then
  // the solution page is shown.
  ClearOutputs();
  ShowOutputs();
  FillResultList();
  ShowPage(path);
}

// Called from a button click. It checks the matching button, changes the edit's mode only if it
// differs, and gives focus back to the edit, since the buttons never take focus.
void CBaseView::SetInputMode(int kind) {
  if (QAbstractButton* button = m_modeButtons->button(kind)) button->setChecked(true);
  if (m_formula) {
    if (m_formula->inputMode() != kind) m_formula->setInputMode(kind);
    m_formula->setFocus();
  }
}

void CBaseView::EnableCalculate(bool enable) {
  m_calculate->setEnabled(enable);
}

// The base version only enables Calculate; CSubPagesForm also passes the request to its current
// tab.
void CBaseView::ForwardEnableRequest(bool enable) {
  EnableCalculate(enable);
}

void CBaseView::SetFormula(const tavilor::MarkedText& formula) {
  if (m_formula) m_formula->setContent(formula);
}

// Flag 1 gives the form's guide page. Any other value asks the engine for a new solution-page
// path.
QString CBaseView::GetPagePath(int flag) {
  if (flag == 1) return tavilor::app::GuidePagePath(guideName());
  return QFile::decodeName(tavilor::GetPagePath().c_str());
}

// Results are cleared before Calculate's state is re-checked, and the guide page is shown last.
void CBaseView::Reset() {
  ResetInputs();
  ClearOutputs();
  if (m_results) m_results->clear();
  EnableCalculate(InputsReady());
  ShowPage(GetPagePath(1));
}

bool CBaseView::ShowPage(const QString& path) {
  // PageShown runs whether or not the page loaded.
  const bool shown = m_page->ShowPage(path);
  PageShown();
  return shown;
}

void CBaseView::InitialUpdate() {
  // Later shows, such as returning to a module, keep the inputs as they are.
  if (m_initialised) return;
  m_initialised = true;
  // Result columns are set up once, before the first Reset.
  SetupResultColumns();
  Reset();
  if (m_formula) m_formula->setFocus();
}

int CBaseView::inputModeButton() const {
  return m_modeButtons->checkedId();
}

bool CBaseView::InputsReady() const {
  // With no formula edit this is always true unless a subclass overrides it.
  return m_formula == nullptr || !m_formula->isEmpty();
}

QTreeWidget* CBaseView::resultList() {
  // Made on first use and added under the form area with the same stretch, so the two share the
  // column's height.
  if (!m_results) {
    m_results = new QTreeWidget(this);
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->header()->setStretchLastSection(true);
    m_formColumn->addWidget(m_results, 1);
  }
  return m_results;
}

// Shows the mode box and ties the edit to it, to Calculate's enabled state and to Enter.
void CBaseView::AttachFormulaEdit(CSuperEdit* edit) {
  m_formula = edit;
  m_modeBox->show();
  edit->setMoleculeListPath(tavilor::app::MoleculeListPath());
  connect(edit, &CSuperEdit::inputModeChanged, this, [this](int kind) {
    // setChecked does not emit idClicked, so a mode change in the edit does not loop back into
    // SetInputMode.
    if (QAbstractButton* button = m_modeButtons->button(kind)) button->setChecked(true);
  });
  // The edit reports whether it is non-empty, and that directly enables or disables Calculate.
  connect(edit, &CSuperEdit::contentChanged, this, [this](bool nonEmpty) { ForwardEnableRequest(nonEmpty); });
  connect(edit, &CSuperEdit::returnPressed, this, [this] { Calculate(); });
}

void CBaseView::WatchInput(QLineEdit* edit) {
  connect(edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
  // Any text change re-checks InputsReady, which a form overrides to test its own line edits.
  connect(edit, &QLineEdit::textChanged, this, [this] { UpdateCalculateEnabled(); });
}

void CBaseView::UpdateCalculateEnabled() {
  EnableCalculate(InputsReady());
}

void CBaseView::ShowEngineMessage() {
  ShowFormMessage(QString::fromLatin1(tavilor::GetEngineMessage()));
}

void CBaseView::ShowFormMessage(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(tavilor::app::kProductName), text,
                  QMessageBox::Ok, this);
  box.exec();
}

void CBaseView::showEvent(QShowEvent* event) {
  CModulePage::showEvent(event);
  // The base show event runs first, then the one-time setup.
  InitialUpdate();
}

// ---------------------------------------------------------------------------

CFormViewPage::CFormViewPage(const tavilor::app::ModuleRecord& module,
                             const tavilor::app::ModuleRecord& subPage, QWidget* parent)
    : CModulePage(module, &subPage, parent), m_layout(new QVBoxLayout(this)) {}

// ---------------------------------------------------------------------------

CSubPagesForm::CSubPagesForm(const tavilor::app::ModuleRecord& module, QWidget* parent)
    : CBaseView(module, nullptr, parent) {
  auto* layout = new QVBoxLayout(formArea());
  layout->setContentsMargins(0, 0, 0, 0);
  m_tabs = new QTabWidget(formArea());
  layout->addWidget(m_tabs);
  // moduleMenu comes from the current tab, so switching tabs announces a new menu.
  connect(m_tabs, &QTabWidget::currentChanged, this, [this] { emit moduleMenuChanged(); });
}

void CSubPagesForm::addChildForm(CModulePage* form) {
  m_children.push_back(form);
  const tavilor::app::ModuleRecord* record = form->subPageRecord();
  // The tab is titled with the sub-page name, or with the module name when the child has no
  // sub-page record. The child's module requests are relayed signal to signal.
  m_tabs->addTab(form, record ? record->name : form->moduleRecord().name);
  connect(form, &CModulePage::moduleRequested, this, &CModulePage::moduleRequested);
}

void CSubPagesForm::ForwardEnableRequest(bool enable) {
  EnableCalculate(enable);
  // Only tabs that are CBaseView forms receive the request; plain CFormViewPage tabs get nothing.
  if (auto* child = qobject_cast<CBaseView*>(m_tabs->currentWidget())) child->ForwardEnableRequest(enable);
}

QString CSubPagesForm::currentSubPageName() const {
  const auto* child = qobject_cast<CModulePage*>(m_tabs->currentWidget());
  // Empty when the current tab is not a module page or has no sub-page record.
  if (!child || !child->subPageRecord()) return {};
  return child->subPageRecord()->name;
}

bool CSubPagesForm::selectSubPage(const QString& name) {
  // Both sides are compared through FileNamePart. The first match becomes the current tab; with no
  // match the result is false and the tab stays as it was.
  const QString wanted = tavilor::app::FileNamePart(name);
  for (int i = 0; i < m_children.size(); ++i) {
    const tavilor::app::ModuleRecord* record = m_children[i]->subPageRecord();
    if (record && tavilor::app::FileNamePart(record->name) == wanted) {
      m_tabs->setCurrentWidget(m_children[i]);
      return true;
    }
  }
  return false;
}

QMenu* CSubPagesForm::moduleMenu() {
  auto* child = qobject_cast<CModulePage*>(m_tabs->currentWidget());
  return child ? child->moduleMenu() : nullptr;
}
