// The "Element Properties" tab: it follows the selection of the table tab,
// shows the element's properties and crystal picture from the data, moves the
// selection with its own keys and commands, and copies its properties.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QSvgRenderer>
#include <QtTest>
#include <memory>

#include "engine/periodic/element_properties.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/framework/data_folders.h"
#include "ui/periodic/element_properties_page.h"
#include "ui/periodic/element_table.h"
#include "ui/periodic/element_table_page.h"
#include "ui/periodic/periodicity_sheet_page.h"

using namespace tavilor;
using namespace tavilor::ui;

namespace {

QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

QString LineValue(const ElementPropertiesView* view, std::size_t column, std::size_t line) {
  return QString::fromStdString(view->sheet()->columns[column].lines[line].value);
}

}  // namespace

class ElementPropertiesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  // Clicking iron on the table tab shows iron here, with its Bcc picture;
  // keys and commands here move the table's selection too.
  void followsTheTableTab() {
    std::unique_ptr<app::MainWindow> frame(ShowMainWindow(QSize(1000, 700)));
    QVERIFY(frame);
    auto* tablePage = OpenTab<ElementTablePage>(frame.get(), QStringLiteral("Periodic Table"),
                                                QStringLiteral("Periodic Table"));
    QVERIFY(tablePage);
    ElementTable* table = tablePage->table();
    const CellBox iron = CellOf(table->cellGeometry(), table->elements()[25]);
    QTest::mouseClick(
        table, Qt::LeftButton, {},
        QPoint(static_cast<int>(iron.x + iron.width / 2), static_cast<int>(iron.y + iron.height / 2)));
    QCOMPARE(table->selectedIndex(), 25);

    auto* page = OpenTab<ElementPropertiesPage>(frame.get(), QStringLiteral("Periodic Table"),
                                                QStringLiteral("Element Properties"));
    QVERIFY(page);
    ElementPropertiesView* view = page->view();
    QVERIFY(view->sheet());
    QCOMPARE(QString::fromStdString(view->sheet()->name), QStringLiteral("Iron"));
    QCOMPARE(LineValue(view, 1, 3), QStringLiteral("7.86"));  // Density (g/cc)
    QVERIFY(view->showsCrystalPicture());
    QCOMPARE(view->cardColour(), table->classColours()[kMetal]);
    QVERIFY(!view->grab().isNull());

    // Down from iron is ruthenium, on the table too; Home is hydrogen.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(page->elementIndex(), 43);
    QCOMPARE(table->selectedIndex(), 43);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(QString::fromStdString(view->sheet()->symbol), QStringLiteral("H"));
    QCOMPARE(view->cardColour(), table->classColours()[kNonMetal]);

    QMenu* menu = page->moduleMenu();
    QAction* previous = MenuAction(menu, QStringLiteral("&Previous Element"));
    QAction* next = MenuAction(menu, QStringLiteral("&Next Element"));
    QVERIFY(previous && next);
    QVERIFY(!previous->isEnabled());
    next->trigger();
    QCOMPARE(table->selectedIndex(), 1);
    QVERIFY(previous->isEnabled());
    previous->trigger();
    QCOMPARE(table->selectedIndex(), 0);
    QVERIFY(!previous->isEnabled());  // on hydrogen only the Left key goes round to the last element
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(table->selectedIndex(), static_cast<int>(table->elements().size()) - 1);

    // "Add Elements to Spreadsheet" here puts the shown element in a new last row of the sheet.
    table->selectIndex(25);
    PeriodicitySheetPage::setWizardOnFirstShow(false);
    QAction* add = MenuAction(menu, QStringLiteral("&Add Elements to Spreadsheet "));
    QVERIFY(add && add->isEnabled());
    add->trigger();
    PeriodicitySheetPage* sheet = FindPeriodicitySheet(page);
    QVERIFY(sheet);
    QVERIFY(!sheet->elementNames().isEmpty());
    QCOMPARE(sheet->elementNames().last(), QStringLiteral("Iron"));
    QCOMPARE(frame->mainView()->currentPage()->currentSubPageName(), QStringLiteral("Periodicity Sheet"));

    // An element without a crystal picture (radon) shows none.
    table->selectIndex(85);
    QCOMPARE(QString::fromStdString(view->sheet()->name), QStringLiteral("Radon"));
    QVERIFY(!view->showsCrystalPicture());
    QVERIFY(!view->grab().isNull());
  }

  // Without a table tab the page keeps its own selection; nothing selected
  // shows no sheet; the properties copy as text with raised superscripts.
  void standsAloneAndCopies() {
    ModuleRecord module;
    module.name = QStringLiteral("Periodic Table");
    ModuleRecord record;
    record.name = QStringLiteral("Element Properties");
    record.viewClass = QStringLiteral("CElementProperties");
    ElementPropertiesPage page(module, record);
    page.resize(500, 300);
    QCOMPARE(page.elementIndex(), kNoElement);
    QVERIFY(!page.view()->sheet());
    QVERIFY(page.view()->propertiesText().isEmpty());
    QVERIFY(!page.grab().isNull());

    QTest::keyClick(page.view(), Qt::Key_End);
    QCOMPARE(page.elementIndex(), static_cast<int>(PeriodicElements().size()) - 1);
    page.showElement(25);
    page.view()->setFocus();
    QTest::keyClick(page.view(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("Element Name\tIron\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("Density (g/cc)\t7.86\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QString::fromUtf8("Electron Configuration\t[Ar]4s²3d⁶\n")), qPrintable(copied));

    // Indices past the table show nothing rather than a stray row.
    page.showElement(5000);
    QCOMPARE(page.elementIndex(), kNoElement);
    QVERIFY(!page.view()->sheet());
  }

  // The picture of every code the data names ships and draws; other codes
  // find none and never reach outside the pictures' folder.
  void crystalPictures() {
    for (int z = 1; z <= 109; ++z) {
      const auto sheet = ElementProperties(z);
      QVERIFY(sheet);
      if (sheet->crystalPicture.empty()) continue;
      const QString path = CrystalPicturePath(QString::fromStdString(sheet->crystalPicture));
      QVERIFY2(QFileInfo::exists(path), qPrintable(path));
      QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
    }
    const struct {
      const char* code;
      bool found;
    } cases[] = {
        {"Bcc", true},
        {"bcc", true},  // the case of a folder entry is not minded
        {"", false},
        {"None", false},  // no such picture
        {"../Crystal/Bcc", false},
        {"Crystal/Bcc", false},
        {"Bcc.svg", false},
    };
    for (const auto& c : cases) {
      const QString path = CrystalPicturePath(QString::fromLatin1(c.code));
      QCOMPARE(QFileInfo::exists(path), c.found);
      if (!path.isEmpty()) QVERIFY(path.contains(QStringLiteral("/Elements/Crystal/")));
    }
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
};

QTEST_MAIN(ElementPropertiesTest)
#include "test_element_properties.moc"
