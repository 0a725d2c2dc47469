#pragma once
// The drawing of the chemical bonding views: a Lewis structure step by step
// on its 5 x 5 grid, the shape, polarity and orbital pictures with their
// labels, and the ready-made step texts of special molecules. At step 0 the
// atoms can be rearranged: drag one onto an atom of another element and the
// two change places; from the keyboard, the arrows choose a cell and Space
// picks an atom up and puts it down on another. Ctrl+C copies the picture.
//
// Everything is drawn in a square of 320 units scaled to the widget, so the
// drawing keeps its proportions and stays sharp at any size and pixel ratio;
// pictures are SVG files drawn in their own coordinate system.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVector>
#include <QWidget>

#include "engine/bonding/lewis_description.h"
#include "engine/bonding/lewis_structure.h"
#include "engine/bonding/special_molecules.h"

class QImage;
class QMimeData;
class QPainter;
class QSvgRenderer;

namespace tavilor::ui {

inline constexpr const char* kLewisMimeType = "application/x-tavilor-lewis";

class LewisDrawing : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNoStep = -1;
  // Steps 0 to 8 draw a description (or 0 to k-1 a special step text);
  // these draw the pictures of a special molecule.
  static constexpr int kSpecialShape = 11;
  static constexpr int kSpecialDipole = 12;
  static constexpr int kSpecialOrbitals = 13;
  static constexpr double kDesignSize = 320;  // units of the drawing square

  explicit LewisDrawing(QWidget* parent = nullptr);
  ~LewisDrawing() override;

  // Nothing to draw (no step).
  void clear();
  void setGrid(const tavilor::LewisGrid& grid);
  const tavilor::LewisGrid& grid() const { return m_grid; }
  // A description of the engine; replaces any special molecule.
  void setDescription(const std::string& description);
  const tavilor::LewisSections& sections() const { return m_sections; }
  // A special molecule's step text; replaces any description.
  void setSpecial(const tavilor::SpecialMolecule& molecule);
  bool isSpecial() const { return m_special.has_value(); }
  // The formula drawn above the pictures, in marked text.
  void setCaption(const QString& markup);
  // The electronegativity rows of a special molecule's polarity step.
  void setElectronegativities(const std::vector<tavilor::LewisPolarity::Element>& rows);

  void setStep(int step);
  int step() const { return m_step; }
  void setDragEnabled(bool enabled);
  bool dragEnabled() const { return m_dragEnabled; }

  // The grid cell under a widget point (-1 outside), and a cell's centre.
  int cellAt(const QPointF& point) const;
  QPointF cellCentre(int cell) const;
  // Whether an atom dropped from `from` onto `to` would change places with it.
  bool canSwap(int from, int to) const;
  // What a drag of the atom at `cell` carries (kLewisMimeType: the symbol,
  // the cell and a token of this drawing), and the cell a drag came from:
  // -1 unless this drawing started it and the atom is still there.
  QMimeData* dragData(int cell) const;
  int dragSource(const QMimeData* mime) const;

  // What the current step shows: its picture file (empty for none) and the
  // labels written on it, at positions in the picture's own units.
  struct Label {
    QString text;
    QPointF at;
    bool onCentre = false;
  };
  QString picturePath() const { return m_picturePath; }
  const QVector<Label>& labels() const { return m_labels; }

  // The drawing as a square picture at the screen's pixel ratio, the
  // widget's size but at least 320 units (what the summary records and
  // Ctrl+C copies).
  QImage image() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 signals:
  // The atoms of two cells changed places (by a drop or the keyboard).
  void cellsSwapped(int from, int to);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Painter;
  void paint(QPainter& painter, const QSize& area) const;
  void preparePicture();
  void loadPicture(const QString& folder, const QString& stem);
  void swap(int from, int to);
  bool atomsMovable() const;

  tavilor::LewisGrid m_grid{};
  std::string m_description;
  tavilor::LewisSections m_sections;
  std::optional<tavilor::SpecialMolecule> m_special;
  QString m_caption;
  std::vector<tavilor::LewisPolarity::Element> m_electronegativities;
  int m_step = kNoStep;
  bool m_dragEnabled = false;

  std::unique_ptr<QSvgRenderer> m_svg;
  QString m_picturePath;
  QSizeF m_pictureSize;  // the picture's own units
  QVector<Label> m_labels;

  quint64 m_token = 0;
  int m_pressCell = -1;
  QPoint m_pressAt;
  int m_focusCell = tavilor::kLewisCentre;
  int m_pickedCell = -1;
};

}  // namespace tavilor::ui
