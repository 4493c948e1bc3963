// How long the editor window holds its event loop while it counts the pages of a long report.
// For each report: the time a count on the window's own thread takes (what every pause in typing
// cost while the count ran there), and the longest the event loop is held while the report is
// opened and counted and while a character is typed into it and the report is counted again (the
// count now runs in a thread of its own). A 1-ms timer measures how long the event loop is held.
//   QT_QPA_PLATFORM=offscreen build/relwithdebinfo/bench/bench_EditorPagesBench --benchmark_repetitions=3
// The reports are the single-family house's (tests/fixtures/richtext) and the files listed in
// KALORAD_BENCH_EDITOR_RTF (separated by ":"; e.g. the 10-zone office report that
// KALORAD_BENCH_REPORT_RTF=<file> bench_BerichtBench --benchmark_filter=Buero writes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "BenchRatio.h"
#include "app/editor/Editor.h"

namespace {

// The longest time between two ticks of a 1-ms timer while `run` goes on and until the editor
// has counted its pages (or `limitMs` have passed).
struct THeld {
  double LongestMs = 0;
  double LongestAfterRunMs = 0;  // not counting the hold of `run` itself
  double TotalMs = 0;
  bool Counted = false;
};

THeld RunUntilCounted(TfrmEditor& editor, const std::function<void()>& run, int limitMs = 180000) {
  THeld held;
  QEventLoop loop;
  QElapsedTimer clock, since;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(1);
  bool ran = false, runTickSeen = false;
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    const double gap = since.nsecsElapsed() / 1e6;
    held.LongestMs = std::max(held.LongestMs, gap);
    if (runTickSeen) held.LongestAfterRunMs = std::max(held.LongestAfterRunMs, gap);
    if (ran) runTickSeen = true;
    since.restart();
  });
  const QMetaObject::Connection counted = QObject::connect(&editor, &TfrmEditor::PagesCounted, &loop, [&] {
    held.Counted = true;
    loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  QTimer::singleShot(0, &loop, [&] {
    run();
    ran = true;
  });
  clock.start();
  since.start();
  tick.start();
  loop.exec();
  held.LongestMs = std::max(held.LongestMs, since.nsecsElapsed() / 1e6);
  held.TotalMs = clock.nsecsElapsed() / 1e6;
  QObject::disconnect(counted);
  return held;
}

void CountOnWindowThread(benchmark::State& state, const QString& path) {
  TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
  editor.show();
  editor.LoadFile(path);
  RunUntilCounted(editor, [] {});
  for (auto _ : state) editor.RefreshPagination();
  state.counters["pages"] = editor.PageCount();
}

void OpenAndCount(benchmark::State& state, const QString& path) {
  for (auto _ : state) {
    TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
    editor.show();
    QApplication::processEvents();
    double openMs = 0;
    const THeld held = RunUntilCounted(editor, [&] {
      QElapsedTimer t;
      t.start();
      editor.LoadFile(path);
      openMs = t.nsecsElapsed() / 1e6;
    });
    state.SetIterationTime(held.LongestMs / 1000);
    state.counters["read_ms"] = openMs;
    state.counters["longest_after_read_ms"] = held.LongestAfterRunMs;
    state.counters["counted_after_ms"] = held.TotalMs;
    state.counters["pages"] = held.Counted ? editor.PageCount() : -1;
  }
}

void TypeAndCount(benchmark::State& state, const QString& path) {
  TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
  editor.show();
  editor.LoadFile(path);
  RunUntilCounted(editor, [] {});
  // In the middle of the report, in a paragraph of text.
  QTextDocument* body = editor.Document().Body();
  QTextBlock b = body->findBlockByNumber(body->blockCount() / 2);
  while (b.isValid() && b.length() < 20) b = b.next();
  if (!b.isValid()) b = body->lastBlock();
  QTextCursor c(b);
  c.movePosition(QTextCursor::EndOfBlock);
  editor.TextEdit()->setTextCursor(c);
  editor.TextEdit()->setFocus();
  for (auto _ : state) {
    double keyMs = 0;
    const THeld held = RunUntilCounted(editor, [&] {
      QElapsedTimer t;
      t.start();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      QApplication::sendEvent(editor.TextEdit(), &press);
      keyMs = t.nsecsElapsed() / 1e6;
    });
    state.SetIterationTime(held.LongestMs / 1000);
    state.counters["key_ms"] = keyMs;
    state.counters["longest_after_key_ms"] = held.LongestAfterRunMs;
    state.counters["counted_after_ms"] = held.TotalMs;
    state.counters["pages"] = held.Counted ? editor.PageCount() : -1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList files = {QStringLiteral(KALORAD_BENCH_FIXTURES "/richtext/einfamilienhaus-bericht.rtf")};
  for (const QString& f : qEnvironmentVariable("KALORAD_BENCH_EDITOR_RTF").split(QLatin1Char(':'), Qt::SkipEmptyParts)) files << f;
  std::vector<std::pair<std::string, std::string>> ratios;
  for (const QString& path : files) {
    const std::string name = QFileInfo(path).completeBaseName().toStdString();
    const std::string gui = "BM_CountOnWindowThread_" + name, open = "BM_OpenLongestHold_" + name, type = "BM_TypeLongestHold_" + name;
    benchmark::RegisterBenchmark(gui.c_str(), CountOnWindowThread, path)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(open.c_str(), OpenAndCount, path)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark(type.c_str(), TypeAndCount, path)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
    ratios.emplace_back(type, gui);
  }
  return RunWithRatios(argc, argv, ratios);
}
