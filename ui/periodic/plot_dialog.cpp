/*
 * Builds the plot dialog: a multi-select property list beside colour, width and pen-style boxes,
 * kept in step with two structures. m_chosen holds the selected properties in the order they were
 * picked, capped at kChartSeriesLimit; m_styles holds a style for every property that has been
 * chosen, and entries are never removed. Selection changes go through selectionChanged, which
 * trims and extends m_chosen, and then showAttributes loads the edited property's style into the
 * boxes. Box edits flow back through attributesEdited into m_styles. m_updating is raised around
 * each change the dialog makes itself, so those changes do not re-enter the handlers.
 */
#include "ui/periodic/plot_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavilor::ui {

namespace {

// A colour the box offers; its name is marked for translation here and translated through tr()
// when the box is filled.
struct NamedColour {
  const char* name;
  QRgb rgb;
};
// The fixed colour choices; a stored colour that is not among them is appended to the box by
// showColour.
constexpr NamedColour kColours[] = {
    {QT_TRANSLATE_NOOP("PlotDialog", "Red"), qRgb(255, 0, 0)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Blue"), qRgb(0, 0, 255)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Green"), qRgb(0, 160, 0)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Black"), qRgb(0, 0, 0)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Magenta"), qRgb(255, 0, 255)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Cyan"), qRgb(0, 192, 192)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Orange"), qRgb(255, 140, 0)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Brown"), qRgb(140, 70, 20)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Purple"), qRgb(128, 0, 160)},
    {QT_TRANSLATE_NOOP("PlotDialog", "Gray"), qRgb(128, 128, 128)},
};
// Indexed by pen-style value: the name at index k labels the sample that PenSample draws with
// ChartPenStyle(k), and k is stored as the item's data.
constexpr const char* kStyleNames[kChartPenStyleCount] = {
    QT_TRANSLATE_NOOP("PlotDialog", "Solid"), QT_TRANSLATE_NOOP("PlotDialog", "Dash"),
    QT_TRANSLATE_NOOP("PlotDialog", "Dot"), QT_TRANSLATE_NOOP("PlotDialog", "Dash-Dot"),
    QT_TRANSLATE_NOOP("PlotDialog", "Dash-Dot-Dot")};

// A 16x12 pixmap filled with the colour, used as a colour item's icon.
QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(16, 12);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

// Draws a horizontal line in the given pen style across a transparent 40x12 pixmap, the icon size
// the style box is given.
QIcon PenSample(int style, const QColor& ink) {
  QPixmap pixmap(40, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(ink, 1, ChartPenStyle(style)));
  painter.drawLine(1, 6, 39, 6);
  return QIcon(pixmap);
}

}  // namespace

