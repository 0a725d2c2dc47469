#pragma once
// Opens a tab of a tabbed module in the main window and hands back its
// form once it is shown (a tab's form made on first choice shows a moment later).
#include <QString>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "ui/framework/tabbed_module.h"

template <class Form>
Form* OpenTab(tavilor::app::MainWindow* frame, const QString& module, const QString& tab) {
  tavilor::app::MainView* view = frame->mainView();
  if (!view->selectModuleByName(module, tab)) return nullptr;
  auto* tabs = qobject_cast<tavilor::ui::TabbedModule*>(view->currentPage());
  Form* form = tabs ? qobject_cast<Form*>(tabs->currentSubPage()) : nullptr;
  if (form && !QTest::qWaitFor([form] { return form->isVisible(); })) return nullptr;
  return form;
}
