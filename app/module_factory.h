#pragma once
// Makes the page of a module (or of a tab of a tabbed module) from its
// record's view class: the one list of forms. A new form is one row in
// module_factory.cpp.

#include "app/module_catalogue.h"

class QWidget;

namespace tavilor::ui {
class ModulePage;
}

namespace tavilor::app {

ui::ModulePage* CreateModuleView(const ModuleRecord& record, QWidget* parent);
ui::ModulePage* CreateSubPageView(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent);

}  // namespace tavilor::app
