// The periodic table tab: selection by mouse and keys, Find, the group
// colours in the settings, the Classification highlights and their status text.

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/periodic/periodic_elements.h"
#include "private_settings.h"
#include "ui/framework/settings.h"
#include "ui/periodic/element_table.h"
#include "ui/periodic/element_table_page.h"

using namespace tavilor;
using namespace tavilor::ui;

class PeriodicTableTest : public QObject {
  Q_OBJECT

 private slots:
  // The settings object is made once, before any case runs, and held in m_settings until the
  // fixture is destroyed, so the colour round trip and the pages read and write settings while it
  // exists.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  void mouseSelectsTheCellUnderIt() {
    ElementTable table;
    table.resize(900, 600);
    table.show();
    // Index 25 is iron, the same index Find returns for "fe" below; the box comes from the table's
    // own geometry at its current size, so the points below follow the resize.
    const CellBox iron = CellOf(table.cellGeometry(), table.elements()[25]);
    QSignalSpy selected(&table, &ElementTable::selectionChanged);
    // Three pixels below the cell's top edge still counts as inside; hovering sets hoveredIndex
    // but does not emit selectionChanged, as the count of one after the click shows.
    QTest::mouseMove(&table, QPoint(static_cast<int>(iron.x + iron.width / 2), static_cast<int>(iron.y + 3)));
    QCOMPARE(table.hoveredIndex(), 25);
    QTest::mouseClick(&table, Qt::LeftButton, {},
                      QPoint(static_cast<int>(iron.x + 2), static_cast<int>(iron.y + 2)));
    QCOMPARE(table.selectedIndex(), 25);
    QCOMPARE(selected.count(), 1);
    // A click between cells keeps the selection.
    const CellBox gap = CellAt(table.cellGeometry(), 1, 5);
    QTest::mouseClick(&table, Qt::RightButton, {},
                      QPoint(static_cast<int>(gap.x + 2), static_cast<int>(gap.y + 2)));
    QCOMPARE(table.selectedIndex(), 25);
    // grab paints the widget off screen, so drawing with a selection and a hover is exercised.
    QVERIFY(!table.grab().isNull());
  }

  void keysMoveTheSelection() {
    ElementTable table;
    QSignalSpy beeps(&table, &ElementTable::beeped);
    // Down moves one period down in the same column: from hydrogen, index 0, to lithium, index 2.
    table.selectIndex(0);
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(table.selectedIndex(), 2);  // lithium
    QTest::keyClick(&table, Qt::Key_End);
    // From the last element, Right wraps to the first instead of stopping.
    QTest::keyClick(&table, Qt::Key_Right);
    QCOMPARE(table.selectedIndex(), 0);  // wraps to hydrogen
    table.selectIndex(4);                // boron
    // Boron has no cell above it, so Up leaves it selected and beeps; the single beep counted also
    // shows that Down, End and the wrap did not beep.
    QTest::keyClick(&table, Qt::Key_Up);
    QCOMPARE(table.selectedIndex(), 4);
    QCOMPARE(beeps.count(), 1);
  }

  void findDialogSelectsOrStaysOpen() {
    // The dialog searches the full element list; with messages off, the failure text is read back
    // through lastMessage.
    FindElementDialog dialog(PeriodicElements());
    dialog.setShowsMessages(false);
    // Find stays disabled while the text is empty.
    QVERIFY(!dialog.findButton()->isEnabled());
    dialog.textEdit()->setText(QStringLiteral("xx"));
    QVERIFY(dialog.findButton()->isEnabled());
    // An unknown text leaves result at 0, so the dialog is not accepted, and the typed text is
    // selected so the next typing replaces it.
    dialog.findButton()->click();
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.lastMessage(), QStringLiteral("Could not find xx, please type again."));
    QCOMPARE(dialog.textEdit()->selectedText(), QStringLiteral("xx"));
    dialog.textEdit()->setText(QStringLiteral("fe"));
    dialog.findButton()->click();
    // Lower case "fe" finds iron, index 25, and accepts the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.foundIndex(), 25);
  }

  // The title, column numbers and group labels never run into each other, the
  // frame or the cells below them, whatever the size of the table.
  void headingsKeepClearAtEverySize() {
    ElementTable table;
    // Tiny, very tall and very wide sizes are included, where the headings have the least room.
    const QSize sizes[] = {{320, 220},   {640, 420}, {800, 520}, {1000, 640},
                           {1600, 1000}, {500, 900}, {1600, 400}};
    for (const QSize& size : sizes) {
      table.resize(size);
      const CellGeometry g = table.cellGeometry();
      const CellBox frame = TableFrame(g);
      const auto headings = table.headingTexts();
      std::vector<QRectF> ink;
      for (const auto& h : headings)
        ink.push_back(QFontMetricsF(h.font).boundingRect(h.box, Qt::AlignHCenter | Qt::AlignBottom, h.text));
      for (std::size_t i = 0; i < headings.size(); ++i) {
        const QString what =
            QStringLiteral("%1 at %2x%3").arg(headings[i].text).arg(size.width()).arg(size.height());
        // Half a pixel of tolerance absorbs rounding of fractional font metrics.
        QVERIFY2(ink[i].top() >= -0.5, qPrintable(what + " leaves the top"));
        if (!headings[i].title) {
          // Above the frame for columns 1 and 18, above the column's first cell for the others.
          const int column =
              static_cast<int>((headings[i].box.center().x() - g.leftMargin) / g.cellWidth) + 1;
          // Columns 3 to 12 are empty in periods 1 to 3, so their headings may come down to the
          // top of the period 4 cell; columns 2 and 13 to 17 start in period 2; columns 1 and 18
          // have a cell in period 1 and must stay above the frame. The clamp keeps a centre past
          // either edge within 1 to 18.
          const double limit =
              column == 1 || column == 18
                  ? frame.y
                  : CellAt(g, column == 2 || column >= 13 ? 2 : 4, std::clamp(column, 1, 18)).y;
          QVERIFY2(ink[i].bottom() <= limit + 0.5, qPrintable(what + " runs into the table"));
        }
        for (std::size_t j = i + 1; j < headings.size(); ++j) {
          // Shrinking one rectangle by half a pixel on each side lets headings that merely touch
          // pass.
          QVERIFY2(!ink[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(ink[j]),
                   qPrintable(what + " overlaps " + headings[j].text));
        }
      }
    }
  }

  void groupColoursRoundTripThroughTheSettings() {
    // Before anything is written, reading yields the defaults.
    QCOMPARE(ReadClassColours()[1], QColor(153, 251, 192));  // the default metals colour
    ClassColours colours = DefaultClassColours();
    colours[2] = QColor(1, 2, 3);
    // Each colour is stored as text under its class name in the "Group Color" section, packed as
    // red plus green times 256 plus blue times 65536: here 1 + 512 + 196608 = 197121.
    WriteClassColours(colours);
    QCOMPARE(ReadSettingString(QStringLiteral("Group Color"), QStringLiteral("Metalloids")),
             QString::number(1 + 2 * 256 + 3 * 65536));
    QCOMPARE(ReadClassColours(), colours);
    // A stored text that is no colour leaves the default.
    WriteSettingString(QStringLiteral("Group Color"), QStringLiteral("Metals"), QStringLiteral("green"));
    WriteSettingString(QStringLiteral("Group Color"), QStringLiteral("Metalloids"),
                       QStringLiteral("99999999"));
    QCOMPARE(ReadClassColours(), DefaultClassColours());
  }

  void highlightsBlinkAndCycle() {
    ElementTable table;
    // takeFirst removes each emission as it is checked, so the next check reads the text sent by
    // the next start.
    QSignalSpy status(&table, &ElementTable::statusText);
    table.startHighlight(Classification::kNonAndSemiMetals);
    QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Non-metals"));
    // For this classification each advance toggles whether the highlight is shown, so two advances
    // bring it back.
    QVERIFY(table.highlightShown());
    table.advanceHighlight();
    QVERIFY(!table.highlightShown());
    table.advanceHighlight();
    QVERIFY(table.highlightShown());

    table.startHighlight(Classification::kPeriod);
    QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Period"));
    // Period highlighting starts at period 1.
    QCOMPARE(table.highlighted(), HighlightSet(table.elements(), Classification::kPeriod, 1));
    // The loop runs seven times, steps 2 to 8: six advances reach period 7 and the seventh wraps
    // to period 1.
    for (int step = 2; step <= 8; ++step) table.advanceHighlight();
    // Seven steps on, period 1 again.
    QCOMPARE(table.highlighted(), HighlightSet(table.elements(), Classification::kPeriod, 1));
    // Stopping clears the set rather than leaving the last period lit.
    table.stopHighlight();
    QVERIFY(table.highlighted().empty());
  }

  void pageCommandsFollowTheSelection() {
    ModuleRecord module;
    module.name = QStringLiteral("Periodic Table");
    module.viewClass = QStringLiteral("CElementView");
    ModuleRecord page;
    page.name = QStringLiteral("Periodic Table");
    page.viewClass = QStringLiteral("CElementPage");
    QMainWindow window;
    QStatusBar* statusBar = window.statusBar();
    // The window takes ownership of the tab through setCentralWidget, so the raw pointer is never
    // deleted here.
    auto* tab = new ElementTablePage(module, page);
    window.setCentralWidget(tab);
    QMenu* menu = tab->moduleMenu();
    QAction* previous = nullptr;
    // The action is found by its visible text, ampersand included.
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("&Previous Element")) previous = a;
    QVERIFY(previous);
    // With nothing selected there is no previous element; the first nextElement selects index 0,
    // and Previous is enabled only once the selection has moved past it.
    QVERIFY(!previous->isEnabled());
    tab->nextElement();
    QCOMPARE(tab->table()->selectedIndex(), 0);
    tab->nextElement();
    QVERIFY(previous->isEnabled());
    tab->previousElement();
    QCOMPARE(tab->table()->selectedIndex(), 0);
    QVERIFY(!previous->isEnabled());
    tab->table()->startHighlight(Classification::kHalogens);
    // The page passes the table's status text on to the window's status bar.
    QCOMPARE(statusBar->currentMessage(), QStringLiteral("Halogens"));
  }

  // A missing table draws an empty table and moves nothing.
  void emptyTable() {
    ElementTable table;
    // An empty element list: painting, Home and starting a highlight must all cope with zero
    // elements.
    table.setElements({});
    table.resize(400, 300);
    QVERIFY(!table.grab().isNull());
    QTest::keyClick(&table, Qt::Key_Home);
    QCOMPARE(table.selectedIndex(), kNoElement);
    table.startHighlight(Classification::kGroup);
    QVERIFY(table.highlighted().empty());
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
};

QTEST_MAIN(PeriodicTableTest)
#include "test_periodic_table.moc"
