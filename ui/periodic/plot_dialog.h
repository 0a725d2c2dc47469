#pragma once
// "Select One of Properties to Plot": the sheet's property columns, of which
// one or two are plotted, and the colour, width and pen style of each. The
// attribute lists show and change the series of the property last clicked.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include "ui/periodic/periodicity_chart.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace tavilor::ui {

class PlotDialog : public QDialog {
  Q_OBJECT

 public:
  // `plotted` are the series drawn now: those still among `properties` start
  // chosen with their attributes; with none, the first property starts chosen.
  PlotDialog(const QStringList& properties, const QList<ChartSeriesStyle>& plotted,
             QWidget* parent = nullptr);

  // The chosen series in the order they were chosen, at most two.
  QList<ChartSeriesStyle> series() const;

  QListWidget* propertyList() const { return m_properties; }
  QComboBox* colourBox() const { return m_colour; }
  QComboBox* widthBox() const { return m_width; }
  QComboBox* styleBox() const { return m_style; }
  QPushButton* plotButton() const { return m_plot; }

 private:
  void selectionChanged();
  void showAttributes();
  void attributesEdited();
  void showColour(const QColor& colour);
  // The property whose attributes the lists show: the current one when it is
  // chosen, else the last chosen; empty when none is.
  QString editedProperty() const;

  QListWidget* m_properties = nullptr;
  QComboBox* m_colour = nullptr;
  QComboBox* m_width = nullptr;
  QComboBox* m_style = nullptr;
  QPushButton* m_plot = nullptr;
  QStringList m_chosen;  // in the order chosen
  QHash<QString, ChartSeriesStyle> m_styles;
  bool m_updating = false;
};

}  // namespace tavilor::ui
