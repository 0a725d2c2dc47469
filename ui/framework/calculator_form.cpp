#include "ui/framework/calculator_form.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/pages/temp_folder.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/product.h"
#include "ui/framework/settings.h"
#include "ui/widgets/fault_frame.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

namespace tavilor::ui {

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

namespace {

// A readable line length for the form: fields wider than this help nobody,
// and the room goes to the page view instead. In average characters, so it
// scales with the font and the screen.
constexpr int kFormWidthInCharacters = 140;
// Rows a result list shows at least.
constexpr int kResultRows = 3;

// How to type what the formula check refused, after its message.
QString FormulaTypingHint() {
  if (AutomaticScripts()) {
    return QCoreApplication::translate(
        "tavilor::ui::CalculatorForm",
        "Type a subscript as a digit right after the symbol or bracket (H2O, Ca(OH)2), a charge after ^ "
        "(SO4^2-, Fe^3+) or a single + or - right after the formula (Na+). Arrow Down and Arrow Up type a "
        "subscript or superscript by hand.");
  }
  return QCoreApplication::translate(
      "tavilor::ui::CalculatorForm",
      "Press Arrow Down before each subscript digit and Arrow Up before each charge (water: H, Arrow Down, "
      "2, O), or switch on View > Automatic Subscripts to type H2O as it is.");
}

// Puts the caret of a text field at `position` (clamped to its text).
void PlaceCaretIn(QWidget* field, int position) {
  if (position < 0) return;
  if (auto* formula = qobject_cast<FormulaEdit*>(field)) {
    formula->setCaretPosition(std::min(position, static_cast<int>(formula->content().size())));
  } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->setCursorPosition(std::min(position, static_cast<int>(line->text().size())));
  }
}

bool TakesTabs(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
}

}  // namespace

CalculatorForm::CalculatorForm(const ModuleRecord& module, const ModuleRecord* subPage, QWidget* parent)
    : ModulePage(module, subPage, parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_splitter = new QSplitter(Qt::Vertical, this);
  m_splitter->setChildrenCollapsible(false);
  outer->addWidget(m_splitter);

  // The form scrolls rather than squeezing the page view out of a small window.
  m_upper = new QScrollArea(m_splitter);
  m_upper->setWidgetResizable(true);
  m_upper->setFrameShape(QFrame::NoFrame);
  m_upper->setFocusPolicy(Qt::NoFocus);
  auto* top = new QWidget;
  auto* centre = new QHBoxLayout(top);
  // Little room above and below: at 800 x 600 every line counts.
  const QMargins margins = centre->contentsMargins();
  centre->setContentsMargins(margins.left(), margins.top() / 2, margins.right(), margins.bottom() / 2);
  auto* content = new QWidget(top);
  content->setMaximumWidth(content->fontMetrics().averageCharWidth() * kFormWidthInCharacters);
  centre->addWidget(content, 1);
  centre->addStretch(0);
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  m_formColumn = new QVBoxLayout;
  m_formArea = new QWidget(content);
  m_formColumn->addWidget(m_formArea);

  // A failure, beside the fields it is about.
  m_faultBox = new QWidget(content);
  auto* faultRow = new QHBoxLayout(m_faultBox);
  faultRow->setContentsMargins(0, 0, 0, 0);
  m_faultIcon = new QLabel(m_faultBox);
  const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  m_faultIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
  m_faultIcon->setAlignment(Qt::AlignTop);
  m_faultLabel = new QLabel(m_faultBox);
  m_faultLabel->setObjectName(QStringLiteral("faultMessage"));
  m_faultLabel->setWordWrap(true);
  m_faultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_faultLabel->setTextFormat(Qt::PlainText);
  faultRow->addWidget(m_faultIcon, 0, Qt::AlignTop);
  faultRow->addWidget(m_faultLabel, 1);
  m_faultBox->hide();
  m_formColumn->addWidget(m_faultBox);
  row->addLayout(m_formColumn, 1);

  auto* buttons = new QVBoxLayout;
  m_calculate = new QPushButton(tr("&Calculate"), content);
  m_reset = new QPushButton(tr("&Reset"), content);
  m_calculate->setDefault(false);
  m_calculate->setAutoDefault(false);
  m_reset->setAutoDefault(false);
  buttons->addWidget(m_calculate);
  buttons->addWidget(m_reset);

  m_modeBox = new QGroupBox(tr("Input Option"), content);
  auto* modes = new QVBoxLayout(m_modeBox);
  m_modeButtons = new QButtonGroup(this);
  const std::pair<const char*, int> modeButtons[] = {
      {"Normal", KIND_NORMAL}, {"Subscript", KIND_SUBSCRIPT}, {"Superscript", KIND_SUPERSCRIPT}};
  for (const auto& [text, kind] : modeButtons) {
    auto* button = new QRadioButton(tr(text), m_modeBox);
    // Reached with Tab; a click leaves the focus in the formula edit.
    button->setFocusPolicy(Qt::TabFocus);
    m_modeButtons->addButton(button, kind);
    modes->addWidget(button);
  }
  m_modeButtons->button(KIND_NORMAL)->setChecked(true);
  m_modeBox->hide();
  buttons->addWidget(m_modeBox);
  buttons->addStretch(1);
  row->addLayout(buttons);
  m_upper->setWidget(top);

  m_faultFrame = new FaultFrame(this);

  m_page = new HtmlView(m_splitter);
  routeChapterLinks(m_page);
  m_splitter->setStretchFactor(0, 0);
  m_splitter->setStretchFactor(1, 1);

  connect(m_calculate, &QPushButton::clicked, this, [this] { calculate(); });
  connect(m_reset, &QPushButton::clicked, this, [this] { reset(); });
  connect(m_modeButtons, &QButtonGroup::idClicked, this, [this](int kind) { setInputMode(kind); });
  connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_splitChosen = true; });
}

