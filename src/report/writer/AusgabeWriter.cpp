#include "report/writer/AusgabeWriter.h"

#include <QCoreApplication>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <cmath>

#include "canvas/PngEncoder.h"
#include "richtext/EmptyLineAfterTable.h"
#include "richtext/Fonts.h"
#include "richtext/Odt.h"
#include "richtext/OfficeConvert.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TemplateFile.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"
#include "shared/AppFolders.h"
#include "base/Cp1252.h"
#include "shared/Paths.h"

using namespace richtext;

namespace {
constexpr double kWPTwipsPerCm = 566.929;
constexpr int kOfficeTableWidth100mm = 17000;
constexpr int kReserveTw = 720;

// 1/100 mm to twips.
int HmmToTw(double hmm) { return static_cast<int>(std::lround(hmm * 1440.0 / 2540.0)); }

// The format of a paragraph that follows the caret's: the same, without a page break.
QTextBlockFormat NextBlockFormat(const QTextCursor& c) {
  QTextBlockFormat f = c.blockFormat();
  f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  return f;
}

Qt::Alignment ToQt(TParAlign a) {
  switch (a) {
    case paralCenter: return Qt::AlignHCenter;
    case paralRight: return Qt::AlignRight;
    case paralBlock: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}
}  // namespace

QString BoolToJaNein(bool value) { return value ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

QVariantList ProgramVersionNumbers() {
  const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
  QVariantList v;
  for (int i = 0; i < 3; ++i) v << (i < parts.size() ? parts[i].toInt() : 0);
  return v;
}

QColor WinColor(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

TAusgabeWriter::TAusgabeWriter(TOutputMode mode, TAusgabeModus modus)
    : OutputMode(mode), AusgabeModus(modus), doc_(std::make_unique<TRichDocument>()), caret_(doc_->Body()) {
  ResSubDir = Office() ? QStringLiteral("OO/") : QStringLiteral("WP/");
}

TAusgabeWriter::~TAusgabeWriter() = default;

int TAusgabeWriter::CMtoTWIPS(double cm) { return static_cast<int>(Round(cm * 1440.0 / 2.54)); }
int TAusgabeWriter::CmToWPTwips(double cm) { return static_cast<int>(std::lround(cm * kWPTwipsPerCm)); }

QTextTable* TAusgabeWriter::CurrentTable() const {
  if (!Office())
    if (QTextTable* t = caret_.currentTable()) return t;
  return table_.data();
}

// --- text ---------------------------------------------------------------------------------

// The letters of the Symbol markup ("|Sl") are written as Unicode Greek letters in the report's
// font: a font named "Symbol" need not have them at the Greek code points (here it does not, and
// the letters vanished from screen, print and PDF); the RTF file carries them as Unicode.
QTextCharFormat TAusgabeWriter::WriteFormat(bool sub, bool super) const {
  QTextCharFormat f;
  f.setFontFamilies({Settings.FontName});
  f.setFontPointSize(WriteSize);
  f.setFontWeight(WriteBold ? QFont::Bold : QFont::Normal);
  sub = sub || styleSub_;
  super = super || styleSuper_;
  if (sub) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  else if (super) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  return f;
}

void TAusgabeWriter::InsertRaw(const QString& text, const QTextCharFormat& format) {
  // In one edit: outside one, Qt itemizes the paragraph's text again after every insertion to
  // place the cursor, which the writer never moves up or down.
  caret_.beginEditBlock();
  QString run;
  auto flush = [&] {
    if (!run.isEmpty()) caret_.insertText(run, format);
    run.clear();
  };
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      flush();
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      // An empty line right after a table stays one (an office suite shows it as it is).
      if (!Office()) KeepEmptyLineAfterTable(caret_);
      caret_.insertBlock(NextBlockFormat(caret_), format);
    } else if (c == QLatin1Char('\f')) {
      flush();
      richtext::InsertPageBreak(caret_);
    } else if (c == QLatin1Char('\t') || c >= QLatin1Char(' ')) {
      run += c;
    }
  }
  flush();
  caret_.setCharFormat(format);
  caret_.endEditBlock();
}

void TAusgabeWriter::WriteMarkup(const QString& text) {
  // A code applies to the character after it; the characters between codes go in as one run of
  // their format. A run ends after a carriage return, which goes in as a paragraph of its own also
  // when a line feed follows (as each character did when inserted alone).
  QString run;
  bool runSub = false, runSuper = false;
  auto flush = [&] {
    if (!run.isEmpty()) InsertRaw(run, WriteFormat(runSub, runSuper));
    run.clear();
  };
  bool sub = false, super = false, symbol = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('|')) {
      if (i + 1 < text.size()) {
        const QChar code = text[i + 1];
        if (code == QLatin1Char('D')) sub = true;
        else if (code == QLatin1Char('U')) super = true;
        else if (code == QLatin1Char('S')) symbol = true;
        ++i;
      }
      continue;
    }
    if (sub != runSub || super != runSuper) flush();
    runSub = sub;
    runSuper = super;
    const QChar put = symbol ? SymbolToUnicode(c) : c;
    run += put;
    if (put == QLatin1Char('\r')) flush();
    sub = super = symbol = false;
  }
  flush();
}

