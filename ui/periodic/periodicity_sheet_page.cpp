/*
 * Hosts a PeriodicitySheet in a module tab. On construction it restores the sheet's rows and
 * columns from the settings section, and on destruction it writes them back, but only once the
 * sheet has emitted contentsChanged. The page's menu acts on the sheet's current cell, and
 * updateCommands refreshes that menu's labels, enabled states and check marks whenever it opens,
 * the contents change or the current cell moves. Only the latest wizard is tracked: opening
 * another closes it first. The free functions find the sheet through the nearest TabbedModule
 * ancestor and the tab whose text is kSheetTab.
 */
#include "ui/periodic/periodicity_sheet_page.h"

#include <QColorDialog>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/periodic/sheet_lists.h"
#include "ui/framework/settings.h"
#include "ui/framework/tabbed_module.h"
#include "ui/periodic/periodicity_sheet.h"
#include "ui/periodic/periodicity_sheet_wizard.h"

namespace tavilor::ui {

namespace {

const QString kSection = QStringLiteral("Element Table");
const QString kRowKey = QStringLiteral("Row");
const QString kColumnKey = QStringLiteral("Column");
// Matched exactly against the tab texts by SheetTabIndex.
const QString kSheetTab = QStringLiteral("Periodicity Sheet");

// Shared by the whole process, so setWizardOnFirstShow affects every page shown afterwards.
bool g_wizardOnFirstShow = true;

QStringList ReadStored(const QString& key, bool elements) {
  // The stored '|'-joined text is parsed by the engine's readers, and rebuild then filters the
  // names again through the known-name lookups.
  const std::string text = ReadSettingString(kSection, key).toStdString();
  const std::vector<std::string> names = elements ? ReadSheetElements(text) : ReadSheetProperties(text);
  QStringList list;
  for (const std::string& name : names) list << QString::fromStdString(name);
  return list;
}

TabbedModule* TabsHolding(QWidget* from) {
  // The walk starts at `from` itself and returns the nearest TabbedModule above it.
  for (QWidget* w = from; w; w = w->parentWidget())
    if (auto* tabs = qobject_cast<TabbedModule*>(w)) return tabs;
  return nullptr;
}

int SheetTabIndex(const TabbedModule* tabs) {
  // Returns the first tab with that exact text, or -1.
  for (int i = 0; i < tabs->tabs()->count(); ++i)
    if (tabs->tabs()->tabText(i) == kSheetTab) return i;
  return -1;
}

}  // namespace

void PeriodicitySheetPage::setWizardOnFirstShow(bool on) {
  g_wizardOnFirstShow = on;
}

PeriodicitySheetPage::PeriodicitySheetPage(const ModuleRecord& module, const ModuleRecord& subPage,
                                           QWidget* parent)
    : ModulePage(module, &subPage, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_sheet = new PeriodicitySheet(this);
  layout->addWidget(m_sheet);
  // Rebuild what the stored texts still name; the wizard is for a sheet with nothing to show.
  m_sheet->rebuild(ReadStored(kRowKey, true), ReadStored(kColumnKey, false));
  // Until the user changes the sheet the stored texts stay as they are, names
  // this build does not know (or a table that failed to load) included.
  connect(m_sheet, &PeriodicitySheet::contentsChanged, this, [this] { m_changed = true; });

  m_menu = new QMenu(tr("Periodicity &Sheet"), this);
  m_menu->addAction(tr("Periodicity &Wizard..."), this, [this] { openWizard(PeriodicityWizard::kBoth); });
  m_menu->addAction(tr("&Add Elements"), this, [this] { openWizard(PeriodicityWizard::kElements); });
  m_menu->addAction(tr("Add &Properties"), this, [this] { openWizard(PeriodicityWizard::kProperties); });
  m_menu->addSeparator();
  m_sortAscending = m_menu->addAction(tr("Sort &Ascending"), this,
                                      [this] { m_sheet->sortRows(m_sheet->currentColumn(), true); });
  m_sortDescending = m_menu->addAction(tr("Sort &Descending"), this,
                                       [this] { m_sheet->sortRows(m_sheet->currentColumn(), false); });
  m_sortAscending->setCheckable(true);
  m_sortDescending->setCheckable(true);
  m_deleteProperty = m_menu->addAction(tr("Delete P&roperty"), this,
                                       [this] { m_sheet->deletePropertyColumn(m_sheet->currentColumn()); });
  m_deleteElement = m_menu->addAction(tr("&Delete Element"), this,
                                      [this] { m_sheet->deleteElementRow(m_sheet->currentRow()); });
  // Clearing emits contentsChanged, so an emptied table is saved as empty when the page closes.
  m_menu->addAction(tr("C&lear Table"), m_sheet, &PeriodicitySheet::clearSheet);
  m_menu->addSeparator();
  m_plot = m_menu->addAction(tr("P&lot Chart"), this, &PeriodicitySheetPage::plotRequested);
  m_menu->addSeparator();
  m_menu->addAction(tr("Change &Text Color"), this, [this] {
    const QColor colour = QColorDialog::getColor(m_sheet->textColour(), this);
    if (colour.isValid()) m_sheet->setTextColour(colour);
  });
  m_menu->addAction(tr("&Change &Background Color"), this, [this] {
    const QColor colour = QColorDialog::getColor(m_sheet->backgroundColour(), this);
    if (colour.isValid()) m_sheet->setBackgroundColour(colour);
  });
  // The action toggles the grid directly; updateCommands keeps its check mark in step with the
  // sheet.
  m_grid = m_menu->addAction(tr("&Show Grid"), m_sheet, &PeriodicitySheet::setShowGrid);
  m_grid->setCheckable(true);
  m_grid->setChecked(m_sheet->showGrid());
  connect(m_menu, &QMenu::aboutToShow, this, &PeriodicitySheetPage::updateCommands);
  connect(m_sheet, &PeriodicitySheet::addElementsRequested, this,
          [this] { openWizard(PeriodicityWizard::kElements); });
  connect(m_sheet, &PeriodicitySheet::addPropertiesRequested, this,
          [this] { openWizard(PeriodicityWizard::kProperties); });
  connect(m_sheet, &PeriodicitySheet::contentsChanged, this, &PeriodicitySheetPage::updateCommands);
  connect(m_sheet, &QTableWidget::currentCellChanged, this, &PeriodicitySheetPage::updateCommands);
  // Sets the menu state before any signal has fired.
  updateCommands();
}

PeriodicitySheetPage::~PeriodicitySheetPage() {
  // An unchanged sheet leaves the stored texts exactly as they were read.
  if (m_changed) saveSettings();
}

void PeriodicitySheetPage::saveSettings() const {
  // Joined with '|', the same separator the wizard uses when handing lists to these readers.
  WriteSettingString(kSection, kColumnKey, m_sheet->propertyNames().join(QLatin1Char('|')));
  WriteSettingString(kSection, kRowKey, m_sheet->elementNames().join(QLatin1Char('|')));
}

QStringList PeriodicitySheetPage::elementNames() const {
  return m_sheet->elementNames();
}

QStringList PeriodicitySheetPage::propertyNames() const {
  return m_sheet->propertyNames();
}

QMenu* PeriodicitySheetPage::moduleMenu() {
  return m_menu;
}

void PeriodicitySheetPage::updateCommands() {
  const int column = m_sheet->currentColumn();
  const int row = m_sheet->currentRow();
  // For example, current cell (2, 0): hasColumn is true, hasProperty is false, so Delete Property
  // is disabled and shows its plain label, while Delete Element names the element in row 2.
  const bool hasColumn = column >= 0 && column < m_sheet->columnCount();
  const bool hasProperty = hasColumn && column > 0;
  const bool hasRow = row >= 0 && row < m_sheet->rowCount();
  m_deleteProperty->setText(
      hasProperty ? tr("Delete Property (%1)").arg(m_sheet->horizontalHeaderItem(column)->text())
                  : tr("Delete P&roperty"));
  m_deleteProperty->setEnabled(hasProperty);
  m_deleteElement->setText(hasRow ? tr("Delete Element (%1)").arg(m_sheet->item(row, 0)->text())
                                  : tr("&Delete Element"));
  m_deleteElement->setEnabled(hasRow);
  m_sortAscending->setEnabled(hasColumn);
  m_sortDescending->setEnabled(hasColumn);
  // The sort items are ticked only when the current column is the sorted one.
  const bool sorted = hasColumn && column == m_sheet->sortedColumn();
  m_sortAscending->setChecked(sorted && m_sheet->sortedAscending());
  m_sortDescending->setChecked(sorted && !m_sheet->sortedAscending());
  m_grid->setChecked(m_sheet->showGrid());
}

PeriodicityWizard* PeriodicitySheetPage::openWizard(int parts) {
  // Closing a wizard deletes it, because of WA_DeleteOnClose, and m_wizard then becomes null by
  // itself.
  if (m_wizard) m_wizard->close();
  auto* wizard = new PeriodicityWizard(parts, this);
  wizard->setAttribute(Qt::WA_DeleteOnClose);
  // Only the wizard for both parts starts from the sheet's current lists, because on OK it
  // replaces them.
  if (parts == PeriodicityWizard::kBoth) {
    wizard->setElements(m_sheet->elementNames());
    wizard->setProperties(m_sheet->propertyNames());
  }
  // accept() emits this while the dialog still exists, so the captured pointer can be read here.
  connect(wizard, &QDialog::accepted, this, [this, wizard, parts] {
    if (parts == PeriodicityWizard::kBoth) {
      m_sheet->rebuild(wizard->elementNames(), wizard->propertyNames());
      return;
    }
    // `parts` is a set of bit flags; a single-part wizard only adds, through the sheet's own
    // known-name and duplicate filtering.
    if (parts & PeriodicityWizard::kElements) m_sheet->insertElements(-1, wizard->elementNames());
    if (parts & PeriodicityWizard::kProperties)
      for (const QString& name : wizard->propertyNames()) m_sheet->addProperty(name);
  });
  m_wizard = wizard;
  wizard->open();
  return wizard;
}

PeriodicityWizard* PeriodicitySheetPage::wizard() const {
  return m_wizard;
}

void PeriodicitySheetPage::showEvent(QShowEvent* event) {
  ModulePage::showEvent(event);
  // Only the first show may open the wizard.
  if (m_shown) return;
  m_shown = true;
  if (g_wizardOnFirstShow && m_sheet->rowCount() == 0 && m_sheet->columnCount() <= 1)
    QTimer::singleShot(0, this, [this] {
      if (!m_wizard && m_sheet->rowCount() == 0 && m_sheet->columnCount() <= 1)
        openWizard(PeriodicityWizard::kBoth);
    });
}

PeriodicitySheetPage* FindPeriodicitySheet(QWidget* from) {
  TabbedModule* tabs = TabsHolding(from);
  const int index = tabs ? SheetTabIndex(tabs) : -1;
  // Returns nullptr when there is no such tab or its page is not a PeriodicitySheetPage.
  return index < 0 ? nullptr : qobject_cast<PeriodicitySheetPage*>(tabs->subPage(index));
}

bool AddElementToSheet(QWidget* from, const QString& element) {
  TabbedModule* tabs = TabsHolding(from);
  const int index = tabs ? SheetTabIndex(tabs) : -1;
  if (index < 0) return false;
  // The tab is switched to before the page is fetched.
  tabs->tabs()->setCurrentIndex(index);
  auto* page = qobject_cast<PeriodicitySheetPage*>(tabs->subPage(index));
  if (!page) return false;
  PeriodicitySheet* sheet = page->sheet();
  sheet->addElement(element);
  const int row = sheet->rowOfElement(element);
  if (row >= 0) sheet->setCurrentCell(row, 0);
  // True whenever the element ends up in the sheet, whether it was just added or already present,
  // and its row then becomes the current cell.
  return row >= 0;
}

}  // namespace tavilor::ui
