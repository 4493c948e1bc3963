// CalcBauteile of a variant with 500 elements, each with its own construction of 8 layers (one of
// them an inhomogeneous batten layer) and one window inside it, against the build-up arithmetic
// alone (CalcAufbau of the same 500 constructions with their layers already parsed).
// BM_CalcBauteile500 recalculates the unchanged variant (the run before left its records);
// BM_CalcBauteile500NachEdit recalculates after the area of one element changed, as on every
// keystroke in the element grid; BM_CalcBauteile500Erstlauf is the first calculation after loading
// (or after an edit of a material every construction uses); BM_CalcBauteile500WeitereVariante the
// first calculation of a further variant with the same constructions. The 500 constructions have
// 100 different build-ups (five constructions each); BM_CalcBauteile500ErstlaufVerschieden is the
// first run over 500 different ones. These memos are the ones the build-up editor writes (about
// 11 900 characters each: pretty-printed, every life-cycle field); a construction taken from the
// delivered library keeps the library's one-line memo (about 170 characters a layer, here some
// 1 400): the cases ...Bibliothek run the same build-ups with memos in that form. In the cases
// ...Geladen the constructions are read as the loader reads a saved project (equal memos then
// share one string); elsewhere each memo is a string of its own, as made one by one.
// BM_TextMenge1000GleicheLaenge: telling apart 1000 memos of one length that differ in one place
// each, the worst case of the memo look-up.
//   build/relwithdebinfo/bench/bench_CalcBauteileBench
#include <benchmark/benchmark.h>

#include "BenchRatio.h"

#include <QMap>

#include "components/physics/BauteilRechnung.h"
#include "components/physics/TextMenge.h"
#include "components/physics/TextSchluessel.h"
#include "memtable/MemCsv.h"
#include "memtable/MemTable.h"