void TAusgabeWriter::TAdd(const QString& Fmt) {
  if (!Known()) return;
  Messages();
  if (Fmt.isEmpty()) return;
  QString text = Fmt;
  while (text.size() >= 2 && text[0] == QLatin1Char('#')) {
    if (text[1] == QLatin1Char('F')) WriteBold = true;
    text = text.mid(2);
  }
  if (!Office() && text.size() > 20480) text.truncate(20480);
  const qsizetype bar = text.indexOf(QLatin1Char('|'));
  const bool walk = Office() ? bar >= 0 : (bar >= 0 && bar < text.size() - 1);
  if (walk) WriteMarkup(text);
  else InsertRaw(text, WriteFormat(false, false));
  WriteBold = false;
  caret_.setCharFormat(WriteFormat(false, false));
  Messages();
}

void TAusgabeWriter::TAddF(const QString& Fmt, const QVariantList& Args) { TAdd(Format(Fmt, Args)); }

void TAusgabeWriter::TFastAddF(int Size, TWrtStyles Style, const QString& Fmt, const QVariantList& Args) {
  if (!Known()) return;
  Messages();
  const QString text = Format(Fmt, Args);
  WriteSize = Size;
  // The asked styles hold for the whole text; the markup ("m|U3") is interpreted as by TAdd.
  styleSub_ = Style & afsSub;
  styleSuper_ = !styleSub_ && (Style & afsSuper);
  if (Style & afsBold) WriteBold = true;
  TAdd(text);
  styleSub_ = styleSuper_ = false;
  WriteBold = false;
  WriteSize = 9;
  caret_.setCharFormat(WriteFormat(false, false));
}

void TAusgabeWriter::TAddB(const QString& Fmt) {
  if (!Known()) return;
  WriteBold = true;
  TAdd(QStringLiteral("#F") + Fmt);
  WriteBold = false;
}

void TAusgabeWriter::TAdd2(const QString& Fmt) {
  if (!Known()) return;
  Messages();
  caret_.insertText(Fmt);
}

void TAusgabeWriter::EmptyLineBeforeTable() {
  if (!Known()) return;
  QTextCursor& at = BodyCursor();
  QTextBlockFormat f = at.blockFormat();
  f.setBackground(QBrush(Qt::NoBrush));
  at.setBlockFormat(f);
}

void TAusgabeWriter::TAddX() {
  if (!Known()) return;
  if (!Office()) KeepEmptyLineAfterTable(caret_);
  caret_.insertBlock(NextBlockFormat(caret_), WriteFormat(false, false));
}

void TAusgabeWriter::AddHeading(const QString& Title, int Variante) {
  if (!Known()) return;
  const bool variantLine = !(Settings.NoStammdaten && Variante == 0);
  const QString heading = VariantHeading ? VariantHeading(Variante) : QString();
  if (!Office()) {
    CheckSpaceOnPage(CmToWPTwips(4));
    WriteSize = 14;
    WriteBold = true;
    TAdd(QStringLiteral("#F") + Title + QLatin1Char('\r'));
    WriteSize = 9;
    if (variantLine) {
      TAddX();
      WriteSize = 11;
      TAdd(QStringLiteral("#FVariante: ") + heading + QLatin1Char('\r'));
      WriteSize = 9;
    }
    TAddX();
    return;
  }
  // The paragraph styles of the layout decide how office headings look; a missing style leaves
  // only its name. Headings go into the body, also while the write position is a table cell.
  QTextCursor& body = BodyCursor();
  auto style = [&](const QString& name) {
    if (doc_->Styles.contains(name)) {
      ApplyParagraphStyle(body, name, doc_->Styles.value(name));
      return;
    }
    QTextBlockFormat bf = body.blockFormat();
    bf.setProperty(PropStyleName, name);
    body.setBlockFormat(bf);
  };
  style(QStringLiteral("Heading 1"));
  body.insertText(Title, WriteFormat(false, false));
  body.insertBlock(NextBlockFormat(body));
  if (variantLine) {
    body.insertBlock(NextBlockFormat(body), WriteFormat(false, false));
    style(QStringLiteral("Heading 2"));
    body.insertText(QStringLiteral("Variante: ") + heading, WriteFormat(false, false));
    body.insertBlock(NextBlockFormat(body));
  }
  style(QStringLiteral("Standard"));
}

