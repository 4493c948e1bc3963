#include "components/physics/BauteilRechnung.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <QHash>

#include "components/physics/Flaechenherleitung.h"
#include "components/physics/TextMenge.h"
#include "components/physics/TextSchluessel.h"
#include "memtable/MemStore.h"
#include "memtable/MemTable.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace {

// A field by one of its names (the stored tables and older layouts spell a few differently).
TMemField* FindAny(const TMemTable& t, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (TMemField* f = t.FindField(QString::fromUtf8(n))) return f;
  return nullptr;
}
double Float(const TMemTable& t, std::initializer_list<const char*> names, double def = 0) {
  const TMemField* f = FindAny(t, names);
  return f && !f->IsNull() ? f->AsFloat() : def;
}
int Int(const TMemTable& t, std::initializer_list<const char*> names, int def = 0) {
  const TMemField* f = FindAny(t, names);
  return f && !f->IsNull() ? f->AsInteger() : def;
}
bool Bool(const TMemTable& t, std::initializer_list<const char*> names) {
  const TMemField* f = FindAny(t, names);
  return f && f->AsBoolean();
}
QString Text(const TMemTable& t, std::initializer_list<const char*> names) {
  const TMemField* f = FindAny(t, names);
  return f ? f->AsString() : QString();
}
const TMemField* Feld(const TMemTable& t, const char* name) { return t.FindField(QString::fromUtf8(name)); }
// A field's value among a row's values read in place (TMemTable::CurrentValues, RowValues); null
// without the field or the row.
using TZeile = TMemRow;
const TMemCell& WertIn(const TZeile* z, const TMemField* f) {
  static const TMemCell kNull;
  return f && z ? f->In(*z) : kNull;
}

// A stored value counts as the same as a double within 1e-12, else when equal; stored doubles and
// ints are compared as they are, without QVariant's conversions.
bool GleicherWert(const TMemCell& old, const QVariant& value) {
  if (old.IsNull()) return false;
  if (value.typeId() == QMetaType::Double) return std::fabs(old.ToDouble() - *static_cast<const double*>(value.constData())) < 1e-12;
  if (value.typeId() == QMetaType::Int && old.Kind() == TMemCell::kInt) return old.Int() == *static_cast<const int*>(value.constData());
  QVariant scratch;
  return old.Ref(scratch) == value;
}

// Writes a value into the current row of a view when it differs, with edit and post.
void SetIfDifferent(TMemTable& t, TMemField* f, const QVariant& value) {
  if (!f) return;
  if (GleicherWert(t.CurrentCell(*f), value)) return;
  const bool wasEditing = t.State() == dsEdit || t.State() == dsInsert;
  if (!wasEditing) t.Edit();
  f->SetValue(value);
  if (!wasEditing) t.Post();
}

void SetIfDifferent(TMemTable& t, const char* field, const QVariant& value) {
  SetIfDifferent(t, t.FindField(QString::fromUtf8(field)), value);
}

// Re-enables the table controls on every way out.
class TControlsGuard {
public:
  explicit TControlsGuard(std::initializer_list<TMemTable*> tables) {
    for (TMemTable* t : tables)
      if (t) {
        t->DisableControls();
        m_tables.push_back(t);
      }
  }
  ~TControlsGuard() {
    for (TMemTable* t : m_tables) t->EnableControls();
  }

private:
  std::vector<TMemTable*> m_tables;
};

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// SingleToDouble of the values written back: a run writes a few distinct areas and U-values
// hundreds of times, and each conversion goes through their text.
double AlsDouble(float wert) {
  // By the float's bits; the empty slots hold +0, which is their right value.
  thread_local std::array<std::pair<std::uint32_t, double>, 64> zuletzt{};
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(wert);
  auto& slot = zuletzt[(bits ^ (bits >> 11) ^ (bits >> 22)) % zuletzt.size()];
  if (slot.first != bits) slot = {bits, SingleToDouble(wert)};
  return slot.second;
}

}  // namespace

double RoundUWert(double u) { return static_cast<double>(Round(u * 100)) / 100; }

void SurfaceResistancesOfType(TAufbauZeile& z, const TMemTable* typen) {
  if (!typen || !typen->Active() || !typen->FindField(QStringLiteral("Innen")) || !typen->FindField(QStringLiteral("Aussen"))) return;
  const QVariant innen = typen->Lookup(QStringLiteral("Nr."), {z.Bauteiltyp}, QStringLiteral("Innen"));
  const QVariant aussen = typen->Lookup(QStringLiteral("Nr."), {z.Bauteiltyp}, QStringLiteral("Aussen"));
  if (!innen.isValid() || innen.isNull() || !aussen.isValid() || aussen.isNull()) return;
  z.Ai = innen.toDouble();
  z.Aa = aussen.toDouble();
}

TAufbauZeile AufbauZeileFromTable(const TMemTable& t, bool bibliothek) {
  TAufbauZeile z;
  z.bBibliothek = bibliothek;
  z.UMemoUsed = Bool(t, {"UMemoUsed"});
  z.UWert = Float(t, {"UWert"});
  z.Bauteilname = Text(t, {"Bauteilname"});
  z.Name = Text(t, {"Name"});
  z.Bauteiltyp = Int(t, {"Bauteiltyp"});
  z.Kategorie = Int(t, {"Kategorie"});
  z.Ai = Float(t, {"Ai"});
  z.Aa = Float(t, {"Aa"});
  z.kkorr = Float(t, {"kkorr"});
  z.RDIN = Float(t, {"RDIN"});
  z.RWertPauschal = Float(t, {"RWert pauschal"});
  z.BSTMemo = Text(t, {"BSTMemo"});
  z.hasDeltaU = t.FindField(QStringLiteral("UseDeltaUg")) != nullptr;
  z.UseDeltaUg = Bool(t, {"UseDeltaUg"});
  z.UseDeltaUf = Bool(t, {"UseDeltaUf"});
  z.UseDeltaUr = Bool(t, {"UseDeltaUr"});
  z.DeltaUss = Int(t, {"DeltaUss"});
  z.D1 = Float(t, {"D1"});
  z.lamdaf = Float(t, {"lamdaf"});
  z.Af = Float(t, {"Af"});
  z.nf = Float(t, {"nf"});
  return z;
}

namespace {

// One area taken off an element: a sub-element or a window.
struct TAbzug {
  QString Name;
  double Flaeche = 0;
};

// Values compared by their bits: a kept result is reused only for inputs that give it exactly.
bool Gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool Gleich(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
template <typename T, std::size_t N>
bool Gleich(const std::array<T, N>& a, const std::array<T, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!Gleich(a[i], b[i])) return false;
  return true;
}

bool Gleich(std::span<const TAbzug> a, std::span<const TAbzug> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Name != b[i].Name || !Gleich(a[i].Flaeche, b[i].Flaeche)) return false;
  return true;
}

// The stored U-value counts only where it is entered directly; from the layers it is what the run
// writes back.
bool Gleich(const TAufbauZeile& a, const TAufbauZeile& b) {
  const bool direkt = !a.bBibliothek && !a.UMemoUsed;
  return a.bBibliothek == b.bBibliothek && a.UMemoUsed == b.UMemoUsed && (!direkt || Gleich(a.UWert, b.UWert)) &&
         a.Bauteiltyp == b.Bauteiltyp && a.Kategorie == b.Kategorie && Gleich(a.Ai, b.Ai) && Gleich(a.Aa, b.Aa) &&
         Gleich(a.kkorr, b.kkorr) && Gleich(a.RDIN, b.RDIN) && Gleich(a.RWertPauschal, b.RWertPauschal) &&
         a.hasDeltaU == b.hasDeltaU && a.UseDeltaUg == b.UseDeltaUg && a.UseDeltaUf == b.UseDeltaUf &&
         a.UseDeltaUr == b.UseDeltaUr && a.DeltaUss == b.DeltaUss && Gleich(a.D1, b.D1) &&
         Gleich(a.lamdaf, b.lamdaf) && Gleich(a.Af, b.Af) && Gleich(a.nf, b.nf) && a.Bauteilname == b.Bauteilname &&
         a.Name == b.Name && a.BSTMemo == b.BSTMemo;
}

bool Gleich(const TBSTWerte& a, const TBSTWerte& b) {
  return Gleich(a.rho, b.rho) && Gleich(a.c, b.c) && Gleich(a.lamda, b.lamda) && Gleich(a.muMax, b.muMax) &&
         Gleich(a.muMin, b.muMin) && Gleich(a.sd, b.sd) && a.bSd == b.bSd && Gleich(a.R, b.R) && a.bLamR == b.bLamR &&
         Gleich(a.gTWD, b.gTWD) && a.bKapillar == b.bKapillar && a.bNichtThermRelevant == b.bNichtThermRelevant &&
         a.Color == b.Color && a.Schraffur == b.Schraffur && a.Name == b.Name;
}

bool Gleich(const TQNGMaterialZeile& a, const TQNGMaterialZeile& b) {
  return Gleich(a.Dichte, b.Dichte) && Gleich(a.Masse, b.Masse) && Gleich(a.Flaechengewicht, b.Flaechengewicht) &&
         Gleich(a.GWP_A1A3, b.GWP_A1A3) && Gleich(a.GWP_C3, b.GWP_C3) && Gleich(a.GWP_C4, b.GWP_C4) &&
         Gleich(a.GWP_D1, b.GWP_D1) && Gleich(a.PENRT_A1A3, b.PENRT_A1A3) && Gleich(a.PENRT_C3, b.PENRT_C3) &&
         Gleich(a.PENRT_C4, b.PENRT_C4) && Gleich(a.PENRT_D1, b.PENRT_D1) && a.bRenewable == b.bRenewable &&
         a.GUID == b.GUID && a.Einheit == b.Einheit;
}

