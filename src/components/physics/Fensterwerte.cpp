#include "components/physics/Fensterwerte.h"

#include <cmath>

#include "components/physics/LayerData.h"
#include "base/Cp1252.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

const TStandardFenster& StandardFenster(int calcFlaechenType) {
  static const TStandardFenster kTyp0{1.82, 5.18, 4.94, 0.06, 0.06, 5.42, 4.46};
  static const TStandardFenster kTyp1{3.23, 7.08, 6.84, 0.06, 0.06, 7.32, 6.36};
  return calcFlaechenType == 1 ? kTyp1 : kTyp0;
}

double RoundUw(double u) {
  if (u >= 1) return static_cast<double>(Round(u * 10)) / 10;
  return static_cast<double>(Round(u * 100)) / 100;
}

namespace {

struct TUwInput {
  double Flaeche, Rahmenanteil, Paneelanteil, lg, lp;
};

float UwFrom(const TUwInput& in, const TFAufbauZeile& a, const QString& kind, const QString& name) {
  if (in.Paneelanteil + in.Rahmenanteil > 100 || in.Flaeche < 1e-6) {
    MOut(2, kind + QLatin1Char('"') + name + QStringLiteral("\": Rahmen- und Paneelanteil ergeben zusammen mehr wie 100%."));
    return 0;
  }
  const float A = static_cast<float>(in.Flaeche);
  const float Ap = static_cast<float>(in.Paneelanteil * A / 100);
  const float Af = static_cast<float>(in.Rahmenanteil * A / 100);
  const float Ag = A - Ap - Af;
  const double u = (a.Ug * Ag + a.Up * Ap + a.Uf * Af + a.Psig * in.lg + a.Psip * in.lp) / A + a.dU;
  if (!std::isfinite(u)) return 0;
  return static_cast<float>(RoundUw(u));
}

}  // namespace

double CalcAnteil(bool memoUsed, double stored, double memoFlaeche, double flaeche) {
  if (!memoUsed) return stored;
  if (flaeche <= 0) return 0;
  const double v = memoFlaeche / flaeche * 100;
  if (!std::isfinite(v)) return 0;
  return v > 100 ? 100 : v < 0 ? 0 : v;
}

float CalcUW2(const TFensterZeile& f, const TFAufbauZeile* a) {
  if (!a) {
    MOut(2, QStringLiteral("Fenster \"") + f.Bauteilname + QStringLiteral("\": Es wurde kein gültiger Aufbau zugeordnet."));
    return 0;
  }
  if (!f.UwMemoUsed) return static_cast<float>(f.Uw);
  return UwFrom({f.Flaeche, f.Rahmenanteil, f.Paneelanteil, f.lg, f.lp}, *a, QStringLiteral("Fenster "), f.Bauteilname);
}

float CalcUW(const TFAufbauZeile& a) {
  if (!a.UwMemoUsed) return static_cast<float>(a.Uw);
  return UwFrom({a.Flaeche, a.Rahmenanteil, a.Paneelanteil, a.lg, a.lp}, a, QStringLiteral("Fensteraufbau "),
                a.Bauteilname);
}

double CalcRA(const TFensterZeile& r) { return CalcAnteil(r.RAMemoUsed, r.Rahmenanteil, r.RAFlaeche, r.Flaeche); }
double CalcPA(const TFensterZeile& r) { return CalcAnteil(r.PAMemoUsed, r.Paneelanteil, r.PAFlaeche, r.Flaeche); }
double CalcRA(const TFAufbauZeile& r) { return CalcAnteil(r.RAMemoUsed, r.Rahmenanteil, r.RAFlaeche, r.Flaeche); }
double CalcPA(const TFAufbauZeile& r) { return CalcAnteil(r.PAMemoUsed, r.Paneelanteil, r.PAFlaeche, r.Flaeche); }

double CalcAufbauRA(const TFAufbauZeile& r) {
  if (r.Flaeche <= 0) return 0;
  const double v = (r.BRLaenge * r.BBR + r.FRLaenge * r.BFR + r.lAF * r.BFuge) / r.Flaeche * 100;
  if (!std::isfinite(v)) return 0;
  return v > 100 ? 100 : v < 0 ? 0 : v;
}

double GetCurrentFensterUw(const TFensterZeile& f, const TFAufbauZeile* a) {
  return a && f.UseStandardUw ? a->Uw : f.Uw;
}

