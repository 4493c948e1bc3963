// Save and load of a large project: master data and 29 variants, each with 50 zones, 500 element
// areas and 300 windows, every column filled. Save = build the archive image and write it through
// the .bak rule; load = make the project's tables and read the file into them (closing the
// project again is timed apart). The counters give the file size and the
// process's peak resident memory. The save, the undo state after one edit and the load are
// compared with `zip -6` of the file's members, `zip -1` of the state's members and `unzip -p` of
// the same file, timed in the same run.
//   build/relwithdebinfo/bench/bench_ProjektArchivBench
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchRatio.h"
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/storage/ProjektDatei.h"
#include "project/storage/ProjektTabellenHost.h"
#include "project/tables/ProjektTabellenSlots.h"
#include "project/tables/PrjTables.h"
#include "project/tables/PrjTables2.h"

namespace {

struct TBenchProjekt {
  TPrjTables tables;
  TProjektTabellenSlots slots_;
  TProjektDaten daten;
  TProjektTabellenHost host{tables, slots_, daten};
  TBenchProjekt() {
    daten.PrjMode = prjNWG;
    slots_.PrjMode = prjNWG;
    host.OpenVarianteTables(0);
  }
};

void FillRecord(TMemTable& t, int id, int seed) {
  t.Append();
  for (int i = 0; i < t.FieldCount(); ++i) {
    TMemField& f = t.Fields(i);
    if (f.FieldKind() == fkCalculated || f.ReadOnly()) continue;
    switch (f.DataType()) {
      case ftString: case ftWideString: case ftMemo: case ftWideMemo:
        f.SetAsString(QStringLiteral("%1 %2").arg(f.FieldName()).arg(seed).left(f.Size() > 0 ? f.Size() : 1000));
        break;
      case ftBoolean: f.SetAsBoolean((seed + i) % 2 == 0); break;
      case ftSmallint: case ftInteger: case ftLargeint:
        f.SetValue(f.HasRange() ? int(f.MinValue()) : (seed + i) % 90);
        break;
      case ftFloat: f.SetAsFloat(f.HasRange() ? f.MinValue() : 0.37 * (seed % 1000) + i); break;
      case ftDate: f.SetValue(QDate(2024, 1 + i % 12, 1 + seed % 28)); break;
      case ftDateTime: f.SetValue(QDateTime(QDate(2024, 5, 1), QTime(10, i % 60), Qt::UTC)); break;
      default: break;
    }
  }
  if (TMemField* f = t.FindField(QStringLiteral("ID"))) f->SetValue(id);
  t.Post();
}

void FillProjekt(TBenchProjekt& p) {
  FillRecord(p.tables.ProjektTabelle, 0, 1);
  FillRecord(p.tables.ProjektTabelle2, 0, 2);
  int id = 10;
  for (int nr = 0; nr < 30; ++nr) {
    if (nr > 0) {
      p.daten.ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("Variante %1").arg(nr),
                                         QStringLiteral("%1/Variante %1").arg(nr));
      p.daten.RebuildVariantLists();
      p.host.OpenVarianteTables(nr);
    }
    FillRecord(p.tables.VariantenTabelle, 0, nr);
    p.tables.VariantenTabelle.Edit();
    p.tables.VariantenTabelle.FieldByName(QStringLiteral("Nr")).SetAsInteger(nr);
    p.tables.VariantenTabelle.Post();
    for (const auto& [kind, count] : {std::pair{1, 50}, {2, 500}, {3, 300}}) {
      TMemTable& t = *p.host.VarTable(nr, kind);
      t.DisableControls();
      for (int r = 0; r < count; ++r) FillRecord(t, id++, r);
      t.EnableControls();
    }
  }
}

double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

TBenchProjekt& Source() {
  static TBenchProjekt* projekt = [] {
    auto* p = new TBenchProjekt;
    FillProjekt(*p);
    return p;
  }();
  return *projekt;
}

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

void BM_SaveProjekt(benchmark::State& state) {
  TBenchProjekt& p = Source();
  p.daten.SetFileName(Folder().filePath(QStringLiteral("gross.prj")));
  for (auto _ : state) TProjektDatei(p.host, p.daten).Save();
  state.counters["file_MiB"] = QFile(p.daten.MeinFile).size() / 1048576.0;
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_SaveProjekt)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadProjekt(benchmark::State& state) {
  TBenchProjekt& p = Source();
  p.daten.SetFileName(Folder().filePath(QStringLiteral("gross.prj")));
  if (!QFile::exists(p.daten.MeinFile)) TProjektDatei(p.host, p.daten).Save();
  // Closing the loaded project again is not part of the load: it is timed apart ("close_ms").
  double closing = 0;
  for (auto _ : state) {
    auto target = std::make_unique<TBenchProjekt>();
    target->daten.SetFileName(p.daten.MeinFile);
    TProjektDatei(target->host, target->daten).LoadProjekt();
    benchmark::DoNotOptimize(target->host.VarTable(29, 2)->RecordCount());
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    target.reset();
    closing += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["close_ms"] = closing / double(state.iterations());
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_LoadProjekt)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs an outside program; the benchmark fails when it does.
void RunTool(benchmark::State& state, const QString& program, const QStringList& args, const QString& folder) {
  QProcess p;
  p.setWorkingDirectory(folder);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, args);
  if (!p.waitForFinished(600000) || p.exitCode() != 0) state.SkipWithError((program + QStringLiteral(" failed")).toUtf8().constData());
}

