// The settings rows handed to the layers below the windows, which never read the settings
// themselves.

#include "app/settings/Einstellungen.h"

bool TEinstellungen::NoUndo() const { return Bool(eixNoUndo); }
bool TEinstellungen::SaveGridLayout() const { return Bool(eixSaveGridLayout); }
QString TEinstellungen::Backup() const { return Str(eixBackup); }

TAusgabeSettings TEinstellungen::AusgabeSettings() const {
  TAusgabeSettings s;
  if (!Str(eixFontName).isEmpty()) s.FontName = Str(eixFontName);
  s.KeepTables = Bool(eixKeepTables);
  s.OptimizePageBreak = Bool(eixOptimizePageBreak);
  s.NoStammdaten = Bool(eixNoStammdaten);
  s.SaveOutput = Bool(eixSaveOutput);
  s.TabColors = TabColors;
  if (!StandardLayoutWP().isEmpty()) s.StandardLayoutWP = StandardLayoutWP();
  if (!StandardLayoutOO().isEmpty()) s.StandardLayoutOO = StandardLayoutOO();
  s.UseAusgabePath = Bool(eixUseAusgabePath);
  s.AusgabePath = Str(eixAusgabePath);
  s.BTNewPage = Bool(eixBTNewPage);
  s.ZoneNewPage = Bool(eixZoneNewPage);
  s.OutputGraphAsPNG = Bool(eixOutputGraphAsPNG);
  s.OutputGraphicWithBorder = Bool(eixOutputGraphicWithBorder);
  s.ChartBackground = Colors[10];
  return s;
}
