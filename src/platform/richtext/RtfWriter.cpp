#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <stdexcept>

#include "base/Cp1252.h"
#include "fileio/SafeFile.h"
#include "richtext/Fonts.h"

namespace richtext {

namespace {

class TRtfWriter {
 public:
  explicit TRtfWriter(const TRichDocument& doc) : doc_(doc) {
    FontIndex(doc.DefaultFontName);
  }

  QByteArray Write() {
    QByteArray body;
    WriteFrame(body, doc_.Body()->rootFrame(), false);
    QByteArray header, footer;
    if (!doc_.Header()->isEmpty()) WriteFrame(header, doc_.Header()->rootFrame(), false);
    if (!doc_.Footer()->isEmpty()) WriteFrame(footer, doc_.Footer()->rootFrame(), false);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
      const bool symbol = fonts_[i].compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
      out += "{\\f" + QByteArray::number(i) + (symbol ? "\\ftech\\fcharset2 " : "\\fswiss\\fcharset0 ");
      out += Escape(fonts_[i]) + ";}";
    }
    out += "}\n{\\colortbl;";
    for (const QColor& c : colors_)
      out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
             QByteArray::number(c.blue()) + ";";
    out += "}\n";
    if (!styles_.isEmpty()) {
      out += "{\\stylesheet{\\s0 Normal;}";
      for (int i = 0; i < styles_.size(); ++i) out += "{\\s" + QByteArray::number(i + 1) + " " + Escape(styles_[i]) + ";}";
      out += "}\n";
    }
    for (auto it = doc_.Variables.constBegin(); it != doc_.Variables.constEnd(); ++it)
      out += "{\\*\\docvar {" + Escape(it.key()) + "}{" + Escape(it.value()) + "}}\n";
    const TPageSetup& p = doc_.Page;
    out += "\\paperw" + QByteArray::number(p.WidthTw) + "\\paperh" + QByteArray::number(p.HeightTw) + "\\margl" +
           QByteArray::number(p.LeftTw) + "\\margr" + QByteArray::number(p.RightTw) + "\\margt" +
           QByteArray::number(p.TopTw) + "\\margb" + QByteArray::number(p.BottomTw) + "\\headery" +
           QByteArray::number(p.HeaderTw) + "\\footery" + QByteArray::number(p.FooterTw) + "\n";
    if (!header.isEmpty()) out += "{\\header " + header + "}\n";
    if (!footer.isEmpty()) out += "{\\footer " + footer + "}\n";
    out += body;
    out += "}\n";
    return out;
  }

 private:
  int FontIndex(const QString& name) {
    const QString n = name.isEmpty() ? doc_.DefaultFontName : name;
    int i = fonts_.indexOf(n);
    if (i < 0) { fonts_.append(n); i = fonts_.size() - 1; }
    return i;
  }
  int ColorIndex(const QColor& c) {
    const QColor rgb = c.toRgb();
    for (int i = 0; i < colors_.size(); ++i)
      if (colors_[i].rgb() == rgb.rgb()) return i + 1;
    colors_.append(rgb);
    return colors_.size();
  }
  int StyleIndex(const QString& name) {
    int i = styles_.indexOf(name);
    if (i < 0) { styles_.append(name); i = styles_.size() - 1; }
    return i + 1;
  }

  static QByteArray Escape(const QString& text, bool symbol = false) {
    QByteArray out;
    for (QChar c : text) {
      const char16_t u = c.unicode();
      if (u == '\\' || u == '{' || u == '}') { out += '\\'; out += char(u); }
      else if (u == '\t') out += "\\tab ";
      else if (u == QChar::LineSeparator || u == '\n') out += "\\line ";
      else if (u == 0x00A0) out += "\\~";
      else if (u >= 0x20 && u < 0x80) out += char(u);
      else if (u < 0x20) continue;
      else {
        QChar fallback = symbol ? UnicodeToSymbol(c) : QChar();
        int b = fallback.isNull() ? cp1252::FromUnicode(c) : int(fallback.unicode());
        if (!symbol && b >= 0) {
          out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
          out += "\\u" + QByteArray::number(static_cast<qint16>(u)) ;
          if (b >= 0x20 && b < 0x80) out += char(b);
          else if (b >= 0) out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
          else out += '?';
        }
      }
    }
    return out;
  }

