#pragma once
// Read-out of the kernel's zone, element and window objects as the residential zone chapter shows
// them. Reads only; a missing property or sub-object raises the kernel's text.

#include <QVector>

#include "kernel/model/KernelBuilding.h"

namespace wohnkernel {

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

// Twelve monthly values of an array property (missing months read as 0).
QVector<float> Months(const TKernelObject& o, const char* property);

// The building elements of a zone and the window openings of an element, in creation order.
QVector<TKernelObjectPtr> Elements(const TKernelObject& zone);
QVector<TKernelObjectPtr> Openings(const TKernelObject& element);

// The element's transmission heat transfer coefficient before its temperature correction, with
// the windows it holds (W/K).
double ElementH(const TKernelObject& element);
// The element is calculated after DIN EN ISO 13370.
bool Ground13370(const TKernelObject& element);
// The element borders an unheated space (its ground case read back from the kernel).
bool UnheatedOutside(const TKernelObject& element);
// The zone is ventilated by a mechanical system (air handling or a residential ventilation domain).
bool Ventilated(const TKernelObject& zone);
// The window area of the zone, and that of its windows in walls (tilt 60° and more).
double WindowArea(const TKernelObject& zone);
double VerticalWindowArea(const TKernelObject& zone);

// The values of one window of the solar-gains table.
struct TWindowFactors {
  double Area = 0;        // m²
  double Frame = 1;       // glazed share of the window (frame factor)
  double G = 0;           // total energy transmittance of the glazing
  bool SunProtection = false;
  double GTot = 0;        // total energy transmittance with the sun protection
  double Fw = 0;          // reduction for non-perpendicular irradiation
  double GEff = 0;        // effective total energy transmittance of the glazing in the balance
  double Solar = 0;       // annual solar gain, kWh/a
};
TWindowFactors WindowFactors(const TKernelObject& opening);

// The monthly balance of a zone, per usage day (U) and non-usage day (N), kWh/d.
struct TDayPair {
  QVector<float> U, N;
};
struct TMonthBalance {
  QVector<float> DaysU, DaysN;
  TDayPair SinkT, SinkV, SinkI, SinkS, SinkFifth, SinkTotal;
  TDayPair SourceT, SourceV, SourceI, SourceS, SourceTotal;
  TDayPair Demand;                 // heating or cooling demand
  TDayPair Gamma, Eta;             // balance ratio and utilisation factor (cooling: of the sinks)
  double A = 0;                    // numerical parameter of the utilisation factor
  double Weighted(const TDayPair& p, int m) const { return double(p.U[m]) * DaysU[m] + double(p.N[m]) * DaysN[m]; }
  double Usage(const TDayPair& p, int m) const { return double(p.U[m]) * DaysU[m]; }
};
TMonthBalance ReadMonthBalance(const TKernelObject& zone, bool cooling);

// The building results of the kernel as the chapter reads them (kWh/a); a building without
// results reads as 0.
struct TBilanz {
  double PTotal = 0, PHeating = 0, PCooling = 0, PHotWater = 0, PVent = 0;
  double FTotal = 0, FHeatingStatic = 0, FHeatingAir = 0, FVentHeating = 0, FHotWater = 0, FVent = 0, FCooling = 0;
  double AuxHeating = 0, AuxHotWater = 0, AuxVent = 0, AuxCooling = 0;
  double UHeating = 0, UHotWater = 0;
  // The environmental energy: total, heating with auxiliary energy, hot water, cooling.
  double ETotal = 0, EHeating = 0, EHotWater = 0, ECooling = 0, ESpaceHeating = 0, EHotWaterGen = 0;
  double Heating() const { return FHeatingStatic + FHeatingAir + FVentHeating + AuxHeating; }
  double HotWater() const { return FHotWater + AuxHotWater; }
  double Vent() const { return FVent + AuxVent; }
  double AuxTotal() const { return AuxHeating + AuxHotWater + AuxVent + AuxCooling; }
};

TBilanz ReadBilanz(const kernel::TDIN18599Building* b);

}  // namespace wohnkernel
