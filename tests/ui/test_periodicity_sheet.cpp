// The periodicity sheet tab: rebuilding from the settings, sorting by header
// clicks and menus, deleting rows and columns, drops, the wizard, and adding
// an element from the periodic table tab.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "engine/periodic/periodic_elements.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/framework/settings.h"
#include "ui/periodic/element_table.h"
#include "ui/periodic/element_table_page.h"
#include "ui/periodic/periodicity_sheet.h"
#include "ui/periodic/periodicity_sheet_page.h"
#include "ui/periodic/periodicity_sheet_wizard.h"

using namespace tavilor;
using namespace tavilor::ui;

namespace {

// The sheet's rows and columns are stored in this section, apart from the "Element Chart" section
// the chart uses.
const QString kSection = QStringLiteral("Element Table");

// A failed write is reported through QVERIFY inside this helper.
void Store(const QString& rows, const QString& columns) {
  QVERIFY(WriteSettingString(kSection, QStringLiteral("Row"), rows));
  QVERIFY(WriteSettingString(kSection, QStringLiteral("Column"), columns));
}

// The page reads the stored texts when it is made, so Store has to come first.
std::unique_ptr<PeriodicitySheetPage> MakePage() {
  ModuleRecord module;
  module.name = QStringLiteral("Periodic Table");
  ModuleRecord tab;
  tab.name = QStringLiteral("Periodicity Sheet");
  return std::make_unique<PeriodicitySheetPage>(module, tab);
}

// Matches the exact visible text, ampersands included; nullptr when no action has it.
QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// The click goes to the middle of the section in the header's viewport, where QHeaderView takes
// mouse input.
void ClickHeader(PeriodicitySheet* sheet, int column) {
  QHeaderView* header = sheet->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Sends a drag and a drop of `data` to the sheet; whether the drop was taken.
bool Drop(PeriodicitySheet* sheet, const QString& mime, const QByteArray& text) {
  // The mime data lives on the stack and outlives both events, which are sent synchronously.
  QMimeData data;
  data.setData(mime, text);
  const QPointF at(10, 10);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(sheet->viewport(), &enter);
  // A refused enter means the drag was never taken, so no drop is sent.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(sheet->viewport(), &drop);
  return drop.isAccepted();
}

// Six elements whose sort orders all differ; carbon has no melting point.
const QStringList kSix = {"Sodium", "Carbon", "Hydrogen", "Iron", "Neon", "Gold"};
const QStringList kTwoProperties = {"Melting Point (C)", "Crystal Structure"};

}  // namespace

class PeriodicitySheetTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_settings = std::make_unique<PrivateSettings>();
    PeriodicitySheetPage::setWizardOnFirstShow(false);
  }

  // What the store names is rebuilt; unknown names, empty parts and repeats are left out.
  void rebuildsFromTheSettings() {
    // In the rows the empty part and "bogus" go, "iron" matches whatever its case and shows as
    // "Iron", and the second Sodium is a repeat; in the columns the name is trimmed, and "Nope"
    // and the trailing empty part go.
    Store(QStringLiteral("Sodium||bogus|iron|Sodium"), QStringLiteral(" Density (g/cc) |Nope|"));
    auto page = MakePage();
    PeriodicitySheet* sheet = page->sheet();
    QCOMPARE(page->elementNames(), QStringList({"Sodium", "Iron"}));
    QCOMPARE(page->propertyNames(), QStringList({"Density (g/cc)"}));
    QCOMPARE(sheet->horizontalHeaderItem(0)->text(), QStringLiteral("Element"));
    // The Element column has a fixed width of 90.
    QCOMPARE(sheet->columnWidth(0), 90);
    QCOMPARE(sheet->item(1, 1)->text(), QStringLiteral("7.86"));
    // A property column is as wide as the wider of its header text and its widest value, here
    // sodium's "0.968", plus 14 pixels.
    const int widest = std::max(sheet->horizontalHeader()->fontMetrics().horizontalAdvance("Density (g/cc)"),
                                sheet->fontMetrics().horizontalAdvance("0.968"));
    QCOMPARE(sheet->columnWidth(1), widest + 14);
  }

  void settingsRoundTrip() {
    Store({}, {});
    {
      auto page = MakePage();
      QVERIFY(page->elementNames().isEmpty());
      // Rebuilding and adding a property change the sheet, so destroying the page at the end of
      // the scope saves it.
      page->sheet()->rebuild({"Neon", "Gold"}, {"Density (g/cc)"});
      QVERIFY(page->sheet()->addProperty(QStringLiteral("Melting Point (C)")));
    }
    QCOMPARE(ReadSettingString(kSection, QStringLiteral("Row")), QStringLiteral("Neon|Gold"));
    QCOMPARE(ReadSettingString(kSection, QStringLiteral("Column")),
             QStringLiteral("Density (g/cc)|Melting Point (C)"));
    // Unchanged, a sheet leaves the stored texts alone, unknown names included.
    Store(QStringLiteral("Neon|Unobtainium|Gold"), QStringLiteral("Density (g/cc)|Melting Point (C)"));
    // Made and destroyed at once without a change, so nothing is written and the unknown name
    // stays stored.
    MakePage().reset();
    QCOMPARE(ReadSettingString(kSection, QStringLiteral("Row")), QStringLiteral("Neon|Unobtainium|Gold"));
    auto again = MakePage();
    QCOMPARE(again->elementNames(), QStringList({"Neon", "Gold"}));
    QCOMPARE(again->propertyNames(), QStringList({"Density (g/cc)", "Melting Point (C)"}));
    // Row 1 is gold; valueText reads a cell by row and property name.
    QCOMPARE(again->sheet()->valueText(1, QStringLiteral("Melting Point (C)")), QStringLiteral("1064.18"));
    // A cleared table stores empty texts.
    again->sheet()->clearSheet();
    // saveSettings writes at once, without waiting for destruction.
    again->saveSettings();
    QCOMPARE(ReadSettingString(kSection, QStringLiteral("Row")), QString());
    QCOMPARE(ReadSettingString(kSection, QStringLiteral("Column")), QString());
  }

  void sortsByColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("order");
    // Column 0 sorts by atomic number, not by name.
    QTest::newRow("element by atomic number")
        << 0 << true << QStringList{"Hydrogen", "Carbon", "Neon", "Sodium", "Iron", "Gold"};
    QTest::newRow("element descending")
        << 0 << false << QStringList{"Gold", "Iron", "Sodium", "Neon", "Carbon", "Hydrogen"};
    // Numeric columns compare values, and the N/A row, carbon, goes last in both directions.
    QTest::newRow("numbers, N/A last")
        << 1 << true << QStringList{"Hydrogen", "Neon", "Sodium", "Gold", "Iron", "Carbon"};
    QTest::newRow("numbers descending, N/A last")
        << 1 << false << QStringList{"Iron", "Gold", "Sodium", "Neon", "Hydrogen", "Carbon"};
    // Equal texts keep their earlier relative order, so rows tied on crystal structure stay in
    // kSix order.
    QTest::newRow("text alphabetically, ties kept")
        << 2 << true << QStringList{"Sodium", "Iron", "Neon", "Gold", "Carbon", "Hydrogen"};
  }

  void sortsByColumn() {
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, order);
    PeriodicitySheet sheet;
    sheet.rebuild(kSix, kTwoProperties);
    const QString carbonMelting = sheet.valueText(1, QStringLiteral("Melting Point (C)"));
    QCOMPARE(carbonMelting, QStringLiteral("N/A"));
    sheet.sortRows(column, ascending);
    QCOMPARE(sheet.elementNames(), order);
    // Whole rows move: each row's cells still belong to its element.
    const int iron = sheet.rowOfElement(QStringLiteral("Iron"));
    QCOMPARE(sheet.item(iron, 1)->text(), QStringLiteral("1537.85"));
    QCOMPARE(sheet.item(iron, 2)->text(), QStringLiteral("Body-centered cubic"));
  }

  // A header click sorts ascending first, then alternates; the header and its menu show the direction.
  void headerClicksAlternate() {
    PeriodicitySheet sheet;
    sheet.resize(700, 300);
    sheet.rebuild(kSix, kTwoProperties);
    // The sheet must be shown and exposed so the header has geometry to click.
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    const struct {
      int column;
      bool ascending;
      const char* first;
    } clicks[] = {{1, true, "Hydrogen"},
                  {1, false, "Iron"},
                  {1, true, "Hydrogen"},
                  {0, true, "Hydrogen"},
                  {0, false, "Gold"}};
    // Clicking the sorted column again reverses it; clicking another column starts that one
    // ascending.
    for (const auto& click : clicks) {
      ClickHeader(&sheet, click.column);
      QCOMPARE(sheet.sortedColumn(), click.column);
      QCOMPARE(sheet.sortedAscending(), click.ascending);
      QCOMPARE(sheet.elementNames().front(), QString::fromLatin1(click.first));
      QVERIFY(sheet.horizontalHeader()->isSortIndicatorShown());
      QCOMPARE(sheet.horizontalHeader()->sortIndicatorSection(), click.column);
      QCOMPARE(sheet.horizontalHeader()->sortIndicatorOrder(),
               click.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
      // The menu is built for the clicked column with no parent and owned here; its two sort
      // actions are checked to match the current direction.
      std::unique_ptr<QMenu> menu(sheet.makeHeaderMenu(click.column, nullptr));
      QCOMPARE(ActionNamed(menu.get(), "Sort &Ascending")->isChecked(), click.ascending);
      QCOMPARE(ActionNamed(menu.get(), "Sort &Descending")->isChecked(), !click.ascending);
    }
    // Adding a row drops the mark: the order no longer holds.
    QVERIFY(sheet.addElement(QStringLiteral("Helium")));
    QCOMPARE(sheet.sortedColumn(), -1);
    QVERIFY(!sheet.horizontalHeader()->isSortIndicatorShown());
  }

  void popUpMenusDelete() {
    PeriodicitySheet sheet;
    sheet.rebuild(kSix, kTwoProperties);
    // Column 2 is crystal structure, so its delete command names that property.
    std::unique_ptr<QMenu> header(sheet.makeHeaderMenu(2, nullptr));
    QStringList texts;
    for (QAction* action : header->actions()) texts << action->text();
    QCOMPARE(texts, QStringList({"Sort &Ascending", "Sort &Descending", "Add &Property",
                                 "Delete Property (Crystal Structure)", "Column Attributes"}));
    ActionNamed(header.get(), "Delete Property (Crystal Structure)")->trigger();
    QCOMPARE(sheet.propertyNames(), QStringList({"Melting Point (C)"}));
    // The Element column cannot go.
    std::unique_ptr<QMenu> elementHeader(sheet.makeHeaderMenu(0, nullptr));
    // The Element column's menu has three actions, none of them a delete.
    QCOMPARE(elementHeader->actions().size(), 3);

    // Row 3 holds iron in kSix order.
    std::unique_ptr<QMenu> row(sheet.makeRowMenu(3, nullptr));
    QCOMPARE(row->actions().at(0)->text(), QStringLiteral("&Add Elements"));
    QCOMPARE(row->actions().at(1)->text(), QStringLiteral("Delete Element (Iron)"));
    row->actions().at(1)->trigger();
    QCOMPARE(sheet.elementNames(), QStringList({"Sodium", "Carbon", "Hydrogen", "Neon", "Gold"}));
    // The sheet's list only: the table and Find still know iron.
    QCOMPARE(FindElementByText(PeriodicElements(), "iron"), 25);
    QCOMPARE(PeriodicElements()[25].name, std::string("Iron"));
    // The element can come back.
    QVERIFY(sheet.addElement(QStringLiteral("Iron")));
    QCOMPARE(sheet.item(5, 1)->text(), QStringLiteral("1537.85"));
  }

  void dropsInsertElementsAndAddProperties() {
    PeriodicitySheet sheet;
    sheet.rebuild({"Sodium", "Iron"}, {"Density (g/cc)"});
    const struct {
      const char* mime;
      const char* text;
      bool taken;
      QStringList elements;
      QStringList properties;
    } drops[] = {
        {kElementListMime,
         "1|Neon|bogus|Iron|Gold",
         true,
         {"Sodium", "Neon", "Gold", "Iron"},
         {"Density (g/cc)"}},
        {kElementListMime,
         "-1|Helium",
         true,
         {"Sodium", "Neon", "Gold", "Iron", "Helium"},
         {"Density (g/cc)"}},
        {kElementListMime,
         "no index|Carbon",
         false,
         {"Sodium", "Neon", "Gold", "Iron", "Helium"},
         {"Density (g/cc)"}},
        {kPropertyListMime,
         "Melting Point (C)|Density (g/cc)|nope",
         true,
         {"Sodium", "Neon", "Gold", "Iron", "Helium"},
         {"Density (g/cc)", "Melting Point (C)"}},
        {"text/plain",
         "-1|Carbon",
         false,
         {"Sodium", "Neon", "Gold", "Iron", "Helium"},
         {"Density (g/cc)", "Melting Point (C)"}},
    };
    for (const auto& d : drops) {
      // Element drops carry an insertion row and then names, split by '|': "1|..." inserts at row
      // 1, skipping "bogus" and iron, which is already listed and keeps its row; "-1" appends; a
      // first field that is no number refuses the drop. Property drops carry names only and append
      // the known new ones. A plain-text drop is refused at enter.
      QCOMPARE(Drop(&sheet, QString::fromLatin1(d.mime), d.text), d.taken);
      QCOMPARE(sheet.elementNames(), d.elements);
      QCOMPARE(sheet.propertyNames(), d.properties);
    }
    // Row 1 is neon, inserted by the first drop, and its melting point was filled in by the
    // property drop.
    QCOMPARE(sheet.valueText(1, QStringLiteral("Melting Point (C)")), QStringLiteral("-248.59"));
  }

  void copiesTheSelectedCells() {
    PeriodicitySheet sheet;
    sheet.rebuild({"Sodium", "Iron", "Gold"}, {"Density (g/cc)", "Melting Point (C)"});
    // Rows 1 to 2 and columns 0 to 1: iron and gold, with their names and densities.
    sheet.setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    QTest::keySequence(&sheet, QKeySequence::Copy);
    // Cells in a row are joined by tabs and rows by newlines, with no newline after the last row.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Iron\t7.86\nGold\t19.3"));
  }

  // The view's menu names the current cell's column and row, and its commands reach the sheet.
  void menuCommandsFollowTheCurrentCell() {
    Store({}, {});
    auto page = MakePage();
    PeriodicitySheet* sheet = page->sheet();
    sheet->rebuild({"Sodium", "Iron"}, kTwoProperties);
    QMenu* menu = page->moduleMenu();
    QCOMPARE(menu->title(), QStringLiteral("Periodicity &Sheet"));
    QAction* deleteProperty = ActionNamed(menu, QStringLiteral("Delete P&roperty"));
    QAction* deleteElement = ActionNamed(menu, QStringLiteral("&Delete Element"));
    QVERIFY(deleteProperty && deleteElement);
    // Without a current cell in a property column, Delete Property is disabled.
    QVERIFY(!deleteProperty->isEnabled());
    // Row 1, column 2 is iron's crystal structure cell; the command texts name the property and
    // element of the current cell.
    sheet->setCurrentCell(1, 2);
    QCOMPARE(deleteProperty->text(), QStringLiteral("Delete Property (Crystal Structure)"));
    QCOMPARE(deleteElement->text(), QStringLiteral("Delete Element (Iron)"));
    // Sorting from the view's menu uses the current cell's column, 2.
    ActionNamed(menu, QStringLiteral("Sort &Descending"))->trigger();
    QCOMPARE(sheet->elementNames(), QStringList({"Sodium", "Iron"}));  // equal texts keep their order
    QCOMPARE(sheet->sortedColumn(), 2);
    deleteProperty->trigger();
    QCOMPARE(sheet->propertyNames(), QStringList({"Melting Point (C)"}));
    sheet->setCurrentCell(0, 0);
    QCOMPARE(deleteElement->text(), QStringLiteral("Delete Element (Sodium)"));
    // The current cell is in the Element column, which cannot be deleted.
    QVERIFY(!deleteProperty->isEnabled());  // the Element column stays
    deleteElement->trigger();
    QCOMPARE(sheet->elementNames(), QStringList({"Iron"}));
    QAction* grid = ActionNamed(menu, QStringLiteral("&Show Grid"));
    QVERIFY(grid->isChecked());
    grid->trigger();
    QVERIFY(!sheet->showGrid());
    QSignalSpy plot(page.get(), &PeriodicitySheetPage::plotRequested);
    // The sheet page only emits plotRequested here; no chart is involved.
    ActionNamed(menu, QStringLiteral("P&lot Chart"))->trigger();
    QCOMPARE(plot.count(), 1);
    ActionNamed(menu, QStringLiteral("C&lear Table"))->trigger();
    QVERIFY(sheet->elementNames().isEmpty());
    QVERIFY(sheet->propertyNames().isEmpty());
    // Clearing keeps the Element column, so one column remains.
    QCOMPARE(sheet->columnCount(), 1);
  }

  void wizardRebuildsTheSheet() {
    Store({}, {});
    auto page = MakePage();
    page->sheet()->rebuild({"Sodium"}, {"Density (g/cc)"});
    // openWizard returns the wizard already visible, starting from the sheet's current lists.
    PeriodicityWizard* wizard = page->openWizard(PeriodicityWizard::kBoth);
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Select Elements and Properties"));
    QCOMPARE(wizard->elementNames(), QStringList({"Sodium"}));
    PadButton* iron = wizard->pad()->button(QStringLiteral("Iron"));
    QVERIFY(iron);
    // Pad buttons are found by element name and show the symbol.
    QCOMPARE(iron->text(), QStringLiteral("Fe"));
    QTest::mouseDClick(iron, Qt::LeftButton);
    QTest::mouseDClick(iron, Qt::LeftButton);  // once in the list
    QCOMPARE(wizard->elementNames(), QStringList({"Sodium", "Iron"}));
    // Row 0 of the target list is sodium.
    wizard->targetList()->setCurrentRow(0);
    wizard->removeElementButton()->click();
    QCOMPARE(wizard->elementNames(), QStringList({"Iron"}));
    const auto found =
        wizard->propertyList()->findItems(QStringLiteral("Melting Point (C)"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    found.front()->setSelected(true);
    // Selecting a property in the available list and clicking Add appends it after the existing
    // ones.
    wizard->addPropertyButton()->click();
    QCOMPARE(wizard->propertyNames(), QStringList({"Density (g/cc)", "Melting Point (C)"}));
    // Lists dragged from the pad and the property list drop into the wizard's lists.
    const struct {
      QListWidget* list;
      const char* mime;
      const char* text;
      QStringList names;
    } drops[] = {
        {wizard->targetList(), kElementListMime, "-1|Neon|bogus|Iron", {"Iron", "Neon"}},
        {wizard->selectedList(),
         kPropertyListMime,
         "Atomic Mass|nope",
         {"Density (g/cc)", "Melting Point (C)", "Atomic Mass"}},
    };
    for (const auto& d : drops) {
      QMimeData data;
      data.setData(QString::fromLatin1(d.mime), d.text);
      // Dropping through the model with row -1 appends: "-1|Neon|bogus|Iron" adds only neon, and
      // "Atomic Mass|nope" adds only the known property. The cast relies on both lists being
      // NameDropList.
      QVERIFY(d.list->model()->dropMimeData(&data, Qt::CopyAction, -1, 0, {}));
      QCOMPARE(static_cast<NameDropList*>(d.list)->names(), d.names);
    }
    const auto dragged = wizard->propertyList()->findItems(QStringLiteral("Atomic Mass"), Qt::MatchExactly);
    std::unique_ptr<QMimeData> drag(
        wizard->propertyList()->model()->mimeData({wizard->propertyList()->indexFromItem(dragged.front())}));
    QCOMPARE(drag->data(QString::fromLatin1(kPropertyListMime)), QByteArray("Atomic Mass"));
    // Deleting the items removes them from the lists, undoing the drops before OK.
    qDeleteAll(wizard->targetList()->findItems(QStringLiteral("Neon"), Qt::MatchExactly));
    qDeleteAll(wizard->selectedList()->findItems(QStringLiteral("Atomic Mass"), Qt::MatchExactly));
    // Row 0 of the selected list is density, so only melting point is left.
    wizard->selectedList()->setCurrentRow(0);
    wizard->removePropertyButton()->click();
    // OK rebuilds the sheet from the wizard's lists.
    wizard->okButton()->click();
    QCOMPARE(page->elementNames(), QStringList({"Iron"}));
    QCOMPARE(page->propertyNames(), QStringList({"Melting Point (C)"}));
    QCOMPARE(page->sheet()->item(0, 1)->text(), QStringLiteral("1537.85"));
    // Cancel changes nothing.
    wizard = page->openWizard(PeriodicityWizard::kBoth);
    wizard->setElements({"Gold"});
    // setElements changes only the wizard; reject leaves the sheet as it was.
    wizard->reject();
    QCOMPARE(page->elementNames(), QStringList({"Iron"}));
  }

  void firstShowOfAnEmptySheetOpensTheWizard() {
    Store({}, {});
    // The flag is static and shared by every page, so it is turned off again before the case ends.
    PeriodicitySheetPage::setWizardOnFirstShow(true);
    auto page = MakePage();
    page->show();
    // The wizard opens after show returns, so the check polls until it is visible.
    QVERIFY(QTest::qWaitFor([&] { return page->wizard() != nullptr && page->wizard()->isVisible(); }));
    page->wizard()->reject();
    PeriodicitySheetPage::setWizardOnFirstShow(false);
    // A stored sheet shows without it.
    Store(QStringLiteral("Iron"), QString());
    auto stored = MakePage();
    // The flag is on when this page is shown, so the missing wizard comes from the stored row.
    PeriodicitySheetPage::setWizardOnFirstShow(true);
    stored->show();
    // A short wait gives a deferred wizard the chance to appear.
    QTest::qWait(20);
    QVERIFY(!stored->wizard());
    PeriodicitySheetPage::setWizardOnFirstShow(false);
  }

  // From the table tab: the view switches to the sheet, which gets a new last row.
  void addToSpreadsheetFromTheTable() {
    Store(QStringLiteral("Sodium"), QStringLiteral("Density (g/cc)|Melting Point (C)"));
    std::unique_ptr<app::MainWindow> frame(ShowMainWindow(QSize(1000, 700)));
    QVERIFY(frame);
    auto* table = OpenTab<ElementTablePage>(frame.get(), QStringLiteral("Periodic Table"),
                                            QStringLiteral("Periodic Table"));
    QVERIFY(table);
    QAction* add = ActionNamed(table->moduleMenu(), QStringLiteral("&Add Elements to Spreadsheet "));
    QVERIFY(add);
    // The command stays disabled until the table has a selection.
    QVERIFY(!add->isEnabled());
    table->table()->selectIndex(25);
    QVERIFY(add->isEnabled());
    // Triggering switches the view to the sheet tab and appends iron as a new last row, with
    // values for the stored columns.
    add->trigger();
    auto* tabs = qobject_cast<TabbedModule*>(frame->mainView()->currentPage());
    QVERIFY(tabs);
    QCOMPARE(tabs->currentSubPageName(), QStringLiteral("Periodicity Sheet"));
    auto* sheetPage = qobject_cast<PeriodicitySheetPage*>(tabs->currentSubPage());
    QVERIFY(sheetPage);
    QCOMPARE(sheetPage->elementNames(), QStringList({"Sodium", "Iron"}));
    QCOMPARE(sheetPage->sheet()->item(1, 1)->text(), QStringLiteral("7.86"));
    QCOMPARE(sheetPage->sheet()->item(1, 2)->text(), QStringLiteral("1537.85"));
    // From the table page, FindPeriodicitySheet returns the same sheet page the view switched to.
    QCOMPARE(FindPeriodicitySheet(table), sheetPage);
    // Added twice, the element keeps its one row.
    tabs->tabs()->setCurrentIndex(0);
    add->trigger();
    QCOMPARE(sheetPage->elementNames(), QStringList({"Sodium", "Iron"}));
    QCOMPARE(sheetPage->sheet()->currentRow(), 1);
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
};

QTEST_MAIN(PeriodicitySheetTest)
#include "test_periodicity_sheet.moc"
