/*
 * Draws one element's property sheet and makes it a tab of a tabbed periodic module.
 * ElementPropertiesView paints a fixed 860 by 400 design, scaled as a whole to its size: a
 * coloured card, name and type boxes, a crystal box with its picture, and columns of name and
 * value lines. It also copies the sheet as text and shows whole lines as tooltips.
 * ElementPropertiesPage holds the view and the module menu, finds the table tab through its
 * TabbedModule ancestor and follows that table's selection, sending key moves back through the
 * table so both tabs stay on one element.
 */
#include "ui/periodic/element_properties_page.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/notation/marked_text.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/tabbed_module.h"
#include "ui/periodic/element_table.h"
#include "ui/periodic/element_table_page.h"
#include "ui/periodic/periodicity_sheet_page.h"
#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {

namespace {

// Design sizes in pixels; the view scales them to its room.
constexpr double kDesignWidth = 860;
constexpr double kDesignHeight = 400;
constexpr double kMargin = 16;
constexpr double kCardSize = 100;
// Derived positions: the name and type boxes start at x 132, the crystal box at 368, and the
// property columns at y 132, below the card.
constexpr double kBoxLeft = kMargin + kCardSize + 16;
constexpr double kBoxWidth = 220;
constexpr double kBoxHeight = 46;
constexpr double kCrystalLeft = kBoxLeft + kBoxWidth + 16;
constexpr double kColumnsTop = kMargin + kCardSize + 16;
constexpr double kLineHeight = 22;
constexpr double kColumnGap = 10;
// The least size of a property name set smaller to fit, against the normal size.
constexpr double kSmallestName = 0.75;

// Fixed colours match the white palette the view sets, so no desktop theme changes the sheet.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kSeparator(200, 200, 200);

// Sizes are set in pixels so text follows the scale. They are rounded and never drop below 7: 11 ×
// 0.5 = 5.5 gives 7.
QFont ArialPixels(double pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(7, static_cast<int>(pixels + 0.5)));
  font.setBold(bold);
  return font;
}

// Marked text as plain text with its superscript digits and signs raised.
QString PlainText(const PropertyLine& line) {
  if (!line.marked) return QString::fromStdString(line.value);
  static const QString kRaised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  const MarkedText marked = MarkupToKinds(line.value);
  QString text;
  // Only digits and plus or minus signs whose base kind is superscript become raised characters (a
  // raised "2" becomes "²"); every other character, subscripts included, is kept as a Latin-1
  // character.
  for (std::size_t i = 0; i < marked.size(); ++i) {
    const char c = marked.text[i];
    if (BaseKindAt(marked.kinds, i) == KIND_SUPERSCRIPT) {
      if (c >= '0' && c <= '9') {
        text += kRaised[c - '0'];
        continue;
      }
      if (c == '+' || c == '-') {
        text += c == '+' ? QChar(0x207A) : QChar(0x207B);
        continue;
      }
    }
    text += QLatin1Char(c);
  }
  return text;
}

// The frame shared by the caption boxes: white fill, grey border, bold blue caption at the top
// left. Callers draw the value into the box.
void DrawBox(QPainter& painter, const QRectF& box, const QString& caption, double s) {
  painter.fillRect(box, Qt::white);
  painter.setPen(kGrey);
  painter.drawRect(box);
  painter.setPen(kBlue);
  painter.setFont(ArialPixels(11 * s, true));
  painter.drawText(box.adjusted(6 * s, 3 * s, -6 * s, 0), Qt::AlignLeft | Qt::AlignTop, caption);
}

}  // namespace

ElementPropertiesView::ElementPropertiesView(QWidget* parent)
    : QWidget(parent), m_crystal(new QSvgRenderer(this)) {
  // Strong focus lets the view receive the arrow, Home, End and copy keys handled in
  // keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);  // drawn in fixed colours, like the table
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
}

void ElementPropertiesView::setSheet(std::optional<ElementPropertySheet> sheet, const QColor& cardColour) {
  m_sheet = std::move(sheet);
  m_cardColour = cardColour;
  const QString path =
      m_sheet ? CrystalPicturePath(QString::fromStdString(m_sheet->crystalPicture)) : QString();
  // With no picture path, or a failed load, the renderer is given empty data so the previous
  // element's drawing is dropped and the crystal drawing is skipped.
  if (path.isEmpty() || !m_crystal->load(path)) m_crystal->load(QByteArray());
  update();
}

