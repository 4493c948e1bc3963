#include "report/display/LiveResults.h"

#include "calc/driver/CalcStores.h"
#include "chart/ChartExport.h"
#include "report/display/ResultDisplay.h"
#include "shared/Enums.h"

QString BuildingTotalsTable(const TCalcStores& stores, int V) {
  const TPCommonDaten& r = stores.PCommonDaten[V];
  const struct {
    const char* name;
    double value;
    int decimals;
    const char* unit;
  } rows[] = {
      {"Gebäudenutzfläche An", r.An, 1, "m²"},
      {"Bruttovolumen Ve", r.VolBrut, 1, "m³"},
      {"Hüllfläche A", r.AHuelle, 1, "m²"},
      {"Transmissionswärmeverlust Ht", r.Ht, 1, "W/K"},
      {"spez. Transmissionswärmeverlust Ht'", r.AHuelle > 0.001 ? r.Ht / r.AHuelle : 0.0, 3, "W/(m²K)"},
      {"Heizwärmebedarf Qh", r.Qh, 0, "kWh/a"},
      {"Nutzkältebedarf Qc", r.Qc, 0, "kWh/a"},
      {"Endenergiebedarf Qf", r.Qe, 0, "kWh/a"},
      {"Primärenergiebedarf Qp", r.Qp, 0, "kWh/a"},
      {"spez. Primärenergiebedarf Qp''", r.An > 0.001 ? r.Qp / r.An : 0.0, 1, "kWh/(m²a)"},
      {"CO2-Emission", r.EmCO, 0, "kg/a"},
  };
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\">");
  for (const auto& row : rows)
    html += QStringLiteral("<tr><td>") + QString::fromUtf8(row.name).toHtmlEscaped() +
            QStringLiteral("</td><td align=\"right\">") + FormatN(row.value, row.decimals) + QStringLiteral("</td><td>") +
            QString::fromUtf8(row.unit).toHtmlEscaped() + QStringLiteral("</td></tr>");
  return html + QStringLiteral("</table>");
}

TLiveResultsOutput ShowLiveResults(const TLiveResultsInput& in) noexcept {
  TLiveResultsOutput out;
  if (in.V != in.AktiveVariante) return out;
  out.Changed = true;
  try {
    const bool calculated = in.Modus == modeGEG || in.Modus == modeFree || in.Modus == modeKfW ||
                            (in.Modus == modeExistingBuilding && in.EAWBedarf);
    if (!calculated) return out;
    // After a failed calculation the white picture and the empty table: no figures of an earlier
    // run, nor the zeros the failed run left, as if they were current.
    if (in.Stores && in.V >= 0 && in.V < TCalcStores::kSlots && in.Stores->ResultsInvalid[in.V]) return out;
    if (in.ChartVisible && !in.GrafikName.trimmed().isEmpty() && in.Charts) {
      chart::TChart c;
      if (BuildChartModule(*in.Charts, in.V, 0, in.GrafikName.trimmed(), EmptyChartTemplate(), c)) {
        out.ChartImage = chart::RenderImage(c, QSize(c.Width, c.Height));
        out.ChartShown = true;
      }
    }
    if (in.TableVisible && in.TableModule && !in.TabelleName.trimmed().isEmpty()) {
      out.TableHtml = in.TableModule(in.TabelleName.trimmed());
      out.TableShown = true;
    } else if (in.TableVisible && in.Stores && in.V >= 0 && in.V < TCalcStores::kSlots) {
      out.TableHtml = BuildingTotalsTable(*in.Stores, in.V);
      out.TableShown = true;
    }
  } catch (...) {
    // the panels show what the failure left: the white picture, the empty table
    if (!out.ChartShown) out.ChartImage = QImage();
    if (!out.TableShown) out.TableHtml.clear();
  }
  return out;
}
