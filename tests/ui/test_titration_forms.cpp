// The titration tabs: the fields each needs, the results, the curve beside
// the page and its data tip under the pointer.
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QValueAxis>
#include <QtTest>
#include <clocale>
#include <cmath>

#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/forms/titration_forms.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/titration_curve.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {

const QString kModule = QStringLiteral("Acid and Base");

// 25.0 mL of 0.100 M acetic acid with 0.100 M NaOH.
void FillAceticAcid(TitrationForm* form) {
  form->acidEdit()->setMarkup(QStringLiteral("HC`2`H`3`O`2`"));
  form->acidConcentrationEdit()->setText(QStringLiteral("0.100"));
  form->acidVolumeEdit()->setText(QStringLiteral("25.0"));
  form->constantEdit()->setText(QStringLiteral("1.80e-5"));
  form->baseEdit()->setMarkup(QStringLiteral("NaOH"));
  form->baseConcentrationEdit()->setText(QStringLiteral("0.100"));
}

// The pointer moves over the plot to `position` (view coordinates).
void MoveTo(TitrationCurveView* view, const QPoint& position) {
  QWidget* viewport = view->viewport();
  QMouseEvent move(QEvent::MouseMove, QPointF(position), QPointF(viewport->mapToGlobal(position)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
}

}  // namespace

class TitrationFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // The main window keeps its size and zoom: in a store of the test's own.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  void init() {
    m_frame = ShowMainWindow(QSize(1000, 800));
    QVERIFY(m_frame);
  }
  void cleanup() { delete m_frame; }

  void weakAcidResultsAndCurve() {
    auto* form = OpenTab<WeakAcidTitrationForm>(m_frame, kModule, QStringLiteral("Weak Acid/Strong Base"));
    QVERIFY(form);
    QVERIFY(form->baseVolumeEdit() == nullptr);
    TitrationCurveView* curve = form->curveView();
    QCOMPARE(curve->chart()->title(), QStringLiteral("Titration Curve"));
    QVERIFY(!curve->hasCurve());
    QCOMPARE(curve->series()->count(), 0);
    QCOMPARE(form->acidUnits()->currentText(), QStringLiteral("mL"));

    FillAceticAcid(form);
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculate();
    QCOMPARE(form->initialPhField()->markup(), QStringLiteral("2.872"));
    QCOMPARE(form->equivalencePhField()->markup(), QStringLiteral("8.722"));
    QCOMPARE(form->volumeNeededField()->markup(), QStringLiteral("25.0"));
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("Weak Acid-Strong Base Titrations")));

    // The curve: red, 2 pixels, from 0 to 50 mL and 0 to the largest pH, rising.
    QVERIFY(curve->hasCurve());
    QCOMPARE(curve->series()->pen().color(), QColor(Qt::red));
    QCOMPARE(curve->series()->pen().width(), 2);
    QCOMPARE(curve->series()->count(), 201);
    QCOMPARE(curve->series()->at(200).x(), 50.0);
    QCOMPARE(curve->volumeAxis()->min(), 0.0);
    QCOMPARE(curve->volumeAxis()->max(), 50.0);
    QCOMPARE(curve->volumeAxis()->tickCount(), 7);
    QCOMPARE(curve->volumeAxis()->labelFormat(), QStringLiteral("%5.1f"));
    QCOMPARE(curve->volumeAxis()->titleText(), QStringLiteral("V(ml)"));
    QCOMPARE(curve->phAxis()->min(), 0.0);
    QCOMPARE(curve->phAxis()->max(), tavilor::MakeTitrationCurve(form->result()).largestPh);
    QCOMPARE(curve->phAxis()->tickCount(), 8);
    QCOMPARE(curve->phAxis()->titleText(), QStringLiteral("pH"));
    for (int i = 1; i < curve->series()->count(); ++i)
      QVERIFY(curve->series()->at(i).y() > curve->series()->at(i - 1).y());

    // A failed calculation clears the results and the curve, marks the
    // field and leaves the page and the input as they were.
    const QString page = form->pageView()->shownPath();
    form->acidEdit()->setMarkup(QStringLiteral("H`2`C`2`O`4`"));
    const SeenBox seen = BoxShownBy([&] { form->calculate(); });
    QCOMPARE(seen.text, QStringLiteral("Input chemical formula error."));
    QVERIFY(form->initialPhField()->isEmpty());
    QVERIFY(!curve->hasCurve());
    QCOMPARE(form->markedField(), form->acidEdit());
    QCOMPARE(form->acidEdit()->markup(), QStringLiteral("H`2`C`2`O`4`"));
    QCOMPARE(form->pageView()->shownPath(), page);

    // Reset clears the plot and the fields, units back to mL.
    form->acidUnits()->setCurrentIndex(0);
    form->resetButton()->click();
    QVERIFY(!curve->hasCurve());
    QCOMPARE(curve->series()->count(), 0);
    QVERIFY(form->acidEdit()->isEmpty());
    QCOMPARE(form->acidUnits()->currentText(), QStringLiteral("mL"));
  }

  void tabGoesDownEachSideAsLaidOut() {
    auto* form = OpenTab<WeakBaseTitrationForm>(m_frame, kModule, QStringLiteral("Strong Acid/Weak Base"));
    QVERIFY(form);
    const QList<QWidget*> order{form->acidEdit(),       form->acidConcentrationEdit(),
                                form->baseEdit(),       form->baseConcentrationEdit(),
                                form->baseVolumeEdit(), form->baseUnits(),
                                form->constantEdit()};
    order.first()->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return order.first()->hasFocus(); }));
    for (qsizetype i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[i]);
    }
  }

  void dataTipFollowsThePointerOnTheCurve() {
    auto* form = OpenTab<WeakAcidTitrationForm>(m_frame, kModule, QStringLiteral("Weak Acid/Strong Base"));
    QVERIFY(form);
    FillAceticAcid(form);
    form->calculate();
    TitrationCurveView* curve = form->curveView();
    QVERIFY(curve->isVisible());
    QTest::qWait(50);  // the chart lays out its axes from the event loop

    // On the curve halfway to the equivalence point, where it is flat enough
    // to point at: volume to 3 figures, pH to 3 decimals.
    const QPoint onCurve = curve->curvePosition(12.5);
    QVERIFY(curve->rect().contains(onCurve));
    QVERIFY2(curve->tipTextAt(onCurve).startsWith(QStringLiteral("V(ml)=")),
             qPrintable(curve->tipTextAt(onCurve)));
    MoveTo(curve, onCurve);
    QVERIFY(curve->tipText().startsWith(QStringLiteral("V(ml)=")));
    const QString tip = curve->tipText();
    QVERIFY2(tip.contains(QStringLiteral(", pH=")), qPrintable(tip));
    // The volume under the pointer is within a pixel of 12.5 mL.
    const double volume = tip.section(u'=', 1, 1).section(u',', 0, 0).toDouble();
    QVERIFY2(std::fabs(volume - 12.5) < 0.5, qPrintable(tip));
    QCOMPARE(tip.section(u'=', 2).length() - tip.section(u'=', 2).indexOf(u'.') - 1, 3);

    // Within 4 pixels above or below still counts; further away clears the tip.
    MoveTo(curve, onCurve + QPoint(0, 3));
    QVERIFY(!curve->tipText().isEmpty());
    MoveTo(curve, onCurve + QPoint(0, 30));
    QVERIFY(curve->tipText().isEmpty());
    MoveTo(curve, onCurve - QPoint(0, 3));
    QVERIFY(!curve->tipText().isEmpty());
    // The tip stands beside the pointer, inside the plot.
    const QLabel* label = curve->findChild<QLabel*>();
    QVERIFY(label && label->isVisible());
    QVERIFY(curve->rect().contains(label->geometry()));

    // At 10 mL the pH is 4.57; the desktop's decimal comma does not change the tip.
    const QPoint start = curve->curvePosition(10.0);
    QVERIFY(!curve->tipTextAt(curve->curvePosition(40.0)).isEmpty());
    const QString text = curve->tipTextAt(start);
    QVERIFY2(text.startsWith(QStringLiteral("V(ml)=")) && text.contains(QStringLiteral(", pH=4.5")),
             qPrintable(text));
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
      QCOMPARE(curve->tipTextAt(start), text);
      std::setlocale(LC_NUMERIC, "C");
    }

    // On the steep part at the equivalence point the pointer's own volume is
    // a pixel from the curve; the nearest point of the curve still shows.
    const QPoint steep = curve->curvePosition(25.0);
    const QString steepTip = curve->tipTextAt(steep);
    QVERIFY2(steepTip.startsWith(QStringLiteral("V(ml)=25")), qPrintable(steepTip));
    QVERIFY(curve->tipTextAt(steep + QPoint(10, 0)).isEmpty());

    // Before any curve, and after Reset, there is no tip.
    form->resetButton()->click();
    MoveTo(curve, onCurve);
    QVERIFY(curve->tipText().isEmpty());
    QVERIFY(curve->tipTextAt(onCurve).isEmpty());
  }

  void strongPageTakesExactlyOneVolume() {
    auto* form = OpenTab<TitrationForm>(m_frame, kModule, QStringLiteral("Strong Acid/Strong Base"));
    QVERIFY(form);
    QVERIFY(form->constantEdit() == nullptr);
    form->acidEdit()->setMarkup(QStringLiteral("HCl"));
    form->acidConcentrationEdit()->setText(QStringLiteral("0.100"));
    form->baseEdit()->setMarkup(QStringLiteral("NaOH"));
    form->baseConcentrationEdit()->setText(QStringLiteral("0.100"));
    QVERIFY2(!form->calculateButton()->isEnabled(), "no volume yet");
    QTest::keyClicks(form->baseVolumeEdit(), QStringLiteral("25.0"));
    QVERIFY(!form->acidVolumeEdit()->isEnabled());
    QVERIFY(!form->acidUnits()->isEnabled());
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculate();
    QCOMPARE(form->initialPhField()->markup(), QStringLiteral("13.000"));
    QCOMPARE(form->equivalencePhField()->markup(), QStringLiteral("7.000"));
    QCOMPARE(form->volumeNeededField()->markup(), QStringLiteral("25.0"));
    // Acid is the titrant: the curve falls from the base's pH.
    QLineSeries* series = form->curveView()->series();
    QVERIFY(series->at(0).y() > series->at(200).y());
    QCOMPARE(form->curveView()->phAxis()->max(), series->at(0).y());

    form->baseVolumeEdit()->clear();
    QVERIFY(form->acidVolumeEdit()->isEnabled() && form->acidUnits()->isEnabled());
    QVERIFY(!form->calculateButton()->isEnabled());
    form->acidVolumeEdit()->setText(QStringLiteral("0.0250"));
    form->acidUnits()->setCurrentIndex(0);  // L
    QVERIFY(!form->baseVolumeEdit()->isEnabled());
    form->calculate();
    QCOMPARE(form->initialPhField()->markup(), QStringLiteral("1.000"));
    QCOMPARE(form->volumeNeededField()->markup(), QStringLiteral("25.0"));
  }

  void weakBasePage() {
    auto* form = OpenTab<WeakBaseTitrationForm>(m_frame, kModule, QStringLiteral("Strong Acid/Weak Base"));
    QVERIFY(form);
    QVERIFY(form->acidVolumeEdit() == nullptr);
    form->acidEdit()->setMarkup(QStringLiteral("HCl"));
    form->acidConcentrationEdit()->setText(QStringLiteral("0.100"));
    form->baseEdit()->setMarkup(QStringLiteral("NH`3`"));
    form->baseConcentrationEdit()->setText(QStringLiteral("0.100"));
    form->baseVolumeEdit()->setText(QStringLiteral("25.0"));
    QVERIFY(!form->calculateButton()->isEnabled());
    form->constantEdit()->setText(QStringLiteral("1.80e-5"));
    form->calculate();
    QCOMPARE(form->initialPhField()->markup(), QStringLiteral("11.128"));
    QCOMPARE(form->equivalencePhField()->markup(), QStringLiteral("5.278"));
  }

  void plotFollowsADarkPalette() {
    auto* form = OpenTab<WeakAcidTitrationForm>(m_frame, kModule, QStringLiteral("Weak Acid/Strong Base"));
    QVERIFY(form);
    TitrationCurveView* curve = form->curveView();
    QPalette dark = curve->palette();
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    curve->setPalette(dark);
    QCOMPARE(curve->chart()->backgroundBrush().color(), QColor(0x1e, 0x1e, 0x1e));
    QCOMPARE(curve->chart()->titleBrush().color(), QColor(0xee, 0xee, 0xee));
    QCOMPARE(curve->volumeAxis()->labelsBrush().color(), QColor(0xee, 0xee, 0xee));
    QCOMPARE(curve->phAxis()->titleBrush().color(), QColor(0xee, 0xee, 0xee));
    QCOMPARE(curve->volumeAxis()->gridLinePen().style(), Qt::DotLine);
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
  MainWindow* m_frame = nullptr;
};

QTEST_MAIN(TitrationFormsTest)
#include "test_titration_forms.moc"
