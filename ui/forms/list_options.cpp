/*
 * ListOptions ties a QTableWidget's text colour, base colour and grid lines to one settings
 * section. The constructor reads the section and applies whatever is stored. Each later change is
 * written at once, and the destructor writes again. The menu's actions are also added to the list,
 * so with Qt::ActionsContextMenu they form its context menu. FitRows separately gives the list
 * fixed rows as high as a line of marked text.
 */
#include "ui/forms/list_options.h"

#include <QAction>
#include <QColorDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include "ui/framework/settings.h"
#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {
namespace {

const QString kForeColor = QStringLiteral("Fore Color");
const QString kBackColor = QStringLiteral("Back Color");
const QString kGridLine = QStringLiteral("Grid Line");
// A default returned for a missing value; stored colours range from 0 to 0xFFFFFF, so a negative
// result means nothing was stored.
constexpr qint32 kNotStored = -1;  // no colour is negative: 0x00BBGGRR

}  // namespace

void FitRows(QTableWidget* list, int visibleRows) {
  const MarkedTextPainter painter(list->font(), list->fontInfo().pixelSize());
  // Rows are 6 pixels taller than a line. The minimum height adds the header and 4 pixels: with
  // 16-pixel lines, 10 rows and a 24-pixel header, that is 22*10+24+4 = 248.
  const int rowHeight = static_cast<int>(painter.lineHeight()) + 6;
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setDefaultSectionSize(rowHeight);
  list->setMinimumHeight(rowHeight * visibleRows + list->horizontalHeader()->sizeHint().height() + 4);
}

ListOptions::ListOptions(QTableWidget* list, const QString& section)
    : m_list(list),
      m_section(section),
      m_menu(new QMenu(tr("&List"), list)),
      m_text(m_menu->addAction(tr("Change &Text Color"))),
      m_background(m_menu->addAction(tr("&Change &Background Color"))),
      m_grid(m_menu->addAction(tr("&Show Grid"))) {
  // The grid action's checked state mirrors showGrid, kept in step by setGridShown.
  m_grid->setCheckable(true);
  m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
  m_list->addActions({m_text, m_background, m_grid});
  connect(m_text, &QAction::triggered, this, [this] { chooseColor(true); });
  connect(m_background, &QAction::triggered, this, [this] { chooseColor(false); });
  connect(m_grid, &QAction::toggled, this, [this](bool shown) { setGridShown(shown); });

  // Applied without writing back what was just read (a write waits for the disk).
  m_restoring = true;
  const qint32 fore = ReadSettingNumber(m_section, kForeColor, kNotStored);
  const qint32 back = ReadSettingNumber(m_section, kBackColor, kNotStored);
  // Only stored colours are applied; others keep the widget's palette.
  if (fore >= 0) setTextColor(NumberColor(fore));
  if (back >= 0) setBackgroundColor(NumberColor(back));
  // Grid lines are shown when the section has no value.
  setGridShown(ReadSettingNumber(m_section, kGridLine, 1) != 0);
  m_restoring = false;
}

ListOptions::~ListOptions() {
  save();
}

QColor ListOptions::textColor() const {
  return m_list->palette().color(QPalette::Text);
}

QColor ListOptions::backgroundColor() const {
  return m_list->palette().color(QPalette::Base);
}

bool ListOptions::gridShown() const {
  return m_list->showGrid();
}

void ListOptions::setTextColor(const QColor& color) {
  // Marks the colour as chosen, so save writes it from now on.
  m_textChosen = true;
  applyColor(QPalette::Text, color);
}

void ListOptions::setBackgroundColor(const QColor& color) {
  m_backgroundChosen = true;
  applyColor(QPalette::Base, color);
}

void ListOptions::applyColor(QPalette::ColorRole role, const QColor& color) {
  QPalette palette = m_list->palette();
  palette.setColor(role, color);
  m_list->setPalette(palette);
  save();
}

void ListOptions::setGridShown(bool shown) {
  m_list->setShowGrid(shown);
  // setChecked emits toggled, which calls this method again; on that call the states already
  // match, so the recursion stops after one level.
  if (m_grid->isChecked() != shown) m_grid->setChecked(shown);
  save();
}

qint32 ListOptions::ColorNumber(const QColor& color) {
  // Red is in the low byte and alpha is dropped: red 0x12, green 0x34, blue 0x56 give 0x563412.
  return color.red() | color.green() << 8 | color.blue() << 16;
}

QColor ListOptions::NumberColor(qint32 number) {
  return QColor(number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF);
}

void ListOptions::chooseColor(bool text) {
  const QColor current = text ? textColor() : backgroundColor();
  const QColor chosen =
      QColorDialog::getColor(current, m_list->window(), text ? tr("Text Color") : tr("Background Color"));
  if (!chosen.isValid()) return;  // cancelled: nothing changes
  text ? setTextColor(chosen) : setBackgroundColor(chosen);
}

// Colours the user never chose are not written, so they keep following the desktop.
void ListOptions::save() const {
  if (m_restoring) return;
  if (m_textChosen) WriteSettingNumber(m_section, kForeColor, ColorNumber(textColor()));
  if (m_backgroundChosen) WriteSettingNumber(m_section, kBackColor, ColorNumber(backgroundColor()));
  // The grid state is written every time, chosen or not.
  WriteSettingNumber(m_section, kGridLine, m_list->showGrid() ? 1 : 0);
}

}  // namespace tavilor::ui