CalculatorForm::~CalculatorForm() = default;

void CalculatorForm::calculate() {
  if (!m_calculate->isEnabled()) return;
  // No answer may stand next to input it did not come from.
  clearFault();
  clearOutputs();
  if (m_results) m_results->clear();
  if (const MissingInput missing = missingInput(); !missing.prompt.isEmpty()) {
    showFormMessage(missing.prompt, missing.field);
    return;
  }
  const QString path = newSolutionPagePath();
  if (callEngine(QFile::encodeName(path).toStdString()) != 0) {
    showEngineMessage();
    return;
  }
  showOutputs();
  fillResultList();
  showPage(path);
}

void CalculatorForm::setInputMode(int kind) {
  if (QAbstractButton* button = m_modeButtons->button(kind)) button->setChecked(true);
  if (m_formula) {
    m_formula->setInputMode(kind);
    // A mode chosen with the mouse applies to the formula edit; one chosen
    // with the keyboard among the buttons leaves the focus there.
    const QAbstractButton* button = m_modeButtons->button(kind);
    if (!button || !button->hasFocus()) m_formula->setFocus();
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
  clearFault();
  clearOutputs();
  if (m_results) m_results->clear();
  if (m_formula) {
    m_modeButtons->button(KIND_NORMAL)->setChecked(true);
    m_formula->setInputMode(KIND_NORMAL);
  }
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
  orderTabs();
  fitSplitter();
  if (m_formula) m_formula->setFocus();
}

int CalculatorForm::inputModeButton() const {
  return m_modeButtons->checkedId();
}

QString CalculatorForm::faultText() const {
  return m_faultBox->isHidden() ? QString() : m_faultLabel->text();
}

QWidget* CalculatorForm::markedField() const {
  return m_faultFrame->field();
}

QWidget* CalculatorForm::upperPart() const {
  return m_upper;
}

bool CalculatorForm::inputsReady() const {
  return m_formula == nullptr || !m_formula->isEmpty();
}

void CalculatorForm::setInputFields(const QList<QWidget*>& fields) {
  m_inputFields = fields;
}

QWidget* CalculatorForm::faultField(const tavilor::FaultPlace& place) {
  if (place.field < 0 || place.field >= m_inputFields.size()) return nullptr;
  return m_inputFields[place.field];
}

QTreeWidget* CalculatorForm::resultList() {
  if (!m_results) {
    m_results = new QTreeWidget(m_formArea->parentWidget());
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAlternatingRowColors(true);
    // Columns stay side by side at their contents' width, numbers readable
    // against their labels however wide the window.
    m_results->header()->setStretchLastSection(false);
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    const int rowHeight = m_results->fontMetrics().height() + 6;
    m_results->setMinimumHeight(m_results->header()->sizeHint().height() + kResultRows * rowHeight +
                                2 * m_results->frameWidth());
    m_formColumn->insertWidget(m_formColumn->indexOf(m_faultBox) + 1, m_results, 1);
    m_results->show();  // now, not later, so the form's height counts it
  }
  return m_results;
}

void CalculatorForm::attachFormulaEdit(FormulaEdit* edit) {
  m_formula = edit;
  m_modeBox->show();
  edit->setMoleculeListPath(MoleculeListPath());
  connect(edit, &FormulaEdit::inputModeChanged, this, [this](int kind) {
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
  const tavilor::FaultPlace place = tavilor::GetFaultPlace();
  QString text = QString::fromLatin1(tavilor::GetEngineMessage());
  if (tavilor::GetEngineStatus() == tavilor::kStatusIllegalFormulaChar) text += u'\n' + FormulaTypingHint();
  showFault(text, faultField(place), place.position);
}

void CalculatorForm::showFormMessage(const QString& text, QWidget* field) {
  showFault(text, field, -1);
}

void CalculatorForm::showFault(const QString& text, QWidget* field, int position) {
  clearFault();  // one failure at a time
  m_faultLabel->setText(text);
  QPalette pal = m_faultLabel->palette();
  pal.setColor(QPalette::WindowText, FaultColor(palette()));
  m_faultLabel->setPalette(pal);
  m_faultBox->show();
  m_faultFrame->setField(field);
  // Editing the marked field takes the mark and the message away.
  const auto edited = [this] { clearFault(); };
  if (auto* formula = qobject_cast<FormulaEdit*>(field)) {
    m_fieldEdited = connect(formula, &FormulaEdit::contentChanged, this, edited);
  } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
    m_fieldEdited = connect(line, &QLineEdit::textEdited, this, edited);
  } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
    m_fieldEdited = connect(combo, &QComboBox::currentIndexChanged, this, edited);
  } else if (auto* view = qobject_cast<QAbstractItemView*>(field); view && view->model()) {
    m_fieldEdited = connect(view->model(), &QAbstractItemModel::dataChanged, this, edited);
  }
  if (m_initialised) fitSplitter();  // room for the message
  if (field) {
    field->setAccessibleDescription(text);
    field->setFocus(Qt::OtherFocusReason);
    PlaceCaretIn(field, position);
  }
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProductName), text, QMessageBox::Ok, this);
  box.exec();
  // The box took the focus; the field gets it back with its caret in place.
  if (field) {
    if (!isActiveWindow()) window()->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    PlaceCaretIn(field, position);
  }
}

