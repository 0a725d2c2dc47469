/*
 * Converts a value between the units of one of ten categories, either from the value box with From
 * and To or by typing into a unit's Value cell in the list. selectCategory loads a category's unit
 * names from the engine into the list and both combo boxes; callEngine converts the boxed value
 * from the From unit into every unit of the category, and showOutputs writes each into its row and
 * the To unit into the answer. The list's current row and From are kept in step by two handlers
 * that each stop when the other already matches.
 */
#include "ui/forms/unit_conversion_form.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/forms/form_fields.h"
#include "ui/forms/list_options.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_combo.h"
#include "ui/widgets/marked_text_delegate.h"
#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {
namespace {

// Column indices of the units list: the unit's name, then its converted value.
enum Column { kNameColumn, kValueColumn };

// The Value column: drawn as marked text; typing into a cell starts from an
// empty editor and hands the text to the page instead of storing it.
class ValueCellDelegate : public MarkedTextDelegate {
 public:
  using Typed = std::function<void(int row, const QString& text)>;
  ValueCellDelegate(const MarkedTextPainter& painter, QObject* parent, Typed typed)
      : MarkedTextDelegate(painter, parent, Qt::DisplayRole), m_typed(std::move(typed)) {}

  // The editor opens empty instead of showing the converted value, so typing starts a new number.
  void setEditorData(QWidget* editor, const QModelIndex&) const override {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->clear();
  }
  // Blank text is ignored, and nothing is written to the model; the cell changes only when
  // showOutputs fills the whole column after a good conversion.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && !line->text().trimmed().isEmpty()) m_typed(index.row(), line->text());
  }

 private:
  Typed m_typed;
};

// Builds one list cell, read-only unless editable is set.
QTableWidgetItem* Cell(const QString& marked, bool editable) {
  auto* item = new QTableWidgetItem(marked);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  return item;
}

}  // namespace

UnitConversionForm::UnitConversionForm(const ModuleRecord& module, const ModuleRecord& subPage,
                                       QWidget* parent)
    : MathReviewTab(module, subPage, parent) {
  calculateButton()->setText(tr("&Convert"));
  auto* columns = new QHBoxLayout(formArea());
  auto* left = new QVBoxLayout;
  auto* kinds = new QGroupBox(tr("Conversion Type"), formArea());
  auto* kindGrid = new QGridLayout(kinds);
  m_categories = new QButtonGroup(this);
  // Each caption's position becomes its button id, and that id is the category number sent to
  // ListUnits, so this order decides which category each button asks for.
  const char* captions[] = {"&Length", "&Mass",        "&Time",  "&Area",   "&Volume",
                            "A&ngle",  "Tempe&rature", "&Force", "&Energy", "&Pressure"};
  for (int i = 0; i < 10; ++i) {
    auto* button = new QRadioButton(tr(captions[i]), kinds);
    m_categories->addButton(button, i);
    // Five rows by two columns, filled down then across: button 7 goes to row 2, column 1.
    kindGrid->addWidget(button, i % 5, i / 5);
  }
  left->addWidget(kinds);

  auto* fields = new QFormLayout;
  m_value = new QLineEdit(formArea());
  m_from = new MarkedTextComboBox(formArea());
  m_to = new MarkedTextComboBox(formArea());
  fields->addRow(tr("Val&ue:"), m_value);
  fields->addRow(tr("Fr&om"), m_from);
  fields->addRow(tr("To"), m_to);
  left->addLayout(fields);
  m_result = MakeAnswerField(formArea());
  m_result->setFontHeight(16);
  left->addWidget(m_result);
  left->addStretch(1);
  columns->addLayout(left);

  auto* listSide = new QVBoxLayout;
  m_list = new QTableWidget(0, 2, formArea());
  auto* listLabel = new QLabel(tr("Units L&ist:"), formArea());
  listLabel->setBuddy(m_list);
  m_list->setHorizontalHeaderLabels({tr("Unit Name"), tr("Value")});
  m_list->verticalHeader()->setVisible(false);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any key pressed on a cell starts editing, but only the Value cells are editable, so typing on
  // a name does nothing.
  m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  const MarkedTextPainter painter(m_list->font(), m_list->fontInfo().pixelSize());
  m_list->setItemDelegateForColumn(kNameColumn, new MarkedTextDelegate(painter, m_list, Qt::DisplayRole));
  m_list->setItemDelegateForColumn(
      kValueColumn, new ValueCellDelegate(painter, m_list, [this](int row, const QString& text) {
        // After the editor has closed, so a message box cannot commit it twice.
        QMetaObject::invokeMethod(
            this, [this, row, text] { convertTypedValue(row, text); }, Qt::QueuedConnection);
      }));
  // Room for the widest unit name and every unit of the largest category.
  FitRows(m_list, 12);
  QHeaderView* header = m_list->horizontalHeader();
  header->setMinimumSectionSize(124);
  header->setSectionResizeMode(kNameColumn, QHeaderView::ResizeToContents);
  header->setStretchLastSection(true);
  m_list->setMinimumWidth(124 + 136 + 4);
  listSide->addWidget(listLabel);
  listSide->addWidget(m_list, 1);
  columns->addLayout(listSide, 1);
  // m_options is held by unique_ptr; the destructor is defined in this file, where ListOptions is
  // a complete type, so it can be deleted.
  m_options = std::make_unique<ListOptions>(m_list, subPage.name);

  watchInput(m_value);
  connect(m_categories, &QButtonGroup::idClicked, this, [this](int category) { selectCategory(category); });
  // The list's selected row and From stay in step; a user's choice of From
  // also puts the focus in the value box.
  connect(m_from, &QComboBox::currentIndexChanged, this, [this](int unit) {
    // Each handler checks before setting, so a change in one does not bounce back: choosing unit 3
    // in From moves the list to row 3, whose handler finds From already at 3 and stops.
    if (unit >= 0 && unit != m_list->currentRow()) m_list->setCurrentCell(unit, kNameColumn);
  });
  connect(m_from, &QComboBox::activated, this, [this] {
    m_value->setFocus();
    m_value->selectAll();
  });
  // Only a user's choice in To recalculates, and only when a value is typed.
  connect(m_to, &QComboBox::activated, this, [this] { toChanged(); });
  connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0 && row != m_from->currentIndex()) m_from->setCurrentIndex(row);
  });
  setFocusProxy(m_value);

  // Category 0 is checked and loaded so the page starts with a list and both boxes filled.
  m_categories->button(0)->setChecked(true);
  selectCategory(0);
}

