// The Solutions tabs as a student uses them: each tab solves its guide
// page's example, Calculate opens only while one quantity is left to find,
// Reset empties the tab, and bad input shows the message, clears the
// answers and keeps the page.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "ui/forms/concentration_form.h"
#include "ui/forms/solution_stoichiometry_form.h"
#include "ui/framework/tabbed_module.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/marked_text_combo.h"

using namespace tavilor::app;
using namespace tavilor::ui;

// init and cleanup run around every case and every data row, so each one starts with a new main
// window and fresh forms.
class SolutionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The window is created anew here and deleted in cleanup, so no tab keeps input from an
    // earlier row.
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
  }
  void cleanup() { delete m_frame; }

  // Every tab computes the example of its guide page.
  void guideExamples_data() {
    QTest::addColumn<QString>("tab");
    // Each list index is an engine field index: a number field takes "text unit", a formula field
    // takes plain text, and a blank entry is skipped by fill.
    QTest::addColumn<QStringList>("inputs");   // per engine field: "text unit" or "text", blank when empty
    QTest::addColumn<QStringList>("answers");  // per result field, blank when empty
    // 12.5 g of solute in 87.5 g of solvent is 12.5 / 100 = 12.5%, or 1.25x10^5^ ppm; result
    // fields 0 to 2 stay empty.
    QTest::newRow("by mass") << "Percent By Mass" << QStringList{"12.5 g", "87.5 g", "", ""}
                             << QStringList{"", "", "", "12.5%", "1.25x10^5^ppm"};
    // 30.0 ml over 250 ml gives 0.120, that is 12.0% and 1.20x10^5^ ppm, so the second volume is
    // that of the whole solution.
    QTest::newRow("by volume") << "Percent By Volume" << QStringList{"30.0 ml", "250 ml", ""}
                               << QStringList{"", "", "12.0%", "1.20x10^5^ppm"};
    // 0.900 g in 100 ml gives 0.900%, or 9.00x10^3^ ppm.
    QTest::newRow("mass-volume") << "Mass Volume Percent" << QStringList{"0.900 g", "100 ml", ""}
                                 << QStringList{"", "", "0.900%", "9.00x10^3^ppm"};
    // Field 3 is the formula: 5.85 g of NaCl in 250 ml gives the molarity 0.400 in result field 4.
    QTest::newRow("molarity") << "Molarity" << QStringList{"", "5.85 g", "", "NaCl", "250 ml", ""}
                              << QStringList{"", "", "", "", "0.400"};
    // 10.0 g of C`6`H`12`O`6` in 200 g of solvent gives the molality 0.278 in result field 7.
    QTest::newRow("molality") << "Molality"
                              << QStringList{"", "10.0 g", "", "C`6`H`12`O`6`", "200 g", "", "", "", ""}
                              << QStringList{"", "", "", "", "", "", "", "0.278"};
    // 12.0 diluted to 0.600 in 500 ml needs 0.600 x 500 / 12.0 = 25.0 ml, and result field 3 holds
    // the remaining 500 - 25.0 = 475 ml.
    QTest::newRow("dilution") << "Dilution" << QStringList{"12.0", "", "", "", "0.600", "500 ml"}
                              << QStringList{"", "25.0 ml", "", "4.75x10^2^ ml", "", ""};
    // Mixing 0.200 x 100 ml with 0.500 x 50.0 ml gives 45.0 over 150 ml, so 0.300 and 1.50x10^2^
    // mL fill fields 4 and 5.
    QTest::newRow("mixing") << "Dilution" << QStringList{"0.200", "100 ml", "0.500", "50.0 ml", "", ""}
                            << QStringList{"", "", "", "", "0.300", "1.50x10^2^ mL"};
    // The same glucose solution as the molality row; the rise of 0.142 C on 100 C shows as
    // 1.00x10^2^ C at three figures, next to the 0.516 C drop and -0.516 C.
    QTest::newRow("colligative") << "Boiling Point Elevation Freezing Point Depression"
                                 << QStringList{"", "10.0 g", "", "C`6`H`12`O`6`", "200 g", "", "", "",
                                                "", "",       ""}
                                 << QStringList{"",        "",        "", "", "", "0.142 C", "1.00x10^2^ C",
                                                "0.516 C", "-0.516 C"};
  }
  void guideExamples() {
    QFETCH(QString, tab);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, answers);
    auto* form = openTab(tab);
    QVERIFY(form);
    fill(form, inputs);
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculateButton()->click();
    // Every result field is compared, including those expected empty.
    for (int i = 0; i < answers.size(); ++i) QCOMPARE(form->resultField(i)->markup(), answers[i]);
    // The guide page's path contains "solutions-", and after Calculate the view must have left it
    // for the worked solution.
    QVERIFY(!form->pageView()->shownPath().contains(QStringLiteral("solutions-")));  // the solution page
    form->resetButton()->click();
    QVERIFY(form->pageView()->shownPath().contains(QStringLiteral("solutions-")));  // the guide again
    // Reset brings the guide back and empties the last result field, the one the list ends with.
    QVERIFY(form->resultField(answers.size() - 1)->isEmpty());
  }

  // Two of the three percent quantities open Calculate and close the third.
  void percentInputWatchAndReset() {
    auto* form = openTab(QStringLiteral("Mass Volume Percent"));
    QVERIFY(form);
    // The volume unit starts as "ml", and Reset must bring that default back.
    QCOMPARE(form->unitList(1)->currentText(), QStringLiteral("ml"));
    QVERIFY(!form->calculateButton()->isEnabled());
    QTest::keyClicks(form->numberEdit(0), QStringLiteral("5.00"));
    QVERIFY(!form->calculateButton()->isEnabled());
    // With the mass and the percentage known, the volume in field 1 is the unknown, so it and its
    // unit list are closed.
    QTest::keyClicks(form->numberEdit(2), QStringLiteral("2.00"));
    QVERIFY(form->calculateButton()->isEnabled());
    QVERIFY(!form->numberEdit(1)->isEnabled());
    QVERIFY(!form->unitList(1)->isEnabled());
    // Return in a number field calculates as Calculate would: 5.00 g at 2.00% needs 5.00 / 2.00 x
    // 100 = 250 mL, shown as 2.50x10^2^ mL.
    QTest::keyClick(form->numberEdit(2), Qt::Key_Return);
    QCOMPARE(form->resultField(1)->markup(), QStringLiteral("2.50x10^2^ mL"));

    // The unit is changed before Reset so that the check below proves Reset restores the default
    // rather than leaving the choice.
    form->unitList(1)->setCurrentIndex(0);
    form->resetButton()->click();
    QVERIFY(form->numberEdit(0)->text().isEmpty());
    QCOMPARE(form->unitList(1)->currentText(), QStringLiteral("ml"));
    QVERIFY(form->resultField(1)->isEmpty());
    QVERIFY(form->numberEdit(1)->isEnabled());
    QVERIFY(!form->calculateButton()->isEnabled());
  }

  // The moles close the mass and weight; a weight closes the formula; two of
  // moles, amount and concentration open Calculate; the density only when
  // the solvent mass is the unknown.
  void molarityAndMolalityInputWatch() {
    auto* form = openTab(QStringLiteral("Molality"));
    QVERIFY(form);
    // Moles in field 0 close the mass (1), the molar weight (2) and the formula (3), which would
    // only give the moles again.
    QTest::keyClicks(form->numberEdit(0), QStringLiteral("0.100"));
    QVERIFY(!form->numberEdit(1)->isEnabled());
    QVERIFY(!form->numberEdit(2)->isEnabled());
    QVERIFY(!form->formulaInput(3)->isEnabled());
    QVERIFY(!form->calculateButton()->isEnabled());
    // The moles and the concentration in field 8 are two of the three, which opens Calculate and
    // closes the solvent mass in field 4.
    QTest::keyClicks(form->numberEdit(8), QStringLiteral("0.200"));
    QVERIFY(form->calculateButton()->isEnabled());
    QVERIFY(!form->numberEdit(4)->isEnabled());
    QVERIFY(form->numberEdit(7)->isEnabled());  // the density, with the solvent mass unknown
    // Clearing the moles leaves one of the three, so Calculate closes again.
    form->numberEdit(0)->clear();
    QVERIFY(!form->calculateButton()->isEnabled());
    // A molar weight makes the formula needless, and with the moles cleared, field 0 is open
    // again.
    QTest::keyClicks(form->numberEdit(2), QStringLiteral("58.4"));
    QVERIFY(!form->formulaInput(3)->isEnabled());
    QVERIFY(form->numberEdit(0)->isEnabled());
    // A mass together with the weight now gives the moles, so field 0 closes.
    QTest::keyClicks(form->numberEdit(1), QStringLiteral("5.85"));
    QVERIFY(!form->numberEdit(0)->isEnabled());
    QVERIFY(form->calculateButton()->isEnabled());
  }

  // One temperature typed closes the other three; a known amount then closes the solvent mass.
  void colligativeInputWatch() {
    auto* form = openTab(QStringLiteral("Boiling Point Elevation Freezing Point Depression"));
    QVERIFY(form);
    QCOMPARE(form->solventList()->currentMarkup(), QStringLiteral("H`2`O"));
    QCOMPARE(form->solventList()->count(), 7);
    // Result fields are drawn on a grey base of (192, 192, 192), set apart from the white input
    // fields.
    QCOMPARE(form->resultField(0)->palette().color(QPalette::Base), QColor(192, 192, 192));
    QTest::keyClicks(form->numberEdit(0), QStringLiteral("0.200"));
    QVERIFY(!form->calculateButton()->isEnabled());
    // The temperature change is typed in field 9 with its unit set to "k".
    form->unitList(9)->setCurrentText(QStringLiteral("k"));
    QTest::keyClicks(form->numberEdit(9), QStringLiteral("1.50"));
    QVERIFY(form->calculateButton()->isEnabled());
    // One temperature known closes the other three, 7, 8 and 10, and the known amount closes the
    // solvent mass in field 4, which result field 3 then gives in kg.
    for (int i : {7, 8, 10}) QVERIFY(!form->numberEdit(i)->isEnabled());
    QVERIFY(!form->numberEdit(4)->isEnabled());
    form->calculateButton()->click();
    QCOMPARE(form->resultField(3)->markup(), QStringLiteral("0.248 kg"));
  }

  // Bad input: the message, the answers cleared, the page kept, the field marked.
  void badInputShowsTheMessage() {
    auto* form = openTab(QStringLiteral("Percent By Mass"));
    QVERIFY(form);
    // A valid start: 90.0 g of solvent at 10.0% gives a solute mass in result field 0, so each
    // case below can show the answers being cleared.
    fill(form, {"", "90.0 g", "", "10.0"});
    form->calculateButton()->click();
    QVERIFY(!form->resultField(0)->isEmpty());
    const QString page = form->pageView()->shownPath();

    // field is the engine field set to text; message is the text the probe must see.
    struct Case {
      int field;
      const char* text;
      const char* message;
    } cases[] = {
        {3, "100", "The Percentage greater than 100%."},
        {1, "9,0", "Illegal character in number input."},
    };
    for (const Case& c : cases) {
      // The valid text is kept and put back at the end, so each case starts from the working
      // input.
      const QString kept = form->numberEdit(c.field)->text();
      form->numberEdit(c.field)->setText(QString::fromLatin1(c.text));
      SeenBox seen;
      // The probe is armed before the click because the message box is modal and would otherwise
      // block the test.
      CloseNextMessageBox(&seen);
      form->calculateButton()->click();
      QCOMPARE(seen.text, QString::fromLatin1(c.message));
      // The form keeps the same text as its fault, so it can be read without a box.
      QCOMPARE(form->faultText(), seen.text);
      QVERIFY(form->resultField(0)->isEmpty());
      QCOMPARE(form->pageView()->shownPath(), page);
      // The field that caused the fault is the one marked.
      QCOMPARE(form->markedField(), form->numberEdit(c.field));
      form->numberEdit(c.field)->setText(kept);
    }
  }

  // Balance into rows, values typed in place, Calculate fills the rows; a
  // failed Balance keeps the last rows and record.
  void stoichiometry() {
    MainView* view = m_frame->mainView();
    // Solutions is a tabbed module, so its Stoichiometry tab is picked by name and the current
    // sub-page is the form, once shown.
    QVERIFY(view->selectModuleByName(QStringLiteral("Solutions"), QStringLiteral("Stoichiometry")));
    auto* tabs = qobject_cast<TabbedModule*>(view->currentPage());
    QVERIFY(tabs);
    ModulePage* page = tabs->currentSubPage();
    QVERIFY(QTest::qWaitFor([page] { return page->isVisible(); }));
    auto* form = qobject_cast<SolutionStoichiometryForm*>(page);
    QVERIFY(form);
    QVERIFY(!form->balanceButton()->isEnabled() && !form->clearDataButton()->isEnabled());
    // Enter balances the equation and fills one row per species, four here.
    QTest::keyClicks(form->equationEdit(), QStringLiteral("HCl(aq) + NaOH(aq) = NaCl(aq) + H2O(l)"));
    QTest::keyClick(form->equationEdit(), Qt::Key_Return);
    QTableWidget* list = form->speciesList();
    QCOMPARE(list->rowCount(), 4);
    // The typed "H2O(l)" comes back as markup with the 2 between backticks.
    QCOMPARE(list->item(3, SolutionStoichiometryForm::kMolecule)->text(), QStringLiteral("H`2`O(l)"));
    QVERIFY(!(list->item(0, SolutionStoichiometryForm::kMolecule)->flags() & Qt::ItemIsEditable));
    QVERIFY(!form->clearDataButton()->isEnabled() && !form->calculateButton()->isEnabled());
    // Volume and molarity of NaOH give 0.0250 x 0.100 = 2.50x10^-3^ mol; HCl reacts 1 to 1, so
    // 2.50x10^-3^ / 0.0200 = 0.125 in row 0.
    list->item(0, SolutionStoichiometryForm::kVolume)->setText(QStringLiteral("0.0200"));
    list->item(1, SolutionStoichiometryForm::kVolume)->setText(QStringLiteral("0.0250"));
    list->item(1, SolutionStoichiometryForm::kMolarity)->setText(QStringLiteral("0.100"));
    QVERIFY(form->clearDataButton()->isEnabled() && form->calculateButton()->isEnabled());
    form->calculateButton()->click();
    // 2.50x10^-3^ mol of HCl weighs 0.0912 g, and the same moles of NaCl weigh 0.146 g.
    QCOMPARE(list->item(0, SolutionStoichiometryForm::kMass)->text(), QStringLiteral("0.0912"));
    QCOMPARE(list->item(0, SolutionStoichiometryForm::kMolarity)->text(), QStringLiteral("0.125"));
    QCOMPARE(list->item(2, SolutionStoichiometryForm::kMass)->text(), QStringLiteral("0.146"));
    QCOMPARE(list->item(3, SolutionStoichiometryForm::kMoles)->text(), QStringLiteral("2.50x10^-3^"));
    // Calculated cells are locked, and Calculate closes until the data change.
    QVERIFY(!(list->item(0, SolutionStoichiometryForm::kMass)->flags() & Qt::ItemIsEditable));
    QVERIFY(!form->calculateButton()->isEnabled());

    form->equationEdit()->setMarkup(QStringLiteral("Fe + O`2` = H`2`O"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // A failed Balance must leave the four rows and their species as they were.
    form->balanceButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Missing element type on one side."));
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->item(1, SolutionStoichiometryForm::kMolecule)->text(), QStringLiteral("NaOH(aq)"));

    form->clearDataButton()->click();
    QVERIFY(list->item(0, SolutionStoichiometryForm::kMass)->text().isEmpty());
    QVERIFY(!form->clearDataButton()->isEnabled());
    // A mass of zero passes the character check but is refused as not positive, and the list is
    // marked with row 0 current.
    list->item(0, SolutionStoichiometryForm::kMass)->setText(QStringLiteral("0"));
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("You must input positive number."));
    QCOMPARE(form->markedField(), list);
    QCOMPARE(list->currentRow(), 0);
  }

 private:
  // "text unit" into a number field and its unit list, "text" into a formula field.
  static void fill(ConcentrationForm* form, const QStringList& inputs) {
    // Entries are matched to engine fields by index; parts[1], when present, is the unit to
    // select.
    for (int i = 0; i < inputs.size(); ++i) {
      const QStringList parts = inputs[i].split(u' ');
      if (inputs[i].isEmpty()) continue;
      // numberEdit gives no edit for a formula field, so such an index falls through to
      // formulaInput.
      if (QLineEdit* edit = form->numberEdit(i)) {
        edit->setText(parts[0]);
        if (parts.size() > 1) form->unitList(i)->setCurrentText(parts[1]);
      } else if (FormulaEdit* formula = form->formulaInput(i)) {
        formula->setMarkup(parts[0]);
      }
    }
  }

  ConcentrationForm* openTab(const QString& tab) {
    // OpenTab selects the Solutions module and the named tab in this window and returns that tab's
    // page as a ConcentrationForm.
    return OpenTab<ConcentrationForm>(m_frame, QStringLiteral("Solutions"), tab);
  }

  // Created in init and deleted in cleanup, once per case and per data row.
  MainWindow* m_frame = nullptr;
};

QTEST_MAIN(SolutionsTest)
#include "test_solutions.moc"