  QByteArray CharProps(const QTextCharFormat& f, bool mark = false) {
    QByteArray out;
    const QString family = f.fontFamilies().toStringList().value(0);
    out += "\\f" + QByteArray::number(FontIndex(family));
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : doc_.DefaultFontSize;
    out += "\\fs" + QByteArray::number(qRound(size * 2));
    if (f.fontWeight() >= QFont::DemiBold) out += "\\b";
    if (f.fontItalic()) out += "\\i";
    if (f.fontUnderline()) out += "\\ul";
    if (f.fontStrikeOut()) out += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) out += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) out += "\\sub";
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
      out += "\\cf" + QByteArray::number(ColorIndex(f.foreground().color()));
    if (!mark && f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
      out += "\\highlight" + QByteArray::number(ColorIndex(f.background().color()));
    return out;
  }

  // A run's group starts from the paragraph mark's character state: what the mark switches on
  // and the run does not have is switched off, or a reader would give the run the mark's bold,
  // italics or colour.
  static QByteArray OffAgainstMark(const QTextCharFormat& mark, const QTextCharFormat& f) {
    QByteArray out;
    if (mark.fontWeight() >= QFont::DemiBold && f.fontWeight() < QFont::DemiBold) out += "\\b0";
    if (mark.fontItalic() && !f.fontItalic()) out += "\\i0";
    if (mark.fontUnderline() && !f.fontUnderline()) out += "\\ulnone";
    if (mark.fontStrikeOut() && !f.fontStrikeOut()) out += "\\strike0";
    if (mark.verticalAlignment() != f.verticalAlignment() &&
        (mark.verticalAlignment() == QTextCharFormat::AlignSuperScript || mark.verticalAlignment() == QTextCharFormat::AlignSubScript) &&
        f.verticalAlignment() != QTextCharFormat::AlignSuperScript && f.verticalAlignment() != QTextCharFormat::AlignSubScript)
      out += "\\nosupersub";
    const auto colour = [](const QTextCharFormat& x) { return x.hasProperty(QTextFormat::ForegroundBrush) && x.foreground().style() != Qt::NoBrush; };
    if (colour(mark) && !colour(f)) out += "\\cf0";
    return out;
  }

