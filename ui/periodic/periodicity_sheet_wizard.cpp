/*
 * Builds the dialog for choosing the sheet's elements and properties: a periodic-table pad feeding
 * an element target list, and a list of every sheet property feeding a selected list. Names move
 * by double-click, Enter, the buttons, or drag and drop. Every drag carries the same '|'-joined
 * mime formats that the sheet accepts, so pad buttons and list items can also be dropped onto the
 * sheet directly. NameDropList::addNames runs every input through the engine's list readers and
 * skips names already listed. The parts flags hide the group box that was not asked for.
 */
#include "ui/periodic/periodicity_sheet_wizard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/periodic/periodic_elements.h"
#include "engine/periodic/periodicity_sheet.h"
#include "engine/periodic/sheet_lists.h"
#include "ui/periodic/periodicity_sheet.h"

namespace tavilor::ui {

namespace {

QStringList ToQt(const std::vector<std::string>& names) {
  QStringList list;
  for (const std::string& name : names) list << QString::fromStdString(name);
  return list;
}

std::string Joined(const QStringList& names) {
  // The engine's list readers parse '|'-separated text, so Qt lists are joined with that separator
  // before being read.
  return names.join(QLatin1Char('|')).toStdString();
}

}  // namespace

PadButton::PadButton(const QString& name, const QString& symbol, QWidget* parent)
    : QToolButton(parent), m_name(name) {
  setText(symbol);
  setToolTip(name);
  setAccessibleName(name);
  setAutoRaise(false);
  setFocusPolicy(Qt::StrongFocus);
  // Every button gets the same size, based on "Mmm" plus a margin, whatever its symbol.
  const int side = fontMetrics().horizontalAdvance(QStringLiteral("Mmm")) + 4;
  setFixedSize(side, fontMetrics().height() + 8);
}

void PadButton::mousePressEvent(QMouseEvent* event) {
  // Remembered so that mouseMoveEvent can measure the drag distance from the press.
  m_pressedAt = event->position().toPoint();
  QToolButton::mousePressEvent(event);
}

void PadButton::mouseMoveEvent(QMouseEvent* event) {
  // A drag starts only while the left button is held and after a Manhattan distance of at least
  // startDragDistance. For example, a press at (5,5) and a move to (8,7) is 5 pixels.
  if (!(event->buttons() & Qt::LeftButton) ||
      (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
    QToolButton::mouseMoveEvent(event);
    return;
  }
  // Releases the pressed look before the drag takes over the mouse.
  setDown(false);
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  // The element-list format with index -1, so a drop on the sheet appends the element.
  data->setData(QLatin1String(kElementListMime), QByteArray("-1|") + m_name.toUtf8());
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void PadButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only a left double-click chooses the element.
  if (event->button() == Qt::LeftButton) emit chosen(m_name);
}

void PadButton::keyPressEvent(QKeyEvent* event) {
  // Return or Enter chooses the focused element, like a double-click.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit chosen(m_name);
    return;
  }
  QToolButton::keyPressEvent(event);
}

ElementPad::ElementPad(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setSpacing(1);
  grid->setContentsMargins(0, 0, 0, 0);
  for (const PeriodicElement& element : PeriodicElements()) {
    auto* button =
        new PadButton(QString::fromStdString(element.name), QString::fromStdString(element.symbol), this);
    // The lanthanide and actinide rows stand apart, below an empty grid row.
    grid->addWidget(button, element.row >= 8 ? element.row : element.row - 1, element.column - 1);
    connect(button, &PadButton::chosen, this, &ElementPad::chosen);
  }
  // Grid row 7 is left empty by the placement above, and gets half a line of height as a visible
  // gap.
  grid->setRowMinimumHeight(7, fontMetrics().height() / 2);
}

PadButton* ElementPad::button(const QString& name) const {
  // A linear search by full name; returns nullptr when no button matches.
  for (PadButton* button : findChildren<PadButton*>())
    if (button->elementName() == name) return button;
  return nullptr;
}

// `m_elements` selects both the mime format and which engine reader filters the names.
NameDropList::NameDropList(bool elements, QWidget* parent) : QListWidget(parent), m_elements(elements) {
  setSelectionMode(ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(DragDrop);
  setDefaultDropAction(Qt::CopyAction);
}

QStringList NameDropList::names() const {
  QStringList list;
  for (int row = 0; row < count(); ++row) list << item(row)->text();
  return list;
}

// The names present are taken once, before the loop, and only names returned by the reader that
// are not yet listed are appended.
void NameDropList::addNames(const QStringList& typed) {
  const std::vector<std::string> known =
      m_elements ? ReadSheetElements(Joined(typed)) : ReadSheetProperties(Joined(typed));
  const QStringList present = names();
  for (const QString& name : ToQt(known))
    if (!present.contains(name)) addItem(name);
}

QStringList NameDropList::mimeTypes() const {
  return {QLatin1String(m_elements ? kElementListMime : kPropertyListMime)};
}

QMimeData* NameDropList::mimeData(const QList<QListWidgetItem*>& items) const {
  QStringList list;
  // Element drags start with "-1", so items A and B become "-1|A|B" and a drop on the sheet
  // appends them.
  if (m_elements) list << QStringLiteral("-1");
  for (const QListWidgetItem* item : items) list << item->text();
  auto* data = new QMimeData;
  data->setData(mimeTypes().front(), list.join(QLatin1Char('|')).toUtf8());
  return data;
}

// The drop row is ignored, and new names always go to the end through addNames.
bool NameDropList::dropMimeData(int, const QMimeData* data, Qt::DropAction) {
  const QByteArray bytes = data->data(mimeTypes().front());
  // Empty data, or element data that ReadElementDrop cannot read, refuses the drop.
  if (bytes.isEmpty()) return false;
  if (m_elements) {
    ElementDrop drop;
    if (!ReadElementDrop(bytes.toStdString(), drop)) return false;
    addNames(ToQt(drop.names));
  } else {
    addNames(QString::fromUtf8(bytes).split(QLatin1Char('|')));
  }
  return true;
}

Qt::DropActions NameDropList::supportedDropActions() const {
  // Only copying is offered, so dragging names out of a list never removes them from it.
  return Qt::CopyAction;
}

PeriodicityWizard::PeriodicityWizard(int parts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Select Elements and Properties"));
  auto* layout = new QVBoxLayout(this);

  auto* elements = new QGroupBox(tr("Elements Source and Target"), this);
  auto* elementsLayout = new QGridLayout(elements);
  elementsLayout->addWidget(new QLabel(tr("Element Pad"), elements), 0, 0);
  m_pad = new ElementPad(elements);
  elementsLayout->addWidget(m_pad, 1, 0);
  m_targets = new NameDropList(true, elements);
  // Wide enough to show a long element name.
  m_targets->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Praseodymium")) + 40);
  elementsLayout->addWidget(m_targets, 1, 1);
  m_removeElement = new QPushButton(tr("&Remove"), elements);
  elementsLayout->addWidget(m_removeElement, 2, 1);
  auto* note = new QLabel(tr("Note: You can double click one element from the left pad and it will be added "
                             "to the right target list."),
                          elements);
  note->setWordWrap(true);
  elementsLayout->addWidget(note, 2, 0);
  layout->addWidget(elements);
  // Both group boxes are always built, and the parts flags only hide the one not requested.
  elements->setVisible(parts & kElements);

  auto* properties = new QGroupBox(tr("Property"), this);
  auto* propertiesLayout = new QHBoxLayout(properties);
  // Every property, to drag or add from; it takes no drops.
  m_properties = new NameDropList(false, properties);
  m_properties->setAcceptDrops(false);
  m_properties->setDragDropMode(QAbstractItemView::DragOnly);
  for (const std::string& name : SheetProperties()) m_properties->addItem(QString::fromStdString(name));
  propertiesLayout->addWidget(m_properties);
  auto* buttons = new QVBoxLayout;
  m_addProperty = new QPushButton(tr("&Add"), properties);
  m_removeProperty = new QPushButton(tr("R&emove"), properties);
  buttons->addStretch();
  buttons->addWidget(m_addProperty);
  buttons->addWidget(m_removeProperty);
  buttons->addStretch();
  propertiesLayout->addLayout(buttons);
  m_selected = new NameDropList(false, properties);
  propertiesLayout->addWidget(m_selected);
  layout->addWidget(properties);
  properties->setVisible(parts & kProperties);

  auto* box = new QDialogButtonBox(this);
  m_ok = box->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
  box->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  m_ok->setDefault(true);
  layout->addWidget(box);

  // Goes through addNames, so choosing an element already in the list does nothing.
  connect(m_pad, &ElementPad::chosen, this, [this](const QString& name) { m_targets->addNames({name}); });
  // Deleting a QListWidgetItem removes it from its list.
  connect(m_removeElement, &QPushButton::clicked, this, [this] { qDeleteAll(m_targets->selectedItems()); });
  connect(m_addProperty, &QPushButton::clicked, this, &PeriodicityWizard::addChosenProperties);
  connect(m_properties, &QListWidget::itemDoubleClicked, this, &PeriodicityWizard::addChosenProperties);
  connect(m_removeProperty, &QPushButton::clicked, this, [this] { qDeleteAll(m_selected->selectedItems()); });
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PeriodicityWizard::setElements(const QStringList& names) {
  // Replaces the list instead of adding to it.
  m_targets->clear();
  m_targets->addNames(names);
}

void PeriodicityWizard::setProperties(const QStringList& names) {
  m_selected->clear();
  m_selected->addNames(names);
}

void PeriodicityWizard::addChosenProperties() {
  // In the table's order, whatever order they were picked in.
  QStringList names;
  for (int row = 0; row < m_properties->count(); ++row)
    if (m_properties->item(row)->isSelected()) names << m_properties->item(row)->text();
  m_selected->addNames(names);
}

}  // namespace tavilor::ui
