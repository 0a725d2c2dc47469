#pragma once
// Where the program finds its data. All folder paths use "/", keep their case
// and end in "/". Each is worked out once per run.

#include <QString>

namespace tavilor::ui {

// The folder of the running executable.
QString GetProgramFolder();

// Installed data: <prefix>/share/tavilor/ beside <prefix>/bin, or the source
// resources/ folder when running from the build tree. Help, molecule list, icons.
QString GetInstallDataFolder();

// The "Data Root" setting when set, else the install data folder. Guide pages
// and the front page.
QString GetDataFolder();

// The rule behind the two folders above, for given inputs. `installedShare`
// and `sourceResources` are taken only when they exist as folders.
QString ChooseDataFolder(const QString& dataRoot, const QString& installedShare,
                         const QString& sourceResources);

// `path` itself when it exists; else the same path with each missing part
// matched without regard to case within its folder; else `path` unchanged.
QString ResolveDataPath(const QString& path);

// Whether `folder` has a guide folder with at least one page in it.
bool HoldsGuidePages(const QString& folder);

QString GuidePagePath(const QString& guideName);  // data folder + guide/<name>.htm
QString FrontPagePath();                          // data folder + guide/front/default.htm
QString HelpFolder();                             // install data folder + help/
QString MoleculeListPath();                       // install data folder + molecule/molecules.txt
QString SamplesFolder();                          // install data folder + samples/
QString SampleListPath();                         // install data folder + samples/reactions.equ
QString ModuleIconPath(const QString& iconName);  // install data folder + icons/<name>.svg
// Data folder + Elements/lewis/SpecialMolecules.txt.
QString SpecialMoleculesPath();
// A picture of the bonding views: install data folder +
// pictures/bonding/<folder>/<stem>.svg (folders "lewis", "mo", "vsepr").
QString BondingPicturePath(const QString& folder, const QString& stem);
// The unit-cell picture of a crystal code (Hex, Bcc, Fcc, ...): install data
// folder + Elements/Crystal/<code>.svg. Empty for a code that is empty or not
// a plain word (it never leaves that folder).
QString CrystalPicturePath(const QString& code);

}  // namespace tavilor::ui