UnitConversionForm::~UnitConversionForm() = default;

QComboBox* UnitConversionForm::fromList() const {
  return m_from;
}

QComboBox* UnitConversionForm::toList() const {
  return m_to;
}

QMenu* UnitConversionForm::moduleMenu() {
  return m_options->menu();
}

void UnitConversionForm::resetInputs() {
  m_value->clear();
}

void UnitConversionForm::clearOutputs() {
  m_result->clear();
  // Every row has a value item, since selectCategory creates one for each row.
  for (int row = 0; row < m_list->rowCount(); ++row) m_list->item(row, kValueColumn)->setText({});
}

void UnitConversionForm::selectCategory(int category) {
  std::string names;
  // A failed listing returns before anything is touched, leaving the previous category, list and
  // boxes as they were.
  if (tavilor::ListUnits(category, names) != 0) {
    refuseWithEngineMessage(m_value);
    return;
  }
  m_category = category;
  if (QAbstractButton* button = m_categories->button(category)) button->setChecked(true);
  const QStringList units = QString::fromStdString(names).split(u';');
  // Emptying the list first discards all old items before it is resized for the new units.
  m_list->setRowCount(0);
  m_list->setRowCount(static_cast<int>(units.size()));
  for (int row = 0; row < units.size(); ++row) {
    m_list->setItem(row, kNameColumn, Cell(units[row], false));
    m_list->setItem(row, kValueColumn, Cell({}, true));
  }
  for (MarkedTextComboBox* combo : {m_from, m_to}) {
    combo->clear();
    for (const QString& unit : units) combo->addMarkedItem(unit);
  }
  m_from->setCurrentIndex(0);
  // With two or more units, To starts on the second one so From and To differ.
  m_to->setCurrentIndex(units.size() > 1 ? 1 : 0);
  m_list->setCurrentCell(0, kNameColumn);
  m_result->clear();
  // The old conversion is dropped because its entries belong to the units just replaced.
  m_conversion = {};
  clearFault();  // it spoke of the units just replaced
  m_value->setFocus();
}

int UnitConversionForm::callEngine(const std::string&) {
  tavilor::ConversionResult conversion;
  // If From has no current item its index is -1, and 0 is sent instead.
  const int code = tavilor::ComputeConversion(m_category, std::max(0, m_from->currentIndex()),
                                              BoxText(m_value), conversion);
  if (code != 0) return code;
  m_conversion = std::move(conversion);
  return 0;
}

void UnitConversionForm::showOutputs() {
  const auto& units = m_conversion.units;
  // The loop stops at the shorter of the list and the conversion, so neither is read past its end.
  for (int row = 0; row < m_list->rowCount() && row < static_cast<int>(units.size()); ++row) {
    m_list->item(row, kValueColumn)
        ->setText(QString::fromStdString(units[row].display + std::string(units[row].label)));
  }
  const int to = m_to->currentIndex();
  // The answer is set only when To points at a unit the conversion holds.
  if (to >= 0 && to < static_cast<int>(units.size()))
    ShowResult(m_result, units[to].display + std::string(units[to].label));
}

QWidget* UnitConversionForm::faultField(const tavilor::FaultPlace& place) {
  if (place.field == tavilor::kUnitField) return m_from;
  if (place.field == tavilor::kValueField) return m_value;
  // Any other place has no field on this page.
  return nullptr;
}

bool UnitConversionForm::inputsReady() const {
  return !m_value->text().trimmed().isEmpty();
}

void UnitConversionForm::convertTypedValue(int row, const QString& text) {
  tavilor::ConversionResult conversion;
  // The typed row's unit is the unit converted from; a failure leaves the list, From and the value
  // box unchanged.
  if (tavilor::ComputeConversion(m_category, row, text.toStdString(), conversion) != 0) {
    // The text typed went with the closed editor; the list is what to mark,
    // and it stays as it was.
    refuseWithEngineMessage(m_list);
    return;
  }
  m_conversion = std::move(conversion);
  // Moving From to the row makes the boxes agree with the list, and the value box takes the typed
  // text before showOutputs fills the list and the answer.
  m_from->setCurrentIndex(row);
  m_value->setText(text);
  showOutputs();
}

void UnitConversionForm::toChanged() {
  // Without a typed value, choosing To leaves the answer as it is.
  if (inputsReady()) calculate();
}

}  // namespace tavilor::ui
