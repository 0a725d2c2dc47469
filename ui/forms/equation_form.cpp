/*
 * Holds the equation module: one formula input, a strip with the balanced result, and a list of
 * rows kept in m_rows and mirrored into the QTreeWidget by fillList. Balance calls the balancer
 * directly and writes no page; the wizard is another way to produce a result, shown in the same
 * strip. Add and Update copy the input's markup and whatever result is shown into m_rows. Any
 * change to the list sets m_modified, which controls Save and the save questions asked by New
 * Table, Open and closing. Files go through ParseEquationList and WriteEquationList, and m_file
 * holds the current path.
 */
#include "ui/forms/equation_form.h"

#include <cmath>

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/equations/balancer.h"
#include "engine/pages/engine_status.h"
#include "ui/forms/balance_wizard.h"
#include "ui/forms/form_fields.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/product.h"
#include "ui/framework/settings.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/marked_text_delegate.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

using tavilor::EquationListRow;
using tavilor::MarkedText;

namespace {

// Indexes of the list's columns, in the header order used by setupResultColumns.
enum Column { kItem, kOriginal, kBalanced, kComment };

// Cells that are not edited in place.
class ReadOnlyDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Every row item is editable, so a null editor is what keeps the item number from being edited.
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return nullptr;
  }
};

class MarkedCellDelegate : public MarkedTextDelegate {
 public:
  using MarkedTextDelegate::MarkedTextDelegate;
  // Draws the original and balanced equations as marked text but lets neither be edited; only the
  // comment column keeps the default editor.
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return nullptr;
  }
};

