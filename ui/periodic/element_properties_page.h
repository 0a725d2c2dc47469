#pragma once
// The "Element Properties" tab: the element card, the name, type and crystal
// boxes and four columns of ten properties of the element selected on the
// periodic-table tab, all from the ELEMENTS table.

#include <optional>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "engine/periodic/element_properties.h"
#include "engine/periodic/periodic_elements.h"

#include "ui/framework/module_page.h"

class QSvgRenderer;

namespace tavilor::ui {

class ElementTable;
class ElementTablePage;

// The painted sheet of one element; empty, it asks for a selection.
class ElementPropertiesView : public QWidget {
  Q_OBJECT

 public:
  explicit ElementPropertiesView(QWidget* parent = nullptr);

  // The element shown (none for an empty sheet) and the colour of its card.
  void setSheet(std::optional<ElementPropertySheet> sheet, const QColor& cardColour);
  const std::optional<ElementPropertySheet>& sheet() const { return m_sheet; }
  QColor cardColour() const { return m_cardColour; }
  // Whether a crystal picture was found for the shown element.
  bool showsCrystalPicture() const;

  // The shown properties as text, one "name<TAB>value" line each.
  QString propertiesText() const;
  void copy() const;

  // Where each property line is drawn for the present size, in column order.
  QRectF lineRect(std::size_t column, std::size_t line) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void moveRequested(tavilor::TableKey key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;

 private:
  double scale() const;
  void paintCard(QPainter& painter, double s) const;
  void paintColumns(QPainter& painter, double s) const;

  std::optional<ElementPropertySheet> m_sheet;
  QColor m_cardColour;
  QSvgRenderer* m_crystal = nullptr;
};

class ElementPropertiesPage : public ModulePage {
  Q_OBJECT

 public:
  ElementPropertiesPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  ElementPropertiesView* view() const { return m_view; }
  QMenu* moduleMenu() override;
  void pageActivated() override;

  // The element shown: an index of the periodic table (atomic number - 1), or kNoElement.
  int elementIndex() const { return m_index; }
  void showElement(int index);
  // Follows the selection of `page`'s table; its commands act on that table.
  void followTablePage(ElementTablePage* page);

 private:
  void findTablePage();
  std::span<const PeriodicElement> elements() const;
  void moveSelection(TableKey key);
  void updateCommands();

  QPointer<ElementTablePage> m_tablePage;
  ElementPropertiesView* m_view = nullptr;
  int m_index = kNoElement;
  QMenu* m_menu = nullptr;
  QAction* m_find = nullptr;
  QAction* m_groupColour = nullptr;
  QAction* m_previous = nullptr;
  QAction* m_next = nullptr;
  QAction* m_addToSheet = nullptr;
};

}  // namespace tavilor::ui
