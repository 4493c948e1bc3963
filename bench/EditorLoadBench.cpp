// Opening a report in the editor window: an RTF with a heading and a 40 × 14 value table (the size
// of a climate table) loaded into an editor that shows it. Prints the ratio to reading the same
// file into a document no window shows.
//   QT_QPA_PLATFORM=offscreen build/relwithdebinfo/bench/bench_EditorLoadBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchRatio.h"
#include "app/editor/Editor.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"

namespace {

QString TableFile(const QTemporaryDir& dir) {
  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 Klimadaten\\par ";
  for (int row = 0; row < 40; ++row) {
    r += "\\trowd";
    for (int c = 1; c <= 14; ++c) r += "\\cellx" + QByteArray::number(c * 700);
    for (int c = 1; c <= 14; ++c) r += "\\pard\\intbl Wert " + QByteArray::number(row * c) + ",5\\cell ";
    r += "\\row ";
  }
  r += "\\pard Ende\\par}";
  const QString path = dir.filePath(QStringLiteral("bericht.rtf"));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(r);
  return path;
}

void BM_ReadIntoBareDocument(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = TableFile(dir);
  for (auto _ : state) {
    richtext::TRichDocument d;
    richtext::LoadRtfFile(d, path);
    benchmark::DoNotOptimize(d.Body()->blockCount());
  }
}
BENCHMARK(BM_ReadIntoBareDocument)->Unit(benchmark::kMillisecond);

void BM_OpenInEditor(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = TableFile(dir);
  TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
  editor.show();
  for (auto _ : state) {
    editor.LoadFile(path);
    QApplication::processEvents();
    benchmark::DoNotOptimize(editor.Document().Body()->blockCount());
  }
}
BENCHMARK(BM_OpenInEditor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv, {{"BM_OpenInEditor", "BM_ReadIntoBareDocument"}});
}