bool ElementPropertiesView::showsCrystalPicture() const {
  return m_sheet && m_crystal->isValid();
}

QString ElementPropertiesView::propertiesText() const {
  if (!m_sheet) return {};
  const auto s = [](const std::string& text) { return QString::fromStdString(text); };
  // Tab-separated name and value lines: the five card fields first, then for each column a blank
  // line, its heading and its lines, with marked values as PlainText.
  QString text = QStringLiteral(
                     "Element Name\t%1\nSymbol\t%2\nMass Number\t%3\nElement Type\t%4\n"
                     "Crystal Structure\t%5\n")
                     .arg(s(m_sheet->name), s(m_sheet->symbol), s(m_sheet->massNumber),
                          s(m_sheet->elementType), s(m_sheet->crystalStructure));
  for (const PropertyColumn& column : m_sheet->columns) {
    text += u'\n' + s(column.heading) + u'\n';
    for (const PropertyLine& line : column.lines) text += s(line.name) + u'\t' + PlainText(line) + u'\n';
  }
  return text;
}

void ElementPropertiesView::copy() const {
  if (m_sheet) QApplication::clipboard()->setText(propertiesText());
}

double ElementPropertiesView::scale() const {
  // One scale for both axes, the smaller ratio so the whole design fits, never under 0.5: 430 by
  // 400 gives 0.5, and 1720 by 800 gives 2. Below half size the drawing runs past the widget.
  return std::max(0.5, std::min(width() / kDesignWidth, height() / kDesignHeight));
}

QRectF ElementPropertiesView::lineRect(std::size_t column, std::size_t line) const {
  const double s = scale();
  const double columnWidth = (kDesignWidth - 2 * kMargin) / static_cast<double>(kPropertyColumnCount);
  const double x = kMargin + static_cast<double>(column) * columnWidth;
  const double y = kColumnsTop + kLineHeight * static_cast<double>(line + 1);
  return {x * s, y * s, (columnWidth - kColumnGap) * s, kLineHeight * s};
}

// The preferred size is 1.2 times the design (1032 by 480). The least size is half of it (430 by
// 200), where scale() reaches its 0.5 floor.
QSize ElementPropertiesView::sizeHint() const {
  return {static_cast<int>(kDesignWidth * 1.2), static_cast<int>(kDesignHeight * 1.2)};
}

QSize ElementPropertiesView::minimumSizeHint() const {
  return {static_cast<int>(kDesignWidth / 2), static_cast<int>(kDesignHeight / 2)};
}

void ElementPropertiesView::paintCard(QPainter& painter, double s) const {
  const ElementPropertySheet& e = *m_sheet;
  const QRectF card(kMargin * s, kMargin * s, kCardSize * s, kCardSize * s);
  painter.fillRect(card, m_cardColour);
  painter.setPen(kGrey);
  painter.drawRect(card);
  painter.setPen(Qt::black);
  const QRectF inner = card.adjusted(6 * s, 4 * s, -6 * s, -4 * s);
  painter.setFont(ArialPixels(14 * s, true));
  painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(e.atomicNumber));
  painter.setFont(ArialPixels(12 * s, false));
  painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, QString::fromStdString(e.massNumber));
  painter.setFont(ArialPixels(40 * s, true));
  painter.drawText(card, Qt::AlignCenter, QString::fromStdString(e.symbol));

  const QFont value = ArialPixels(16 * s, false);
  // The value is drawn in red at the bottom left and cut with "…" to the box width less 12 units
  // of padding.
  const auto valueBox = [&](double top, const QString& caption, const std::string& text) {
    const QRectF box(kBoxLeft * s, top * s, kBoxWidth * s, kBoxHeight * s);
    DrawBox(painter, box, caption, s);
    painter.setPen(kRed);
    painter.setFont(value);
    painter.drawText(box.adjusted(6 * s, 0, -6 * s, -4 * s), Qt::AlignLeft | Qt::AlignBottom,
                     painter.fontMetrics().elidedText(QString::fromStdString(text), Qt::ElideRight,
                                                      static_cast<int>(box.width() - 12 * s)));
  };
  valueBox(kMargin, tr("Element Name"), e.name);
  // The second box's top is 16 + 100 − 46 = 70, so its bottom lines up with the card's.
  valueBox(kMargin + kCardSize - kBoxHeight, tr("Element Type"), e.elementType);

  const QRectF crystal(kCrystalLeft * s, kMargin * s, (kDesignWidth - kMargin - kCrystalLeft) * s,
                       kCardSize * s);
  DrawBox(painter, crystal, tr("Crystal Type"), s);
  // The picture is a 92-unit square at the crystal box's right end, 4 units in from its top and
  // right; the structure text wraps in the room to its left.
  const double picture = kCardSize - 8;
  const QRectF pictureBox(crystal.right() - (picture + 4) * s, crystal.top() + 4 * s, picture * s,
                          picture * s);
  painter.setPen(kRed);
  painter.setFont(value);
  const QString structure =
      e.crystalStructure.empty() ? QStringLiteral("N/A") : QString::fromStdString(e.crystalStructure);
  painter.drawText(QRectF(crystal.left() + 6 * s, crystal.top(), pictureBox.left() - crystal.left() - 12 * s,
                          crystal.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, structure);
  if (m_crystal->isValid()) {
    // Keeps the drawing's proportions inside the square.
    QSizeF size = m_crystal->defaultSize();
    size.scale(pictureBox.size(), Qt::KeepAspectRatio);
    m_crystal->render(&painter,
                      QRectF(pictureBox.center() - QPointF(size.width() / 2, size.height() / 2), size));
  }
}

