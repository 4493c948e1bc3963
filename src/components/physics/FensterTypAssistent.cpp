#include "components/physics/FensterTypAssistent.h"

#include <QFile>
#include <cmath>
#include <utility>

#include "components/physics/FensterTabellen.h"
#include "mathparser/MathParser.h"
#include "memtable/MemCsv.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"
#include "shared/Paths.h"

namespace {

const char* const kMasse[] = {"b", "h1", "h2", "h3", "d1", "d2", "d3", "d4"};
constexpr qint64 kMaxKatalog = 8 << 20;

// The quantity groups of the formulas: F1..F4 frame area, F5..F6 window area, F7..F10 glass edge,
// F11..F14 panel edge, F15..F16 panel area.
struct TGruppe {
  int Erste, Letzte;
  const char* Label;
};
constexpr TGruppe kGruppen[] = {{1, 4, "Rahmenfläche"}, {5, 6, "Fensterfläche"}, {7, 10, "Länge"}, {11, 14, "Länge"}, {15, 16, "Paneelfläche"}};

QString Zahl(double v) { return Format(QStringLiteral("%.3f"), {v}); }

void Set(TMemTable& t, const char* field, const QVariant& v) {
  if (TMemField* f = t.FindField(QLatin1String(field))) f->SetValue(v);
}

const char* const kOrientierung[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};

}  // namespace

std::vector<TFensterTyp> FensterTypenAusCsv(const QByteArray& csv) {
  TMemTable t(QStringLiteral("FTypTable"));
  t.AddFieldDef({QStringLiteral("Nr"), ftInteger});
  t.AddFieldDef({QStringLiteral("Name"), ftWideString, 60});
  t.AddFieldDef({QStringLiteral("Bild"), ftBlob});
  t.AddFieldDef({QStringLiteral("Memo"), ftWideMemo});
  for (const char* m : kMasse) t.AddFieldDef({QLatin1String(m), ftBoolean});
  for (int i = 1; i <= 16; ++i) t.AddFieldDef({QStringLiteral("F%1").arg(i), ftWideString, 80});
  t.AddFieldDef({QStringLiteral("aa"), ftBoolean});
  t.CreateTable();
  TMemCsvFormat().Load(t, csv, QStringLiteral("ftyp.adb"));
  t.SetIndexFieldNames(QStringLiteral("Nr"));
  std::vector<TFensterTyp> out;
  for (t.First(); !t.Eof(); t.Next()) {
    TFensterTyp typ;
    typ.Nr = t.FieldByName(QStringLiteral("Nr")).AsInteger();
    typ.Name = t.FieldByName(QStringLiteral("Name")).AsString();
    typ.Bild = t.FieldByName(QStringLiteral("Bild")).AsBytes();
    typ.Memo = t.FieldByName(QStringLiteral("Memo")).AsString();
    for (size_t i = 0; i < 8; ++i) {
      const TMemField& f = t.FieldByName(QLatin1String(kMasse[i]));
      if (!f.IsNull()) typ.Masse[i] = f.AsBoolean();
    }
    for (int i = 0; i < 16; ++i) typ.F[size_t(i)] = t.FieldByName(QStringLiteral("F%1").arg(i + 1)).AsString().trimmed();
    typ.aa = t.FieldByName(QStringLiteral("aa")).AsBoolean();
    out.push_back(std::move(typ));
  }
  return out;
}

std::vector<TFensterTyp> LadeFensterTypen(const QString& resPath) {
  const QString path = FindFileNoCase(resPath, QStringLiteral("ftyp.adb"));
  QFile f(path);
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxKatalog)
    throw EGUIException(QStringLiteral("Die Datei \"ftyp.adb\" kann nicht gelesen werden."));
  return FensterTypenAusCsv(f.readAll());
}

double SchraegeRahmenbreite(double b, double h1, double h2, double d1) {
  if (b <= 0) return 0;
  const double c = std::cos(std::atan((h2 - h1) / b));
  return c > 1e-9 && std::isfinite(c) ? d1 / c : 0;
}