void TAusgabeWriter::AddInhaltEntry(const QString& Heading) {
  const QString name = QStringLiteral("_Toc%1").arg(Inhalt.size());
  InsertBookmark(Office() ? BodyCursor() : caret_, name);  // beside the heading, in the body
  Inhalt.append({Heading, name});
}

// --- pictures and files -------------------------------------------------------------------

void TAusgabeWriter::InsertMetafile(const QString& Filename, bool UsePageWidth, int WidthTW, int HeightTW,
                                    const QByteArray* aGraphicStream, const QImage* pixels) {
  if (!Known()) return;
  QByteArray bytes;
  QString ext = Filename;
  QString file;
  if (aGraphicStream) {
    bytes = *aGraphicStream;
  } else {
    file = JoinPath(AppFolders().TempDir, Filename);
    if (!FileExists(file)) return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return;
    bytes = f.readAll();
    ext = QFileInfo(file).suffix();
  }
  const QString name = pixels && aGraphicStream ? doc_->AddEncodedImage(bytes, *pixels) : doc_->AddImage(bytes, ext.toLower());
  PlacePicture(name, UsePageWidth, WidthTW, HeightTW);
  if (!file.isEmpty()) QFile::remove(file);
}

void TAusgabeWriter::InsertDrawnPicture(const QImage& picture, bool UsePageWidth, int WidthTW, int HeightTW) {
  if (!Known()) return;
  PlacePicture(doc_->AddEncodingImage(canvas::EncodePngLater(picture), picture), UsePageWidth, WidthTW, HeightTW);
}

void TAusgabeWriter::PlacePicture(const QString& name, bool UsePageWidth, int WidthTW, int HeightTW) {
  if (!name.isEmpty()) {
    const TImageData* img = doc_->Image(name);
    if (!img) return;
    int w = WidthTW, h = HeightTW;
    if (!Office()) {
      if (UsePageWidth && w == 0 && h == 0) w = doc_->Page.ContentWidthTw();
    } else {
      // Office sizes: PNG at 300 dots per inch, pictures across the page width at 17 cm.
      const QSize px = img->Image.size();
      const bool svg = img->Format == QLatin1String("svg");
      double wHmm = svg ? kOfficeTableWidth100mm : std::lround(px.width() / 300.0 * 2.54 * 1000);
      double hHmm = svg ? std::lround(kOfficeTableWidth100mm * double(px.height()) / std::max(1, px.width()))
                        : std::lround(px.height() / 300.0 * 2.54 * 1000);
      if (UsePageWidth && !svg) {
        hHmm = std::lround(kOfficeTableWidth100mm * hHmm / std::max(1.0, wHmm));
        wHmm = kOfficeTableWidth100mm;
      }
      w = HmmToTw(wHmm);
      h = HmmToTw(hHmm);
    }
    QTextCursor& at = Office() ? BodyCursor() : caret_;
    at.setCharFormat(WriteFormat(false, false));
    InsertImage(*doc_, at, name, w, h);
  }
  if (Office()) {
    // Office: the picture goes into the body; the body cursor then moves to the end of the
    // document, where two paragraph ends follow.
    QTextCursor& body = BodyCursor();
    body.movePosition(QTextCursor::End);
    for (int k = 0; k < 2; ++k) body.insertBlock(NextBlockFormat(body), WriteFormat(false, false));
  } else {
    TAddX();
  }
}

void TAusgabeWriter::InsertPicture(const QString& Filename, int MaxH, int MaxW) {
  if (!Known()) return;
  const QString file = JoinPath(AppFolders().TempDir, Filename);
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString name = doc_->AddImage(f.readAll(), QFileInfo(file).suffix().toLower());
  f.close();
  if (!name.isEmpty()) {
    const QSize px = doc_->Image(name)->Image.size();
    int w = MaxW, h = MaxH;
    if (px.height() < px.width()) h = static_cast<int>(double(MaxW) * px.height() / px.width());
    else w = static_cast<int>(double(MaxH) * px.width() / std::max(1, px.height()));
    InsertImage(*doc_, caret_, name, w, h);
  }
  QFile::remove(file);
}

void TAusgabeWriter::InsertLoadedFile(const QString& path, bool isTemplate) {
  if (!FileExists(path)) throw EOutputException(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(path));
  try {
    const QString ext = QFileInfo(path).suffix().toLower();
    QTextCursor& at = Office() ? BodyCursor() : caret_;  // office: files go into the body
    if (isTemplate) InsertTemplateFile(*doc_, at, path);
    else if (ext == QLatin1String("odt") || ext == QLatin1String("ott")) InsertOdtFile(*doc_, at, path);
    else InsertRtfFile(*doc_, at, path);
  } catch (const EOutputException&) {
    throw;
  } catch (const std::exception& e) {
    throw EOutputException(QString::fromUtf8(e.what()));
  }
}