// What the calculation of one element reads of its row, its construction's row and the project.
struct TEingaben {
  int ID = 0, AufbauID = 0;
  QString Name;
  double Flaeche = 0, Neigung = 0;
  int Ausrichtung = 0, ZoneVon = 0, ZoneZu = 0;
  bool MitFMemo = false;  // the area lines come from the element's memo
  QString FMemo;
  QStringList Parameter;  // with the memo only
  bool AufbauDa = false;  // the construction was found; the values below are its row's
  bool Drucken = false, Feuchte = false, Feuchte2 = false, DruckRmin = false, DruckTAV = false;
  double Absorption = 0, Abstrahlung = 0;
  TAufbauZeile Zeile;
};

bool Gleich(const TEingaben& a, const TEingaben& b) {
  return a.ID == b.ID && a.AufbauID == b.AufbauID && Gleich(a.Flaeche, b.Flaeche) && Gleich(a.Neigung, b.Neigung) &&
         a.Ausrichtung == b.Ausrichtung && a.ZoneVon == b.ZoneVon && a.ZoneZu == b.ZoneZu &&
         a.MitFMemo == b.MitFMemo && a.AufbauDa == b.AufbauDa && a.Drucken == b.Drucken && a.Feuchte == b.Feuchte &&
         a.Feuchte2 == b.Feuchte2 && a.DruckRmin == b.DruckRmin && a.DruckTAV == b.DruckTAV &&
         Gleich(a.Absorption, b.Absorption) && Gleich(a.Abstrahlung, b.Abstrahlung) && a.Name == b.Name &&
         a.FMemo == b.FMemo && a.Parameter == b.Parameter && Gleich(a.Zeile, b.Zeile);
}

// The project inputs every element of a run shares.
struct TLaufOptionen {
  TDiffKlima DiffKlima;
  TDiffKlima2 DiffKlima2;
  bool Bestand = false;
  int LCAVersion = 0;
  bool MitQNG = false;
};

bool Gleich(const TLaufOptionen& a, const TLaufOptionen& b) {
  const TDiffKlima &x = a.DiffKlima, &y = b.DiffKlima;
  return Gleich(x.WATemp, y.WATemp) && Gleich(x.WITemp, y.WITemp) && x.WARelF == y.WARelF && x.WIRelF == y.WIRelF &&
         x.WDauer == y.WDauer && Gleich(x.Paussen, y.Paussen) && Gleich(x.Pinnen, y.Pinnen) && x.SDauer == y.SDauer &&
         x.VerdunstungDach == y.VerdunstungDach && Gleich(a.DiffKlima2.thetai, b.DiffKlima2.thetai) &&
         Gleich(a.DiffKlima2.thetae, b.DiffKlima2.thetae) && Gleich(a.DiffKlima2.RelFi, b.DiffKlima2.RelFi) &&
         Gleich(a.DiffKlima2.RelFe, b.DiffKlima2.RelFe) && a.Bestand == b.Bestand && a.LCAVersion == b.LCAVersion &&
         a.MitQNG == b.MitQNG;
}

// A material or life-cycle data set as its source answered in the newest run that asked for it;
// Stand changes whenever the answer changes.
template <typename TWert>
struct TQuellenWert {
  QString GUID;
  bool Gefunden = false;
  TWert Wert{};
  std::uint64_t Stand = 0;
  unsigned Lauf = 0;     // 0: never asked
  unsigned Notiert = 0;  // the run that handed it to the used-material list
};
using TMaterialWert = TQuellenWert<TBSTWerte>;
using TQNGWert = TQuellenWert<TQNGMaterialZeile>;

// The answers a record was made from.
template <typename TWert>
using TQuellenProtokoll = std::vector<std::pair<TQuellenWert<TWert>*, std::uint64_t>>;

// Materials handed to the used-material list, in order; shared by the records of a build-up
// result (null: none).
using TBenutzt = std::shared_ptr<const std::vector<TMaterialWert*>>;
const std::vector<TMaterialWert*>& Liste(const TBenutzt& b) {
  static const std::vector<TMaterialWert*> kKeine;
  return b ? *b : kKeine;
}

// How one record of the last run was made.
struct TStand {
  std::uint64_t Rechenstand = 0;  // the record's; 0: not kept
  TEingaben Eingaben;
  // The areas taken off the element, in the lists of the run that made the record (held, so that
  // the spans stay valid).
  std::shared_ptr<const std::vector<TAbzug>> TeilflaechenListe, FensterListe;
  std::span<const TAbzug> Teilflaechen, Fenster;
  TQuellenProtokoll<TBSTWerte> Materialien;
  TQuellenProtokoll<TQNGMaterialZeile> QNG;
  TBenutzt Benutzt;  // handed to the used-material list, in order
};

std::uint64_t NeuerRechenstand() {
  static std::atomic<std::uint64_t> zaehler{0};
  return ++zaehler;
}

}  // namespace

namespace {

// Parsed layer memos shared by all variants of all projects: the variants of a project are mostly
// copies of each other, and parsing a memo costs more than all else of its element.
class TGeteilteLayers {
public:
  static std::shared_ptr<const TLayerList> Von(const QString& memo) {
    TGeteilteLayers& g = Instanz();
    TTextMenge::TKandidat kandidat;
    QString text;
    std::shared_ptr<const TLayerList> layers;
    {
      const std::lock_guard<std::mutex> lock(g.m_mutex);
      // A memo is mostly the very text a table of another variant handed over before: its
      // characters are then known by their address, without reading the memo.
      const auto same = g.m_text.find(memo.constData());
      if (same != g.m_text.end() && same->second.first.size() == memo.size()) return same->second.second;
      kandidat = g.m_memos.Kandidat(memo);
      if (kandidat.Nummer >= 0) {
        text = g.m_memos.Text(kandidat.Nummer);
        layers = g.m_layers[static_cast<std::size_t>(kandidat.Nummer)];
      }
    }
    // The memo read once, compared with the one known memo it can be; a new memo mostly differs
    // from it where the known memos differ, around the place the look-up tested last.
    qsizetype abweichung = -1;
    if (kandidat.Stelle >= 0) {
      const qsizetype von = std::max<qsizetype>(kandidat.Stelle - 32, 0);
      const QStringView nahe = QStringView(memo).mid(von, 64);
      const qsizetype dort = ErsteAbweichung(nahe, QStringView(text).mid(von, 64));
      if (dort < nahe.size()) abweichung = von + dort;
    }
    if (kandidat.Nummer >= 0 && abweichung < 0) abweichung = ErsteAbweichung(memo, text);
    if (abweichung == memo.size()) {
      const std::lock_guard<std::mutex> lock(g.m_mutex);
      g.MerkeText(memo, layers);
      return layers;
    }
    auto neu = std::make_shared<const TLayerList>(MemoLayersOf(memo));  // may raise
    const std::lock_guard<std::mutex> lock(g.m_mutex);
    if (g.m_memos.Anzahl() >= kHoechstens) {
      g.m_memos.Leere();
      g.m_layers.clear();
    }
    const int nummer = g.m_memos.Fuege(memo, kandidat, abweichung);  // another thread may have been first
    if (static_cast<std::size_t>(nummer) == g.m_layers.size()) g.m_layers.push_back(std::move(neu));
    const auto& stored = g.m_layers[static_cast<std::size_t>(nummer)];
    g.MerkeText(memo, stored);
    return stored;
  }
  static void Vergiss() {
    TGeteilteLayers& g = Instanz();
    const std::lock_guard<std::mutex> lock(g.m_mutex);
    g.m_memos.Leere();
    g.m_layers.clear();
    g.m_text.clear();
  }

private:
  static constexpr int kHoechstens = 1000;  // memos kept (edits leave old ones behind)
  static TGeteilteLayers& Instanz() {
    static TGeteilteLayers g;
    return g;
  }
  // Keeps a copy of the memo, so that its characters stay where they are and unchanged (a
  // shared string is copied before it is written to) while their address is a key.
  void MerkeText(const QString& memo, const std::shared_ptr<const TLayerList>& layers) {
    if (m_text.size() >= 4 * static_cast<std::size_t>(kHoechstens)) m_text.clear();
    m_text.emplace(memo.constData(), std::pair{memo, layers});
  }
  std::mutex m_mutex;
  TTextMenge m_memos;                                         // the memos parsed, each once
  std::vector<std::shared_ptr<const TLayerList>> m_layers;  // their layers, by the memo's number
  std::unordered_map<const QChar*, std::pair<QString, std::shared_ptr<const TLayerList>>> m_text;
};

}  // namespace