float Calcgtot(const TFAufbauZeile& a) {
  if (!a.gMemoUsed) return static_cast<float>(a.gtot);
  if (!(a.Ug > 0)) return 0;  // 1/Ug is undefined
  float tau, rho;
  if (a.OpeningShading == 1) {
    tau = static_cast<float>(0.65 * a.taueB + 0.15 * a.rhoeB);
    rho = static_cast<float>((0.7 * a.taueB + 0.75) * a.rhoeB);
  } else {
    tau = static_cast<float>(a.taueB);
    rho = static_cast<float>(a.rhoeB);
  }
  const float alpha = 1 - tau - rho;
  const double g = a.G;
  double gtot = 0;
  switch (a.PosShading) {
    case 0: {
      const double G1 = 5, G2 = 10;
      const double G = 1 / (1 / a.Ug + 1 / G1 + 1 / G2);
      gtot = g * tau + alpha * G / G2 + (1 - g) * tau * G / G1;
      break;
    }
    case 1: {
      const double G2 = 30;
      const double G = 1 / (1 / a.Ug + 1 / G2);
      gtot = g * (1 - g * rho - alpha * G / G2);
      break;
    }
    case 2: {
      const double G3 = 3;
      const double G = 1 / (1 / a.Ug + 1 / G3);
      gtot = g * tau + g * (alpha + (1 - g) * rho) * G / G3;
      break;
    }
    default:
      gtot = 0;
  }
  return std::isfinite(gtot) ? static_cast<float>(gtot) : 0.0f;
}

void GetFData2(const TFensterZeile& f, const TFAufbauZeile* a, TFDaten& out) {
  if (!a) return;
  out.Fenster = CutText(cp1252::Decode(cp1252::Encode(f.Bauteilname)), 80);
  out.ID = f.ID;
  out.Flaeche = static_cast<float>(f.Flaeche);
  out.Uw = static_cast<float>(f.Uw);
  out.lg = static_cast<float>(f.lg);
  out.lp = static_cast<float>(f.lp);
  out.RA = static_cast<float>(f.Rahmenanteil);
  out.PA = static_cast<float>(f.Paneelanteil);
  out.Ori = static_cast<std::uint16_t>(f.Ausrichtung);
  out.Neig = static_cast<float>(f.Neigung);
  out.z = static_cast<float>(f.Z);
  out.zSo = static_cast<float>(f.ZSo);
  out.f = static_cast<float>(f.Fv);
  out.ZoneVon = f.ZoneVon;
  out.ZoneZu = f.ZoneZu;
  out.Ug = static_cast<float>(a->Ug);
  out.Uf = static_cast<float>(a->Uf);
  out.Up = static_cast<float>(a->Up);
  out.dU = static_cast<float>(a->dU);
  out.Psig = static_cast<float>(a->Psig);
  out.Psip = static_cast<float>(a->Psip);
  out.g = static_cast<float>(a->G);
  out.gtot = static_cast<float>(a->gtot);
  out.tD65 = static_cast<float>(a->tD65);
  if (f.UseStandardUw) {
    out.Uw = static_cast<float>(a->Uw);
    if (a->CalcFlaechenType == 2) {
      out.Flaeche = static_cast<float>(a->Flaeche);
      out.RA = static_cast<float>(a->Rahmenanteil);
      out.PA = static_cast<float>(a->Paneelanteil);
      out.lg = static_cast<float>(a->lg);
      out.lp = static_cast<float>(a->lp);
    }
  }
}

void GetFData3(const TFAufbauZeile& a, TFDaten& out) {
  out.Fenster = CutText(cp1252::Decode(cp1252::Encode(a.Bauteilname)), 80);
  out.ID = a.ID;
  out.Flaeche = static_cast<float>(a.Flaeche);
  out.Ug = static_cast<float>(a.Ug);
  out.Uw = static_cast<float>(a.Uw);
  out.Uf = static_cast<float>(a.Uf);
  out.Up = static_cast<float>(a.Up);
  out.dU = static_cast<float>(a.dU);
  out.Psig = static_cast<float>(a.Psig);
  out.Psip = static_cast<float>(a.Psip);
  out.lg = static_cast<float>(a.lg);
  out.lp = static_cast<float>(a.lp);
  out.g = static_cast<float>(a.G);
  out.RA = static_cast<float>(a.Rahmenanteil);
  out.PA = static_cast<float>(a.Paneelanteil);
  out.gtot = static_cast<float>(a.gtot);
  out.tD65 = static_cast<float>(a.tD65);
  out.Ori = 0;
  out.Neig = 90;
  out.z = out.zSo = out.f = 0;
  out.ZoneVon = out.ZoneZu = 0;
}