void TAusgabeWriter::InsertFile(const QString& Filename, bool Template) {
  if (!Known()) return;
  QString path = NormalizePath(Filename);
  if (ExtractFileExt(path).isEmpty()) path += Office() ? QStringLiteral(".odt") : QStringLiteral(".adb");
  WriteSize = 9;
  WriteBold = false;
  caret_.setCharFormat(WriteFormat(false, false));
  InsertLoadedFile(path, Template);
  doc_->DecimalTabChar = QLatin1Char(',');
}

void TAusgabeWriter::InsertTemplate(const QString& Name) {
  const QString name = NormalizePath(Name);
  if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1String("..")) || name.contains(QLatin1Char(':')))
    throw EOutputException(QStringLiteral("Ungültiger Vorlagenname: \"%1\"").arg(Name));
  QString file = name;
  if (ExtractFileExt(file).isEmpty()) file += Office() ? QStringLiteral(".odt") : QStringLiteral(".adb");
  const QString found = ResourceFile(ResSubDir + file);
  if (found.isEmpty()) throw EOutputException(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(ResSubDir + file));
  InsertFile(found, true);
}

void TAusgabeWriter::InsertRTFMemo(const QByteArray& aMemo, int aVariante, int aUniqueID) {
  if (!Known()) return;
  // The memo is inserted straight from memory: no temporary file can be left behind.
  WriteSize = 9;
  WriteBold = false;
  caret_.setCharFormat(WriteFormat(false, false));
  try {
    if (Office()) LeaveCell();  // office: the memo goes into the body as an inserted file does
    if (IsRtf(aMemo)) InsertRtf(*doc_, caret_, aMemo);
    else InsertRaw(cp1252::Decode(aMemo), WriteFormat(false, false));  // a memo of plain text
  } catch (const std::exception& e) {
    throw EOutputException(QString::fromUtf8(e.what()));
  }
  if (ReplacePlaceholders) ReplacePlaceholders(aVariante, aUniqueID);
  if (MergeFields) MergeFields(TMergePart::Body, QStringLiteral("Variantenbeschreibung"), aVariante);
  GotoDocEnd();
  TAddX();
}

// --- tables -------------------------------------------------------------------------------

QList<int> TAusgabeWriter::OfficeColumnSeparators(const QList<double>& Widths, int RelativeSum) {
  QList<int> out;
  double sum = 0;
  for (int i = 0; i + 1 < Widths.size(); ++i) {
    sum += Widths[i];
    out.append(static_cast<int>(std::trunc(sum / 17.0 * RelativeSum)));
  }
  return out;
}

void TAusgabeWriter::CreateTable(const QString& TName, int NCols, int NRows, const QList<double>& Widths, bool UseBorderColor) {
  if (!Known() || NCols <= 0 || NRows <= 0) return;
  WriteSize = 9;
  WriteBold = false;
  QTextTableFormat tf;
  tf.setBorder(0);
  tf.setCellSpacing(0);
  tf.setCellPadding(1.4);
  tf.setBorderCollapse(true);
  tf.setAlignment(Qt::AlignLeft);
  tf.setProperty(PropTableName, TName);
  QList<QTextLength> widths;
  if (!Office()) {
    for (int c = 0; c < NCols; ++c)
      widths.append(c < Widths.size() ? QTextLength(QTextLength::FixedLength, TwToLayout(CmToWPTwips(Widths[c])))
                                      : QTextLength(QTextLength::VariableLength, 0));
  } else {
    // The office table spans 17 cm; its columns follow the separators.
    const int R = 10000;
    QList<double> w = Widths;
    while (w.size() < NCols) w.append(0);
    const QList<int> seps = OfficeColumnSeparators(w.mid(0, NCols), R);
    int last = 0;
    for (int c = 0; c < NCols; ++c) {
      const int next = c < seps.size() ? seps[c] : R;
      widths.append(QTextLength(QTextLength::FixedLength, TwToLayout(HmmToTw((next - last) / double(R) * kOfficeTableWidth100mm))));
      last = next;
    }
    if (Settings.KeepTables) tf.setProperty(PropKeepTogether, true);
  }
  tf.setColumnWidthConstraints(widths);
  QTextTable* table = (Office() ? BodyCursor() : caret_).insertTable(NRows, NCols, tf);
  const QColor color = BorderColor(UseBorderColor);
  for (int r = 0; r < NRows; ++r)
    for (int c = 0; c < NCols; ++c) {
      QTextTableCell cell = table->cellAt(r, c);
      QTextTableCellFormat f = cell.format().toTableCellFormat();
      for (auto setter : {&QTextTableCellFormat::setTopBorderBrush, &QTextTableCellFormat::setBottomBorderBrush,
                          &QTextTableCellFormat::setLeftBorderBrush, &QTextTableCellFormat::setRightBorderBrush})
        (f.*setter)(QBrush(color));
      f.setTopBorder(0); f.setBottomBorder(0); f.setLeftBorder(0); f.setRightBorder(0);
      cell.setFormat(f);
      QTextCursor cc = cell.firstCursorPosition();
      cc.setCharFormat(WriteFormat(false, false));
      cc.setBlockCharFormat(WriteFormat(false, false));
    }
  table_ = table;
  if (Office()) {
    // The office table goes into the body at the body cursor, which then stands after it; the
    // write position stays where it was (callers continue with MoveToCell).
    QTextCursor& body = BodyCursor();
    body = table->lastCursorPosition();
    body.movePosition(QTextCursor::NextBlock);
  } else {
    caret_ = table->cellAt(0, 0).firstCursorPosition();
  }
}