QString FromUtf8(const std::string& text) {
  // Comments are held as UTF-8 bytes; passing the size decodes the whole string.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

EquationForm::EquationForm(const ModuleRecord& module, QWidget* parent)
    : CalculatorForm(module, nullptr, parent) {
  // The framework's Calculate and Reset buttons serve as Balance and Clear.
  calculateButton()->setText(tr("&Balance"));
  resetButton()->setText(tr("&Clear"));

  auto* layout = new QVBoxLayout(formArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(tr("Enter an Equation to be Balanced: "), formArea()));
  FormulaEdit* input = MakeFormulaInput(formArea());
  layout->addWidget(input);
  const std::string example = "( e.g. MnO`4`^-^+ H`2`O`2` + H^+^ = Mn^2+^ + O`2` + H`2`O )";
  // The example is written in the input's markup, so it is escaped and converted to HTML for the
  // label.
  auto* sample =
      new QLabel(QString::fromStdString(tavilor::MarkupToHtml(tavilor::HtmlEscape(example))), formArea());
  sample->setTextFormat(Qt::RichText);
  sample->setAutoFillBackground(true);
  sample->setBackgroundRole(QPalette::Button);
  sample->setForegroundRole(QPalette::ButtonText);
  sample->setMargin(3);
  layout->addWidget(sample);

  layout->addWidget(new QLabel(tr("The Balanced Equation:"), formArea()));
  // The balanced equation in red, at the input's size; readable on a dark palette too.
  m_result = MakeAnswerField(nullptr);
  m_result->setFontHeight(14);
  m_resultArea = new QScrollArea(formArea());
  m_resultArea->setWidget(m_result);
  // The result is not resized by the area; fitResult sets its width, so a long equation scrolls
  // sideways.
  m_resultArea->setWidgetResizable(false);
  m_resultArea->setFrameShape(QFrame::NoFrame);
  m_resultArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_resultArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Fixed at one line plus the scroll bar, so the form doesn't jump when the bar appears.
  m_resultArea->setFixedHeight(m_result->sizeHint().height() +
                               m_resultArea->horizontalScrollBar()->sizeHint().height());
  // Resizing the viewport runs fitResult through eventFilter.
  m_resultArea->viewport()->installEventFilter(this);
  layout->addWidget(m_resultArea);

  auto* row = new QHBoxLayout;
  m_wizard = new QPushButton(tr("Balance &Wizard..."), formArea());
  m_add = new QPushButton(tr("&Add Item"), formArea());
  m_update = new QPushButton(tr("&Update Item"), formArea());
  m_remove = new QPushButton(tr("&Remove Item"), formArea());
  m_item = new QPushButton(tr("&Item To Balance"), formArea());
  for (QPushButton* b : {m_wizard, m_add, m_update, m_remove, m_item}) {
    // With auto-default off, Enter in the input doesn't press these buttons.
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  row->addStretch(1);
  layout->addLayout(row);
  connect(m_wizard, &QPushButton::clicked, this, &EquationForm::runWizard);
  connect(m_add, &QPushButton::clicked, this, &EquationForm::addItem);
  connect(m_update, &QPushButton::clicked, this, &EquationForm::updateItem);
  connect(m_remove, &QPushButton::clicked, this, &EquationForm::removeItem);
  connect(m_item, &QPushButton::clicked, this, &EquationForm::itemToBalance);

  attachFormulaEdit(input);
  setInputFields({input});
  // A changed input makes the shown result stale: Add and Update never store it.
  connect(input, &FormulaEdit::contentChanged, this, [this] { clearOutputs(); });
  connect(input, &FormulaEdit::typingHelpRequested, this, &EquationForm::showTypingHelp);
  setFocusProxy(input);

  // The list is the form's own (the framework's result list is emptied by Clear).
  m_list = new QTreeWidget(formArea());
  m_list->setRootIsDecorated(false);
  layout->addWidget(m_list, 1);
  connect(m_list, &QTreeWidget::itemSelectionChanged, this, &EquationForm::updateCommands);
  connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int column) {
    // Activating a row loads it into the input, except on the comment column, where activation is
    // left to editing.
    if (column != kComment) itemToBalance();
  });
  connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // m_filling is set while fillList rebuilds, so a rebuild is not taken as an edit; only Comment
    // edits are copied back. Row indexes match m_rows because fillList adds the rows in order.
    if (m_filling || column != kComment) return;
    const int r = m_list->indexOfTopLevelItem(item);
    if (r < 0 || r >= static_cast<int>(m_rows.size())) return;
    m_rows[static_cast<std::size_t>(r)].comment = item->text(kComment).toStdString();
    setModified(true);
  });
  m_list->installEventFilter(this);
  m_list->setMinimumHeight(150);
  // The list is the module's working area: it takes most of the height, the guide the rest.
  if (auto* split = findChild<QSplitter*>()) {
    // The list gets three parts of the height and the guide one, when the framework has made a
    // splitter.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
  }
  // Sets the row buttons for the empty selection.
  updateCommands();
}

EquationForm::~EquationForm() = default;

// ---- Balance, Clear, Wizard -----------------------------------------------

int EquationForm::callEngine(const std::string&) {
  // The page path and the work record are ignored; only m_balanced is kept.
  tavilor::EquationWork work;
  return tavilor::BalanceEquation(formulaEdit()->content(), m_balanced, work);
}

// Balancing writes no page: the guide stays in the page view.
void EquationForm::calculate() {
  // The check stops the menu command from balancing while the button is disabled. The old result
  // is cleared first, so a failure shows no stale equation.
  if (!calculateButton()->isEnabled()) return;
  clearFault();
  clearOutputs();
  if (callEngine({}) != 0) {
    showEngineMessage();
  } else {
    showOutputs();
  }
  formulaEdit()->setFocus();
}

QWidget* EquationForm::faultField(const tavilor::FaultPlace&) {
  // Every fault is placed on the single input.
  return formulaEdit();
}

void EquationForm::showOutputs() {
  showBalanced(m_balanced);
}

void EquationForm::showBalanced(const MarkedText& balanced) {
  // Highlights are stripped before showing, and the width is refitted to the new equation.
  m_result->setContent(WithoutHighlight(balanced));
  fitResult();
}

void EquationForm::resetInputs() {
  formulaEdit()->clear();
}

void EquationForm::clearOutputs() {
  m_result->clear();
  fitResult();
}

