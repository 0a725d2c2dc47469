#pragma once
// The fixed list of modules in teaching order, the sub-page tables of the
// tabbed modules, and the rules that turn their names into file names.

#include <span>

#include <QString>
#include <QVector>

namespace tavilor::app {

inline constexpr int kNoMenu = 65535;

struct ModuleRecord {
  int id = 0;
  QString name;  // Content bar label, help topic and guide page name
  int pageParameter = 100;
  QString viewClass;        // class of the module's page (CreateModuleView picks it)
  QString title;            // window caption; the name when empty
  int menuIndex = kNoMenu;  // the module's own pop-up menu, or kNoMenu
  QString icon;             // icon file stem in icons/, empty for none

  QString captionTitle() const { return title.isEmpty() ? name : title; }
};

// The whole catalogue: index 0 is the front page, the last the equation server.
std::span<const ModuleRecord> ModuleCatalogue();

// The modules in use: the equation server record is taken only when embedded.
QVector<ModuleRecord> BuildWorkingList(bool embedded);

// The sub-page table of a tabbed module (empty for the others).
std::span<const ModuleRecord> SubPageTable(const QString& viewClass);

// Index of `name` in `records` compared without regard to case, or -1.
int FindRecord(std::span<const ModuleRecord> records, const QString& name);
int FindRecord(const QVector<ModuleRecord>& records, const QString& name);

// One part of a guide page or icon name: lower case, blanks, "/" and "\" as "_".
QString FileNamePart(const QString& name);
// "mole_weight" or "math_view-significant_figures".
QString GuidePageName(const QString& module, const QString& subPage = {});
// The help topic of a module and (for tabbed modules) its current sub-page.
QString HelpTopicName(const QString& module, const QString& subPage = {});

// The menu of the module pop-ups: its title and item texts for a menu index.
struct ModuleMenuText {
  QString title;
  QVector<QString> items;  // an empty text is a separator
};
ModuleMenuText ModuleMenuFor(int menuIndex);

}  // namespace tavilor::app
