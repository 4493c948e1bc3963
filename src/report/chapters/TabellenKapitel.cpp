#include "report/chapters/TabellenKapitel.h"

#include <memory>

#include "calc/driver/DriverText.h"
#include "components/library/Datenmodul.h"
#include "components/physics/DataBaustoffQuelle.h"
#include "kernel/model/KernelObject.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

void WriteMaterialList(TKapitelKontext& k, int /*V*/, int itemId) {
  TAusgabeWriter& w = k.W;
  InsertKapitelTabelle(w, QStringLiteral("bst"), QStringLiteral("BSTvx"), QStringLiteral("BST_") + QString::number(itemId));
  std::unique_ptr<TDataBaustoffQuelle> library;
  const IBaustoffQuelle* quelle = k.Baustoffe;
  if (!quelle && Data) quelle = (library = std::make_unique<TDataBaustoffQuelle>(*Data)).get();
  int n = 0;
  if (quelle && k.UsedBaustoffe) {
    for (const QString& guid : *k.UsedBaustoffe) {
      TBaustoffZeile b;
      if (guid.isEmpty() || !quelle->LocateBSTGUID(guid, b)) continue;
      CellF(w, 0, n + 3, b.Baustoff);
      CellF(w, 1, n + 3, QStringLiteral("%.3f"), {b.Waermeleitfaehigkeit});
      CellF(w, 2, n + 3, QStringLiteral("%.0f"), {b.Dichte});
      w.InsertRow(n + 4);
      ++n;
    }
  }
  w.GotoTableEnd(false);
}

void WriteVentilationConcept(TKapitelKontext& k, int /*V*/, int itemId) {
  TAusgabeWriter& w = k.W;
  const TMemTable& p = k.P.ProjektTabelle;
  const TDIN1946Result d = k.CalcDIN1946 ? k.CalcDIN1946() : CalcDIN1946(p);
  w.TAddB(QStringLiteral("Die nachfolgende Berechnung nach DIN 1946-6:2019-12 untersucht, ob für die Nutzungseinheit neben dem "
                         "wirksamen Infiltrationsluftwechsel noch weitere lüftungstechnische Maßnahmen für den Feuchteschutz "
                         "erforderlich sind.\r\r"));
  w.TAddB(QStringLiteral("Es wird hierbei nur eine Querlüftung für den Feuchteschutz berücksichtigt.\r\r"));
  w.TAddB(QStringLiteral("Nutzungseinheit: ") + St(p, "DIN1946_Bezeichnung"));
  w.TAdd(QStringLiteral("\r"));
  InsertKapitelTabelle(w, QStringLiteral("lft"), QStringLiteral("LFTvx"), QStringLiteral("LFT_") + QString::number(itemId));
  const double a = Fl(p, "DIN1946_A");
  CellF(w, 1, 0, QStringLiteral("%.1n m²"), {a});
  CellF(w, 1, 1, QStringLiteral("%.2f m"), {2.5});
  CellF(w, 1, 2, QStringLiteral("%.1n m³"), {a * 2.5});
  CellF(w, 1, 3, QStringLiteral("%.2f h|U-|U1"), {Fl(p, "DIN1946_n50")});
  // A choice outside the listed ones writes no text, but the factor.
  auto choice = [&](int row, const char* field, const QStringList& texts, const QString& factor = {}) {
    const int v = In(p, field);
    CellF(w, 1, row, (v >= 0 && v < texts.size() ? texts[v] : QString()) + factor);
  };
  auto factor = [](const char* fmt, double v) { return Format(QString::fromUtf8(fmt), {v}); };
  choice(5, "DIN1946_WS", {QStringLiteral("gering (nicht modernisierter Altbau)"), QStringLiteral("hoch (Neubau oder modernisierter Altbau)")});
  choice(6, "DIN1946_Belegung", {QStringLiteral("normale Belegung (>=40m²/Person)"), QStringLiteral("hohe Belegung (<40m²/Person)")});
  choice(7, "DIN1946_Windlage", {QStringLiteral("windschwache Lage"), QStringLiteral("windstarke Lage")},
         factor(" (f|DO|Dr|Dt = %.1f)", d.f_Ort));
  choice(8, "DIN1946_Windklasse", {QStringLiteral("offen"), QStringLiteral("normal"), QStringLiteral("geschützt")},
         factor(" (f|DL|Da|Dg|De = %.1f)", d.f_Lage));
  choice(9, "DIN1946_Hoehenlage", {QStringLiteral("0m bis 15m"), QStringLiteral("über 15m"), QStringLiteral("über 15m")},
         factor(" (f|DH|Dö|Dh|De = %.1f)", d.f_Hoehe));
  choice(10, "DIN1946_Fassade", {QStringLiteral("mehr als eine windausgesetzte Fassade"), QStringLiteral("eine windausgesetzte Fassade")},
         factor(" (f|DF|Da|Ds|Ds|Da|Dd|De = %.2f)", d.f_Fassade));
  choice(11, "DIN1946_Geschosse", {QStringLiteral("eingeschossige Nutzungseinheit"), QStringLiteral("mehrgeschossige Nutzungseinheit")});
  CellF(w, 1, 13, QStringLiteral("%.2f"), {d.q_FL / (d.q_NL + 0.000001)});
  CellF(w, 1, 14, QStringLiteral("%.2f"), {d.f_Wind});
  CellF(w, 1, 15, QStringLiteral("%.2f"), {d.f_Therm});
  CellF(w, 1, 16, QStringLiteral("%.2f"), {d.e_z});
  CellF(w, 1, 18, QStringLiteral("%.1f m³/h"), {d.q_NL});
  CellF(w, 1, 19, QStringLiteral("%.1f m³/h"), {d.q_FL});
  CellF(w, 1, 20, QStringLiteral("%.1f m³/h"), {d.q_INF});
  CellF(w, 0, 22, d.str_DIN1946);
  w.GotoTableEnd(false);
}

