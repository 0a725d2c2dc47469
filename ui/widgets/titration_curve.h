#pragma once
// The pH curve of a titration: the curve the engine computes for the
// titration record, drawn from no titrant to the given volume plus the volume
// needed, and a data tip with the volume and pH under the pointer while it is
// on the curve.

#include <QChartView>

#include "engine/acidbase/titration.h"

class QLabel;
class QLineSeries;
class QValueAxis;

namespace tavilor::ui {

class TitrationCurveView : public QChartView {
  Q_OBJECT

 public:
  explicit TitrationCurveView(QWidget* parent = nullptr);

  // Draws the curve of `record` for x from 0 to `range` mL and y from 0 to `largestPh`.
  void showCurve(tavilor::TitrationKind kind, const tavilor::TitrationRecord& record, double range,
                 double largestPh);
  // Back to the empty plot of a form before its first calculation.
  void clearCurve();
  bool hasCurve() const { return m_hasCurve; }

  QLineSeries* series() const { return m_series; }
  QValueAxis* volumeAxis() const { return m_volumeAxis; }
  QValueAxis* phAxis() const { return m_phAxis; }
  // The tip for the pointer at `position` (view coordinates): "V(ml)=25, pH=7.00"
  // within 4 pixels of the curve (above or below it at the pointer's volume,
  // or beside it where it climbs steeply), empty elsewhere.
  QString tipTextAt(const QPoint& position) const;
  // The tip shown now, empty when none.
  QString tipText() const;
  // Where on the view the curve passes at `volume` mL.
  QPoint curvePosition(double volume) const;

  QSize sizeHint() const override;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyPalette();
  // The volume of the point of the drawn curve nearest `pointer` (scene
  // coordinates), when that is within the tip's reach.
  bool nearestOnCurve(const QPointF& pointer, double& volume) const;
  void showTip(const QString& text, const QPoint& position);

  QChart* m_chart = nullptr;
  QLineSeries* m_series = nullptr;
  QValueAxis* m_volumeAxis = nullptr;
  QValueAxis* m_phAxis = nullptr;
  QLabel* m_tip = nullptr;
  tavilor::TitrationKind m_kind = tavilor::TitrationKind::kStrongAcidStrongBase;
  tavilor::TitrationRecord m_record;
  double m_range = 0;
  bool m_hasCurve = false;
};

}  // namespace tavilor::ui
