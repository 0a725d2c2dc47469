/*
 * Frames a field with a rounded border in the fault colour, drawn by a sibling widget laid over
 * the field. setField moves the frame into the field's parent and filters the field's events. Each
 * move, resize, show or hide calls follow, which copies the field's geometry grown by kOutset on
 * every side, or hides the frame.
 */
#include "ui/widgets/fault_frame.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace tavilor::ui {

namespace {

// Frame width in device-independent pixels; the painter scales it with the screen.
constexpr qreal kFrameWidth = 2;
// How far the frame reaches outside the field, so it stands beside the field's own frame.
constexpr int kOutset = 2;

}  // namespace

QColor FaultColor(const QPalette& palette) {
  // A base with lightness under 128 of 255 counts as dark and gets the lighter red.
  const bool dark = palette.color(QPalette::Base).lightness() < 128;
  return dark ? QColor(255, 120, 110) : QColor(192, 28, 40);
}

FaultFrame::FaultFrame(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FaultFrame::setField(QWidget* field) {
  if (m_field) m_field->removeEventFilter(this);
  m_field = field;
  if (!field) {
    hide();
    return;
  }
  // With the field's own parent, the field's geometry, given in parent coordinates, places the
  // frame directly.
  setParent(field->parentWidget());
  field->installEventFilter(this);
  follow();
}

void FaultFrame::follow() {
  if (!m_field || !m_field->isVisible()) {
    hide();
    return;
  }
  setGeometry(m_field->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset));
  show();
  raise();
  update();
}

bool FaultFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_field) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        follow();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FaultFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(FaultColor(palette()), kFrameWidth);
  painter.setPen(pen);
  // The inset is half the pen width, because a stroke is centred on its path; with width 2 the
  // rectangle shrinks by 1 on each side and the stroke stays inside the widget.
  const qreal inset = kFrameWidth / 2;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
}

}  // namespace tavilor::ui