void TAusgabeWriter::MoveToTable(const QString& TableName, const QString& NewTableName) {
  if (!Known()) return;
  QTextTable* t = FindTable(doc_->Body(), TableName);
  if (!t) throw EOutputException(QStringLiteral("Die Tabelle \"%1\" ist im Dokument nicht vorhanden.").arg(TableName));
  SetTableName(t, NewTableName);
  table_ = t;
  WriteSize = 9;
  WriteBold = false;
  if (!Office()) {
    // Space before, after and between the table's paragraphs 0.
    for (int r = 0; r < t->rows(); ++r)
      for (int c = 0; c < t->columns(); ++c) {
        QTextTableCell cell = t->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
          if (it.currentFrame()) continue;
          QTextCursor bc(it.currentBlock());
          QTextBlockFormat bf = bc.blockFormat();
          bf.setTopMargin(0);
          bf.setBottomMargin(0);
          bf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
          bc.setBlockFormat(bf);
        }
      }
    caret_ = t->cellAt(0, 0).firstCursorPosition();
  }
}

QTextTableCell TAusgabeWriter::CellOrThrow(int Col, int Row) {
  QTextTable* t = CurrentTable();
  if (!t) throw EOutputException(QStringLiteral("Interner Fehler: keine Tabelle an der Schreibposition."));
  if (Office() && Col > 25)
    throw EOutputException(QStringLiteral("Interner Fehler: Spalte %1 der Tabelle \"%2\" ist nicht adressierbar.").arg(Col).arg(TableName(t)));
  if (Col < 0 || Row < 0 || Col >= t->columns() || Row >= t->rows())
    throw EOutputException(QStringLiteral("Interner Fehler: Zelle %1,%2 der Tabelle \"%3\" fehlt.").arg(Col).arg(Row).arg(TableName(t)));
  return t->cellAt(Row, Col);
}

void TAusgabeWriter::MoveToCell(int Col, int Row) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  const QTextTableCell cell = CellOrThrow(Col, Row);
  table_ = t;
  if (Office() && !inCell_) {
    body_ = caret_;
    inCell_ = true;
  }
  caret_ = cell.firstCursorPosition();
  WriteSize = 9;
  WriteBold = false;
  caret_.setCharFormat(WriteFormat(false, false));
}

void TAusgabeWriter::MergeCell(int Col, int Row) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  const QTextTableCell cell = CellOrThrow(Col, Row);
  const int next = cell.column() + cell.columnSpan();
  if (next >= t->columns()) return;
  const QTextTableCell right = t->cellAt(cell.row(), next);
  t->mergeCells(cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan() + right.columnSpan());
}

void TAusgabeWriter::SplitCell(int Col, int Row) {
  if (!Known()) return;
  CellOrThrow(Col, Row);
  SplitCellHorizontally(CurrentTable(), Row, Col);
}

void TAusgabeWriter::MergeRow(int Row) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Row < 0 || Row >= t->rows()) return;
  t->mergeCells(Row, 0, 1, t->columns());
  caret_ = t->cellAt(Row, 0).firstCursorPosition();
}

QColor TAusgabeWriter::BorderColor(bool UseBorderColor) const {
  return UseBorderColor ? WinColor(Settings.TabColors[3]) : QColor(Qt::black);
}

double TAusgabeWriter::BorderWidthPt() const {
  // Office lines are 5/100 mm wide; the rich-text engine draws its standard 0.5 pt line.
  return Office() ? 0.05 / 25.4 * 72.0 : 0.5;
}

