#pragma once
// A drop-down list whose items are marked text ("Centimeter^-1^"): the open
// list and the closed box both draw the subscripts and superscripts.

#include <QComboBox>

namespace tavilor::ui {

class MarkedTextCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit MarkedTextCombo(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavilor::ui
