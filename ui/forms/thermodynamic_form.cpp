/*
 * Shows a read-only reference table of substances with their formation enthalpies, free energies
 * and entropies. The constructor builds the table, a copy action and a note on units. The rows
 * come from fill, which showEvent calls every time the tab appears but which loads only the first
 * time because of m_filled. Copy, from its shortcut or the context menu, puts the selected rows on
 * the clipboard through selectedText.
 */
#include "ui/forms/thermodynamic_form.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/thermo/thermodynamic_list.h"
#include "ui/forms/thermo_tables.h"

namespace tavilor::ui {

ThermodynamicForm::ThermodynamicForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : PlainTab(module, subPage, parent) {
  m_list = MakeMarkedTable({tr("Substance and State"), tr("Delta Hf"), tr("Delta Gf"), tr("S (J/K.mol)")},
                           {120, 90, 90, 90}, this);
  // These settings override the ones MakeMarkedTable gives every table: no cell can be edited, and
  // whole rows are selected, several at a time, so they can be copied together.
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setAlternatingRowColors(true);
  // A long list: rows as tight as the subscripts allow.
  m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 8);
  auto* copy = new QAction(tr("&Copy"), m_list);
  copy->setShortcut(QKeySequence::Copy);
  // With the widget context, the copy shortcut fires only while the list has the focus.
  copy->setShortcutContext(Qt::WidgetShortcut);
  m_list->addAction(copy);
  m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(selectedText()); });
  auto* note = new QLabel(tr("Delta Hf and Delta Gf in kJ/mol, at 298 K and 1 atm."), this);
  pageLayout()->addWidget(m_list, 1);
  pageLayout()->addWidget(note);
  setFocusProxy(m_list);
}

void ThermodynamicForm::fill() {
  if (m_filled) return;
  // The flag is set before the read, so even an empty list is loaded only once.
  m_filled = true;
  const std::vector<tavilor::ThermodynamicRow> rows = tavilor::ReadThermodynamicList();
  // Repainting is held off while every cell is set, then allowed again in one step.
  m_list->setUpdatesEnabled(false);
  m_list->setRowCount(static_cast<int>(rows.size()));
  // Each row is read for four cells, one per column of the table.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 4; ++c)
      SetFixedCell(m_list, r, c,
                   QString::fromStdString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
  m_list->setUpdatesEnabled(true);
}

QString ThermodynamicForm::selectedText() const {
  QString text;
  for (int r = 0; r < m_list->rowCount(); ++r) {
    bool selected = false;
    // A row counts as selected when any one of its cells is.
    for (int c = 0; c < m_list->columnCount() && !selected; ++c)
      selected = m_list->item(r, c) && m_list->item(r, c)->isSelected();
    if (!selected) continue;
    QStringList cells;
    for (int c = 0; c < m_list->columnCount(); ++c) {
      // The substance as people write it: the marks taken out.
      QString cell = CellText(m_list, r, c);
      cell.remove(u'`');
      cell.remove(u'^');
      cells << cell;
    }
    // Each selected row ends with a newline, the last one included, and rows keep the table's
    // order, whatever order they were selected in.
    text += cells.join(u'\t') + u'\n';
  }
  return text;
}

void ThermodynamicForm::showEvent(QShowEvent* event) {
  PlainTab::showEvent(event);
  fill();
}

}  // namespace tavilor::ui
