// The buffer tabs: Original, then After Reaction on the same page; each tab
// works on its own buffer.
#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "private_settings.h"
#include "test_files.h"
#include "ui/forms/buffer_forms.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {

// Both buffer tabs live under this module.
const QString kModule = QStringLiteral("Acid and Base");

// Formula edits take markup, where backticks mark subscripts, and number edits take plain text.
void FillOriginal(AcidBufferForm* form, const char* weak, const char* c, const char* k, const char* salt,
                  const char* cs) {
  form->weakEdit()->setMarkup(QString::fromLatin1(weak));
  form->concentrationEdit()->setText(QString::fromLatin1(c));
  form->constantEdit()->setText(QString::fromLatin1(k));
  form->saltEdit()->setMarkup(QString::fromLatin1(salt));
  form->saltConcentrationEdit()->setText(QString::fromLatin1(cs));
}

// The unit is set by combo index. The tests show that 1.0 at index 0 and 1000 at index 1 give the
// same result.
void FillAddition(AcidBufferForm* form, const char* formula, const char* moles, const char* volume,
                  int unit) {
  form->addedEdit()->setMarkup(QString::fromLatin1(formula));
  form->molesEdit()->setText(QString::fromLatin1(moles));
  form->volumeEdit()->setText(QString::fromLatin1(volume));
  form->volumeUnits()->setCurrentIndex(unit);
}

}  // namespace

