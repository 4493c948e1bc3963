// Writing a report of about 200 pages of mixed text and 500 tables through the report writing
// layer (with and without the free-space check before each heading), then saving it as RTF, ODT
// and PDF. KALORAD_BENCH_CHAPTERS sets the number of chapters (100).
//   QT_QPA_PLATFORM=offscreen build/relwithdebinfo/bench/bench_ReportWriterBench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "BenchRatio.h"
#include "report/writer/AusgabeWriter.h"
#include "richtext/Odt.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfWriter.h"

namespace {

int Chapters() { return qEnvironmentVariableIntValue("KALORAD_BENCH_CHAPTERS") > 0 ? qEnvironmentVariableIntValue("KALORAD_BENCH_CHAPTERS") : 100; }

// Each chapter has five sections, each with a heading (and its free-space check), text and a
// table; a page break ends the chapter.
void WriteReport(TAusgabeWriter& w, bool checkSpace) {
  w.Settings.OptimizePageBreak = checkSpace;
  for (int chapter = 0; chapter < Chapters(); ++chapter) {
    w.AddInhaltEntry(QStringLiteral("Kapitel %1").arg(chapter + 1));
    w.AddHeading(QStringLiteral("Kapitel %1: Bauteile der Zone").arg(chapter + 1), chapter % 3);
    for (int t = 0; t < 5; ++t) {
      if (t > 0) w.AddHeading(QStringLiteral("Bauteil %1.%2").arg(chapter + 1).arg(t), chapter % 3);
      for (int p = 0; p < 6; ++p)
        w.TAdd(QStringLiteral("Der Wärmedurchgangskoeffizient U des Bauteils beträgt 0,24 W/(m²K); H|DT = 123,4 W/K "
                              "und |SD|DU|DWB = 0,05 W/(m²K). Der Primärenergiebedarf Q|Dp liegt unter dem Höchstwert.\r"));
      w.CreateTable(QStringLiteral("TBL_%1_%2").arg(chapter).arg(t), 5, 8, {5, 3, 3, 3, 3}, true);
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
          w.MoveToCell(c, r);
          if (c == 0) w.TAddF(QStringLiteral("Außenwand %d"), {r + 1});
          else w.TAddF(QStringLiteral("%.2n"), {1234.5678 * (r + 1) / (c + 1)});
        }
      w.SetTableRowBottomLine(0, true);
      w.SetRowBackColor(0, 0xE0E0E0);
      w.GotoTableEnd(true);
    }
    w.InsertPageBreak();
  }
}

TAusgabeWriter& Report() {
  static TAusgabeWriter* writer = [] {
    auto* w = new TAusgabeWriter(outWP);
    WriteReport(*w, true);
    return w;
  }();
  return *writer;
}

void WriteOnce(benchmark::State& state, bool checkSpace) {
  for (auto _ : state) {
    TAusgabeWriter w(outWP);
    WriteReport(w, checkSpace);
    benchmark::DoNotOptimize(w.TextMemo().Body()->characterCount());
  }
}
// With the free-space check before each heading, and without it.
void BM_WriteReport(benchmark::State& state) { WriteOnce(state, true); }
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_WriteReportNoSpaceCheck(benchmark::State& state) { WriteOnce(state, false); }
BENCHMARK(BM_WriteReportNoSpaceCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveRtf(benchmark::State& state) {
  TAusgabeWriter& w = Report();
  for (auto _ : state) benchmark::DoNotOptimize(richtext::WriteRtf(w.TextMemo()).size());
}
BENCHMARK(BM_SaveRtf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveOdt(benchmark::State& state) {
  TAusgabeWriter& w = Report();
  for (auto _ : state) benchmark::DoNotOptimize(richtext::WriteOdt(w.TextMemo()).size());
}
BENCHMARK(BM_SaveOdt)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SavePdf(benchmark::State& state) {
  TAusgabeWriter& w = Report();
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    richtext::TPageLayout layout(w.TextMemo());
    pages = layout.WritePdf(dir.filePath(QStringLiteral("bericht.pdf")), {});
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SavePdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RunWithRatios(argc, argv, {{"BM_WriteReport", "BM_WriteReportNoSpaceCheck"}});
}
