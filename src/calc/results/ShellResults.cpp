// Zone balances and final-energy processes, building totals, the carrier breakdown, the
// reference-building results, the building-shell walk with the heat-loss lists, and the final
// plausibility checks and mean values.

#include "calc/results/ReadResults.h"

#include "calc/driver/DriverText.h"
#include "calc/kernelinput/CalcRecords.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

#include <cmath>

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

namespace {

QVector<float> Arr(const TKernelObject& o, const char* p) { return o.GetArray(QString::fromLatin1(p)); }
float Sg(const TKernelObject& o, const char* p) { return o.GetSingle(QString::fromLatin1(p)); }

void AddProcess(TFinalEnergyProcesses& p, const TKernelObject& part, bool withG = true) {
  p.reg += Sg(part, "freg");
  if (withG) p.g += Sg(part, "fg");
  p.outg += Sg(part, "foutg");
  p.s += Sg(part, "fs");
  p.D += Sg(part, "fd");
  p.ce += Sg(part, "fce");
  p.b += Sg(part, "fb");
}

}  // namespace

double MonthlyLoss(double H, const QVector<float>& du, const QVector<float>& dn, const QVector<float>& tu,
                   const QVector<float>& tn, const TfMonthlyValues& ta) {
  double q = 0;
  for (int m = 0; m < 12; ++m)
    q += (double(tu.value(m)) - ta[m]) * H * 0.024 * du.value(m) + (double(tn.value(m)) - ta[m]) * H * 0.024 * dn.value(m);
  return q;
}

