#pragma once
// The colour-coded periodic table: cells painted from the element records,
// selection by mouse and keys, an information box for the element under the
// mouse, and blinking Classification highlights.

#include <array>
#include <span>
#include <vector>

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "engine/periodic/periodic_elements.h"

namespace tavilor::ui {

// The class colours ("Non-Metals", "Metals", "Metalloids") of section
// "Group Color", as R + 256 G + 65536 B.
using ClassColours = std::array<QColor, kColourClassCount>;
ClassColours DefaultClassColours();
ClassColours ReadClassColours();
void WriteClassColours(const ClassColours& colours);
extern const std::array<const char*, kColourClassCount> kClassColourNames;

class ElementTable : public QWidget {
  Q_OBJECT

 public:
  explicit ElementTable(QWidget* parent = nullptr);
  // For tests and other tables: the records drawn (the built-in ones by default).
  void setElements(std::span<const PeriodicElement> elements);
  std::span<const PeriodicElement> elements() const { return m_elements; }

  int selectedIndex() const { return m_selected; }
  void selectIndex(int index);
  int hoveredIndex() const { return m_hovered; }

  void setClassColours(const ClassColours& colours);
  const ClassColours& classColours() const { return m_colours; }

  // Starts the highlight of `set` (the cycling ones at their first step).
  void startHighlight(Classification set);
  void stopHighlight();
  const std::vector<int>& highlighted() const { return m_highlight; }
  bool highlightShown() const { return m_blinkOn; }
  // One tick of the blink timer: cycling sets move on, then the set blinks.
  void advanceHighlight();

  // The geometry used for the present size.
  CellGeometry cellGeometry() const;

  // A text drawn above the cells: the title (first), then each column's
  // number and group label, with the box and font they are drawn in.
  struct HeadingText {
    QString text;
    QRectF box;
    QFont font;
    bool title = false;
  };
  std::vector<HeadingText> headingTexts() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void selectionChanged(int index);
  void statusText(const QString& text);
  void beeped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void paintCell(QPainter& painter, const CellGeometry& g, int index, bool highlighted) const;
  void paintLabels(QPainter& painter, const CellGeometry& g) const;
  void paintLegendAndInfo(QPainter& painter, const CellGeometry& g) const;
  void setHovered(int index);

  std::span<const PeriodicElement> m_elements;
  ClassColours m_colours;
  int m_selected = kNoElement;
  int m_hovered = kNoElement;
  std::vector<int> m_highlight;
  Classification m_set = Classification::kGroup;
  bool m_highlighting = false;
  int m_step = 1;
  bool m_blinkOn = false;
  QTimer m_blink;
  QElapsedTimer m_lastBlink;
};

}  // namespace tavilor::ui