void CalculatorForm::clearFault() {
  disconnect(m_fieldEdited);
  if (QWidget* field = m_faultFrame->field()) field->setAccessibleDescription({});
  m_faultFrame->setField(nullptr);
  m_faultLabel->clear();
  if (m_faultBox->isHidden()) return;
  m_faultBox->hide();
  if (m_initialised) fitSplitter();
}

// Fields first, in the order the form gave, then the form's other controls
// as they stand, the input mode buttons, Calculate, Reset, the result list
// and the page view.
void CalculatorForm::orderTabs() {
  QList<QWidget*> order;
  for (QWidget* field : m_inputFields) {
    if (TakesTabs(field)) order.append(field);
  }
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (m_formArea->isAncestorOf(w) && TakesTabs(w) && !order.contains(w)) order.append(w);
  }
  if (m_formula) {
    for (QAbstractButton* button : m_modeButtons->buttons()) order.append(button);
  }
  order.append({m_calculate, m_reset});
  if (m_results) order.append(m_results);
  order.append(m_page);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The form keeps the height it needs; the page view gets the rest, and at
// least a third of the window.
void CalculatorForm::fitSplitter() {
  if (m_splitChosen) return;
  // Fields a form added since the last layout pass must count; the pass may
  // resize this form (and fit it) on the way, so the height is read after it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const int total = m_splitter->height();
  if (total <= 0) return;
  const int wanted = m_upper->widget()->sizeHint().height() + 2 * m_upper->frameWidth();
  const int pageAtLeast = std::max(window()->height() / 3, m_page->minimumSizeHint().height());
  const int upper = std::max(std::min(wanted, total - pageAtLeast - m_splitter->handleWidth()), 0);
  m_splitter->setSizes({upper, total - upper - m_splitter->handleWidth()});
}

void CalculatorForm::showEvent(QShowEvent* event) {
  ModulePage::showEvent(event);
  initialUpdate();
}

void CalculatorForm::resizeEvent(QResizeEvent* event) {
  ModulePage::resizeEvent(event);
  if (m_initialised) fitSplitter();
}

// ---------------------------------------------------------------------------

PlainTab::PlainTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : ModulePage(module, &subPage, parent), m_layout(new QVBoxLayout(this)) {}

}  // namespace tavilor::ui