void BM_UnzipPipe(benchmark::State& state) {
  TBenchProjekt& p = Source();
  const QString file = Folder().filePath(QStringLiteral("gross.prj"));
  p.daten.SetFileName(file);
  if (!QFile::exists(file)) TProjektDatei(p.host, p.daten).Save();
  for (auto _ : state) RunTool(state, QStringLiteral("unzip"), {QStringLiteral("-p"), file}, Folder().path());
}
BENCHMARK(BM_UnzipPipe)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer of a save: `zip -6` of the saved file's members, unpacked once into a folder.
void BM_ZipNormalMembers(benchmark::State& state) {
  TBenchProjekt& p = Source();
  const QString file = Folder().filePath(QStringLiteral("gross.prj"));
  p.daten.SetFileName(file);
  if (!QFile::exists(file)) TProjektDatei(p.host, p.daten).Save();
  QTemporaryDir dir;
  RunTool(state, QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), file, QStringLiteral("-d"), dir.path()}, dir.path());
  const QStringList names = QDir(dir.path()).entryList(QDir::Files);
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(dir.filePath(QStringLiteral("peer.zip")));
    state.ResumeTiming();
    RunTool(state, QStringLiteral("zip"), QStringList{QStringLiteral("-6"), QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("peer.zip")} + names, dir.path());
  }
}
BENCHMARK(BM_ZipNormalMembers)->Unit(benchmark::kMillisecond)->Iterations(3);

qint64 Bytes(const TUndoImage& image) {
  qint64 size = 0;
  for (const auto& m : image.Members) size += m.Bytes.size();
  return size;
}

// One edit: a window of variant 15 renamed.
void EditOneRecord(TBenchProjekt& p, int round) {
  TMemTable& t = *p.host.VarTable(15, 3);
  t.First();
  t.Edit();
  t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Fenster %1").arg(round));
  t.Post();
}

// Every table serialised: the first state of a session (and every state before the tables shared).
void BM_UndoSnapshotFull(benchmark::State& state) {
  TBenchProjekt& p = Source();
  TProjektArchiv archiv(p.host, p.daten);
  qint64 size = 0;
  for (auto _ : state) {
    TUndoTableCache cache;
    size = Bytes(archiv.BuildUndoImage(cache));
  }
  state.counters["state_MiB"] = size / 1048576.0;
}
BENCHMARK(BM_UndoSnapshotFull)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoSnapshot(benchmark::State& state) {
  TBenchProjekt& p = Source();
  TProjektArchiv archiv(p.host, p.daten);
  TUndoTableCache cache;
  std::vector<TUndoImage> kept{archiv.BuildUndoImage(cache)};
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EditOneRecord(p, ++round);
    state.ResumeTiming();
    kept.push_back(archiv.BuildUndoImage(cache));
  }
  state.counters["state_MiB"] = Bytes(kept.back()) / 1048576.0;
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond)->Iterations(10);

// The peer of a state: `zip -1` of the same members from files.
void BM_ZipFastUndoMembers(benchmark::State& state) {
  TBenchProjekt& p = Source();
  TProjektArchiv archiv(p.host, p.daten);
  TUndoTableCache cache;
  const TUndoImage image = archiv.BuildUndoImage(cache);
  QTemporaryDir dir;
  QStringList names;
  for (const auto& m : image.Members) {
    QFile f(dir.filePath(m.Name));
    if (!f.open(QIODevice::WriteOnly) || f.write(m.Bytes) != m.Bytes.size()) state.SkipWithError("cannot write the members");
    names << m.Name;
  }
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(dir.filePath(QStringLiteral("state.zip")));
    state.ResumeTiming();
    RunTool(state, QStringLiteral("zip"), QStringList{QStringLiteral("-1"), QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("state.zip")} + names, dir.path());
  }
}
BENCHMARK(BM_ZipFastUndoMembers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_SaveProjekt", "BM_ZipNormalMembers"}, {"BM_LoadProjekt", "BM_UnzipPipe"},
                                    {"BM_UndoSnapshotFull", "BM_ZipFastUndoMembers"},
                                    {"BM_UndoSnapshot", "BM_ZipFastUndoMembers"}});
}
