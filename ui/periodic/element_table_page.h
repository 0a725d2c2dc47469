#pragma once
// The "Periodic Table" tab: the colour-coded table with its menu (group
// colours, Classification highlights, Find, Previous and Next).

#include <span>

#include <QDialog>

#include "engine/periodic/periodic_elements.h"

#include "ui/framework/module_page.h"

class QLineEdit;
class QPushButton;

namespace tavilor::ui {

class ElementTable;

// "Find Element": an element by symbol or name; the dialog stays open on no match.
class FindElementDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FindElementDialog(std::span<const PeriodicElement> elements, QWidget* parent = nullptr);
  QLineEdit* textEdit() const { return m_text; }
  QPushButton* findButton() const { return m_find; }
  int foundIndex() const { return m_found; }
  // The last refusal, for tests ("Could not find ..."); empty after a match.
  QString lastMessage() const { return m_message; }
  // Whether a refusal shows a message box (off in tests).
  void setShowsMessages(bool on) { m_showsMessages = on; }

 private:
  void find();

  std::span<const PeriodicElement> m_elements;
  QLineEdit* m_text = nullptr;
  QPushButton* m_find = nullptr;
  int m_found = kNoElement;
  QString m_message;
  bool m_showsMessages = true;
};

class ElementTablePage : public ModulePage {
  Q_OBJECT

 public:
  ElementTablePage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  ElementTable* table() const { return m_table; }
  QMenu* moduleMenu() override;
  void pageActivated() override;

  void previousElement();
  void nextElement();
  void showFindDialog();
  void editGroupColours();
  // Switches to the periodicity sheet and appends the selected element there.
  void addToSheet();

 private:
  void updateCommands();

  ElementTable* m_table = nullptr;
  QMenu* m_menu = nullptr;
  QAction* m_previous = nullptr;
  QAction* m_next = nullptr;
  QAction* m_addToSheet = nullptr;
};

}  // namespace tavilor::ui
