/*
 * Shows the rows returned by PhysicalConstants() in a read-only three-column table and copies the
 * whole table to the clipboard. A marked-text delegate draws the symbol and value columns. The
 * copy can come from the Copy button or from the Copy entry added to the ListOptions menu, which
 * moduleMenu returns. The constructor hides Calculate and Reset because the page has no input, and
 * callEngine returns 0 without doing anything. copyList reads the texts back from the table items
 * rather than from the source rows.
 */
#include "ui/forms/physical_constants_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/mathreview/physical_constants.h"
#include "engine/notation/marked_text.h"
#include "ui/forms/list_options.h"
#include "ui/widgets/marked_text_delegate.h"
#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {
namespace {

// kColumns comes last, so it equals the number of columns (3) and serves as the bound of every
// column loop.
enum Column { kNameColumn, kSymbolColumn, kValueColumn, kColumns };

// Builds the QString from the view's pointer and length, so the view needs no terminating null.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PhysicalConstantsForm::PhysicalConstantsForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                             QWidget* parent)
    : MathReviewTab(module, subPage, parent) {
  calculateButton()->hide();
  resetButton()->hide();  // nothing to type, nothing to reset
  auto* column = new QVBoxLayout(formArea());
  m_list = new QTableWidget(0, kColumns, formArea());
  m_list->setHorizontalHeaderLabels({tr("Constant"), tr("Symbol"), tr("Value")});
  m_list->verticalHeader()->setVisible(false);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Both delegates share one painter built from the table's font. The name column keeps the
  // default delegate, so its text is drawn as plain text.
  const MarkedTextPainter painter(m_list->font(), m_list->fontInfo().pixelSize());
  for (int c : {kSymbolColumn, kValueColumn})
    m_list->setItemDelegateForColumn(c, new MarkedTextDelegate(painter, m_list, Qt::DisplayRole));
  const auto rows = tavilor::PhysicalConstants();
  m_list->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    // The cell order must follow the Column enum (name, symbol, value), because c indexes both
    // this array and the table.
    const std::string_view cells[] = {rows[r].name, rows[r].symbol, rows[r].value};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(Text(cells[c]));
      // Leaving out ItemIsEditable keeps each cell read-only on top of NoEditTriggers, while rows
      // stay selectable.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (c == kSymbolColumn) item->setTextAlignment(Qt::AlignCenter);
      m_list->setItem(r, c, item);
    }
  }
  FitRows(m_list, 12);
  // The fixed widths are set first, and resizeColumnToContents then refits the name column to its
  // text. The value column stretches into the remaining space, and no section goes below 65
  // pixels.
  m_list->setColumnWidth(kNameColumn, 125);
  m_list->setColumnWidth(kSymbolColumn, 65);
  m_list->resizeColumnToContents(kNameColumn);
  m_list->horizontalHeader()->setStretchLastSection(true);
  m_list->horizontalHeader()->setMinimumSectionSize(65);
  column->addWidget(m_list, 1);

  auto* buttons = new QHBoxLayout;
  m_copy = new QPushButton(tr("&Copy"), formArea());
  m_copy->setAutoDefault(false);
  buttons->addWidget(m_copy);
  buttons->addStretch(1);
  column->addLayout(buttons);
  connect(m_copy, &QPushButton::clicked, this, [this] { copyList(); });

  m_options = std::make_unique<ListOptions>(m_list, subPage.name);
  QAction* copy = new QAction(tr("&Copy"), m_options->menu());
  connect(copy, &QAction::triggered, this, [this] { copyList(); });
  m_options->menu()->addSeparator();
  m_options->menu()->addAction(copy);
  setFocusProxy(m_list);
}

PhysicalConstantsForm::~PhysicalConstantsForm() = default;

QMenu* PhysicalConstantsForm::moduleMenu() {
  return m_options->menu();
}

// Builds two forms of the same rows at once. The plain form puts a tab between cells and a newline
// after each row, giving "name\tsymbol\tvalue\n". The HTML form is a table whose cells are each
// passed through MarkupToHtml, so subscripts and powers survive a rich paste.
void PhysicalConstantsForm::copyList() const {
  QString plain;
  QString html = QStringLiteral("<table>");
  for (int r = 0; r < m_list->rowCount(); ++r) {
    html += QStringLiteral("<tr>");
    for (int c = 0; c < kColumns; ++c) {
      // Every cell was given an item in the constructor, so item(r, c) is not null here.
      const QString cell = m_list->item(r, c)->text();
      plain += cell;
      plain += c + 1 < kColumns ? u'\t' : u'\n';
      html += QStringLiteral("<td>") + QString::fromStdString(tavilor::MarkupToHtml(cell.toStdString())) +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  // QClipboard takes ownership of the QMimeData, so it is not deleted here.
  auto* data = new QMimeData;
  data->setText(plain);
  data->setHtml(html);
  QApplication::clipboard()->setMimeData(data);
}

int PhysicalConstantsForm::callEngine(const std::string&) {
  return 0;  // a table to read, nothing to calculate
}

}  // namespace tavilor::ui
