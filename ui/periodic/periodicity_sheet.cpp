/*
 * Shows a read-only grid whose column 0 holds element names and whose other columns each hold one
 * property, with every cell text fetched from SheetValue for its element and header name. Typed,
 * loaded or dropped names first pass through KnownElementName or KnownSheetProperty, and an empty
 * result or a name already present is skipped. m_sortedColumn and m_ascending record the last
 * sort: clearSheet and any insertion of rows forget it, and deleting a column shifts it. Each
 * change to rows, columns or their order emits contentsChanged.
 */
#include "ui/periodic/periodicity_sheet.h"

#include <algorithm>
#include <vector>

#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "engine/periodic/periodicity_sheet.h"
#include "engine/periodic/sheet_lists.h"

namespace tavilor::ui {

namespace {

// Fixed width of the Element column, set again each time the sheet is cleared.
constexpr int kElementColumnWidth = 90;
// Pixels added to the widest text when fitColumn sizes a property column.
constexpr int kColumnPadding = 14;

std::string Std(const QString& text) {
  return text.toStdString();
}

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

// Cells can be selected for copying but not edited, because the flags leave out
// Qt::ItemIsEditable.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// False for a null pointer, and for data carrying neither list format.
bool HoldsList(const QMimeData* data) {
  return data && (data->hasFormat(QLatin1String(kElementListMime)) ||
                  data->hasFormat(QLatin1String(kPropertyListMime)));
}

// A drag over the sheet is welcome when it carries one of its lists.
void WelcomeLists(QDropEvent* event) {
  if (HoldsList(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

}  // namespace

PeriodicitySheet::PeriodicitySheet(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(NoEditTriggers);
  setSelectionMode(ContiguousSelection);
  // Item views receive drops through their viewport, so both the widget and the viewport must
  // accept drops.
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  // Cells cannot be dragged out, and no indicator is drawn because acceptList takes the insertion
  // index from the dropped data, not from the drop position.
  setDragDropMode(DropOnly);
  setDropIndicatorShown(false);
  // Rows as tall as a line of text, like a spreadsheet's.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  QHeaderView* header = horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QHeaderView::sectionClicked, this, &PeriodicitySheet::headerClicked);
  connect(header, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int column = horizontalHeader()->logicalIndexAt(at);
    // A right-click on the header past the last column gives -1, and no menu opens.
    if (column < 0) return;
    QMenu* menu = makeHeaderMenu(column, this);
    // A new menu is built for each click, and this frees it once it is dismissed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(horizontalHeader()->mapToGlobal(at));
  });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // rowAt gives -1 below the last row, so the menu then offers only Add Elements.
    QMenu* menu = makeRowMenu(rowAt(at.y()), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(viewport()->mapToGlobal(at));
  });
  clearSheet();
}

// The columns are added while the sheet has no rows, so insertElements fills every cell through
// fillRow and fits each column once.
void PeriodicitySheet::rebuild(const QStringList& elements, const QStringList& properties) {
  clearSheet();
  for (const QString& property : properties) addProperty(property);
  insertElements(-1, elements);
}

void PeriodicitySheet::clearSheet() {
  // clear() removes the items and header items but keeps the counts, so the counts and the Element
  // header are reset explicitly.
  clear();
  setRowCount(0);
  setColumnCount(1);
  setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Element")));
  setColumnWidth(0, kElementColumnWidth);
  forgetSortOrder();
  emit contentsChanged();
}

int PeriodicitySheet::insertElements(int row, const QStringList& names) {
  // A negative row or one past the end appends. For example, row 2 with three new known names puts
  // them at rows 2, 3 and 4, in the given order.
  if (row < 0 || row > rowCount()) row = rowCount();
  int added = 0;
  for (const QString& typed : names) {
    const QString name = FromStd(KnownElementName(Std(typed)));
    // Duplicates within `names` are also skipped, because earlier names are already rows by the
    // time later ones are checked.
    if (name.isEmpty() || rowOfElement(name) >= 0) continue;
    insertRow(row + added);
    fillRow(row + added, name);
    ++added;
  }
  // When nothing was added, the columns are not refitted, the sort order is kept and no signal is
  // emitted.
  if (added == 0) return 0;
  // Only the property columns are refitted; the Element column keeps its fixed width.
  for (int column = 1; column < columnCount(); ++column) fitColumn(column);
  // New rows break the order, so the header's sort indicator is cleared.
  forgetSortOrder();
  emit contentsChanged();
  return added;
}

bool PeriodicitySheet::addProperty(const QString& typed) {
  const QString name = FromStd(KnownSheetProperty(Std(typed)));
  if (name.isEmpty() || hasProperty(name)) return false;
  // The new column goes last, and each existing row gets its value for it.
  const int column = columnCount();
  insertColumn(column);
  setHorizontalHeaderItem(column, new QTableWidgetItem(name));
  for (int row = 0; row < rowCount(); ++row)
    setItem(row, column, ReadOnlyItem(FromStd(SheetValue(Std(item(row, 0)->text()), Std(name)))));
  fitColumn(column);
  emit contentsChanged();
  return true;
}

bool PeriodicitySheet::hasProperty(const QString& name) const {
  // The trimmed name is compared case-sensitively with the header texts.
  return propertyNames().contains(name.trimmed());
}

int PeriodicitySheet::rowOfElement(const QString& name) const {
  // The match is case-insensitive and ignores surrounding spaces in `name`; the result is -1 when
  // no row matches.
  for (int row = 0; row < rowCount(); ++row)
    if (item(row, 0)->text().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return row;
  return -1;
}

void PeriodicitySheet::fillRow(int row, const QString& element) {
  setItem(row, 0, ReadOnlyItem(element));
  // Each value is looked up by the header text, so a header must stay exactly the name that
  // KnownSheetProperty returned.
  for (int column = 1; column < columnCount(); ++column)
    setItem(row, column,
            ReadOnlyItem(FromStd(SheetValue(Std(element), Std(horizontalHeaderItem(column)->text())))));
}

void PeriodicitySheet::fitColumn(int column) {
  // The header text is measured in the header's font and the cells in the table's font. For
  // example, a 60 px header and a 75 px widest cell give 75 + 14 = 89 px.
  const QFontMetrics headerMetrics(horizontalHeader()->font());
  int widest = headerMetrics.horizontalAdvance(horizontalHeaderItem(column)->text());
  for (int row = 0; row < rowCount(); ++row)
    widest = std::max(widest, fontMetrics().horizontalAdvance(item(row, column)->text()));
  setColumnWidth(column, widest + kColumnPadding);
}

void PeriodicitySheet::deleteElementRow(int row) {
  // Out-of-range rows, such as -1 from rowOfElement or currentRow, are ignored.
  if (row < 0 || row >= rowCount()) return;
  removeRow(row);
  emit contentsChanged();
}

void PeriodicitySheet::deletePropertyColumn(int column) {
  // Column 0 holds the elements and cannot be deleted.
  if (column < 1 || column >= columnCount()) return;
  removeColumn(column);
  // This keeps the sort mark on the same column: with column 4 sorted, deleting column 2 moves it
  // to 3. Deleting the sorted column itself resets it to -1, which the next test then leaves
  // alone.
  if (column == m_sortedColumn) forgetSortOrder();
  if (column < m_sortedColumn) --m_sortedColumn;
  emit contentsChanged();
}

void PeriodicitySheet::sortRows(int column, bool ascending) {
  // An out-of-range column changes nothing, not even the header indicator.
  if (column < 0 || column >= columnCount()) return;
  m_sortedColumn = column;
  m_ascending = ascending;
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  // The texts are copied into SheetRow values: the element name goes to its own field, and column
  // c goes to cells[c - 1].
  std::vector<SheetRow> rows(static_cast<std::size_t>(rowCount()));
  for (int row = 0; row < rowCount(); ++row) {
    SheetRow& sheetRow = rows[static_cast<std::size_t>(row)];
    sheetRow.element = Std(item(row, 0)->text());
    for (int c = 1; c < columnCount(); ++c) sheetRow.cells.push_back(Std(item(row, c)->text()));
  }
  SortSheetRows(rows, column, ascending);
  // The items stay where they are, and only their texts are rewritten in the sorted order.
  for (int row = 0; row < rowCount(); ++row) {
    const SheetRow& sheetRow = rows[static_cast<std::size_t>(row)];
    item(row, 0)->setText(FromStd(sheetRow.element));
    for (int c = 1; c < columnCount(); ++c)
      item(row, c)->setText(FromStd(sheetRow.cells[static_cast<std::size_t>(c - 1)]));
  }
  emit contentsChanged();
}

void PeriodicitySheet::headerClicked(int column) {
  // A new column starts ascending; the same one alternates.
  sortRows(column, column == m_sortedColumn ? !m_ascending : true);
}

void PeriodicitySheet::forgetSortOrder() {
  // Resetting the direction makes the next header click on any column start ascending.
  m_sortedColumn = -1;
  m_ascending = true;
  horizontalHeader()->setSortIndicatorShown(false);
}

QStringList PeriodicitySheet::elementNames() const {
  QStringList names;
  for (int row = 0; row < rowCount(); ++row) names << item(row, 0)->text();
  return names;
}

QStringList PeriodicitySheet::propertyNames() const {
  QStringList names;
  // Property i of the list is column i + 1, which valueText and the header menu's delete action
  // rely on.
  for (int column = 1; column < columnCount(); ++column) names << horizontalHeaderItem(column)->text();
  return names;
}

QString PeriodicitySheet::valueText(int row, const QString& property) const {
  // An unknown property gives indexOf -1, hence column 0, and the result is kNotAvailable. The
  // same happens for a row out of range.
  const int column = static_cast<int>(propertyNames().indexOf(property)) + 1;
  if (row < 0 || row >= rowCount() || column < 1)
    return QString::fromUtf8(kNotAvailable.data(), kNotAvailable.size());
  return item(row, column)->text();
}

void PeriodicitySheet::setTextColour(const QColor& colour) {
  // The text colour lives in the palette's Text role and the background in its Base role, which
  // the getters read back.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Text, colour);
  setPalette(palette);
}

void PeriodicitySheet::setBackgroundColour(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, colour);
  setPalette(palette);
}

QColor PeriodicitySheet::textColour() const {
  return palette().color(QPalette::Text);
}

QColor PeriodicitySheet::backgroundColour() const {
  return palette().color(QPalette::Base);
}

QMenu* PeriodicitySheet::makeHeaderMenu(int column, QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* ascending =
      menu->addAction(tr("Sort &Ascending"), this, [this, column] { sortRows(column, true); });
  QAction* descending =
      menu->addAction(tr("Sort &Descending"), this, [this, column] { sortRows(column, false); });
  ascending->setCheckable(true);
  descending->setCheckable(true);
  // The check marks mirror the current sort, so at most one of the two is ticked, and only for the
  // sorted column.
  ascending->setChecked(column == m_sortedColumn && m_ascending);
  descending->setChecked(column == m_sortedColumn && !m_ascending);
  menu->addAction(tr("Add &Property"), this, &PeriodicitySheet::addPropertiesRequested);
  // The Element column and positions past the last column get only the sort and Add Property
  // entries.
  if (column > 0 && column < columnCount()) {
    const QString name = horizontalHeaderItem(column)->text();
    menu->addAction(tr("Delete Property (%1)").arg(name), this, [this, name] {
      // The column is looked up by name when the action fires, so it still hits the right column
      // if columns have shifted since the menu was built.
      deletePropertyColumn(static_cast<int>(propertyNames().indexOf(name)) + 1);
    });
    menu->addAction(tr("Column Attributes"), this, [this, column] { editColumnWidth(column); });
  }
  return menu;
}

QMenu* PeriodicitySheet::makeRowMenu(int row, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addAction(tr("&Add Elements"), this, &PeriodicitySheet::addElementsRequested);
  // A row of -1 from a click below the rows gives only Add Elements.
  if (row >= 0 && row < rowCount()) {
    const QString name = item(row, 0)->text();
    menu->addAction(tr("Delete Element (%1)").arg(name), this,
                    [this, name] { deleteElementRow(rowOfElement(name)); });
  }
  return menu;
}

void PeriodicitySheet::editColumnWidth(int column) {
  bool ok = false;
  // The dialog starts at the current width and allows 20 to 2000 pixels in steps of 1. Cancelling
  // leaves the width unchanged.
  const int width = QInputDialog::getInt(this, tr("Column Attributes"), tr("&Width (pixels):"),
                                         columnWidth(column), 20, 2000, 1, &ok);
  if (ok) setColumnWidth(column, width);
}

bool PeriodicitySheet::acceptList(const QMimeData* data) {
  if (!data) return false;
  // The element format is checked first, so data carrying both formats is read only as an element
  // list.
  if (data->hasFormat(QLatin1String(kElementListMime))) {
    ElementDrop drop;
    // The text is split by ReadElementDrop into an insertion index and names, and unreadable text
    // refuses the drop.
    if (!ReadElementDrop(data->data(QLatin1String(kElementListMime)).toStdString(), drop)) return false;
    QStringList names;
    for (const std::string& name : drop.names) names << FromStd(name);
    insertElements(drop.index, names);
    return true;
  }
  if (data->hasFormat(QLatin1String(kPropertyListMime))) {
    const auto properties = ReadSheetProperties(data->data(QLatin1String(kPropertyListMime)).toStdString());
    for (const std::string& property : properties) addProperty(FromStd(property));
    // A property list counts as accepted even when none of its names is known or new.
    return true;
  }
  return false;
}

QString PeriodicitySheet::selectedText() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return {};
  // The sheet allows only contiguous selection, so only the first range is copied. A 2×2 selection
  // gives "a\tb\nc\td".
  const QTableWidgetSelectionRange& range = ranges.front();
  QStringList lines;
  for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
    QStringList cells;
    for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
      cells << item(row, column)->text();
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n'));
}

void PeriodicitySheet::keyPressEvent(QKeyEvent* event) {
  // The copy shortcut is handled here and not passed on to the base class.
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(selectedText());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void PeriodicitySheet::dragEnterEvent(QDragEnterEvent* event) {
  // Both the enter and move events must accept the proposed action, or Qt will not deliver the
  // drop.
  WelcomeLists(event);
}

void PeriodicitySheet::dragMoveEvent(QDragMoveEvent* event) {
  WelcomeLists(event);
}

void PeriodicitySheet::dropEvent(QDropEvent* event) {
  // The drop is accepted only when acceptList consumed one of the two list formats.
  if (acceptList(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

}  // namespace tavilor::ui
