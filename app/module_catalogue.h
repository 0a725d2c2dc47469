#pragma once
// The fixed list of modules in teaching order, the sub-page tables of the
// tabbed modules, and the rules that turn their names into file names.

#include <span>

#include <QString>
#include <QVector>

#include "ui/framework/module_record.h"

namespace tavilor::app {

using ui::ModuleMenuText;
using ui::ModuleRecord;

// The whole catalogue: index 0 is the front page, the last the equation server.
std::span<const ModuleRecord> ModuleCatalogue();

// The modules in use: the equation server record is taken only when embedded.
QVector<ModuleRecord> BuildWorkingList(bool embedded);

// The sub-page table of a tabbed module (empty for the others).
std::span<const ModuleRecord> SubPageTable(const QString& viewClass);

// Index of `name` in `records` compared without regard to case, or -1.
int FindRecord(std::span<const ModuleRecord> records, const QString& name);
int FindRecord(const QVector<ModuleRecord>& records, const QString& name);

// The texts of the module pop-up menu of a menu index.
ModuleMenuText ModuleMenuFor(int menuIndex);

}  // namespace tavilor::app
