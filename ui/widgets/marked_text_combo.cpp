/*
 * Shows marked text in a combo box. Each item's plain text serves the standard list and keyboard
 * search, while its markup is kept as item data. Both the popup's delegate and paintEvent render
 * that markup through a MarkedTextPainter built from the widget's current font.
 */
#include "ui/widgets/marked_text_combo.h"

#include <cmath>

#include <QEvent>
#include <QFontInfo>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/widgets/marked_text_delegate.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

MarkedTextComboBox::MarkedTextComboBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new MarkedTextDelegate(makePainter(), this));
}

MarkedTextPainter MarkedTextComboBox::makePainter() const {
  // The pixel size comes from QFontInfo, so a font set in points still gets its real pixel height.
  return MarkedTextPainter(font(), QFontInfo(font()).pixelSize());
}

void MarkedTextComboBox::addMarkedItem(const QString& marked) {
  addItem(QString::fromStdString(FromMarkup(marked).text), marked);
}

QString MarkedTextComboBox::currentMarkup() const {
  return currentData().toString();
}

void MarkedTextComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::ButtonText));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // With the label text cleared, the style draws the frame, arrow and an empty label, and the
  // marked text is painted over the edit field afterwards.
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);

  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const MarkedTextPainter textPainter = makePainter();
  // Centres the painter's line in the field. A field at top 3 and 20 high, with line height 16 and
  // ascent 12, puts the baseline at 17.
  const qreal baseline =
      std::round(field.top() + (field.height() - textPainter.lineHeight()) / 2 + textPainter.ascent());
  MarkedTextPainter::Options colors;
  colors.text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  painter.setClipRect(field);
  textPainter.draw(painter, QPointF(field.left() + 2, baseline), FromMarkup(currentMarkup()), colors);
}

void MarkedTextComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // QComboBox does not delete a replaced delegate, so the old one is deleted here, only after the
  // new one is installed.
  QAbstractItemDelegate* old = itemDelegate();
  setItemDelegate(new MarkedTextDelegate(makePainter(), this));
  delete old;
}

}  // namespace tavilor::ui
