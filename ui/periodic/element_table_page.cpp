/*
 * Builds the periodic-table tab and two dialogs it opens: one finds an element by typed text, the
 * other edits the per-class colours. The page wraps an ElementTable and gives it a menu whose
 * actions act on the table's current selection. Selection changes from the table re-run
 * updateCommands, which keeps the Previous, Next and Add actions enabled to match. Group colours
 * are read from the store when the page is built, and written back only when the colour dialog is
 * accepted.
 */
#include "ui/periodic/element_table_page.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include "ui/periodic/element_table.h"
#include "ui/periodic/periodicity_sheet_page.h"

namespace tavilor::ui {

FindElementDialog::FindElementDialog(std::span<const PeriodicElement> elements, QWidget* parent)
    : QDialog(parent), m_elements(elements) {
  setWindowTitle(tr("Find Element"));
  auto* layout = new QFormLayout(this);
  m_text = new QLineEdit(this);
  layout->addRow(tr("Symbol/Name:"), m_text);
  auto* buttons = new QDialogButtonBox(this);
  // The Find button takes AcceptRole, but the box's accepted signal is routed to find() rather
  // than accept(), so the dialog closes only on a match.
  m_find = buttons->addButton(tr("&Find"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  // Starts disabled and is re-enabled by the textChanged handler below; as the default button it
  // also answers Enter.
  m_find->setEnabled(false);
  m_find->setDefault(true);
  layout->addRow(buttons);
  connect(m_text, &QLineEdit::textChanged, this,
          [this](const QString& text) { m_find->setEnabled(!text.isEmpty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &FindElementDialog::find);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FindElementDialog::find() {
  // Guards against Enter or a direct call with an empty field, which the disabled button alone
  // does not block.
  if (m_text->text().isEmpty()) return;
  m_found = FindElementByText(m_elements, m_text->text().toStdString());
  if (m_found != kNoElement) {
    m_message.clear();
    accept();
    return;
  }
  m_message = tr("Could not find %1, please type again.").arg(m_text->text());
  if (m_showsMessages) QMessageBox::information(this, windowTitle(), m_message);
  // On no match the dialog stays open, and the selected text is replaced by the next keystroke.
  m_text->setFocus();
  m_text->selectAll();
}

namespace {

// "Editing Group Color": a swatch and a Change button per class, and Default.
class GroupColourDialog : public QDialog {
 public:
  // Edits a private copy of the colours, so Cancel leaves the caller's colours untouched; callers
  // read colours() only after Accepted.
  GroupColourDialog(const ClassColours& colours, QWidget* parent) : QDialog(parent), m_colours(colours) {
    setWindowTitle(QObject::tr("Editing Group Color"));
    auto* layout = new QFormLayout(this);
    for (std::size_t k = 0; k < m_colours.size(); ++k) {
      auto* swatch = new QLabel(this);
      swatch->setMinimumSize(48, 20);
      swatch->setAutoFillBackground(true);
      m_swatches[k] = swatch;
      auto* change = new QPushButton(QObject::tr("Change"), this);
      auto* row = new QHBoxLayout;
      row->addWidget(swatch);
      row->addWidget(change);
      layout->addRow(QString::fromLatin1(kClassColourNames[k]), row);
      connect(change, &QPushButton::clicked, this, [this, k] {
        const QColor picked = QColorDialog::getColor(m_colours[k], this);
        // An invalid colour means the picker was cancelled, so the old colour is kept; the
        // swatches are repainted either way.
        if (picked.isValid()) m_colours[k] = picked;
        showColours();
      });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* defaults = buttons->addButton(QObject::tr("Default"), QDialogButtonBox::ResetRole);
    connect(defaults, &QPushButton::clicked, this, [this] {
      // Resets every class at once but, like Change, only inside the dialog until OK.
      m_colours = DefaultClassColours();
      showColours();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    showColours();
  }
  const ClassColours& colours() const { return m_colours; }

 private:
  void showColours() {
    for (std::size_t k = 0; k < m_colours.size(); ++k) {
      QPalette palette = m_swatches[k]->palette();
      // The swatch shows its colour through the Window role, which autoFillBackground paints.
      palette.setColor(QPalette::Window, m_colours[k]);
      m_swatches[k]->setPalette(palette);
    }
  }
  ClassColours m_colours;
  std::array<QLabel*, kColourClassCount> m_swatches{};
};

}  // namespace

ElementTablePage::ElementTablePage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : ModulePage(module, &subPage, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_table = new ElementTable(this);
  m_table->setClassColours(ReadClassColours());
  layout->addWidget(m_table);
  // Table status text is sent as a status-tip event on this page, so an enclosing widget that
  // handles such events, such as a main window's status bar, can show it.
  connect(m_table, &ElementTable::statusText, this, [this](const QString& text) {
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
  });
  connect(m_table, &ElementTable::selectionChanged, this, &ElementTablePage::updateCommands);

  m_menu = new QMenu(tr("Periodic Table"), this);
  m_menu->addAction(tr("&Group Color..."), this, &ElementTablePage::editGroupColours);
  QMenu* classification = m_menu->addMenu(tr("Classification"));
  for (const ClassificationInfo& info : Classifications()) {
    const Classification set = info.set;
    // The classification is copied into the lambda, and m_table as context ends the connection
    // when the table goes.
    classification->addAction(QString::fromLatin1(info.menuText), m_table,
                              [this, set] { m_table->startHighlight(set); });
  }
  m_menu->addAction(tr("&Find Element..."), this, &ElementTablePage::showFindDialog);
  m_previous = m_menu->addAction(tr("&Previous Element"), this, &ElementTablePage::previousElement);
  m_next = m_menu->addAction(tr("&Next Element"), this, &ElementTablePage::nextElement);
  m_menu->addSeparator();
  m_addToSheet = m_menu->addAction(tr("&Add Elements to Spreadsheet "), this, &ElementTablePage::addToSheet);
  // What the sound should be is open: playing one stays off.
  m_menu->addAction(tr("&Play Sound"))->setEnabled(false);
  // Sets the initial enable states before any selection change has been signalled.
  updateCommands();
}

QMenu* ElementTablePage::moduleMenu() {
  return m_menu;
}

void ElementTablePage::pageActivated() {
  m_table->setFocus();
}

void ElementTablePage::updateCommands() {
  const int selected = m_table->selectedIndex();
  // A negative index, the same case addToSheet skips, disables Previous along with index 0.
  m_previous->setEnabled(selected > 0);
  m_next->setEnabled(selected < static_cast<int>(m_table->elements().size()));
  m_addToSheet->setEnabled(selected >= 0);
}

void ElementTablePage::addToSheet() {
  const int selected = m_table->selectedIndex();
  if (selected >= 0 && selected < static_cast<int>(m_table->elements().size()))
    AddElementToSheet(this,
                      QString::fromStdString(m_table->elements()[static_cast<std::size_t>(selected)].name));
}

void ElementTablePage::previousElement() {
  const int moved = MoveSelection(m_table->elements(), m_table->selectedIndex(), TableKey::kLeft);
  // kBeep marks a move that cannot be made, and the selection is then left as it is.
  if (moved != kBeep) m_table->selectIndex(moved);
}

void ElementTablePage::nextElement() {
  const int moved = MoveSelection(m_table->elements(), m_table->selectedIndex(), TableKey::kRight);
  if (moved != kBeep) m_table->selectIndex(moved);
}

void ElementTablePage::showFindDialog() {
  // The dialog views the table's element list through a span, so the list must outlive it; it
  // does, since the dialog lives only in this call.
  FindElementDialog dialog(m_table->elements(), this);
  // foundIndex is read only on Accepted, which find() gives only on a match.
  if (dialog.exec() == QDialog::Accepted) m_table->selectIndex(dialog.foundIndex());
}

void ElementTablePage::editGroupColours() {
  GroupColourDialog dialog(m_table->classColours(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The new colours are stored first, then shown in the table; a cancelled dialog changes neither.
  WriteClassColours(dialog.colours());
  m_table->setClassColours(dialog.colours());
}

}  // namespace tavilor::ui