void WriteGroundData(TKapitelKontext& k, int /*V*/, int itemId, const kernel::TKernelObject& zone, const TMemTable& z) {
  bool used = false;
  for (const kernel::TKernelObjectPtr& e : zone.Children(QStringLiteral("b_")))
    if (e->HasSub(QStringLiteral("Ground13370")) && e->Sub(QStringLiteral("Ground13370")).GetBool(QStringLiteral("bCalculated"))) used = true;
  if (!used) return;
  TAusgabeWriter& w = k.W;
  InsertKapitelTabelle(w, QStringLiteral("zu4"), QStringLiteral("ZU4T0x"),
                       QStringLiteral("ZU4T0_") + QString::number(itemId) + QLatin1Char('_') + St(z, "ID"));
  auto m = [](double v) { return Format(QStringLiteral("%.2f m"), {v}); };
  int s = 0;
  if (Nu(z, "PFloorToGround")) {
    CellF(w, 1, 4, QStringLiteral("keine Bodenplatte im Erdreich"));
  } else {
    CellF(w, 1, 4, m(Fl(z, "PFloorToGround")));
    CellF(w, 1, 5, m(Fl(z, "WFloorToGround")));
    auto insulation = [&](int row, const QString& kind, const char* d, const char* b, const char* r) {
      CellF(w, 0, row, QStringLiteral("Dicke der ") + kind + QStringLiteral(" Dämmung dn"));
      CellF(w, 0, row + 1, QStringLiteral("Breite der ") + kind + QStringLiteral(" Dämmung D"));
      CellF(w, 0, row + 2, QStringLiteral("Wärmedurchlaßwiderstand der ") + kind + QStringLiteral(" Dämmung Rn"));
      CellF(w, 1, row, QStringLiteral("%.1f cm"), {Fl(z, d) * 100});
      CellF(w, 1, row + 1, QStringLiteral("%.1f cm"), {Fl(z, b) * 100});
      CellF(w, 1, row + 2, QStringLiteral("%.3f (m²K)/W"), {Fl(z, r)});
    };
    auto rows = [&](int n) {
      for (int i = 0; i < n; ++i) w.InsertRow(7);
    };
    const QString horz = QStringLiteral("horizontalen"), vert = QStringLiteral("vertikalen");
    switch (In(z, "FloorToGroundAddInsulation")) {
      case 0: CellF(w, 1, 6, QStringLiteral("keine horizontale oder vertikale Dämmung")); break;
      case 1:
        CellF(w, 1, 6, QStringLiteral("horizontale Dämmung"));
        rows(3);
        insulation(7, horz, "DHorz", "BHorz", "RHorz");
        s = 3;
        break;
      case 2:
        CellF(w, 1, 6, QStringLiteral("vertikale Dämmung"));
        rows(3);
        insulation(7, vert, "DVert", "BVert", "RVert");
        s = 3;
        break;
      case 3:
        CellF(w, 1, 6, QStringLiteral("horizontale und vertikale Dämmung"));
        rows(6);
        insulation(7, horz, "DHorz", "BHorz", "RHorz");
        insulation(10, vert, "DVert", "BVert", "RVert");
        s = 6;
        break;
      default: break;
    }
  }
  if (Nu(z, "PBasement")) {
    CellF(w, 1, s + 10, QStringLiteral("keine Kellerdecke zum unbeheizten Keller"));
  } else {
    CellF(w, 1, s + 10, m(Fl(z, "PBasement")));
    CellF(w, 1, s + 11, m(Fl(z, "WBasement")));
  }
  if (Nu(z, "PElevatedFloor")) {
    CellF(w, 1, s + 15, QStringLiteral("keine aufgeständerte Bodenplatte"));
  } else {
    CellF(w, 1, s + 15, m(Fl(z, "PElevatedFloor")));
    CellF(w, 1, s + 16, m(Fl(z, "WElevatedFloor")));
    CellF(w, 1, s + 17, QStringLiteral("%.3f (m²K)/W"), {Fl(z, "RElevatedFloor")});
    CellF(w, 1, s + 18, QStringLiteral("%.2f W/(m²K)"), {Fl(z, "UElevatedFloor")});
    CellF(w, 1, s + 19, m(Fl(z, "HElevatedFloor")));
    CellF(w, 1, s + 20, QStringLiteral("%.1f m²/m"), {Fl(z, "EElevatedFloor")});
  }
  w.GotoTableEnd(false);
}