// init gives each slot a new main window and cleanup deletes it, so no tab state carries between
// slots. The settings store is made once, before any window reads a setting.
class BufferFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // The main window keeps its size and zoom: in a store of the test's own.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
  }
  void cleanup() { delete m_frame; }

  // Equal acid and salt give pH = pKa = -log(1.8e-5) = 4.74. After Reaction stays disabled until
  // an Original step has run.
  void afterReactionContinuesTheOriginalPage() {
    auto* form = OpenTab<AcidBufferForm>(m_frame, kModule, QStringLiteral("Buffered Solution Acid/Salt"));
    QVERIFY(form);
    QCOMPARE(form->volumeUnits()->currentText(), QStringLiteral("mL"));
    FillAddition(form, "NaOH", "0.010", "1.0", 0);
    QVERIFY2(!form->afterCalculateButton()->isEnabled(), "no Original step yet");
    FillOriginal(form, "HC`2`H`3`O`2`", "0.10", "1.8e-5", "NaC`2`H`3`O`2`", "0.10");
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculate();
    QCOMPARE(form->phField()->markup(), QStringLiteral("4.74"));
    QVERIFY(form->afterCalculateButton()->isEnabled());
    const QString page = form->originalPage();
    QCOMPARE(form->pageView()->shownPath(), QFileInfo(page).absoluteFilePath());
    const QByteArray original = ReadFile(page);

    // Return in the moles edit runs the After Reaction step, as the changed after pH shows.
    QTest::keyClick(form->molesEdit(), Qt::Key_Return);
    QCOMPARE(form->afterPhField()->markup(), QStringLiteral("4.83"));
    QCOMPARE(form->phField()->markup(), QStringLiteral("4.74"));
    // The same file, longer, shown again.
    QCOMPARE(form->pageView()->shownPath(), QFileInfo(page).absoluteFilePath());
    const QByteArray both = ReadFile(page);
    // The step appends to the Original page rather than writing a new file.
    QVERIFY(both.startsWith(original) && both.size() > original.size());
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("pH Changes in Buffered Solutions")));
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("The pH of a Buffered Solution")));

    // Too much base: the message, the step's result cleared, the Original's kept.
    form->molesEdit()->setText(QStringLiteral("0.2"));
    // 0.2 mol of base is more than this buffer takes; the Original's pH survives the failure.
    const SeenBox seen = BoxShownBy([&] { form->afterCalculateButton()->click(); });
    QCOMPARE(seen.text, QStringLiteral("Too much acid or base added to buffered solution"));
    QVERIFY(form->afterPhField()->isEmpty());
    QCOMPARE(form->phField()->markup(), QStringLiteral("4.74"));
    // A step's failure marks the step's field: the added base, not the Original's Ka.
    form->addedEdit()->setMarkup(QStringLiteral("naoh"));
    BoxShownBy([&] { form->afterCalculateButton()->click(); });
    QCOMPARE(form->markedField(), form->addedEdit());
    form->addedEdit()->setMarkup(QStringLiteral("NaOH"));
    QVERIFY2(!form->markedField(), "editing the marked field takes the mark away");

    // After Reaction Reset clears its result only.
    form->afterResetButton()->click();
    QVERIFY(form->afterPhField()->isEmpty());
    QCOMPARE(form->molesEdit()->text(), QStringLiteral("0.2"));
    QCOMPARE(form->phField()->markup(), QStringLiteral("4.74"));

    // Original Reset clears both groups, the unit and the buffer.
    form->volumeUnits()->setCurrentIndex(0);
    form->resetButton()->click();
    QVERIFY(form->weakEdit()->isEmpty() && form->addedEdit()->isEmpty());
    QVERIFY(form->molesEdit()->text().isEmpty() && form->volumeEdit()->text().isEmpty());
    QCOMPARE(form->volumeUnits()->currentText(), QStringLiteral("mL"));
    QVERIFY(form->phField()->isEmpty());
    QVERIFY(!form->buffer().computed());
    // With the buffer cleared, a filled addition still cannot run until an Original step is
    // calculated.
    FillAddition(form, "NaOH", "0.010", "1000", 1);
    QVERIFY(!form->afterCalculateButton()->isEnabled());
  }

  // The base buffer's pH is 14 - (-log 1.8e-5) = 9.26.
  void eachTabWorksOnItsOwnBuffer() {
    auto* acid = OpenTab<AcidBufferForm>(m_frame, kModule, QStringLiteral("Buffered Solution Acid/Salt"));
    QVERIFY(acid);
    FillOriginal(acid, "HC`2`H`3`O`2`", "0.10", "1.8e-5", "NaC`2`H`3`O`2`", "0.10");
    acid->calculate();
    auto* base = OpenTab<BaseBufferForm>(m_frame, kModule, QStringLiteral("Buffered Solution Base/Salt"));
    QVERIFY(base);
    FillOriginal(base, "NH`3`", "0.10", "1.8e-5", "NH`4`Cl", "0.10");
    base->calculate();
    QCOMPARE(base->phField()->markup(), QStringLiteral("9.26"));
    const QString basePage = base->originalPage();
    const QByteArray baseOriginal = ReadFile(basePage);

    // Back on the acid tab its own buffer and page are used, not the base's.
    QCOMPARE(OpenTab<AcidBufferForm>(m_frame, kModule, QStringLiteral("Buffered Solution Acid/Salt")), acid);
    FillAddition(acid, "NaOH", "0.010", "1000", 1);
    acid->afterCalculateButton()->click();
    QCOMPARE(acid->afterPhField()->markup(), QStringLiteral("4.83"));
    QVERIFY(acid->originalPage() != basePage);
    // The acid tab's step leaves the base page byte for byte as it was.
    QCOMPARE(ReadFile(basePage), baseOriginal);
    QVERIFY(!acid->pageView()->toPlainText().contains(QStringLiteral("NH3")));

    // And the base tab adds acid to the ammonia buffer.
    QCOMPARE(OpenTab<BaseBufferForm>(m_frame, kModule, QStringLiteral("Buffered Solution Base/Salt")), base);
    FillAddition(base, "HCl", "0.010", "500", 1);
    base->afterCalculateButton()->click();
    QCOMPARE(base->afterPhField()->markup(), QStringLiteral("9.08"));
    QVERIFY(ReadFile(basePage).startsWith(baseOriginal));
  }

  // KCl shares no conjugate base ion with acetic acid. The failure leaves the buffer uncomputed,
  // the view on the page it already showed and the entered salt as typed.
  void badOriginalKeepsTheFormAsItWas() {
    auto* form = OpenTab<AcidBufferForm>(m_frame, kModule, QStringLiteral("Buffered Solution Acid/Salt"));
    QVERIFY(form);
    FillOriginal(form, "HC`2`H`3`O`2`", "0.10", "1.8e-5", "KCl", "0.10");
    const QString guide = form->pageView()->shownPath();
    const SeenBox seen = BoxShownBy([&] { form->calculate(); });
    QCOMPARE(seen.text, QStringLiteral("No common conjugate base ion in the acid and the salt."));
    QVERIFY(!form->buffer().computed());
    QVERIFY(!form->afterCalculateButton()->isEnabled());
    QCOMPARE(form->pageView()->shownPath(), guide);
    QCOMPARE(form->saltEdit()->markup(), QStringLiteral("KCl"));
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
  MainWindow* m_frame = nullptr;
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot in turn.
QTEST_MAIN(BufferFormsTest)
#include "test_buffer_forms.moc"