void TAusgabeWriter::SetBorders(QTextTableCell cell, bool top, bool bottom, bool left, bool right, bool UseBorderColor) {
  QTextTableCellFormat f = cell.format().toTableCellFormat();
  const QBrush brush(BorderColor(UseBorderColor));
  const double w = BorderWidthPt();
  const auto solid = QTextFrameFormat::BorderStyle_Solid;
  if (top) { f.setTopBorder(w); f.setTopBorderStyle(solid); f.setTopBorderBrush(brush); }
  if (bottom) { f.setBottomBorder(w); f.setBottomBorderStyle(solid); f.setBottomBorderBrush(brush); }
  if (left) { f.setLeftBorder(w); f.setLeftBorderStyle(solid); f.setLeftBorderBrush(brush); }
  if (right) { f.setRightBorder(w); f.setRightBorderStyle(solid); f.setRightBorderBrush(brush); }
  cell.setFormat(f);
}

void TAusgabeWriter::SetCellBorder(int Col, int Row, bool UseBorderColor) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Row < 0 || Row >= t->rows() || Col < 0 || Col >= t->columns()) return;
  SetBorders(t->cellAt(Row, Col), true, true, true, true, UseBorderColor);
  if (!Office()) caret_ = t->cellAt(Row, Col).firstCursorPosition();
}

void TAusgabeWriter::SetTableRowTopLine(int Row, bool UseBorderColor) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Row < 0 || Row >= t->rows()) return;
  for (int c = 0; c < t->columns(); ++c) {
    const QTextTableCell cell = t->cellAt(Row, c);
    if (cell.column() == c) SetBorders(cell, true, false, false, false, UseBorderColor);
  }
}

void TAusgabeWriter::SetTableRowBottomLine(int Row, bool UseBorderColor) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Row < 0 || Row >= t->rows()) return;
  for (int c = 0; c < t->columns(); ++c) {
    const QTextTableCell cell = t->cellAt(Row, c);
    if (cell.column() == c) SetBorders(cell, false, true, false, false, UseBorderColor);
  }
}

void TAusgabeWriter::InsertRow(int Index) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Index < 0) return;
  t->insertRows(std::min(Index, t->rows()), 1);
}

void TAusgabeWriter::DeleteRow(int Index) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Index < 0 || Index >= t->rows() || t->rows() == 1) return;
  const bool caretInRow = caret_.currentTable() == t && t->cellAt(caret_).row() == Index;
  t->removeRows(Index, 1);
  if (caretInRow) caret_ = t->cellAt(std::min(Index, t->rows() - 1), 0).firstCursorPosition();
}

void TAusgabeWriter::SetCellAlignment(TParAlign Align) { SetTextAlignment(Align); }

void TAusgabeWriter::SetTextAlignment(TParAlign Align) {
  if (!Known()) return;
  // The office back ends set no adjustment for block alignment.
  if (Office() && Align == paralBlock) return;
  QTextBlockFormat bf = caret_.blockFormat();
  bf.setAlignment(ToQt(Align));
  caret_.setBlockFormat(bf);
}

void TAusgabeWriter::SetTableBackColor(int Color) {
  if (!Office()) return;
  QTextTable* t = CurrentTable();
  if (!t) return;
  QTextTableFormat tf = t->format();
  tf.setBackground(WinColor(Color));
  t->setFormat(tf);
}

void TAusgabeWriter::SetRowBackColor(int Row, int Color) {
  if (!Known()) return;
  QTextTable* t = CurrentTable();
  if (!t || Row < 0 || Row >= t->rows()) return;
  for (int c = 0; c < t->columns(); ++c) {
    QTextTableCell cell = t->cellAt(Row, c);
    if (cell.column() != c || cell.row() != Row) continue;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    f.setBackground(WinColor(Color));
    cell.setFormat(f);
  }
}

void TAusgabeWriter::SetTabStops(const QList<double>& Tabs, const QList<TTabKind>& Kinds) {
  if (!Known()) return;
  QList<TTabStop> stops;
  for (int j = 0; j < Tabs.size(); ++j) {
    TTabKind kind = j < Kinds.size() ? Kinds[j] : tkLeft;
    if (Office()) {
      if (j >= 10) break;
      // The office tab structure knows left, right and centre; other kinds keep its default.
      if (kind != tkRight && kind != tkCenter) kind = tkLeft;
      stops.append({HmmToTw(Tabs[j] * 1000), kind});
    } else {
      stops.append({CmToWPTwips(Tabs[j]), kind});
    }
  }
  QTextBlockFormat bf = caret_.blockFormat();
  richtext::SetTabStops(bf, stops, doc_->DecimalTabChar);
  caret_.setBlockFormat(bf);
}

void TAusgabeWriter::LeaveCell() {
  if (!inCell_) return;
  caret_ = body_;
  inCell_ = false;
}

void TAusgabeWriter::GotoDocEnd() {
  if (!Known()) return;
  LeaveCell();
  caret_.movePosition(QTextCursor::End);
}