TFensterTypMengen FensterTypMengen(const TFensterTyp& typ, const TFensterMasse& masse, QStringList* hinweise) {
  TFensterTypMengen m;
  double* summen[] = {&m.RAFlaeche, &m.Flaeche, &m.lg, &m.lp, &m.PAFlaeche};
  QString* memos[] = {&m.RAMemo, &m.FMemo, &m.LgMemo, &m.LpMemo, &m.PAMemo};
  bool* flags[] = {&m.RAMemoUsed, &m.MemoUsed, &m.LgMemoUsed, &m.LpMemoUsed, &m.PAMemoUsed};
  static const QString kNamen[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"),
                                   QStringLiteral("T"), QStringLiteral("U"), QStringLiteral("V")};
  for (size_t g = 0; g < std::size(kGruppen); ++g) {
    for (int j = kGruppen[g].Erste; j <= kGruppen[g].Letzte; ++j) {
      const QString& formel = typ.F[size_t(j - 1)];
      if (formel.isEmpty()) continue;
      // Six digits bind X, Y, Z, T, U, V to input values (0: not supplied), then a separator.
      std::array<int, 6> index{};
      for (int k = 0; k < 6; ++k) {
        const QChar c = k < formel.size() ? formel[k] : QChar();
        index[size_t(k)] = c.isDigit() ? c.digitValue() : 0;
      }
      const QString ausdruck = formel.mid(7);
      TMathParser p;
      p.OnGetVar = [&](const QString& name, double& v) {
        const QString n = name.toUpper();
        if (n == QLatin1String("PI")) {
          v = 3.1415926535897932385;
          return true;
        }
        for (int k = 0; k < 6; ++k)
          if (n == kNamen[k] && index[size_t(k)] > 0) {
            v = masse[size_t(index[size_t(k)])];
            return true;
          }
        return false;
      };
      double v = 0;
      if (!p.Evaluate(ausdruck, v)) {
        v = 0;
        if (hinweise) *hinweise << QStringLiteral("Fenstertyp \"%1\": die Formel F%2 \"%3\" kann nicht berechnet werden, sie zählt 0.")
                                      .arg(typ.Name)
                                      .arg(j)
                                      .arg(ausdruck);
      }
      *summen[g] += v;
      *flags[g] = true;
      QString cols[6];
      for (int k = 0; k < 6; ++k) {
        const double x = index[size_t(k)] > 0 ? masse[size_t(index[size_t(k)])] : 0;
        if (index[size_t(k)] > 0 && std::abs(x) > 1e-5) cols[k] = Zahl(x);
      }
      const QString label = QString::fromUtf8(kGruppen[g].Label) + QLatin1Char(' ') + QString::number(j - kGruppen[g].Erste + 1);
      *memos[g] += cols[0] + ';' + cols[1] + ';' + cols[2] + ';' + cols[3] + ';' + Zahl(v) + ';' + label + ';' + ausdruck + ';' +
                   cols[4] + ';' + cols[5] + ';' + QStringLiteral("\r\n");
    }
  }
  return m;
}