void EquationForm::enableCalculate(bool enable) {
  CalculatorForm::enableCalculate(enable);
  // Wizard, Add and Update follow Balance's enabled state; Remove and Item To Balance follow the
  // selection in updateCommands.
  for (QPushButton* b : {m_wizard, m_add, m_update}) b->setEnabled(enable);
  updateCommands();
}

// The result box is as wide as its equation; the area scrolls when that is wider than the form.
void EquationForm::fitResult() {
  const MarkedTextPainter painter(m_result->font(), 14);
  // 24 pixels of margin are added; the field is never narrower than the viewport. A 500-pixel
  // equation in a 400-pixel viewport gives a 524-pixel field that scrolls.
  const int needed = static_cast<int>(std::ceil(painter.width(m_result->content()))) + 24;
  m_result->resize(std::max(needed, m_resultArea->viewport()->width()), m_result->sizeHint().height());
}

bool EquationForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_resultArea->viewport() && event->type() == QEvent::Resize) fitResult();
  // Delete in the list removes the row (an open comment editor has the key first).
  if (watched == m_list && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
    removeItem();
    // The key is consumed here, so the list doesn't also act on it.
    return true;
  }
  return CalculatorForm::eventFilter(watched, event);
}

void EquationForm::runWizard() {
  if (formulaEdit()->isEmpty()) return;
  std::optional<MarkedText> balanced;
  // When m_runWizard is set, it replaces the dialog.
  if (m_runWizard) {
    balanced = m_runWizard(formulaEdit()->content());
  } else {
    BalanceWizard wizard(formulaEdit()->content(), this);
    wizard.setWindowModality(Qt::WindowModal);
    connect(&wizard, &BalanceWizard::helpRequested, this, &ModulePage::helpTopicRequested);
    // A cancelled wizard, or an empty result, leaves the shown result as it was.
    if (wizard.exec() == QDialog::Accepted && !wizard.result().empty()) balanced = wizard.result();
  }
  if (balanced) showBalanced(*balanced);
  formulaEdit()->setFocus();
}

MarkedText EquationForm::balanceRequest(const MarkedText& equation) {
  tavilor::EquationWork work;
  MarkedText balanced;
  // On failure the engine's message is shown and an empty equation is returned; m_result is not
  // touched.
  if (tavilor::BalanceEquation(equation, balanced, work) != 0) {
    showEngineMessage();
    return {};
  }
  return balanced;
}

// ---- The list ---------------------------------------------------------------

void EquationForm::setupResultColumns() {
  m_list->setColumnCount(4);
  m_list->setHeaderLabels({tr("Item"), tr("Original Equation"), tr("Balanced Equation"), tr("Comment")});
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The triggers matter only for the comment column, since the other columns' delegates make no
  // editor.
  m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
  m_list->setUniformRowHeights(true);
  // Start widths of item, original, balanced and comment; the last column then stretches.
  const int widths[] = {40, 260, 300, 300};
  for (int c = 0; c < 4; ++c) m_list->setColumnWidth(c, widths[c]);
  m_list->header()->setStretchLastSection(true);
  const MarkedTextPainter painter(m_list->font(), 13);
  m_list->setItemDelegateForColumn(kItem, new ReadOnlyDelegate(m_list));
  m_list->setItemDelegateForColumn(kOriginal, new MarkedCellDelegate(painter, m_list, Qt::DisplayRole));
  m_list->setItemDelegateForColumn(kBalanced, new MarkedCellDelegate(painter, m_list, Qt::DisplayRole));
}

void EquationForm::showEvent(QShowEvent* event) {
  CalculatorForm::showEvent(event);
  // The sample list is loaded only on the first show.
  if (m_sampleLoaded) return;
  m_sampleLoaded = true;
  // The sample list opens with the module; it is not the user's file, so Save asks for a name.
  const QString sample = SampleListPath();
  // loadFile sets m_file; it is cleared again so the sample file is never overwritten by Save.
  if (QFileInfo::exists(sample) && loadFile(sample, false)) m_file.clear();
  setModified(false);
  formulaEdit()->setFocus();
}

