#include "certificate/CarrierRows.h"

#include "kernel/model/KernelBuilding.h"

namespace certificate {

QString CarrierDisplayName(const QString& name, const QString& district) {
  if (name.startsWith(QLatin1String("elekt"))) return QStringLiteral("Strom");
  if (name.startsWith(QLatin1String("Nah")) || name.startsWith(QLatin1String("Fern")))
    return district.isEmpty() ? QStringLiteral("Fernwärme") : district;
  return name;
}

QList<TCarrierRow> CarrierRows(const kernel::TDIN18599Building* b, const QString& district) {
  QList<TCarrierRow> rows;
  if (!b || !b->HasSub(QStringLiteral("Results"))) return rows;
  const kernel::TKernelObject& results = b->Sub(QStringLiteral("Results"));
  for (const kernel::TKernelObjectPtr& item : results.GetList(QStringLiteral("lstCarriers"))) {
    if (!item || item->KindKey() != QLatin1String("_P1CarrierResult")) continue;
    TCarrierRow r;
    r.Total = item->GetSingle(QStringLiteral("fQ_f"));
    if (r.Total <= 0.001) continue;
    const QString id = item->GetText(QStringLiteral("strCarrier"));
    QString name = id;
    if (b->HasEnergySource(id)) {
      const QString d = b->EnergySource(id)->Description();
      if (!d.isEmpty()) name = d;
    }
    r.Name = CarrierDisplayName(name, district);
    r.Heating = item->GetSingle(QStringLiteral("fQ_f_H"));
    r.HotWater = item->GetSingle(QStringLiteral("fQ_f_W"));
    r.Lighting = item->GetSingle(QStringLiteral("fQ_f_L"));
    r.Ventilation = item->GetSingle(QStringLiteral("fQ_f_V"));
    r.Cooling = item->GetSingle(QStringLiteral("fQ_f_C"));
    rows << r;
  }
  return rows;
}

}  // namespace certificate
