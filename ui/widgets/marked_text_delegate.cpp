/*
 * Paints item-view entries in two passes. The style first draws the background, focus and
 * selection with the text removed, then the item's markup, read from the configured role, is drawn
 * with a MarkedTextPainter fixed at construction. sizeHint measures the same markup, so rows fit
 * what is painted.
 */
#include "ui/widgets/marked_text_delegate.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

MarkedTextDelegate::MarkedTextDelegate(const MarkedTextPainter& painter, QObject* parent, int role)
    : QStyledItemDelegate(parent), m_painter(painter), m_role(role) {}

void MarkedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  const MarkedText text = FromMarkup(index.data(m_role).toString());
  const QRectF r = QRectF(opt.rect).adjusted(kPadding, 0, -kPadding, 0);
  const qreal baseline = std::round(r.top() + (r.height() - m_painter.lineHeight()) / 2 + m_painter.ascent());
  const QPalette::ColorGroup group =
      (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  MarkedTextPainter::Options colors;
  colors.text = opt.palette.color(
      group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
  // Left-aligned unless the item asks for centre or right (Qt::TextAlignmentRole).
  qreal left = r.left();
  if (opt.displayAlignment & (Qt::AlignHCenter | Qt::AlignRight)) {
    const qreal spare = r.width() - m_painter.width(text);
    // Spare room shifts the text. In a 100-pixel rect holding 40 pixels of text, the text starts
    // 60 pixels in when right-aligned and 30 when centred. Text wider than the rect gives negative
    // spare, and std::max below keeps it from starting left of the padding.
    left += (opt.displayAlignment & Qt::AlignRight) ? spare : std::floor(spare / 2);
  }
  painter->save();
  painter->setClipRect(opt.rect);
  m_painter.draw(*painter, QPointF(std::max(left, r.left()), baseline), text, colors);
  painter->restore();
}

QSize MarkedTextDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  const qreal width = m_painter.width(FromMarkup(index.data(m_role).toString()));
  // The width adds the padding on both sides. The height is the painter's line height plus 4,
  // whatever the style option says.
  return QSize(static_cast<int>(std::ceil(width)) + 2 * kPadding,
               static_cast<int>(m_painter.lineHeight()) + 4);
}

}  // namespace tavilor::ui
