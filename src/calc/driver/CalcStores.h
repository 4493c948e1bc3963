#pragma once
// The per-variant calculation state of one project window: result records, economics records,
// kernel buildings, dirty flags, protocol lists, the carrier factors of the last calculation and
// the heat-loss lists; plus the window's calculation guard flags. A plain class the window owns
// (one per open project); the calculation driver reads and writes it, the displays read it.
// (The flag that stops every calculation, NoCalcFlag, lives in TProjektDaten, where storage and
// undo set it.)

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "calc/driver/CarrierFactors.h"
#include "calc/results/OekoDaten.h"
#include "calc/results/ResultRecords.h"
#include "kernel/model/KernelBuilding.h"

class TCalcStores {
public:
  static constexpr int kSlots = 30;       // variant numbers 0 (master data) to 29
  static constexpr int kRanking = 21;     // places of the heat-loss ranking
  static constexpr int kTypes = 32;       // element types 0 (windows) .. 31 (thermal bridges)
  template <typename T> using TSlots = std::array<T, kSlots>;

  TSlots<TPCommonDaten> PCommonDaten;
  TSlots<TPDaten18599> PDaten2;
  TSlots<TOekoDaten> OekoDaten;
  TSlots<kernel::TDIN18599BuildingPtr> m_Building, m_RefBuilding, m_BuildingLCA, m_RefBuildingLCA;
  TSlots<bool> VarIsDirty{};
  // Services protocols: hot water, heating, ventilation, cooling, renewables.
  TSlots<QStringList> TWBerechnung, HBerechnung, LBerechnung, KBerechnung, RBerechnung;
  // The carrier factors as the variant's last calculation used them (copied per calculation).
  TSlots<TCarrierFactors> CarrierFactors;
  // The variant's last calculation stopped with an error (or its read-out found an invalid kernel
  // value): its records hold no current result, and the displays show none. The next calculation
  // that checks the project data again clears it.
  TSlots<bool> ResultsInvalid{};
  // The living area and A N of the variant's last calculation that gave results: the consumption
  // input estimates with them while a failed calculation leaves the records empty.
  struct TBezugsflaechen {
    double AWohn = 0, An = 0;
  };
  TSlots<TBezugsflaechen> LetzteFlaechen{};
  // The variant's present areas, or those of its last calculation with results; 0 when it never
  // had one.
  TBezugsflaechen Bezugsflaechen(int V) const {
    if (V < 0 || V >= kSlots) return {};
    const TPCommonDaten& c = PCommonDaten[size_t(V)];
    if (!ResultsInvalid[size_t(V)] && c.An > 0.001f) return {c.Awohn, c.An};
    return LetzteFlaechen[size_t(V)];
  }

  // Guard flags.
  bool CalcRunning = false;
  bool NoRefCalcFlag = false;
  bool OnCalcExceptionRaise = false;
  bool OnVerbrauchExceptionRaise = false;

  QString strDINVersion = QStringLiteral("DIN V 18599:2018-09");  // edition of the last kernel run
  QStringList Modernisierungszeilen;
  QString strForValidIDElectrical;

  // Heat-loss ranking of the master data (names, IDs) with the values of every variant, and the
  // sums by element type.
  std::array<QString, kRanking> maxBT;
  std::array<int, kRanking> zugID{};
  TSlots<std::array<float, kRanking>> zugHt{}, zugHAbs{};
  std::array<bool, kTypes> TypUsed{};
  std::array<QString, kTypes> maxBTypName;
  TSlots<std::array<float, kTypes>> zugHTyp{}, zugBAbs{};
  // What each variant's last calculation offered to the ranking, by element ID: the master data's
  // next calculation may move or replace positions, and places each variant's values again by ID.
  struct TRankValue {
    int ID = 0;
    QString Name;
    float Ht = 0, Qt = 0;
  };
  TSlots<QVector<TRankValue>> zugWerte;
};
