#pragma once
// Colours a chart and its axes from a palette, so charts read in light and
// dark themes alike: text and axis lines in the text colour, dotted grid
// lines, the background given (the palette's base colour by default).

#include <QBrush>
#include <QPalette>

class QChart;

namespace tavilor::ui {

// Returns the text colour chosen, for labels drawn by the series.
QColor ApplyChartPalette(QChart* chart, const QPalette& palette, const QBrush& background);
inline QColor ApplyChartPalette(QChart* chart, const QPalette& palette) {
  return ApplyChartPalette(chart, palette, palette.base());
}

}  // namespace tavilor::ui