namespace {

// The construction inputs the build-up calculation of a run reads (the layer memo stands as its
// shared parsed list): all of the row but its memo, its names (they name it in failures only, and a
// kept result is one of a calculation that did not fail) and the values the layers replace.
bool GleicheRechnung(const TAufbauZeile& a, const TAufbauZeile& b) {
  return a.bBibliothek == b.bBibliothek && a.UMemoUsed == b.UMemoUsed && Gleich(a.Ai, b.Ai) && Gleich(a.Aa, b.Aa) &&
         Gleich(a.kkorr, b.kkorr) && Gleich(a.RDIN, b.RDIN) && Gleich(a.RWertPauschal, b.RWertPauschal) &&
         a.hasDeltaU == b.hasDeltaU && a.UseDeltaUg == b.UseDeltaUg && a.UseDeltaUf == b.UseDeltaUf &&
         a.UseDeltaUr == b.UseDeltaUr && a.DeltaUss == b.DeltaUss && Gleich(a.D1, b.D1) && Gleich(a.lamdaf, b.lamdaf) &&
         Gleich(a.Af, b.Af) && Gleich(a.nf, b.nf);
}

// The result of one build-up calculation of a run, with everything it was made from, for the
// other elements of the same build-up in this and other variants and projects.
struct TAufbauErgebnis {
  explicit TAufbauErgebnis(const TBTDaten& record) : Record(record) {}
  std::shared_ptr<const TLayerList> Layers;
  TAufbauZeile Zeile;
  bool Feuchte = false, Feuchte2 = false;
  TLaufOptionen Optionen;
  // Every answer of the material and life-cycle sources the calculation used, in the order asked.
  std::vector<std::pair<QString, TBSTWerte>> Materialien;
  std::vector<std::tuple<QString, bool, TQNGMaterialZeile>> QNG;
  // The GUIDs handed to the used-material list, each once and in order, with their places in
  // Materialien (−1: not among them).
  std::vector<std::pair<QString, int>> Benutzt;
  TBTDaten Record;               // without the element's own part (see SetzeElement)
  double U = 0;                  // unrounded
};

// The build-up results shared by all variants of all projects, found by their inputs; whether
// the sources still give the answers a result was made from is the caller's check.
class TGeteilteErgebnisse {
public:
  static std::vector<std::shared_ptr<const TAufbauErgebnis>> Kandidaten(const TLayerList* layers) {
    TGeteilteErgebnisse& g = Instanz();
    const std::lock_guard<std::mutex> lock(g.m_mutex);
    const auto it = g.m_ergebnisse.find(layers);
    return it == g.m_ergebnisse.end() ? std::vector<std::shared_ptr<const TAufbauErgebnis>>{} : it->second;
  }
  static void Merke(std::shared_ptr<const TAufbauErgebnis> e) {
    TGeteilteErgebnisse& g = Instanz();
    const std::lock_guard<std::mutex> lock(g.m_mutex);
    if (g.m_anzahl >= kHoechstens) {
      g.m_ergebnisse.clear();
      g.m_anzahl = 0;
    }
    auto& liste = g.m_ergebnisse[e->Layers.get()];
    if (liste.size() >= kJeAufbau) liste.erase(liste.begin());  // the oldest of this build-up
    else ++g.m_anzahl;
    liste.push_back(std::move(e));
  }
  static void Vergiss() {
    TGeteilteErgebnisse& g = Instanz();
    const std::lock_guard<std::mutex> lock(g.m_mutex);
    g.m_ergebnisse.clear();
    g.m_anzahl = 0;
  }

private:
  static constexpr std::size_t kHoechstens = 1000;  // results kept (a record is some 10 kB)
  static constexpr std::size_t kJeAufbau = 8;       // per layer list (other climates, rows)
  static TGeteilteErgebnisse& Instanz() {
    static TGeteilteErgebnisse g;
    return g;
  }
  std::mutex m_mutex;
  // By the layer list they were made from (the entries hold it, so its address stays theirs).
  std::unordered_map<const TLayerList*, std::vector<std::shared_ptr<const TAufbauErgebnis>>> m_ergebnisse;
  std::size_t m_anzahl = 0;
};

}  // namespace

void VergissGeteilteLayers() {
  TGeteilteLayers::Vergiss();
  TGeteilteErgebnisse::Vergiss();
}

class TBauteilCache {
public:
  // The layers of `memo`, parsed only when the construction's memo differs from the last one;
  // the same list for every memo of the same text (while the shared lists keep it).
  const std::shared_ptr<const TLayerList>& GeteilteLayers(int aufbauID, const QString& memo) {
    TEintrag& e = m_eintraege[aufbauID];
    e.Lauf = m_lauf;
    const bool same = e.Layers && e.Memo.size() == memo.size() &&
                      GleicherText(e.Memo, memo);
    if (!same) {
      e.Layers.reset();
      e.Layers = TGeteilteLayers::Von(memo);  // may raise: the element fails, the entry stays empty
      e.Memo = memo;
    }
    return e.Layers;
  }
  const TLayerList& Layers(int aufbauID, const QString& memo) { return *GeteilteLayers(aufbauID, memo); }
  // Keeps the construction's layers for the next run without reading them.
  void BehalteLayers(int aufbauID) {
    const auto it = m_eintraege.find(aufbauID);
    if (it != m_eintraege.end()) it->second.Lauf = m_lauf;
  }

  unsigned Lauf() const { return m_lauf; }

  // A new run; the kept records are dropped when the project inputs changed.
  void BeginLauf(const TLaufOptionen& optionen) {
    ++m_lauf;
    if (!Gleich(optionen, m_optionen)) Staende.clear();
    m_optionen = optionen;
  }
  // Drops the constructions and shared results no element of the last run used.
  void EndLauf() {
    for (auto it = m_eintraege.begin(); it != m_eintraege.end(); )
      it = it->second.Lauf == m_lauf ? std::next(it) : m_eintraege.erase(it);
    for (auto it = m_geprueft.begin(); it != m_geprueft.end(); )
      it = it->second.Lauf == m_lauf ? std::next(it) : m_geprueft.erase(it);
    m_zuletzt.clear();
  }

  // A shared build-up result as a run of this variant checked it against the sources: once per
  // run, so that the other elements of the build-up take it without asking again.
  struct TGeprueft {
    std::shared_ptr<const TAufbauErgebnis> Ergebnis;  // held, so that its address stays its own
    unsigned Lauf = 0;                                // the run that checked it
    bool Gueltig = false;                             // the sources gave every answer it read
    std::vector<TMaterialWert*> Materialien;
    std::vector<TQNGWert*> QNG;
    TBenutzt Benutzt;
  };
  TGeprueft& Geprueft(const std::shared_ptr<const TAufbauErgebnis>& e) {
    TGeprueft& g = m_geprueft[e.get()];
    if (!g.Ergebnis) g.Ergebnis = e;
    return g;
  }
  // The shared result of these layers an element of this run took last (null: none yet).
  TGeprueft*& Zuletzt(const TLayerList* layers) { return m_zuletzt[layers]; }

  // The entry of a material (life-cycle data set) by its GUID as written; entries stay for the
  // cache's life, so records may point to them.
  TMaterialWert& Material(const QString& guid) { return Eintrag(m_materialien, guid); }
  TQNGWert& QNG(const QString& guid) { return Eintrag(m_qng, guid); }

  // Asks the source once per run and notes a changed answer.
  void Frage(TMaterialWert& m, const IBaustoffQuelle& quelle) {
    if (m.Lauf == m_lauf) return;
    TBSTWerte w;
    Uebernimm(m, quelle.LocateBSTWerte(m.GUID, w), w);
  }
  void Frage(TQNGWert& m, const IQNGMaterialQuelle& quelle) {
    if (m.Lauf == m_lauf) return;
    TQNGMaterialZeile z;
    Uebernimm(m, quelle.LocateQNGGUID(m.GUID, z), z);
  }

  // The records of TBTRechnung::BT, index by index.
  std::vector<TStand> Staende;

private:
  struct TEintrag {
    QString Memo;
    std::shared_ptr<const TLayerList> Layers;  // null until parsed
    unsigned Lauf = 0;
  };
  template <typename TWert>
  static TQuellenWert<TWert>& Eintrag(std::unordered_map<QString, TQuellenWert<TWert>>& map, const QString& guid) {
    auto it = map.find(guid);
    if (it == map.end()) {
      it = map.emplace(guid, TQuellenWert<TWert>{}).first;
      it->second.GUID = guid;
    }
    return it->second;
  }
  template <typename TWert>
  void Uebernimm(TQuellenWert<TWert>& m, bool gefunden, const TWert& wert) {
    if (m.Lauf == 0 || gefunden != m.Gefunden || (gefunden && !Gleich(wert, m.Wert))) {
      m.Gefunden = gefunden;
      m.Wert = gefunden ? wert : TWert{};
      m.Stand = ++m_stand;
    }
    m.Lauf = m_lauf;
  }

  std::unordered_map<int, TEintrag> m_eintraege;
  std::unordered_map<const TAufbauErgebnis*, TGeprueft> m_geprueft;
  std::unordered_map<const TLayerList*, TGeprueft*> m_zuletzt;  // this run's; its entries point into m_geprueft
  std::unordered_map<QString, TMaterialWert> m_materialien;
  std::unordered_map<QString, TQNGWert> m_qng;
  TLaufOptionen m_optionen;
  std::uint64_t m_stand = 0;
  unsigned m_lauf = 0;
};