void EquationForm::fillList() {
  m_filling = true;
  m_list->clear();
  const QColor blue(0, 0, 255);
  // Item number and comment in blue, original in black, balanced in red.
  const QColor colors[] = {blue, Qt::black, QColor(255, 0, 0), blue};
  // Made apart and added at once: one insertion for the whole list.
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(m_rows.size()));
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const EquationListRow& row = m_rows[r];
    // The item number is shown 1-based; the equations are decoded as Latin-1 and the comment as
    // UTF-8.
    auto* item = new QTreeWidgetItem({QString::number(static_cast<int>(r) + 1),
                                      QString::fromLatin1(row.original.c_str()),
                                      QString::fromLatin1(row.balanced.c_str()), FromUtf8(row.comment)});
    // Every cell is flagged editable; the delegates limit editing to the comment.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    for (int c = 0; c < 4; ++c) {
      item->setForeground(c, colors[c]);
      item->setBackground(c, Qt::white);
    }
    items.append(item);
  }
  // Clearing dropped the selection, so callers select a row again afterwards.
  m_list->addTopLevelItems(items);
  m_filling = false;
  updateCommands();
}

int EquationForm::selectedRow() const {
  const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
  // Selection is single, so the first selected item is the row; -1 means none.
  return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.front());
}

void EquationForm::selectRow(int row) {
  if (QTreeWidgetItem* item = m_list->topLevelItem(row)) {
    m_list->setCurrentItem(item);
    item->setSelected(true);
    m_list->scrollToItem(item);
  }
  updateCommands();
}

bool EquationForm::isDuplicate(const std::string& original, const std::string& balanced, int except) const {
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    // except skips one row index; -1 checks every row.
    if (static_cast<int>(r) == except) continue;
    if (tavilor::SameEquations(m_rows[r].original, m_rows[r].balanced, original, balanced)) return true;
  }
  return false;
}

void EquationForm::addItem() {
  if (formulaEdit()->isEmpty()) return;
  const std::string original = formulaEdit()->markup().toStdString();
  // The result is whatever the strip shows, which is empty after any change to the input, so a row
  // may hold no balanced equation.
  const std::string balanced = m_result->markup().toStdString();
  // A duplicate asks first, with Yes as the default button and no Cancel.
  if (isDuplicate(original, balanced, -1) &&
      ask(tr("This equation had already been added to the list. Do you want to add it again anyway?"),
          false) != Answer::kYes)
    return;
  m_rows.push_back({original, balanced, {}});
  fillList();
  selectRow(static_cast<int>(m_rows.size()) - 1);
  setModified(true);
}

void EquationForm::updateItem() {
  const int r = selectedRow();
  if (formulaEdit()->isEmpty()) return;
  if (r < 0) {
    message(tr("Choose the row to update in the list first."));
    return;
  }
  const std::string original = formulaEdit()->markup().toStdString();
  const std::string balanced = m_result->markup().toStdString();
  if (isDuplicate(original, balanced, -1) &&
      ask(tr("This equation is already in the list. Would you like to update it?"), false) != Answer::kYes)
    return;
  // Only the two equations are replaced; the row's comment is kept.
  m_rows[static_cast<std::size_t>(r)].original = original;
  m_rows[static_cast<std::size_t>(r)].balanced = balanced;
  fillList();
  selectRow(r);
  setModified(true);
}

void EquationForm::removeItem() {
  const int r = selectedRow();
  if (r < 0) return;
  if (ask(tr("Are you sure you want to delete this row?"), false) != Answer::kYes) return;
  m_rows.erase(m_rows.begin() + r);
  fillList();
  // An empty list counts as unmodified, so there is nothing to offer to save.
  if (m_rows.empty()) {
    setModified(false);
  } else {
    // Selects the row now at the same place, or the new last one. Removing row 4 of 4 selects
    // index 2.
    selectRow(std::min(r, static_cast<int>(m_rows.size()) - 1));
    setModified(true);
  }
}

