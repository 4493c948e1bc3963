// Opening a report in the editor window: an RTF with a heading and a 40 × 14 value table (the size
// of a climate table), and reports of 5, 10, 20 and 100 chapters of running German text and a
// table each, loaded into an editor that shows it (spelling as you type on). Prints the ratio to
// reading the same file into a document no window shows; the chapter series shows how opening
// grows with the report's length.
//   QT_QPA_PLATFORM=offscreen build/relwithdebinfo/bench/bench_EditorLoadBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPdfWriter>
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

// One chapter: a heading, eight paragraphs of text with a few words the dictionary does not know,
// and a table of 8 × 6 cells.
QByteArray Chapter(int n) {
  const QByteArray sentence =
      "Die Au\\'dfenwand des Wohngeb\\'e4udes besteht aus Kalksandstein mit einer W\\'e4rmed\\'e4mmung aus Polystyrol, "
      "der W\\'e4rmedurchgangskoeffizient betr\\'e4gt 0,24 W/(m\\'b2K) und erf\\'fcllt die Anforderung Wandaufbauu. ";
  QByteArray r = "\\pard\\b {\\*\\bkmkstart kap" + QByteArray::number(n) + "}{\\*\\bkmkend kap" + QByteArray::number(n) +
                 "}Kapitel " + QByteArray::number(n) + "\\b0\\par ";
  for (int p = 0; p < 8; ++p) r += "\\pard " + sentence + sentence + sentence + "\\par ";
  for (int row = 0; row < 8; ++row) {
    r += "\\trowd";
    for (int c = 1; c <= 6; ++c) r += "\\cellx" + QByteArray::number(c * 1500);
    for (int c = 1; c <= 6; ++c) r += "\\pard\\intbl Heizung Zeile " + QByteArray::number(row * c) + "\\cell ";
    r += "\\row ";
  }
  return r;
}

QString ChapterFile(const QTemporaryDir& dir, int chapters) {
  // A page number in the footer and a table of contents whose page numbers are fields, as a
  // report has them.
  QByteArray r = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                 "{\\footer \\pard Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} von {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}";
  for (int c = 1; c <= chapters; ++c)
    r += "\\pard Kapitel " + QByteArray::number(c) + "\\tab {\\field{\\*\\fldinst PAGEREF kap" + QByteArray::number(c) +
         "}{\\fldrslt 1}}\\par ";
  for (int c = 1; c <= chapters; ++c) r += Chapter(c);
  r += "\\pard Ende\\par}";
  const QString path = dir.filePath(QStringLiteral("kapitel%1.rtf").arg(chapters));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(r);
  return path;
}

void ReadChapters(benchmark::State& state, int chapters) {
  QTemporaryDir dir;
  const QString path = ChapterFile(dir, chapters);
  for (auto _ : state) {
    richtext::TRichDocument d;
    richtext::LoadRtfFile(d, path);
    benchmark::DoNotOptimize(d.Body()->blockCount());
  }
}

void OpenChapters(benchmark::State& state, int chapters) {
  QTemporaryDir dir;
  const QString path = ChapterFile(dir, chapters);
  TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
  editor.show();
  for (auto _ : state) {
    editor.LoadFile(path);
    QApplication::processEvents();
    benchmark::DoNotOptimize(editor.Document().Body()->blockCount());
  }
}

const int kChapterCounts[] = {5, 10, 20, 100};

// PDF of a 20-chapter report from the editor, against Qt's own print of the same document to PDF.
constexpr int kPdfChapters = 20;

void BM_EditorExportPdf(benchmark::State& state) {
  QTemporaryDir dir;
  TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
  editor.show();
  editor.LoadFile(ChapterFile(dir, kPdfChapters));
  QApplication::processEvents();
  for (auto _ : state) editor.ExportPdf(dir.filePath(QStringLiteral("bericht.pdf")), {});
}
BENCHMARK(BM_EditorExportPdf)->Unit(benchmark::kMillisecond);

void BM_QtPrintPdf(benchmark::State& state) {
  QTemporaryDir dir;
  richtext::TRichDocument d;
  richtext::LoadRtfFile(d, ChapterFile(dir, kPdfChapters));
  for (auto _ : state) {
    QPdfWriter writer(dir.filePath(QStringLiteral("qt.pdf")));
    d.Body()->print(&writer);
  }
}
BENCHMARK(BM_QtPrintPdf)->Unit(benchmark::kMillisecond);

// The same pair on the report "Bericht" writes for the single-family house fixture (every form of
// the catalogue, the kernel's results left at zero): headings, tables kept together, pictures.
const QString kHouseReport = QStringLiteral(KALORAD_SOURCE_RESOURCES "/../tests/fixtures/richtext/einfamilienhaus-bericht.rtf");

void BM_EditorExportPdfHaus(benchmark::State& state) {
  QTemporaryDir dir;
  TfrmEditor editor(nullptr, QStringLiteral("Bench"), nullptr, 0, false);
  editor.show();
  editor.LoadFile(kHouseReport);
  QApplication::processEvents();
  for (auto _ : state) editor.ExportPdf(dir.filePath(QStringLiteral("bericht.pdf")), {});
}
BENCHMARK(BM_EditorExportPdfHaus)->Unit(benchmark::kMillisecond);

void BM_QtPrintPdfHaus(benchmark::State& state) {
  QTemporaryDir dir;
  richtext::TRichDocument d;
  richtext::LoadRtfFile(d, kHouseReport);
  for (auto _ : state) {
    QPdfWriter writer(dir.filePath(QStringLiteral("qt.pdf")));
    d.Body()->print(&writer);
  }
}
BENCHMARK(BM_QtPrintPdfHaus)->Unit(benchmark::kMillisecond);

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
  std::vector<std::pair<std::string, std::string>> ratios = {{"BM_OpenInEditor", "BM_ReadIntoBareDocument"},
                                                             {"BM_EditorExportPdf", "BM_QtPrintPdf"},
                                                             {"BM_EditorExportPdfHaus", "BM_QtPrintPdfHaus"}};
  for (const int n : kChapterCounts) {
    const std::string read = "BM_ReadChapters_" + std::to_string(n), open = "BM_OpenChapters_" + std::to_string(n);
    benchmark::RegisterBenchmark(read.c_str(), ReadChapters, n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(open.c_str(), OpenChapters, n)->Unit(benchmark::kMillisecond);
    ratios.emplace_back(open, read);
  }
  return RunWithRatios(argc, argv, ratios);
}