namespace {

template <typename TWert>
void Protokolliere(TQuellenProtokoll<TWert>* protokoll, TQuellenWert<TWert>& m) {
  if (!protokoll) return;
  for (const auto& p : *protokoll)
    if (p.first == &m) return;
  protokoll->emplace_back(&m, m.Stand);
}

// The answers of a checked shared result (each once) into the protocol of an element.
template <typename TWert>
void ProtokolliereAlle(TQuellenProtokoll<TWert>* protokoll, const std::vector<TQuellenWert<TWert>*>& werte) {
  if (!protokoll->empty()) {
    for (TQuellenWert<TWert>* m : werte) Protokolliere(protokoll, *m);
    return;
  }
  protokoll->reserve(werte.size());
  for (TQuellenWert<TWert>* m : werte) protokoll->emplace_back(m, m->Stand);
}

// Every answer in `protokoll` is still the one the source gives.
template <typename TQuelle, typename TWert>
bool NochAktuell(TBauteilCache& cache, const TQuelle* quelle, const TQuellenProtokoll<TWert>& protokoll) {
  for (const auto& [m, stand] : protokoll) {
    if (!quelle) return false;
    cache.Frage(*m, *quelle);
    if (m->Stand != stand) return false;
  }
  return true;
}

// The materials of a run through the cache: the source is asked once per run and GUID, and the
// answers each record used are noted for the next run.
class TBaustoffeEinmal : public IBaustoffQuelle {
public:
  TBaustoffeEinmal(const IBaustoffQuelle* quelle, TBauteilCache& cache) : m_quelle(quelle), m_cache(cache) {}
  const IBaustoffQuelle* Quelle() const { return m_quelle ? this : nullptr; }
  bool LocateBSTGUID(const QString& guid, TBaustoffZeile& row) const override {
    m_fremd = true;  // an answer the protocol does not cover
    const QString key = guid.toLower();
    auto it = m_gefunden.find(key);
    if (it != m_gefunden.end()) {
      row = it->second;
      return true;
    }
    if (!m_quelle->LocateBSTGUID(guid, row)) return false;
    m_gefunden.emplace(key, row);
    return true;
  }
  bool LocateBSTWerte(const QString& guid, TBSTWerte& werte) const override {
    TMaterialWert& m = m_cache.Material(guid);
    m_cache.Frage(m, *m_quelle);
    Protokolliere(m_protokoll, m);
    if (!m.Gefunden) return false;
    werte = m.Wert;
    return true;
  }
  // The answers a kept record was made from are still the source's.
  bool Aktuell(const TQuellenProtokoll<TBSTWerte>& protokoll) const { return NochAktuell(m_cache, m_quelle, protokoll); }
  // Notes the answers of the next element into `protokoll` (null: none).
  void Protokoll(TQuellenProtokoll<TBSTWerte>* protokoll) {
    m_protokoll = protokoll;
    m_fremd = false;
  }
  bool Fremd() const { return m_fremd; }

private:
  const IBaustoffQuelle* m_quelle;
  TBauteilCache& m_cache;
  TQuellenProtokoll<TBSTWerte>* m_protokoll = nullptr;
  mutable bool m_fremd = false;
  mutable std::unordered_map<QString, TBaustoffZeile> m_gefunden;
};

// The life-cycle data sets of a run through the cache, as the materials.
class TQNGEinmal : public IQNGMaterialQuelle {
public:
  TQNGEinmal(const IQNGMaterialQuelle* quelle, TBauteilCache& cache) : m_quelle(quelle), m_cache(cache) {}
  const IQNGMaterialQuelle* Quelle() const { return m_quelle ? this : nullptr; }
  bool LocateQNGGUID(const QString& guid, TQNGMaterialZeile& row) const override {
    TQNGWert& m = m_cache.QNG(guid);
    m_cache.Frage(m, *m_quelle);
    Protokolliere(m_protokoll, m);
    if (!m.Gefunden) return false;
    row = m.Wert;
    return true;
  }
  bool Aktuell(const TQuellenProtokoll<TQNGMaterialZeile>& protokoll) const {
    return NochAktuell(m_cache, m_quelle, protokoll);
  }
  void Protokoll(TQuellenProtokoll<TQNGMaterialZeile>* protokoll) { m_protokoll = protokoll; }

private:
  const IQNGMaterialQuelle* m_quelle;
  TBauteilCache& m_cache;
  TQuellenProtokoll<TQNGMaterialZeile>* m_protokoll = nullptr;
};

// What one calculation run reads of the tables, looked up once: the fields, the construction row
// of each ID, and the sub-elements and windows of each element in the order of their tables.
class TRechenLauf {
public:
  TRechenLauf(const TBauteilTabellen& tab, const IBaustoffQuelle* baustoffe, const IQNGMaterialQuelle* qng,
              TBauteilCache* cache)
      : Tab(tab), Baustoffe(baustoffe), QNG(qng), Cache(cache) {
    const TMemTable& fl = *tab.CalcFlaechenTabelle;
    const TMemTable& au = *tab.CalcAufbauTabelle;
    fID = FindAny(fl, {"ID"});
    fAufbauID = FindAny(fl, {"AufbauID"});
    fName = FindAny(fl, {"Bauteilname"});
    fFlaeche = FindAny(fl, {"Flaeche"});
    fAusrichtung = FindAny(fl, {"Ausrichtung"});
    fZoneVon = FindAny(fl, {"Zone innen", "Zoneinnen"});
    fZoneZu = FindAny(fl, {"Zone aussen", "Zoneaussen"});
    fNeigung = FindAny(fl, {"Neigung"});
    fMemoUsed = FindAny(fl, {"MemoUsed"});
    fFMemo = FindAny(fl, {"FMemo"});
    fAnetto = FindAny(fl, {"Anetto"});
    fBauteiltyp = FindAny(fl, {"Bauteiltyp"});
    aID = FindAny(au, {"ID"});
    aBauteiltyp = FindAny(au, {"Bauteiltyp"});
    aUWert = FindAny(au, {"UWert"});
    aDrucken = FindAny(au, {"Drucken"});
    aFeuchte = FindAny(au, {"Feuchte"});
    aFeuchte2 = FindAny(au, {"Feuchte13788"});
    aDruckRmin = FindAny(au, {"DruckRmin"});
    aDruckTAV = FindAny(au, {"DruckTAV"});
    aAbsorption = FindAny(au, {"Absorption"});
    aAbstrahlung = FindAny(au, {"Abstrahlung"});
    aAi = FindAny(au, {"Ai"});
    aAa = FindAny(au, {"Aa"});
    aBSTMemo = FindAny(au, {"BSTMemo"});
    aUMemoUsed = FindAny(au, {"UMemoUsed"});
    aBauteilname = FindAny(au, {"Bauteilname"});
    aKkorr = FindAny(au, {"kkorr"});
    aRDIN = FindAny(au, {"RDIN"});
    aRPauschal = FindAny(au, {"RWert pauschal"});
    aUseDeltaUg = FindAny(au, {"UseDeltaUg"});
    aUseDeltaUf = FindAny(au, {"UseDeltaUf"});
    aUseDeltaUr = FindAny(au, {"UseDeltaUr"});
    aDeltaUss = FindAny(au, {"DeltaUss"});
    aD1 = FindAny(au, {"D1"});
    aLamdaf = FindAny(au, {"lamdaf"});
    aAf = FindAny(au, {"Af"});
    aNf = FindAny(au, {"nf"});
    GroupAbzuege();
  }

  // Moves the construction table to the first row with this ID, as Locate does.
  bool LocateAufbau(int id) {
    TMemTable& au = *Tab.CalcAufbauTabelle;
    if (!aID) return au.Locate(QStringLiteral("ID"), id);
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!m_aufbauValid) IndexAufbauten();
      const int row = AufbauZeileVon(id);
      if (row < 0) {
        if (m_aufbauVersion == au.Store().Version) return false;
      } else {
        au.SetRecNo(row + 1);
        if (au.RecNo() == row + 1 && !aID->IsNull() && aID->AsInteger() == id) return true;
      }
      m_aufbauValid = false;  // the rows moved since they were indexed
    }
    return au.Locate(QStringLiteral("ID"), id);
  }

  std::span<const TAbzug> Teilflaechen(int id) const { return m_teilflaechen.Von(id); }
  std::span<const TAbzug> Fenster(int id) const { return m_fenster.Von(id); }
  const std::shared_ptr<const std::vector<TAbzug>>& TeilflaechenListe() const { return m_teilflaechen.Liste(); }
  const std::shared_ptr<const std::vector<TAbzug>>& FensterListe() const { return m_fenster.Liste(); }

  const TBauteilTabellen& Tab;
  const IBaustoffQuelle* Baustoffe;  // null: every element fails
  const IQNGMaterialQuelle* QNG;
  TBauteilCache* Cache;  // null: the layers are parsed for each element
  // The element types: the minimum thermal resistance of a construction that has none of its own.
  const TMemTable* Typen = nullptr;
  TMemField *fID, *fAufbauID, *fName, *fFlaeche, *fAusrichtung, *fZoneVon, *fZoneZu, *fNeigung, *fMemoUsed,
      *fFMemo, *fAnetto, *fBauteiltyp;
  TMemField *aID, *aBauteiltyp, *aUWert, *aDrucken, *aFeuchte, *aFeuchte2, *aDruckRmin, *aDruckTAV,
      *aAbsorption, *aAbstrahlung, *aAi, *aAa, *aBSTMemo, *aUMemoUsed, *aKkorr, *aRDIN, *aRPauschal, *aUseDeltaUg,
      *aUseDeltaUf, *aUseDeltaUr, *aDeltaUss, *aD1, *aLamdaf, *aAf, *aNf, *aBauteilname;

  // The construction row the cursor stands on (AufbauZeileFromTable with the fields looked up).
  TAufbauZeile AufbauZeile() const;

