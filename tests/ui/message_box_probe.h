#pragma once
// Lets a UI test see the message box a call shows: CloseNextMessageBox arms a
// probe that records the next modal message box and closes it.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline void CloseNextMessageBox(SeenBox* seen) {
  QTimer::singleShot(0, [seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return CloseNextMessageBox(seen);
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    box->accept();
  });
}

// The box `action` shows, closed as soon as it opens.
template <class Action>
SeenBox BoxShownBy(Action action) {
  SeenBox seen;
  CloseNextMessageBox(&seen);
  action();
  return seen;
}

// Like CloseNextMessageBox, but answers the next message box with `button`
// (Yes, No, Cancel) as a click on it would.
inline void AnswerNextMessageBox(SeenBox* seen, QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return AnswerNextMessageBox(seen, button);
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    if (QAbstractButton* b = box->button(button)) {
      b->click();
    } else {
      box->reject();
    }
  });
}
