#pragma once
// Which picture the shape, polarity and orbital views show, and where on it
// their labels go. Positions are in each picture's own units (the VSEPR
// pictures are 170 x 170, the molecular-orbital pictures 220 x 230).

#include <string>
#include <string_view>
#include <vector>

#include "engine/bonding/lewis_description.h"
#include "engine/bonding/lewis_structure.h"

namespace tavilor {

struct PicturePoint {
  int x = 0;
  int y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// A picture by its file stem, and its label list: the number of labels, then
// that many x,y positions, the central atom first.
struct VseprPicture {
  std::string_view stem;
  std::string_view labels;
};

// The VSEPR picture of a geometry: "vsepr" and the first figures of its
// domain, bonded and lone-pair numbers ("vsepr431"); one bonded atom gives
// vsepr110, more than six domains vsepr660. Nothing for a name outside the table.
const VseprPicture* FindVseprPicture(const LewisGeometry& geometry);
// The label positions of a picture, as many as its list holds.
std::vector<PicturePoint> LabelPositions(const VseprPicture& picture);

struct VseprLabel {
  std::string symbol;
  bool onCentre = false;  // written white on the central atom
};
// The symbols written on a VSEPR picture: the central atom, then the atoms
// around it in row order; a two-atom species lists its two atoms in grid
// order, and two equal atoms are both written black.
std::vector<VseprLabel> VseprLabels(const LewisGrid& grid, bool twoAtoms);

// The molecular-orbital picture of a diagram type (1 to 4).
struct MoPicture {
  std::string_view stem;
  std::string_view positions;  // "code,x,y;...|x,y"
};
const MoPicture* FindMoPicture(int type);

struct MoPositions {
  struct Orbital {
    int code = 0;
    PicturePoint at;
  };
  std::vector<Orbital> orbitals;
  PicturePoint bondOrder;
};
MoPositions ReadMoPositions(std::string_view positions);

// The hybrid-orbital picture of a hybridization in marked text: the text
// without its markers ("sp^3^" gives "sp3").
std::string HybridPictureStem(std::string_view hybridization);

}  // namespace tavilor