private:
  // The areas taken off each element, in the order of their table, held together.
  class TGruppen {
  public:
    void Reserve(std::size_t n) { m_neu.reserve(n); }
    void Add(int id, TAbzug abzug) { m_neu.push_back({id, std::move(abzug)}); }
    void Fertig() {
      const auto nachID = [](const auto& a, const auto& b) { return a.first < b.first; };
      if (!std::is_sorted(m_neu.begin(), m_neu.end(), nachID)) std::stable_sort(m_neu.begin(), m_neu.end(), nachID);
      m_ids.reserve(m_neu.size());
      auto abzuege = std::make_shared<std::vector<TAbzug>>();
      abzuege->reserve(m_neu.size());
      for (auto& [id, abzug] : m_neu) {
        m_ids.push_back(id);
        abzuege->push_back(std::move(abzug));
      }
      m_abzuege = std::move(abzuege);
      m_neu.clear();
    }
    std::span<const TAbzug> Von(int id) const {
      const auto [von, bis] = std::equal_range(m_ids.begin(), m_ids.end(), id);
      return {m_abzuege->data() + (von - m_ids.begin()), static_cast<std::size_t>(bis - von)};
    }
    // The list the spans of Von point into; a holder keeps them valid after the run.
    const std::shared_ptr<const std::vector<TAbzug>>& Liste() const { return m_abzuege; }

  private:
    std::vector<std::pair<int, TAbzug>> m_neu;
    std::vector<int> m_ids;
    std::shared_ptr<const std::vector<TAbzug>> m_abzuege = std::make_shared<const std::vector<TAbzug>>();
  };

  void IndexAufbauten() {
    const TMemTable& au = *Tab.CalcAufbauTabelle;
    m_aufbauRow.clear();
    m_aufbauRow.reserve(static_cast<std::size_t>(au.RecordCount()));
    for (int r = 0, n = au.RecordCount(); r < n; ++r) {
      const TMemCell& v = WertIn(au.RowValues(r), aID);
      if (!v.IsNull()) m_aufbauRow.emplace_back(v.ToInt(), r);
    }
    // By ID and row, each ID once with its first row.
    if (!std::is_sorted(m_aufbauRow.begin(), m_aufbauRow.end())) std::sort(m_aufbauRow.begin(), m_aufbauRow.end());
    m_aufbauRow.erase(std::unique(m_aufbauRow.begin(), m_aufbauRow.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      m_aufbauRow.end());
    m_aufbauVersion = au.Store().Version;
    m_aufbauValid = true;
  }
  // The first row of a construction ID, -1 when none.
  int AufbauZeileVon(int id) const {
    const auto it = std::lower_bound(m_aufbauRow.begin(), m_aufbauRow.end(), std::pair{id, std::numeric_limits<int>::min()});
    return it != m_aufbauRow.end() && it->first == id ? it->second : -1;
  }

  void GroupAbzuege() {
    if (const TMemTable* lk = Tab.FlaechenLookup) {
      const TMemField *fNr = Feld(*lk, "BauteilNr"), *fName = Feld(*lk, "Bauteilname"), *fA = Feld(*lk, "Flaeche");
      for (int r = 0, n = lk->RecordCount(); r < n; ++r) {
        const TZeile* z = lk->RowValues(r);
        const TMemCell& nr = WertIn(z, fNr);
        if (nr.IsNull()) continue;
        m_teilflaechen.Add(nr.ToInt(), {WertIn(z, fName).ToString(), WertIn(z, fA).ToDouble()});
      }
    }
    if (const TMemTable* fe = Tab.CalcFensterTabelle) {
      const TMemField *fNr = Feld(*fe, "BauteilNr"), *fName = Feld(*fe, "Bauteilname"), *fA = Feld(*fe, "Flaeche"),
                      *fF = Feld(*fe, "Faktor"), *fNo = Feld(*fe, "NoSubA"), *fAuf = Feld(*fe, "AufbauID"),
                      *fStd = Feld(*fe, "UseStandardUw");
      const TMemTable* fa = Tab.CalcFAufbauTabelle;
      std::unordered_map<int, int> faRow;  // window construction ID → its first row
      const TMemField *fFaID = fa ? Feld(*fa, "ID") : nullptr, *fFaTyp = fa ? Feld(*fa, "CalcFlaechenType") : nullptr,
                      *fFaA = fa ? Feld(*fa, "Flaeche") : nullptr;
      bool faIndexed = false;
      m_fenster.Reserve(static_cast<std::size_t>(fe->RecordCount()));
      for (int r = 0, n = fe->RecordCount(); r < n; ++r) {
        const TZeile* z = fe->RowValues(r);
        const TMemCell& nr = WertIn(z, fNr);
        if (nr.IsNull() || WertIn(z, fNo).ToBool()) continue;
        double a = WertIn(z, fA).ToDouble();
        if (WertIn(z, fStd).ToBool() && fa) {
          const TMemCell& auf = WertIn(z, fAuf);
          if (!fFaID || auf.IsNull()) {
            const QVariantList key{auf.Variant()};
            const QVariant typ = fa->Lookup(QStringLiteral("ID"), key, QStringLiteral("CalcFlaechenType"));
            if (!typ.isNull() && typ.toInt() == 2) a = fa->Lookup(QStringLiteral("ID"), key, QStringLiteral("Flaeche")).toDouble();
          } else {
            if (!faIndexed) {
              for (int q = 0, m = fa->RecordCount(); q < m; ++q) {
                const TMemCell& id = WertIn(fa->RowValues(q), fFaID);
                if (!id.IsNull()) faRow.emplace(id.ToInt(), q);
              }
              faIndexed = true;
            }
            const auto it = faRow.find(auf.ToInt());
            if (it != faRow.end()) {
              const TZeile* y = fa->RowValues(it->second);
              const TMemCell& typ = WertIn(y, fFaTyp);
              if (!typ.IsNull() && typ.ToInt() == 2) a = WertIn(y, fFaA).ToDouble();
            }
          }
        }
        const TMemCell& faktor = WertIn(z, fF);
        a *= faktor.IsNull() ? 1 : faktor.ToInt();
        m_fenster.Add(nr.ToInt(), {WertIn(z, fName).ToString(), a});
      }
    }
    m_teilflaechen.Fertig();
    m_fenster.Fertig();
  }

  std::vector<std::pair<int, int>> m_aufbauRow;  // construction ID → its first row, by ID
  std::uint64_t m_aufbauVersion = 0;
  bool m_aufbauValid = false;
  TGruppen m_teilflaechen, m_fenster;
};

// The field readers of a run: a row's values are read in place (TMemTable::CurrentValues) and
// converted as TMemField converts them; a stored double or int is taken as it is (the value
// toDouble or toInt would give).
double Float(const TZeile* z, const TMemField* f, double def = 0) {
  const TMemCell& v = WertIn(z, f);
  if (v.IsNull()) return def;
  if (v.Kind() == TMemCell::kDouble) return v.Double();
  return f->FloatOf(v);
}
int Int(const TZeile* z, const TMemField* f, int def = 0) {
  const TMemCell& v = WertIn(z, f);
  if (v.IsNull()) return def;
  if (v.Kind() == TMemCell::kInt && f->DataType() != ftFloat) return v.Int();
  return f->IntegerOf(v);
}
bool Bool(const TZeile* z, const TMemField* f) { return f && f->BooleanOf(WertIn(z, f)); }
QString Text(const TZeile* z, const TMemField* f) { return f ? f->StringOf(WertIn(z, f)) : QString(); }
// The same of the row a field's table stands on.
const TZeile* ZeileVon(const TMemField* f) { return f ? f->DataSet().CurrentValues() : nullptr; }
double Float(const TMemField* f, double def = 0) { return Float(ZeileVon(f), f, def); }
int Int(const TMemField* f, int def = 0) { return Int(ZeileVon(f), f, def); }

TAufbauZeile TRechenLauf::AufbauZeile() const {
  const TZeile* a = Tab.CalcAufbauTabelle->CurrentValues();
  TAufbauZeile z;
  z.UMemoUsed = Bool(a, aUMemoUsed);
  z.UWert = Float(a, aUWert);
  z.Bauteilname = Text(a, aBauteilname);
  z.Ai = Float(a, aAi);
  z.Aa = Float(a, aAa);
  z.kkorr = Float(a, aKkorr);
  z.RDIN = Float(a, aRDIN);
  // Constructions taken from the library or made by the geometry wizard carry no minimum R: their
  // type's applies (DIN 4108-2 Tabelle 3, as the type table holds it).
  if (z.RDIN <= 0 && Typen && Typen->Active() && Typen->FindField(QStringLiteral("RDIN")) && aBauteiltyp && !aBauteiltyp->IsNull()) {
    const QVariant rdin = Typen->Lookup(QStringLiteral("Nr."), {aBauteiltyp->AsInteger()}, QStringLiteral("RDIN"));
    if (rdin.isValid() && !rdin.isNull()) z.RDIN = rdin.toDouble();
  }
  z.RWertPauschal = Float(a, aRPauschal);
  z.BSTMemo = Text(a, aBSTMemo);
  z.hasDeltaU = aUseDeltaUg != nullptr;
  z.UseDeltaUg = Bool(a, aUseDeltaUg);
  z.UseDeltaUf = Bool(a, aUseDeltaUf);
  z.UseDeltaUr = Bool(a, aUseDeltaUr);
  z.DeltaUss = Int(a, aDeltaUss);
  z.D1 = Float(a, aD1);
  z.lamdaf = Float(a, aLamdaf);
  z.Af = Float(a, aAf);
  z.nf = Float(a, aNf);
  z.Bauteiltyp = Int(a, aBauteiltyp);
  SurfaceResistancesOfType(z, Typen);
  return z;
}

// What the element the element table stands on and its construction give the calculation; moves
// the construction table to the construction.
TEingaben LeseEingaben(TRechenLauf& lauf, const TBauteilKontext& k, bool useFMemo) {
  TEingaben in;
  const TZeile* e = lauf.Tab.CalcFlaechenTabelle->CurrentValues();
  in.Name = Text(e, lauf.fName);
  in.ID = Int(e, lauf.fID);
  in.AufbauID = Int(e, lauf.fAufbauID);
  in.Flaeche = Float(e, lauf.fFlaeche);
  in.Ausrichtung = Int(e, lauf.fAusrichtung);
  in.ZoneVon = Int(e, lauf.fZoneVon);
  in.ZoneZu = Int(e, lauf.fZoneZu);
  in.Neigung = Float(e, lauf.fNeigung);
  in.MitFMemo = useFMemo && Bool(e, lauf.fMemoUsed);
  if (in.MitFMemo) {
    in.FMemo = Text(e, lauf.fFMemo);
    in.Parameter = k.ParameterListe;
  }
  in.AufbauDa = lauf.LocateAufbau(in.AufbauID);
  if (!in.AufbauDa) return in;
  const TZeile* a = lauf.Tab.CalcAufbauTabelle->CurrentValues();
  in.Drucken = Bool(a, lauf.aDrucken);
  in.Feuchte = Bool(a, lauf.aFeuchte);
  in.Feuchte2 = Bool(a, lauf.aFeuchte2);
  in.DruckRmin = Bool(a, lauf.aDruckRmin);
  in.DruckTAV = Bool(a, lauf.aDruckTAV);
  in.Absorption = Float(a, lauf.aAbsorption);
  in.Abstrahlung = Float(a, lauf.aAbstrahlung);
  in.Zeile = lauf.AufbauZeile();
  return in;
}

