/*
 * Colours a chart from a palette: the background brush with no border, one text colour for the
 * title, legend, axis labels, axis titles and axis lines, and dotted grid lines. The chosen text
 * colour is returned.
 */
#include "ui/widgets/chart_palette.h"

#include <QAbstractAxis>
#include <QChart>
#include <QPen>

namespace tavilor::ui {

QColor ApplyChartPalette(QChart* chart, const QPalette& palette, const QBrush& background) {
  chart->setBackgroundBrush(background);
  chart->setBackgroundPen(Qt::NoPen);
  // A background of the user's own picks the text colour that reads on it.
  const bool ownBackground = background.color() != palette.base().color();
  const QColor text = !ownBackground                         ? palette.color(QPalette::Text)
                      : background.color().lightness() < 128 ? QColor(Qt::white)
                                                             : QColor(Qt::black);
  chart->setTitleBrush(text);
  chart->legend()->setLabelColor(text);
  // On such a background the grid is the text colour at alpha 96, so it stays faint.
  QPen grid(ownBackground ? QColor(text.red(), text.green(), text.blue(), 96) : palette.color(QPalette::Mid));
  grid.setStyle(Qt::DotLine);
  const auto axes = chart->axes();
  for (QAbstractAxis* axis : axes) {
    axis->setLabelsBrush(text);
    axis->setTitleBrush(text);
    axis->setLinePen(QPen(text));
    axis->setGridLinePen(grid);
    axis->setShadesVisible(false);
  }
  return text;
}

}  // namespace tavilor::ui