  QByteArray ParaProps(const QTextBlockFormat& f, bool inTable) {
    QByteArray out = "\\pard\\plain";
    if (inTable) out += "\\intbl";
    const QString style = f.stringProperty(PropStyleName);
    if (!style.isEmpty()) out += "\\s" + QByteArray::number(StyleIndex(style));
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) out += "\\qc";
    else if (a & Qt::AlignRight) out += "\\qr";
    else if (a & Qt::AlignJustify) out += "\\qj";
    if (f.leftMargin() != 0) out += "\\li" + QByteArray::number(PtToTw(f.leftMargin()));
    if (f.rightMargin() != 0) out += "\\ri" + QByteArray::number(PtToTw(f.rightMargin()));
    if (f.textIndent() != 0) out += "\\fi" + QByteArray::number(PtToTw(f.textIndent()));
    if (f.topMargin() != 0) out += "\\sb" + QByteArray::number(PtToTw(f.topMargin()));
    if (f.bottomMargin() != 0) out += "\\sa" + QByteArray::number(PtToTw(f.bottomMargin()));
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) out += "\\pagebb";
    if (f.background().style() != Qt::NoBrush) out += "\\cbpat" + QByteArray::number(ColorIndex(f.background().color()));
    for (const TTabStop& t : TabStops(f)) {
      switch (t.Kind) {
        case TTabKind::tkRight: out += "\\tqr"; break;
        case TTabKind::tkCenter: out += "\\tqc"; break;
        case TTabKind::tkDecimal: out += "\\tqdec"; break;
        default: break;
      }
      out += (t.Kind == TTabKind::tkBarTab ? "\\tb" : "\\tx") + QByteArray::number(t.PosTw);
    }
    return out + ' ';
  }

  void WriteBlock(QByteArray& out, const QTextBlock& block, bool inTable, bool lastInCell) {
    out += ParaProps(block.blockFormat(), inTable);
    // The paragraph mark carries the block's character format (size of an empty line).
    const QTextCharFormat mark = block.charFormat();
    out += CharProps(mark, true) + " ";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QTextCharFormat cf = fr.charFormat();
      if (cf.isImageFormat()) {
        const QTextImageFormat imf = cf.toImageFormat();
        for (int i = 0; i < fr.length(); ++i) WriteImage(out, imf);
        continue;
      }
      const int field = cf.intProperty(PropFieldKind);
      if (field != 0) {
        out += "{\\field{\\*\\fldinst " + FieldInstruction(static_cast<TFieldKind>(field), cf.stringProperty(PropFieldArg)) +
               "}{\\fldrslt {" + CharProps(cf) + OffAgainstMark(mark, cf) + " " + Escape(fr.text()) + "}}}";
        continue;
      }
      QString text = fr.text();
      if (cf.isAnchor()) {
        for (const QString& n : cf.anchorNames())
          out += "{\\*\\bkmkstart " + Escape(n) + "}{\\*\\bkmkend " + Escape(n) + "}";
        text.remove(kBookmarkChar);
        if (text.isEmpty()) continue;
      }
      const bool symbol = cf.fontFamilies().toStringList().value(0).compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
      out += "{" + CharProps(cf) + OffAgainstMark(mark, cf) + " " + Escape(text, symbol) + "}";
    }
    out += lastInCell ? "\\cell\n" : "\\par\n";
  }

  static QByteArray FieldInstruction(TFieldKind kind, const QString& arg) {
    switch (kind) {
      case TFieldKind::Page: return "PAGE";
      case TFieldKind::NextPage: return "NEXTPAGE";
      case TFieldKind::PrevPage: return "PREVPAGE";
      case TFieldKind::NumPages: return "NUMPAGES";
      case TFieldKind::PageRef: return "PAGEREF " + Escape(arg) + " \\\\h";
      case TFieldKind::Date: return "DATE";
      case TFieldKind::Time: return "TIME";
      default: return "";
    }
  }

  void WriteImage(QByteArray& out, const QTextImageFormat& f) {
    const TImageData* img = doc_.Image(f.name());
    if (!img) return;
    QByteArray bytes = img->EncodedBytes();
    QByteArray kind = "\\pngblip";
    if (img->Format == QLatin1String("jpeg")) kind = "\\jpegblip";
    else if (img->Format != QLatin1String("png")) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      img->Image.save(&buffer, "PNG");
      bytes = buffer.data();
    }
    out += "{\\pict" + kind + "\\picw" + QByteArray::number(img->Image.width()) + "\\pich" +
           QByteArray::number(img->Image.height()) + "\\picwgoal" + QByteArray::number(LayoutToTw(f.width())) +
           "\\pichgoal" + QByteArray::number(LayoutToTw(f.height()));
    // The picture's position beside the text; other readers pass over the unknown word.
    if (const TImagePosition pos = ImagePosition(f); pos != TImagePosition::AsCharacter)
      out += "\\kpicpos" + QByteArray::number(int(pos));
    out += "\n";
    const QByteArray hex = bytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) {
      out.append(hex.constData() + i, std::min<qsizetype>(128, hex.size() - i));
      out += '\n';
    }
    out += "}";
  }

  void WriteFrame(QByteArray& out, QTextFrame* frame, bool inTable) {
    QList<QTextBlock> pending;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
      if (QTextFrame* child = it.currentFrame()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
          if (inTable) WriteFlattened(out, table);
          else WriteTable(out, table);
        } else {
          WriteFrame(out, child, inTable);
        }
      } else {
        const QTextBlock b = it.currentBlock();
        // The empty block Qt keeps directly after a table is not part of the text.
        WriteBlock(out, b, inTable, false);
      }
    }
  }

  // Tables inside table cells are written as their text.
  void WriteFlattened(QByteArray& out, QTextTable* table) {
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c) {
        QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it)
          if (!it.currentFrame()) WriteBlock(out, it.currentBlock(), true, false);
      }
  }

  QByteArray Border(const char* side, double widthPt, Qt::BrushStyle style, const QBrush& brush, QTextFrameFormat::BorderStyle bs) {
    if (widthPt <= 0 || bs == QTextFrameFormat::BorderStyle_None) return {};
    QByteArray out = QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw" + QByteArray::number(std::max(1, PtToTw(widthPt)));
    if (style != Qt::NoBrush) out += "\\brdrcf" + QByteArray::number(ColorIndex(brush.color()));
    return out;
  }

  void WriteTable(QByteArray& out, QTextTable* table) {
    const QTextTableFormat tf = table->format();
    const int cols = table->columns();
    QList<int> rights;
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    const int contentTw = doc_.Page.ContentWidthTw();
    int x = 0;
    for (int c = 0; c < cols; ++c) {
      int w = contentTw / std::max(1, cols);
      if (c < widths.size()) {
        const QTextLength& l = widths[c];
        if (l.type() == QTextLength::FixedLength) w = LayoutToTw(l.rawValue());
        else if (l.type() == QTextLength::PercentageLength) w = qRound(contentTw * l.rawValue() / 100.0);
      }
      x += w;
      rights.append(x);
    }
    const QString name = TableName(table);
    const bool keep = tf.boolProperty(PropKeepTogether);
    for (int r = 0; r < table->rows(); ++r) {
      out += "\\trowd\\trgaph28\\trleft0";
      if (keep) out += "\\trkeep";
      if (r == 0 && !name.isEmpty()) out += "{\\*\\ktblname " + Escape(name) + "}";
      for (int c = 0; c < cols; ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        const QTextTableCellFormat f = cell.format().toTableCellFormat();
        if (cell.row() != r) out += "\\clvmrg";
        else if (cell.rowSpan() > 1) out += "\\clvmgf";
        if (cell.column() != c) out += "\\clmrg";
        else if (cell.columnSpan() > 1) out += "\\clmgf";
        // Borders and background belong to the cell; covered parts repeat them.
        out += Border("t", f.topBorder(), f.topBorderBrush().style(), f.topBorderBrush(), f.topBorderStyle());
        out += Border("l", f.leftBorder(), f.leftBorderBrush().style(), f.leftBorderBrush(), f.leftBorderStyle());
        out += Border("b", f.bottomBorder(), f.bottomBorderBrush().style(), f.bottomBorderBrush(), f.bottomBorderStyle());
        out += Border("r", f.rightBorder(), f.rightBorderBrush().style(), f.rightBorderBrush(), f.rightBorderStyle());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
          out += "\\clcbpat" + QByteArray::number(ColorIndex(f.background().color()));
        out += "\\cellx" + QByteArray::number(rights[c]);
      }
      out += "\n";
      for (int c = 0; c < cols; ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) {
          out += "\\pard\\intbl\\cell\n";
          continue;
        }
        QList<QTextBlock> blocks;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
          if (QTextFrame* nested = it.currentFrame()) {
            if (auto* nt = qobject_cast<QTextTable*>(nested)) {
              for (int nr = 0; nr < nt->rows(); ++nr)
                for (int nc = 0; nc < nt->columns(); ++nc) {
                  QTextTableCell ncell = nt->cellAt(nr, nc);
                  if (ncell.row() != nr || ncell.column() != nc) continue;
                  for (auto jt = ncell.begin(); !jt.atEnd(); ++jt)
                    if (!jt.currentFrame()) blocks.append(jt.currentBlock());
                }
            }
          } else {
            blocks.append(it.currentBlock());
          }
        }
        for (int i = 0; i < blocks.size(); ++i) WriteBlock(out, blocks[i], true, i == blocks.size() - 1);
        if (blocks.isEmpty()) out += "\\pard\\intbl\\cell\n";
      }
      out += "\\row\n";
    }
  }

  const TRichDocument& doc_;
  QStringList fonts_;
  QList<QColor> colors_;
  QStringList styles_;
};

}  // namespace

QByteArray WriteRtf(const TRichDocument& doc) { return TRtfWriter(doc).Write(); }

void SaveRtfFile(const TRichDocument& doc, const QString& path) {
  QString reason;
  if (!fileio::WriteFileSafely(path, WriteRtf(doc), &reason))
    throw std::runtime_error(("Die Datei kann nicht geschrieben werden: " + path + " (" + reason + ")").toStdString());
}

}  // namespace richtext
