#pragma once
// The document-holding part of the report window TfrmAusgabe: the document of one output run
// and the writing operations every chapter writer calls (text with the report markup, headings,
// pictures, files, tables, tab stops, page breaks, the free-space check), opening the layout,
// saving, and the table of contents. TfrmAusgabe derives from this class and adds its window
// and the run driver.
//
// Both back ends write into one rich-text model: outWP is saved as RTF, outOO as OpenDocument,
// outMS as Word 97 through an installed office suite. Where the original back ends behaved
// differently (office headings by paragraph style, page breaks on the current paragraph, no
// free-space check, 26 addressable columns ...), OutputMode decides.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextTable>
#include <QVariantList>
#include <functional>
#include <memory>

#include "report/writer/AusgabeSettings.h"
#include "richtext/RichDocument.h"
#include "shared/Enums.h"

class QImage;
namespace richtext {
class TPageTail;
}

enum TParAlign { paralLeft, paralCenter, paralRight, paralBlock };
using TTabKind = richtext::TTabKind;
using richtext::TTabKind::tkLeft;
using richtext::TTabKind::tkRight;
using richtext::TTabKind::tkCenter;
using richtext::TTabKind::tkDecimal;
using richtext::TTabKind::tkBarTab;

// Character styles of TFastAddF.
enum TWrtStyle { afsBold = 1, afsSuper = 2, afsSub = 4 };
using TWrtStyles = int;

// Which part of the document a text-block merge works on.
enum class TMergePart { Header, Footer, Body };

QString BoolToJaNein(bool value);
// The program's version as three numbers (major, minor, release; 0 where the version has none),
// for the version lines of the report chapters.
QVariantList ProgramVersionNumbers();

class TAusgabeWriter {
 public:
  TAusgabeWriter(TOutputMode mode, TAusgabeModus modus = amBericht);
  virtual ~TAusgabeWriter();

  TOutputMode OutputMode;
  TAusgabeModus AusgabeModus;
  TAusgabeSettings Settings;
  QString ResSubDir;            // "WP/" or "OO/": sub-folder of the chapter templates
  bool LastPageBreak = true;
  bool InhaltUsed = false;
  bool bInsertGTF = false;
  int BausteinVariante = 0;
  // Table-of-contents entries: heading text and bookmark name ("_Toc" + position).
  QList<QPair<QString, QString>> Inhalt;

  // Hooks the report window fills: pending window messages, the variant heading
  // (VUeberschrift), the text-block merge of formula fields and variables, and the
  // replacement of chart, table and form placeholders.
  std::function<void()> ProcessMessages;
  std::function<QString(int)> VariantHeading;
  std::function<void(TMergePart part, const QString& blockName, int variant)> MergeFields;
  std::function<void(int variant, int uniqueId)> ReplacePlaceholders;

  richtext::TRichDocument& TextMemo() { return *doc_; }
  QTextCursor& Caret() { return caret_; }
  QTextTable* CurrentTable() const;

  // --- text -------------------------------------------------------------------------------
  void TAdd(const QString& Fmt);
  void TAddF(const QString& Fmt, const QVariantList& Args);
  void TFastAddF(int Size, TWrtStyles Style, const QString& Fmt, const QVariantList& Args);
  void TAddB(const QString& Fmt);
  void TAdd2(const QString& Fmt);
  void TAddX();
  // The empty paragraph at the write position stays an empty line when a table is inserted next:
  // the layout hides an empty paragraph right before a table unless its format has a background
  // (none here, so the saved files are unchanged).
  void EmptyLineBeforeTable();
  void AddHeading(const QString& Title, int Variante);
  // A table-of-contents entry for the heading about to be written: a bookmark at the caret.
  void AddInhaltEntry(const QString& Heading);

  // Pictures: with a stream, Filename is the extension ("png", "svg"); without, the name of a
  // file in the temporary folder, deleted after use.
  // `pixels`, when given, are the stream's picture already decoded (a PNG just encoded).
  void InsertMetafile(const QString& Filename, bool UsePageWidth, int WidthTW, int HeightTW, const QByteArray* aGraphicStream,
                      const QImage* pixels = nullptr);
  // A picture the program drew goes in as PNG, as InsertMetafile does with its PNG; the PNG is
  // encoded in a thread of its own while the report goes on (saving the document waits for it).
  void InsertDrawnPicture(const QImage& picture, bool UsePageWidth, int WidthTW, int HeightTW);
  void InsertPicture(const QString& Filename, int MaxH, int MaxW);
  void InsertRTFMemo(const QByteArray& aMemo, int aVariante, int aUniqueID);
  // Template: a file of the resource folder, which does not change while the program runs (its
  // parse is kept for the next report).
  void InsertFile(const QString& Filename, bool Template = false);
  // A chapter template of the resource folder's ResSubDir; the name cannot leave that folder.
  void InsertTemplate(const QString& Name);
  static int CMtoTWIPS(double cm);
  // Centimetres to twips with the rich-text engine's factor 566.929 (tables, tab stops).
  static int CmToWPTwips(double cm);