namespace {

// A library-style GUID standing for one of the bench's material names.
QString BibliothekGUID(const QString& name) {
  const QByteArray hex = name.toUtf8().toHex().toUpper().leftJustified(12, '0');
  return QStringLiteral("{5B1C7E2A-0D3F-5A41-9C6E-%1}").arg(QString::fromLatin1(hex));
}

class TBenchBaustoffe : public IBaustoffQuelle {
public:
  TBenchBaustoffe() {
    const struct {
      const char* guid;
      double lamda, rho, c;
      int mu;
    } rows[] = {{"putz", 0.7, 1400, 1, 10}, {"ks", 0.99, 1800, 1, 25}, {"mw", 0.035, 30, 1, 1},
                {"holz", 0.13, 500, 1.6, 40}, {"osb", 0.13, 650, 1.7, 200}, {"eps", 0.035, 20, 1.5, 50},
                {"render", 0.87, 1800, 1, 15}};
    for (const auto& r : rows) {
      TBaustoffZeile z;
      z.GUID = QString::fromUtf8(r.guid);
      z.Baustoff = z.GUID;
      z.Waermeleitfaehigkeit = r.lamda;
      z.Dichte = r.rho;
      z.Waermekapazitaet = r.c;
      z.Diffusionmin = z.Diffusionmax = r.mu;
      m_rows[z.GUID] = z;
      // The same material under a GUID as the library writes it.
      z.GUID = BibliothekGUID(z.GUID).toLower();
      m_rows[z.GUID] = z;
    }
  }
  bool LocateBSTGUID(const QString& guid, TBaustoffZeile& row) const override {
    auto it = m_rows.find(guid.toLower());
    if (it == m_rows.end()) return false;
    row = *it;
    return true;
  }

private:
  QMap<QString, TBaustoffZeile> m_rows;
};

TLayerData Layer(const char* guid, float d, const char* batten = nullptr) {
  TLayerData l;
  l.Dicke = d;
  l.BSTData[0].GUID = QString::fromUtf8(guid);
  if (batten) {
    l.Typ = ltInhomogenSenkrecht;
    l.Breite = 60;
    l.Abstand = 625;
    l.BSTData[1].GUID = QString::fromUtf8(batten);
  }
  return l;
}

void Define(TMemTable& t, std::initializer_list<std::pair<const char*, TFieldType>> fields) {
  for (const auto& f : fields) t.AddFieldDef(TMemFieldDef(QString::fromUtf8(f.first), f.second));
  t.CreateTable();
}

constexpr int kElements = 500;

TLayerList BenchLayers(int i, bool verschieden = false) {
  const float eps = verschieden ? 40.0f + static_cast<float>(i) / 10 : 40.0f + static_cast<float>(i % 100);
  return {Layer("putz", 15), Layer("ks", 175), Layer("mw", 60, "holz"), Layer("osb", 15),
          Layer("eps", eps), Layer("render", 5), Layer("putz", 5), Layer("render", 3)};
}

// The layers as a memo of the delivered component library: one line, no life-cycle data.
QString BibliothekMemo(const TLayerList& layers) {
  QStringList items;
  for (const TLayerData& l : layers) {
    auto guid = [](const TBSTData& e) { return e.GUID.isEmpty() ? QString() : BibliothekGUID(e.GUID); };
    items << QStringLiteral("{\"Typ\": \"%1\", \"D\": \"%2\", \"B\": \"%3\", \"A\": \"%4\", \"V\": \"0\", "
                            "\"BSTDATA\": [{\"GUID\": \"%5\"}, {\"GUID\": \"%6\"}], \"VARIABLEISOLATION\": []}")
                 .arg(static_cast<int>(l.Typ))
                 .arg(static_cast<double>(l.Dicke), 0, 'f', 1)
                 .arg(l.Typ == ltHomogen ? 60 : l.Breite)
                 .arg(l.Typ == ltHomogen ? 625 : l.Abstand)
                 .arg(guid(l.BSTData[0]), guid(l.BSTData[1]));
  }
  return QStringLiteral("{\"Layers\": [") + items.join(QStringLiteral(", ")) + QStringLiteral("]}");
}

// Time per element, in the counter "per_element".
void CountElements(benchmark::State& state) {
  state.counters["per_element"] =
      benchmark::Counter(kElements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Arithmetik500(benchmark::State& state) {
  TBenchBaustoffe lib;
  std::vector<TAufbauZeile> zeilen(kElements);
  std::vector<TLayerList> layers(kElements);
  for (int i = 1; i <= kElements; ++i) {
    TAufbauZeile& z = zeilen[static_cast<size_t>(i - 1)];
    z.Bauteilname = QStringLiteral("Aufbau %1").arg(i);
    z.BSTMemo = LayersToJSON(BenchLayers(i));
    layers[static_cast<size_t>(i - 1)] = MemoLayersOf(z.BSTMemo);
  }
  TBTDaten bt;
  for (auto _ : state) {
    for (size_t i = 0; i < zeilen.size(); ++i) {
      TAufbauOptionen opt;
      opt.MemoLayers = &layers[i];
      bt = TBTDaten{};
      benchmark::DoNotOptimize(CalcAufbau(zeilen[i], bt, opt, lib));
    }
  }
  CountElements(state);
}
BENCHMARK(BM_Arithmetik500)->Unit(benchmark::kMillisecond);

// The variant's tables with their 500 elements, constructions and windows.
struct TVariante {
  TMemTable elemente{"CalcFlaechenTabelle"}, lookup{"FlaechenLookup"}, aufbauten{"CalcAufbauTabelle"},
      fenster{"CalcFensterTabelle"}, faufbauten{"CalcFAufbauTabelle"};
  TBauteilTabellen tab;
  TBenchBaustoffe lib;
  QStringList used;
  TBauteilKontext kontext;

  explicit TVariante(bool verschieden = false, bool bibliothek = false, bool geladen = false) {
    Define(elemente, {{"ID", ftInteger}, {"AufbauID", ftInteger}, {"Bauteilname", ftWideString}, {"Flaeche", ftFloat},
                      {"MemoUsed", ftBoolean}, {"FMemo", ftWideMemo}, {"Anetto", ftFloat}, {"Bauteiltyp", ftInteger},
                      {"BauteilNr", ftInteger}});
    lookup.AttachTo(elemente);
    Define(aufbauten, {{"ID", ftInteger}, {"Bauteilname", ftWideString}, {"Bauteiltyp", ftInteger}, {"UWert", ftFloat},
                       {"UMemoUsed", ftBoolean}, {"Ai", ftFloat}, {"Aa", ftFloat}, {"BSTMemo", ftWideMemo}});
    Define(fenster, {{"ID", ftInteger}, {"BauteilNr", ftInteger}, {"Bauteilname", ftWideString}, {"Flaeche", ftFloat},
                     {"Faktor", ftInteger}, {"NoSubA", ftBoolean}, {"AufbauID", ftInteger}, {"UseStandardUw", ftBoolean}});
    Define(faufbauten, {{"ID", ftInteger}, {"Flaeche", ftFloat}, {"CalcFlaechenType", ftInteger}});
    for (int i = 1; i <= kElements; ++i) {
      const TLayerList layers = BenchLayers(i, verschieden);
      aufbauten.Append();
      aufbauten.FieldByName("ID").SetAsInteger(10000 + i);
      aufbauten.FieldByName("Bauteilname").SetAsString(QStringLiteral("Aufbau %1").arg(i));
      aufbauten.FieldByName("UMemoUsed").SetAsBoolean(true);
      aufbauten.FieldByName("Ai").SetAsFloat(0.13);
      aufbauten.FieldByName("Aa").SetAsFloat(0.04);
      aufbauten.FieldByName("BSTMemo").SetAsString(bibliothek ? BibliothekMemo(layers) : LayersToJSON(layers));
      aufbauten.Post();
      elemente.Append();
      elemente.FieldByName("ID").SetAsInteger(i);
      elemente.FieldByName("AufbauID").SetAsInteger(10000 + i);
      elemente.FieldByName("Bauteilname").SetAsString(QStringLiteral("Wand %1").arg(i, 3, 10, QLatin1Char('0')));
      elemente.FieldByName("Flaeche").SetAsFloat(20);
      elemente.Post();
      fenster.Append();
      fenster.FieldByName("ID").SetAsInteger(20000 + i);
      fenster.FieldByName("BauteilNr").SetAsInteger(i);
      fenster.FieldByName("Bauteilname").SetAsString(QStringLiteral("Fenster %1").arg(i));
      fenster.FieldByName("Flaeche").SetAsFloat(1.5);
      fenster.FieldByName("Faktor").SetAsInteger(2);
      fenster.Post();
    }
    if (geladen) {
      // The constructions as the loader reads them from a saved project.
      const QByteArray csv = TMemCsvFormat().Save(aufbauten);
      aufbauten.EmptyTable();
      TMemCsvFormat().Load(aufbauten, csv);
    }
    tab.CalcFlaechenTabelle = &elemente;
    tab.CalcAufbauTabelle = &aufbauten;
    tab.FlaechenLookup = &lookup;
    tab.CalcFensterTabelle = &fenster;
    tab.CalcFAufbauTabelle = &faufbauten;
    kontext.Baustoffe = &lib;
    kontext.UsedBaustoffe = &used;
  }
};

void Check(benchmark::State& state, const TBTRechnung& rechnung) {
  if (rechnung.BT.size() != kElements) state.SkipWithError("not every element calculated");
  for (const auto& bt : rechnung.BT)
    if (bt.bUngueltig) state.SkipWithError("an element failed");
}

void BM_CalcBauteile500(benchmark::State& state) {
  TVariante v;
  TBTRechnung rechnung;
  for (auto _ : state) {
    CalcBauteile(rechnung, v.tab, v.kontext);
    benchmark::DoNotOptimize(rechnung.BT.data());
  }
  Check(state, rechnung);
  CountElements(state);
}
BENCHMARK(BM_CalcBauteile500)->Unit(benchmark::kMillisecond);

void BM_CalcBauteile500NachEdit(benchmark::State& state) {
  TVariante v;
  TBTRechnung rechnung;
  CalcBauteile(rechnung, v.tab, v.kontext);
  int edit = 0;
  for (auto _ : state) {
    state.PauseTiming();
    v.elemente.Locate(QStringLiteral("ID"), 1 + edit % kElements);
    v.elemente.Edit();
    v.elemente.FieldByName("Flaeche").SetAsFloat(20 + (edit / kElements) % 2 + 1);
    v.elemente.Post();
    ++edit;
    state.ResumeTiming();
    CalcBauteile(rechnung, v.tab, v.kontext);
    benchmark::DoNotOptimize(rechnung.BT.data());
  }
  Check(state, rechnung);
  CountElements(state);
}
BENCHMARK(BM_CalcBauteile500NachEdit)->Unit(benchmark::kMillisecond);

// A first run over the variant's tables; `geteilt`: another variant with the same constructions
// was calculated before (their parsed layers are shared).
// The tables as a saved project holds them (net areas and U-values written) and, for a further
// variant, the first variant calculated.
[[gnu::noinline]] void ErsteVariante(TVariante& v, bool geteilt) {
  TBTRechnung erste;
  CalcBauteile(erste, v.tab, v.kontext);
  if (!geteilt) VergissGeteilteLayers();
}

// The timed calculation, on its own so that a profile can be taken of it alone
// (valgrind --tool=callgrind --toggle-collect='*GemesseneRechnung*').
[[gnu::noinline]] void GemesseneRechnung(TBTRechnung& rechnung, TVariante& v) { CalcBauteile(rechnung, v.tab, v.kontext); }

void Erstlauf(benchmark::State& state, bool geteilt, bool verschieden = false, bool bibliothek = false,
              bool geladen = false) {
  TVariante v(verschieden, bibliothek, geladen);
  ErsteVariante(v, geteilt);
  for (auto _ : state) {
    TBTRechnung rechnung;
    GemesseneRechnung(rechnung, v);
    benchmark::DoNotOptimize(rechnung.BT.data());
    state.PauseTiming();
    Check(state, rechnung);
    rechnung = TBTRechnung{};  // not the dropping of the records
    if (!geteilt) VergissGeteilteLayers();
    state.ResumeTiming();
  }
  CountElements(state);
}
void BM_CalcBauteile500Erstlauf(benchmark::State& state) { Erstlauf(state, false); }
BENCHMARK(BM_CalcBauteile500Erstlauf)->Unit(benchmark::kMillisecond);
void BM_CalcBauteile500ErstlaufGeladen(benchmark::State& state) { Erstlauf(state, false, false, false, true); }
BENCHMARK(BM_CalcBauteile500ErstlaufGeladen)->Unit(benchmark::kMillisecond);
void BM_CalcBauteile500ErstlaufBibliothekGeladen(benchmark::State& state) { Erstlauf(state, false, false, true, true); }
BENCHMARK(BM_CalcBauteile500ErstlaufBibliothekGeladen)->Unit(benchmark::kMillisecond);
void BM_CalcBauteile500WeitereVariante(benchmark::State& state) { Erstlauf(state, true); }
BENCHMARK(BM_CalcBauteile500WeitereVariante)->Unit(benchmark::kMillisecond);
void BM_CalcBauteile500ErstlaufVerschieden(benchmark::State& state) { Erstlauf(state, false, true); }
BENCHMARK(BM_CalcBauteile500ErstlaufVerschieden)->Unit(benchmark::kMillisecond);
void BM_CalcBauteile500ErstlaufBibliothek(benchmark::State& state) { Erstlauf(state, false, false, true); }
BENCHMARK(BM_CalcBauteile500ErstlaufBibliothek)->Unit(benchmark::kMillisecond);
void BM_CalcBauteile500WeitereVarianteBibliothek(benchmark::State& state) { Erstlauf(state, true, false, true); }
BENCHMARK(BM_CalcBauteile500WeitereVarianteBibliothek)->Unit(benchmark::kMillisecond);

// The loader reading the 500 constructions of the first-run cases from their file (100 different
// memos, or all 500 different).
void LadeAufbauten(benchmark::State& state, bool verschieden) {
  TVariante v(verschieden);
  const QByteArray csv = TMemCsvFormat().Save(v.aufbauten);
  for (auto _ : state) {
    state.PauseTiming();
    v.aufbauten.EmptyTable();
    state.ResumeTiming();
    TMemCsvFormat().Load(v.aufbauten, csv);
  }
  CountElements(state);
}
void BM_LadeAufbauten500(benchmark::State& state) { LadeAufbauten(state, false); }
BENCHMARK(BM_LadeAufbauten500)->Unit(benchmark::kMillisecond);
void BM_LadeAufbauten500Verschieden(benchmark::State& state) { LadeAufbauten(state, true); }
BENCHMARK(BM_LadeAufbauten500Verschieden)->Unit(benchmark::kMillisecond);

// The memos told apart in the worst case: 1000 memos of one length (12 000 characters), each
// differing from the others in one character at a place of its own, looked up in strings of their
// own; per look-up, against hashing one memo (BM_TextHash).
std::vector<QString> KammMemos() {
  QString basis;
  for (int i = 0; basis.size() < 12000; ++i) basis += QStringLiteral("    \"D\": \"%1.0\",\n").arg(i % 97);
  basis.truncate(12000);
  std::vector<QString> memos;
  for (int k = 0; k < 1000; ++k) {
    QString m(basis.constData(), basis.size());
    m[k * 12] = QLatin1Char('#');
    memos.push_back(m);
  }
  return memos;
}
void BM_TextMenge1000GleicheLaenge(benchmark::State& state) {
  const std::vector<QString> memos = KammMemos();
  TTextMenge menge;
  for (const QString& m : memos) menge.Fuege(m);
  std::vector<QString> kopien;
  for (const QString& m : memos) kopien.emplace_back(m.constData(), m.size());
  for (auto _ : state)
    for (const QString& m : kopien) benchmark::DoNotOptimize(menge.Finde(m));
  state.counters["per_memo"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextMenge1000GleicheLaenge)->Unit(benchmark::kMillisecond);
void BM_TextHash1000(benchmark::State& state) {
  const std::vector<QString> memos = KammMemos();
  for (auto _ : state)
    for (const QString& m : memos) benchmark::DoNotOptimize(TextHash(m));
  state.counters["per_memo"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextHash1000)->Unit(benchmark::kMillisecond);

// A report table over all elements reads each element's record: through the keyed look-up, or
// as the look-up was before it (a search of the list and a copy of the record found).
template <bool kSucheUndKopie>
void Nachschlagen(benchmark::State& state) {
  TVariante v;
  TBTRechnungen r;
  CalcBauteile(r.Slot(1), v.tab, v.kontext);
  for (auto _ : state) {
    double summe = 0;
    for (int id = 1; id <= kElements; ++id) {
      if constexpr (kSucheUndKopie) {
        for (const TBTDaten& bt : r.Slot(1).BT)
          if (bt.ID == id) {
            const TBTDaten kopie = bt;
            summe += kopie.UWert;
            break;
          }
      } else {
        summe += r.BTRechnung(1, id).UWert;
      }
    }
    benchmark::DoNotOptimize(summe);
  }
  CountElements(state);
}
void BM_SucheUndKopie500(benchmark::State& state) { Nachschlagen<true>(state); }
BENCHMARK(BM_SucheUndKopie500)->Unit(benchmark::kMicrosecond);
void BM_BTRechnung500(benchmark::State& state) { Nachschlagen<false>(state); }
BENCHMARK(BM_BTRechnung500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_CalcBauteile500", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500NachEdit", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500Erstlauf", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500WeitereVariante", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500ErstlaufVerschieden", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500ErstlaufBibliothek", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500ErstlaufGeladen", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500ErstlaufBibliothekGeladen", "BM_Arithmetik500"},
                        {"BM_CalcBauteile500WeitereVarianteBibliothek", "BM_Arithmetik500"},
                        {"BM_SucheUndKopie500", "BM_BTRechnung500"},
                        {"BM_TextMenge1000GleicheLaenge", "BM_TextHash1000"}});
}
