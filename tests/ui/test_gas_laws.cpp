// The Gas Laws tabs as a student uses them: the gas-law pages with their
// input watch, the real gas, the kinetic and effusion groups, and gas
// stoichiometry's grid. Bad input shows the engine message and changes
// nothing; a visit elsewhere keeps everything.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "ui/forms/gas_effusion_form.h"
#include "ui/forms/gas_kinetic_form.h"
#include "ui/forms/gas_law_form.h"
#include "ui/forms/gas_stoichiometry_form.h"
#include "ui/framework/tabbed_module.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/marked_text_combo.h"

using namespace tavilor::app;
using namespace tavilor::ui;

// Each slot works on a fresh window made in init, so no test depends on the state another one
// left. Forms are reached through openTab, which always looks in the Gas Laws module.
class GasLawsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test slot. The window it returns is the one openTab searches, and QVERIFY
  // ends the slot at once if no window was made.
  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
  }
  // The window is deleted after each slot, and its tabs and forms go with it, so the next init
  // starts from default units, empty fields and guide pages.
  void cleanup() { delete m_frame; }

  // Exactly one blank quantity opens Calculate and closes that quantity.
  void inputWatchOnBoyle() {
    auto* form = openTab<GasLawForm>("Boyle");
    QVERIFY(form);
    // With all four quantities blank nothing can be solved, so Calculate starts closed.
    QVERIFY(!form->calculateButton()->isEnabled());
    QTest::keyClicks(form->inputEdit(0), QStringLiteral("1.00"));
    QTest::keyClicks(form->inputEdit(1), QStringLiteral("2.0"));
    // With two of four typed there are still two unknowns, so Calculate stays closed and the last
    // field stays open.
    QVERIFY(!form->calculateButton()->isEnabled());
    QVERIFY(form->inputEdit(3)->isEnabled());
    // The third value leaves field 3 as the only blank. The watch opens Calculate and closes that
    // field and its unit list, while the fields already filled stay editable.
    QTest::keyClicks(form->inputEdit(2), QStringLiteral("0.50"));
    QVERIFY(form->calculateButton()->isEnabled());
    QVERIFY(!form->inputEdit(3)->isEnabled());
    QVERIFY(!form->unitList(3)->isEnabled());
    QVERIFY(form->inputEdit(0)->isEnabled() && form->unitList(0)->isEnabled());

    // Return in an input field acts as Calculate. Boyle's law P1V1 = P2V2 gives 1.00 atm × 2.0 L /
    // 0.50 atm = 4.0 L, and only the unknown's result field shows it.
    QTest::keyClick(form->inputEdit(2), Qt::Key_Return);
    QCOMPARE(form->resultField(3)->markup(), QStringLiteral("4.0"));
    for (int i = 0; i < 3; ++i) QVERIFY(form->resultField(i)->isEmpty());
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("Boyle's law Calculations")));

    // White space only is blank: two blanks, everything open, no Calculate.
    form->inputEdit(0)->setText(QStringLiteral("   "));
    QVERIFY(!form->calculateButton()->isEnabled());
    QVERIFY(form->inputEdit(3)->isEnabled());

    // Reset: empty, default units, guide page, focus in the first field.
    form->unitList(0)->setCurrentIndex(2);
    form->resetButton()->click();
    QVERIFY(form->inputEdit(1)->text().isEmpty());
    QCOMPARE(form->unitList(0)->currentText(), QStringLiteral("atm"));
    QVERIFY(form->resultField(3)->isEmpty());
    // Reset replaces the calculation page with the tab's own guide page.
    QVERIFY(form->pageView()->shownPath().endsWith(QStringLiteral("gas_laws-boyle.htm")));
    QVERIFY(form->inputEdit(0)->hasFocus());
  }

  // Every gas-law tab computes the example of its guide page.
  void guideExamples_data() {
    // Each row names a tab by its label and gives the quantities in screen order, the result slot
    // of the unknown and the markup expected there.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("inputs");  // per quantity: "text unit", blank for the unknown
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Boyle") << "Boyle" << QStringList{"1.00 atm", "2.0 L", "0.50 atm", ""} << 3 << "4.0";
    // Charles: 2.50 L × 373.15 K / 298.15 K = 3.128, shown as 3.13. Celsius must become kelvin
    // first; otherwise the ratio would be 100/25 and the answer 10.0.
    QTest::newRow("Charles") << "Charles" << QStringList{"2.50 L", "25.0 C", "", "100.0 C"} << 2 << "3.13";
    QTest::newRow("Gay Lussac") << "Gay Lussac" << QStringList{"2.20 atm", "20.0 C", "", "45.0 C"} << 2
                                << "2.39";
    QTest::newRow("Avogadro") << "Avogadro" << QStringList{"5.00 L", "0.200", "", "0.500"} << 2 << "12.5";
    // Combined: V2 = P1·V1·T2 / (T1·P2) = 1.00 × 10.0 × 300 / (273 × 2.50) = 4.395, shown as 4.40.
    QTest::newRow("Combined") << "Combined Gas"
                              << QStringList{"1.00 atm", "10.0 L", "273 K", "2.50 atm", "", "300 K"} << 4
                              << "4.40";
    QTest::newRow("Ideal") << "Ideal Gas" << QStringList{"1.00 atm", "", "273 K", "1.00"} << 1 << "22.4";
    // The same 22.4 as the row above, reached from other units. Since 760 mmHg is 1 atm and 0 C is
    // 273.15 K, this row checks both conversions.
    QTest::newRow("Ideal, mmHg") << "Ideal Gas" << QStringList{"760 mmHg", "", "0 C", "1.00"} << 1 << "22.4";
    // Molar mass M = mRT/(PV) = 1.60 × 0.08206 × 273 / (1.00 × 1.12) = 32.0 g/mol.
    QTest::newRow("MW") << "Ideal Gas with MW" << QStringList{"1.00 atm", "1.12 L", "273 K", "1.60 g", ""}
                        << 4 << "32.0";
  }
  void guideExamples() {
    QFETCH(QString, tab);
    QFETCH(QStringList, inputs);
    QFETCH(int, slot);
    QFETCH(QString, answer);
    auto* form = openTab<GasLawForm>(tab.toLatin1().constData());
    QVERIFY(form);
    // A row whose list length differs from the form's quantity count fails here, before any field
    // is touched.
    QCOMPARE(form->inputCount(), inputs.size());
    for (int i = 0; i < inputs.size(); ++i) {
      // A blank entry splits into one empty part, so its field stays empty and its unit is left
      // alone. Entries with no unit, such as mole counts, keep the default unit.
      const QStringList parts = inputs[i].split(u' ');
      form->inputEdit(i)->setText(parts.value(0));
      if (parts.size() > 1) form->unitList(i)->setCurrentText(parts[1]);
    }
    // Every data row leaves exactly one blank, so Calculate must already be open before it is
    // clicked.
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculateButton()->click();
    QCOMPARE(form->resultField(slot)->markup(), answer);
  }

  // The molar mass's number and formula are one quantity; either closes the other.
  void molarMassPair() {
    auto* form = openTab<GasLawForm>("Ideal Gas with MW");
    QVERIFY(form);
    FormulaEdit* formula = form->formulaInput();
    QVERIFY(formula);
    // Field 4 holds the molar mass as a number; the formula edit is the other way to give the same
    // quantity.
    QLineEdit* number = form->inputEdit(4);
    number->setText(QStringLiteral("32.0"));
    QVERIFY(!formula->isEnabled());
    number->clear();
    formula->setMarkup(QStringLiteral("O`2`"));
    QVERIFY(!number->isEnabled());
    formula->clear();
    // With the formula cleared and the other four filled, the molar mass is the only blank, so
    // both its number and its formula are closed.
    for (int i = 0; i < 4; ++i) form->inputEdit(i)->setText(QStringLiteral("1.00"));
    QVERIFY(form->calculateButton()->isEnabled());
    QVERIFY(!number->isEnabled() && !formula->isEnabled());
    // The engine string joins the quantities with semicolons. Each value is followed by its unit,
    // X marks the unknown, and the last field is for the formula, empty here.
    QCOMPARE(form->engineInput(), std::string("1.00atm;1.00L;1.00K;1.00g;X;"));

    // With the formula given, P is found: the formula goes to its own field.
    form->inputEdit(0)->clear();
    formula->setMarkup(QStringLiteral("O`2`"));
    form->inputEdit(1)->setText(QStringLiteral("2.50"));
    form->inputEdit(2)->setText(QStringLiteral("25.0"));
    form->unitList(2)->setCurrentText(QStringLiteral("C"));
    form->inputEdit(3)->setText(QStringLiteral("5.00"));
    // With pressure as the unknown, the molar-mass number stays empty and O`2` fills the last
    // field. P = mRT/(MV) = 5.00 × 0.08206 × 298.15 / (32.0 × 2.50) = 1.53 atm.
    QCOMPARE(form->engineInput(), std::string("X;2.50L;25.0C;5.00g;;O`2`"));
    form->calculateButton()->click();
    QCOMPARE(form->resultField(0)->markup(), QStringLiteral("1.53"));

    // This tab has no number field for the molar mass; the formula is its last field. Density d =
    // PM/(RT) = 1.00 × 44.01 / (0.08206 × 273) = 1.96 g/L.
    auto* density = openTab<GasLawForm>("Ideal Gas with Density");
    QVERIFY(density);
    density->inputEdit(0)->setText(QStringLiteral("1.00"));
    density->inputEdit(2)->setText(QStringLiteral("273"));
    density->formulaInput()->setMarkup(QStringLiteral("CO`2`"));
    QCOMPARE(density->engineInput(), std::string("1.00atm;X;273K;CO`2`"));
    density->calculateButton()->click();
    QCOMPARE(density->resultField(1)->markup(), QStringLiteral("1.96"));
  }

  // Bad input: the message, the answer cleared, the page kept, and the
  // field the engine names marked.
  void badInputShowsTheMessageAndMarksTheField() {
    auto* form = openTab<GasLawForm>("Charles");
    QVERIFY(form);
    const QStringList values{"2.0", "300", "", "600"};
    for (int i = 0; i < 4; ++i) form->inputEdit(i)->setText(values[i]);
    form->calculateButton()->click();
    // A good calculation comes first, 2.0 L × 600 K / 300 K = 4.0 L, so each failure below has an
    // answer to clear.
    QCOMPARE(form->resultField(2)->markup(), QStringLiteral("4.0"));
    QString page = form->pageView()->shownPath();

    // Each case puts bad text into one field. The marked flag says whether the engine names that
    // field, so that the form marks it.
    struct Case {
      int field;
      const char* text;
      const char* message;
      bool marked;
    } cases[] = {
        {1, "-300", "You must input positive number.", true},  // in C: below absolute zero
        {0, "X", "Illegal formula or number input", false},    // a second unknown: no one field
        {0, "1,5", "Illegal character in number input.", true},
    };
    // This is set once, before the loop, so every case runs with T1 in C. The mended 300 C is then
    // 573.15 K and gives 2.0 × 600 / 573.15 = 2.09, not 4.0, which is why only a non-empty answer
    // is checked.
    form->unitList(1)->setCurrentText(QStringLiteral("C"));
    for (const Case& c : cases) {
      // The field's good text is saved so the case can be undone after the failure.
      const QString kept = form->inputEdit(c.field)->text();
      form->inputEdit(c.field)->setText(QString::fromLatin1(c.text));
      SeenBox seen;
      // The probe is armed before the click, so the box the click shows is closed and its title
      // and text are recorded.
      CloseNextMessageBox(&seen);
      form->calculateButton()->click();
      QCOMPARE(seen.text, QString::fromLatin1(c.message));
      QCOMPARE(seen.title, QStringLiteral("Tavilor"));
      // The form keeps showing the same text that was in the box.
      QCOMPARE(form->faultText(), seen.text);
      QVERIFY(form->resultField(2)->isEmpty());
      QCOMPARE(form->pageView()->shownPath(), page);
      // With a second unknown no single field is at fault, so the expected mark is null.
      QCOMPARE(form->markedField(), c.marked ? form->inputEdit(c.field) : nullptr);
      form->inputEdit(c.field)->setText(kept);
      form->calculateButton()->click();  // mended, it calculates again
      QVERIFY(!form->resultField(2)->isEmpty());
      // After a good calculation the mark is gone again.
      QVERIFY(!form->markedField());
      // The page shown after the mended calculation becomes the one the next failing case must
      // leave alone.
      page = form->pageView()->shownPath();
    }
  }

  // Pressure or volume, not both; the gases with their subscripts.
  void realGas() {
    auto* form = openTab<RealGasForm>("Real Gas");
    QVERIFY(form);
    MarkedTextComboBox* gases = form->gasList();
    // The list's current entry is read as markup. The gas is picked by its item data, which holds
    // the markup, not by its display text.
    QCOMPARE(gases->count(), 20);
    QCOMPARE(gases->currentMarkup(), QStringLiteral("NH`3`"));
    // The display text drops the backtick marks that carry subscripts in the markup.
    QCOMPARE(gases->itemText(6), QStringLiteral("C2H5OH"));

    // Pressure and volume are alternatives: a value in one closes the other and its unit list.
    form->inputEdit(0)->setText(QStringLiteral("1.00"));
    QVERIFY(!form->inputEdit(1)->isEnabled() && !form->unitList(1)->isEnabled());
    form->inputEdit(0)->clear();
    form->inputEdit(1)->setText(QStringLiteral("0.500"));
    QVERIFY(!form->inputEdit(0)->isEnabled() && !form->unitList(0)->isEnabled());
    // The volume alone is not enough; temperature and moles must also be filled.
    QVERIFY(!form->calculateButton()->isEnabled());
    form->inputEdit(2)->setText(QStringLiteral("300"));
    form->inputEdit(3)->setText(QStringLiteral("1.00"));
    QVERIFY(form->calculateButton()->isEnabled());
    gases->setCurrentIndex(gases->findData(QStringLiteral("CO`2`")));
    // The gas markup comes last, after the moles, which carry no unit.
    QCOMPARE(form->engineInput(), std::string("X;0.500L;300K;1.00;CO`2`"));
    form->calculateButton()->click();
    // The ideal value nRT/V would be 1.00 × 0.08206 × 300 / 0.500 = 49.2 atm; the van der Waals
    // corrections bring it down to 39.5.
    QCOMPARE(form->resultField(0)->markup(), QStringLiteral("39.5"));
    QVERIFY(form->resultField(1)->isEmpty());
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("van der Waals Equation")));

    // The molecules alone would not fit: refused, the answer cleared.
    form->inputEdit(1)->setText(QStringLiteral("0.0300"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // The refusal gives the general bad-input message, and the earlier 39.5 is cleared.
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Illegal formula or number input"));
    QVERIFY(form->resultField(0)->isEmpty());
  }

  // Each group calculates and resets on its own.
  void kineticAndEffusionGroups() {
    auto* kinetic = openTab<GasKineticForm>("Kinetic");
    QVERIFY(kinetic);
    // Each group has its own Calculate and reset buttons, looked up by group id.
    QPushButton* energy = kinetic->groupCalculateButton(GasKineticForm::kEnergy);
    QPushButton* velocity = kinetic->groupCalculateButton(GasKineticForm::kVelocity);
    QVERIFY(!energy->isEnabled() && !velocity->isEnabled());
    kinetic->energyTemperature()->setText(QStringLiteral("25"));
    kinetic->energyUnit()->setCurrentText(QStringLiteral("C"));
    // Return in the energy temperature field calculates that group only. (3/2)RT = 1.5 × 8.314 ×
    // 298.15 J/mol = 3.72 kJ/mol.
    QTest::keyClick(kinetic->energyTemperature(), Qt::Key_Return);
    QCOMPARE(kinetic->energyField()->markup(), QStringLiteral("3.72KJ/mol"));

    kinetic->molecule()->setMarkup(QStringLiteral("32.0"));
    // The molecule alone does not open the velocity group's Calculate; its temperature is still
    // missing.
    QVERIFY(!velocity->isEnabled());
    kinetic->velocityTemperature()->setText(QStringLiteral("300"));
    velocity->click();
    // The root mean square velocity √(3RT/M) = √(3 × 8.314 × 300 / 0.0320) = 484 m/s, which the
    // markup writes as 4.84x10^2^.
    QCOMPARE(kinetic->velocityField()->markup(), QStringLiteral("4.84x10^2^"));
    // The other group's energy answer survives the velocity calculation.
    QCOMPARE(kinetic->energyField()->markup(), QStringLiteral("3.72KJ/mol"));
    QVERIFY(
        kinetic->pageView()->toPlainText().contains(QStringLiteral("Root Mean Square Velocity Calculation")));

    // The velocity group's reset empties only its own fields, leaves the energy answer in place
    // and puts focus in the molecule field.
    kinetic->groupResetButton(GasKineticForm::kVelocity)->click();
    QVERIFY(kinetic->molecule()->isEmpty() && kinetic->velocityField()->isEmpty());
    QCOMPARE(kinetic->energyField()->markup(), QStringLiteral("3.72KJ/mol"));
    QVERIFY(kinetic->molecule()->hasFocus());

    auto* effusion = openTab<GasEffusionForm>("Effusion Diffusion");
    QVERIFY(effusion);
    effusion->formula(GasEffusionForm::kDiffusion, 0)->setMarkup(QStringLiteral("H`2`"));
    QVERIFY(!effusion->groupCalculateButton(GasEffusionForm::kDiffusion)->isEnabled());
    effusion->formula(GasEffusionForm::kDiffusion, 1)->setMarkup(QStringLiteral("O`2`"));
    // Graham's law: the rate ratio is √(M(O2)/M(H2)) = √(32.00/2.016) = 3.984.
    effusion->groupCalculateButton(GasEffusionForm::kDiffusion)->click();
    QCOMPARE(effusion->resultField(GasEffusionForm::kDiffusion)->markup(), QStringLiteral("3.98414"));
    QVERIFY(effusion->resultField(GasEffusionForm::kEffusion)->isEmpty());

    effusion->formula(GasEffusionForm::kEffusion, 0)->setMarkup(QStringLiteral("H`2`"));
    // For an unknown element symbol the form marks that formula and puts its caret at the start.
    effusion->formula(GasEffusionForm::kEffusion, 1)->setMarkup(QStringLiteral("Qq"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    effusion->groupCalculateButton(GasEffusionForm::kEffusion)->click();
    QCOMPARE(seen.text, QStringLiteral("Invalid element symbol entered, try again."));
    QVERIFY(effusion->resultField(GasEffusionForm::kEffusion)->isEmpty());
    QCOMPARE(effusion->markedField(), effusion->formula(GasEffusionForm::kEffusion, 1));
    QCOMPARE(effusion->formula(GasEffusionForm::kEffusion, 1)->caretPosition(), 0);

    // A group's failure clears that group's answer only.
    effusion->formula(GasEffusionForm::kDiffusion, 1)->setMarkup(QStringLiteral("Xx"));
    // The probe must be armed again for each box; seen is reused.
    CloseNextMessageBox(&seen);
    effusion->groupCalculateButton(GasEffusionForm::kDiffusion)->click();
    QVERIFY(effusion->resultField(GasEffusionForm::kDiffusion)->isEmpty());
    QCOMPARE(effusion->markedField(), effusion->formula(GasEffusionForm::kDiffusion, 1));
  }

  // Balance fills the rows; Calculate fills and locks them; Clear Data opens them.
  void stoichiometryGrid() {
    auto* form = openTab<GasStoichiometryForm>("Stoichiometry");
    QVERIFY(form);
    // Balance stays closed until there is an equation.
    QVERIFY(!form->balanceButton()->isEnabled());
    QTableWidget* list = form->speciesList();
    form->equationEdit()->setMarkup(QStringLiteral("N`2`(g) + H`2`(g) = NH`3`(g)"));
    QVERIFY(form->balanceButton()->isEnabled());
    form->equationEdit()->setFocus();
    QTest::keyClick(form->equationEdit(), Qt::Key_Return);  // Enter balances
    // Balancing rewrites the equation with its coefficients and lists one row per species.
    QCOMPARE(form->equationEdit()->markup(), QStringLiteral("N`2`(g) + 3H`2`(g) = 2NH`3`(g)"));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(2, GasStoichiometryForm::kMolecule)->text(), QStringLiteral("NH`3`(g)"));
    // New rows come with the default conditions, 1.00 atm and 298.15 K.
    QCOMPARE(form->pressureEdit()->text(), QStringLiteral("1.00"));
    QCOMPARE(form->temperatureEdit()->text(), QStringLiteral("298.15"));
    QVERIFY(!form->calculateButton()->isEnabled());

    list->item(0, GasStoichiometryForm::kVolume)->setText(QStringLiteral("5.00"));
    list->item(1, GasStoichiometryForm::kVolume)->setText(QStringLiteral("12.0"));
    // At 273 K and 1.00 atm one mole occupies 22.4 L, which the numbers below use.
    form->temperatureEdit()->setText(QStringLiteral("273"));
    QVERIFY(form->calculateButton()->isEnabled() && form->clearDataButton()->isEnabled());
    form->calculateButton()->click();
    // H2 row: 12.0 L / 22.4 = 0.535 mol, times 2.016 g/mol = 1.08 g. NH3 row: 0.357 mol, twice the
    // N2 row's 0.178 by the coefficients, and 0.357 × 22.4 = 8.00 L.
    const char* expected[3][3] = {
        {"5.00", "0.178", "4.00"}, {"1.08", "0.535", "12.0"}, {"6.08", "0.357", "8.00"}};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) QCOMPARE(list->item(r, c + 1)->text(), QString::fromLatin1(expected[r][c]));
      QVERIFY(!(list->item(r, GasStoichiometryForm::kMass)->flags() & Qt::ItemIsEditable));
    }
    // Once a calculation has run, Calculate stays closed until Clear Data.
    QVERIFY(!form->calculateButton()->isEnabled());
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("Limit reagent")));

    // A failed Balance leaves the record and the rows as they were.
    form->equationEdit()->setMarkup(QStringLiteral("Fe + O`2` = H`2`O"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->balanceButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Missing element type on one side."));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(1, GasStoichiometryForm::kMoles)->text(), QStringLiteral("0.535"));

    // Clear Data: the values go, the conditions return, the cells open again.
    form->clearDataButton()->click();
    QVERIFY(list->item(1, GasStoichiometryForm::kMoles)->text().isEmpty());
    // The temperature returns from 273 to the default 298.15.
    QCOMPARE(form->temperatureEdit()->text(), QStringLiteral("298.15"));
    QVERIFY(list->item(0, GasStoichiometryForm::kMass)->flags() & Qt::ItemIsEditable);
    QVERIFY(!form->clearDataButton()->isEnabled() && !form->calculateButton()->isEnabled());

    // The rows still belong to the ammonia record: 250m in a volume cell is 250 mL.
    list->item(1, GasStoichiometryForm::kVolume)->setText(QStringLiteral("250m"));
    // Pressure and temperature come first, then one field per row. Only the H2 row is filled, with
    // 250m read as 250mL.
    QCOMPARE(form->engineInput(), std::string("1.00atm;298.15K;;250mL;;"));
    // A zero mass is refused, and since nothing was calculated the cells stay editable.
    list->item(0, GasStoichiometryForm::kMass)->setText(QStringLiteral("0"));
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Mass/Moles should be greater than zero."));
    QVERIFY(list->item(0, GasStoichiometryForm::kMass)->flags() & Qt::ItemIsEditable);

    // Reset goes beyond Clear Data: the equation and all rows go too.
    form->resetButton()->click();
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(form->equationEdit()->isEmpty());
    QVERIFY(!form->balanceButton()->isEnabled() && !form->calculateButton()->isEnabled());
  }

  // Answers stay red on the window colour, a lighter red on a dark desktop.
  void answersReadableOnADarkPalette() {
    auto* form = openTab<GasLawForm>("Boyle");
    QVERIFY(form);
    const QPalette light = QApplication::palette();
    // On the default palette the answer text is plain red.
    QCOMPARE(form->resultField(0)->palette().color(QPalette::Text), QColor(Qt::red));
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);  // reaches the widgets from the event loop
    FormulaEdit* field = form->resultField(0);
    // The answer field takes the dark window colour 45,45,48 as its base, not the dark base
    // 30,30,30. QTRY waits until the palette change has arrived.
    QTRY_COMPARE(field->palette().color(QPalette::Base), QColor(45, 45, 48));
    // Lightness above 150 with red above 200 makes a light red that stays readable on the dark
    // window.
    QVERIFY(field->palette().color(QPalette::Text).lightness() > 150);
    QVERIFY(field->palette().color(QPalette::Text).red() > 200);
    // The light palette is restored for the tests that follow, and the plain red comes back.
    QApplication::setPalette(light);
    QTRY_COMPARE(field->palette().color(QPalette::Text), QColor(Qt::red));
  }

  void everythingSurvivesAVisitElsewhere() {
    auto* form = openTab<GasLawForm>("Combined Gas");
    QVERIFY(form);
    const QStringList values{"1.00", "2.50", "25", "2.00", "", "100"};
    for (int i = 0; i < 6; ++i) form->inputEdit(i)->setText(values[i]);
    form->unitList(2)->setCurrentText(QStringLiteral("C"));
    form->unitList(5)->setCurrentText(QStringLiteral("C"));
    // V2 = 1.00 × 2.50 × 373.15 / (298.15 × 2.00) = 1.56 L.
    form->calculateButton()->click();
    QCOMPARE(form->resultField(4)->markup(), QStringLiteral("1.56"));
    const QString page = form->pageView()->shownPath();

    MainView* view = m_frame->mainView();
    // First another module, then another tab of this module, then back to this tab.
    QVERIFY(view->selectModuleByName(QStringLiteral("Mole Weight")));
    QVERIFY(view->selectModuleByName(QStringLiteral("Gas Laws"), QStringLiteral("Boyle")));
    QVERIFY(view->selectModuleByName(QStringLiteral("Gas Laws"), QStringLiteral("Combined Gas")));
    // openTab returns the same form object, so the tab was kept rather than rebuilt.
    QCOMPARE(openTab<GasLawForm>("Combined Gas"), form);
    QCOMPARE(form->inputEdit(2)->text(), QStringLiteral("25"));
    QCOMPARE(form->unitList(5)->currentText(), QStringLiteral("C"));
    QCOMPARE(form->resultField(4)->markup(), QStringLiteral("1.56"));
    QCOMPARE(form->pageView()->shownPath(), page);
  }

  // A tab's form, first shown in a small window (as at a start with
  // --module), keeps the height it needs and the page view a third of the
  // window.
  void tabFitsASmallWindow() {
    // The test builds its own window on the stack; the m_frame made in init is not used here, and
    // cleanup still deletes it.
    MainWindow frame;
    // Module and tab are chosen before the window is sized and shown, so the form first appears at
    // 800×600.
    QVERIFY(frame.mainView()->selectModuleByName(QStringLiteral("Gas Laws"),
                                                 QStringLiteral("Ideal Gas with MW")));
    frame.resize(800, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    auto* tabs = qobject_cast<TabbedModule*>(frame.mainView()->currentPage());
    QVERIFY(tabs);
    auto* form = qobject_cast<GasLawForm*>(tabs->currentSubPage());
    QVERIFY(form);
    QTRY_VERIFY(form->isVisible());
    // A third of the window is 600 / 3 = 200 pixels.
    QTRY_VERIFY(form->pageView()->height() >= frame.height() / 3);
    auto* upper = qobject_cast<QAbstractScrollArea*>(form->upperPart());
    QVERIFY(upper);
    // With no vertical scroll bar, the upper part got all the height it needs.
    QTRY_VERIFY(!upper->verticalScrollBar()->isVisible());
  }

 private:
  template <class Form>
  Form* openTab(const char* tab) {
    // Tab names are passed as Latin-1; all the names used here are ASCII.
    return OpenTab<Form>(m_frame, QStringLiteral("Gas Laws"), QString::fromLatin1(tab));
  }

  MainWindow* m_frame = nullptr;
};

QTEST_MAIN(GasLawsTest)
#include "test_gas_laws.moc"
