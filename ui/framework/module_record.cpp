/*
 * Turns module and sub-page names into file names: lower case, blanks and "/" as "_" (and "\" as
 * well for guide names), the two parts joined by "-".
 */
#include "ui/framework/module_record.h"

namespace tavilor::ui {
namespace {

QString LowerWithUnderscores(const QString& name, bool backslashToo) {
  QString out = name.toLower();
  for (QChar& c : out) {
    if (c == u' ' || c == u'/' || (backslashToo && c == u'\\')) c = u'_';
  }
  return out;
}

}  // namespace

QString FileNamePart(const QString& name) {
  return LowerWithUnderscores(name, true);
}

QString GuidePageName(const QString& module, const QString& subPage) {
  QString name = FileNamePart(module);
  if (!subPage.isEmpty()) name += u'-' + FileNamePart(subPage);
  return name;
}

// Unlike GuidePageName, this joins the names first and lowers them after, and keeps "\": "Math
// View" with "Significant Figures" gives "math_view-significant_figures.htm".
QString HelpTopicName(const QString& module, const QString& subPage) {
  QString topic = module;
  if (!subPage.isEmpty()) topic += u'-' + subPage;
  return LowerWithUnderscores(topic, false) + QStringLiteral(".htm");
}

}  // namespace tavilor::ui