// The element's own part of its record: what it is, its name and the derivation of its net area
// from the memo lines, sub-elements and windows. Its values take no part in the build-up
// calculation, so a build-up result serves every element of the same build-up.
void SetzeElement(const TRechenLauf& lauf, const TEingaben& in, TBTDaten& bt, bool* flaechenHerleitung) {
  bt.ID = in.ID;
  bt.AufbauID = in.AufbauID;
  bt.Name = CutText(in.Name, 80);
  bt.Flaeche = static_cast<float>(in.Flaeche);
  bt.Ori = static_cast<std::uint16_t>(in.Ausrichtung);
  bt.ZoneVon = in.ZoneVon;
  bt.ZoneZu = in.ZoneZu;
  bt.Neig = static_cast<float>(in.Neigung);
  bt.Drucken = in.Drucken;
  bt.DruckRmin = in.DruckRmin;
  bt.Absorp = static_cast<float>(in.Absorption);
  bt.Abstrahl = static_cast<float>(in.Abstrahlung);

  // Area derivation: memo lines, then the sub-elements and windows.
  bt.TAnz = 0;
  if (in.MitFMemo) ReadFlaechenMemo(in.FMemo, &in.Parameter, bt);
  const auto teile = lauf.Teilflaechen(in.ID);
  const auto fenster = lauf.Fenster(in.ID);
  if (!teile.empty() || !fenster.empty()) {
    // The lines' texts are allocated once (a gross-area line, then one line for each).
    const std::size_t zeilen =
        std::min<std::size_t>(static_cast<std::size_t>(bt.TAnz) + 1 + teile.size() + fenster.size(), btlimits::kFlaechenZeilen);
    bt.TBez.reserve(zeilen);
    bt.TFormel.reserve(zeilen);
    bt.TWerte[4].reserve(zeilen);
  }
  double flaeche = bt.Flaeche;
  for (const TAbzug& t : teile) {
    if (!AddAbzugZeile(bt, t.Name, t.Flaeche, QStringLiteral("(Siehe opake Bauteile)"))) break;
    flaeche -= t.Flaeche;
    bt.Flaeche = static_cast<float>(flaeche);
  }
  double feFlaeche = 0;
  for (const TAbzug& f : fenster) {
    if (!AddAbzugZeile(bt, f.Name, f.Flaeche, QStringLiteral("(Siehe transparente Bauteile)"))) break;
    flaeche -= f.Flaeche;
    feFlaeche += f.Flaeche;
    bt.Flaeche = static_cast<float>(flaeche);
    bt.FeFlaeche = static_cast<float>(feFlaeche);
  }
  if (std::fabs(bt.Flaeche) < 0.00001) bt.Flaeche = 0;
  bt.TAnz = static_cast<std::int8_t>(bt.TAnz - 1);
  if (flaechenHerleitung) *flaechenHerleitung = true;
}

// A build-up result without the element's own part: the values SetzeElement writes are the
// defaults of a fresh record.
void OhneElement(TBTDaten& bt) {
  bt.ID = bt.AufbauID = 0;
  bt.Name.clear();
  bt.Flaeche = bt.FeFlaeche = 0;
  bt.Ori = 0;
  bt.ZoneVon = bt.ZoneZu = 0;
  bt.Neig = bt.Absorp = bt.Abstrahl = 0;
  bt.Drucken = bt.DruckRmin = false;
  bt.TAnz = 0;
  bt.TBez = {};
  bt.TFormel = {};
  bt.TWerte = {};
  bt.Rechenstand = 0;
}

// The element's name, or the construction's for an element without one (as the build-up
// calculation names it).
void NameOhneElementName(const TEingaben& in, TBTDaten& bt) {
  if (!in.Zeile.bBibliothek && bt.Name.isEmpty()) bt.Name = CutText(in.Zeile.Bauteilname, 80);
}

// `bt` is a fresh record when `frisch` (the record is large: clearing it twice costs). `roh`
// receives the unrounded U-value.
double CalcBTDatenAus(TRechenLauf& lauf, const TEingaben& in, TBTDaten& bt, const TAufbauOptionen& optionen,
                      bool* flaechenHerleitung, bool frisch, double* roh = nullptr) {
  if (flaechenHerleitung) *flaechenHerleitung = false;
  if (!lauf.Baustoffe) throw EInternException("Interner Fehler: Tabellen oder Baustoffe fehlen in CalcBTDaten");
  if (!frisch) bt = TBTDaten{};
  if (!in.AufbauDa)
    throw ECalcException(QStringLiteral("Bauteil ") + Quoted(in.Name) +
                         QStringLiteral(": Es wurde kein gültiger Bauteilaufbau zugeordnet!"));
  SetzeElement(lauf, in, bt, flaechenHerleitung);
  // The construction row's values the build-up calculation starts from.
  bt.Feuchte = in.Feuchte;
  bt.Feuchte2 = in.Feuchte2;
  bt.DruckTAV = in.DruckTAV;
  bt.Ai = static_cast<float>(in.Zeile.Ai);
  bt.Aa = static_cast<float>(in.Zeile.Aa);

  // The build-up.
  TAufbauOptionen opt = optionen;
  opt.Layers.clear();
  if (lauf.Cache && in.Zeile.UMemoUsed) opt.MemoLayers = &lauf.Cache->Layers(in.AufbauID, in.Zeile.BSTMemo);
  const double u = CalcAufbau(in.Zeile, bt, opt, *lauf.Baustoffe, lauf.QNG);
  if (roh) *roh = u;
  // The element's U-value is the construction's value rounded to two decimals (halves to the even
  // neighbour): it is what the construction row stores and shows, what the calculation run hands to
  // the kernel for the construction and the element, and what the reports print. Rounded from the
  // unrounded double, so that the single-precision record cannot move a value across a half.
  bt.UWert = static_cast<float>(RoundUWert(u));
  return RoundUWert(u);
}

}  // namespace

double CalcBTDaten(const TBauteilTabellen& tab, TBTDaten& bt, const TBauteilKontext& k, const TAufbauOptionen& optionen,
                   bool useFMemo, bool* flaechenHerleitung) {
  if (flaechenHerleitung) *flaechenHerleitung = false;
  if (!tab.CalcFlaechenTabelle || !tab.CalcAufbauTabelle || !k.Baustoffe)
    throw EInternException("Interner Fehler: Tabellen oder Baustoffe fehlen in CalcBTDaten");
  TRechenLauf lauf(tab, k.Baustoffe, k.QNG, nullptr);
  lauf.Typen = k.Typen;
  const TEingaben in = LeseEingaben(lauf, k, useFMemo);
  return CalcBTDatenAus(lauf, in, bt, optionen, flaechenHerleitung, false);
}

namespace {

// Puts the records of the last run where the elements now stand (by ID), when the order changed;
// the others become fresh records.
// Returns for each record whether it is freshly made.
std::vector<bool> OrdneRecords(TBTRechnung& rechnung, std::vector<TStand>& staende, const TMemTable& fl, const TMemField* fID) {
  auto& bt = rechnung.BT;
  const std::size_t n = static_cast<std::size_t>(fl.RecordCount());
  std::vector<int> ids(n, 0);
  const int c = fID ? fID->Index() : -1;
  bool gleich = bt.size() == n;
  for (std::size_t r = 0; r < n; ++r) {
    if (c >= 0) ids[r] = fl.RowCell(static_cast<int>(r), c).ToInt();
    if (gleich && bt[r].ID != ids[r]) gleich = false;
  }
  staende.resize(bt.size());
  std::vector<bool> frisch(n, false);
  if (gleich) return frisch;
  if (bt.empty()) {
    // A first run: the records are made as the elements are calculated (a record taken from a
    // shared result as its copy; the record is large).
    bt.reserve(n);
    staende.assign(n, TStand{});
    frisch.assign(n, true);
    return frisch;
  }
  std::unordered_map<int, std::size_t> alt;
  for (std::size_t j = 0; j < bt.size(); ++j)
    if (bt[j].Rechenstand != 0) alt.emplace(bt[j].ID, j);
  std::vector<TBTDaten> neu(n);
  std::vector<TStand> neuStaende(n);
  for (std::size_t r = 0; r < n; ++r) {
    const auto it = alt.find(ids[r]);
    if (it == alt.end()) {
      frisch[r] = true;
      continue;
    }
    neu[r] = std::move(bt[it->second]);
    neuStaende[r] = std::move(staende[it->second]);
    alt.erase(it);
  }
  bt.swap(neu);
  staende.swap(neuStaende);
  return frisch;
}

}  // namespace

