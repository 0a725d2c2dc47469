#pragma once
// The formula box of a balance wizard page: one equation (or half reaction)
// in marked text on a light panel, highlighted characters in red, with what
// the redox steps draw over and under it: oxidation numbers above their
// symbols, and a bracket above and one below joining the two symbols whose
// oxidation number changes, labelled at both ends and, in red, in the middle.

#include <optional>
#include <vector>

#include <QColor>
#include <QWidget>

#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"
#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {

class StepFormulaBox : public QWidget {
  Q_OBJECT

 public:
  explicit StepFormulaBox(QWidget* parent = nullptr);

  void setText(const tavilor::MarkedText& text);
  const tavilor::MarkedText& text() const { return m_text; }
  // The colour of characters that are not highlighted (blue by default).
  void setTextColor(const QColor& color);
  // Everything red: the finish page and the summing steps.
  void setAllRed(bool red);
  bool allRed() const { return m_allRed; }
  void setOxidationLabels(std::vector<tavilor::OxidationLabel> labels);
  void setBrackets(std::optional<tavilor::StepBracket> above, std::optional<tavilor::StepBracket> below);

  // The colours the box draws with.
  static QColor background() { return QColor(239, 240, 247); }
  static QColor highlight() { return QColor(255, 0, 0); }

  // x of the left edge of character `i` (0 past the start, the full width
  // past the end), in widget coordinates.
  qreal characterX(int i) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal above() const;  // room over the text
  qreal below() const;  // room under it
  qreal baseline() const;

  MarkedTextPainter m_painter;
  tavilor::MarkedText m_text;
  QColor m_color;
  bool m_allRed = false;
  std::vector<tavilor::OxidationLabel> m_labels;
  std::optional<tavilor::StepBracket> m_above;
  std::optional<tavilor::StepBracket> m_below;
};

}  // namespace tavilor::ui
