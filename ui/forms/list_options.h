#pragma once
// The text colour, background colour and grid lines of a list page, chosen
// by the user (the colour picker) and kept in the settings section named
// after the page, values "Fore Color", "Back Color" and "Grid Line".

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

class QAction;
class QMenu;
class QTableWidget;
class QWidget;

namespace tavilor::ui {

// Rows as high as a line of marked text in the list's font, and room for
// `visibleRows` of them without scrolling.
void FitRows(QTableWidget* list, int visibleRows);

class ListOptions : public QObject {
  Q_OBJECT

 public:
  // Reads the section and applies it to `list`. Colours not chosen yet follow
  // the desktop's palette (a dark theme stays dark). The page owns this and
  // must destroy it before the list (a member of the page does).
  ListOptions(QTableWidget* list, const QString& section);
  // Writes the section (each change is written at once as well).
  ~ListOptions() override;

  // "Change &Text Color", "&Change &Background Color", "&Show Grid": the page's
  // menu, also the list's context menu.
  QMenu* menu() const { return m_menu; }
  QAction* textColorAction() const { return m_text; }
  QAction* backgroundColorAction() const { return m_background; }
  QAction* gridAction() const { return m_grid; }

  QColor textColor() const;
  QColor backgroundColor() const;
  bool gridShown() const;
  void setTextColor(const QColor& color);
  void setBackgroundColor(const QColor& color);
  void setGridShown(bool shown);

  // The settings' number of a colour, 0x00BBGGRR, and back.
  static qint32 ColorNumber(const QColor& color);
  static QColor NumberColor(qint32 number);

 private:
  void chooseColor(bool text);
  void applyColor(QPalette::ColorRole role, const QColor& color);
  void save() const;

  QTableWidget* m_list;
  QString m_section;
  QMenu* m_menu;
  QAction* m_text;
  QAction* m_background;
  QAction* m_grid;
  bool m_textChosen = false;
  bool m_backgroundChosen = false;
  bool m_restoring = false;
};

}  // namespace tavilor::ui