namespace {

// A shared result of the element's build-up made from the same inputs, whose answers the sources
// still give, as this run checked it; null when there is none.
bool PasstZuZeile(const TAufbauErgebnis& e, const TEingaben& in) {
  return GleicheRechnung(e.Zeile, in.Zeile) && e.Feuchte == in.Feuchte && e.Feuchte2 == in.Feuchte2;
}
bool PasstZu(const TAufbauErgebnis& e, const TEingaben& in, const TLaufOptionen& optionen) {
  return PasstZuZeile(e, in) && Gleich(e.Optionen, optionen);
}

const TBauteilCache::TGeprueft* FindeErgebnis(TBauteilCache& cache, const TLayerList& layers, const TEingaben& in,
                                              const TLaufOptionen& optionen, const IBaustoffQuelle& baustoffe,
                                              const IQNGMaterialQuelle* qng) {
  // Mostly the result the element before with these layers took (the sources' answers it read
  // were checked in this run); any valid result of the same inputs is the same record.
  TBauteilCache::TGeprueft*& zuletzt = cache.Zuletzt(&layers);
  // (It was taken in this run, so it was made with this run's options.)
  if (zuletzt && zuletzt->Lauf == cache.Lauf() && zuletzt->Gueltig && PasstZuZeile(*zuletzt->Ergebnis, in))
    return zuletzt;
  for (auto& e : TGeteilteErgebnisse::Kandidaten(&layers)) {
    if (!PasstZu(*e, in, optionen)) continue;
    TBauteilCache::TGeprueft& g = cache.Geprueft(e);
    if (g.Lauf != cache.Lauf()) {
      g.Lauf = cache.Lauf();
      g.Gueltig = true;
      g.Materialien.clear();
      g.QNG.clear();
      g.Benutzt.reset();
      for (const auto& [guid, wert] : e->Materialien) {
        TMaterialWert& m = cache.Material(guid);
        cache.Frage(m, baustoffe);
        g.Materialien.push_back(&m);
        if (!m.Gefunden || !Gleich(m.Wert, wert)) {
          g.Gueltig = false;
          break;
        }
      }
      for (const auto& [guid, gefunden, zeile] : e->QNG) {
        if (!g.Gueltig || !qng) {
          g.Gueltig = false;
          break;
        }
        TQNGWert& q = cache.QNG(guid);
        cache.Frage(q, *qng);
        g.QNG.push_back(&q);
        g.Gueltig = q.Gefunden == gefunden && (!gefunden || Gleich(q.Wert, zeile));
      }
      // The materials it used are the ones just checked, without looking them up again.
      std::vector<TMaterialWert*> benutzt;
      for (const auto& [guid, stelle] : e->Benutzt) {
        TMaterialWert* m = stelle >= 0 && static_cast<std::size_t>(stelle) < g.Materialien.size()
                               ? g.Materialien[static_cast<std::size_t>(stelle)]
                               : &cache.Material(guid);
        if (std::find(benutzt.begin(), benutzt.end(), m) == benutzt.end()) benutzt.push_back(m);
      }
      g.Benutzt = std::make_shared<const std::vector<TMaterialWert*>>(std::move(benutzt));
    }
    if (g.Gueltig) {
      zuletzt = &g;
      return &g;
    }
  }
  return nullptr;
}

// Shares the build-up result of an element just calculated, with the answers it read.
void MerkeErgebnis(const std::shared_ptr<const TLayerList>& layers, const TEingaben& in, const TLaufOptionen& optionen,
                   const TStand& stand, const std::vector<QString>& notiert, const TBTDaten& bt, double u) {
  for (const auto& [m, wertStand] : stand.Materialien)
    if (!m->Gefunden) return;
  auto e = std::make_shared<TAufbauErgebnis>(bt);
  for (const auto& [m, wertStand] : stand.Materialien) e->Materialien.emplace_back(m->GUID, m->Wert);
  for (const auto& [q, wertStand] : stand.QNG) e->QNG.emplace_back(q->GUID, q->Gefunden, q->Wert);
  e->Layers = layers;
  e->Zeile = in.Zeile;
  e->Zeile.BSTMemo.clear();  // the layers stand for it
  e->Feuchte = in.Feuchte;
  e->Feuchte2 = in.Feuchte2;
  e->Optionen = optionen;
  for (const QString& guid : notiert) {
    if (std::any_of(e->Benutzt.begin(), e->Benutzt.end(), [&guid](const auto& b) { return b.first == guid; })) continue;
    const auto it = std::find_if(e->Materialien.begin(), e->Materialien.end(), [&guid](const auto& m) { return m.first == guid; });
    e->Benutzt.emplace_back(guid, it == e->Materialien.end() ? -1 : static_cast<int>(it - e->Materialien.begin()));
  }
  OhneElement(e->Record);
  e->U = u;
  TGeteilteErgebnisse::Merke(std::move(e));
}

}  // namespace

void CalcBauteile(TBTRechnung& rechnung, const TBauteilTabellen& tab, const TBauteilKontext& k) {
  if (!tab.CalcFlaechenTabelle || !tab.CalcAufbauTabelle)
    throw EInternException("Interner Fehler: Tabellen fehlen in CalcBauteile");
  TMemTable& fl = *tab.CalcFlaechenTabelle;
  TMemTable& au = *tab.CalcAufbauTabelle;
  TControlsGuard guard({tab.FlaechenTabelle, tab.FensterTabelle, &fl, &au, tab.FlaechenLookup});
  if (k.UsedBaustoffe) k.UsedBaustoffe->clear();
  const TBookmark aufbauMark = au.GetBookmark();

  TAufbauOptionen opt;
  opt.DiffKlima = k.DiffKlima;
  opt.DiffKlima2 = k.DiffKlima2;
  opt.bBestand = k.Aenderung;
  opt.UsedBaustoffe = k.UsedBaustoffe;
  QSet<QString> usedIndex;
  opt.UsedBaustoffeIndex = &usedIndex;
  opt.LCAVersion = k.LCAVersion;

  ++rechnung.Stand;
  if (!rechnung.Cache) rechnung.Cache = std::make_shared<TBauteilCache>();
  TBauteilCache& cache = *rechnung.Cache;
  TLaufOptionen laufOptionen;
  laufOptionen.DiffKlima = opt.DiffKlima;
  laufOptionen.DiffKlima2 = opt.DiffKlima2;
  laufOptionen.Bestand = opt.bBestand;
  laufOptionen.LCAVersion = opt.LCAVersion;
  laufOptionen.MitQNG = k.QNG != nullptr;
  cache.BeginLauf(laufOptionen);
  TBaustoffeEinmal baustoffe(k.Baustoffe, cache);
  TQNGEinmal qng(k.QNG, cache);
  fl.SortOn(QStringLiteral("Bauteilname"));
  TRechenLauf lauf(tab, baustoffe.Quelle(), qng.Quelle(), &cache);
  lauf.Typen = k.Typen;
  std::vector<TStand>& staende = cache.Staende;
  const std::vector<bool> frisch = OrdneRecords(rechnung, staende, fl, lauf.fID);
  const std::size_t n = frisch.size();
  // Every element has its record, also when the loop ends early.
  struct TAlleRecords {
    TBTRechnung& rechnung;
    std::size_t n;
    ~TAlleRecords() {
      if (rechnung.BT.size() < n) rechnung.BT.resize(n);
      ++rechnung.Stand;
    }
  } alleRecords{rechnung, n};
  size_t i = 0;
  for (fl.First(); !fl.Eof() && i < n; fl.Next(), ++i) {
    // The element's record; made here when the first run has not made it yet.
    auto record = [&]() -> TBTDaten& {
      if (rechnung.BT.size() == i) rechnung.BT.emplace_back();
      return rechnung.BT[i];
    };
    const TBTDaten* alt = i < rechnung.BT.size() ? &rechnung.BT[i] : nullptr;
    TStand& stand = staende[i];
    TEingaben in = LeseEingaben(lauf, k, true);
    const int id = in.ID;
    bool flaecheOk = false, ok = true;
    QString fehler;
    // The record of the last run stays when everything it was made from is the same.
    if (lauf.Baustoffe && stand.Rechenstand != 0 && alt && alt->Rechenstand == stand.Rechenstand && alt->ID == id &&
        Gleich(in, stand.Eingaben) && Gleich(lauf.Teilflaechen(id), stand.Teilflaechen) &&
        Gleich(lauf.Fenster(id), stand.Fenster) && baustoffe.Aktuell(stand.Materialien) && qng.Aktuell(stand.QNG)) {
      for (TMaterialWert* m : Liste(stand.Benutzt))
        if (m->Notiert != cache.Lauf()) {  // a second time changes nothing
          NoteUsedBaustoff(opt, m->GUID);
          m->Notiert = cache.Lauf();
        }
      if (in.Zeile.UMemoUsed) cache.BehalteLayers(in.AufbauID);
      flaecheOk = true;
    } else {
      stand = TStand{};
      baustoffe.Protokoll(&stand.Materialien);
      qng.Protokoll(&stand.QNG);
      std::vector<QString> benutzt;
      opt.NotedBaustoffe = &benutzt;
      // The result of the same build-up with the same inputs, made before in this run or in
      // another variant or project, serves when the sources still give the answers it read.
      std::shared_ptr<const TLayerList> layers;
      if (lauf.Baustoffe && in.AufbauDa && in.Zeile.UMemoUsed && !in.DruckTAV) {
        try {
          layers = cache.GeteilteLayers(in.AufbauID, in.Zeile.BSTMemo);
        } catch (const std::exception&) {
          // the calculation below fails the same way, after the area derivation
        }
      }
      const TBauteilCache::TGeprueft* geteilt =
          layers ? FindeErgebnis(cache, *layers, in, laufOptionen, *k.Baustoffe, k.QNG) : nullptr;
      bool fertig = false;
      if (geteilt) {
        try {
          if (rechnung.BT.size() == i)
            rechnung.BT.push_back(geteilt->Ergebnis->Record);
          else
            rechnung.BT[i] = geteilt->Ergebnis->Record;
          TBTDaten& bt = rechnung.BT[i];
          SetzeElement(lauf, in, bt, &flaecheOk);
          NameOhneElementName(in, bt);
          bt.UWert = static_cast<float>(RoundUWert(geteilt->Ergebnis->U));
          // The answers it read, for the next run's check of this record.
          ProtokolliereAlle(&stand.Materialien, geteilt->Materialien);
          ProtokolliereAlle(&stand.QNG, geteilt->QNG);
          for (TMaterialWert* m : Liste(geteilt->Benutzt))
            if (m->Notiert != cache.Lauf()) {  // a second time changes nothing
              NoteUsedBaustoff(opt, m->GUID);
              m->Notiert = cache.Lauf();
            }
          fertig = true;
        } catch (const std::exception&) {
          // the calculation below fails the same way
        }
      }
      double u = 0;
      if (!fertig) {
        try {
          const bool sauber = (frisch[i] || rechnung.BT.size() == i) && !geteilt;
          CalcBTDatenAus(lauf, in, record(), opt, &flaecheOk, sauber, &u);
        } catch (const std::exception& e) {
          ok = false;
          fehler = ExceptionText(e);
        }
      }
      baustoffe.Protokoll(nullptr);
      qng.Protokoll(nullptr);
      opt.NotedBaustoffe = nullptr;
      TBTDaten& bt = record();
      if (ok && !fertig && layers && !baustoffe.Fremd()) MerkeErgebnis(layers, in, laufOptionen, stand, benutzt, bt, u);
      // Kept for the next run unless its making had effects beyond the record (the messages of
      // the moisture proofs) or read what the protocol does not cover.
      if (ok && !in.DruckTAV && !baustoffe.Fremd()) {
        stand.TeilflaechenListe = lauf.TeilflaechenListe();
        stand.Teilflaechen = lauf.Teilflaechen(id);
        stand.FensterListe = lauf.FensterListe();
        stand.Fenster = lauf.Fenster(id);
        if (fertig) {
          stand.Benutzt = geteilt->Benutzt;
        } else {
          std::vector<TMaterialWert*> liste;
          for (const QString& guid : benutzt) {
            TMaterialWert* m = &cache.Material(guid);
            if (std::find(liste.begin(), liste.end(), m) == liste.end()) liste.push_back(m);
          }
          stand.Benutzt = std::make_shared<const std::vector<TMaterialWert*>>(std::move(liste));
        }
        stand.Rechenstand = bt.Rechenstand = NeuerRechenstand();
        stand.Eingaben = std::move(in);  // below, only its numbers and flags are read
      } else {
        stand = TStand{};
      }
    }
    TBTDaten& bt = record();
    bt.ID = id;
    const bool aufbauDa = in.AufbauDa;
    if (!ok) {
      // Keep the construction's previous U-value, marked as not usable.
      const QString& name = in.Name;
      bt.bUngueltig = true;
      bt.Fehler = fehler;
      if (bt.Name.isEmpty()) bt.Name = CutText(name, 80);
      bt.AufbauID = in.AufbauID;
      bt.UWert = aufbauDa ? static_cast<float>(Float(lauf.aUWert)) : 0.0f;
      MOut(3, fehler.contains(Quoted(name)) ? fehler : QStringLiteral("Bauteil ") + Quoted(name) + QStringLiteral(": ") + fehler);
    }
    // The net area is always written: the derived one, or 0 when the derivation did not finish
    // (no construction), so no stale area of an earlier construction survives.
    SetIfDifferent(fl, lauf.fAnetto, flaecheOk ? AlsDouble(bt.Flaeche) : 0.0);
    if (aufbauDa) {
      SetIfDifferent(fl, lauf.fBauteiltyp, Int(lauf.aBauteiltyp));
      if (ok) SetIfDifferent(au, lauf.aUWert, AlsDouble(bt.UWert));
    }
  }
  cache.EndLauf();
  // These writes are no user changes.
  fl.CheckPoint();
  if (tab.FensterTabelle)
    tab.FensterTabelle->CheckPoint();
  else if (tab.CalcFensterTabelle)
    tab.CalcFensterTabelle->CheckPoint();
  if (tab.FlaechenTabelle) tab.FlaechenTabelle->Refresh();
  if (tab.FlaechenLookup) tab.FlaechenLookup->Refresh();
  if (aufbauMark) au.GotoBookmark(aufbauMark);
}

