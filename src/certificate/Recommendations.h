#pragma once
// The recommendation lines of page 4: the issuer's own lines of the sheet "Modernisierungstipps"
// with the payback time and the cost per saved kilowatt hour of final energy the issuer typed,
// and the variants recommended there with those two figures from their economic evaluation.

#include <QList>
#include <functional>

#include "calc/driver/CalcStores.h"
#include "certificate/CertificateContext.h"

class TMemTable;

namespace certificate {

// The fields of the recommended variants in the order the lines follow: the two recommended
// combinations, then the single measures A to E.
inline constexpr const char* kTippFields[] = {"VTipp1", "VTipp2", "VTippA", "VTippB", "VTippC", "VTippD", "VTippE"};

// The payback time (years) and the cost per kWh of final energy saved (euro) of a variant, from its
// economics; the cost stays 0 where the variant saves no final energy against its reference (the
// evaluation then holds the annual costs themselves, which are no cost per kilowatt hour).
TRecommendation VariantFigures(const TOekoDaten& oeko);

// The two figures as page 4 prints them: "12 Jahre" above 0,1 years, "9 Ct/kWh" beyond 0,001
// euro; otherwise empty.
QString PaybackText(const TRecommendation& r);
QString CostText(const TRecommendation& r);

// In order: the lines 1 to 3 ("ModBau", "ModBesch", "ModKombi", with the typed payback time
// "ModAmortisation" and cost "ModKosten", empty reading as 0) that hold a text, then each
// recommended variant once. A variant's line: "KBesch1" of its record (else its name) as the
// component, "KBesch2" as the measure; a combination counts as recommended together with a larger
// modernisation, a single measure A to E when a combination contains it ("Kombi1A" ... "Kombi2E").
// `variantNr` gives the number of a name, or -1 for a name that names no variant.
QList<TRecommendation> RecommendationLines(const TMemTable& projekt, const TMemTable& varianten,
                                           const TCalcStores::TSlots<TOekoDaten>& oeko,
                                           const std::function<int(const QString& name)>& variantNr);

}  // namespace certificate