int FensterAusTyp(const TFensterTypLauf& lauf, TMemTable& fenster, TMemTable& flaechen, TMemTable& aufbau,
                  const std::function<int()>& newID) {
  QStringList hinweise;
  const TFensterTypMengen m = FensterTypMengen(lauf.Typ, lauf.Masse, &hinweise);
  for (const QString& h : hinweise) MOut(1, h);
  int anzahl = 0;
  int temp = 0;
  for (size_t i = 0; i < 4; ++i) {
    const int element = lauf.Bauteil[i];
    if (element <= 3) continue;
    if (aufbau.IsEmpty()) {
      // A construction the calculation of the first window can refer to meanwhile.
      temp = newID();
      aufbau.Append();
      Set(aufbau, "ID", temp);
      Set(aufbau, "Bauteilname", QStringLiteral("Standardaufbau"));
      const std::pair<const char*, double> std[] = {{"G", 0.6}, {"Ug", 1.1}, {"Uf", 1.1}, {"Psig", 0.04}, {"Up", 0}, {"Psip", 0},
                                                    {"dU", 0}, {"tD65", 0.78}};
      for (auto [f, v] : std) Set(aufbau, f, v);
      Set(aufbau, "ENEVGlazingType", 0);
      aufbau.Post();
    }
    ++anzahl;
    int ausrichtung = 9;
    QString elementName;
    if (flaechen.Locate(QStringLiteral("ID"), element)) {
      ausrichtung = flaechen.FieldByName(QStringLiteral("Ausrichtung")).AsInteger();
      elementName = flaechen.FieldByName(QStringLiteral("Bauteilname")).AsString();
    }
    int aufbauID = lauf.AufbauID;
    if (lauf.NeuerAufbau) {
      aufbauID = newID();
      aufbau.Append();
      Set(aufbau, "ID", aufbauID);
      // Construction names are unique within a variant: the second one is named with " 1" and so on.
      QString name = lauf.Verglasung;
      for (int k = 1; !aufbau.Lookup(QStringLiteral("Bauteilname"), {name}, QStringLiteral("Bauteilname")).isNull(); ++k)
        name = lauf.Verglasung + QLatin1Char(' ') + QString::number(k);
      Set(aufbau, "Bauteilname", name);
      const std::pair<const char*, double> werte[] = {{"G", lauf.g},   {"Ug", lauf.Ug},     {"Uf", lauf.Uf}, {"Psig", lauf.Psig},
                                                      {"Up", lauf.Up}, {"Psip", lauf.Psip}, {"dU", lauf.dU}, {"tD65", lauf.tD65}};
      for (auto [f, v] : werte) Set(aufbau, f, v);
      Set(aufbau, "ENEVGlazingType", 0);
      aufbau.Post();
    }
    // The wizard writes calculated values: the fields' change handlers stay away meanwhile.
    std::vector<std::pair<TMemField*, TFieldNotifyEvent>> detached;
    for (int k = 0; k < fenster.FieldCount(); ++k)
      if (fenster.Fields(k).OnChange) detached.emplace_back(&fenster.Fields(k), std::exchange(fenster.Fields(k).OnChange, nullptr));
    struct TReattach {
      std::vector<std::pair<TMemField*, TFieldNotifyEvent>>& d;
      ~TReattach() {
        for (auto& [f, h] : d) f->OnChange = std::move(h);
      }
    } reattach{detached};
    fenster.Append();
    const QString ori = ausrichtung >= 0 && ausrichtung <= 9 ? QString::fromUtf8(kOrientierung[ausrichtung]) : QString();
    Set(fenster, "Bauteilname", lauf.MitOrientierung ? lauf.Bezeichnung + QLatin1Char(' ') + ori + QStringLiteral(" (%1)").arg(anzahl)
                                                     : lauf.Bezeichnung + QStringLiteral(" (%1)").arg(anzahl));
    Set(fenster, "Ausrichtung", ausrichtung);
    Set(fenster, "Faktor", lauf.Anzahl[i]);
    Set(fenster, "BauteilNr", element);
    Set(fenster, "AufbauID", aufbauID);
    Set(fenster, "RAFlaeche", m.RAFlaeche);
    Set(fenster, "RAMemo", m.RAMemo);
    Set(fenster, "RAMemoUsed", m.RAMemoUsed);
    Set(fenster, "Flaeche", m.Flaeche);
    Set(fenster, "FMemo", m.FMemo);
    Set(fenster, "MemoUsed", m.MemoUsed);
    Set(fenster, "lg", m.lg);
    Set(fenster, "lgMemo", m.LgMemo);
    Set(fenster, "lgMemoUsed", m.LgMemoUsed);
    Set(fenster, "lp", m.lp);
    Set(fenster, "lpMemo", m.LpMemo);
    Set(fenster, "lpMemoUsed", m.LpMemoUsed);
    Set(fenster, "PAFlaeche", m.PAFlaeche);
    Set(fenster, "PAMemo", m.PAMemo);
    Set(fenster, "PAMemoUsed", m.PAMemoUsed);
    Set(fenster, "Paneelanteil", CalcPA(fenster));
    Set(fenster, "Rahmenanteil", CalcRA(fenster));
    Set(fenster, "UwMemoUsed", true);
    Set(fenster, "Uw", SingleToDouble(CalcUW2(fenster, aufbau)));
    Set(fenster, "HFe", lauf.Masse[2]);
    fenster.Post();
  }
  if (temp != 0 && aufbau.Locate(QStringLiteral("ID"), temp)) aufbau.Delete();
  return anzahl;
}