void TAusgabeWriter::GotoTableEnd(bool EmptyLine) {
  if (!Known()) return;
  if (Office() && inCell_) {
    // Back to the body; from a cell of a table that the body cursor has not passed yet (a
    // template table) the body continues after that table.
    QTextTable* cellTable = caret_.currentTable();
    LeaveCell();
    if (cellTable && caret_.position() < cellTable->lastPosition()) {
      while (auto* parent = qobject_cast<QTextTable*>(cellTable->parentFrame())) cellTable = parent;
      caret_ = cellTable->lastCursorPosition();
      caret_.movePosition(QTextCursor::NextBlock);
      if (EmptyLine) TAddX();
      return;
    }
  }
  QTextTable* t = caret_.currentTable();
  if (!t && !Office()) t = nullptr;
  if (t) {
    // The outermost table at the caret.
    while (auto* parent = qobject_cast<QTextTable*>(t->parentFrame())) t = parent;
    caret_ = t->lastCursorPosition();
    caret_.movePosition(QTextCursor::NextBlock);
  } else if (Office()) {
    caret_.movePosition(QTextCursor::NextBlock);
  }
  if (EmptyLine) TAddX();
}

void TAusgabeWriter::InsertPageBreak() {
  if (!Known()) return;
  // Office: the paragraph at the write position begins a new page (with what it already holds).
  richtext::BreakPageAtWritePosition(caret_, Office());
}

void TAusgabeWriter::CheckSpaceOnPage(int MinTwipsLeft) {
  if (OutputMode != outWP || !Settings.OptimizePageBreak) return;
  // Only the text since the last page break is laid out, and of it only what was written since
  // the last check: a full layout on every heading of a long report would cost more than the
  // writing itself.
  if (!pageTail_) pageTail_ = std::make_unique<richtext::TPageTail>(*doc_);
  const double free = doc_->Page.ContentHeightTw() - pageTail_->YOnPageTw(caret_.position()) - kReserveTw;
  if (free >= MinTwipsLeft) return;
  // The paragraph at the caret begins the next page with what it holds already: the bookmark of
  // a contents entry is written right before its heading, and left behind it named the page before.
  if (caret_.currentFrame() == doc_->Body()->rootFrame()) BreakPageAtWritePosition(caret_, true);
  else richtext::InsertPageBreak(caret_);
}

// --- document -----------------------------------------------------------------------------

void TAusgabeWriter::OpenDocument(const QString& BaseName, const QString& LayoutPath, const QString& ResPath) {
  doc_->Clear();
  doc_->DefaultFontName = Settings.FontName;
  doc_->DefaultFontSize = 9;
  doc_->ApplyDefaultFont();
  caret_ = QTextCursor(doc_->Body());
  table_.clear();
  Inhalt.clear();
  WriteSize = 9;
  WriteBold = false;
  QString layout;
  if (!Office()) {
    ResSubDir = QStringLiteral("WP/");
    const TParagraphStyles styles = LoadStyleSheet(FindFileNoCase(ResPath, QStringLiteral("styles.css")));
    layout = AusgabeModus == amEnergieausweis14 ? FindFileNoCase(ResPath, QStringLiteral("EAWLayout.rtf"))
                                                 : FindFileNoCase(LayoutPath, Settings.StandardLayoutWP);
    const QString target = BaseName + QStringLiteral(".rtf");
    if (layout.isEmpty())
      throw EOutputException(QStringLiteral("Die Layoutdatei \"%1\" ist nicht vorhanden.")
                                 .arg(AusgabeModus == amEnergieausweis14 ? QStringLiteral("EAWLayout.rtf") : Settings.StandardLayoutWP));
    QFile::remove(target);
    if (!QFile::copy(layout, target))
      throw EOutputException(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(target));
    try {
      LoadRtfFile(*doc_, target);
    } catch (const std::exception& e) {
      throw EOutputException(QString::fromUtf8(e.what()));
    }
    doc_->DecimalTabChar = QLatin1Char(',');
    doc_->Styles = styles;
    caret_ = QTextCursor(doc_->Body());
    caret_.movePosition(QTextCursor::End);
    QTextBlockFormat bf = caret_.blockFormat();
    richtext::SetTabStops(bf, {{7937, tkLeft}}, doc_->DecimalTabChar);
    caret_.setBlockFormat(bf);
    if (MergeFields) {
      MergeFields(TMergePart::Header, QStringLiteral("Kopfzeile"), 0);
      MergeFields(TMergePart::Footer, QString::fromUtf8("Fußzeile"), 0);
    }
  } else {
    ResSubDir = QStringLiteral("OO/");
    layout = FindFileNoCase(LayoutPath, Settings.StandardLayoutOO);
    if (layout.isEmpty()) throw EOutputException(QStringLiteral("Die Layoutdatei \"%1\" ist nicht vorhanden.").arg(Settings.StandardLayoutOO));
    try {
      LoadOdtFile(*doc_, layout);
    } catch (const std::exception& e) {
      throw EOutputException(QString::fromUtf8(e.what()));
    }
    caret_ = QTextCursor(doc_->Body());
    caret_.movePosition(QTextCursor::End);
    if (MergeFields) MergeFields(TMergePart::Body, QStringLiteral("Layout"), 0);
  }
  caret_.setCharFormat(WriteFormat(false, false));
}

