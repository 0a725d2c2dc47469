#pragma once
// The Content bar: a column of module icons with their names. Icons are read
// the first time the bar is opened, so a start with the bar closed loads none.

#include <QListWidget>

#include "app/module_catalogue.h"

namespace tavilor::app {

class ContentBar : public QListWidget {
  Q_OBJECT

 public:
  explicit ContentBar(QWidget* parent = nullptr);

  // One item per working-list entry from 1 on.
  void setModules(const QVector<ModuleRecord>& records);
  // Highlights the item of module `index` (none for the front page).
  void markModule(int index);
  bool iconsLoaded() const { return m_iconsLoaded; }
  int preferredWidth() const;

 signals:
  // Item k was clicked: module k + 1.
  void moduleClicked(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The arrow keys (and Home, End, Page Up, Page Down) show the module they move to.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void loadIcons();

  QVector<ModuleRecord> m_records;
  bool m_iconsLoaded = false;
};

}  // namespace tavilor::app
