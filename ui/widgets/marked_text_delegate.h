#pragma once
// Draws item views' entries as marked text with their subscripts and
// superscripts. The marked text ("H`2`O") is read from `role` of each item;
// an item's text alignment places it left, centred or right.

#include <QStyledItemDelegate>

#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {

class MarkedTextDelegate : public QStyledItemDelegate {
 public:
  MarkedTextDelegate(const MarkedTextPainter& painter, QObject* parent, int role = Qt::UserRole);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  static constexpr int kPadding = 4;
  MarkedTextPainter m_painter;
  int m_role;
};

}  // namespace tavilor::ui