QString TAusgabeWriter::SaveDocument(const QString& BaseName) {
  QString path;
  try {
    // Page references (the table of contents) carry their page numbers into the saved file; the
    // layout itself is not kept (the editor lays the document out on its own).
    if (InhaltUsed) {
      TPageLayout pages(*doc_);
      pages.KeepLayout = false;
      pages.Layout();
    }
    switch (OutputMode) {
      case outWP:
        path = BaseName + QStringLiteral(".rtf");
        SaveRtfFile(*doc_, path);
        break;
      case outOO:
        path = BaseName + (Settings.SaveOutput ? QStringLiteral(".odt") : QStringLiteral(".ott"));
        SaveOdtFile(*doc_, path, !Settings.SaveOutput);
        break;
      case outMS: {
        path = BaseName + (Settings.SaveOutput ? QStringLiteral(".doc") : QStringLiteral(".dot"));
        if (!OfficeSuiteAvailable()) throw EOutputException(QStringLiteral("Die Verbindung zu OpenOffice ist nicht möglich"));
        const QString odt = BaseName + QStringLiteral(".tmp.odt");
        SaveOdtFile(*doc_, odt, false);
        try {
          ConvertWithOffice(odt, path, QStringLiteral("MS Word 97"));
        } catch (...) {
          QFile::remove(odt);
          throw;
        }
        QFile::remove(odt);
        break;
      }
    }
  } catch (const EOutputException&) {
    throw;
  } catch (const std::exception& e) {
    throw EOutputException(QString::fromUtf8(e.what()));
  }
  WriteSize = 9;
  WriteBold = false;
  return path;
}

void TAusgabeWriter::InsertContentIndex() {
  if (!Known()) return;
  CreateTable(QStringLiteral("Inhalt"), 1, 3, {17}, false);
  if (!Office()) GotoTableEnd(false);
  InhaltUsed = true;
}

void TAusgabeWriter::InsertTableOfContents() {
  if (!Known()) return;
  MoveToTable(QStringLiteral("Inhalt"), QStringLiteral("Inhalt"));
  MoveToCell(0, 0);
  WriteSize = 14;
  TAddB(QStringLiteral("Inhaltsverzeichnis\r"));
  for (int i = 0; i < Inhalt.size(); ++i) {
    MoveToCell(0, i + 1);
    WriteSize = 11;
    QTextTable* t = CurrentTable();
    QTextTableFormat tf = t->format();
    QList<QTextLength> widths = tf.columnWidthConstraints();
    while (widths.size() < t->columns()) widths.append(QTextLength());
    widths[0] = QTextLength(QTextLength::FixedLength, TwToLayout(9638));
    tf.setColumnWidthConstraints(widths);
    t->setFormat(tf);
    QTextBlockFormat bf = caret_.blockFormat();
    richtext::SetTabStops(bf, {{9638, tkRight}}, doc_->DecimalTabChar);
    caret_.setBlockFormat(bf);
    TAdd(Inhalt[i].first);
    TAdd2(QStringLiteral("\t "));
    caret_.setCharFormat(WriteFormat(false, false));
    InsertField(caret_, TFieldKind::PageRef, Inhalt[i].second);
    MoveToCell(0, i + 1);
    InsertRow(i + 2);
  }
  WriteSize = 9;
  GotoDocEnd();
  WriteSize = 9;
}

void TAusgabeWriter::FinishReport() {
  // Both back ends fill the contents from the entries; the office document has no index of its
  // own that a later update would fill.
  if (InhaltUsed) InsertTableOfContents();
  if (OutputMode != outWP || Settings.FontName == QLatin1String("Arial")) return;
  // Every character in "Arial" or without a font name gets the settings font.
  QTextDocument* body = doc_->Body();
  struct Hit { int pos, len; QTextCharFormat f; };
  QList<Hit> hits;
  for (QTextBlock b = body->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QString family = fr.charFormat().fontFamilies().toStringList().value(0);
      if (family.isEmpty() || family == QLatin1String("Arial")) hits.append({fr.position(), fr.length(), fr.charFormat()});
    }
  for (const Hit& h : hits) {
    QTextCursor c(body);
    c.setPosition(h.pos);
    c.setPosition(h.pos + h.len, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontFamilies({Settings.FontName});
    c.mergeCharFormat(f);
  }
}
