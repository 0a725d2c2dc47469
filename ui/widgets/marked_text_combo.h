#pragma once
// A drop-down list of chemical names shown with their subscripts and
// superscripts, in the list and in the closed box. Each item keeps its marked
// text ("C`2`H`5`OH") as its data; its text is the name without markers, so
// typing letters still finds an item.

#include <QComboBox>

#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {

class MarkedTextComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit MarkedTextComboBox(QWidget* parent = nullptr);

  void addMarkedItem(const QString& marked);
  // The current item's marked text.
  QString currentMarkup() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  MarkedTextPainter makePainter() const;
};

}  // namespace tavilor::ui
