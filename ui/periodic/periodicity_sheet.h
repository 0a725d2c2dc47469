#pragma once
// The periodicity sheet's grid: one row per element, one column per ELEMENTS
// property, values looked up by the engine; header-click sorting, pop-up
// menus, colours, grid lines, and drops of element and property lists.

#include <QColor>
#include <QStringList>
#include <QTableWidget>

class QMenu;
class QMimeData;

namespace tavilor::ui {

// Drag and drop of lists: "index|name|name..." (index -1 appends) and
// "name|name...".
inline constexpr char kElementListMime[] = "application/x-tavilor-element-list";
inline constexpr char kPropertyListMime[] = "application/x-tavilor-property-list";

class PeriodicitySheet : public QTableWidget {
  Q_OBJECT

 public:
  explicit PeriodicitySheet(QWidget* parent = nullptr);

  // Empties the grid and fills it with the known names of both lists.
  void rebuild(const QStringList& elements, const QStringList& properties);
  // Inserts the known elements not yet in the sheet at `row` onward (-1 or
  // past the end appends); returns how many went in.
  int insertElements(int row, const QStringList& names);
  bool addElement(const QString& name) { return insertElements(-1, {name}) == 1; }
  // Adds a column for a known property not yet shown; false otherwise.
  bool addProperty(const QString& name);
  bool hasProperty(const QString& name) const;
  int rowOfElement(const QString& name) const;
  void deleteElementRow(int row);
  void deletePropertyColumn(int column);
  // "C&lear Table": no rows and no property columns.
  void clearSheet();

  // Orders the rows by `column` (0: atomic number) and marks the direction
  // in the header.
  void sortRows(int column, bool ascending);
  int sortedColumn() const { return m_sortedColumn; }
  bool sortedAscending() const { return m_ascending; }

  QStringList elementNames() const;
  QStringList propertyNames() const;
  // The cell text of `row` for `property`, "N/A" when there is no such column.
  QString valueText(int row, const QString& property) const;

  void setTextColour(const QColor& colour);
  void setBackgroundColour(const QColor& colour);
  QColor textColour() const;
  QColor backgroundColour() const;

  // The pop-up menus, owned by the caller (tests trigger their actions).
  QMenu* makeHeaderMenu(int column, QWidget* parent);
  QMenu* makeRowMenu(int row, QWidget* parent);

  // The selected cells as tab-separated lines, for the clipboard.
  QString selectedText() const;

  // A dropped list (either kind); false when it holds neither.
  bool acceptList(const QMimeData* data);

 signals:
  void contentsChanged();
  void addElementsRequested();
  void addPropertiesRequested();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fillRow(int row, const QString& element);
  void fitColumn(int column);
  void headerClicked(int column);
  void forgetSortOrder();
  void editColumnWidth(int column);

  int m_sortedColumn = -1;
  bool m_ascending = true;
};

}  // namespace tavilor::ui
