#pragma once
// The monthly balance run on a kernel building: reads the objects, calculates, fills the result
// objects (model/kinds/ResultKinds.cpp). Called by the rule-set objects' calculation entry points.

#include "kernel/model/KernelBuilding.h"

namespace kernel::core {

// Runs the balance and writes the results. Returns false when the building could be balanced only
// in part (a heated zone without generation unit, a generator kind the kernel does not calculate):
// the net energy of the zones is then written, the services results stay 0, and each finding is
// raised as a kernel error event. Input the balance cannot take raises EKernelFailure.
//
// The edition: the kernel calculates both editions with one method. A run for the 2024 edition
// reports that as a warning ("… nach dem Verfahren der Ausgabe 2018-09 berechnet …") and both
// write the edition of the method used into the building's results ("iMethodEdition" 2018).
enum TMethodEdition { edition2018, edition2024CalculatedAs2018 };
inline const char* const kEdition2024Notice =
    "DIN V 18599:2024-09: Dieser Rechenkern bildet die Änderungen der Ausgabe 2024-09 nicht ab; "
    "das Gebäude wurde nach dem Verfahren der Ausgabe 2018-09 berechnet.";
bool RunMonthlyBalance(TDIN18599Building& building, TMethodEdition edition = edition2018);

// The object a building-wide message concerns: the building's name, or "Gebäude" for an unnamed
// one, so that a message never starts with a bare ": ".
QString MessageObject(const TDIN18599Building& building);

// Ground heat transfer after DIN EN ISO 13370: for every floor on ground that is not calculated
// with the lump-sum temperature correction, writes its coefficients (`_P2HeatTransmissionCoefficientDIN13370`
// in the element's "Ground13370": H in W/K, U, ΔΨ of the edge insulation, d_t, B', P) and marks it
// calculated; the other elements are marked not calculated. Raises when B' is missing.
void CalculateGroundDIN13370(TDIN18599Building& building);

// Settles the defaults of a building before its first calculation: the reference climate of the
// edition when none is assigned; the results are marked not valid.
void SettleDefaults(TDIN18599Building& building, const TKernelObjectPtr& referenceClimate);

}  // namespace kernel::core
