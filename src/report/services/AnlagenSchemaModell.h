#pragma once
// The layout model of the building-services system diagram: three columns of boxes (generation
// units, circuits, zones and air-handling or cooling units), each box with up to four text lines,
// optional sub-entries (one line group per component) and its connections to boxes of the next
// column. Whole pixels of the diagram picture; the model draws nothing.

#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

namespace anlagenschema {

inline constexpr int kSpaltenAbstand = 790;  // left edge of column c: c * 790 + 10
inline constexpr int kEinzug = 10;
inline constexpr int kBoxBreite = 500;
inline constexpr int kTitelBand = 140;       // the box area begins this far below the picture's top
inline constexpr int kBoxHoehe = 180;
inline constexpr int kBoxRaster = 260;       // box height plus the gap to the next box
inline constexpr int kUnterRaster = 174;     // each sub-entry adds this to its box and column

class TEntryColumn;
class TEntryBin;

struct TSubEntry {
  int ID = 0;
  TEntryBin* EntryBin = nullptr;
  int Col = 0;
  int Top = 0;  // from the top of its box
  QString Text1, Text2, Text3;
};

struct TEntryOutput {
  TEntryBin* Bin = nullptr;  // the target (not owned)
  QString strOut1, strOut2;  // labels near the start and near the end of the connection
};

class TEntryBin {
 public:
  int ID = 0;
  TEntryColumn* EntryColumn = nullptr;
  unsigned Color = 0;  // ARGB
  int Col = 0;
  int Top = 0;         // within the box area
  int Height = 0;
  QString Text1, Text2, Text3, Text4;
  double fEnergyInput = 0, fEnergyOutput = 0;  // kWh/a
  std::vector<std::unique_ptr<TSubEntry>> SubEntrys;
  std::vector<TEntryOutput> Outputs;
  int InputCount = 0;  // incoming connections drawn so far
  int NumInputs = 0;   // connections ending here

  TSubEntry* AddSubEntry(int id, const QString& t1, const QString& t2, const QString& t3);
  void AddOutput(TEntryBin* target, const QString& label1, const QString& label2);
  // The i-th of n ports (i from 1) on the right edge and on the left edge, in picture coordinates.
  QPoint OutputPoint(int i, int n) const;
  QPoint InputPoint(int i, int n) const;
};

class TEntryColumn {
 public:
  explicit TEntryColumn(int col) : Col(col) {}
  std::vector<std::unique_ptr<TEntryBin>> Entrys;
  int Col = 0;
  int Height = 0;  // next free vertical position; only grows

  TEntryBin* AddEntry(int id, const QString& t1, const QString& t2, const QString& t3, const QString& t4);
};

}  // namespace anlagenschema