void ReadZoneBalances(TReadOut& r) {
  TPCommonDaten& c = r.Common();
  TPDaten18599& d = r.Daten();
  TMemTable& zo = r.Tables().CalcZonenTabelle;
  const TMemTable& p = r.C.PTabellen.ProjektTabelle;
  const bool nwg = r.PrjMode() == prjNWG;
  for (zo.First(); !zo.Eof(); zo.Next()) {
    const QString name = QStringLiteral("z_") + QString::number(In(zo, "ID"));
    const TKernelObjectPtr z = r.Building.FindZone(name);
    if (!z) continue;
    const TKernelObject& st = z->Sub(QStringLiteral("Status"));
    const bool heated = st.GetBool(QStringLiteral("bHeated")), cooled = st.GetBool(QStringLiteral("bCooled"));
    const TKernelObject& res = z->Sub(QStringLiteral("Results"));
    if (heated || cooled) {
      if (z->Children(QStringLiteral("b_")).isEmpty())
        throw EGUIException(ObjectMessage(QStringLiteral("Zone"), St(zo, "Bezeichnung"), QStringLiteral("Für die Zone wurden noch keine Bauteile eingegeben.")));
      // The exterior walls without their windows: the window share is A_F / (A_AW + A_F).
      c.Aw += Sg(res, "fWallArea");
      if (!r.WithReference()) c.Ht += Sg(res, "fH_T");
      if (heated) {
        const TKernelObject& hb = z->Sub(QStringLiteral("HeatingBalance"));
        const QVector<float> du = Arr(res, "afDaysUsage"), dn = Arr(res, "afDaysNonUsage");
        const QVector<float> etaU = Arr(hb, "afEta_U"), etaN = Arr(hb, "afEta_N"), siU = Arr(hb, "afSi_U"), siN = Arr(hb, "afSi_N"),
                             ssU = Arr(hb, "afSs_U"), ssN = Arr(hb, "afSs_N"), ktU = Arr(hb, "afKt_U"), ktN = Arr(hb, "afKt_N"),
                             kvU = Arr(hb, "afKv_U"), kvN = Arr(hb, "afKv_N"), ksU = Arr(hb, "afKs_U"), ksN = Arr(hb, "afKs_N"),
                             hvU = Arr(hb, "afHv_U");
        if (r.WithReference()) {
          const TKernelObjectPtr ref = r.C.Stores.m_RefBuilding[r.V] ? r.C.Stores.m_RefBuilding[r.V]->FindZone(name) : nullptr;
          if (!ref || !ref->HasSub(QStringLiteral("HeatingBalance")))
            throw EGUIException(QStringLiteral("Die Berechnung des Referenzgebäudes konnte nicht durchgeführt werden und ist unvollständig."));
          const TKernelObject& rb = ref->Sub(QStringLiteral("HeatingBalance"));
          for (int m = 0; m < 12; ++m) {
            d.Ref_Qi += static_cast<float>(double(Arr(rb, "afEta_U")[m]) * Arr(rb, "afSi_U")[m] * du[m] + double(Arr(rb, "afEta_N")[m]) * Arr(rb, "afSi_N")[m] * dn[m]);
            d.Ref_Qs += static_cast<float>(double(Arr(rb, "afEta_U")[m]) * Arr(rb, "afSs_U")[m] * du[m] + double(Arr(rb, "afEta_N")[m]) * Arr(rb, "afSs_N")[m] * dn[m] -
                                           (double(Arr(rb, "afKs_U")[m]) * du[m] + double(Arr(rb, "afKs_N")[m]) * dn[m]));
            d.Ref_Qv += static_cast<float>(double(Arr(rb, "afKv_U")[m]) * du[m] + double(Arr(rb, "afKv_N")[m]) * dn[m]);
            d.Ref_Qt += static_cast<float>(double(Arr(rb, "afKt_U")[m]) * du[m] + double(Arr(rb, "afKt_N")[m]) * dn[m]);
          }
        }
        for (int m = 0; m < 12; ++m) {
          const double qi = double(etaU[m]) * siU[m] * du[m] + double(etaN[m]) * siN[m] * dn[m];
          const double qs = double(etaU[m]) * ssU[m] * du[m] + double(etaN[m]) * ssN[m] * dn[m] - double(ksU[m]) * du[m] - double(ksN[m]) * dn[m];
          const double qv = double(kvU[m]) * du[m] + double(kvN[m]) * dn[m];
          const double qt = double(ktU[m]) * du[m] + double(ktN[m]) * dn[m];
          c.Qim[m] += static_cast<float>(qi);
          c.Qi += static_cast<float>(qi);
          c.Qsm[m] += static_cast<float>(qs);
          c.Qs += static_cast<float>(qs);
          c.Qi_tot += static_cast<float>(double(siU[m]) * du[m] + double(siN[m]) * dn[m]);
          c.Qs_tot += static_cast<float>(double(ssU[m]) * du[m] - double(ksU[m]) * du[m] + double(ssN[m]) * dn[m] - double(ksN[m]) * dn[m]);
          c.Qvm[m] += static_cast<float>(qv);
          c.Qv += static_cast<float>(qv);
          c.Qtm[m] += static_cast<float>(qt);
          c.Qt += static_cast<float>(qt);
          c.Qsmn[m] += static_cast<float>((double(ssU[m]) + siU[m] - ksU[m]) * du[m] + (double(ssN[m]) + siN[m] - ksN[m]) * dn[m]);
          if (m == 2) {
            c.iSFP_Hv = hvU[m];
            // Sound behaviour: no division by a missing net volume.
            c.iSFP_n = c.VolNet > 0.001f ? static_cast<float>(c.iSFP_Hv / 0.34 / c.VolNet) : 0.0f;
          }
        }
        if (nwg) {
          c.Qn += std::max(Sg(res, "fP1"), Sg(res, "fP2"));
        } else {
          int ti = In(p, "WGInsideTemp");
          if (ti < 12) ti = 20;
          const int cat = r.C.PTabellen.VariantenTabelle.Lookup(QStringLiteral("Nr"), {r.V}, QStringLiteral("DKategorie")).toInt();
          const double n = cat == 3 ? 0.5 : cat == 4 ? 1.0 : 0.25;
          c.Qn = static_cast<float>((ti - Fl(p, "OutsideTemp")) * (0.34 * c.VolNet * n + c.Ht) / 1000.0);
        }
        c.thp = std::max(c.thp, Sg(res, "fD") / 24.0f);
      }
    }
    // Final-energy processes of every zone with results.
    const TKernelObject& H1 = z->Sub(QStringLiteral("H1")), &H2 = z->Sub(QStringLiteral("H2")), &H3 = z->Sub(QStringLiteral("H3"));
    const TKernelObject& W = z->Sub(QStringLiteral("W")), &K1 = z->Sub(QStringLiteral("K1")), &K2 = z->Sub(QStringLiteral("K2")),
                         &K3 = z->Sub(QStringLiteral("K3"));
    const float X1 = Sg(res, "fX1"), X2 = Sg(res, "fX2"), X3 = Sg(res, "fX3"), Y1 = Sg(res, "fY1"), Y2 = Sg(res, "fY2"), WX = Sg(res, "fWX");
    TFinalEnergyProcesses& h = c.H_Procs;
    if (nwg) {
      h.f_total += Sg(H1, "ff") + X1 + Sg(H2, "ff") + X2;
      h.f += Sg(H1, "ff") + Sg(H2, "ff");
      h.aux += X1 + X2;
      AddProcess(h, H1);
      AddProcess(h, H2);
      TFinalEnergyProcesses& k = c.C_Procs;
      k.f_total += Sg(K1, "ff") + Y1 + Sg(K2, "ff") + Y2;
      k.f += Sg(K1, "ff") + Sg(K2, "ff");
      k.aux += Y1 + Y2;
      AddProcess(k, K1, false);
      AddProcess(k, K2, false);
      k.g = 0;
      TFinalEnergyProcesses& l = c.L_Procs;
      l.f_total += Sg(res, "fL");
      l.f += Sg(res, "fL");
      l.aux = 0;
      l.outg += Sg(res, "fL");
      l.b += Sg(res, "fL_b");
      c.RLT_Procs.f_total += Sg(res, "fR") + Sg(res, "fR_aux");
      c.RLT_Procs.aux += Sg(res, "fR_aux");
    } else {
      h.f_total += Sg(H1, "ff") + X1;
      h.f += Sg(H1, "ff");
      h.aux += X1;
      h.reg += Sg(H1, "freg");
      h.g += Sg(H1, "fg");
      h.s += Sg(H1, "fs");
      h.D += Sg(H1, "fd");
      h.ce += Sg(H1, "fce");
      h.b += Sg(H1, "fb");
      h.outg += Sg(H1, "foutg") + Sg(H3, "foutg");
      TFinalEnergyProcesses& k = c.C_Procs;
      k.f_total += Sg(res, "fRC") + Sg(res, "fRC_aux");
      k.f += Sg(res, "fRC");
      k.aux += Sg(res, "fRC_aux");
      k.reg += Sg(K3, "freg");
      k.outg += Sg(K3, "foutg");
      k.s += Sg(K3, "fs");
      k.D += Sg(K3, "fd");
      k.ce += Sg(K3, "fce");
      k.b += Sg(K3, "fb");
      c.RLT_Procs.f_total += Sg(H3, "ff") + X3;
      c.RLT_Procs.aux += X3;
    }
    TFinalEnergyProcesses& w = c.DHW_Procs;
    w.f_total += Sg(W, "ff") + WX;
    w.f += Sg(W, "ff");
    w.aux += WX;
    AddProcess(w, W);
  }
}