  // --- tables and paragraphs --------------------------------------------------------------
  void CreateTable(const QString& TName, int NCols, int NRows, const QList<double>& Widths, bool UseBorderColor);
  void MoveToTable(const QString& TableName, const QString& NewTableName);
  void MoveToCell(int Col, int Row);
  void MergeCell(int Col, int Row);
  void SplitCell(int Col, int Row);
  void MergeRow(int Row);
  void SetCellBorder(int Col, int Row, bool UseBorderColor);
  void SetTableRowTopLine(int Row, bool UseBorderColor);
  void SetTableRowBottomLine(int Row, bool UseBorderColor);
  void InsertRow(int Index);
  void DeleteRow(int Index);
  void SetCellAlignment(TParAlign Align);
  void SetTextAlignment(TParAlign Align);
  void SetTableBackColor(int Color);
  void SetRowBackColor(int Row, int Color);
  void SetTabStops(const QList<double>& Tabs, const QList<TTabKind>& Kinds);
  void GotoDocEnd();
  void GotoTableEnd(bool EmptyLine);
  void InsertPageBreak();
  void CheckSpaceOnPage(int MinTwipsLeft);
  // Separator positions of an office table for column widths in cm (table width 17 cm).
  static QList<int> OfficeColumnSeparators(const QList<double>& Widths, int RelativeSum);

  // --- document ---------------------------------------------------------------------------
  // Loads the layout and prepares the document of the run. Layout and resource folders are
  // passed in so that tests can use their own.
  void OpenDocument(const QString& BaseName, const QString& LayoutPath, const QString& ResPath);
  // Saves under BaseName plus the back end's extension and returns the file written.
  QString SaveDocument(const QString& BaseName);
  // Places the table of contents at the body position (a one-column table "Inhalt" of three rows,
  // filled at the end of the report) and sets InhaltUsed.
  void InsertContentIndex();
  void InsertTableOfContents();
  // The end of a full report: contents and (rich text) the font replacement.
  void FinishReport();

  // Writing attributes at the caret.
  double WriteSize = 9;
  bool WriteBold = false;

 protected:
  bool Office() const { return OutputMode == outOO || OutputMode == outMS; }
  bool Known() const { return OutputMode == outWP || OutputMode == outOO || OutputMode == outMS; }

 private:
  // The picture `name` of the document at the write position, sized as InsertMetafile says.
  void PlacePicture(const QString& name, bool UsePageWidth, int WidthTW, int HeightTW);
  void Messages() { if (ProcessMessages) ProcessMessages(); }
  QTextCharFormat WriteFormat(bool sub, bool super) const;
  // Office back ends: the body cursor; it is the write position except while that is a cell.
  QTextCursor& BodyCursor() { return inCell_ ? body_ : caret_; }
  // Office back ends: the write position returns from a cell to the body.
  void LeaveCell();
  void InsertRaw(const QString& text, const QTextCharFormat& format);
  void WriteMarkup(const QString& text);
  QTextTableCell CellOrThrow(int Col, int Row);
  void SetBorders(QTextTableCell cell, bool top, bool bottom, bool left, bool right, bool UseBorderColor);
  QColor BorderColor(bool UseBorderColor) const;
  double BorderWidthPt() const;
  void InsertLoadedFile(const QString& path, bool isTemplate);

  std::unique_ptr<richtext::TRichDocument> doc_;
  QTextCursor caret_;    // the write position
  QTextCursor body_;     // office: the body cursor while the write position is a cell
  bool inCell_ = false;  // office: the write position is a table cell (MoveToCell)
  // Sub- or superscript that TFastAddF asks for the whole text; the markup adds to it.
  bool styleSub_ = false, styleSuper_ = false;
  QPointer<QTextTable> table_;
  std::unique_ptr<richtext::TPageTail> pageTail_;  // the free-space check's laid-out page text
};

// A Windows colour value (blue in the high byte) as a colour.
QColor WinColor(int value);
