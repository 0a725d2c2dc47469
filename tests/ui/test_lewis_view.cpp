// The chemical bonding module as a student uses it: type a formula,
// Calculate, step through the Lewis structure, rearrange atoms, open the
// shape, dipole and orbital tabs, and make the summary of every step.
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "engine/bonding/lewis_structure.h"
#include "message_box_probe.h"
#include "test_files.h"
#include "ui/forms/lewis_pages.h"
#include "ui/forms/lewis_view.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/lewis_drawing.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {

// Reads one cell of the drawing's grid and turns it into symbol text, trimmed so it compares with
// a bare symbol such as "S".
QString Symbol(const LewisDrawing* drawing, int cell) {
  return QString::fromStdString(tavilor::LewisCellSymbol(drawing->grid()[static_cast<std::size_t>(cell)]))
      .trimmed();
}

// Drags the atom at `from` onto `to` the way a drop on the drawing arrives.
bool Drop(LewisDrawing* drawing, int from, int to, const QMimeData* mime = nullptr) {
  // Makes its own drag data from the `from` cell only when none is given. The unique_ptr deletes
  // that data after the drop, while data passed in stays the caller's.
  std::unique_ptr<QMimeData> own(mime ? nullptr : drawing->dragData(from));
  const QMimeData* data = mime ? mime : own.get();
  // All three events aim at the centre of the target cell.
  const QPoint at = drawing->cellCentre(to).toPoint();
  QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(drawing, &enter);
  QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(drawing, &move);
  // A refused move is how the drawing rejects a drop, so no drop event is sent and false is
  // returned.
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(drawing, &drop);
  return drop.isAccepted();
}

QString ShownGuide(LewisView* view) {
  // The file name without its last extension, such as lewis1.
  return QFileInfo(view->guidePageShown()).completeBaseName();
}

}  // namespace

class LewisViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_frame = new MainWindow;
    // The window is shown and exposed before the module is chosen, so the view is laid out at
    // 1000×800.
    m_frame->resize(1000, 800);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Chemical Bonds")));
    m_view = qobject_cast<LewisView*>(m_frame->mainView()->currentPage());
    QVERIFY(m_view);
    // The structure page is kept so tests can reach its step label, buttons and drawing.
    m_page = m_view->structurePage();
    QVERIFY(m_page);
  }
  void cleanup() { delete m_frame; }

  void calculate(const QString& formula) {
    m_view->formulaEdit()->setMarkup(formula);
    // A failed QVERIFY here returns only from this helper, not from the test that called it.
    QVERIFY(m_view->calculateButton()->isEnabled());
    QTest::mouseClick(m_view->calculateButton(), Qt::LeftButton);
  }

  void waterStepsThroughZeroOneTwoFour() {
    // Before any calculation the page shows no elements and Calculate is closed.
    QCOMPARE(m_page->stepLabel()->text(), QStringLiteral("No elements."));
    QVERIFY(!m_view->calculateButton()->isEnabled());
    calculate(QStringLiteral("H`2`O"));
    LewisDrawing* drawing = m_page->drawing();
    struct Expected {
      int step;
      const char* guide;
      const char* next;
    };
    // Water skips step 3: after step 2 comes step 4, where the button becomes Show All Steps. Each
    // guide page is numbered one above its step.
    const Expected path[] = {{0, "lewis1", "&Next Step"},
                             {1, "lewis2", "&Next Step"},
                             {2, "lewis3", "&Next Step"},
                             {4, "lewis5", "S&how All Steps"}};
    for (int i = 0; i < 4; ++i) {
      if (i > 0) QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
      QCOMPARE(drawing->step(), path[i].step);
      // The label counts positions along the path, so position 3 shows step 2 and position 4 shows
      // step 4.
      QCOMPARE(m_page->stepLabel()->text(), QStringLiteral("Current step: %1").arg(i + 1));
      QCOMPARE(ShownGuide(m_view), QString::fromLatin1(path[i].guide));
      QCOMPARE(m_page->nextButton()->text(), QString::fromLatin1(path[i].next));
      QCOMPARE(m_page->previousButton()->isEnabled(), i > 0);
    }
    // Reaching the last step marks the description completed.
    QVERIFY(m_view->descriptionCompleted());
    // Previous goes back along the path, from step 4 to step 2, shown as "Current step: 3".
    QTest::mouseClick(m_page->previousButton(), Qt::LeftButton);
    QCOMPARE(drawing->step(), 2);
    QCOMPARE(m_page->stepLabel()->text(), QStringLiteral("Current step: 3"));
    QCOMPARE(m_page->nextButton()->text(), QStringLiteral("&Next Step"));
  }

  void sulfurDioxideHasEveryStep() {
    calculate(QStringLiteral("SO`2`"));
    // Sulfur dioxide visits each step from 1 to 5 in turn.
    for (int step = 1; step <= 5; ++step) {
      QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
      QCOMPARE(m_page->drawing()->step(), step);
    }
    QCOMPARE(ShownGuide(m_view), QStringLiteral("lewis6"));
    // Two structures in the drawing's sections.
    QCOMPARE(m_page->drawing()->sections().structures.size(), std::size_t{2});
    QCOMPARE(m_page->nextButton()->text(), QStringLiteral("S&how All Steps"));
  }

  void shapeTabOfWater() {
    calculate(QStringLiteral("H`2`O"));
    m_view->tabs()->setCurrentIndex(LewisView::kShapeTab);
    // Opening the shape tab also completes the description.
    QVERIFY(m_view->descriptionCompleted());
    LewisDrawing* shape = m_view->tabPage(LewisView::kShapeTab)->drawing();
    // The shape, dipole and orbital tabs show steps 6, 7 and 8.
    QCOMPARE(shape->step(), 6);
    QCOMPARE(QFileInfo(shape->picturePath()).fileName(), QStringLiteral("vsepr422.svg"));
    QCOMPARE(shape->labels().size(), 3);
    QCOMPARE(shape->labels()[0].text, QStringLiteral("O"));
    // Labels sit at fixed points on the picture; the central O is flagged onCentre.
    QCOMPARE(shape->labels()[0].at, QPointF(93, 91));
    QVERIFY(shape->labels()[0].onCentre);
    QCOMPARE(shape->labels()[1].at, QPointF(41, 102));
    QCOMPARE(shape->labels()[2].at, QPointF(83, 128));
    QCOMPARE(QString::fromStdString(shape->sections().geometry.name), QStringLiteral("Bent"));
    QCOMPARE(ShownGuide(m_view), QStringLiteral("chemical_bonds-vsepr"));

    m_view->tabs()->setCurrentIndex(LewisView::kDipoleTab);
    QCOMPARE(m_view->tabPage(LewisView::kDipoleTab)->drawing()->step(), 7);
    QVERIFY(m_view->tabPage(LewisView::kDipoleTab)->drawing()->sections().polarity.polar);
    m_view->tabs()->setCurrentIndex(LewisView::kOrbitalTab);
    LewisDrawing* orbitals = m_view->tabPage(LewisView::kOrbitalTab)->drawing();
    QCOMPARE(orbitals->step(), 8);
    QCOMPARE(QFileInfo(orbitals->picturePath()).fileName(), QStringLiteral("sp3.svg"));
  }

  void twoAtomsShowTheirOrbitals() {
    calculate(QStringLiteral("O`2`"));
    m_view->tabs()->setCurrentIndex(LewisView::kShapeTab);
    LewisDrawing* shape = m_view->tabPage(LewisView::kShapeTab)->drawing();
    QCOMPARE(QFileInfo(shape->picturePath()).fileName(), QStringLiteral("vsepr110.svg"));
    QCOMPARE(shape->labels().size(), 2);
    QVERIFY(!shape->labels()[0].onCentre && !shape->labels()[1].onCentre);  // two equal atoms: both black
    m_view->tabs()->setCurrentIndex(LewisView::kOrbitalTab);
    LewisDrawing* orbitals = m_view->tabPage(LewisView::kOrbitalTab)->drawing();
    QCOMPARE(QFileInfo(orbitals->picturePath()).fileName(), QStringLiteral("sp.svg"));
    QCOMPARE(QString::fromStdString(orbitals->sections().mo.bondOrder), QStringLiteral("2.0"));
  }

  void onlyTheOrbitalDiagramOfC2() {
    calculate(QStringLiteral("C`2`"));
    // C2 has only its orbital diagram: the view moves to the orbital tab, and the structure page
    // keeps "No elements."
    QVERIFY(m_view->onlyMo());
    QCOMPARE(m_view->tabs()->currentIndex(), int(LewisView::kOrbitalTab));
    LewisDrawing* orbitals = m_view->tabPage(LewisView::kOrbitalTab)->drawing();
    QCOMPARE(orbitals->step(), 8);
    QCOMPARE(QString::fromStdString(orbitals->sections().mo.bondOrder), QStringLiteral("2.0"));
    QCOMPARE(m_page->stepLabel()->text(), QStringLiteral("No elements."));
    // Each attempt to leave the orbital tab shows the message and is undone.
    for (int tab : {LewisView::kStructureTab, LewisView::kShapeTab, LewisView::kDipoleTab}) {
      SeenBox seen;
      CloseNextMessageBox(&seen);
      m_view->tabs()->setCurrentIndex(tab);
      QCOMPARE(seen.text, QStringLiteral("The formula entered has only the MO diagram provided."));
      QCOMPARE(m_view->tabs()->currentIndex(), int(LewisView::kOrbitalTab));
    }
    // Any other formula leaves the state.
    calculate(QStringLiteral("H`2`O"));
    QVERIFY(!m_view->onlyMo());
    QCOMPARE(m_view->tabs()->currentIndex(), int(LewisView::kStructureTab));
  }

  void dropRules() {
    calculate(QStringLiteral("SO`2`"));
    LewisDrawing* drawing = m_page->drawing();
    // The grid is copied so that every refused drop can be shown to leave it unchanged.
    const tavilor::LewisGrid before = drawing->grid();
    QVERIFY(!Drop(drawing, 11, 13));  // O onto O
    QVERIFY(!Drop(drawing, 11, 10));  // onto an empty cell
    QVERIFY(!Drop(drawing, 10, 11));  // from an empty cell
    // A second drawing with the same grid makes drag data for the same cell. Its refusal shows
    // that a drop must come from the drawing it lands on.
    LewisDrawing stranger;
    stranger.setGrid(before);
    std::unique_ptr<QMimeData> foreign(stranger.dragData(12));
    QVERIFY(!Drop(drawing, 12, 11, foreign.get()));  // another drawing's atom
    QCOMPARE(drawing->grid(), before);

    // The centre S dropped on the left O swaps the two, and the description is rebuilt from the
    // new layout.
    QVERIFY(Drop(drawing, 12, 11));  // S onto O: the skeleton is laid out again
    QCOMPARE(Symbol(drawing, 12), QStringLiteral("O"));
    QCOMPARE(Symbol(drawing, 11), QStringLiteral("S"));
    QVERIFY(QString::fromStdString(m_view->description()).contains(QStringLiteral("2;S ,1,O ;O ,0,O |")));
    QCOMPARE(m_page->steps()[5], true);

    // Once the description is completed the skeleton stays.
    QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    QVERIFY(m_view->descriptionCompleted());
    QTest::mouseClick(m_page->previousButton(), Qt::LeftButton);
    QTest::mouseClick(m_page->previousButton(), Qt::LeftButton);
    QCOMPARE(drawing->step(), 0);
    QVERIFY(!Drop(drawing, 12, 11));
  }

  void aDropTheMethodCannotDescribeIsTakenBack() {
    calculate(QStringLiteral("H`2`O"));
    LewisDrawing* drawing = m_page->drawing();
    const tavilor::LewisGrid before = drawing->grid();
    const std::string description = m_view->description();
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // The drop itself is accepted and the check follows it, so the message and the restore are
    // awaited with QTRY.
    QVERIFY(Drop(drawing, 11, 12));  // H into the centre between O and H
    QTRY_COMPARE(seen.text, QStringLiteral("The method is not for metal-containing compounds."));
    // Grid and description return to what they were before the drop.
    QCOMPARE(drawing->grid(), before);
    QCOMPARE(m_view->description(), description);
    QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    QCOMPARE(drawing->step(), 2);  // the steps go on with the structure as it was
  }

  void atomsMoveFromTheKeyboardToo() {
    calculate(QStringLiteral("SO`2`"));
    LewisDrawing* drawing = m_page->drawing();
    drawing->setFocus();
    QTest::keyClick(drawing, Qt::Key_Space);  // pick up the centre
    QTest::keyClick(drawing, Qt::Key_Left);
    QTest::keyClick(drawing, Qt::Key_Space);  // put it down on the O at its left
    // The keyboard gives the same swap as dragging the S onto the O.
    QCOMPARE(Symbol(drawing, 11), QStringLiteral("S"));
    QCOMPARE(Symbol(drawing, 12), QStringLiteral("O"));
  }

  void engineFailureKeepsTheDrawing() {
    calculate(QStringLiteral("H`2`O"));
    QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    // The grid is copied after one Next, to compare after the failed formula.
    const tavilor::LewisGrid before = m_page->drawing()->grid();
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // ClO2 has 7 + 2 × 6 = 19 valence electrons, an odd count, so it is refused. The message
    // begins with that sentence and may continue.
    calculate(QStringLiteral("ClO`2`"));
    QVERIFY(seen.text.startsWith(QStringLiteral("The number of valence electrons is not even.")));
    // The water drawing and its step 1 stay.
    QCOMPARE(m_page->drawing()->grid(), before);
    QCOMPARE(m_page->drawing()->step(), 1);
  }

  void summaryListsEveryStepAndTheThreeTabs() {
    calculate(QStringLiteral("H`2`O"));
    // Three Nexts reach water's last step, 4, and printing is still hidden.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    QVERIFY(m_view->printButton()->isHidden());
    QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);  // Show All Steps
    // The summary replaces the guide page, Next closes, and the view stays on the structure tab.
    QVERIFY(m_view->summaryShown());
    QVERIFY(!m_page->nextButton()->isEnabled());
    QCOMPARE(m_view->tabs()->currentIndex(), int(LewisView::kStructureTab));
    for (QPushButton* b : {m_view->printPreviewButton(), m_view->printButton(), m_view->saveAsButton()})
      QVERIFY(!b->isHidden());

    const QString summary = m_view->guidePageShown();
    // The summary is an HTML file on disk, read back whole.
    const QString html = QString::fromUtf8(ReadFile(summary));
    QVERIFY(html.startsWith(QStringLiteral("<html>\n<head>\n<title>The Lewis Structure Summary</title>")));
    QVERIFY(html.endsWith(QStringLiteral("</table>\n</body>\n</html>")));
    const char* titles[] = {"1. Arrange the atoms",
                            "2. Count the valence electrons",
                            "3. Connect the atoms with single bonds",
                            "4. Put the remaining electrons on the central atom",
                            "5. VSEPR.",
                            "6. Dipole.",
                            "7. Molecular Orbital/Hybrid Orbital."};
    // Each title must appear after the one before it, so the seven sections come in order.
    int last = 0;
    for (const char* title : titles) {
      const int at = html.indexOf(QString::fromLatin1(title));
      QVERIFY2(at > last, title);
      last = at;
    }
    // Each src attribute names a picture relative to the summary's folder, and each picture must
    // begin with the PNG signature.
    static const QRegularExpression image(QStringLiteral("src=\"([^\"]+)\""));
    int pictures = 0;
    for (auto it = image.globalMatch(html); it.hasNext(); ++pictures) {
      const QString png = QFileInfo(summary).dir().filePath(it.next().captured(1));
      QVERIFY2(ReadFile(png).startsWith("\x89PNG"), qPrintable(png));
    }
    QCOMPARE(pictures, 7);

    // Save As keeps the pictures: beside the page, or inside a PDF.
    QTemporaryDir target;
    // Saving as HTML copies the seven pictures into a water_files folder beside the page and
    // points each src there.
    QVERIFY(m_view->saveSummary(target.filePath(QStringLiteral("water.htm"))));
    const QString saved = QString::fromUtf8(ReadFile(target.filePath(QStringLiteral("water.htm"))));
    QVERIFY(saved.contains(QStringLiteral("src=\"water_files/")));
    QCOMPARE(QDir(target.filePath(QStringLiteral("water_files"))).entryList(QDir::Files).size(), 7);
    // Saving as PDF gives a file that starts with the PDF header.
    QVERIFY(m_view->saveSummary(target.filePath(QStringLiteral("water.pdf"))));
    QVERIFY(ReadFile(target.filePath(QStringLiteral("water.pdf"))).startsWith("%PDF"));
    QVERIFY(m_view->printsPage());

    QTest::mouseClick(m_page->previousButton(), Qt::LeftButton);  // back to a step: its guide page again
    QVERIFY(!m_view->summaryShown());
    QVERIFY(m_view->printButton()->isHidden());
  }

  void specialMoleculeFromTheFile() {
    // H2O2 is read from the file of special molecules, and the shape and orbital tabs get other
    // titles.
    calculate(QStringLiteral("H`2`O`2`"));
    QVERIFY(m_view->isSpecial());
    QCOMPARE(m_view->tabs()->tabText(LewisView::kShapeTab), QStringLiteral("3D Shape"));
    QCOMPARE(m_view->tabs()->tabText(LewisView::kOrbitalTab), QStringLiteral("  MO"));
    // Four Nexts end on step 4, with guide lewis5_5 and Show All Steps.
    for (int step = 1; step <= 4; ++step) QTest::mouseClick(m_page->nextButton(), Qt::LeftButton);
    QCOMPARE(m_page->drawing()->step(), 4);
    QCOMPARE(ShownGuide(m_view), QStringLiteral("lewis5_5"));
    QCOMPARE(m_page->nextButton()->text(), QStringLiteral("S&how All Steps"));
    m_view->tabs()->setCurrentIndex(LewisView::kShapeTab);
    LewisDrawing* shape = m_view->tabPage(LewisView::kShapeTab)->drawing();
    // The shape tab shows the special-shape step with its own picture and guide.
    QCOMPARE(shape->step(), int(LewisDrawing::kSpecialShape));
    QCOMPARE(QFileInfo(shape->picturePath()).fileName(), QStringLiteral("h2o2.svg"));
    QCOMPARE(ShownGuide(m_view), QStringLiteral("chemical_bonds-3d_shape"));
    m_view->tabs()->setCurrentIndex(LewisView::kOrbitalTab);
    QCOMPARE(ShownGuide(m_view), QStringLiteral("chemical_bonds-mo_picture"));

    calculate(QStringLiteral("NH`3`"));  // an engine result again
    QCOMPARE(m_view->tabs()->tabText(LewisView::kShapeTab), QStringLiteral("VSEPR"));
    QCOMPARE(m_view->tabs()->tabText(LewisView::kOrbitalTab), QStringLiteral("Hybrid/MO"));
  }

  void resetClearsEverything() {
    // C2 is calculated first, so reset must also clear the only-MO state.
    calculate(QStringLiteral("C`2`"));
    QTest::mouseClick(m_view->resetButton(), Qt::LeftButton);
    QVERIFY(m_view->formulaEdit()->isEmpty());
    QVERIFY(!m_view->calculateButton()->isEnabled());
    QVERIFY(!m_view->onlyMo());
    QCOMPARE(m_view->tabs()->currentIndex(), int(LewisView::kStructureTab));
    // After reset there is no step, and the guide returns to the Lewis structure page.
    QCOMPARE(m_page->drawing()->step(), int(LewisDrawing::kNoStep));
    QCOMPARE(ShownGuide(m_view), QStringLiteral("chemical_bonds-lewis_structure"));
    m_view->tabs()->setCurrentIndex(LewisView::kShapeTab);  // no message: nothing calculated
    QCOMPARE(m_view->tabs()->currentIndex(), int(LewisView::kShapeTab));
  }

 private:
  MainWindow* m_frame = nullptr;
  LewisView* m_view = nullptr;
  LewisStructurePage* m_page = nullptr;
};

QTEST_MAIN(LewisViewTest)
#include "test_lewis_view.moc"