void CalcBauteile2(const TBauteilTabellen& tab, int aufbauID) {
  if (!tab.CalcFlaechenTabelle || !tab.CalcAufbauTabelle) return;
  TMemTable& fl = *tab.CalcFlaechenTabelle;
  TMemTable& au = *tab.CalcAufbauTabelle;
  TControlsGuard guard({tab.FlaechenTabelle, &fl});
  if (!au.Locate(QStringLiteral("ID"), aufbauID)) {
    MOut(1, QStringLiteral("Interner Fehler: Aufbau in CalcBauteile2 nicht gefunden"));
    return;
  }
  const int typ = Int(au, {"Bauteiltyp"});
  for (fl.First(); !fl.Eof(); fl.Next())
    if (Int(fl, {"AufbauID"}) == aufbauID) SetIfDifferent(fl, "Bauteiltyp", typ);
  if (tab.FlaechenTabelle) tab.FlaechenTabelle->Refresh();
}

void PruefeBTRechnung(const TBTRechnung& rechnung) {
  for (const auto& bt : rechnung.BT)
    if (bt.ID != 0 && bt.bUngueltig)
      throw ECalcException(QStringLiteral("Bauteil ") + Quoted(bt.Name.isEmpty() ? QString::number(bt.ID) : bt.Name) +
                           QStringLiteral(": Der U-Wert konnte nicht berechnet werden. ") + bt.Fehler);
}

TBTRechnung& TBTRechnungen::Slot(int v) { return const_cast<TBTRechnung&>(std::as_const(*this).Slot(v)); }
const TBTRechnung& TBTRechnungen::Slot(int v) const {
  if (v < 0 || v >= kSlots) throw EInternException(QStringLiteral("Interner Fehler: Variante %1 ungültig").arg(v));
  return m_slots[static_cast<size_t>(v)];
}

std::ptrdiff_t TBTRechnungen::Position(int v, int wert, bool aufbau) const {
  const std::vector<TBTDaten>& bt = Slot(v).BT;
  auto key = [aufbau](const TBTDaten& r) { return aufbau ? r.AufbauID : r.ID; };
  TIndex& x = m_index[static_cast<size_t>(v)];
  if (!x.Gemacht || x.Stand != Slot(v).Stand || x.Daten != bt.data() || x.Anzahl != bt.size()) {
    x.NachID.clear();
    x.NachAufbau.clear();
    for (std::size_t i = 0; i < bt.size(); ++i) {
      x.NachID.emplace(bt[i].ID, i);  // keeps the first
      x.NachAufbau.emplace(bt[i].AufbauID, i);
    }
    x.Stand = Slot(v).Stand;
    x.Daten = bt.data();
    x.Anzahl = bt.size();
    x.Gemacht = true;
  }
  const auto& map = aufbau ? x.NachAufbau : x.NachID;
  const auto it = map.find(wert);
  if (it != map.end() && key(bt[it->second]) == wert) return static_cast<std::ptrdiff_t>(it->second);
  // Not in the index, or a record changed without a new Stand: the search as it always was (an
  // index that missed a record is made again).
  for (std::size_t i = 0; i < bt.size(); ++i)
    if (key(bt[i]) == wert) {
      x.Gemacht = false;
      return static_cast<std::ptrdiff_t>(i);
    }
  return -1;
}

const TBTDaten& TBTRechnungen::BTRechnung(int v, int id) const {
  const std::ptrdiff_t i = Position(v, id, false);
  if (i < 0)
    throw EInternException(QStringLiteral("Interner Fehler: ID ") + QString::number(id) +
                           QStringLiteral(" in GetBTRechnung nicht gefunden!"));
  return Slot(v).BT[static_cast<size_t>(i)];
}

int TBTRechnungen::GetBTIndex(int v, int id, const std::function<void()>& recalc) {
  std::ptrdiff_t i = Position(v, id, false);
  if (i < 0 && recalc) {
    recalc();
    i = Position(v, id, false);
  }
  if (i < 0) throw EInternException("Interner Fehler: ID in GetBTIndex nicht gefunden!");
  return static_cast<int>(i);
}

const TBTDaten* TBTRechnungen::BTAufbau(int v, int aufbauID) const {
  const std::ptrdiff_t i = Position(v, aufbauID, true);
  return i < 0 ? nullptr : &Slot(v).BT[static_cast<size_t>(i)];
}

TBTDaten TBTRechnungen::GetBTAufbau(int v, int aufbauID) const {
  if (const TBTDaten* bt = BTAufbau(v, aufbauID)) return *bt;
  TBTDaten none;
  none.ID = -1;
  return none;
}

void TBTRechnungen::SetBTRechnung(int v, int index, const TBTDaten& bt) {
  TBTRechnung& r = Slot(v);
  if (index < 0 || static_cast<size_t>(index) >= r.BT.size())
    throw EInternException(QStringLiteral("Interner Fehler: Index %1 in SetBTRechnung ungültig").arg(index));
  r.BT[static_cast<size_t>(index)] = bt;
  ++r.Stand;
}

void TBTRechnungen::DeleteBTRechnung(int v, int id) {
  const std::ptrdiff_t i = Position(v, id, false);
  if (i < 0) throw EInternException("Interner Fehler: ID in GetBTRechnung nicht gefunden!");
  TBTRechnung& r = Slot(v);
  r.BT[static_cast<size_t>(i)].ID = 0;
  ++r.Stand;
}

int GetBTDatenIndex(const std::vector<TPBTDaten>& btDaten, int id) {
  for (size_t i = 0; i < btDaten.size(); ++i)
    if (btDaten[i].ID == id) return static_cast<int>(i);
  throw EInternException(QStringLiteral("Interner Fehler: ID ") + QString::number(id) +
                         QStringLiteral(" in GetBTDaten nicht gefunden!"));
}
