#pragma once
// Makes the page of a module (or of a tab of a tabbed module) from its
// record's view class. A new form is one line in module_factory.cpp.

#include "module_catalogue.h"

class CModulePage;
class QWidget;

namespace tavilor::app {

CModulePage* CreateModuleView(const ModuleRecord& record, QWidget* parent);
CModulePage* CreateSubPageView(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent);

}  // namespace tavilor::app