void ElementPropertiesView::paintColumns(QPainter& painter, double s) const {
  const QFont heading = ArialPixels(13 * s, true);
  const QFont name = ArialPixels(12 * s, true);
  const QFont value = ArialPixels(12 * s, false);
  const QFontMetricsF nameMetrics(name);
  const QFontMetricsF valueMetrics(value);
  const MarkedTextPainter marked(value, value.pixelSize());
  for (std::size_t c = 0; c < m_sheet->columns.size(); ++c) {
    const PropertyColumn& column = m_sheet->columns[c];
    const QRectF first = lineRect(c, 0);
    const QRectF head(first.x(), first.y() - first.height(), first.width(), first.height());
    painter.setPen(kBlue);
    painter.setFont(heading);
    painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(column.heading));
    painter.setPen(QPen(kBlue, std::max(1.0, s)));
    painter.drawLine(head.bottomLeft(), head.bottomRight());
    for (std::size_t k = 0; k < column.lines.size(); ++k) {
      const PropertyLine& line = column.lines[k];
      const QRectF r = lineRect(c, k);
      const QString valueText = QString::fromStdString(line.value);
      const MarkedText markedValue = line.marked ? MarkupToKinds(line.value) : MarkedText{};
      const double gap = 6 * s;
      // The value keeps its room first (up to two thirds of the line); the name takes the rest.
      const double valueWidth =
          std::min(r.width() * 2 / 3,
                   line.marked ? marked.width(markedValue) : valueMetrics.horizontalAdvance(valueText));
      // Example at scale 1 on a 200-wide line: a 160-wide value is held to 133.3, leaving the name
      // 200 − 133.3 − 6 = 60.7.
      const double nameWidth = std::max(0.0, r.width() - valueWidth - gap);
      // A long name is set smaller, then cut in the middle: the ends tell
      // "Ionization Potential (M J/mol), I" from "..., II".
      const QString nameText = QString::fromStdString(line.name);
      QFont nameFont = name;
      // Shrinks the name in proportion to the missing room, but to no less than three quarters: a
      // 12 px name 150 wide with 100 of room would need 0.67, so it gets 9 px, and what still does
      // not fit is elided. With no room at all the size is left as is.
      if (const double wide = nameMetrics.horizontalAdvance(nameText); wide > nameWidth && nameWidth > 0)
        nameFont.setPixelSize(
            std::max(7, static_cast<int>(name.pixelSize() * std::max(kSmallestName, nameWidth / wide))));
      painter.setPen(kBlue);
      painter.setFont(nameFont);
      painter.drawText(QRectF(r.x(), r.y(), nameWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetricsF(nameFont).elidedText(nameText, Qt::ElideMiddle, nameWidth));
      painter.setPen(kRed);
      if (line.marked) {
        // The baseline sits half of ascent minus descent below the line's middle, which centres
        // the marked text vertically.
        const double baseline = r.center().y() + (marked.ascent() - marked.descent()) / 2;
        MarkedTextPainter::Options options;
        options.text = kRed;
        // Marked values start at the left edge of the value's room and are not elided.
        marked.draw(painter, QPointF(r.right() - valueWidth, baseline), markedValue, options);
      } else {
        painter.setFont(value);
        painter.drawText(QRectF(r.right() - valueWidth, r.y(), valueWidth, r.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         valueMetrics.elidedText(valueText, Qt::ElideRight, valueWidth));
      }
      painter.setPen(kSeparator);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
  }
}

void ElementPropertiesView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = scale();
  // With no sheet only the centred prompt is drawn, because paintCard and paintColumns read the
  // sheet.
  if (!m_sheet) {
    painter.setPen(kGrey);
    painter.setFont(ArialPixels(14 * s, false));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     tr("Choose an element on the Periodic Table tab, or press Home here."));
    return;
  }
  paintCard(painter, s);
  paintColumns(painter, s);
}