void EquationForm::itemToBalance() {
  const int r = selectedRow();
  if (r < 0) return;
  const MarkedText original =
      FromMarkup(QString::fromLatin1(m_rows[static_cast<std::size_t>(r)].original.c_str()));
  // The input holds 255 characters: a longer cell would be cut without a word.
  if (original.size() > tavilor::kMarkedTextLimit) {
    // The engine's text for an input that is too long is reused as the message.
    message(QString::fromLatin1(tavilor::EngineMessageText(tavilor::kStatusInputTooLong).data()));
    return;
  }
  formulaEdit()->setContent(original);
  clearOutputs();
  // The content was set in code, so Balance is enabled here to match it.
  enableCalculate(!formulaEdit()->isEmpty());
  formulaEdit()->setFocus();
}

// ---- Files -------------------------------------------------------------------

void EquationForm::newTable() {
  if (m_rows.empty()) return;
  // Cancel, or a failed save, keeps the list.
  if (!saveBeforeLosing(tr("Would you like to save these items?"))) return;
  m_rows.clear();
  m_file.clear();
  fillList();
  setModified(false);
}

void EquationForm::open() {
  if (!saveBeforeLosing(tr("Would you like to save these items?"))) return;
  const QString path = chooseFile(false);
  if (!path.isEmpty()) loadFile(path, false);
}

void EquationForm::openAndAppend() {
  const QString path = chooseFile(false);
  if (!path.isEmpty()) loadFile(path, true);
}

bool EquationForm::loadFile(const QString& path, bool append) {
  const QString shown = QDir::toNativeSeparators(path);
  const std::string where = shown.toStdString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    message(QString::fromStdString(tavilor::ListFileMessage(tavilor::kStatusListFileNotOpened, where)));
    return false;
  }
  const QByteArray bytes = file.readAll();
  // Lists are UTF-8; an older one in Latin-1 keeps its accented comments.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  // A decoding error means the bytes are not valid UTF-8, so they are read again as Latin-1.
  if (utf8.hasError()) text = QString::fromLatin1(bytes);
  std::vector<EquationListRow> read;
  // A file that does not parse leaves m_rows and m_file unchanged.
  if (tavilor::ParseEquationList(text.toStdString(), read) != 0) {
    message(QString::fromStdString(tavilor::ListFileMessage(tavilor::kStatusListFileFormat, where)));
    return false;
  }
  if (append) {
    m_rows.insert(m_rows.end(), read.begin(), read.end());
  } else {
    m_rows = std::move(read);
  }
  fillList();
  if (!append) selectRow(0);
  // m_file becomes this path in both modes, so Save after an append writes the combined list to
  // the appended file.
  m_file = path;
  // An append leaves the list different from any file on disk, so it counts as modified; a plain
  // open does not.
  setModified(append);
  return true;
}

