#pragma once
// The main window of a form test, and a tab of a tabbed module in it: its
// form once it is shown (a tab's form made on first choice shows a moment later).
#include <QString>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "ui/framework/tabbed_module.h"

// A main window shown on the screen (nullptr when it never shows).
inline tavilor::app::MainWindow* ShowMainWindow(const QSize& size = {}) {
  auto* frame = new tavilor::app::MainWindow;
  if (size.isValid()) frame->resize(size);
  frame->show();
  if (QTest::qWaitForWindowExposed(frame)) return frame;
  delete frame;
  return nullptr;
}

template <class Form>
Form* OpenTab(tavilor::app::MainWindow* frame, const QString& module, const QString& tab) {
  tavilor::app::MainView* view = frame->mainView();
  if (!view->selectModuleByName(module, tab)) return nullptr;
  auto* tabs = qobject_cast<tavilor::ui::TabbedModule*>(view->currentPage());
  if (!tabs || tabs->currentSubPageName() != tab) return nullptr;
  // A tab made now is shown from the event loop; its first show resets it.
  auto* form = qobject_cast<Form*>(tabs->currentSubPage());
  if (form && !QTest::qWaitFor([form] { return form->isVisible(); })) return nullptr;
  return form;
}
