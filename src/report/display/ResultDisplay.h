#pragma once
// The result display of the active variant: the result fields and proof indicators of the main
// window, the hints against the reference building, the mean-U-value and funding-level panels,
// the renovation-roadmap classes, the two special proofs and the economics page. ShowResults
// computes what is shown into a TResultView (only what its path reaches is set: the rest keeps
// what it showed) and writes the funding levels into the variant's result record; the window
// applies the view.

#include "calc/driver/CalcStores.h"
#include "shared/Enums.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

using TMeanUValues = std::array<double, 8>;  // >= 19 °C AW, Fe, Vof, OLi, then < 19 °C the same

// The mean-U-value results of a non-residential building.
struct TMeanUResults {
  int Count19 = 0, CountLow = 0;  // elements of the group >= 19 °C and of the group below
  TMeanUValues Present{}, Maximum{};
};

// Economic values of the variant by role.
struct TEconomicsView {
  double ExtraAfterSubsidies = 0, ConstructionExtra = 0, ServicesExtra = 0, Total = 0, Annuity = 0, Payback = 0,
         Saving = 0, EnergyCosts = 0, EnergyDifference = 0, SubsidyTotal = 0;
};

// The fields of one special proof in the project record.
struct TSonderNachweis {
  QString Bezeichnung;
  bool Ht = false, Qp = false, HtRef = false, NoEnEV = false, KfW = false, Umean = false;
  double HtMax = 0, QpMax = 0;
  int HtEnEV = 0, QpEnEV = 0;
  TMeanUValues U{};
};

enum TSonderStatusValue { svNotOK = 0, svOK = 1, svKfW = 2, svNone = 3, svInactive = 4 };

struct TResultDisplayInput {
  int V = 0, AktiveVariante = 0;
  TPrjMode PrjMode = prjWG;
  int Modus = modeGEG;
  int GEGMode = 5;
  bool EAWBedarf = false, QNG_LCA = false, Aenderung = false;
  bool Anbau = false;  // proof of an extension: judged on H'T or the mean U-values, Qp has no limit
  double EVFaktor = 1;
  TCalcStores* Stores = nullptr;
  // project record
  int AnzWE = 0;
  bool UGBeheizt = false, UseISFP = false, SonderNoEnEV = false;
  std::array<TSonderNachweis, 2> Sonder;
  // the variants lookup on the active variant
  int iSFPKfWEffHaus = 0, iSFPLueft_eff_Klasse = 0;
  bool iSFPEEKLasse = false;
  TEconomicsView Economics;
  // Mean U-values of a variant; empty: the kernel's law results of the variant's building.
  std::function<TMeanUResults(int V)> MeanU;
  std::function<void(int V)> CalcProjektAuswertung;
  std::function<void(int V)> ShowLiveResults;
};

struct TSonderView {
  std::optional<QString> Label, Hint;
  std::optional<TSonderStatusValue> Status;
};

struct TResultView {
  bool Cleared = false;                   // the 27 result edits were emptied
  QMap<QString, QString> Edits;           // "tooledt…" and the economics page's "edt…" fields
  QMap<QString, QString> Hints;           // by control name
  std::optional<QString> AreaCaption;     // lblResultsAngf
  QMap<QString, double> Indicators;       // "toolQp" …; Booleans as 0 and 1
  std::optional<QString> PrefixZulQp;
  std::optional<QString> ZulQpGrund;     // empty: the permitted primary energy is there (or not asked)
  std::optional<std::array<int, 11>> iSFPColors;
  std::optional<QString> iSFPEH, iSFPEE;
  std::optional<TMeanUValues> MeanU, MaxU;
  bool ApplyMeanU = false, InactiveMeanU = false;
  std::array<TSonderView, 2> Sonder;
  QList<QPair<int, QString>> Messages;    // message lines (mode, text)
  bool LiveResults = false;               // ShowLiveResults ran
  bool NoDemand = false;                  // a mode that calculates no demand: the bars show "--", not 0
};

// Fills `view` for variant `in.V`. Raises EGUIException for the input errors of a consumption
// certificate and lets kernel failures outside the guarded blocks through; `view` then holds
// what was shown so far.
void ShowResults(const TResultDisplayInput& in, TResultView& view);

// The economics page's fields with the variant's costs as its calculation found them (the master
// data show none of them); a failed calculation empties them with the result fields.
const QStringList& EconomicsCostEdits();

// The hint comparing a value with the reference building's.
QString FormatHint(const QString& title, const QString& unit, int precision, double refValue, double value);

// "%.Nn": decimal comma, "." between thousands.
QString FormatN(double value, int decimals);

// The renovation-roadmap class of x: the class of the first pair whose limit is not below x, else 9.
int ClassFromLimits(const QList<QPair<double, int>>& table, double x);

// The residential funding level reached (the previous level when none holds).
int ResidentialFundingLevel(double qp, double zulQp, double ht, double refHt, int previous);
// The highest non-residential funding level whose eight limits all hold (0: none).
int NonResidentialFundingLevel(const TMeanUValues& present);
const TMeanUValues& FundingLevelLimits(int level);  // level 1..3
