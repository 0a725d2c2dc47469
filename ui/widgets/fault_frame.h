#pragma once
// Marks an input field that a calculation failed on: a frame in the fault
// colour drawn around the field, over its own frame, following the field as
// it moves or resizes. The field keeps its look otherwise and gets every
// mouse click as before.

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPalette;

namespace tavilor::ui {

// A red that reads on the palette's base colour, light or dark.
QColor FaultColor(const QPalette& palette);

class FaultFrame : public QWidget {
  Q_OBJECT

 public:
  explicit FaultFrame(QWidget* parent = nullptr);

  // Frames `field` (nullptr: none) and hides when it is hidden.
  void setField(QWidget* field);
  QWidget* field() const { return m_field; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  QPointer<QWidget> m_field;
};

}  // namespace tavilor::ui