bool EquationForm::saveFile(const QString& path) {
  const std::string text = tavilor::WriteEquationList(m_rows);
  QSaveFile file(path);
  // QSaveFile replaces the target only on commit, so a short write or a failed commit leaves the
  // old file in place.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.commit()) {
    message(tr("Could not create file -- %1").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  setModified(false);
  return true;
}

bool EquationForm::save() {
  // An empty list is never written; the false return stops a pending action.
  if (m_rows.empty()) return false;
  if (!m_file.isEmpty()) return saveFile(m_file);
  return saveAs();
}

bool EquationForm::saveAs() {
  if (m_rows.empty()) return false;
  const QString path = chooseFile(true);
  if (path.isEmpty() || !saveFile(path)) return false;
  m_file = path;
  // Only Save As records the path in the settings.
  WriteSettingString(QStringLiteral("EQUATION"), QStringLiteral("FILENAME"), path);
  return true;
}

QString EquationForm::chooseFile(bool save) {
  // Open starts among the samples; Save As in the user's documents, never in the installed folder.
  const QString folder =
      save ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : SamplesFolder();
  // When m_chooseFile is set, it replaces the dialog and gets the starting folder.
  if (m_chooseFile) return m_chooseFile(save, folder);
  QFileDialog dialog(this, save ? tr("Save As") : tr("Open"), folder, tr("Files (*.equ *.EQU)"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("equ"));
  // Save As offers the current file's name.
  if (save && !m_file.isEmpty()) dialog.selectFile(QFileInfo(m_file).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool EquationForm::saveBeforeLosing(const QString& question) {
  // No changes or no rows means nothing is lost. On Yes, a failed save returns false, so the
  // calling action stops.
  if (!m_modified || m_rows.empty()) return true;
  switch (ask(question, true)) {
    case Answer::kYes:
      return save();
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      return false;
  }
  return false;
}

bool EquationForm::queryClose() {
  if (!hasUnsavedChanges()) return true;
  return saveBeforeLosing(tr("The list has been modified. Would you like to save it?"));
}

void EquationForm::setModified(bool modified) {
  m_modified = modified;
  updateCommands();
}

// ---- Commands, questions ----------------------------------------------------

QMenu* EquationForm::moduleMenu() {
  if (m_menu) return m_menu;
  m_menu = new QMenu(tr("&Equation"), this);
  // The object name is what updateCommands and menuCommand find each action by.
  auto add = [this](const char* name, const QString& text, auto slot, QKeySequence key = {}) {
    QAction* a = m_menu->addAction(text, this, slot);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
  };
  add("actionBalance", tr("&Balance"), [this] { calculate(); });
  add("actionClear", tr("&Clear"), [this] { reset(); });
  add("actionWizard", tr("Balance &Wizard..."), [this] { runWizard(); });
  m_menu->addSeparator();
  add("actionNewTable", tr("&New Table"), [this] { newTable(); });
  add(
      "actionOpen", tr("&Open..."), [this] { open(); }, QKeySequence::Open);
  add("actionOpenAppend", tr("&Open and Append..."), [this] { openAndAppend(); });
  add(
      "actionSave", tr("&Save"), [this] { save(); }, QKeySequence::Save);
  add("actionSaveAs", tr("Save &As..."), [this] { saveAs(); });
  connect(m_menu, &QMenu::aboutToShow, this, &EquationForm::updateCommands);
  updateCommands();
  return m_menu;
}

QAction* EquationForm::menuCommand(const QString& name) const {
  // Builds the menu on first use, even from this const getter.
  if (!m_menu) const_cast<EquationForm*>(this)->moduleMenu();
  return m_menu->findChild<QAction*>(name);
}

void EquationForm::updateCommands() {
  // This can run before the list exists, from framework calls made while the form is built; then
  // it does nothing.
  if (!m_list) return;
  const bool row = selectedRow() >= 0;
  m_item->setEnabled(row);
  m_remove->setEnabled(row);
  // The menu's actions are updated only once it exists; aboutToShow refreshes them before each
  // opening.
  if (!m_menu) return;
  const bool input = !formulaEdit()->isEmpty();
  const bool rows = !m_rows.empty();
  auto enable = [this](const char* name, bool on) {
    if (QAction* a = m_menu->findChild<QAction*>(QLatin1String(name))) a->setEnabled(on);
  };
  enable("actionBalance", input);
  enable("actionWizard", input);
  enable("actionNewTable", rows);
  enable("actionOpenAppend", rows);
  // Save is offered only for unsaved rows; Save As whenever there are rows.
  enable("actionSave", rows && m_modified);
  enable("actionSaveAs", rows);
}

EquationForm::Answer EquationForm::ask(const QString& question, bool withCancel) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kProductName), question, buttons, this);
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    default:
      // Closing the box counts as Cancel when Cancel is offered, and as No otherwise.
      return withCancel ? Answer::kCancel : Answer::kNo;
  }
}

void EquationForm::message(const QString& text) {
  showFormMessage(text);
}

void EquationForm::showTypingHelp() {
  QDialog dialog(this);
  dialog.setWindowTitle(tr("How to Type Formulas"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new HtmlView(&dialog);
  // Shows the guide's texthelp page in a modal dialog of its own.
  view->showPage(GuidePagePath(QStringLiteral("texthelp")));
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(560, 480);
  dialog.exec();
}

}  // namespace tavilor::ui