PlotDialog::PlotDialog(const QStringList& properties, const QList<ChartSeriesStyle>& plotted, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Select One of Properties to Plot"));

  m_properties = new QListWidget(this);
  m_properties->addItems(properties);
  // Extended selection lets Ctrl+click add a second property; selectionChanged enforces the cap.
  m_properties->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* propertyLabel = new QLabel(tr("&Selected Properties:"), this);
  propertyLabel->setBuddy(m_properties);

  m_colour = new QComboBox(this);
  // Each item carries its QColor as data, which showColour finds with findData and
  // attributesEdited reads back.
  for (const NamedColour& colour : kColours)
    m_colour->addItem(Swatch(colour.rgb), tr(colour.name), QColor(colour.rgb));
  m_width = new QComboBox(this);
  // The item data is the width as an int, so a stored width can be found with findData.
  for (int width = 1; width <= kChartWidestPen; ++width) m_width->addItem(QString::number(width), width);
  m_style = new QComboBox(this);
  m_style->setIconSize(QSize(40, 12));
  // The item data is the style index that ChartPenStyle receives; samples are drawn in the
  // palette's text colour.
  for (int style = 0; style < kChartPenStyleCount; ++style)
    m_style->addItem(PenSample(style, palette().color(QPalette::Text)), tr(kStyleNames[style]), style);

  auto* attributes = new QFormLayout;
  attributes->addRow(tr("&Color:"), m_colour);
  attributes->addRow(tr("&Width:"), m_width);
  attributes->addRow(tr("S&tyle:"), m_style);

  auto* buttons = new QDialogButtonBox(this);
  m_plot = buttons->addButton(tr("&Plot"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  m_plot->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(propertyLabel);
  listColumn->addWidget(m_properties);
  auto* hint = new QLabel(tr("Ctrl+click a second property to plot it against the right-hand axis."), this);
  hint->setWordWrap(true);
  listColumn->addWidget(hint);
  auto* body = new QHBoxLayout;
  body->addLayout(listColumn, 1);
  body->addLayout(attributes);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addWidget(buttons);

  // Start from what is drawn now, or from the first property.
  m_updating = true;
  // Restores the drawn series in their order, skipping any whose property is no longer listed,
  // repeats, and any beyond kChartSeriesLimit. Example: plotted A, B, A, with A and B listed and a
  // limit of two, gives m_chosen A, B.
  for (const ChartSeriesStyle& style : plotted) {
    const auto found = m_properties->findItems(style.property, Qt::MatchExactly);
    if (found.isEmpty() || m_chosen.contains(style.property) || m_chosen.size() >= kChartSeriesLimit)
      continue;
    found.front()->setSelected(true);
    m_chosen.append(style.property);
    m_styles.insert(style.property, style);
  }
  // With nothing restored, the first row is chosen and gets the default style for series index 0.
  if (m_chosen.isEmpty() && m_properties->count() > 0) {
    m_properties->item(0)->setSelected(true);
    m_chosen.append(properties.front());
    m_styles.insert(properties.front(), DefaultSeriesStyle(0, properties.front()));
  }
  // Makes the first chosen row current without touching the selection, so editedProperty and the
  // boxes start on it.
  if (!m_chosen.isEmpty())
    m_properties->setCurrentItem(m_properties->findItems(m_chosen.front(), Qt::MatchExactly).front(),
                                 QItemSelectionModel::NoUpdate);
  m_updating = false;

  // Connected only after the starting state is built, so building it does not run the handlers.
  connect(m_properties, &QListWidget::itemSelectionChanged, this, &PlotDialog::selectionChanged);
  connect(m_properties, &QListWidget::currentItemChanged, this, &PlotDialog::showAttributes);
  for (QComboBox* box : {m_colour, m_width, m_style})
    connect(box, &QComboBox::currentIndexChanged, this, &PlotDialog::attributesEdited);
  // Fills the boxes for the starting property and enables Plot when anything is chosen.
  showAttributes();
  m_properties->setFocus();
}

// Returns the styles in m_chosen order; each chosen property has an entry in m_styles, because one
// is inserted whenever a property joins m_chosen.
QList<ChartSeriesStyle> PlotDialog::series() const {
  QList<ChartSeriesStyle> chosen;
  for (const QString& property : m_chosen) chosen.append(m_styles.value(property));
  return chosen;
}

// Rebuilds m_chosen from the list while keeping pick order: unselected properties drop out and
// newly selected ones are appended in list order. Example: with A and B chosen, a Ctrl+click on C
// gives A, B, C; the loop below then drops A and deselects its row, leaving B, C.
void PlotDialog::selectionChanged() {
  if (m_updating) return;
  QStringList selected;
  const auto items = m_properties->selectedItems();
  for (const QListWidgetItem* item : items) selected.append(item->text());
  m_chosen.removeIf([&selected](const QString& property) { return !selected.contains(property); });
  for (const QString& property : std::as_const(selected))
    if (!m_chosen.contains(property)) m_chosen.append(property);
  // Two series at most: a third choice lets the oldest go.
  m_updating = true;
  // The deselection happens while m_updating is set, so this handler does not re-enter while
  // m_chosen is being trimmed.
  while (m_chosen.size() > kChartSeriesLimit) {
    const auto oldest = m_properties->findItems(m_chosen.takeFirst(), Qt::MatchExactly);
    if (!oldest.isEmpty()) oldest.front()->setSelected(false);
  }
  m_updating = false;
  // A new choice gets a default style from its position. An existing entry keeps the user's
  // attributes, even when the property was deselected and is chosen again.
  for (qsizetype k = 0; k < m_chosen.size(); ++k)
    if (!m_styles.contains(m_chosen[k]))
      m_styles.insert(m_chosen[k], DefaultSeriesStyle(static_cast<int>(k), m_chosen[k]));
  showAttributes();
}

// The current item can be one that a Ctrl+click just deselected, hence the check against m_chosen.
QString PlotDialog::editedProperty() const {
  const QListWidgetItem* current = m_properties->currentItem();
  if (current != nullptr && m_chosen.contains(current->text())) return current->text();
  return m_chosen.isEmpty() ? QString() : m_chosen.last();
}

// Loads the edited property's style into the boxes under m_updating, so attributesEdited does not
// write the shown values back.
void PlotDialog::showAttributes() {
  const QString property = editedProperty();
  m_plot->setEnabled(!m_chosen.isEmpty());
  for (QComboBox* box : {m_colour, m_width, m_style}) box->setEnabled(!property.isEmpty());
  if (property.isEmpty()) return;
  const ChartSeriesStyle style = m_styles.value(property);
  m_updating = true;
  showColour(style.colour);
  // Stored values are clamped to the range the boxes were filled with, so findData finds an item;
  // for example, a width of 0 shows as 1.
  m_width->setCurrentIndex(m_width->findData(std::clamp(style.width, 1, kChartWidestPen)));
  m_style->setCurrentIndex(m_style->findData(std::clamp(style.style, 0, kChartPenStyleCount - 1)));
  m_updating = false;
}

// Selects the colour's item. A colour that is not among the fixed ones is appended as a swatch
// named by its hex name, so any stored colour can be shown.
void PlotDialog::showColour(const QColor& colour) {
  int index = m_colour->findData(colour);
  if (index < 0) {
    m_colour->addItem(Swatch(colour), colour.name(), colour);
    index = m_colour->count() - 1;
  }
  m_colour->setCurrentIndex(index);
}

// Runs on every index change of the three boxes and writes all three into the edited property's
// style; changes made by showAttributes are skipped through m_updating.
void PlotDialog::attributesEdited() {
  if (m_updating) return;
  const QString property = editedProperty();
  if (property.isEmpty()) return;
  ChartSeriesStyle& style = m_styles[property];
  // The property name is set as well, so an entry that operator[] creates here is complete.
  style.property = property;
  style.colour = m_colour->currentData().value<QColor>();
  style.width = m_width->currentData().toInt();
  style.style = m_style->currentData().toInt();
}

}  // namespace tavilor::ui
