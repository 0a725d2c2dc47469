#pragma once
// The record of a module of the catalogue, or of a tab of a tabbed module,
// and the rules that turn its names into file names.

#include <QString>
#include <QVector>

namespace tavilor::ui {

inline constexpr int kNoMenu = 65535;

struct ModuleRecord {
  int id = 0;
  QString name;  // Content bar label, help topic and guide page name
  int pageParameter = 100;
  QString viewClass;        // class of the module's page (the module factory's key)
  QString title;            // window caption; the name when empty
  int menuIndex = kNoMenu;  // the module's own pop-up menu, or kNoMenu
  QString icon;             // icon file stem in icons/, empty for none

  QString captionTitle() const { return title.isEmpty() ? name : title; }
};

// The texts of a module pop-up menu.
struct ModuleMenuText {
  QString title;
  QVector<QString> items;  // an empty text is a separator
};

// One part of a guide page or icon name: lower case, blanks, "/" and "\" as "_".
QString FileNamePart(const QString& name);
// "mole_weight" or "math_view-significant_figures".
QString GuidePageName(const QString& module, const QString& subPage = {});
// The help topic of a module and (for tabbed modules) its current sub-page.
QString HelpTopicName(const QString& module, const QString& subPage = {});

}  // namespace tavilor::ui