void ElementPropertiesView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return;
  }
  static const std::pair<int, TableKey> kKeys[] = {
      {Qt::Key_Home, TableKey::kHome},   {Qt::Key_End, TableKey::kEnd}, {Qt::Key_Left, TableKey::kLeft},
      {Qt::Key_Right, TableKey::kRight}, {Qt::Key_Up, TableKey::kUp},   {Qt::Key_Down, TableKey::kDown},
  };
  // Move keys are not applied here. They are emitted for the page to turn into a new selection,
  // and any other key goes to QWidget.
  for (const auto& [key, move] : kKeys) {
    if (event->key() == key) {
      emit moveRequested(move);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void ElementPropertiesView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copyAction = menu.addAction(tr("&Copy Properties"), this, &ElementPropertiesView::copy);
  copyAction->setShortcut(QKeySequence::Copy);
  // The menu is built for each right-click and runs modally, with Copy disabled when there is no
  // sheet. The shortcut is shown in the menu, but the key itself is handled in keyPressEvent.
  copyAction->setEnabled(m_sheet.has_value());
  menu.exec(event->globalPos());
}

bool ElementPropertiesView::event(QEvent* event) {
  // Hit-testing uses lineRect, so tips match the lines as drawn at the current scale; the first
  // line containing the pointer wins.
  if (event->type() == QEvent::ToolTip && m_sheet) {
    // The whole name and value of a line, which may be cut short on the sheet.
    const auto* help = static_cast<QHelpEvent*>(event);
    for (std::size_t c = 0; c < m_sheet->columns.size(); ++c) {
      for (std::size_t k = 0; k < m_sheet->columns[c].lines.size(); ++k) {
        if (lineRect(c, k).contains(help->pos())) {
          const PropertyLine& line = m_sheet->columns[c].lines[k];
          QToolTip::showText(help->globalPos(),
                             QString::fromStdString(line.name) + QStringLiteral(": ") + PlainText(line));
          return true;
        }
      }
    }
    // Off every line, a shown tip is hidden and the event is marked ignored but still reported as
    // handled, so QWidget adds no tip of its own.
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

ElementPropertiesPage::ElementPropertiesPage(const ModuleRecord& module, const ModuleRecord& subPage,
                                             QWidget* parent)
    : ModulePage(module, &subPage, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_view = new ElementPropertiesView(this);
  layout->addWidget(m_view);
  // Arrow, Home and End keys on the view reach moveSelection, as the menu's Previous and Next
  // commands do.
  connect(m_view, &ElementPropertiesView::moveRequested, this, &ElementPropertiesPage::moveSelection);

  m_menu = new QMenu(tr("Element Properties"), this);
  // Colours are edited on the table tab. Showing the element again repaints the card in its
  // class's new colour.
  m_groupColour = m_menu->addAction(tr("&Group Color..."), this, [this] {
    if (m_tablePage) m_tablePage->editGroupColours();
    showElement(m_index);
  });
  m_find = m_menu->addAction(tr("&Find Element..."), this, [this] {
    if (m_tablePage) m_tablePage->showFindDialog();
  });
  m_previous = m_menu->addAction(tr("&Previous Element"), this, [this] { moveSelection(TableKey::kLeft); });
  m_next = m_menu->addAction(tr("&Next Element"), this, [this] { moveSelection(TableKey::kRight); });
  m_menu->addSeparator();
  m_addToSheet = m_menu->addAction(tr("&Add Elements to Spreadsheet "), this, [this] {
    if (m_index != kNoElement)
      AddElementToSheet(this, QString::fromStdString(elements()[static_cast<std::size_t>(m_index)].name));
  });
  m_menu->addAction(tr("&Play Sound"))->setEnabled(false);
  // Command states are brought up to date each time the menu opens.
  connect(m_menu, &QMenu::aboutToShow, this, &ElementPropertiesPage::updateCommands);

  // The table tab may not be made yet, since a tabbed module makes a tab's page when the tab is
  // first chosen, so pageActivated looks again. Without a table the page starts with no element.
  findTablePage();
  if (!m_tablePage) showElement(kNoElement);
  updateCommands();
}

QMenu* ElementPropertiesPage::moduleMenu() {
  return m_menu;
}

void ElementPropertiesPage::pageActivated() {
  if (!m_tablePage) findTablePage();
  m_view->setFocus();
}

void ElementPropertiesPage::findTablePage() {
  // Walks up to the nearest TabbedModule and takes the first ElementTablePage below it. The search
  // stops at that module whether or not a table page is found.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* tabs = qobject_cast<TabbedModule*>(w)) {
      if (auto* page = tabs->findChild<ElementTablePage*>()) followTablePage(page);
      return;
    }
  }
}

void ElementPropertiesPage::followTablePage(ElementTablePage* page) {
  // A repeat call for the same page does nothing, so it never connects twice. Otherwise every
  // connection from the old table to this page is dropped first, so only the current table drives
  // showElement.
  if (m_tablePage == page) return;
  if (m_tablePage) disconnect(m_tablePage->table(), nullptr, this, nullptr);
  m_tablePage = page;
  if (!page) return;
  connect(page->table(), &ElementTable::selectionChanged, this, &ElementPropertiesPage::showElement);
  showElement(page->table()->selectedIndex());
}

std::span<const PeriodicElement> ElementPropertiesPage::elements() const {
  // The table's own element list when following a table, else PeriodicElements(); indexes and
  // moves work on the same list in both cases.
  return m_tablePage ? m_tablePage->table()->elements() : PeriodicElements();
}

void ElementPropertiesPage::showElement(int index) {
  const std::span<const PeriodicElement> all = elements();
  // Any index outside the list is treated as kNoElement and clears the sheet.
  if (index < 0 || index >= static_cast<int>(all.size())) index = kNoElement;
  m_index = index;
  if (index == kNoElement) {
    m_view->setSheet(std::nullopt, {});
  } else {
    // The card takes the colour of the element's colour class: from the table's current colours
    // when following a table, else from the stored colours.
    const ClassColours colours = m_tablePage ? m_tablePage->table()->classColours() : ReadClassColours();
    const auto colourClass = static_cast<std::size_t>(all[static_cast<std::size_t>(index)].colourClass);
    // The sheet is asked for by index + 1, so index 0 asks for 1.
    m_view->setSheet(ElementProperties(index + 1), colours[colourClass]);
  }
  updateCommands();
}

void ElementPropertiesPage::moveSelection(TableKey key) {
  const int moved = MoveSelection(elements(), m_index, key);
  // kBeep leaves the selection as it is and sounds a beep.
  if (moved == kBeep) {
    QApplication::beep();
    return;
  }
  if (m_tablePage)
    m_tablePage->table()->selectIndex(moved);  // the table tells this page back
  else
    showElement(moved);
}

void ElementPropertiesPage::updateCommands() {
  const int count = static_cast<int>(elements().size());
  // Group Color and Find work through the table tab, so they need one; adding to the spreadsheet
  // needs a chosen element.
  m_previous->setEnabled(m_index > 0);
  m_next->setEnabled(m_index < count);
  m_groupColour->setEnabled(m_tablePage != nullptr);
  m_find->setEnabled(m_tablePage != nullptr);
  m_addToSheet->setEnabled(m_index != kNoElement);
}

}  // namespace tavilor::ui
