// The pH tabs of Acid and Base as a student uses them: choose, type,
// calculate, read the results; bad input shows the engine's message and
// changes nothing; every tab keeps its work while the student is elsewhere.
#include <memory>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "engine/pages/engine_status.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/forms/ph_forms.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {
// Every OpenTab call below names this module, so all forms in these slots are reached through it.
const QString kModule = QStringLiteral("Acid and Base");
}  // namespace

// Each slot gets a freshly shown main window from init and loses it in cleanup, so no form state
// carries from one slot to the next.
class PhFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // The main window keeps its size and zoom: in a store of the test's own.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  void init() {
    // init runs before every slot, and QVERIFY ends the slot when no window came back, so the
    // slots use m_frame without checking it for null.
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
  }
  // Because the window is deleted after each slot, everyTabKeepsItsWork shows that work is kept
  // within one window only.
  void cleanup() { delete m_frame; }

  // One value traced through all four results: [H+] = 1.0e-3 gives pH 3.00, and pOH 14 − 3 = 11.00
  // matches [OH-] = 1.0e-11.
  void interconversionFromEachKind() {
    auto* form = OpenTab<PhInterconversionForm>(m_frame, kModule, QStringLiteral("Interconversion"));
    QVERIFY(form);
    QVERIFY(form->promptLabel()->text().contains(QStringLiteral("[H<sup>+</sup>]")));
    QVERIFY(!form->calculateButton()->isEnabled());
    QTest::keyClicks(form->inputEdit(), QStringLiteral("1.0e-3"));
    QVERIFY(form->calculateButton()->isEnabled());
    // Pressing Return in the input runs the calculation, so the results compared next come from
    // that key press alone.
    QTest::keyClick(form->inputEdit(), Qt::Key_Return);
    QCOMPARE(form->resultField(tavilor::kHydronium)->markup(), QStringLiteral("1.0x10^-3^"));
    QCOMPARE(form->resultField(tavilor::kHydroxide)->markup(), QStringLiteral("1.0x10^-11^"));
    QCOMPARE(form->resultField(tavilor::kPh)->markup(), QStringLiteral("3.00"));
    QCOMPARE(form->resultField(tavilor::kPoh)->markup(), QStringLiteral("11.00"));
    QVERIFY(form->pageView()->toPlainText().contains(
        QStringLiteral("pH values and Hydronium ion concentrations")));

    // Each button sets its prompt; the kind stays until another is chosen.
    const struct {
      int kind;
      const char* prompt;
    } prompts[] = {{tavilor::kHydroxide, "Enter [OH<sup>-</sup>] Value (in M):"},
                   {tavilor::kPoh, "Enter pOH Value:"},
                   {tavilor::kPh, "Enter pH Value:"}};
    // The list ends on pH, so the calculation after the loop treats 10 as a pH value.
    for (const auto& p : prompts) {
      form->kindButtons()->button(p.kind)->click();
      QCOMPARE(form->promptLabel()->text(), QString::fromLatin1(p.prompt));
    }
    form->inputEdit()->setText(QStringLiteral("10"));
    form->calculate();
    QCOMPARE(form->resultField(tavilor::kHydronium)->markup(), QStringLiteral("1.0x10^-10^"));
    // pH 10 gives [H+] = 10^-10 and pOH 14 − 10 = 4; the pOH is expected as "4", not "4.00".
    QCOMPARE(form->resultField(tavilor::kPoh)->markup(), QStringLiteral("4"));

    // Out of range: the message, the results cleared, the field marked, the page as it was.
    form->kindButtons()->button(tavilor::kHydronium)->click();
    form->inputEdit()->setText(QStringLiteral("1e-15"));
    const QString page = form->pageView()->shownPath();
    // The message box raised during calculate is captured, and its text and title are compared.
    const SeenBox seen = BoxShownBy([&] { form->calculate(); });
    QCOMPARE(seen.text, QStringLiteral("Input value out of range."));
    QCOMPARE(seen.title, QStringLiteral("Tavilor"));
    QVERIFY(form->resultField(tavilor::kPoh)->isEmpty());
    // The refused input keeps its text and is the marked field, so the student can correct it in
    // place.
    QCOMPARE(form->markedField(), form->inputEdit());
    QCOMPARE(form->inputEdit()->text(), QStringLiteral("1e-15"));
    QCOMPARE(form->pageView()->shownPath(), page);
  }

  void weakAcidChoosesItsUnknownOnce() {
    auto* form = OpenTab<WeakAcidBaseForm>(m_frame, kModule, QStringLiteral("Weak Acid/Base Dissociation"));
    QVERIFY(form);
    // Ka first: the percent becomes the unknown; the concentration typed
    // afterwards still enables Calculate.
    QTest::keyClicks(form->kaEdit(), QStringLiteral("1.8e-5"));
    // Typing Ka first makes the percent the unknown, so its field is disabled while Calculate
    // still waits for a concentration.
    QVERIFY(!form->percentEdit()->isEnabled());
    QVERIFY(!form->calculateButton()->isEnabled());
    QTest::keyClicks(form->acidConcentrationEdit(), QStringLiteral("0.10"));
    QVERIFY(form->calculateButton()->isEnabled());
    QTest::keyClick(form->acidConcentrationEdit(), Qt::Key_Return);
    // 1.8e-5 × 0.10 = 1.8e-6, whose root 1.34e-3 M gives pH 2.87 and 1.34 % dissociation, shown as
    // 1.3.
    QCOMPARE(form->acidPhField()->markup(), QStringLiteral("2.87"));
    QCOMPARE(form->percentEdit()->text(), QStringLiteral("1.3"));
    QVERIFY(!form->percentEdit()->isEnabled());
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("Percent Dissociation of Weak Acids")));

    // The choice holds: clearing Ka does not make Ka the unknown.
    form->kaEdit()->clear();
    // With Ka empty, Calculate is disabled again, but the percent stays the unknown.
    QVERIFY(!form->calculateButton()->isEnabled());
    QVERIFY(!form->percentEdit()->isEnabled());

    // Reset forgets it: now the percent is given and Ka computed.
    form->resetButton()->click();
    QVERIFY(form->kaEdit()->isEnabled() && form->percentEdit()->isEnabled());
    QVERIFY(form->acidPhField()->isEmpty());
    form->acidConcentrationEdit()->setText(QStringLiteral("0.10"));
    form->percentEdit()->setText(QStringLiteral("1.3"));
    // The percent is typed second here, so Ka becomes the unknown and its field is disabled.
    QVERIFY(!form->kaEdit()->isEnabled());
    form->calculate();
    // 1.3 % of 0.10 M is 1.3e-3 M, giving pH 2.89 and Ka = (1.3e-3)² / 0.0987 ≈ 1.7e-5; the
    // rounded percent is why these differ from 2.87 and 1.8e-5.
    QCOMPARE(form->acidPhField()->markup(), QStringLiteral("2.89"));
    QCOMPARE(form->kaEdit()->text(), QStringLiteral("1.7e-5"));

    // 100 % is refused: the pH and the Ka found go, the percent is marked.
    form->percentEdit()->setText(QStringLiteral("100"));
    // The refusal clears the Ka that was computed earlier, not only the pH.
    const SeenBox seen = BoxShownBy([&] { form->calculate(); });
    QCOMPARE(seen.text, QStringLiteral("Percentage is out of range. Check input."));
    QVERIFY(form->acidPhField()->isEmpty());
    QVERIFY(form->kaEdit()->text().isEmpty());
    QCOMPARE(form->markedField(), form->percentEdit());
    QCOMPARE(form->percentEdit()->text(), QStringLiteral("100"));
  }

  void weakBaseHasItsOwnButtons() {
    auto* form = OpenTab<WeakAcidBaseForm>(m_frame, kModule, QStringLiteral("Weak Acid/Base Dissociation"));
    QVERIFY(form);
    // The base side has its own Calculate, enabled only once both the concentration and Kb have
    // text.
    QVERIFY(!form->baseCalculateButton()->isEnabled());
    form->baseConcentrationEdit()->setText(QStringLiteral("0.15"));
    QVERIFY(!form->baseCalculateButton()->isEnabled());
    form->kbEdit()->setText(QStringLiteral("1.8e-5"));
    QVERIFY(form->baseCalculateButton()->isEnabled());
    QVERIFY2(!form->calculateButton()->isEnabled(), "the acid's Calculate does not follow the base fields");
    QTest::keyClick(form->kbEdit(), Qt::Key_Return);
    // 0.15 × 1.8e-5 = 2.7e-6, whose root 1.64e-3 M of OH- gives pOH 2.78 and pH 11.22.
    QCOMPARE(form->basePhField()->markup(), QStringLiteral("11.22"));
    QVERIFY(form->acidPhField()->isEmpty());
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("pH of Weak Bases")));

    // The base's failure marks the base's field, not the acid's in the same place.
    const QString page = form->pageView()->shownPath();
    form->kbEdit()->setText(QStringLiteral("0.05"));
    const SeenBox seen = BoxShownBy([&] { form->baseCalculateButton()->click(); });
    // The expected text comes from the engine's own message table, so this check follows any
    // change in its wording.
    QCOMPARE(seen.text, QString::fromLatin1(tavilor::EngineMessageText(tavilor::kStatusNotWeakBase)));
    QCOMPARE(form->markedField(), form->kbEdit());
    QVERIFY(form->basePhField()->isEmpty());
    QCOMPARE(form->pageView()->shownPath(), page);

    // The base Reset empties the base fields and disables the base Calculate again.
    form->baseResetButton()->click();
    QVERIFY(form->baseConcentrationEdit()->text().isEmpty());
    QVERIFY(form->basePhField()->isEmpty());
    QVERIFY(!form->baseCalculateButton()->isEnabled());
  }

  void mixtureAndSalts() {
    auto* mixture = OpenTab<WeakAcidMixtureForm>(m_frame, kModule, QStringLiteral("Weak Acids Mixture"));
    QVERIFY(mixture);
    const char* fields[] = {"1.0e-4", "1.0e-4", "1.0", "1.0e-6"};
    QLineEdit* edits[] = {mixture->concentrationEdit(1), mixture->kaEdit(1), mixture->concentrationEdit(2),
                          mixture->kaEdit(2)};
    // Calculate is checked before each entry, so it must stay disabled until all four fields have
    // text.
    for (int i = 0; i < 4; ++i) {
      QVERIFY(!mixture->calculateButton()->isEnabled());
      edits[i]->setText(QString::fromLatin1(fields[i]));
    }
    mixture->calculate();
    // The second acid dominates: √(1.0 × 1.0e-6) = 1.0e-3 M, while the first adds only 1e-8 under
    // the root, so the pH is 3.00.
    QCOMPARE(mixture->phField()->markup(), QStringLiteral("3.00"));
    QVERIFY(mixture->dissociationField()->isEmpty());
    // A fault in the second acid's Ka: that field marked, the caret on the
    // sign as typed, blanks counted.
    mixture->kaEdit(2)->setText(QStringLiteral("  1+5"));
    BoxShownBy([&] { mixture->calculate(); });
    QCOMPARE(mixture->markedField(), mixture->kaEdit(2));
    // Two blanks and the 1 come before the sign, which puts the caret at index 3.
    QCOMPARE(mixture->kaEdit(2)->cursorPosition(), 3);
    QVERIFY(mixture->phField()->isEmpty());

    auto* basic = OpenTab<BasicSaltForm>(m_frame, kModule, QStringLiteral("Salt Producing Basic Solution"));
    QVERIFY(basic);
    // The basic and acidic salt tabs are separate forms; this one is not an AcidicSaltForm.
    QVERIFY(qobject_cast<AcidicSaltForm*>(basic) == nullptr);
    basic->saltEdit()->setMarkup(QStringLiteral("NaC`2`H`3`O`2`"));
    basic->concentrationEdit()->setText(QStringLiteral("0.10"));
    QVERIFY(!basic->calculateButton()->isEnabled());
    basic->constantEdit()->setText(QStringLiteral("1.8e-5"));
    // Kb = 1e-14 / 1.8e-5 ≈ 5.6e-10; with 0.10 M, [OH-] ≈ 7.45e-6, so pOH is 5.13 and pH is 8.87.
    basic->calculate();
    QCOMPARE(basic->phField()->markup(), QStringLiteral("8.87"));
    bool hinted = false;
    // The example hint is found by searching every child label for its exact HTML text, subscripts
    // included.
    for (const QLabel* label : basic->findChildren<QLabel*>())
      hinted = hinted || label->text() == QStringLiteral("(e.g. NaC<sub>2</sub>H<sub>3</sub>O<sub>2</sub>)");
    QVERIFY(hinted);

    auto* acidic =
        OpenTab<AcidicSaltForm>(m_frame, kModule, QStringLiteral("Salt Producing Acidic Solution"));
    QVERIFY(acidic);
    // The lowercase formula is refused, and the salt field keeps the text as it was typed.
    acidic->saltEdit()->setMarkup(QStringLiteral("nh4cl"));
    acidic->concentrationEdit()->setText(QStringLiteral("0.10"));
    acidic->constantEdit()->setText(QStringLiteral("1.8e-5"));
    const SeenBox seen = BoxShownBy([&] { acidic->calculate(); });
    QCOMPARE(seen.text, QStringLiteral("Input chemical formula error."));
    QVERIFY(acidic->phField()->isEmpty());
    QCOMPARE(acidic->saltEdit()->markup(), QStringLiteral("nh4cl"));
  }

  void everyTabKeepsItsWork() {
    auto* form = OpenTab<PhInterconversionForm>(m_frame, kModule, QStringLiteral("Interconversion"));
    QVERIFY(form);
    form->kindButtons()->button(tavilor::kPoh)->click();
    form->inputEdit()->setText(QStringLiteral("4.75"));
    form->calculate();
    const QString page = form->pageView()->shownPath();
    // Opening another tab and then another module takes the student away from Interconversion
    // before returning to it.
    QVERIFY(OpenTab<WeakAcidMixtureForm>(m_frame, kModule, QStringLiteral("Weak Acids Mixture")));
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Mole Weight")));
    // The same form object comes back, not a rebuilt one, with its chosen kind, its input, its
    // result and its page.
    QCOMPARE(OpenTab<PhInterconversionForm>(m_frame, kModule, QStringLiteral("Interconversion")), form);
    QCOMPARE(form->kindButtons()->checkedId(), int(tavilor::kPoh));
    QCOMPARE(form->inputEdit()->text(), QStringLiteral("4.75"));
    // pOH 4.75 gives pH 14 − 4.75 = 9.25.
    QCOMPARE(form->resultField(tavilor::kPh)->markup(), QStringLiteral("9.25"));
    QCOMPARE(form->pageView()->shownPath(), page);
  }

  void resultsAreRedInLightAndDarkPalettes() {
    auto* form = OpenTab<PhInterconversionForm>(m_frame, kModule, QStringLiteral("Interconversion"));
    QVERIFY(form);
    const QColor light = form->resultField(tavilor::kPh)->palette().color(QPalette::Text);
    // On the default palette the result text must be clearly red: a strong red channel with little
    // green.
    QVERIFY(light.red() > 150 && light.green() < 80);
    QPalette dark = form->palette();
    // A dark Base colour on the form should lead the result field to pick a lighter red.
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    form->setPalette(dark);
    const QColor onDark = form->resultField(tavilor::kPh)->palette().color(QPalette::Text);
    QVERIFY(onDark != light);
    QVERIFY(onDark.red() > 200 && onDark.lightness() > 128);
  }

 private:
  // Kept for the whole run, because every slot's window is made and deleted within that run.
  std::unique_ptr<PrivateSettings> m_settings;
  // Made by init for each slot and deleted by cleanup.
  MainWindow* m_frame = nullptr;
};

// QTEST_MAIN starts a full application object, which the widgets in these forms need.
QTEST_MAIN(PhFormsTest)
#include "test_ph_forms.moc"
