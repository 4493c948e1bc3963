#pragma once
// The settings rows the report writing layer reads, filled by the program from its settings when
// a document opens (a run does not change them). Tests fill the structure directly.

#include <QString>
#include <array>

struct TAusgabeSettings {
  QString FontName = QStringLiteral("Arial");   // eixFontName
  bool KeepTables = true;                        // eixKeepTables ("Tabellen nicht trennen")
  bool OptimizePageBreak = true;                 // eixOptimizePageBreak ("Seitenumbruch optimieren")
  bool NoStammdaten = true;                      // eixNoStammdaten
  bool SaveOutput = false;                       // eixSaveOutput
  // "TabFarbe0" .. "TabFarbe4" (Windows colour values): head, odd rows, even rows, lines (the
  // border colour of report tables that ask for coloured borders), column headings.
  std::array<int, 5> TabColors{16777215, 16777215, 16777215, 0, 16777215};
  QString StandardLayoutWP = QStringLiteral("Standard.rtf");
  QString StandardLayoutOO = QStringLiteral("Standard.ott");
  bool UseAusgabePath = false;                   // eixUseAusgabePath ("immer Ausgabe-Verzeichnis verwenden")
  QString AusgabePath;                           // eixAusgabePath ("Verzeichnis für Ausgabe")
  bool BTNewPage = false;                        // eixBTNewPage ("neue Seite für jede Bauteilberechnung")
  bool ZoneNewPage = false;                      // eixZoneNewPage ("neue Seite für jede Zone")
  bool OutputGraphAsPNG = false;                 // eixOutputGraphAsPNG ("Grafiken als Bitmap erzeugen")
  bool OutputGraphicWithBorder = false;          // eixOutputGraphicWithBorder
  int ChartBackground = 16777215;                // "Farbe10", a Windows colour value
};
